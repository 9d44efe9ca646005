// How long the forge takes to write the tree, whole and by family. The
// build runs it every time its sources change, so it must stay quick
// (target: the whole tree in under 20 s).
#include "forge_tree.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

void forgeInto(benchmark::State& state, Family family)
{
    std::string output = std::filesystem::temp_directory_path().string() + "/forge-bench-" + std::to_string(::getpid());
    for (auto _ : state) {
        std::vector<std::string> failures = forgeTree(FORGE_SOURCE_DATA, output, family);
        if (!failures.empty()) state.SkipWithError(failures.front().c_str());
    }
    std::filesystem::remove_all(output);
}

void WholeTree(benchmark::State& state) { forgeInto(state, Family::all); }
void Pictures(benchmark::State& state) { forgeInto(state, Family::pictures); }
void Sounds(benchmark::State& state) { forgeInto(state, Family::sounds); }
void Videos(benchmark::State& state) { forgeInto(state, Family::videos); }
void Texts(benchmark::State& state) { forgeInto(state, Family::text); }

BENCHMARK(WholeTree)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Pictures)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Sounds)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Videos)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Texts)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
