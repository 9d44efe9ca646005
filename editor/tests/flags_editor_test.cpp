// The flags list, event ids and the common events, through the real binary.
#include "editor_session.h"

#include <gtest/gtest.h>

namespace {

// Loads a.dat, opens the flags of the first character's opening speech, runs
// `steps` there, leaves and saves.
SessionResult editFlags(EditorSession& session, const std::string& steps)
{
    // Every step is one line. The steps must end back at the flags list, where 10 leaves it. The
    // tail 1, 1, 8, 4 saves with Yes, quits the file and exits.
    return session.run("2\na.dat\n3\n1\n1\n3\n" + steps + "10\n6\n5\n1\n1\n8\n4\n");
}

std::string flagsLine(const EditorSession& session)
{
    std::string saved = session.readFile("a.dat");
    // The first record's flags are the second line of the saved file. For example, "A\n1 0 0 0 0 0
    // 0 0\n..." gives "1 0 0 0 0 0 0 0".
    size_t start = saved.find('\n') + 1;
    return saved.substr(start, saved.find('\n', start) - start);
}

std::string flagsList(const std::string& eventId, const std::string& states)
{
    // These are the labels for the seven on/off switches, and states holds one character for each
    // in this order, with '1' printing TRUE. Entry 2 is the event id, shown as a number, so it is
    // inserted right after Nullify. Example: states "1001000" shows Nullify and Pause as TRUE.
    const char* labels[] = {"- 1) Nullify                    - ", "- 3) Afterwards                 - ",
                            "- 4) Objective                  - ", "- 5) Pause                      - ",
                            "- 6) Goto                       - ", "- 7) Influence                  - ",
                            "- 8) Random                     - "};
    std::string list = "-------- Character's FLAGS ------\n";
    for (int i = 0; i < 7; ++i) {
        list += labels[i] + std::string(states[i] == '1' ? "TRUE" : "FALSE") + "\n";
        if (i == 0) list += "- 2) Event                      - " + eventId + "\n";
    }
    return list + "- 9) Common Events              - \n- 10) Back                      - \n"
                  "---------------------------------\nSelect a number <1 to 10>: ";
}

TEST(FlagsEditor, EachSwitchTogglesAndSaves)
{
    // Each case types steps at the flags list and expects the saved flags line. The second number
    // is the event id, which no switch touches, and toggling a switch twice restores 0.
    struct Case {
        std::string steps;
        std::string savedFlags;
    } cases[] = {
        {"1\n", "1 0 0 0 0 0 0 0"}, {"1\n1\n", "0 0 0 0 0 0 0 0"}, {"3\n", "0 0 1 0 0 0 0 0"},
        {"4\n", "0 0 0 1 0 0 0 0"}, {"5\n", "0 0 0 0 1 0 0 0"},    {"6\n", "0 0 0 0 0 1 0 0"},
        {"7\n", "0 0 0 0 0 0 1 0"}, {"8\n", "0 0 0 0 0 0 0 1"},    {"1\n3\n4\n5\n6\n7\n8\n", "1 0 1 1 1 1 1 1"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh session, so every case starts from all-zero flags.
        EditorSession session;
        session.writeFile("a.dat", plainRecord("A", 1, 2, "Hello"));
        SessionResult result = editFlags(session, c.steps);
        EXPECT_EQ(flagsLine(session), c.savedFlags) << c.steps;
        EXPECT_EQ(result.status, 0);
    }
}

TEST(FlagsEditor, ListShowsStatesAfterEachToggle)
{
    EditorSession session;
    session.writeFile("a.dat", plainRecord("A", 1, 2, "Hello"));
    // The steps turn Nullify on, Pause on, then Nullify off. The list is expected four times in
    // order: once before and once after each toggle.
    SessionResult result = editFlags(session, "1\n5\n1\n");
    EXPECT_EQ(missingInOrder(result.output, {" Name:  A\n Current:  Hello\n" + flagsList("0", "0000000"),
                                             flagsList("0", "1000000"), flagsList("0", "1001000"),
                                             flagsList("0", "0001000")}),
              "")
        << result.output;
}

TEST(FlagsEditor, EventIdsBelowTenAndAboveZeroAreKept)
{
    struct Case {
        std::string typed;
        std::string message;
        std::string stored;
    } cases[] = {
        {"0", "0 is the ID for NO EVENT.  Event options for this speech cancelled.\n", "0"},
        {"-5", "-1 through -9 are saved for common events.  Event options for this speech cancelled.\n", "0"},
        {"-1", "-1 through -9 are saved for common events.  Event options for this speech cancelled.\n", "0"},
        {"-10", "", "-10"},
        {"7", "", "7"},
        {"7 and more", "", "7"},
        {"ship", "0 is the ID for NO EVENT.  Event options for this speech cancelled.\n", "0"},
    };
    for (const Case& c : cases) {
        EditorSession session;
        // The record starts with event id 3. So every case shows that the typed value replaces it,
        // with rejected values stored as 0.
        session.writeFile("a.dat", record("A", "0 3 0 0 0 0 0 0", "", 1, 2, "Hello"));
        // Only a printed message is followed by a key wait. Feeding K without one would be read as
        // the next menu choice.
        const std::string key = c.message.empty() ? "" : "K";
        SessionResult result = editFlags(session, "2\n" + c.typed + "\n" + key);
        EXPECT_EQ(flagsLine(session), "0 " + c.stored + " 0 0 0 0 0 0") << c.typed;
        // The message, if any, must follow the prompt at once and be followed directly by the
        // banner.
        EXPECT_NE(result.output.find("Enter an Event ID\n" + c.message + bannerTop), std::string::npos)
            << c.typed << "\n"
            << result.output;
        EXPECT_NE(result.output.find("- 2) Event                      - " + c.stored + "\n"), std::string::npos);
        // Non-numeric input such as "ship" is taken as 0 and "7 and more" as 7, without the menu's
        // character error.
        EXPECT_EQ(result.output.find("Typed a character."), std::string::npos) << c.typed;
    }
}

TEST(FlagsEditor, InfluenceNumbersTheAnswersAndClearsThem)
{
    EditorSession session;
    // Three answers sit under A, each with keyFrom 2, which is A's keyTo.
    session.writeFile("a.dat", plainRecord("A", 1, 2, "Pick.") + plainRecord("a", 2, 0, "One") +
                                   plainRecord("b", 2, 0, "Two") + plainRecord("c", 2, 0, "Three"));
    // Influence on, look at the third answer; off, look again.
    SessionResult result = session.run("2\na.dat\n3\n1\n1\n3\n7\n10\n6\n2\n6\n3\n1\n3\n7\n10\n6\n2\n6\n3\n5\n8\n4\n");
    // With Influence on, the third answer is headed by its position, 3, instead of A's name. After
    // switching it off, the header is the name again.
    EXPECT_EQ(missingInOrder(result.output, {"  Influence:  3\n Option:  c\n Current:  Three\n",
                                             " Name:  A\n Option:  c\n Current:  Three\n"}),
              "")
        << result.output;
}

TEST(FlagsEditor, CommonObjectiveSetsEventOrWaitAndTheKey)
{
    EditorSession session;
    session.writeFile("a.dat", record("A", "0 0 0 0 0 0 0 0", "old", 1, 2, "Hello"));
    // The input opens Common Events, picks Common Objective, then option 1, and enters the key
    // "K1". The redrawn Common Events menu is then left with 3.
    SessionResult result = editFlags(session, "9\n1\n1\nK1\n3\n");
    const std::string objectiveMenu = "-------- Common Events ----------\n- 1)  Common Objective          -\n"
                                      "- 2)  Un-Nullify Path           -\n- 3)  Cancel                    -\n"
                                      "---------------------------------\nSelect a number <1 to 3>: ";
    EXPECT_EQ(missingInOrder(result.output,
                             {std::string(bannerTop) + " ID:  old\n Current:  Hello\n" + objectiveMenu,
                              "The common objective is used for when talking to one character changes the dialogue "
                              "of another (which happens a lot).\n1)  This speech changes someone elses dialogue\n"
                              "2)  This speech is waiting to change\n3)  Cancel\nSelect a number <1 to 3>: "
                              "Enter the key to flag the others:  ",
                              " ID:  K1\n Current:  Hello\n" + objectiveMenu,
                              " Name:  A\n ID:  K1\n Current:  Hello\n-------- Character's FLAGS ------\n",
                              "- 2) Event                      - -1\n"}),
              "")
        << result.output;
    // Option 1 stores -1 as the event id and the typed key as the id, replacing "old".
    EXPECT_EQ(session.readFile("a.dat"), record("A", "0 -1 0 0 0 0 0 0", "K1", 1, 2, "Hello"));

    session.writeFile("a.dat", plainRecord("A", 1, 2, "Hello"));
    // Option 2 instead sets the fourth number, Objective, to 1 and leaves the event id at 0.
    editFlags(session, "9\n1\n2\nK2\n3\n");
    EXPECT_EQ(session.readFile("a.dat"), record("A", "0 0 0 1 0 0 0 0", "K2", 1, 2, "Hello"));
}

TEST(FlagsEditor, UnNullifyAsksAndSetsMinusTwo)
{
    EditorSession session;
    session.writeFile("a.dat", plainRecord("A", 1, 2, "Hello"));
    // For this input the confirmation question must appear three times before the event id ends as
    // -2.
    SessionResult result = editFlags(session, "9\n2\n2\n2\n5\nK1\n3\n");
    EXPECT_EQ(countOf(result.output, "Un-Nullifying the path to the current will make the next speech start "
                                     "from here, ignoring all nullify flags.\n1)  Yes\n2)  No\n"),
              3);
    EXPECT_EQ(flagsLine(session), "0 -2 0 0 0 0 0 0");
}

}  // namespace
