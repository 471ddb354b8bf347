// Writing a file whole through a temporary and a rename: the target ends up with exactly the new bytes, keeps
// or gets the right permissions, and after any failure the folder holds exactly what it held before - the
// old file untouched, no temporary left behind.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "picture/file_replace.h"
#include "unit/folder_files.h"

namespace {

class ReplaceFile : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/file_replace_test.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::string command = "rm -rf '" + folder + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
    // The names in the folder, "." and ".." left out.
    std::set<std::string> entries() const { return folderEntries(folder); }
    static void put(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static mode_t permissions(const std::string& path) {
        struct stat st {};
        stat(path.c_str(), &st);
        return st.st_mode & 07777;
    }
    bool replace(const std::string& path, const std::string& bytes) {
        return replaceFile(path.c_str(), bytes.data(), bytes.size(), reason);
    }

    std::string folder;
    std::string reason;
};

TEST_F(ReplaceFile, WritesANewFileWithTheUsualPermissions) {
    const std::string bytes("PNG\0\r\n bytes", 12); // a zero byte and a CR LF pass as they are
    const mode_t mask = umask(022);
    ASSERT_TRUE(replace(folder + "/new.png", bytes)) << reason;
    umask(mask);
    EXPECT_EQ(reason, "");
    EXPECT_EQ(fileContents(folder + "/new.png"), bytes);
    EXPECT_EQ(entries(), std::set<std::string>{"new.png"});
    EXPECT_EQ(permissions(folder + "/new.png"), 0644u); // 0666 less the umask, not mkstemp's 0600
}

TEST_F(ReplaceFile, ReplacesAFileAndKeepsItsPermissions) {
    put(folder + "/old.png", "the old contents, longer than the new ones");
    ASSERT_EQ(chmod((folder + "/old.png").c_str(), 0640), 0);
    ASSERT_TRUE(replace(folder + "/old.png", "new")) << reason;
    EXPECT_EQ(fileContents(folder + "/old.png"), "new"); // nothing of the old tail is left
    EXPECT_EQ(permissions(folder + "/old.png"), 0640u);
    EXPECT_EQ(entries(), std::set<std::string>{"old.png"});
}

TEST_F(ReplaceFile, AnEmptyFileIsAFile) {
    ASSERT_TRUE(replace(folder + "/empty", "")) << reason;
    EXPECT_EQ(entries(), std::set<std::string>{"empty"});
    EXPECT_EQ(fileContents(folder + "/empty"), "");
}

TEST_F(ReplaceFile, ABareNameIsWrittenInTheWorkingFolder) {
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    const bool written = replace("bare.png", "bytes");
    ASSERT_EQ(chdir(here), 0);
    ASSERT_TRUE(written) << reason;
    EXPECT_EQ(entries(), std::set<std::string>{"bare.png"});
}

TEST_F(ReplaceFile, ANameOfTheLongestLengthStillGetsATemporary) {
    const std::string name(255, 'n'); // the temporary's name cannot hold all of it and ".XXXXXX"
    ASSERT_TRUE(replace(folder + "/" + name, "bytes")) << reason;
    EXPECT_EQ(entries(), std::set<std::string>{name});
}

// Each failure leaves the folder as it was (one old file, untouched) and says why.
TEST_F(ReplaceFile, FailuresLeaveNothingBehind) {
    struct Case {
        const char* name;
        std::string target; // under the folder
        const char* reason;
    };
    ASSERT_EQ(mkdir((folder + "/a folder").c_str(), 0755), 0);
    const Case cases[] = {
        {"the folder does not exist", "/no such folder/x.png", "No such file or directory"},
        {"the target is a folder", "/a folder", "Is a directory"},
        {"the path names a folder", "/x.png/", "Is a directory"},
        {"a file stands where a folder should", "/old.png/x.png", "Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put(folder + "/old.png", "old");
        EXPECT_FALSE(replace(folder + c.target, "new bytes"));
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(entries(), (std::set<std::string>{"a folder", "old.png"}));
        EXPECT_EQ(fileContents(folder + "/old.png"), "old");
    }
}

TEST_F(ReplaceFile, NoPathIsRefused) {
    EXPECT_FALSE(replaceFile(nullptr, "x", 1, reason));
    EXPECT_EQ(reason, "No such file or directory");
    EXPECT_FALSE(replace("", "x"));
    EXPECT_EQ(reason, "No such file or directory");
}

// The disk takes only part of the bytes (here a file-size limit, which holds for root too): the old file
// is kept whole and the part written is removed.
TEST_F(ReplaceFile, AWriteCutShortKeepsTheOldFile) {
    put(folder + "/old.png", "old");
    const std::string bytes(64 * 1024, 'x');
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 1000;
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN); // the write fails with EFBIG instead
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = replace(folder + "/old.png", bytes);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(written);
    EXPECT_EQ(reason, "File too large");
    EXPECT_EQ(entries(), std::set<std::string>{"old.png"});
    EXPECT_EQ(fileContents(folder + "/old.png"), "old");
}

// A symbolic link at the target is replaced by the file; the file it pointed at is left alone.
TEST_F(ReplaceFile, ALinkIsReplacedNotFollowed) {
    put(folder + "/pointed.png", "pointed");
    ASSERT_EQ(symlink("pointed.png", (folder + "/link.png").c_str()), 0);
    ASSERT_TRUE(replace(folder + "/link.png", "new")) << reason;
    EXPECT_EQ(fileContents(folder + "/pointed.png"), "pointed");
    EXPECT_EQ(fileContents(folder + "/link.png"), "new");
    struct stat st {};
    ASSERT_EQ(lstat((folder + "/link.png").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
}

} // namespace
