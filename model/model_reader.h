// model_reader.h - reads a model file: "%"-commands that create circles and quadrilaterals and set them up.
//
// A command is "%" followed by a keyword (white space between them is allowed) and the keyword's operands;
// everything between commands is skipped. The keywords:
//   CREATE.FRONT k, CREATE.BACK k   new quadrilateral (k = 1) or circle (k = 2) at the front or the back
//                                   of the model list; it becomes the current primitive
//   MOVE.FRONT, MOVE.BACK           moves the current primitive to the front or the back of the list
//   SET.GEOM ...                    the current primitive's text form (circle: cx cy r; quad: 4 corners x y)
//   SET.COLOR name                  one of the sixteen colour names (color_names.h); any other word is black
//   SET.HEIGHT h                    extrusion height
//   TRANSLATE dx dy                 moves the whole base
//   TRANSLATE.VERTEX i dx dy        moves control point i
//   TRANSLATE.SIDE i dx dy          moves side i
//   END                             the end of the model; nothing after it is read
// Any other word after "%" is ignored, so "% note" starts a comment.
#pragma once

#include <cstddef>
#include <cstdio>

// Reads commands from the stream's current position and adds the primitives to the model list (which it does
// not clear first). 1 when END was read; 0 on the first failure, with the primitives and effects of the
// commands before it kept:
//   - the stream ends before END (or right after a "%"): the console gets
//     "\n Invalid primitive file or label END doesn't exist.\n\n";
//   - a creation with a kind other than 1 or 2, or a command on the current primitive before any creation;
//   - operands that do not all read as numbers (or, for a colour, a word), or a number that is not finite:
//     that command changes nothing; a circle's radius must not be negative;
//   - a creation for which no memory is left (readModelOutOfMemory).
// The reader reads ahead of what it has converted (text_scanner.h): the stream is read only through it until
// it returns.
int readModel(FILE* stream);
// Whether readModel prints its console message for a stream that ends before END: yes unless turned off
// (prizma-render turns it off: it reports every failure in one line of its own).
void setReadModelConsoleMessage(bool on);
// The same, reading the stream in blocks of blockSize bytes (readModel uses TextScanner::DEFAULT_BLOCK): tests
// and fuzzing put block edges anywhere with small blocks.
int readModel(FILE* stream, size_t blockSize);
// Why the last readModel returned 0, as one line of English for a person ("line 12: SET.GEOM: ..."; the line
// is the command's), or "" after a success.
const char* readModelFailure();

// Where the command the last readModel failed on begins: the line and the column (in bytes) of its "%", both
// from 1; {0, 0} after a success or when the stream ended first.
struct ModelReadPlace {
    long line, column;
};
ModelReadPlace readModelFailurePlace();
// readModelFailure without the place ("SET.GEOM: a circle needs ...").
const char* readModelFailureReason();
// Whether the last readModel failed for want of memory (the primitives it made before are kept).
bool readModelOutOfMemory();
