// Writing the model file whole: the file holds the model's text and reads back; a folder that cannot be
// written and a full disk leave the old file as it was and no temporary behind, with the system's reason.
// The two failures are real: a small file system (tmpfs) of the test's own, in a mount namespace of a child
// process (made by root, or by anyone through a user namespace), filled up or mounted read-only.
#include "app/model_writing.h"
#include "app/window_title.h"
#include "model/circ.h"
#include "model/model_list.h"
#include "model/model_writer.h"
#include "model/quad.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "unit/folder_files.h"

namespace {

constexpr int kNoNamespace = 77; // the child could not make its mount namespace

void put(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A model of a few hundred kilobytes: more than the small file system holds.
void makeModel(int count) {
    for (int i = 0; i < count; ++i) {
        auto* c = new Circ(false);
        c->cx = i * 0.1;
        c->cy = 1.0 / (i + 3);
        c->radius = 0.5;
        c->height = i / 7.0;
        new Quad(false);
    }
}

// The mount that holds path (the longest mount point that is a prefix of it), from the process's mount table.
std::string mountHolding(const std::string& path) {
    std::ifstream table("/proc/self/mountinfo");
    std::string line, best = "/";
    while (std::getline(table, line)) {
        // id parent major:minor root mount-point ...
        std::size_t at = 0;
        for (int field = 0; field < 4 && at != std::string::npos; ++field)
            at = line.find(' ', at + 1);
        if (at == std::string::npos) continue;
        const std::string point = line.substr(at + 1, line.find(' ', at + 1) - at - 1);
        const bool holds = path.compare(0, point.size(), point) == 0 &&
                           (point == "/" || path.size() == point.size() || path[point.size()] == '/');
        if (holds && point.size() > best.size()) best = point;
    }
    return best;
}

// A mount namespace of the calling (child) process whose mounts do not reach the parent's.
bool privateMounts(const std::string& folder) {
    if (unshare(CLONE_NEWNS) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    return mount(nullptr, mountHolding(folder).c_str(), nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Runs body in a child process with a tmpfs of 64 KiB mounted on `where`; the child's exit code: 0 when
// every check held (body prints what failed).
int inSmallFileSystem(const std::string& where, const std::function<bool()>& body) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (!privateMounts(where) || mount("tmpfs", where.c_str(), "tmpfs", 0, "size=64k") != 0)
            _exit(kNoNamespace);
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool check(bool holds, const std::string& what) {
    if (!holds) std::fprintf(stderr, "not so: %s\n", what.c_str());
    return holds;
}

class ModelWritingTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/model_writing_test.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        clearModel();
        EXPECT_EQ(std::system(("rm -rf '" + folder + "'").c_str()), 0);
    }
    // The old file kept and nothing else in the folder after a failed write, which gave `expected`.
    bool failsKeepingTheOldFile(const char* expected) {
        std::string reason;
        const std::string target = folder + "/model.prz";
        bool ok = check(!writeModelFile(target.c_str(), reason), "the write failed");
        ok = check(reason == expected, "the reason is '" + reason + "'") && ok;
        ok = check(fileContents(target) == "%END\n", "the old file is kept") && ok;
        ok = check(folderEntries(folder) == std::set<std::string>{"filler", "model.prz"} ||
                       folderEntries(folder) == std::set<std::string>{"model.prz"},
                   "no temporary is left") &&
             ok;
        return ok;
    }

    std::string folder;
};

TEST_F(ModelWritingTest, TheFileHoldsTheModelsText) {
    makeModel(20);
    std::string reason;
    const std::string target = folder + "/model.prz";
    ASSERT_TRUE(writeModelFile(target.c_str(), reason)) << reason;
    EXPECT_EQ(reason, "");
    EXPECT_EQ(fileContents(target), modelFileText());
    EXPECT_EQ(folderEntries(folder), std::set<std::string>{"model.prz"});
}

TEST_F(ModelWritingTest, AReplacedFileKeepsItsPermissions) {
    const std::string target = folder + "/model.prz";
    put(target, "old");
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    makeModel(3);
    std::string reason;
    ASSERT_TRUE(writeModelFile(target.c_str(), reason)) << reason;
    struct stat info {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(fileContents(target), modelFileText());
}

TEST_F(ModelWritingTest, NoFolderGivesTheSystemsReason) {
    std::string reason;
    EXPECT_FALSE(writeModelFile((folder + "/no such folder/model.prz").c_str(), reason));
    EXPECT_EQ(reason, "No such file or directory");
    EXPECT_FALSE(writeModelFile(nullptr, reason));
    EXPECT_EQ(reason, "No such file or directory");
    EXPECT_EQ(folderEntries(folder), std::set<std::string>{});
}

TEST_F(ModelWritingTest, AFullDiskKeepsTheOldFile) {
    makeModel(4000); // some 400 KB of text
    const int result = inSmallFileSystem(folder, [&] {
        put(folder + "/model.prz", "%END\n");
        // Fill what is left of the file system.
        const int fd = open((folder + "/filler").c_str(), O_WRONLY | O_CREAT, 0644);
        const std::string block(4096, 'x');
        while (fd >= 0 && write(fd, block.data(), block.size()) > 0) {
        }
        if (fd >= 0) close(fd);
        return failsKeepingTheOldFile("No space left on device");
    });
    if (result == kNoNamespace) GTEST_SKIP() << "no mount namespace for a small file system";
    EXPECT_EQ(result, 0);
}

TEST_F(ModelWritingTest, AReadOnlyFolderKeepsTheOldFile) {
    makeModel(10);
    const int result = inSmallFileSystem(folder, [&] {
        put(folder + "/model.prz", "%END\n");
        if (!check(mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0,
                   "read-only"))
            return false;
        return failsKeepingTheOldFile("Read-only file system");
    });
    if (result == kNoNamespace) GTEST_SKIP() << "no mount namespace for a small file system";
    EXPECT_EQ(result, 0);
}

TEST(WindowTitle, NamesTheFileWithoutItsFolders) {
    struct Case {
        const char* path;
        bool unsaved;
        const char* title;
    };
    const Case cases[] = {
        {"", false, "Prizma"},
        {"/home/ana/models/scene.prz", false, "scene.prz - Prizma"},
        {"/home/ana/models/scene.prz", true, "*scene.prz - Prizma"},
        {"scene.prz", false, "scene.prz - Prizma"},
        {"dir/with space.prz", true, "*with space.prz - Prizma"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(windowTitle(c.path, c.unsaved), c.title) << c.path;
}

} // namespace
