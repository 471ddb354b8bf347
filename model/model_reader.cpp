// model_reader.cpp - the model file reader (see model_reader.h).
//
// The reader and the primitives' own readGeom share one stdio stream through TextScanner, which reads the
// conversions "%s", "%d" and "%lg" exactly as fscanf would and leaves the stream where fscanf would. Every
// command reads all its operands before it changes anything, so a command that fails changes nothing and the
// model list stays whole.
#include "model/model_reader.h"

#include "model/circ.h"
#include "model/color_names.h"
#include "model/model_list.h"
#include "model/quad.h"
#include "model/text_scanner.h"

#include <cstring>
#include <string>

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

struct Keyword {
    const char* text;
    Command command;
    size_t length;
    constexpr Keyword(const char* text, Command command)
        : text(text), command(command), length(std::char_traits<char>::length(text)) {}
};

constexpr Keyword KEYWORDS[] = {
    {"CREATE.FRONT", Command::CreateFront},
    {"CREATE.BACK", Command::CreateBack},
    {"MOVE.FRONT", Command::MoveFront},
    {"MOVE.BACK", Command::MoveBack},
    {"SET.GEOM", Command::SetGeom},
    {"SET.COLOR", Command::SetColor},
    {"SET.HEIGHT", Command::SetHeight},
    {"TRANSLATE", Command::Translate},
    {"TRANSLATE.VERTEX", Command::TranslateVertex},
    {"TRANSLATE.SIDE", Command::TranslateSide},
    {"END", Command::End},
};

// The command of a word of the given length; a word cut to fit the buffer, or holding a 0 byte, is none.
Command commandOf(const char* word, size_t length) {
    for (const Keyword& k : KEYWORDS) {
        if (k.length == length && std::memcmp(word, k.text, length) == 0) return k.command;
    }
    return Command::None;
}

int badFile() {
    std::fputs("\n Invalid primitive file or label END doesn't exist.\n\n", stdout);
    return 0;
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
        return current.readGeom(stream) == (kind == 2 ? 3 : 2);
    case Command::SetColor: {
        size_t length;
        if (in.readWord(colorName, sizeof colorName, length) != 1) return false;
        bool whole = length < sizeof colorName && std::strlen(colorName) == length;
        current.color = whole ? colorByName(colorName) : 0;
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

int readModel(FILE* stream) {
    TextScanner in(stream);
    Prm* current = nullptr;
    int currentKind = 0;
    for (;;) {
        if (!in.skipPast('%')) return badFile();
        size_t length;
        if (in.readWord(keyword, sizeof keyword, length) != 1) return badFile();
        const Command command = commandOf(keyword, length);
        switch (command) {
        case Command::None:
            break;
        case Command::End:
            return 1;
        case Command::CreateFront:
        case Command::CreateBack: {
            const bool atFront = command == Command::CreateFront;
            int kind;
            if (in.readInt(kind) != 1) return 0;
            if (kind == 1) {
                current = new Quad(atFront);
            } else if (kind == 2) {
                current = new Circ(atFront);
            } else {
                return 0;
            }
            currentKind = kind;
            break;
        }
        default:
            if (!current) return 0;
            if (!applyToCurrent(command, in, stream, *current, currentKind)) return 0;
            break;
        }
    }
}
