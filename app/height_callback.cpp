// height_callback.cpp - the valuator's callback.
#include "app/height_callback.h"

#include "toolkit/toolkit.h"

int drvSetHeightFac(TkElement*, double) {
    return TK_DEFAULT;
}
