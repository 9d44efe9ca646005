// Figures for stories of 10,000 and 100,000 records in the two extreme shapes:
// a chain (every speech one level deeper) and a fan (one speech, all options).
#include "engine.h"
#include "story_builder.h"
#include "story_walk.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

// Both shapes hold the given number of records: the wide one is a root speech plus records - 1
// options.
Story* makeShape(int shape, int records)
{
    return shape == 0 ? chainStory(records) : wideStory(records - 1);
}

void nameShape(benchmark::State& state)
{
    state.SetLabel(state.range(0) == 0 ? "deep" : "wide");
}

void readStoryFile(benchmark::State& state)
{
    // The text is made once, outside the timed loop, so only parsing is measured.
    Story* source = makeShape(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const std::string text = storyFileText(source);
    deleteStory(source);
    for (auto _ : state) {
        Story* story = storyFromText(text);
        // Freeing is kept out of the timing.
        state.PauseTiming();
        deleteStory(story);
        state.ResumeTiming();
    }
    nameShape(state);
}

void writeStoryFile(benchmark::State& state)
{
    Story* story = makeShape(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // Only the writing is timed; the story is built once before the loop.
    for (auto _ : state) benchmark::DoNotOptimize(storyFileText(story));
    deleteStory(story);
    nameShape(state);
}

void copyWholeStory(benchmark::State& state)
{
    Story* story = makeShape(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        Story* copy = copyStory(story);
        state.PauseTiming();
        deleteStory(copy);
        state.ResumeTiming();
    }
    deleteStory(story);
    nameShape(state);
}

// Heap bytes held by a loaded story, read from the allocator.
void memoryOfLoadedStory(benchmark::State& state)
{
    Story* source = makeShape(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const std::string text = storyFileText(source);
    deleteStory(source);
    double megabytes = 0;
    for (auto _ : state) {
        // uordblks is glibc's count of bytes in use, so the difference is what the loaded story
        // holds; the run is fixed at one iteration where it is registered.
        size_t before = mallinfo2().uordblks;
        Story* story = storyFromText(text);
        megabytes = static_cast<double>(mallinfo2().uordblks - before) / (1024.0 * 1024.0);
        // Freed inside the loop so the next measurement starts from the same heap.
        deleteStory(story);
    }
    state.counters["heap_MB"] = megabytes;
    nameShape(state);
}

// The searches one conversation step may make, for the speech the search
// reaches last (the worst case).
void conversationSearches(benchmark::State& state)
{
    // Always 100000 records, whatever the second argument, which selects the search instead.
    Story* story = makeShape(static_cast<int>(state.range(0)), 100000);
    KeyedNode* last = nullptr;
    for (KeyedNode* node = story->characters; node != nullptr;) {
        last = node;
        Speech* speech = speechOf(node);
        // A deep story descends through the first option of each speech, a wide one goes to the
        // last option of the fan.
        node = speech->options != nullptr && state.range(0) == 0 ? speech->options : lastNode(speech->options);
        // Stops the descent if the walk lands on the node it just left.
        if (node == last) break;
    }
    // Gives the deepest speech the id that case 0 searches for, so each search runs to the end of
    // the walk.
    speechOf(last)->id = "last";
    for (auto _ : state) {
        switch (state.range(1)) {
        case 0: benchmark::DoNotOptimize(findSpeechById(story, "last")); break;
        case 1: benchmark::DoNotOptimize(findNodeOf(story, speechOf(last))); break;
        default: benchmark::DoNotOptimize(findParentSpeech(story, last)); break;
        }
    }
    deleteStory(story);
    static const char* names[] = {"findSpeechById", "findNodeOf", "findParentSpeech"};
    state.SetLabel(std::string(state.range(0) == 0 ? "deep " : "wide ") + names[state.range(1)]);
}

// One step of a conversation that passes every speech of a chain of
// automatic continuations before it stops.
void advanceThroughChain(benchmark::State& state)
{
    // The editor variant with an empty front end, so advance shows nothing and waits for no key.
    configureEngine(EngineVariant::Editor, {});
    Story* story = chainStory(static_cast<int>(state.range(0)));
    walkNodes(story->characters, [](KeyedNode* node) {
        // A lone option whose cKey is "NONE" counts as chosen, so advance continues through every
        // speech of the chain; returning false keeps the walk going over all nodes.
        node->cKey = "NONE";
        return false;
    });
    for (auto _ : state) benchmark::DoNotOptimize(advance(speechOf(story->characters), story));
    deleteStory(story);
}

void shapes(benchmark::internal::Benchmark* b)
{
    // Four runs: deep and wide, each at 10,000 and 100,000 records.
    for (int shape : {0, 1})
        for (int records : {10000, 100000}) b->Args({shape, records});
    b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(readStoryFile)->Apply(shapes);
BENCHMARK(writeStoryFile)->Apply(shapes);
BENCHMARK(copyWholeStory)->Apply(shapes);
// One iteration suffices since the heap figure comes from a single load.
BENCHMARK(memoryOfLoadedStory)->Apply(shapes)->Iterations(1);
// Two shapes times three searches gives six runs.
BENCHMARK(conversationSearches)->ArgsProduct({{0, 1}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

BENCHMARK(advanceThroughChain)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
