// circle_model.h - the benchmarks' model file: one circle record per primitive, with numbers of a few
// decimals as a modeller writes them, in all sixteen colours; the same file for the same count.
#pragma once

// Writes count circles and %END to path; the file's size in bytes, or -1 when it cannot be written.
long writeCircleModel(const char* path, int count);
