// address_bound.h - for tests that run code in a child process whose address space is bounded: whether a
// bound can be set in this build, and how large the address space is now.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceBoundable = false; // the address sanitizer reserves more than any bound
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSpaceBoundable = false;
#else
constexpr bool kAddressSpaceBoundable = true;
#endif
#else
constexpr bool kAddressSpaceBoundable = true;
#endif

// The process's address space now, in bytes (the first field of /proc/self/statm, in pages).
inline std::size_t addressSpaceNow() {
    unsigned long pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%lu", &pages) != 1) pages = 0;
        std::fclose(f);
    }
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}
