// polygon_observer.h - tests watch every polygon the rasteriser receives (zbEndPolygon calls the observer
// with it); while one watches, batches and facets draw everything at once, in order, so that it sees them
// all.
#pragma once

// The observer is called by zbEndPolygon with every polygon it receives while a depth buffer exists, before
// the clip test: its colour, vertex count and vertices (x y z each, NDC). Null stops it.
using ZbPolygonObserver = void (*)(void* user, long color, int count, const double* vertices);
void zbSetPolygonObserver(ZbPolygonObserver fn, void* user);
extern ZbPolygonObserver zbObserver; // the observer set, or null
inline bool zbPolygonObserved() {
    return zbObserver != nullptr;
}

// What zbEndPolygon does with a polygon it receives: hands it to the observer, if one is set.
void zbObservePolygon(long color, int count, const double* vertices);
