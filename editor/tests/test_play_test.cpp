// Test play through the real binary: every flag's effect on a conversation,
// the events, the character pages and that the story itself stays unchanged.
#include "editor_session.h"

#include <gtest/gtest.h>

namespace {

// Each test writes a story file into a fresh EditorSession, drives the editor binary with typed
// input through test play and checks the screen text and the file afterwards. playStory wraps one
// case: it writes the story, enters test play, types the case's input, then quits test play and
// the editor. testMenuFor rebuilds the character menu exactly so expected screens can quote it
// whole. Every case ends by comparing the story file with what was written, so test play must
// never change it.
const std::string flags0 = "0 0 0 0 0 0 0 0";

// Entries 1 to 4 are fixed, the names are numbered from 5 and `last` takes the next number: for
// {"A"} the menu ends 5) A and 6) Restart..., which is why one character gives the prompt <1 to
// 6>.
std::string testMenuFor(const std::vector<std::string>& names, const std::string& last)
{
    std::string menu = "Select an option:\n1) Quit Test Play\n2) Initialize Story Flags\n3) Found Tamsin's Shoes\n"
                       "4) Search for character/object\n\n - OR - \n\nSelect the person you want to talk to.\n";
    int number = 5;
    for (const std::string& name : names) menu += std::to_string(number++) + ") " + name + "\n";
    return menu + std::to_string(number) + ") " + last + "\n---------------------------------\n";
}

struct PlayCase {
    const char* name;
    std::string story;
    std::string play;                    // typed in the test-play menu and the conversations
    std::vector<std::string> inOrder;    // what the screen shows, in this order
    // Texts that must appear nowhere in the output.
    std::vector<std::string> absent;
};

SessionResult playStory(EditorSession& session, const PlayCase& c)
{
    session.writeFile("play.dat", c.story);
    // After the case's own input, 1 quits test play (the menu's first entry) before 8 and 4 are
    // typed. Within a case's input, 5 talks to the first character and K answers a Press any key
    // wait.
    return session.run("2\nplay.dat\n5\n" + c.play + "1\n8\n4\n");
}

TEST(TestPlay, EveryFlagActsOnTheConversation)
{
    const std::string greeting = plainRecord("A", 1, 2, "Hello.");
    // In each record call the second argument, when given, holds eight flag values, and the case
    // name tells which place it sets: 1 in the first place for nullify, the third for afterwards,
    // the seventh for influence. The second place holds an event number such as 7, -10 or 1. For
    // goto the speech text names the target id; when no record has that id the text is shown and
    // the conversation ends.
    const PlayCase cases[] = {
        {"choice sticks",
         greeting + plainRecord("Yes", 2, 0, "Fine.") + plainRecord("No", 2, 0, "Pity."),
         "5\n1\nK5\nK",
         {"A:  Hello.\n1) Yes\n2) No\nSelect a number <1 to 2>: A:  Fine.\nPress any key to continue...",
          "A:  Fine.\nPress any key to continue..."},
         {}},
        {"nullify offers the choice again",
         greeting + record("Yes", "1 0 0 0 0 0 0 0", "", 2, 0, "Fine.") + plainRecord("No", 2, 0, "Pity."),
         "5\n1\nK5\n2\nK",
         {"A:  Fine.\nPress any key", "A:  Hello.\n1) Yes\n2) No\n", "A:  Pity.\n"},
         {}},
        {"afterwards ends once",
         plainRecord("A", 1, 2, "Before.") +
             record("NONE", "0 0 1 0 0 0 0 0", "", 2, 3, "Later.") + plainRecord("NONE", 3, 0, "Final."),
         "5\nK5\nK",
         {"A:  Later.\nPress any key to continue...", "A:  Final.\nPress any key to continue..."},
         {"A:  Before."}},
        {"objective holds until the shoes are found",
         record("A", "0 0 0 1 0 0 0 0", "shoes", 1, 2, "Find my shoes.") + plainRecord("NONE", 2, 0, "Thanks!"),
         "5\nK5\nK3\n5\nK",
         {"A:  Find my shoes.\nPress any key", "A:  Find my shoes.\nPress any key", "A:  Thanks!\nPress any key"},
         {}},
        {"pause waits for a key once",
         record("A", "0 0 0 0 1 0 0 0", "", 1, 2, "Wait.") + plainRecord("NONE", 2, 0, "Go on."),
         "5\nKK5\nK2\n5\nKK",
         {"A:  Wait.\nA:  Go on.\nPress any key", "A:  Go on.\nPress any key", "A:  Wait.\nA:  Go on.\n"},
         {}},
        {"pause with answers offers them after the key",
         record("A", "0 0 0 0 1 0 0 0", "", 1, 2, "Wait.") + plainRecord("Ok", 2, 0, "Good."),
         "5\nK1\nK",
         {"A:  Wait.\n1) Ok\nSelect a number <1 to 1>: A:  Good.\nPress any key"},
         {}},
        {"goto continues at the named speech",
         greeting + record("Jump", "0 0 0 0 0 1 0 0", "", 2, 0, "target") +
             record("B", flags0, "target", 1, 3, "Target reached."),
         "5\n1\nK",
         {"A:  Hello.\n1) Jump\n", "A:  Target reached.\nPress any key"},
         {}},
        {"goto to a missing id ends the conversation",
         greeting + record("Jump", "0 0 0 0 0 1 0 0", "", 2, 0, "nowhere"),
         "5\n1\nK",
         {"A:  Hello.\n1) Jump\n", "A:  nowhere\nPress any key"},
         {}},
        {"influence picks the third answer",
         record("A", "0 0 0 0 0 0 1 0", "", 1, 2, "Pick.") + plainRecord("a", 2, 0, "Said a.") +
             plainRecord("b", 2, 0, "Said b.") + plainRecord("c", 2, 0, "Said c.") + plainRecord("d", 2, 0, "Said d."),
         "5\nK",
         {"A:  Said c.\nPress any key"},
         {"1) a", "Pick."}},
        {"event 7 resumes after the event and fires again",
         record("A", "0 7 0 0 0 0 0 0", "", 1, 2, "Fight!") + plainRecord("NONE", 2, 0, "After the fight."),
         "5\n5\n",
         {"A:  After the fight.\n" + testMenuFor({"A"}, "Restart..."), "A:  After the fight.\n"},
         {"A:  Fight!"}},
        {"the demo event tells the shoe story once",
         record("A", "0 -10 0 0 0 0 0 0", "", 1, 2, "About my shoes...") + plainRecord("NONE", 2, 0, "Anyway."),
         "5\nK5\nK",
         {"A long, long time ago...I got my shoes for like 2 bucks, one buck for each pair.  It was amazing!  Of "
          "course, they are Mexican.  Nonetheless...\nAnd the girl went on and on to explain her pointless story of "
          "the shoes she got for 2 bucks...\nPress any key to continue...\nA:  Anyway.\n",
          "A:  Anyway.\nPress any key to continue..."},
         {}},
        {"event 1 stops the conversation at its speech",
         record("A", "0 1 0 0 0 0 0 0", "", 1, 2, "Stop.") + plainRecord("NONE", 2, 0, "Never."),
         "5\nK",
         {"Press any key to continue..." + testMenuFor({"A"}, "Restart...")},
         {"Never.", "Stop."}},
        {"a common objective is released by another character",
         record("A", "0 0 0 1 0 0 0 0", "key1", 1, 2, "Waiting.") + plainRecord("NONE", 2, 0, "Released.") +
             record("B", "0 -1 0 0 0 0 0 0", "key1", 1, 3, "I free it."),
         "5\nK6\nK5\nK",
         {"A:  Waiting.\n", "B:  I free it.\n", "A:  Released.\n"},
         {}},
        {"un-nullify makes the next conversation start there",
         plainRecord("A", 1, 2, "Q?") + record("go", "1 0 0 0 0 0 0 0", "", 2, 3, "Deep.") +
             record("on", "0 -2 0 0 0 0 0 0", "", 3, 0, "Mark."),
         "5\n1\n1\nK5\nK",
         {"A:  Q?\n1) go\n", "A:  Deep.\n1) on\n", "A:  Mark.\nPress any key", "A:  Mark.\nPress any key"},
         {}},
        {"random picks one of the answers",
         record("A", "0 0 0 0 0 0 0 1", "", 1, 2, "Roll.") + plainRecord("h", 2, 0, "Rolled.") +
             plainRecord("t", 2, 0, "Rolled."),
         "5\nK",
         {"A:  Rolled.\nPress any key"},
         {"1) h", "Roll."}},
        {"initialize story flags starts from the opening again",
         greeting + plainRecord("Yes", 2, 0, "Fine.") + plainRecord("No", 2, 0, "Pity."),
         "5\n2\nK2\n5\n1\nK",
         {"A:  Pity.\n", "A:  Hello.\n1) Yes\n2) No\n", "A:  Fine.\n"},
         {}},
    };
    for (const PlayCase& c : cases) {
        // A fresh session per case, so one case's file and choices cannot leak into the next.
        EditorSession session;
        SessionResult result = playStory(session, c);
        EXPECT_EQ(result.status, 0) << c.name;
        // missingInOrder gives an empty text when every expected part is found in order; the whole
        // output goes with a failure.
        EXPECT_EQ(missingInOrder(result.output, c.inOrder), "") << c.name << "\n" << result.output;
        for (const std::string& part : c.absent)
            EXPECT_EQ(result.output.find(part), std::string::npos) << c.name << ": " << part;
        // The file must match byte for byte, since test play changes only its copy.
        EXPECT_EQ(session.readFile("play.dat"), c.story) << c.name;
    }
}

TEST(TestPlay, ShowsTheNameAndTheAnswersOfTheOpeningSpeech)
{
    EditorSession session;
    PlayCase c{"", plainRecord("Harbour Master", 1, 2, "Ahoy.") + plainRecord("Who?", 2, 0, "Me.") +
                       plainRecord("Bye", 2, 0, "NONE"),
               "5\n1\nK", {}, {}};
    SessionResult result = playStory(session, c);
    // With one character the menu has six entries; after Who? its text Me. is shown and the same
    // menu comes back.
    EXPECT_NE(result.output.find(testMenuFor({"Harbour Master"}, "Restart...") +
                                 "Select a number <1 to 6>: Harbour Master:  Ahoy.\n1) Who?\n2) Bye\n"
                                 "Select a number <1 to 2>: Harbour Master:  Me.\nPress any key to continue..." +
                                 testMenuFor({"Harbour Master"}, "Restart...")),
              std::string::npos)
        << result.output;
}

TEST(TestPlay, CharactersArePagedBySix)
{
    std::string seven;
    for (int i = 1; i <= 7; ++i) seven += plainRecord("C" + std::to_string(i), 1, i + 1, "I am " + std::to_string(i));
    EditorSession session;
    // Seven characters fill a page of six (numbers 5 to 10) with More... at 11; 11 opens the
    // second page, where C7 is 5. The expected screens show the menu starting again at the first
    // page after the conversation, so 11 is typed a second time.
    PlayCase c{"", seven, "11\n5\nK11\n5\nK", {}, {}};
    SessionResult result = playStory(session, c);
    EXPECT_EQ(missingInOrder(result.output, {testMenuFor({"C1", "C2", "C3", "C4", "C5", "C6"}, "More..."),
                                             testMenuFor({"C7"}, "Restart..."), "C7:  I am 7\n",
                                             testMenuFor({"C1", "C2", "C3", "C4", "C5", "C6"}, "More..."),
                                             testMenuFor({"C7"}, "Restart..."), "C7:  I am 7\n"}),
              "")
        << result.output;
}

TEST(TestPlay, ChoicesStayInTheCopyOnly)
{
    EditorSession session;
    const std::string story = record("A", "0 0 0 0 0 0 0 0", "", 1, 2, "Hello.") +
                              record("Yes", "0 0 1 0 0 0 0 0", "", 2, 0, "Fine.");
    session.writeFile("play.dat", story);
    // Talk (Afterwards clears in the copy), quit test play, play again: the
    // second test play starts from a fresh copy.
    SessionResult result = session.run("2\nplay.dat\n5\n5\n1\nK1\n5\n5\n1\nK1\n1\n1\n8\n4\n");
    // After Yes the Afterwards flag would, within one copy, stop the opening from being offered
    // again, so two sightings show the second test play began from an unchanged copy.
    EXPECT_EQ(countOf(result.output, "A:  Hello.\n1) Yes\n"), 2);
    EXPECT_EQ(session.readFile("play.dat"), story);
}

TEST(TestPlay, FoundTheShoesWithoutAShoeSpeechDoesNothing)
{
    EditorSession session;
    PlayCase c{"", plainRecord("A", 1, 2, "Hi."), "3\n4\nK", {}, {}};
    // Picking 3 with no shoe speech must not end the run: the status stays 0 and the editor goes
    // on to print the message checked below.
    SessionResult result = playStory(session, c);
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.output.find("current function not implemented!\n"), std::string::npos);
}

}  // namespace
