// heights.cpp - the valuator's height factor for the selected primitive (see picking.h).
#include "glview/picking.h"

#include "glview/scene_gl.h"
#include "model/model_list.h"
#include "model/prm.h"
#include "vgl/vgl_api.h"

void setSelectedHeight(double value, VglCanvas* canvas) {
    if (!modelHead || !selectedPrm) return;
    double f = value;
    if (f < 0.01)
        f = 0.0;
    else if (f > 0.99)
        f = 1.0;
    selectedPrm->height = f * modelSize; // the software renderer's cells follow the selection's height
    refreshModelList(selectedPrm, nullptr);
    vgl_redraw(canvas);
}
