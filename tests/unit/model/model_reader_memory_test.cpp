// A model larger than the memory left: the reader stops at the primitive it cannot make and says so, and
// the program goes on (in a child process whose address space is bounded, so that the test's own process
// keeps its memory).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>

#include "model/model_list.h"
#include "model/model_reader.h"
#include "unit/address_bound.h"

namespace {

// A file of circles without end, made on the fly: fmemopen over one command repeated would end too soon.
FILE* endlessCircles() {
    FILE* f = std::tmpfile();
    const char command[] = "%CREATE.BACK 2\n%SET.GEOM 1 2 3\n%SET.HEIGHT 4\n";
    for (int i = 0; i < 2000000; ++i)
        std::fputs(command, f);
    std::fputs("%END\n", f);
    std::rewind(f);
    return f;
}

TEST(ModelReaderMemory, AModelLargerThanTheMemoryLeftFailsWithItsReason) {
    if (!kAddressSpaceBoundable)
        GTEST_SKIP() << "an address-space bound does not mix with the address sanitizer";
    FILE* file = endlessCircles();
    ASSERT_NE(file, nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit bound{};
        getrlimit(RLIMIT_AS, &bound);
        bound.rlim_cur = 160u << 20; // room for the program, not for two million primitives
        setrlimit(RLIMIT_AS, &bound);
        const ModelFault fault = readModel(file);
        const bool said = fault.reason.find("not enough memory") != std::string::npos;
        clearModel();
        _exit(fault.kind == ModelFaultKind::Memory && said ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    std::fclose(file);
    ASSERT_TRUE(WIFEXITED(status)) << "the child was ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the reader failed for want of memory and said so";
}

} // namespace
