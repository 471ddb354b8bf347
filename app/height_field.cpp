// height_field.cpp - the height field's keys (see height_field.h).
#include "app/height_field.h"

#include <cmath>
#include <locale>
#include <sstream>
#include <string>

#include "app/key_commands.h"
#include "app/model_open.h"
#include "glview/picking.h"
#include "glview/view_elements.h"
#include "toolkit/tk_keys.h"
#include "toolkit/tk_text.h"
#include "toolkit/toolkit.h"

namespace {

const char* const kBadHeight = N_("\n A altura deve ser um numero de 0 a 1. \n");

} // namespace

// Read in the "C" locale, whatever the process's: a point is the decimal point.
bool parseHeightText(const char* text, double& value) {
    std::string number = text ? text : "";
    const size_t comma = number.find(',');
    if (comma != std::string::npos && number.find('.') == std::string::npos) number[comma] = '.';
    std::istringstream in(number);
    in.imbue(std::locale::classic());
    double v = 0.0;
    in >> v;
    if (in.fail()) return false; // no number at all
    in >> std::ws;
    if (!in.eof() || !std::isfinite(v) || v < 0.0 || v > 1.0) return false; // more after it, or out of range
    value = v;
    return true;
}

int drvHeightKey(TkElement* field, int key) {
    if (key == tkCtrl('Q')) return drvKeyCrtl(field, key);
    if (key != TK_K_CR && key != TK_K_ESC) return TK_DEFAULT; // typed into the field
    double value = 0.0;
    if (key == TK_K_CR) {
        if (parseHeightText(tkGetAttribute(field, "VALUE"), value)) {
            setSelectedHeight(value, viewCanvas); // one step of the height history
            showModelTitle();
        } else
            tkErrorMessage(tkText(kBadHeight));
    }
    tkSetFocus(glCanvasElement);
    return TK_DEFAULT;
}
