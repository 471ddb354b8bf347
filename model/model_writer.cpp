// model_writer.cpp - the model list written as model-file commands (see model_writer.h).
//
// std::to_chars without a format gives the shortest text from which strtod - and so the reader, which
// rounds as strtod does - gets the very same double back, in plain or exponent notation, whichever is
// shorter. Infinities and NaNs are no model's that the viewer holds: loading refuses a model with one
// (model_extent.h; the reader's TRANSLATE commands can make one), and every edit keeps heights finite.
#include "model/model_writer.h"

#include <charconv>

#include "model/circ.h"
#include "model/color_names.h"
#include "model/model_list.h"
#include "model/model_walk.h"
#include "model/quad.h"

const char* const MODEL_END_COMMAND = "%END\n";

void appendRoundTripNumber(double x, std::string& out) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, x);
    out.append(text, result.ptr);
}

namespace {

void appendNumbers(std::string& out, const double* values, int count) {
    for (int i = 0; i < count; ++i) {
        if (i > 0) out += ' ';
        appendRoundTripNumber(values[i], out);
    }
}

void appendGeometry(const Prm& p, std::string& out) {
    if (p.kind == PRM_CIRCLE) {
        const auto& c = static_cast<const Circ&>(p);
        const double values[3] = {c.cx, c.cy, c.radius};
        appendNumbers(out, values, 3);
        return;
    }
    const auto& q = static_cast<const Quad&>(p);
    double values[8];
    for (int i = 0; i < 4; ++i) {
        values[2 * i] = q.vtx[i][0];
        values[2 * i + 1] = q.vtx[i][1];
    }
    appendNumbers(out, values, 8);
}

} // namespace

void appendPrmCommands(const Prm& p, std::string& out) {
    out += p.kind == PRM_CIRCLE ? "%CREATE.BACK 2\n%SET.GEOM " : "%CREATE.BACK 1\n%SET.GEOM ";
    appendGeometry(p, out);
    if (const char* name = colorNameOf(p.color)) {
        out += "\n%SET.COLOR ";
        out += name;
    }
    out += "\n%SET.HEIGHT ";
    appendRoundTripNumber(p.height, out);
    out += '\n';
}

std::string modelFileText() {
    std::string out;
    for (const Prm& p : modelPrms())
        appendPrmCommands(p, out);
    out += MODEL_END_COMMAND;
    return out;
}
