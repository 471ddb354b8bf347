// span_cover.h - a quick look at whether a span can show at all (internal to the rasteriser).
//
// Most spans of a scene with depth lie wholly behind what is already drawn. Before a span is walked pixel by
// pixel, its stored depths are compared, four at a time, with an upper bound of every depth the span's
// repeated addition can produce; if each stored depth exceeds that bound, no pixel of the span is visible
// and the walk would write nothing, so it is skipped. The stored depths are read, never cached, so the look
// is exact whatever else wrote into the buffer.
#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#if defined(__SSE2__)
// Lanes of the stored depths at or below the limit (unsigned, flipped to signed), among the first n of 16
// read at once from row; n is 1 .. 16.
inline int zbLanesNotAbove16(const std::uint32_t* row, int n, __m128i limit, __m128i flip) {
    const __m128i count = _mm_set1_epi32(n);
    __m128i lane = _mm_setr_epi32(0, 1, 2, 3);
    const __m128i four = _mm_set1_epi32(4);
    __m128i any = _mm_setzero_si128();
    for (int k = 0; k < 16; k += 4, lane = _mm_add_epi32(lane, four)) {
        const __m128i s = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + k)), flip);
        any = _mm_or_si128(any, _mm_and_si128(_mm_cmpgt_epi32(limit, s), _mm_cmpgt_epi32(count, lane)));
    }
    return _mm_movemask_epi8(any);
}
#endif

// Whether every stored depth in row[first .. last] is greater than bound (a span whose depths never exceed
// bound is then hidden everywhere). The row has at least width entries: a short span may be looked at with
// the entries after it, up to 16 in all, as long as they lie within the row.
inline bool zbAllAbove(const std::uint32_t* row, int first, int last, int width, double bound) {
    if (!(bound < 4294967295.0)) return false; // no stored depth can exceed it (or bound is NaN)
    if (bound < 0.0) return true;              // every stored depth is at least 0
    // s > bound exactly when s >= truncate(bound) + 1 (bound is not negative here)
    const std::uint32_t threshold = static_cast<std::uint32_t>(static_cast<std::int64_t>(bound)) + 1u;
    int x = first;
#if defined(__SSE2__)
    // unsigned s < threshold, compared as signed after flipping the top bit
    const __m128i flip = _mm_set1_epi32(static_cast<int>(0x80000000u));
    const __m128i limit = _mm_xor_si128(_mm_set1_epi32(static_cast<int>(threshold)), flip);
    if (last - first < 16 && first + 16 <= width) // a short span: one look, without a loop
        return zbLanesNotAbove16(row + first, last - first + 1, limit, flip) == 0;
    for (; x + 7 <= last; x += 8) { // eight at a time: one mask test for two loads
        const __m128i a = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)), flip);
        const __m128i b = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x + 4)), flip);
        if (_mm_movemask_epi8(_mm_or_si128(_mm_cmpgt_epi32(limit, a), _mm_cmpgt_epi32(limit, b))))
            return false; // some stored depth is not above
    }
    if (x + 3 <= last) {
        const __m128i a = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)), flip);
        if (_mm_movemask_epi8(_mm_cmpgt_epi32(limit, a))) return false;
        x += 4;
    }
#else
    (void)width;
#endif
    for (; x <= last; ++x)
        if (row[x] < threshold) return false;
    return true;
}

// An upper bound of the depths zl + dz, zl + 2 dz, ... of an n-pixel span from (xl, zl) to (xr, zr) as the
// repeated addition computes them: the largest end, plus the rounding the n additions and the division
// producing dz can add up to (far below 1 for depths below 2^32 and n below a million; 1 + n * 2^-20 covers
// it with room to spare).
inline double zbSpanDepthBound(double zl, double zr, int n) {
    return (zl > zr ? zl : zr) + 1.0 + n * 0x1p-20;
}
