/*
 * Holds the character editor's screens: creating a character, paging through characters to pick
 * one, editing a text with a keep-or-discard question, and the editor menu with its information
 * and delete sub-menus. Each screen loops, redrawing and reading a numbered choice until a choice
 * ends it. runCharacterEditor returns editorUp or editorLeave, and passes on editorLeave from
 * branching.
 */
#include "character_editor.h"

#include "banner.h"
#include "console.h"
#include "flags_editor.h"
#include "menu_input.h"
#include "menu_lines.h"
#include "story_edits.h"
#include "text_input.h"

void createNewCharacter(Story* story)
{
    clearScreen();
    printLine("Enter a name (make more efficient/user-friendly!)");
    std::string name = readText();
    printLine("Enter char's original text!");
    std::string text = readText();
    KeyedNode* stored = addCharacter(story, name, text);
    // When addCharacter yields a node, the editor opens on it at once, under the stored node's
    // name.
    if (stored != nullptr) runCharacterEditor(story, stored, stored->cKey);
}

KeyedNode* pickCharacter(Story* story)
{
    if (story->characters == nullptr) return nullptr;
    KeyedNode* pageStart = story->characters;
    for (;;) {
        int listed = 0;
        KeyedNode* node = pageStart;
        // Eight characters fit on a page, and "9) More..." appears only when more remain. With 12
        // characters, the first page offers 1 to 9 and the second offers 1 to 4.
        for (; node != nullptr && listed < 8; node = node->link)
            printLine(std::to_string(++listed) + ")  " + node->cKey);
        const bool more = node != nullptr;
        if (more) printLine("9)  More...");
        const int choice = selectNumber(1, static_cast<int16_t>(listed + (more ? 1 : 0)));
        if (choice >= 1 && choice <= listed) return nodeAt(pageStart, choice);
        // There is no way back: the last page loops on itself until a character is picked.
        if (more && choice == 9) pageStart = node;
    }
}

std::string editText(const std::string& old)
{
    clearScreen();
    printLine("The current text reads:");
    printLine(old);
    printLine();
    printLine("Type the new text you prefer:");
    std::string typed = readText();
    printLine();
    printLines({"Would you like to keep the changes?", "1)  Yes  (Old text is destroyed)",
                "2)  No   (Old text remains)"});
    // Any answer but 1, including the max + 1 from a bad entry, keeps the old text.
    return selectNumber(1, 2) == 1 ? typed : old;
}

static void editorScreen(const std::string* name, const KeyedNode* node)
{
    banner(name, node, speechOf(node));
    characterEditorHeader();
}

static void editInformation(KeyedNode* node, const std::string& name)
{
    Speech* speech = speechOf(node);
    for (;;) {
        editorScreen(&name, node);
        printLines({"- 1) Change Name/Options        -", "- 2) Change Dialogue            -",
                    "- 3) Change Flags               -", "- 4) Change Influence Factor    -",
                    "- 5) Assign ID                  -", "- 6) Back                       -",
                    "---------------------------------"});
        switch (selectNumber(1, 6)) {
        case 1: node->cKey = editText(node->cKey); break;
        case 2: speech->text = editText(speech->text); break;
        case 3: runFlagsEditor(node, name); break;
        case 4:
            print("Enter value:  ");
            speech->influenceFactor = readInteger();
            break;
        case 5: speech->id = editText(speech->id); break;
        case 6: return;
        // An invalid choice waits for a key, so the error message stays visible before the banner
        // clears the screen again.
        default: waitKey();
        }
    }
}

// Asks before the node and everything below it go; true when it was deleted.
static bool deleteDialog(Story* story, KeyedNode* node)
{
    for (;;) {
        // No name is passed, so the banner shows neither the name nor the option line.
        banner(nullptr, node, speechOf(node));
        printColoured(colourFalse, "WARNING:");
        printLine("  This will delete the entire character/option and all it's following data from the "
                  "current story.  Continue?");
        characterEditorHeader();
        printLines({"- 1) No                         -", "- 2) Yes                        -",
                    "---------------------------------"});
        switch (selectNumber(1, 2)) {
        case 1: return false;
        case 2: deleteNode(story, node); return true;
        default: waitKey();
        }
    }
}

int runCharacterEditor(Story* story, KeyedNode* node, const std::string& name)
{
    for (;;) {
        editorScreen(&name, node);
        printLines({"- 1) Edit Current Information   -", "- 2) Branching Dialogue         -",
                    "- 3) Parent Dialogue            -", "- 4) Delete Character/Option    -",
                    "- 5) Quit Character Editor      -", "---------------------------------"});
        switch (selectNumber(1, 5)) {
        case 1: editInformation(node, name); break;
        case 2:
            // Leaving from within branching leaves this editor too; any other result redraws this
            // menu.
            if (runBranching(story, node, name) == editorLeave) return editorLeave;
            break;
        case 3: return editorUp;
        // The dialog runs, and the editor then returns editorUp whichever answer was given.
        case 4: deleteDialog(story, node); return editorUp;
        case 5: return editorLeave;
        default: waitKey();
        }
    }
}
