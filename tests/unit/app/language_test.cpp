// Which environment asks for English: the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set and
// not empty decides; and where the catalogue is found.
#include "app/language.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

// Each row sets the four variables in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG, with nullptr
// for unset. The deciding variable settles the answer even when it asks for another language:
// LC_ALL=C hides LC_MESSAGES=en_GB. Of a LANGUAGE list the first entry counts, so "pt_BR:en" gives
// false.
TEST(Language, TheFirstVariableSetDecides) {
    struct Case {
        const char* name;
        LanguageEnvironment environment;
        bool english;
    };
    const Case cases[] = {
        {"nothing set", {nullptr, nullptr, nullptr, nullptr}, false},
        {"LANG=C", {nullptr, nullptr, nullptr, "C"}, false},
        {"LANG=C.UTF-8", {nullptr, nullptr, nullptr, "C.UTF-8"}, false},
        {"LANG=pt_BR.UTF-8", {nullptr, nullptr, nullptr, "pt_BR.UTF-8"}, false},
        {"LANG=en_US.UTF-8", {nullptr, nullptr, nullptr, "en_US.UTF-8"}, true},
        {"LANG=en", {nullptr, nullptr, nullptr, "en"}, true},
        {"LANG=en@quot", {nullptr, nullptr, nullptr, "en@quot"}, true},
        {"LANG=eng (no such language code)", {nullptr, nullptr, nullptr, "eng"}, false},
        {"LC_MESSAGES=en_GB over LANG=pt_BR", {nullptr, nullptr, "en_GB.UTF-8", "pt_BR.UTF-8"}, true},
        {"LC_ALL=C over LC_MESSAGES=en_GB", {nullptr, "C", "en_GB.UTF-8", nullptr}, false},
        {"LC_ALL=en_US over LANG=C", {nullptr, "en_US.UTF-8", nullptr, "C"}, true},
        {"LANGUAGE=en:pt_BR over LANG=pt_BR", {"en:pt_BR", nullptr, nullptr, "pt_BR.UTF-8"}, true},
        {"LANGUAGE=pt_BR:en over LANG=en_US", {"pt_BR:en", nullptr, nullptr, "en_US.UTF-8"}, false},
        {"an empty LANGUAGE counts as unset", {"", nullptr, nullptr, "en_US.UTF-8"}, true},
        {"an empty LC_ALL counts as unset", {nullptr, "", nullptr, "C"}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(englishWanted(c.environment), c.english) << c.name;
}

TEST(Language, TheCatalogueBesideTheExecutableComesFirst) {
    // mkdtemp writes the generated name over the X's, so this must be a writable array.
    char pattern[] = "/tmp/language_test.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string root = pattern;
    const std::string bin = root + "/bin";
    ASSERT_EQ(mkdir(bin.c_str(), 0755), 0);
    EXPECT_EQ(catalogueFolder(bin), ""); // none yet
    const std::string installed = root + "/share/locale/en/LC_MESSAGES";
    // Both folder trees are made before either catalogue, as ofstream creates no folders. The next
    // lookup therefore also shows that a locale folder without prizma.mo in it is passed over.
    ASSERT_EQ(std::system(("mkdir -p '" + installed + "' '" + bin + "/locale/en/LC_MESSAGES'").c_str()), 0);
    std::ofstream(installed + "/prizma.mo") << "catalogue";
    // The result is compared as text, so the ".." must stay unresolved.
    EXPECT_EQ(catalogueFolder(bin), bin + "/../share/locale"); // an installation's
    // The installed catalogue is still there, so this lookup has two to choose from and tests the
    // precedence.
    std::ofstream(bin + "/locale/en/LC_MESSAGES/prizma.mo") << "catalogue";
    EXPECT_EQ(catalogueFolder(bin), bin + "/locale"); // the build tree's
    EXPECT_EQ(std::system(("rm -rf '" + root + "'").c_str()), 0);
}

} // namespace
