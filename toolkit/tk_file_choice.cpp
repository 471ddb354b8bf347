// tk_file_choice.cpp - the file dialog's sequence (see tk_file_choice.h).
#include "toolkit/tk_file_choice.h"

#include "toolkit/toolkit.h"

// The attributes are set before tkPopup because the dialog reads them as it runs. VALUE is copied
// into a string before tkDestroy, so the result outlives the element; a negative STATUS or null
// VALUE gives "".
std::string tkChooseFile(const TkFileChoice& choice) {
    TkElement* dialog = tkFileDlg();
    tkSetAttribute(dialog, "DIALOGTYPE", choice.type);
    tkSetAttribute(dialog, "TITLE", choice.title);
    tkSetAttribute(dialog, "FILTER", choice.filter);
    tkSetAttribute(dialog, "FILE", choice.file);
    tkSetAttribute(dialog, "EXTDEFAULT", choice.extension);
    tkPopup(dialog, TK_CURRENT, TK_CURRENT);
    const char* value = tkGetAttribute(dialog, "VALUE");
    const std::string chosen = tkGetInt(dialog, "STATUS") >= 0 && value ? value : "";
    tkDestroy(dialog);
    return chosen;
}
