// model_commands.cpp - a primitive made for a creation command (see model_commands.h; the rest is inline in
// model_command_steps.h).
#include "model/model_commands.h"

#include "model/circ.h"
#include "model/quad.h"

#include <new>

Prm* createPrm(int kind, bool atFront) {
    try {
        return kind == PRM_QUAD ? static_cast<Prm*>(new Quad(atFront)) : new Circ(atFront);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
