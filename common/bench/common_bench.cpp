// Figures for the line reader and the list: both must stay linear.
#include "keyed_list.h"
#include "line_reader.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

static void readLongLine(benchmark::State& state)
{
    // One line of range(0) bytes with no line feed, so each readLine call reads to the end of the
    // file; 1 << 20 is 1,048,576 bytes.
    const std::string line(static_cast<size_t>(state.range(0)), 'x');
    FILE* stream = std::tmpfile();
    std::fwrite(line.data(), 1, line.size(), stream);
    for (auto _ : state) {
        // Rewinding on every pass makes each pass read the whole line again, instead of meeting
        // the end of the file at once.
        std::rewind(stream);
        benchmark::DoNotOptimize(readLine(stream));
    }
    std::fclose(stream);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(readLongLine)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

static void sortFigures(benchmark::State& state)
{
    for (auto _ : state) {
        KeyedList list = nullptr;
        KeyedNode* tail = nullptr;
        for (int i = 0; i < state.range(0); ++i) {
            // Linking onto the kept tail adds each node in one step, with no walk down the list.
            tail = appendAfter(tail, nullptr, "");
            // Keys scatter over 0..479: i = 1 gives 239 and i = 2 gives 478.
            tail->iKey = (i * 7919) % 480;
            if (list == nullptr) list = tail;
        }
        list = sortByIntKey(list);
        freeList(list);
    }
}
BENCHMARK(sortFigures)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
