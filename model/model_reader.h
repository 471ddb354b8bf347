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

#include "model/model_fault.h"

// Reads commands from the stream's current position and adds the primitives to the model list (which it does
// not clear first). No fault when END was read; otherwise the first failure (a Data fault with the failing
// command's place, or Memory), with the primitives and effects of the commands before it kept:
//   - the stream ends before END (or right after a "%"): no place, and the console gets
//     "\n Invalid primitive file or label END doesn't exist.\n\n";
//   - a creation with a kind other than 1 or 2, or a command on the current primitive before any creation;
//   - operands that do not all read as numbers (or, for a colour, a word), or a number that is not finite:
//     that command changes nothing; a circle's radius must not be negative;
//   - a creation for which no memory is left (kind Memory).
// The reader reads ahead of what it has converted (text_scanner.h): the stream is read only through it until
// it returns. A large file (or text bound to the stream) is parsed in chunks on several threads, with the
// same result (chunked_reader.h); the model list is changed on the calling thread only. A stream to which a
// model read aside is bound gives that model instead (parsed_model.h: a model file read as one version).
ModelFault readModel(FILE* stream);
// Whether readModel prints its console message for a stream that ends before END: yes unless turned off
// (prizma-render turns it off: it reports every failure in one line of its own).
void setReadModelConsoleMessage(bool on);
bool readModelConsoleMessage();
// Whether the fault is readModel's for a stream that ends (or cannot be read) before END, the one with the
// console message; and the message itself, printed when it is on.
bool readModelEndsEarly(const ModelFault& fault);
void printReadModelEndMessage();
// The same in one pass, reading the stream in blocks of blockSize bytes (readModel reads a small file so, in
// blocks of TextScanner::DEFAULT_BLOCK): tests and fuzzing put block edges anywhere with small blocks.
ModelFault readModel(FILE* stream, size_t blockSize);
