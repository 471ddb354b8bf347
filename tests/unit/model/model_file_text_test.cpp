// Reading a model file as one version: the model and fault of the file as the reader gives them, only regular
// files (tested before opening, never blocking), the system's reason for the others, and a file that changes
// (or shrinks) during the read never read as a mixture, nor handed to the caller.
#include "model/model_file_text.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "model/circ.h"
#include "model/model_list.h"
#include "model/model_reader.h"
#include "model_bytes.h"
#include "stream_text.h"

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

struct Reading {
    ModelFault fault;
    std::string model, console;
    int calls = 0; // of the caller's read
};

bool operator==(const ModelFault& a, const ModelFault& b) {
    return a.kind == b.kind && a.reason == b.reason && a.line == b.line && a.column == b.column;
}

// The file at path read as a model file by readModel, into an empty list.
Reading readFile(const std::string& path) {
    clearModel();
    Reading r;
    testing::internal::CaptureStdout();
    r.fault = readModelFile(path.c_str(), [&r](FILE* stream) {
        ++r.calls;
        return readModel(stream);
    });
    r.console = testing::internal::GetCapturedStdout();
    r.model = modelBytes();
    clearModel();
    return r;
}

// The text read by readModel from a stream, as the file's reading must give it.
Reading readText(const std::string& text) {
    clearModel();
    StreamText in(text);
    Reading r;
    testing::internal::CaptureStdout();
    r.fault = readModel(in.stream());
    r.console = testing::internal::GetCapturedStdout();
    r.model = modelBytes();
    r.calls = 1;
    clearModel();
    return r;
}

// count quadrilaterals, each with its colour: about 90 bytes each.
std::string grid(int count, const char* color) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const std::string x = std::to_string(i % 1000), y = std::to_string(i / 1000);
        text += "%CREATE.BACK 1\n%SET.GEOM " + x + " " + y + " " + x + ".9 " + y + " " + x + ".9 " + y +
                ".9 " + x + " " + y + ".9\n%SET.COLOR " + color + "\n%SET.HEIGHT 1\n";
    }
    return text;
}

// The model, the fault with its place and the console message are the reader's, for small files (read in one
// pass) and large ones (read in chunks), and the caller's read runs once.
TEST_F(ModelFileText, GivesWhatTheReaderGives) {
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"small", "%CREATE.BACK 2\n%SET.GEOM 1 2 3\n%END\n"},
        {"large", grid(20000, "RED") + "%END\n"},
        {"fails late", grid(20000, "RED") + "%CREATE.FRONT 1\n%SET.GEOM 1 2 x\n%END\n"},
        {"ends before END", grid(20000, "BLUE")},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        const Reading expected = readText(c.text);
        const Reading read = readFile(oldFile("m.prz", c.text));
        EXPECT_TRUE(read.fault == expected.fault) << c.name << ": " << read.fault.reason;
        EXPECT_EQ(read.model, expected.model) << c.name;
        EXPECT_EQ(read.console, expected.console) << c.name;
        EXPECT_EQ(read.calls, 1) << c.name;
    }
    EXPECT_NE(readText(grid(3, "RED")).console,
              readText(grid(3, "RED") + "%END").console); // a message to see
}

// A stream with a model bound to it that is read into a list that is not empty is read as a stream: the new
// primitives stand around the old ones as the reader puts them.
TEST_F(ModelFileText, ReadsTheStreamIntoAListThatIsNotEmpty) {
    const std::string text = "%CREATE.FRONT 1\n%CREATE.BACK 2\n%SET.GEOM 1 2 3\n%END\n";
    clearModel();
    new Circ(false);
    StreamText in(text);
    ASSERT_TRUE(readModel(in.stream()).ok());
    const std::string expected = modelBytes();
    clearModel();
    new Circ(false);
    const ModelFault fault =
        readModelFile(oldFile("m.prz", text).c_str(), [](FILE* s) { return readModel(s); });
    EXPECT_TRUE(fault.ok()) << fault.reason;
    EXPECT_EQ(modelBytes(), expected);
    EXPECT_EQ(modelLength(), 3);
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
        const Reading read = readFile(c.path);
        EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500)) << c.path;
        EXPECT_EQ(read.fault.kind, ModelFaultKind::Open) << c.path;
        EXPECT_EQ(read.fault.reason, c.reason) << c.path;
        EXPECT_EQ(read.calls, 0) << c.path;
    }
    close(sock);
}

TEST_F(ModelFileText, GivesTheSystemsReasonForAFileItMayNotRead) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const std::string p = oldFile("secret.prz", "%END\n");
    ASSERT_EQ(chmod(p.c_str(), 0), 0);
    const Reading read = readFile(p);
    EXPECT_EQ(read.fault.kind, ModelFaultKind::Open);
    EXPECT_EQ(read.fault.reason, std::strerror(EACCES));
    EXPECT_EQ(read.calls, 0);
}

// A file written a moment ago could still be being written: it is read once it has been still for a moment.
TEST_F(ModelFileText, AFileJustWrittenIsReadOnceStill) {
    const std::string p = path("fresh.prz");
    FILE* f = std::fopen(p.c_str(), "w");
    std::fputs("%CREATE.BACK 2\n%END\n", f);
    std::fclose(f);
    const Reading read = readFile(p);
    EXPECT_TRUE(read.fault.ok()) << read.fault.reason;
    EXPECT_EQ(read.model, readText("%CREATE.BACK 2\n%END\n").model);
}

// A writer that never stops: after the bounded wait, a Changing fault, the caller's read not called and the
// model list as it was.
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
    clearModel();
    new Circ(false);
    const std::string before = modelBytes();
    bool called = false;
    const ModelFault fault = readModelFile(p.c_str(), [&called](FILE* s) {
        called = true;
        return readModel(s);
    });
    const auto waited = Clock::now() - start;
    stop = true;
    writer.join();
    EXPECT_EQ(fault.kind, ModelFaultKind::Changing);
    EXPECT_EQ(fault.reason, MODEL_FILE_KEEPS_CHANGING);
    EXPECT_FALSE(called);
    EXPECT_EQ(modelBytes(), before);
    EXPECT_LT(waited, std::chrono::milliseconds(MODEL_FILE_SETTLE_MS + 1000)); // the GUI waits no longer
}

// The file is changed over and over, with pauses: rewritten in place in two halves (the same length), or cut
// to its first half and written whole again (a reader that mapped the file would fault on the lost pages).
// Each read gives the model of one version (with its fault) or a Changing fault, never a mixture.
TEST_F(ModelFileText, AFileChangedWhileReadIsNeverReadHalfAndHalf) {
    const std::string first = grid(12000, "GREEN") + "%END\n", second = grid(12000, "WHITE") + "%END\n";
    ASSERT_EQ(first.size(), second.size());
    const std::size_t half = first.size() / 2;
    enum Change { RewriteInPlace, CutAndGrow };
    for (const Change change : {RewriteInPlace, CutAndGrow}) {
        const std::string p = oldFile("changed.prz", first);
        const Reading versions[] = {readText(first), readText(second), readText(first.substr(0, half))};
        std::atomic<bool> stop{false};
        std::thread writer([&] {
            const int fd = open(p.c_str(), O_WRONLY);
            for (int round = 0; !stop; ++round) {
                const std::string& text = change == CutAndGrow || round % 2 ? first : second;
                if (change == CutAndGrow) {
                    ASSERT_EQ(ftruncate(fd, static_cast<off_t>(half)), 0);
                } else {
                    ASSERT_EQ(pwrite(fd, text.data(), half, 0), static_cast<ssize_t>(half));
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1 + round % 7));
                const std::size_t rest = text.size() - half;
                ASSERT_EQ(pwrite(fd, text.data() + half, rest, static_cast<off_t>(half)),
                          static_cast<ssize_t>(rest));
                std::this_thread::sleep_for(std::chrono::milliseconds(round % 90));
            }
            close(fd);
        });
        int whole = 0;
        for (int i = 0; i < 10; ++i) {
            const Reading read = readFile(p);
            if (read.fault.kind == ModelFaultKind::Changing) continue;
            ++whole;
            bool oneVersion = false;
            for (const Reading& v : versions)
                oneVersion = oneVersion || (read.model == v.model && read.fault == v.fault);
            EXPECT_TRUE(oneVersion) << "read " << i << " mixes versions: " << read.fault.reason;
        }
        stop = true;
        writer.join();
        std::printf("%d of 10 reads found the file still\n", whole);
    }
}

// The file is cut to a third the moment the reader opens it, most likely while it is being read (a reader that
// mapped the file would fault on the pages cut off): the read that saw the cut is not used, and the model is
// that of the cut file, read once it was still.
TEST_F(ModelFileText, AFileCutWhileReadGivesTheCutVersion) {
    const std::string text = grid(200000, "RED") + "%END\n";
    const std::size_t cut = text.size() / 3;
    const std::string p = oldFile("cut.prz", text);
    const int watch = inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, p.c_str(), IN_OPEN), 0);
    std::thread cutter([&] {
        alignas(inotify_event) char event[sizeof(inotify_event) + NAME_MAX + 1];
        ASSERT_GT(read(watch, event, sizeof event), 0); // the reader opened the file
        ASSERT_EQ(truncate(p.c_str(), static_cast<off_t>(cut)), 0);
    });
    const Reading read = readFile(p);
    cutter.join();
    close(watch);
    const Reading expected = readText(text.substr(0, cut));
    EXPECT_TRUE(read.fault == expected.fault) << read.fault.reason;
    EXPECT_EQ(read.fault.reason, "the file ends before %END");
    EXPECT_EQ(read.model, expected.model);
    EXPECT_EQ(read.calls, 1);
}

} // namespace
