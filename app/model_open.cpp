// model_open.cpp - opening and reloading the shown model file (see model_open.h).
#include "app/model_open.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "app/app_elements.h"
#include "app/frame_memory.h"
#include "app/model_file.h"
#include "app/window_title.h"
#include "glview/model_loading.h"
#include "glview/view_elements.h"
#include "model/height_history.h"
#include "model/model_area.h"
#include "model/model_fault.h"
#include "model/model_file_text.h"
#include "model/model_list.h"
#include "toolkit/tk_text.h"
#include "toolkit/toolkit.h"
#include "vgl/vgl_api.h"

const char* const statusModelReloaded = N_(" Arquivo relido: use o mouse para manipular o modelo na tela. ");
const char* const statusReloadFailed = N_(" Erro ao reler o arquivo: o modelo anterior foi mantido. ");
const char* const statusFileChanging = N_(" O arquivo continua mudando: o modelo anterior foi mantido. ");
const char* const statusFileGone = N_(" O arquivo nao existe mais: o modelo anterior foi mantido. ");
const char* const statusFileChangedKept =
    N_(" O arquivo mudou no disco: as alteracoes nao salvas foram mantidas. ");
const char* const statusNoArea = N_(" Modelo lido, mas nenhuma primitiva tem area: a vista fica vazia. ");

namespace {

const char* const kCannotOpen = N_("\n Nao foi possivel abrir arquivo! \n");
const char* const kBadData = N_("\n Erro nos dados do arquivo lido!\n");
const char* const kSavedStatus = N_(" Modelo salvo: ");

// The shown model's file: fileNameBuffer changes with every Ctrl+O, a cancelled one too.
std::string watchedPath;

// Which file a path names and what it holds, as far as a change would show: the file the program saved last.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};
};
FileStamp ownSave;

FileStamp stampOf(const std::string& path) {
    FileStamp stamp;
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return stamp;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.modified = info.st_mtim;
    return stamp;
}

bool sameStamp(const FileStamp& a, const FileStamp& b) {
    return a.size >= 0 && a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec;
}

// The status line after a model was read: `read`, or the word that nothing will show (translated).
const char* readStatus(const char* read) {
    return tkText(modelHead && !modelHasArea() ? statusNoArea : read);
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
// leaves the model and the picture as they are; so does a change while heights are unsaved. The program's
// own save is no change.
void reloadWatchedFile() {
    if (sameStamp(stampOf(watchedPath), ownSave)) return;
    if (heightHistory.unsaved()) {
        heightHistory.markFileChanged(); // no longer the file's model, even once its edits are undone
        tkSetAttribute(statusLabel, "TITLE", tkText(statusFileChangedKept));
        return;
    }
    const char* path = watchedPath.c_str();
    const ModelFault fault = readModelFile(path, reloadModel);
    giveBackFreedMemory(); // the old model's pages, and the last frames' (frame_memory.h)
    if (fault.ok()) {
        tkSetAttribute(statusLabel, "TITLE", readStatus(statusModelReloaded));
    } else if (fault.kind == ModelFaultKind::Open && fileIsGone(path)) {
        tkSetAttribute(statusLabel, "TITLE", tkText(statusFileGone));
        return;
    } else if (fault.kind == ModelFaultKind::Changing) {
        tkSetAttribute(statusLabel, "TITLE", tkText(statusFileChanging));
    } else {
        const std::string why =
            tkText(statusReloadFailed) + faultText(path, fault) + " "; // the title is copied
        tkSetAttribute(statusLabel, "TITLE", why.c_str());
    }
    showModelTitle();
    vgl_post_redraw(viewCanvas);
}

// The shown model's file becomes path ("": none), watched for changes.
void watch(const std::string& path) {
    watchedPath = path;
    ownSave = FileStamp{};
    tkWatchFile(watchedPath.empty() ? nullptr : watchedPath.c_str(), reloadWatchedFile);
    showModelTitle();
}

// The file could not be opened or read as one version: the model stays, and the status line says why.
void showCannotOpen(const char* path, const ModelFault& fault) {
    tkErrorMessage(tkText(kCannotOpen));
    showStatusNotice(faultText(path, fault).c_str());
}

// The reader or the fit failed: what is left of the model is shown, and the status line says why and where.
void showBadData(const ModelFault& fault) {
    watch("");
    tkErrorMessage(tkText(kBadData));
    showStatusNotice(faultText(fileNameBuffer, fault).c_str());
    vgl_post_redraw(viewCanvas); // what is left of the model rather than the model that was deleted
}

} // namespace

const std::string& shownModelPath() {
    return watchedPath;
}

void showModelTitle() {
    static std::string shown = "Prizma"; // the description's title
    const std::string title = windowTitle(watchedPath, heightHistory.unsaved());
    if (title == shown) return;
    shown = title;
    tkSetAttribute(mainDialog, "TITLE", shown.c_str());
}

void noteModelSaved(const std::string& path) {
    if (path != watchedPath) watch(path);
    ownSave = stampOf(path);
    showModelTitle();
    const std::string status = tkText(kSavedStatus) + std::string(baseName(path.c_str())) + " ";
    tkSetAttribute(statusLabel, "TITLE", status.c_str());
}

void openModelAt(const char* path) {
    if (!keepModelPath(path))
        return showCannotOpen(path, {ModelFaultKind::Open, std::strerror(ENAMETOOLONG)});
    bool loaded = false; // whether loadModel ran (and replaced the model)
    const ModelFault fault = readModelFile(fileNameBuffer, [&loaded](FILE* stream) {
        loaded = true;
        return loadModel(stream, viewCanvas);
    });
    giveBackFreedMemory(); // the old model's pages, and the last frames' (frame_memory.h)
    if (!loaded) return showCannotOpen(fileNameBuffer, fault);
    if (!fault.ok()) return showBadData(fault);
    watch(fileNameBuffer);
    tkSetAttribute(statusLabel, "TITLE", readStatus(statusModelRead));
}
