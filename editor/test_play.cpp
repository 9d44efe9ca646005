/*
 * Plays the story on a copy that is given its initial flags at the start and deleted when the
 * author quits. Each round of the menu first finishes any event the engine left pending. It then
 * lists four fixed entries and a page of up to six characters numbered from 5, with a More or
 * Restart entry after them. Talking to a character hands the copy to the engine's talkTo, with the
 * speech display and key wait that editorFrontEnd supplies.
 */
#include "test_play.h"

#include "console.h"
#include "menu_input.h"
#include "menu_lines.h"

namespace {

constexpr int firstCharacterNumber = 5;
constexpr int charactersPerPage = 6;
constexpr int32_t demoEvent = -10;

void showSpeech(Story& story, const Speech& speech)
{
    clearScreen();
    printColoured(colourName, story.currentName);
    printLine(":  " + speech.text);
}

void showOption(Story&, int number, const std::string& text)
{
    printLine(std::to_string(number) + ") " + text);
}

void waitForKey()
{
    waitKey();
}

void showDemoEvent()
{
    printLines({"A long, long time ago...I got my shoes for like 2 bucks, one buck for each pair.  It was "
                "amazing!  Of course, they are Mexican.  Nonetheless...",
                "And the girl went on and on to explain her pointless story of the shoes she got for 2 "
                "bucks...",
                "Press any key to continue..."});
    waitKey();
}

// Picks the conversation up again at the speech that handed out the event,
// showing what follows it; a positive event fires again next time.
void resumeAfterEvent(Story* copy)
{
    if (pendingEvent == demoEvent) showDemoEvent();
    Speech* eventSpeech = copy->current;
    KeyedNode* character = eventSpeech != nullptr ? findCharacterOf(copy, eventSpeech) : nullptr;
    if (character != nullptr) {
        conversationActive = 1;
        // The id is 0 only while the talk resumes; afterwards a negative id stays 0 and a positive
        // one is restored.
        const int32_t kept = eventSpeech->eventId < 0 ? 0 : eventSpeech->eventId;
        eventSpeech->eventId = 0;
        talkTo(copy, character->cKey);
        eventSpeech->eventId = kept;
    }
    copy->current = nullptr;
    pendingEvent = 0;
}

struct CharacterPage {
    int listed = 0;
    KeyedNode* next = nullptr;
    // 4 is the highest fixed entry, and it stays the last number when no character is listed.
    int last = 4;
};

CharacterPage showMenu(const Story* copy, KeyedNode* pageStart)
{
    clearScreen();
    if (copy->characters == nullptr) printLine("NO OPTIONS!");
    printLine("Select an option:");
    printNumbered(1, ") Quit Test Play");
    printNumbered(2, ") Initialize Story Flags");
    printNumbered(3, ") Found Tamsin's Shoes");
    printNumbered(4, ") Search for character/object");
    printLines({"", " - OR - ", "", "Select the person you want to talk to."});
    CharacterPage page;
    KeyedNode* node = pageStart;
    for (; node != nullptr && page.listed < charactersPerPage; node = node->link)
        printNumbered(firstCharacterNumber + page.listed++, ") " + node->cKey);
    page.next = node;
    // With eight characters, the first page lists 5 to 10, so last is 10 and More... takes 11; the
    // next page lists two at 5 and 6, and Restart... takes 7. With no characters, last stays 4.
    page.last = firstCharacterNumber - 1 + page.listed;
    if (copy->characters != nullptr) printNumbered(++page.last, node != nullptr ? ") More..." : ") Restart...");
    printLine("---------------------------------");
    return page;
}

void talkToCharacter(Story* copy, const KeyedNode* character)
{
    conversationActive = 1;
    // The influence value is 3 only for the length of the conversation.
    copy->influenceValue = 3;
    talkTo(copy, character->cKey);
    copy->influenceValue = 0;
}

void foundTheShoes(Story* copy)
{
    if (KeyedNode* shoes = findSpeechById(copy, "shoes")) speechOf(shoes)->objective = 0;
}

}  // namespace

EngineFrontEnd editorFrontEnd()
{
    EngineFrontEnd frontEnd;
    frontEnd.showSpeech = showSpeech;
    frontEnd.showOption = showOption;
    frontEnd.waitKey = waitForKey;
    return frontEnd;
}

void runTestPlay(const Story* story)
{
    Story* copy = copyStory(story);
    if (copy == nullptr) return;
    initializeStoryFlags(copy);
    KeyedNode* pageStart = copy->characters;
    for (;;) {
        if (pendingEvent != 0) resumeAfterEvent(copy);
        CharacterPage page = showMenu(copy, pageStart);
        const int choice = selectNumber(1, static_cast<int16_t>(page.last));
        if (choice >= firstCharacterNumber && choice < firstCharacterNumber + page.listed) {
            // The page position is 1-based, so choice 5 is the page's first node. Paging starts
            // over after every conversation.
            talkToCharacter(copy, nodeAt(pageStart, choice - firstCharacterNumber + 1));
            pageStart = copy->characters;
        } else if (choice == page.last && copy->characters != nullptr) {
            pageStart = page.next != nullptr ? page.next : copy->characters;
        } else if (choice == 1) {
            break;
        } else if (choice == 2) {
            initializeStoryFlags(copy);
        } else if (choice == 3) {
            foundTheShoes(copy);
        } else if (choice == 4) {
            printLine("current function not implemented!");
            waitKey();
        }
    }
    deleteStory(copy);
}
