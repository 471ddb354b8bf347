// read_model_once.cpp - one whole-process run of a model reader, for timing from outside:
//
//   read_model_once write FILE [COUNT]   writes the benchmarks' circle model (1000000 circles by default)
//   read_model_once ours FILE [TIMES]    reads FILE with readModel (TIMES times, clearing the model between)
//   read_model_once plain FILE [TIMES]   reads FILE with the plain stdio reader
//   read_model_once serial FILE [TIMES]  reads FILE with the serial reader alone (readModel in blocks)
//   read_model_once chunks FILE [TIMES] [THREADS]   reads FILE in chunks on THREADS threads (default: as
//                                        readModel does)
//
// A reader run prints the result and the number of primitives; exit status 0 when the model read whole.
// Reading several times makes the process's fixed costs (start-up, the first touch of the primitives'
// memory) a small part of the whole.
#include "circle_model.h"
#include "plain_reader.h"

#include "model/chunked_reader.h"
#include "model/model_list.h"
#include "model/model_reader.h"
#include "model/prm.h"
#include "model/text_scanner.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: read_model_once write FILE [COUNT] | ours|plain|serial FILE [TIMES] | chunks FILE "
                   "TIMES THREADS\n",
                   stderr);
        return 2;
    }
    if (!std::strcmp(argv[1], "write")) {
        const int count = argc > 3 ? std::atoi(argv[3]) : 1000000;
        return writeCircleModel(argv[2], count) < 0 ? 1 : 0;
    }
    static int threads = argc > 4 ? std::atoi(argv[4]) : readerThreads();
    int (*reader)(FILE*) = [](FILE* in) { return readModel(in).ok() ? 1 : 0; };
    if (!std::strcmp(argv[1], "plain")) reader = plainReadModel;
    if (!std::strcmp(argv[1], "serial"))
        reader = [](FILE* in) { return readModel(in, TextScanner::DEFAULT_BLOCK).ok() ? 1 : 0; };
    if (!std::strcmp(argv[1], "chunks"))
        reader = [](FILE* in) { return readModelInChunks(in, CHUNK_BYTES, threads).ok() ? 1 : 0; };
    const int times = argc > 3 ? std::atoi(argv[3]) : 1;
    int result = 0;
    for (int i = 0; i < times; ++i) {
        clearModel();
        FILE* in = std::fopen(argv[2], "r");
        if (!in) {
            std::perror(argv[2]);
            return 1;
        }
        result = reader(in);
        std::fclose(in);
    }
    const long count = modelLength();
    std::printf("%s: result %d, %ld primitives\n", argv[1], result, count);
    return result == 1 ? 0 : 1;
}
