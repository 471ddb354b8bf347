// model_commands.h - the model file's commands, read and applied in two steps, for the reader's two ways of
// reading a file (model_reader.h): in one pass, or in chunks parsed on several threads and applied in file
// order (chunked_reader.h).
//
// A command's operands are read whole into a ModelStep before anything changes; applying the step then
// cannot fail. The serial loop (readCommands) is the reader itself: it reports failures and their places;
// the chunked reader falls back on it wherever a chunk's parse stopped.
#pragma once

#include <cstddef>

#include "model/model_fault.h"

class Prm;
class TextScanner;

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

// The command of a word of the given length. A word cut to fit the buffer, or holding a 0 byte, is none.
inline Command commandOf(const char* word, size_t length);

// One command with its operands.
struct ModelStep {
    long long at; // where the reader stood before the command's "%" (chunked reading resumes there)
    Command command;
    int value;   // a creation's kind; the index of TRANSLATE.VERTEX and TRANSLATE.SIDE
    long color;  // SET.COLOR's packed colour
    double v[8]; // SET.GEOM's numbers; SET.HEIGHT's height; the offset of the translations
};

// Reads the operands of a command on the current primitive (of that kind) into step; false when they do not
// all read (the command fails). Inline, with commandOf and applyStep, in the readers' loops
// (model_command_steps.h).
inline bool readOperands(TextScanner& in, int kind, ModelStep& step);
// Applies a command on the current primitive, as read by readOperands.
inline void applyStep(const ModelStep& step, Prm& current);
// A new primitive of that kind at the front or the back of the list, or null when no memory is left for it.
Prm* createPrm(int kind, bool atFront);

// Where the serial loop stands between two commands: the current primitive and its kind.
struct ReaderState {
    Prm* current = nullptr;
    int kind = 0;
};
// The reader's loop: reads commands from the scanner's position until END (no fault) or the first failure
// (its fault, with the place the scanner gives).
ModelFault readCommands(TextScanner& in, ReaderState& state);

#include "model/model_command_steps.h"
