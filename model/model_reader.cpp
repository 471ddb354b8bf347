// model_reader.cpp - the model file reader (see model_reader.h).
//
// The reader and the primitives' own readGeom share one TextScanner bound to the stream (shared_scanner.h),
// which reads the conversions "%s", "%d" and "%lg" as fscanf would, from a buffer of its own. Every
// command reads all its operands before it changes anything, so a command that fails changes nothing and the
// model list stays whole.
#include "model/model_reader.h"

#include "model/circ.h"
#include "model/color_names.h"
#include "model/model_list.h"
#include "model/quad.h"
#include "model/text_scanner.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

char keyword[80];   // the word after "%"
char colorName[32]; // the operand of SET.COLOR

enum class Command {
    CreateFront,
    CreateBack,
    MoveFront,
    MoveBack,
    SetGeom,
    SetColor,
    SetHeight,
    Translate,
    TranslateVertex,
    TranslateSide,
    End,
    None, // a word that is no keyword
};

std::uint64_t load8(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    return word;
}

// The command of a word of the given length. A word cut to fit the buffer, or holding a 0 byte, is none.
// Compared by length first; a word of 8 to 16 characters then as two (overlapping) 8-byte moves, its first
// and its last eight characters.
Command commandOf(const char* w, size_t length) {
    auto is = [w](const char* keyword, size_t n) {
        if (n < 8) return std::memcmp(w, keyword, n) == 0;
        return load8(w) == load8(keyword) && load8(w + n - 8) == load8(keyword + n - 8);
    };
    switch (length) {
    case 3:
        if (is("END", 3)) return Command::End;
        break;
    case 8:
        if (is("SET.GEOM", 8)) return Command::SetGeom;
        break;
    case 9:
        if (is("SET.COLOR", 9)) return Command::SetColor;
        if (is("MOVE.BACK", 9)) return Command::MoveBack;
        if (is("TRANSLATE", 9)) return Command::Translate;
        break;
    case 10:
        if (is("SET.HEIGHT", 10)) return Command::SetHeight;
        if (is("MOVE.FRONT", 10)) return Command::MoveFront;
        break;
    case 11:
        if (is("CREATE.BACK", 11)) return Command::CreateBack;
        break;
    case 12:
        if (is("CREATE.FRONT", 12)) return Command::CreateFront;
        break;
    case 14:
        if (is("TRANSLATE.SIDE", 14)) return Command::TranslateSide;
        break;
    case 16:
        if (is("TRANSLATE.VERTEX", 16)) return Command::TranslateVertex;
        break;
    default:
        break;
    }
    return Command::None;
}

bool consoleMessage = true; // whether badFile prints the console message

// A new primitive of that kind, or null when there is no memory left for it.
Prm* create(int kind, bool atFront) {
    try {
        return kind == PRM_QUAD ? static_cast<Prm*>(new Quad(atFront)) : new Circ(atFront);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// The fault of the command that begins at the scanner's mark: the keyword, then what is wrong with it.
ModelFault fail(const TextScanner& in, const char* what, ModelFaultKind kind = ModelFaultKind::Data) {
    ModelFault fault{kind, std::string(keyword) + what};
    fault.line = in.markedLine();
    fault.column = in.markedColumn() - 1; // the "%" stands just before the mark
    return fault;
}

// The stream ended (or could not be read) before END.
ModelFault badFile(const TextScanner& in) {
    if (consoleMessage) std::fputs("\n Invalid primitive file or label END doesn't exist.\n\n", stdout);
    return {ModelFaultKind::Data,
            in.readFailed() ? "the file could not be read to its end" : "the file ends before %END"};
}

// Why a command on the current primitive failed.
const char* operandFault(Command command, int kind) {
    switch (command) {
    case Command::SetGeom:
        return kind == PRM_CIRCLE ? ": a circle needs three finite numbers, the radius not negative"
                                  : ": a quadrilateral needs eight finite numbers";
    case Command::SetColor:
        return ": the colour name is missing";
    case Command::SetHeight:
        return ": the height is not a finite number";
    case Command::Translate:
        return ": needs two finite numbers";
    default:
        return ": needs an index and two finite numbers";
    }
}

// Operands "%d %lg %lg"; true when all three were read.
bool readIndexAndOffset(TextScanner& in, int& index, double offset[2]) {
    return in.readInt(index) == 1 && in.readDoubles(offset, 2) == 2;
}

// Applies one command to the current primitive (created with the given kind); false when it fails.
bool applyToCurrent(Command command, TextScanner& in, FILE* stream, Prm& current, int kind) {
    switch (command) {
    case Command::MoveFront:
        moveToFront(&current);
        return true;
    case Command::MoveBack:
        moveToBack(&current);
        return true;
    case Command::SetGeom:
        // a complete read gives 3 conversions for a circle, 2 (the last pair) for a quadrilateral
        return current.readGeom(stream) == (kind == PRM_CIRCLE ? 3 : 2);
    case Command::SetColor: {
        size_t length;
        if (in.readWord(colorName, sizeof colorName, length) != 1) return false;
        current.color = length < sizeof colorName ? colorByName(colorName, length) : 0; // cut: no name
        return true;
    }
    case Command::SetHeight: {
        double height;
        if (in.readDouble(height) != 1) return false;
        current.height = height;
        return true;
    }
    case Command::Translate: {
        double offset[2];
        if (in.readDoubles(offset, 2) != 2) return false;
        current.translate(offset[0], offset[1]);
        return true;
    }
    case Command::TranslateVertex:
    case Command::TranslateSide: {
        int index;
        double offset[2];
        if (!readIndexAndOffset(in, index, offset)) return false;
        if (command == Command::TranslateVertex) {
            current.translateVertex(index, offset[0], offset[1]);
        } else {
            current.translateSide(index, offset[0], offset[1]);
        }
        return true;
    }
    default:
        return true;
    }
}

} // namespace

void setReadModelConsoleMessage(bool on) {
    consoleMessage = on;
}

// Where the stream stands when readModel returns is not relied on: its callers close the stream next. (The
// scanner seeks a file back to just past the last thing it read.)
ModelFault readModel(FILE* stream) {
    return readModel(stream, TextScanner::DEFAULT_BLOCK);
}

ModelFault readModel(FILE* stream, size_t blockSize) {
    TextScanner in(stream, blockSize);
    Prm* current = nullptr;
    int currentKind = 0;
    for (;;) {
        if (!in.skipPast('%')) return badFile(in);
        in.mark();
        size_t length;
        if (in.readWord(keyword, sizeof keyword, length) != 1) return badFile(in);
        const Command command = commandOf(keyword, length);
        switch (command) {
        case Command::None:
            break;
        case Command::End:
            return {};
        case Command::CreateFront:
        case Command::CreateBack: {
            const bool atFront = command == Command::CreateFront;
            int kind;
            if (in.readInt(kind) != 1) kind = 0;
            if (kind != PRM_QUAD && kind != PRM_CIRCLE)
                return fail(in, " needs the kind 1 (quadrilateral) or 2 (circle)");
            current = create(kind, atFront);
            if (!current)
                return fail(in, ": there is not enough memory for the model's primitives",
                            ModelFaultKind::Memory);
            currentKind = kind;
            break;
        }
        default:
            if (!current) return fail(in, " comes before any CREATE.FRONT or CREATE.BACK");
            if (!applyToCurrent(command, in, stream, *current, currentKind))
                return fail(in, operandFault(command, currentKind));
            break;
        }
    }
}
