// language.cpp - choosing the texts' language and setting gettext up (see language.h).
//
// gettext gives the catalogue's text only when the messages' locale is not "C" and the catalogue's language
// is asked for: the locale C.UTF-8, which every glibc has, and LANGUAGE = "en" do that without any English
// locale on the system; the other categories (numbers above all) are left at C.
#include "app/language.h"

#include <libintl.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace {

const char* const kDomain = "prizma";

bool namesEnglish(const char* value) {
    return std::strncmp(value, "en", 2) == 0 && std::strchr("_.@:", value[2]) != nullptr; // "en" ends too
}

std::string exeFolder() {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return ".";
    path[length] = '\0';
    const char* slash = std::strrchr(path, '/');
    return slash ? std::string(path, static_cast<std::size_t>(slash - path)) : ".";
}

bool exists(const std::string& path) {
    return access(path.c_str(), R_OK) == 0;
}

} // namespace

bool englishWanted(const LanguageEnvironment& environment) {
    for (const char* value :
         {environment.language, environment.all, environment.messages, environment.lang}) {
        if (value && *value) return namesEnglish(value);
    }
    return false;
}

std::string catalogueFolder(const std::string& exeFolder) {
    for (const std::string& folder : {exeFolder + "/locale", exeFolder + "/../share/locale"}) {
        if (exists(folder + "/en/LC_MESSAGES/prizma.mo")) return folder;
    }
    return "";
}

bool setUpLanguage() {
    const bool english = englishWanted(
        {std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")});
    const std::string folder = catalogueFolder(exeFolder());
    textdomain(kDomain);
    if (!english || folder.empty()) return false;
    bindtextdomain(kDomain, folder.c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
    if (!std::setlocale(LC_MESSAGES, "C.UTF-8")) return false;
    setenv("LANGUAGE", "en", 1);
    return true;
}
