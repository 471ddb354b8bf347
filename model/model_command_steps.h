// model_command_steps.h - the bodies of readOperands and applyStep (model_commands.h), inline in both
// readers' loops: they run once a command, millions of times a file.
#pragma once

#include "model/circ.h"
#include "model/color_names.h"
#include "model/model_list.h"
#include "model/quad.h"
#include "model/text_scanner.h"

inline bool readOperands(TextScanner& in, int kind, ModelStep& step) {
    switch (step.command) {
    case Command::SetGeom:
        // a complete read gives 3 conversions for a circle, 2 (the last pair) for a quadrilateral
        return kind == PRM_CIRCLE ? Circ::scanGeom(in, step.v) == 3 : Quad::scanGeom(in, step.v) == 2;
    case Command::SetColor: {
        char name[32];
        size_t length;
        if (in.readWord(name, sizeof name, length) != 1) return false;
        step.color = length < sizeof name ? colorByName(name, length) : 0; // cut: no name
        return true;
    }
    case Command::SetHeight:
        return in.readDouble(step.v[0]) == 1;
    case Command::Translate:
        return in.readDoubles(step.v, 2) == 2;
    case Command::TranslateVertex:
    case Command::TranslateSide:
        return in.readInt(step.value) == 1 && in.readDoubles(step.v, 2) == 2;
    default:
        return true;
    }
}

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
