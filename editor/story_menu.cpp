/*
 * Runs the story menu for one open story and its working name. Saving goes through a dialog that
 * may rename the file and returns the name to use from then on. The other choices pass the story
 * to the character editor, to test play or to the spell-check export. Quitting deletes the story,
 * so this loop owns the story from the moment it is entered.
 */
#include "story_menu.h"

#include "banner.h"
#include "character_editor.h"
#include "console.h"
#include "menu_input.h"
#include "menu_lines.h"
#include "spell_check.h"
#include "story_file.h"
#include "test_play.h"
#include "text_input.h"

namespace {

const char* const failedAccess = "ERROR:  Failure in accessing file.\n";

void notImplemented()
{
    printLine("Not implemented for this version...");
    waitKey();
}

void showStoryMenu(const std::string& workingName)
{
    banner(nullptr, nullptr, nullptr);
    printLine("Currently working on:  " + workingName);
    printLines({"-------- Story File Creation ----", "- 1) Save current File          -",
                "- 2) Create New Character       -", "- 3) Edit Character's info      -",
                "- 4) Meta-structure stats       -", "- 5) Test Play Story            -",
                "- 6) Help                       -", "- 7) Make SpellCheck File       -",
                "- 8) Quit working on file       -", "---------------------------------"});
}

void editCharacter(Story* story)
{
    // The character's stored key is passed as the name, so a rename made in the editor shows at
    // every level.
    if (KeyedNode* character = pickCharacter(story)) runCharacterEditor(story, character, character->cKey);
}

void testPlay(const Story* story)
{
    if (story->characters == nullptr) {
        printLine("WHat???");
        waitKey();
    }
    runTestPlay(story);
}

}  // namespace

std::string saveDialog(const std::string& workingName, const Story* story)
{
    std::string name = workingName;
    for (;;) {
        clearScreen();
        printLine("Filename:  " + name);
        printLines({"Save to this file?", "1)  Yes", "2)  Rename File", "3)  Cancel"});
        switch (selectNumber(1, 3)) {
        case 1:
            // A failed save keeps the old working name, even when a new one was typed.
            if (saveStoryFile(story, name)) return name;
            print(failedAccess);
            return workingName;
        case 2:
            print("Enter File Name:  ");
            name = readText();
            break;
        // Cancel still returns a name typed through Rename, and that name becomes the working name
        // without being saved.
        case 3: return name;
        default: waitKey();
        }
    }
}

void runStoryMenu(std::string workingName, Story* story)
{
    if (story == nullptr) return;
    for (;;) {
        showStoryMenu(workingName);
        switch (selectNumber(1, 8)) {
        case 1: workingName = saveDialog(workingName, story); break;
        case 2: createNewCharacter(story); break;
        case 3: editCharacter(story); break;
        case 4:
        case 6: notImplemented(); break;
        case 5: testPlay(story); break;
        case 7: makeSpellCheckFile(story, workingName); break;
        case 8: deleteStory(story); return;
        default: waitKey();
        }
    }
}
