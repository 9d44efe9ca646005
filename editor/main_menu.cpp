#include "banner.h"
#include "console.h"
#include "file_utilities.h"
#include "menu_input.h"
#include "menu_lines.h"
#include "story_file.h"
#include "story_menu.h"
#include "text_input.h"

namespace {

// A damaged file is not opened for editing: saving what could be read would
// cut off everything after the damage.
void reportDamage(const std::string& path, const StoryReadResult& result)
{
    printLine("ERROR:  The story file " + path + " is damaged at line " + std::to_string(result.line) +
              " (" + result.problem + ").  It was not loaded; the file is left as it is.");
    print("Press any key to continue...");
    waitKey();
}

// Records without a parent are not part of the story, as the game reads it
// too; the author is told, since saving over the file would not keep them.
void reportDropped(const std::string& path, int dropped)
{
    printLine("WARNING:  " + std::to_string(dropped) + " record(s) of " + path +
              " belong to no speech and were left out; saving under this name will not keep them.");
    print("Press any key to continue...");
    waitKey();
}

void newStoryFile()
{
    clearScreen();
    printLines({"---- New Story File----",
                "Enter the new story file's name.  NOTE:  .dat is automatically appeneded."});
    std::string name = readText() + ".dat";
    runStoryMenu(name, newStory());
}

void loadStoryFile()
{
    clearScreen();
    printLines({"---- Load Story File ----", "Enter the story file's name to load."});
    std::string name = readText();
    if (Story* story = loadStoryForEditing(name)) runStoryMenu(name, story);
}

}  // namespace

Story* loadStoryForEditing(const std::string& path)
{
    FILE* file = openFile(path, "r");
    if (file == nullptr) return nullptr;
    Story* story = newStory();
    StoryReadResult result = readStory(story, file);
    const bool readFailed = std::ferror(file) != 0;
    std::fclose(file);
    if (readFailed) {
        // A directory opens but cannot be read.
        std::fputs("ERROR:  Failure in accessing file.\n", stdout);
    } else if (!result.complete) {
        reportDamage(path, result);
    } else {
        if (result.dropped > 0) reportDropped(path, result.dropped);
        initializeStoryFlags(story);
        return story;
    }
    deleteStory(story);
    return nullptr;
}

void runMainMenu()
{
    for (;;) {
        banner(nullptr, nullptr, nullptr);
        printLines({"-----------------------", "- 1) New Story File   -", "- 2) Load Story File  -",
                    "- 3) Help             -", "- 4) Exit             -", "-----------------------"});
        switch (selectNumber(1, 4)) {
        case 1: newStoryFile(); break;
        case 2: loadStoryFile(); break;
        case 3:
            printLine("Not implemented for this version...");
            waitKey();
            break;
        case 4: return;
        default: waitKey();
        }
    }
}
