// model_open.cpp - opening and reloading the shown model file (see model_open.h).
#include "app/model_open.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "app/model_file.h"
#include "glview/model_loading.h"
#include "glview/view_elements.h"
#include "model/model_area.h"
#include "model/model_fault.h"
#include "model/model_file_text.h"
#include "model/model_list.h"
#include "toolkit/toolkit.h"
#include "vgl/vgl_api.h"

const char* const statusModelReloaded = " Arquivo relido: use o mouse para manipular o modelo na tela. ";
const char* const statusReloadFailed = " Erro ao reler o arquivo: o modelo anterior foi mantido. ";
const char* const statusFileChanging = " O arquivo continua mudando: o modelo anterior foi mantido. ";
const char* const statusFileGone = " O arquivo nao existe mais: o modelo anterior foi mantido. ";
const char* const statusNoArea = " Modelo lido, mas nenhuma primitiva tem area: a vista fica vazia. ";

namespace {

const char* const kCannotOpen = "\n Nao foi possivel abrir arquivo! \n";
const char* const kBadData = "\n Erro nos dados do arquivo lido!\n";

// The shown model's file: fileNameBuffer changes with every Ctrl+O, a cancelled one too.
std::string watchedPath;

// The file's name without its folders: a whole path would push the reason out of the narrow status line.
const char* baseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// The status line after a model was read: `read`, or the word that nothing will show.
const char* readStatus(const char* read) {
    return modelHead && !modelHasArea() ? statusNoArea : read;
}

// The fault's text for the status line, the file named without its folders.
std::string faultText(const char* path, const ModelFault& fault) {
    return modelFaultText(baseName(path), fault);
}

bool fileIsGone(const char* path) {
    struct stat status;
    return stat(path, &status) != 0 && errno == ENOENT;
}

// The watched file changed and settled: read it again, keeping the model on a failure. A file that is gone
// leaves the model and the picture as they are.
void reloadWatchedFile() {
    const char* path = watchedPath.c_str();
    const ModelFault fault = readModelFile(path, reloadModel);
    if (fault.ok()) {
        tkSetAttribute(statusLabel, "TITLE", readStatus(statusModelReloaded));
    } else if (fault.kind == ModelFaultKind::Open && fileIsGone(path)) {
        tkSetAttribute(statusLabel, "TITLE", statusFileGone);
        return;
    } else if (fault.kind == ModelFaultKind::Changing) {
        tkSetAttribute(statusLabel, "TITLE", statusFileChanging);
    } else {
        const std::string said = statusReloadFailed;
        showStatusNotice((said.substr(1, said.size() - 2) + " " + faultText(path, fault)).c_str());
    }
    vgl_post_redraw(viewCanvas);
}

// The file could not be opened or read as one version: the model stays, and the status line says why.
void showCannotOpen(const char* path, const ModelFault& fault) {
    tkErrorMessage(kCannotOpen);
    showStatusNotice(faultText(path, fault).c_str());
}

// The reader or the fit failed: what is left of the model is shown, and the status line says why and where.
void showBadData(const ModelFault& fault) {
    tkWatchFile(nullptr, nullptr);
    tkErrorMessage(kBadData);
    showStatusNotice(faultText(fileNameBuffer, fault).c_str());
    vgl_post_redraw(viewCanvas); // what is left of the model rather than the model that was deleted
}

} // namespace

void openModelAt(const char* path) {
    if (!keepModelPath(path))
        return showCannotOpen(path, {ModelFaultKind::Open, std::strerror(ENAMETOOLONG)});
    bool loaded = false; // whether loadModel ran (and replaced the model)
    const ModelFault fault = readModelFile(fileNameBuffer, [&loaded](FILE* stream) {
        loaded = true;
        return loadModel(stream, viewCanvas);
    });
    if (!loaded) return showCannotOpen(fileNameBuffer, fault);
    if (!fault.ok()) return showBadData(fault);
    watchedPath = fileNameBuffer;
    tkWatchFile(watchedPath.c_str(), reloadWatchedFile);
    tkSetAttribute(statusLabel, "TITLE", readStatus(statusModelRead));
}

int drvDropFile(TkElement*, const char* path, int index) {
    if (index != 0) return TK_DEFAULT;
    tkSetAttribute(statusLabel, "TITLE", statusBlank);
    openModelAt(path);
    return TK_DEFAULT;
}
