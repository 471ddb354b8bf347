// model_open.cpp - opening and reloading the shown model file (see model_open.h).
#include "app/model_open.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "app/model_file.h"
#include "glview/model_loading.h"
#include "glview/view_elements.h"
#include "model/model_fault.h"
#include "toolkit/toolkit.h"
#include "vgl/vgl_api.h"

const char* const statusModelReloaded = " Arquivo relido: use o mouse para manipular o modelo na tela. ";
const char* const statusReloadFailed = " Erro ao reler o arquivo: o modelo anterior foi mantido. ";
const char* const statusFileGone = " O arquivo nao existe mais: o modelo anterior foi mantido. ";

namespace {

const char* const kBadData = "\n Erro nos dados do arquivo lido!\n";

// The shown model's file: fileNameBuffer changes with every Ctrl+O, a cancelled one too.
std::string watchedPath;

// The file's name without its folders: a whole path would push the reason out of the narrow status line.
const char* baseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// The watched file changed and settled: read it again, keeping the model on a failure. A file that is gone
// leaves the model and the picture as they are.
void reloadWatchedFile() {
    FILE* stream = std::fopen(watchedPath.c_str(), "r");
    if (!stream && errno == ENOENT) {
        tkSetAttribute(statusLabel, "TITLE", statusFileGone);
        return;
    }
    const int read = stream && reloadModel(stream);
    if (stream) std::fclose(stream);
    tkSetAttribute(statusLabel, "TITLE", read ? statusModelReloaded : statusReloadFailed);
    vgl_post_redraw(viewCanvas);
}

} // namespace

void showModelFile(FILE* stream) {
    if (loadModel(stream, viewCanvas) == 0) {
        tkWatchFile(nullptr, nullptr);
        tkErrorMessage(kBadData);
        showStatusNotice(modelFaultText(baseName(fileNameBuffer), loadModelFault()).c_str()); // why, where
        vgl_post_redraw(viewCanvas); // what is left of the model rather than the model that was deleted
    } else {
        watchedPath = fileNameBuffer;
        tkWatchFile(watchedPath.c_str(), reloadWatchedFile);
        tkSetAttribute(statusLabel, "TITLE", statusModelRead);
    }
    std::fclose(stream);
}

void openModelAt(const char* path) {
    if (FILE* stream = openModelPath(path, "r")) showModelFile(stream);
}

int drvDropFile(TkElement*, const char* path, int index) {
    if (index != 0) return TK_DEFAULT;
    tkSetAttribute(statusLabel, "TITLE", statusBlank);
    openModelAt(path);
    return TK_DEFAULT;
}
