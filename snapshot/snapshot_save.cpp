// snapshot_save.cpp - saving the snapshot's picture (see snapshot_save.h).
#include "snapshot/snapshot_save.h"

#include <cstdint>
#include <string>
#include <vector>

#include "canvas2d/canvas2d.h"
#include "picture/png_writer.h"
#include "toolkit/tk_file_choice.h"
#include "toolkit/tk_text.h"
#include "toolkit/toolkit.h"

namespace {

const char* const kCannotSave = N_("\n Nao foi possivel salvar a imagem: ");

struct Picture {
    std::vector<std::uint32_t> pixels; // row 0 at the bottom, as the canvas holds them
    int width = 0, height = 0;
};

// What the canvas shows now; its image is taken afresh, as for drawing.
Picture copyPicture(Canvas2D* canvas) {
    Canvas2D* previous = c2dActivate(canvas);
    Picture picture;
    if (canvas->pixels && canvas->width > 0 && canvas->height > 0) {
        picture.width = canvas->width;
        picture.height = canvas->height;
        picture.pixels.assign(canvas->pixels,
                              canvas->pixels + static_cast<std::size_t>(canvas->width) * canvas->height);
    }
    c2dActivate(previous);
    return picture;
}

} // namespace

void saveSnapshotPicture(Canvas2D* canvas) {
    if (!canvas) return;
    // Copied before the dialog: what is saved is what the window showed when the key was pressed.
    const Picture picture = copyPicture(canvas);
    if (picture.pixels.empty()) return;
    const std::string path =
        tkChooseFile({"SAVE", tkText("Prizma: Dialogo para salvar imagem"), "*.png", "snapshot.png", "png"});
    if (path.empty()) return; // cancelled
    std::string reason;
    if (writePng(path.c_str(), picture.pixels.data(), picture.width, picture.height, &reason)) return;
    const std::string text = tkText(kCannotSave) + reason + " \n";
    tkErrorMessage(text.c_str());
}
