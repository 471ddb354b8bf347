// word_text.h - white space and short words of the model file, found eight characters at a time where they
// lie in the scanner's buffer. Inline: the scanner calls them for nearly every word and number of a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace word_text {

// White space as isspace sees it in the C locale: " \t\n\v\f\r".
inline bool isSpaceChar(char c) {
    constexpr std::uint64_t SPACES =
        1ull << ' ' | 1ull << '\t' | 1ull << '\n' | 1ull << '\v' | 1ull << '\f' | 1ull << '\r';
    const unsigned u = static_cast<unsigned char>(c);
    return u <= ' ' && (SPACES >> u & 1);
}

// Flags the bytes below 0x21 of eight characters (little endian: the first character in the lowest byte).
// Every white space character is at most 0x20, so eight characters with no flag hold none. Only the lowest
// flag is exact (a borrow may flag the byte above a flagged one): it marks the first byte below 0x21, which
// isSpaceChar then decides on.
inline std::uint64_t belowBang(const char* p) {
    constexpr std::uint64_t ONES = 0x0101010101010101ull, HIGHS = 0x8080808080808080ull;
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    return (word - ONES * 0x21) & ~word & HIGHS;
}

// The length of the word at p when it is shorter than 16 characters and ends at white space; else 16. Reads
// 16 characters from p.
inline std::size_t shortWord(const char* p) {
    const std::uint64_t low = belowBang(p), high = belowBang(p + 8);
    const std::size_t n = low ? __builtin_ctzll(low) / 8 : high ? 8 + __builtin_ctzll(high) / 8 : 16;
    return n < 16 && isSpaceChar(p[n]) ? n : 16;
}

} // namespace word_text
