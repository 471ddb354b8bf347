// main.cpp - Prizma, a viewer for extruded models of circles and quadrilaterals.
#include "app/frame_memory.h"
#include "app/startup.h"

int main(int argc, char** argv) {
    keepFreedMemoryForReuse();
    return runPrizma(&argc, &argv);
}
