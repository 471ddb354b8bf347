// prm_facets.cpp - a primitive's snapshot facets by its kind (see prm_facets.h).
#include "zbuffer/prm_facets.h"

#include "model/circ.h"
#include "model/quad.h"

void zbDrawPrmFacets(ZbRaster& r, const Prm& p) {
    if (p.kind == PRM_CIRCLE)
        zbDrawCircFacets(r, static_cast<const Circ&>(p));
    else
        zbDrawQuadFacets(r, static_cast<const Quad&>(p));
}
