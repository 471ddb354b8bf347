// model_command_steps.h - the bodies of commandOf, readOperands and applyStep (model_commands.h), inline in both
// readers' loops: they run once a command, millions of times a file.
#pragma once

#include "model/circ.h"
#include "model/color_names.h"
#include "model/model_list.h"
#include "model/quad.h"
#include "model/text_scanner.h"

#include <cstdint>
#include <cstring>

namespace command_words {

// Copying with memcpy allows any alignment; p must have 8 readable bytes. Byte order does not
// matter, because the words are only compared for equality with others loaded the same way.
inline std::uint64_t load8(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    return word;
}

} // namespace command_words

// Compared by length first; a word of 8 to 16 characters then as two (overlapping) 8-byte moves, its first
// and its last eight characters.
inline Command commandOf(const char* w, size_t length) {
    // Relies on the switch below having matched the length, so that w has n bytes. For n = 9 the
    // two loads cover bytes 0-7 and 1-8, for n = 16 bytes 0-7 and 8-15; a longer keyword would
    // leave its middle uncompared. Below 8, load8 would read past the word, hence memcmp.
    auto is = [w](const char* keyword, size_t n) {
        if (n < 8) return std::memcmp(w, keyword, n) == 0;
        return command_words::load8(w) == command_words::load8(keyword) &&
               command_words::load8(w + n - 8) == command_words::load8(keyword + n - 8);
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
    // Also reached when the length fits a keyword but the characters do not.
    return Command::None;
}

// The caller sets step.command first. On false, step may be partly filled and must not be applied.
inline bool readOperands(TextScanner& in, int kind, ModelStep& step) {
    switch (step.command) {
    case Command::SetGeom:
        // a complete read gives 3 conversions for a circle, 2 (the last pair) for a quadrilateral
        return kind == PRM_CIRCLE ? Circ::scanGeom(in, step.v) == 3 : Quad::scanGeom(in, step.v) == 2;
    case Command::SetColor: {
        const char* word;
        size_t length;
        if (in.readShortWord(word, length)) { // where it lies in the scanner's block
            step.color = colorByName(word, length);
            return true;
        }
        char name[32];
        if (in.readWord(name, sizeof name, length) != 1) return false;
        // A word of 31 characters is still looked up, one of 32 gets colour 0. Neither fails the
        // command: only a missing word does.
        step.color = length < sizeof name ? colorByName(name, length) : 0; // cut: no name
        return true;
    }
    case Command::SetHeight:
        return in.readDouble(step.v[0]) == 1;
    case Command::Translate:
        return in.readDoubles(step.v, 2) == 2;
    case Command::TranslateVertex:
    case Command::TranslateSide:
        // The && keeps the order of the text: "2 1.5 -3" gives value 2, then v[0] = 1.5 and v[1] =
        // -3. Without an index the offset is not tried.
        return in.readInt(step.value) == 1 && in.readDoubles(step.v, 2) == 2;
    // MoveFront and MoveBack come here: they have no operands, so nothing is read and nothing can
    // fail.
    default:
        return true;
    }
}

// The step must have been read with current's own kind, since SetGeom's numbers are laid out for
// that kind.
inline void applyStep(const ModelStep& step, Prm& current) {
    switch (step.command) {
    case Command::MoveFront:
        moveToFront(&current);
        break;
    case Command::MoveBack:
        moveToBack(&current);
        break;
    case Command::SetGeom:
        if (current.kind == PRM_CIRCLE) {
            static_cast<Circ&>(current).setGeom(step.v);
        } else {
            static_cast<Quad&>(current).setGeom(step.v);
        }
        break;
    case Command::SetColor:
        current.color = step.color;
        break;
    case Command::SetHeight:
        // Set directly, not through changePrmHeight, so it leaves no height note and does not move
        // modelRevision.
        current.height = step.v[0];
        break;
    case Command::Translate:
        current.translate(step.v[0], step.v[1]);
        break;
    case Command::TranslateVertex:
        current.translateVertex(step.value, step.v[0], step.v[1]);
        break;
    case Command::TranslateSide:
        current.translateSide(step.value, step.v[0], step.v[1]);
        break;
    default:
        break;
    }
}
