// model_writer.h - the model list as a model file: the text that model_reader.h reads back into the same
// model.
//
// Every primitive, front to back, becomes four commands on lines of their own, then the file ends with END:
//   %CREATE.BACK k          1 quadrilateral, 2 circle
//   %SET.GEOM ...           circle: cx cy r; quadrilateral: the corners 0 to 3, x y each
//   %SET.COLOR NAME         one of the sixteen names (color_names.h)
//   %SET.HEIGHT h
// Numbers are the shortest decimal text that reads back to the same double ("0.1", "1e+300", "-0"), so
// reading the file gives every coordinate and height exactly. A colour that is none of the sixteen (no file
// can give one) is written as the nearest thing the format has: no SET.COLOR, black.
#pragma once

#include <string>

class Prm;

// Appends the commands of one primitive to out.
void appendPrmCommands(const Prm& p, std::string& out);
// The closing command, "%END\n".
extern const char* const MODEL_END_COMMAND;
// The whole model list as a file's text (tests and small models; the viewer's save streams primitive by
// primitive).
std::string modelFileText();
// The shortest decimal text of x that reads back as x.
void appendRoundTripNumber(double x, std::string& out);
