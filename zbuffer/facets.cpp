// facets.cpp - drawing or queueing one facet (see facets.h).
#include "zbuffer/facets.h"

#include "zbuffer/batch.h"
#include "zbuffer/polygon_queue.h"
#include "zbuffer/rasterizer.h"

void zbDrawFacet(long color, const ZbCorner* const* corners, int count) {
    PolygonQueue* queue = zbCollectingQueue();
    if (queue && !zbPolygonObserved() && count <= ZB_FACET_CORNERS) {
        ZbRasterVertex v[ZB_FACET_CORNERS];
        for (int i = 0; i < count; ++i) {
            if (!corners[i]->inside) return; // clipped: dropped whole
            v[i] = corners[i]->r;
        }
        queue->add(color, v, count);
        return;
    }
    zbBeginPolygon(color);
    for (int i = 0; i < count; ++i)
        zbAddVertex(corners[i]->x, corners[i]->y, corners[i]->z);
    zbEndPolygon();
}
