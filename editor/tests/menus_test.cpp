// The main menu, the story menu, saving and loading, driven through the real
// binary.
#include "editor_session.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Prompts end without a line feed, and piped input is not echoed, so the next text follows the
// prompt directly.
const std::string mainMenu = std::string(bannerTop) +
                             "-----------------------\n"
                             "- 1) New Story File   -\n"
                             "- 2) Load Story File  -\n"
                             "- 3) Help             -\n"
                             "- 4) Exit             -\n"
                             "-----------------------\n"
                             "Select a number <1 to 4>: ";

// name is shown as the binary holds it, with .dat already appended for new files.
std::string storyMenu(const std::string& name)
{
    return std::string(bannerTop) + "Currently working on:  " + name +
           "\n"
           "-------- Story File Creation ----\n"
           "- 1) Save current File          -\n"
           "- 2) Create New Character       -\n"
           "- 3) Edit Character's info      -\n"
           "- 4) Meta-structure stats       -\n"
           "- 5) Test Play Story            -\n"
           "- 6) Help                       -\n"
           "- 7) Make SpellCheck File       -\n"
           "- 8) Quit working on file       -\n"
           "---------------------------------\n"
           "Select a number <1 to 8>: ";
}

// These are eighteen lines: two characters with keyFrom 1, plus an answer whose keyFrom 2 matches
// the Harbour Master's keyTo.
const std::string twoCharacters = plainRecord("Harbour Master", 1, 2, "Ahoy.") +
                                  plainRecord("Who are you?", 2, 0, "The master.") +
                                  plainRecord("Cook", 1, 3, "Hungry?");

TEST(MainMenu, PrintsTheBannerAndMenuAsPlainTextWhenPiped)
{
    EditorSession session;
    SessionResult result = session.run("4\n");
    EXPECT_EQ(result.status, 0);
    // Exact equality means no colour escapes or other extra bytes reach the pipe.
    EXPECT_EQ(result.output, mainMenu);
}

TEST(MainMenu, HelpAndInvalidChoicesWaitForOneKeyThenRedraw)
{
    EditorSession session;
    // A key wait takes one byte, so "K9" answers the wait with K and leaves "9" as the next menu
    // choice, which is out of range. Then "abc" gives the character error, and 4 exits.
    SessionResult result = session.run("3\nK9\nKabc\nK4\n");
    EXPECT_EQ(result.status, 0);
    const std::string invalid = "Invalid selection:  Type integer value <1 to 4>\n";
    EXPECT_EQ(result.output, mainMenu + "Not implemented for this version...\n" + mainMenu +
                                 "\n\nError:  Typed a value that is out of range of menu choice.\n" + invalid +
                                 mainMenu + "\n\nError:  Typed a character.\n" + invalid + mainMenu);
}

TEST(MainMenu, EveryEndOfInputAndExitEndTheProgramCleanly)
{
    // Each input runs out at a different prompt. Running out of input must exit with status 0 and
    // never save.
    const char* const inputs[] = {
        "",                         // at the first prompt
        "exit\n",                   // typed at a prompt
        "3\n",                      // while waiting for a key
        "1\n",                      // while typing the new file's name
        "1\nstory\n2\nNemo\n",      // while typing a character's first speech
        "1\nstory\n2\nNemo\nHi\n",  // in the character editor
        "1\nstory\n5\n",            // in test play's key wait and menu
        "2\n",                      // while typing the name to load
        "1\nstory\n1\n2\n",         // while typing a new file name
    };
    for (const char* input : inputs) {
        EditorSession session;
        SessionResult result = session.run(input);
        EXPECT_EQ(result.status, 0) << "input: " << input << "\n" << result.output;
        // End of input never triggers a save.
        EXPECT_FALSE(session.exists("story.dat")) << input;
    }
}

TEST(StoryMenu, NewStoryGetsDatAppendedAndSavesAnEmptyFile)
{
    EditorSession session;
    // The input creates file "story", then chooses Save, Yes, quit and exit. ".dat" is appended,
    // and an empty story saves as an empty file.
    SessionResult result = session.run("1\nstory\n1\n1\n8\n4\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.output.find("---- New Story File----\n"
                                 "Enter the new story file's name.  NOTE:  .dat is automatically appeneded.\n" +
                                 storyMenu("story.dat") +
                                 "Filename:  story.dat\nSave to this file?\n1)  Yes\n2)  Rename File\n"
                                 "3)  Cancel\nSelect a number <1 to 3>: " +
                                 storyMenu("story.dat") + mainMenu),
              std::string::npos)
        << result.output;
    ASSERT_TRUE(session.exists("story.dat"));
    EXPECT_EQ(session.readFile("story.dat"), "");
}

TEST(StoryMenu, RenameThenCancelRenamesWithoutSaving)
{
    EditorSession session;
    // Rename takes "other.dat" as typed, without appending another .dat. Cancel then keeps the new
    // name but writes nothing.
    SessionResult result = session.run("1\nstory\n1\n2\nother.dat\n3\n8\n4\n");
    EXPECT_NE(result.output.find("Enter File Name:  Filename:  other.dat\n"), std::string::npos);
    EXPECT_NE(result.output.find(storyMenu("other.dat")), std::string::npos);
    EXPECT_FALSE(session.exists("other.dat"));
    EXPECT_FALSE(session.exists("story.dat"));
}

TEST(StoryMenu, InvalidChoiceWaitsForAKeyAndRedraws)
{
    EditorSession session;
    // 9 is outside 1 to 8, K answers the key wait, and 8 then quits the file.
    SessionResult result = session.run("1\nstory\n9\nK8\n4\n");
    EXPECT_NE(result.output.find(storyMenu("story.dat") +
                                 "\n\nError:  Typed a value that is out of range of menu choice.\n"
                                 "Invalid selection:  Type integer value <1 to 8>\n" +
                                 storyMenu("story.dat") + mainMenu),
              std::string::npos)
        << result.output;
}

TEST(StoryMenu, NotImplementedEntriesWaitForAKey)
{
    EditorSession session;
    // Entries 4 and 6 each say not implemented and wait for one key.
    SessionResult result = session.run("1\nstory\n4\nK6\nK8\n4\n");
    EXPECT_EQ(countOf(result.output, "Not implemented for this version...\n" + storyMenu("story.dat")), 2);
}

TEST(StoryMenu, TestPlayWithoutCharactersSaysWhatAndListsNoOne)
{
    EditorSession session;
    // Test play runs on an empty story. K answers its key wait, and 1 quits back to the story
    // menu.
    SessionResult result = session.run("1\nstory\n5\nK1\n8\n4\n");
    EXPECT_NE(result.output.find(storyMenu("story.dat") +
                                 "WHat???\n"
                                 "NO OPTIONS!\n"
                                 "Select an option:\n1) Quit Test Play\n2) Initialize Story Flags\n"
                                 "3) Found Tamsin's Shoes\n4) Search for character/object\n\n - OR - \n\n"
                                 "Select the person you want to talk to.\n"
                                 "---------------------------------\n"
                                 "Select a number <1 to 4>: " +
                                 storyMenu("story.dat")),
              std::string::npos)
        << result.output;
}

TEST(StoryFiles, LoadThenSaveKeepsTheFileByteForByte)
{
    // The content mixes flags, a negative event id, empty and set ids, "NONE" as both a key and a
    // text, and an answer two levels down (keyFrom 4 under keyTo 4). All of it must survive a load
    // and save unchanged.
    const std::string content =
        record("Harbour Master", "1 7 0 1 1 0 1 0", "shoes", 1, 2, "Ahoy, sailor, 3 ships & 100% rum.") +
        record("Who are you?", "0 -10 1 0 0 1 0 1", "", 2, 4, "target id") +
        plainRecord("NONE", 4, 0, "Deep down.") + plainRecord("Bye", 2, 0, "NONE") +
        record("Cook", "0 0 0 0 0 0 0 0", "K", 1, 3, "Hungry?");
    EditorSession session;
    session.writeFile("tale.dat", content);
    SessionResult result = session.run("2\ntale.dat\n1\n1\n8\n4\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(session.readFile("tale.dat"), content);
}

TEST(StoryFiles, CarriageReturnLineEndsLoadAndSaveAsLineFeeds)
{
    std::string lf = twoCharacters;
    std::string crlf;
    // Turns each line feed into a carriage return followed by a line feed.
    for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EditorSession session;
    session.writeFile("dos.dat", crlf);
    session.run("2\ndos.dat\n1\n1\n8\n4\n");
    EXPECT_EQ(session.readFile("dos.dat"), lf);
}

TEST(StoryFiles, MissingFileReportsAndReturnsToTheMainMenu)
{
    EditorSession session;
    // A failed load goes straight back to the main menu with no key wait, so the next 4 exits.
    SessionResult result = session.run("2\nnowhere.dat\n4\n");
    EXPECT_NE(result.output.find("Enter the story file's name to load.\nERROR:  Failure in accessing file.\n" +
                                 mainMenu),
              std::string::npos)
        << result.output;
}

TEST(StoryFiles, DirectoryIsNotLoaded)
{
    EditorSession session;
    // A directory with that name must fail like a missing file rather than open as a story.
    std::filesystem::create_directory(session.path("folder"));
    SessionResult result = session.run("2\nfolder\n4\n");
    EXPECT_NE(result.output.find("ERROR:  Failure in accessing file.\n" + mainMenu), std::string::npos);
    EXPECT_EQ(result.output.find("Currently working on:"), std::string::npos);
}

TEST(StoryFiles, DamagedFileIsNamedByLineAndNotLoaded)
{
    const std::string damaged = twoCharacters + "Stowaway\n0 0 zero 0 0 0 0 0\n\n1\n9\nPsst.\n";
    EditorSession session;
    session.writeFile("damaged.dat", damaged);
    // The error waits for one key (K) before the main menu, where 4 exits.
    SessionResult result = session.run("2\ndamaged.dat\nK4\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.output.find("ERROR:  The story file damaged.dat is damaged at line 20"), std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("Press any key to continue..." + mainMenu), std::string::npos);
    EXPECT_EQ(result.output.find("Currently working on:"), std::string::npos);
    EXPECT_EQ(session.readFile("damaged.dat"), damaged);

    // The file is cut off inside the flags line, with no final line feed.
    const std::string cut = twoCharacters + "Stowaway\n0 0 0 0";
    session.writeFile("cut.dat", cut);
    result = session.run("2\ncut.dat\nK4\n");
    EXPECT_NE(result.output.find("ERROR:  The story file cut.dat is damaged at line"), std::string::npos);
    EXPECT_EQ(session.readFile("cut.dat"), cut);
}

TEST(StoryFiles, RecordsWithoutAParentAreReportedBeforeEditing)
{
    EditorSession session;
    // keyFrom 9 matches no keyTo in the file (2, 0 and 3), so this single record has no parent.
    session.writeFile("orphans.dat", twoCharacters + plainRecord("Lost", 9, 0, "Nobody hears me."));
    // The warning waits for a key, which K answers, and 8 then quits the file.
    SessionResult result = session.run("2\norphans.dat\nK8\n4\n");
    EXPECT_NE(result.output.find("WARNING:  1 record(s) of orphans.dat belong to no speech and were left out; "
                                 "saving under this name will not keep them.\nPress any key to continue..." +
                                 storyMenu("orphans.dat")),
              std::string::npos)
        << result.output;
}

TEST(StoryFiles, FailedSaveKeepsTheOldFileAndName)
{
    EditorSession session;
    session.writeFile("keep.dat", twoCharacters);
    // Add a character, then try to save it where no folder exists.
    SessionResult result = session.run("2\nkeep.dat\n2\nThird\nHello.\n5\n1\n2\nmissing/keep.dat\n1\n8\n4\n");
    // The failed save reports the error, and the story menu keeps the old name, keep.dat.
    EXPECT_NE(result.output.find("Filename:  missing/keep.dat\nSave to this file?\n1)  Yes\n2)  Rename File\n"
                                 "3)  Cancel\nSelect a number <1 to 3>: ERROR:  Failure in accessing file.\n" +
                                 storyMenu("keep.dat")),
              std::string::npos)
        << result.output;
    EXPECT_EQ(session.readFile("keep.dat"), twoCharacters);
    // Only keep.dat may remain. run() has already removed its own input and output files, so any
    // extra entry comes from the failed save.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(session.path(""))) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1) << "no temporary file is left behind";
}

TEST(StoryFiles, SavingUnderANewNameLeavesTheOldFile)
{
    EditorSession session;
    session.writeFile("old.dat", twoCharacters);
    SessionResult result = session.run("2\nold.dat\n2\nThird\nHello.\n5\n1\n2\nnew.dat\n1\n8\n4\n");
    EXPECT_NE(result.output.find(storyMenu("new.dat")), std::string::npos);
    EXPECT_EQ(session.readFile("old.dat"), twoCharacters);
    // The added character gets keyTo 4, after the 2 and 3 already in use. old.dat keeps only the
    // records that were loaded.
    EXPECT_EQ(session.readFile("new.dat"), twoCharacters + plainRecord("Third", 1, 4, "Hello."));
}

}  // namespace
