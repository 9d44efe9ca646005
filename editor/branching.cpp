/*
 * Runs the branching menu for one speech. Entries 1 to 3 are fixed, up to seven options follow
 * from 4, and a paging entry comes last. Each pass redraws the page from pageStart and reads a
 * choice. Picking an option opens the character editor on it and returns that result; entry 3
 * returns editorMenu.
 */
#include "banner.h"
#include "character_editor.h"
#include "console.h"
#include "menu_input.h"
#include "menu_lines.h"
#include "story_edits.h"
#include "text_input.h"

namespace {

constexpr int firstOptionNumber = 4;
constexpr int optionsPerPage = 7;

struct BranchPage {
    int listed = 0;           // options shown on this page
    KeyedNode* next = nullptr; // the first option after the page
    int last = 3;             // the highest number offered
};

BranchPage showBranching(const Speech* speech, KeyedNode* pageStart, const KeyedNode* node,
                         const std::string& name)
{
    banner(&name, node, speech);
    characterEditorHeader();
    if (speech->options == nullptr) printLine("NO OPTIONS!");
    printNumbered(1, ") Add option");
    printNumbered(2, ") Insert new set");
    printNumbered(3, ") Character Editor Menu");
    BranchPage page;
    KeyedNode* option = pageStart;
    for (; option != nullptr && page.listed < optionsPerPage; option = option->link)
        printNumbered(firstOptionNumber + page.listed++, ") " + option->cKey);
    page.next = option;
    // With nothing listed, last stays 3. Five options listed give last 8, and the paging entry
    // then takes 9.
    page.last = firstOptionNumber - 1 + page.listed;
    // "More..." goes to the next page; "Restart..." appears when this page holds the last option
    // and goes back to the first.
    if (speech->options != nullptr)
        printNumbered(++page.last, option != nullptr ? ") More..." : ") Restart...");
    printLine("---------------------------------    ");
    return page;
}

}  // namespace

int runBranching(Story* story, KeyedNode* node, const std::string& name)
{
    Speech* speech = speechOf(node);
    KeyedNode* pageStart = speech->options;
    for (;;) {
        BranchPage page = showBranching(speech, pageStart, node, name);
        const int choice = selectNumber(1, static_cast<int16_t>(page.last));
        // The choice becomes a position counted from pageStart: choice 4 is the page's first
        // option, so nodeAt gets 1.
        if (choice >= firstOptionNumber && choice < firstOptionNumber + page.listed)
            return runCharacterEditor(story, nodeAt(pageStart, choice - firstOptionNumber + 1), name);
        if (choice == page.last && speech->options != nullptr) {
            pageStart = page.next != nullptr ? page.next : speech->options;
        } else if (choice == 1) {
            printLine("Type the user-responses option below:");
            KeyedNode* added = addOption(story, speech, readText());
            // pageStart is null only while the speech has no options, so the first option added
            // becomes the page start.
            if (pageStart == nullptr) pageStart = added;
        } else if (choice == 2) {
            if (KeyedNode* link = insertNewSet(story, speech)) pageStart = link;
        } else if (choice == 3) {
            return editorMenu;
        }
    }
}
