// Reading a model file whole, as one version: only regular files (tested before opening, never blocking), the
// system's reason for the others, and a file that changes during the read never read as a mixture.
#include "model/model_file_text.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "model/model_list.h"
#include "model/model_reader.h"

namespace {

using Clock = std::chrono::steady_clock;

class ModelFileText : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/prizma-file-text-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        clearModel();
        const std::string command = "rm -rf '" + folder + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    std::string path(const char* name) const { return folder + "/" + name; }
    // A file written a while ago: the rule trusts it at once.
    std::string oldFile(const char* name, const std::string& text) const {
        const std::string p = path(name);
        FILE* f = std::fopen(p.c_str(), "w");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        return p;
    }

    std::string folder;
};

TEST_F(ModelFileText, ReadsARegularFileWhole) {
    const std::string text = "%CREATE.BACK 2\n%SET.GEOM 1 2 3\n%END\n" + std::string(100000, ' ');
    std::string read;
    const ModelFault fault = readModelFileText(oldFile("m.prz", text).c_str(), read);
    EXPECT_TRUE(fault.ok()) << fault.reason;
    EXPECT_EQ(read, text);
}

TEST_F(ModelFileText, ParsesTheTextWithTheGivenReader) {
    const std::string p = oldFile("m.prz", "%CREATE.BACK 2\n%CREATE.BACK 1\n%END\n");
    EXPECT_TRUE(readModelFile(p.c_str(), [](FILE* s) { return readModel(s); }).ok());
    EXPECT_EQ(modelLength(), 2);
    const std::string empty = oldFile("empty.prz", "");
    const ModelFault fault = readModelFile(empty.c_str(), [](FILE* s) { return readModel(s); });
    EXPECT_EQ(fault.kind, ModelFaultKind::Data); // the reader's own fault: no END
    EXPECT_EQ(fault.reason, "the file ends before %END");
}

// Every kind of file that is no regular file, and files that cannot be opened: an Open fault with the reason,
// at once (a named pipe with no writer would block an ordinary open for good).
TEST_F(ModelFileText, RefusesWhatIsNoRegularFileWithoutBlocking) {
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
    ASSERT_EQ(mkdir(path("folder").c_str(), 0700), 0);
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path("socket").c_str());
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(symlink(path("pipe").c_str(), path("link-to-pipe").c_str()), 0);
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {path("pipe"), MODEL_FILE_NOT_REGULAR},         {path("link-to-pipe"), MODEL_FILE_NOT_REGULAR},
        {path("socket"), MODEL_FILE_NOT_REGULAR},       {"/dev/null", MODEL_FILE_NOT_REGULAR},
        {path("folder"), std::strerror(EISDIR)},        {path("missing.prz"), std::strerror(ENOENT)},
        {path("missing/m.prz"), std::strerror(ENOENT)}, {std::string(5000, 'a'), std::strerror(ENAMETOOLONG)},
    };
    for (const Case& c : cases) {
        const auto start = Clock::now();
        std::string text = "left over";
        const ModelFault fault = readModelFileText(c.path.c_str(), text);
        EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500)) << c.path;
        EXPECT_EQ(fault.kind, ModelFaultKind::Open) << c.path;
        EXPECT_EQ(fault.reason, c.reason) << c.path;
        EXPECT_EQ(text, "") << c.path;
    }
    close(sock);
}

TEST_F(ModelFileText, GivesTheSystemsReasonForAFileItMayNotRead) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const std::string p = oldFile("secret.prz", "%END\n");
    ASSERT_EQ(chmod(p.c_str(), 0), 0);
    std::string text;
    const ModelFault fault = readModelFileText(p.c_str(), text);
    EXPECT_EQ(fault.kind, ModelFaultKind::Open);
    EXPECT_EQ(fault.reason, std::strerror(EACCES));
}

// A file written a moment ago could still be being written: it is read once it has been still for a moment.
TEST_F(ModelFileText, AFileJustWrittenIsReadOnceStill) {
    const std::string p = path("fresh.prz");
    FILE* f = std::fopen(p.c_str(), "w");
    std::fputs("%END\n", f);
    std::fclose(f);
    std::string text;
    EXPECT_TRUE(readModelFileText(p.c_str(), text).ok());
    EXPECT_EQ(text, "%END\n");
}

// A writer that never stops: after the bounded wait, a Changing fault and no text.
TEST_F(ModelFileText, AFileThatKeepsChangingIsGivenUp) {
    const std::string p = oldFile("busy.prz", std::string(1000, 'x'));
    std::atomic<bool> stop{false}, writing{false};
    std::thread writer([&] {
        const int fd = open(p.c_str(), O_WRONLY);
        for (long i = 0; !stop; ++i) {
            const char c = static_cast<char>('a' + i % 26);
            ASSERT_EQ(pwrite(fd, &c, 1, i % 1000), 1);
            writing = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        close(fd);
    });
    while (!writing)
        std::this_thread::yield();
    const auto start = Clock::now();
    std::string text;
    const ModelFault fault = readModelFileText(p.c_str(), text);
    const auto waited = Clock::now() - start;
    stop = true;
    writer.join();
    EXPECT_EQ(fault.kind, ModelFaultKind::Changing);
    EXPECT_EQ(fault.reason, MODEL_FILE_KEEPS_CHANGING);
    EXPECT_EQ(text, "");
    EXPECT_LT(waited, std::chrono::milliseconds(MODEL_FILE_SETTLE_MS + 1000)); // the GUI waits no longer
}

// The file is rewritten in place, the same length, in two halves with a pause between them, over and over:
// each read gives all of one version or a Changing fault, never the start of one and the end of the other.
TEST_F(ModelFileText, ARewriteInPlaceIsNeverReadHalfAndHalf) {
    const std::size_t size = 1 << 20;
    const std::string first(size, 'a'), second(size, 'b');
    const std::string p = oldFile("rewritten.prz", first);
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        const int fd = open(p.c_str(), O_WRONLY);
        for (int round = 0; !stop; ++round) {
            const std::string& text = round % 2 ? first : second;
            ASSERT_EQ(pwrite(fd, text.data(), size / 2, 0), static_cast<ssize_t>(size / 2));
            std::this_thread::sleep_for(std::chrono::milliseconds(1 + round % 7));
            ASSERT_EQ(pwrite(fd, text.data() + size / 2, size / 2, size / 2), static_cast<ssize_t>(size / 2));
            std::this_thread::sleep_for(std::chrono::milliseconds(round % 90));
        }
        close(fd);
    });
    int whole = 0;
    for (int i = 0; i < 10; ++i) {
        std::string text;
        const ModelFault fault = readModelFileText(p.c_str(), text);
        if (fault.kind == ModelFaultKind::Changing) continue;
        ASSERT_TRUE(fault.ok()) << fault.reason;
        ++whole;
        EXPECT_TRUE(text == first || text == second) << "read " << i << " mixes the two versions";
    }
    stop = true;
    writer.join();
    std::printf("%d of 10 reads found the file still\n", whole);
}

} // namespace
