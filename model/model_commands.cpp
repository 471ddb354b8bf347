// model_commands.cpp - the model file's commands: keywords, operands and their effects (see
// model_commands.h).
#include "model/model_commands.h"

#include "model/circ.h"
#include "model/color_names.h"
#include "model/model_list.h"
#include "model/quad.h"
#include "model/text_scanner.h"

#include <cstdint>
#include <cstring>
#include <new>

namespace {

std::uint64_t load8(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    return word;
}

} // namespace

// Compared by length first; a word of 8 to 16 characters then as two (overlapping) 8-byte moves, its first
// and its last eight characters.
Command commandOf(const char* w, size_t length) {
    auto is = [w](const char* keyword, size_t n) {
        if (n < 8) return std::memcmp(w, keyword, n) == 0;
        return load8(w) == load8(keyword) && load8(w + n - 8) == load8(keyword + n - 8);
    };
    switch (length) {
    case 3:
        if (is("END", 3)) return Command::End;
        break;
    case 8:
        if (is("SET.GEOM", 8)) return Command::SetGeom;
        break;
    case 9:
        if (is("SET.COLOR", 9)) return Command::SetColor;
        if (is("MOVE.BACK", 9)) return Command::MoveBack;
        if (is("TRANSLATE", 9)) return Command::Translate;
        break;
    case 10:
        if (is("SET.HEIGHT", 10)) return Command::SetHeight;
        if (is("MOVE.FRONT", 10)) return Command::MoveFront;
        break;
    case 11:
        if (is("CREATE.BACK", 11)) return Command::CreateBack;
        break;
    case 12:
        if (is("CREATE.FRONT", 12)) return Command::CreateFront;
        break;
    case 14:
        if (is("TRANSLATE.SIDE", 14)) return Command::TranslateSide;
        break;
    case 16:
        if (is("TRANSLATE.VERTEX", 16)) return Command::TranslateVertex;
        break;
    default:
        break;
    }
    return Command::None;
}

Prm* createPrm(int kind, bool atFront) {
    try {
        return kind == PRM_QUAD ? static_cast<Prm*>(new Quad(atFront)) : new Circ(atFront);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
