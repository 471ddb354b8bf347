// plain_reader.cpp - the stdio yardstick reader (see plain_reader.h).
#include "plain_reader.h"

#include "model/circ.h"
#include "model/color_names.h"
#include "model/model_list.h"
#include "model/quad.h"

#include <cstring>

// Builds the model in a loop that handles one command per pass: a CREATE command makes a primitive
// and makes it current, and the commands after it change that one until the next CREATE. Unread
// operands, and unknown keywords once a primitive exists, are passed over by the search for the
// next percent sign. END returns 1. End of input, an unknown kind or another command before the
// first CREATE returns 0, and nothing made so far is removed here.
int plainReadModel(FILE* stream) {
    char keyword[80], name[32];
    Prm* current = nullptr;
    Circ* circle = nullptr;
    Quad* quad = nullptr;
    for (;;) {
        int c;
        while ((c = std::fgetc(stream)) != EOF && c != '%') {
        }
        if (c == EOF || std::fscanf(stream, "%79s", keyword) != 1) return 0;
        if (std::strcmp(keyword, "END") == 0) return 1;
        if (std::strcmp(keyword, "CREATE.FRONT") == 0 || std::strcmp(keyword, "CREATE.BACK") == 0) {
            int kind;
            // Index 7 is the first letter after "CREATE.", so F means FRONT and B means BACK.
            bool atFront = keyword[7] == 'F';
            if (std::fscanf(stream, "%d", &kind) != 1) return 0;
            // At most one of the two typed pointers is set, so SET.GEOM can tell which operands to
            // read.
            circle = nullptr;
            quad = nullptr;
            if (kind == 1) {
                current = quad = new Quad(atFront);
            } else if (kind == 2) {
                current = circle = new Circ(atFront);
            } else {
                return 0;
            }
            continue;
        }
        if (!current) return 0;
        double dx, dy;
        int index;
        if (std::strcmp(keyword, "SET.GEOM") == 0) {
            if (circle) std::fscanf(stream, "%lg %lg %lg", &circle->cx, &circle->cy, &circle->radius);
            // Four x y pairs for a quad; with a circle current, quad is null and the loop body
            // never runs.
            for (int i = 0; quad && i < 4; ++i)
                std::fscanf(stream, "%lg %lg", &quad->vtx[i][0], &quad->vtx[i][1]);
        } else if (std::strcmp(keyword, "SET.COLOR") == 0) {
            if (std::fscanf(stream, "%31s", name) == 1) current->color = colorByName(name);
        } else if (std::strcmp(keyword, "SET.HEIGHT") == 0) {
            std::fscanf(stream, "%lg", &current->height);
        } else if (std::strcmp(keyword, "MOVE.FRONT") == 0) {
            moveToFront(current);
        } else if (std::strcmp(keyword, "MOVE.BACK") == 0) {
            moveToBack(current);
        } else if (std::strcmp(keyword, "TRANSLATE") == 0) {
            if (std::fscanf(stream, "%lg %lg", &dx, &dy) == 2) current->translate(dx, dy);
        } else if (std::strcmp(keyword, "TRANSLATE.VERTEX") == 0) {
            if (std::fscanf(stream, "%d %lg %lg", &index, &dx, &dy) == 3)
                current->translateVertex(index, dx, dy);
        } else if (std::strcmp(keyword, "TRANSLATE.SIDE") == 0) {
            if (std::fscanf(stream, "%d %lg %lg", &index, &dx, &dy) == 3)
                current->translateSide(index, dx, dy);
        }
    }
}
