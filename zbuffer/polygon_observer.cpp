// polygon_observer.cpp - the polygon observer of the tests (see polygon_observer.h).
#include "zbuffer/polygon_observer.h"

ZbPolygonObserver zbObserver = nullptr;

namespace {

void* observerUser = nullptr;

} // namespace

void zbSetPolygonObserver(ZbPolygonObserver fn, void* user) {
    zbObserver = fn;
    observerUser = user;
}

void zbObservePolygon(long color, int count, const double* vertices) {
    if (zbObserver) zbObserver(observerUser, color, count, vertices);
}
