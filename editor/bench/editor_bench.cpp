// The editor on a story of 100,000 records: opening, saving and exporting
// (each to stay under a second), and the start and one step of a test play.
#include "engine.h"
#include "spell_check.h"
#include "story_edits.h"
#include "story_file.h"
#include "story_menu.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Both shapes add up to this many speeches: 100 characters of 1,000 each, or one chain of 1 plus
// 99,999.
constexpr int storyRecords = 100000;

// 100 characters, each with a tree of answers three wide, 1,000 records in all.
Story* bushyStory()
{
    Story* story = newStory();
    const int perCharacter = storyRecords / 100;
    for (int c = 0; c < 100; ++c) {
        KeyedNode* character = addCharacter(story, "Character " + std::to_string(c), "Opening words of a sailor.");
        std::vector<Speech*> open{speechOf(character)};
        // open is a queue of speeches waiting for answers; at moves on once open[at] has three
        // options, so each tree fills breadth first, three wide.
        for (int made = 1, at = 0; made < perCharacter; ++made) {
            Speech* answer = speechOf(addOption(story, open[at], "An answer of some length " + std::to_string(made)));
            answer->text = "And a reply that is about as long as a line in a real story file.";
            open.push_back(answer);
            if (countNodes(open[at]->options) == 3) ++at;
        }
    }
    return story;
}

// One character whose speeches follow one another silently, 100,000 deep.
Story* chainStory()
{
    Story* story = newStory();
    Speech* speech = speechOf(addCharacter(story, "Chain", "First."));
    for (int i = 1; i < storyRecords; ++i) {
        // Each new option goes under the speech made just before it, so the story is a single path
        // below the opening.
        speech = speechOf(addOption(story, speech, "NONE"));
        speech->text = "Link " + std::to_string(i);
    }
    return story;
}

std::string storyPath(const char* name)
{
    return (std::filesystem::temp_directory_path() / name).string();
}

Story* storyOfShape(int shape)
{
    // Argument 0 picks the bushy story; any other value picks the chain.
    return shape == 0 ? bushyStory() : chainStory();
}

void BM_OpenStory(benchmark::State& state)
{
    Story* story = storyOfShape(state.range(0));
    const std::string path = storyPath("editor_bench_open.dat");
    // The file is written once, outside the timed loop, and the source story is freed, so only
    // loading is measured.
    saveStoryFile(story, path);
    deleteStory(story);
    for (auto _ : state) {
        Story* loaded = loadStoryForEditing(path);
        benchmark::DoNotOptimize(loaded);
        // Freeing the loaded story is kept out of the timing.
        state.PauseTiming();
        deleteStory(loaded);
        state.ResumeTiming();
    }
    std::filesystem::remove(path);
}

void BM_SaveStory(benchmark::State& state)
{
    Story* story = storyOfShape(state.range(0));
    const std::string path = storyPath("editor_bench_save.dat");
    for (auto _ : state) benchmark::DoNotOptimize(saveStoryFile(story, path));
    std::filesystem::remove(path);
    deleteStory(story);
}

void BM_ExportSpellCheck(benchmark::State& state)
{
    Story* story = storyOfShape(state.range(0));
    const std::string working = storyPath("editor_bench_export.dat");
    for (auto _ : state) benchmark::DoNotOptimize(makeSpellCheckFile(story, working));
    // The export writes to the name spellCheckName derives from the working path, so that is the
    // file removed.
    std::filesystem::remove(spellCheckName(working));
    deleteStory(story);
}

void BM_StartTestPlay(benchmark::State& state)
{
    Story* story = storyOfShape(state.range(0));
    for (auto _ : state) {
        // Each pass times a fresh copy of the story plus its flag setup; deleting the copy is kept
        // out of the timing.
        Story* copy = copyStory(story);
        initializeStoryFlags(copy);
        state.PauseTiming();
        deleteStory(copy);
        state.ResumeTiming();
    }
    deleteStory(story);
}

// One step of a conversation with the last character (bushy) or down the
// whole chain (chain): from the opening to where it stops.
void BM_TestPlayStep(benchmark::State& state)
{
    // The engine is set up for the editor, with a default front end, before any step is taken.
    configureEngine(EngineVariant::Editor, EngineFrontEnd{});
    Story* story = storyOfShape(state.range(0));
    Story* copy = copyStory(story);
    initializeStoryFlags(copy);
    const std::string name = lastNode(copy->characters)->cKey;
    for (auto _ : state) {
        // Resetting current and conversationActive on every pass makes each step start afresh,
        // instead of continuing where the last one stopped.
        copy->current = nullptr;
        conversationActive = 1;
        benchmark::DoNotOptimize(chooseNext(copy, name));
    }
    deleteStory(copy);
    deleteStory(story);
}

}  // namespace

BENCHMARK(BM_OpenStory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveStory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportSpellCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartTestPlay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TestPlayStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
