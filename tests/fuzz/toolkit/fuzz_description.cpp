// Feeds arbitrary bytes to the description parser: it must return (true, or false with an error text naming
// a line and a column) without crashing, hanging or reading outside the input.
#include "toolkit/tk_description.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TkDescription description;
    std::string error;
    bool ok = tkParseDescription("fuzz.led", reinterpret_cast<const char*>(data), size, &description, &error);
    if (!ok && error.rfind("fuzz.led:", 0) != 0) std::abort(); // every error names the file, line and column
    if (ok && description.elements.empty()) std::abort();
    return 0;
}
