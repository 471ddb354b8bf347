// info_box.h - the project information box (Ctrl+I).
#pragma once

extern const char* const infoBoxTitle; // "  Informacoes do Projeto  "
extern const char* const infoBoxText;  // seven padded lines, set apart in part by empty lines

void showInfoBox(); // modal message box with the title and text above
