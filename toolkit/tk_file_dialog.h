// tk_file_dialog.h - the modal file dialog behind tkFileDlg / tkPopup.
//
// A path field over a folder listing. A person may browse with the mouse (a click on a folder puts its path
// in the field, a double click opens it; a double click on a file chooses it) or type a path, relative to the
// folder shown or absolute, and press Enter: a folder is opened, anything else is chosen as typed. A save
// dialog asks before it chooses a file that exists: the box " Arquivo Existente " says
// "\n O arquivo \"<name>\" ja existe. \n Deseja substitui-lo? \n" with the buttons "Sim" and "Nao" (Enter, Escape
// and the window controls answer "Nao"); "Nao" leaves the dialog open for another name.
// Attributes read: "DIALOGTYPE" ("OPEN" or "SAVE"), "TITLE" (the window's title), "FILTER" ("*.*" shows every
// file; several patterns are separated by ';'), "FILE" (initial folder and name), "EXTDEFAULT" (a save
// dialog's extension, without the dot, for a name chosen without one: "name" becomes "name.png" before the
// question about replacing a file; a name with a dot keeps it as it is). Set afterwards: "STATUS"
// ("0" an existing file was chosen, "1" a new one, "-1" cancelled) and "VALUE" (the full path; absent when
// cancelled).
#pragma once

struct TkElement;

int tkRunFileDialog(TkElement* element, int x, int y); // returns 0
