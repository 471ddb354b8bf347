// A file that replaces its target only when written whole: the target gets every byte on commit and nothing
// before; a file given up leaves the target as it was and no temporary file behind; a folder that cannot take
// the file gives the system's reason; streams write at their own offsets through their buffers.
#include "picture/file_replace.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

class OutputFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/output_file_test.XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
        target = folder + "/model.glb";
    }
    void TearDown() override {
        for (const std::string& f : files())
            unlink((folder + "/" + f).c_str());
        rmdir(folder.c_str());
    }

    std::vector<std::string> files() const {
        std::vector<std::string> names;
        if (DIR* d = opendir(folder.c_str())) {
            while (dirent* e = readdir(d)) {
                const std::string name = e->d_name;
                if (name != "." && name != "..") names.push_back(name);
            }
            closedir(d);
        }
        return names;
    }
    static std::string contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void writeTarget(const std::string& text) const { std::ofstream(target, std::ios::binary) << text; }

    std::string folder, target;
};

TEST_F(OutputFileTest, CommitPutsTheWholeFileInPlace) {
    writeTarget("old");
    {
        OutputFile file;
        ASSERT_TRUE(file.open(target));
        ASSERT_TRUE(file.writeAt(4, "tail", 4)); // written out of order
        ASSERT_TRUE(file.writeAt(0, "head", 4));
        EXPECT_EQ(contents(target), "old"); // nothing shows before the commit
        ASSERT_EQ(files().size(), 2u);      // the target and the temporary file beside it, hidden
        EXPECT_TRUE(files()[0].rfind(".model.glb.", 0) == 0 || files()[1].rfind(".model.glb.", 0) == 0);
        ASSERT_TRUE(file.commit());
    }
    EXPECT_EQ(contents(target), "headtail");
    EXPECT_EQ(files(), std::vector<std::string>{"model.glb"});
    struct stat status;
    ASSERT_EQ(stat(target.c_str(), &status), 0);
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask); // as a plain new file, not the temporary's 0600
}

TEST_F(OutputFileTest, AReplacedFileKeepsItsPermissions) {
    writeTarget("old");
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    OutputFile file;
    ASSERT_TRUE(file.open(target) && file.writeAt(0, "new", 3) && file.commit());
    struct stat status;
    ASSERT_EQ(stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_EQ(contents(target), "new");
}

TEST_F(OutputFileTest, AFileGivenUpLeavesTheTargetAsItWas) {
    writeTarget("old");
    {
        OutputFile file;
        ASSERT_TRUE(file.open(target));
        ASSERT_TRUE(file.writeAt(0, "half", 4));
    } // never committed: an export that failed half way
    EXPECT_EQ(contents(target), "old");
    EXPECT_EQ(files(), std::vector<std::string>{"model.glb"});
}

TEST_F(OutputFileTest, NoFolderGivesTheSystemsReason) {
    OutputFile file;
    EXPECT_FALSE(file.open(folder + "/none/model.glb"));
    EXPECT_EQ(file.error(), ENOENT);
    EXPECT_FALSE(file.writeAt(0, "x", 1));
    EXPECT_FALSE(file.commit());
}

TEST_F(OutputFileTest, ANameEndingInASlashIsAFolder) {
    OutputFile file;
    EXPECT_FALSE(file.open(folder + "/"));
    EXPECT_EQ(file.error(), EISDIR);
    EXPECT_TRUE(files().empty());
}

TEST_F(OutputFileTest, ATargetThatIsAFolderIsNotReplaced) {
    const std::string sub = folder + "/model.glb";
    ASSERT_EQ(mkdir(sub.c_str(), 0700), 0);
    {
        OutputFile file;
        ASSERT_TRUE(file.open(sub));
        ASSERT_TRUE(file.writeAt(0, "data", 4));
        EXPECT_FALSE(file.commit());
        EXPECT_EQ(file.error(), EISDIR);
    }
    EXPECT_EQ(files(), std::vector<std::string>{"model.glb"}); // the folder alone; the temporary file is gone
    rmdir(sub.c_str());
}

// Two streams into one file, each through its own buffer, one of them given more than a buffer at once.
TEST_F(OutputFileTest, BlockWritersFillTheirOwnRuns) {
    OutputFile file;
    ASSERT_TRUE(file.open(target));
    const std::size_t big = BlockWriter::BUFFER + 1000;
    BlockWriter first(file, 0), second(file, 3 + big);
    ASSERT_TRUE(second.put("xyz", 3));
    ASSERT_TRUE(first.put("abc", 3));
    ASSERT_TRUE(first.put(std::string(big, 'q').data(), big));
    EXPECT_EQ(first.offset(), 3 + big);
    ASSERT_TRUE(second.put("!", 1));
    ASSERT_TRUE(first.flush() && second.flush());
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(contents(target), "abc" + std::string(big, 'q') + "xyz!");
}

} // namespace
