// language.h - the language of the texts for the user: English when the environment names it, else the
// written Portuguese.
//
// The first of LANGUAGE (its first entry), LC_ALL, LC_MESSAGES and LANG that is set and not empty decides:
// English when it names "en" ("en", "en_GB.UTF-8", "en:pt_BR"), Portuguese for anything else ("C", "pt_BR",
// "de_DE") and when none is set. English takes the catalogue prizma.mo under locale/en/LC_MESSAGES beside the
// executable (the build tree) or ../share/locale/en/LC_MESSAGES from it (an installation); it works whether
// or not the system has an English locale installed: only the messages' category is switched, to C.UTF-8, and
// numbers keep the C locale's point.
#pragma once

#include <string>

struct LanguageEnvironment {
    const char* language; // LANGUAGE, or null when unset
    const char* all;      // LC_ALL
    const char* messages; // LC_MESSAGES
    const char* lang;     // LANG
};

bool englishWanted(const LanguageEnvironment& environment);
// The folder of the catalogues for an executable in exeFolder: the first of exeFolder/locale and
// exeFolder/../share/locale that holds locale/en/LC_MESSAGES/prizma.mo ("" when neither does).
std::string catalogueFolder(const std::string& exeFolder);
// Reads the environment and sets gettext up for the program's text domain; true when the texts are English.
bool setUpLanguage();
