// model_reader.cpp - the model file reader (see model_reader.h).
//
// The reader reads the conversions "%s", "%d" and "%lg" as fscanf would, through a TextScanner with a buffer
// of its own. Every command reads all its operands before it changes anything (model_commands.h), so a
// command that fails changes nothing and the model list stays whole. A large file is parsed in chunks on
// several threads (chunked_reader.h), which falls back on this loop wherever a chunk cannot be taken as
// parsed: the loop alone decides every fault, its reason and its place.
#include "model/model_reader.h"

#include "model/chunked_reader.h"
#include "model/model_commands.h"
#include "model/parsed_model.h"
#include "model/prm.h"
#include "model/text_scanner.h"

#include <cstdio>
#include <string>

namespace {

char keyword[80]; // the word after "%"

bool consoleMessage = true; // whether badFile prints the console message

const char* const kEndsEarly = "the file ends before %END";
const char* const kUnreadable = "the file could not be read to its end";

// The fault of the command that begins at the scanner's mark: the keyword, then what is wrong with it.
ModelFault fail(const TextScanner& in, const char* what, ModelFaultKind kind = ModelFaultKind::Data) {
    ModelFault fault{kind, std::string(keyword) + what};
    fault.line = in.markedLine();
    fault.column = in.markedColumn() - 1; // the "%" stands just before the mark
    return fault;
}

// The stream ended (or could not be read) before END.
ModelFault badFile(const TextScanner& in) {
    printReadModelEndMessage();
    return {ModelFaultKind::Data, in.readFailed() ? kUnreadable : kEndsEarly};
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

} // namespace

void setReadModelConsoleMessage(bool on) {
    consoleMessage = on;
}

bool readModelConsoleMessage() {
    return consoleMessage;
}

bool readModelEndsEarly(const ModelFault& fault) {
    return fault.kind == ModelFaultKind::Data && fault.line == 0 &&
           (fault.reason == kEndsEarly || fault.reason == kUnreadable);
}

void printReadModelEndMessage() {
    if (consoleMessage) std::fputs("\n Invalid primitive file or label END doesn't exist.\n\n", stdout);
}

ModelFault readCommands(TextScanner& in, ReaderState& state) {
    for (;;) {
        if (!in.skipPast('%')) return badFile(in);
        in.mark();
        size_t length;
        if (in.readWord(keyword, sizeof keyword, length) != 1) return badFile(in);
        ModelStep step; // only the fields its command uses are set: no clearing of 88 bytes a command
        step.command = commandOf(keyword, length);
        switch (step.command) {
        case Command::None:
            break;
        case Command::End:
            return {};
        case Command::CreateFront:
        case Command::CreateBack: {
            int kind;
            if (in.readInt(kind) != 1) kind = 0;
            if (kind != PRM_QUAD && kind != PRM_CIRCLE)
                return fail(in, " needs the kind 1 (quadrilateral) or 2 (circle)");
            state.current = createPrm(kind, step.command == Command::CreateFront);
            if (!state.current)
                return fail(in, ": there is not enough memory for the model's primitives",
                            ModelFaultKind::Memory);
            state.kind = kind;
            break;
        }
        default:
            if (!state.current) return fail(in, " comes before any CREATE.FRONT or CREATE.BACK");
            if (!readOperands(in, state.kind, step)) return fail(in, operandFault(step.command, state.kind));
            applyStep(step, *state.current);
            break;
        }
    }
}

// Where the stream stands when readModel returns is not relied on: its callers close the stream next. (The
// scanner seeks a file back to just past the last thing it read.)
ModelFault readModel(FILE* stream) {
    ParsedModel* parsed = BoundModel::of(stream);
    if (parsed && parsed->takeable()) return parsed->take();
    return readModelInChunks(stream, CHUNK_BYTES, readerThreads());
}

ModelFault readModel(FILE* stream, size_t blockSize) {
    TextScanner in(stream, blockSize);
    ReaderState state;
    return readCommands(in, state);
}
