// Any bytes as a story file: reading must end with a story or a damage report,
// and whatever was read must write and copy without trouble.
#include "engine.h"
#include "story_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    configureEngine(size % 2 == 0 ? EngineVariant::Game : EngineVariant::Editor, {});
    FILE* stream = fmemopen(const_cast<uint8_t*>(data), size, "r");
    if (stream == nullptr) return 0;
    Story* story = newStory();
    readStory(story, stream);
    std::fclose(stream);
    initializeStoryFlags(story);
    Story* copy = copyStory(story);
    FILE* sink = std::fopen("/dev/null", "w");
    writeStory(copy, sink);
    std::fclose(sink);
    deleteStory(copy);
    deleteStory(story);
    return 0;
}
