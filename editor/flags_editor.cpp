/*
 * Edits the flags of one node's speech through a numbered menu that loops until Back. Eight of its
 * choices change one field directly, either through the toggles of story_edits or through an event
 * id read from the input. Choice 9 opens a submenu whose two dialogs write the reserved ids -1 and
 * -2 into the speech's event id, the first together with a key in its id field. Each menu here
 * redraws after any selection it does not act on, waiting for a key first, and returns only
 * through its own cancel or back entry.
 */
#include "flags_editor.h"

#include "banner.h"
#include "console.h"
#include "menu_input.h"
#include "menu_lines.h"
#include "story_edits.h"
#include "text_input.h"

namespace {

// A state of exactly 1 prints TRUE and any other value prints FALSE, which matches toggleFlag,
// since it turns every value but 1 into 1.
void flagLine(const char* label, uint8_t state)
{
    print(label);
    if (state == 1)
        printColoured(colourTrue, "TRUE");
    else
        printColoured(colourFalse, "FALSE");
    printLine();
}

void showFlags(const Speech* speech)
{
    printLine("-------- Character's FLAGS ------");
    flagLine("- 1) Nullify                    - ", speech->nullify);
    // The event id is a number, not a flag, so it is printed as stored; after Un-Nullify, for
    // example, it shows -2.
    printLine("- 2) Event                      - " + std::to_string(speech->eventId));
    flagLine("- 3) Afterwards                 - ", speech->afterwards);
    flagLine("- 4) Objective                  - ", speech->objective);
    flagLine("- 5) Pause                      - ", speech->pause);
    flagLine("- 6) Goto                       - ", speech->goTo);
    flagLine("- 7) Influence                  - ", speech->influence);
    flagLine("- 8) Random                     - ", speech->random);
    printLines({"- 9) Common Events              - ", "- 10) Back                      - ",
                "---------------------------------"});
}

void enterEventId(Speech* speech)
{
    printLine("Enter an Event ID");
    // A typed 0 stays 0 after its notice, -1 to -9 are replaced by 0 after theirs, and anything
    // else, such as 12 or -10, is stored as typed.
    int32_t eventId = readInteger();
    if (eventId == 0) {
        printLine("0 is the ID for NO EVENT.  Event options for this speech cancelled.");
        waitKey();
    } else if (isCommonEventId(eventId)) {
        printLine("-1 through -9 are saved for common events.  Event options for this speech cancelled.");
        waitKey();
        eventId = 0;
    }
    speech->eventId = eventId;
}

void unNullifyDialog(Speech* speech)
{
    for (;;) {
        banner(nullptr, nullptr, speech);
        printLines({"Un-Nullifying the path to the current will make the next speech start from here, "
                    "ignoring all nullify flags.",
                    "1)  Yes", "2)  No"});
        switch (selectNumber(1, 2)) {
        // -2 is one of the common ids that the plain event entry turns into 0, so only this dialog
        // can store it.
        case 1: speech->eventId = -2; return;
        case 2: return;
        default: waitKey();
        }
    }
}

void commonObjectiveDialog(Speech* speech)
{
    for (;;) {
        banner(nullptr, nullptr, speech);
        printLines({"The common objective is used for when talking to one character changes the dialogue "
                    "of another (which happens a lot).",
                    "1)  This speech changes someone elses dialogue", "2)  This speech is waiting to change",
                    "3)  Cancel"});
        switch (selectNumber(1, 3)) {
        case 1:
            // Both answers overwrite the speech's id with the typed key; the first marks the
            // speech with event -1, and the second sets Objective to 1 rather than toggling it.
            speech->eventId = -1;
            print("Enter the key to flag the others:  ");
            speech->id = readText();
            return;
        case 2:
            speech->objective = 1;
            print("Enter the key to be waiting for:  ");
            speech->id = readText();
            return;
        case 3: return;
        default: waitKey();
        }
    }
}

void commonEventsMenu(Speech* speech)
{
    for (;;) {
        banner(nullptr, nullptr, speech);
        printLines({"-------- Common Events ----------", "- 1)  Common Objective          -",
                    "- 2)  Un-Nullify Path           -", "- 3)  Cancel                    -",
                    "---------------------------------"});
        switch (selectNumber(1, 3)) {
        case 1: commonObjectiveDialog(speech); break;
        case 2: unNullifyDialog(speech); break;
        case 3: return;
        default: waitKey();
        }
    }
}

}  // namespace

void runFlagsEditor(KeyedNode* node, const std::string& name)
{
    Speech* speech = speechOf(node);
    if (speech == nullptr) return;
    for (;;) {
        banner(&name, node, speech);
        showFlags(speech);
        switch (selectNumber(1, 10)) {
        case 1: toggleFlag(speech->nullify); break;
        case 2: enterEventId(speech); break;
        case 3: toggleFlag(speech->afterwards); break;
        case 4: toggleFlag(speech->objective); break;
        case 5: togglePause(speech); break;
        case 6: toggleFlag(speech->goTo); break;
        case 7: toggleInfluence(speech); break;
        case 8: toggleFlag(speech->random); break;
        case 9: commonEventsMenu(speech); break;
        case 10: return;
        default: waitKey();
        }
    }
}
