// main.cpp - Prizma, a viewer for extruded models of circles and quadrilaterals.
#include "app/startup.h"

int main(int argc, char** argv) {
    return runPrizma(&argc, &argv);
}
