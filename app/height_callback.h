// height_callback.h - the valuator's callback, registered under the name "drvSetHeightFac".
#pragma once

struct TkElement;

// Receives the valuator's value in [0, 1]; returns TK_DEFAULT. The picked primitive's height is set from it
// once picking is in.
int drvSetHeightFac(TkElement* element, double value);
