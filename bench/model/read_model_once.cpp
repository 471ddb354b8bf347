// read_model_once.cpp - one whole-process run of a model reader, for timing from outside:
//
//   read_model_once write FILE [COUNT]   writes the benchmarks' circle model (1000000 circles by default)
//   read_model_once ours FILE [TIMES]    reads FILE with readModel (TIMES times, clearing the model between)
//   read_model_once plain FILE [TIMES]   reads FILE with the plain stdio reader
//
// A reader run prints the result and the number of primitives; exit status 0 when the model read whole.
// Reading several times makes the process's fixed costs (start-up, the first touch of the primitives'
// memory) a small part of the whole.
#include "circle_model.h"
#include "plain_reader.h"

#include "model/model_list.h"
#include "model/model_reader.h"
#include "model/prm.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: read_model_once write FILE [COUNT] | ours|plain FILE [TIMES]\n", stderr);
        return 2;
    }
    if (!std::strcmp(argv[1], "write")) {
        const int count = argc > 3 ? std::atoi(argv[3]) : 1000000;
        return writeCircleModel(argv[2], count) < 0 ? 1 : 0;
    }
    int (*reader)(FILE*) = readModel;
    if (!std::strcmp(argv[1], "plain")) reader = plainReadModel;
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
