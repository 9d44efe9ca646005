// Characters, answers, keys, paging, deletion and the banner, driven through
// the real binary and checked in what it prints and saves.
#include "editor_session.h"

#include <gtest/gtest.h>

namespace {

// The character editor's heading and its menu, as the binary prints them, down to the prompt for a
// number.
const std::string editorHeader = "\n-------- Character Editor -------\n";
const std::string editorMenu = "- 1) Edit Current Information   -\n"
                               "- 2) Branching Dialogue         -\n"
                               "- 3) Parent Dialogue            -\n"
                               "- 4) Delete Character/Option    -\n"
                               "- 5) Quit Character Editor      -\n"
                               "---------------------------------\n"
                               "Select a number <1 to 5>: ";

TEST(CharacterEditor, KeysFollowTheOrderOfCreation)
{
    EditorSession session;
    // A character, an answer under its opening, an answer under that answer.
    session.run("1\nstory\n2\nA\nHello\n2\n1\nopt1\n4\n2\n1\nsub\n3\n5\n1\n1\n8\n4\n");
    // Keys follow creation. A leads to 2; its answer opt1 sits under 2 and leads to 3, which was
    // given out only when sub was added; sub has no answers and leads to 0.
    EXPECT_EQ(session.readFile("story.dat"), plainRecord("A", 1, 2, "Hello") + plainRecord("opt1", 2, 3, "NONE") +
                                                 plainRecord("sub", 3, 0, "NONE"));
}

TEST(CharacterEditor, InsertNewSetMakesASilentContinuation)
{
    EditorSession session;
    session.writeFile("set.dat", plainRecord("A", 1, 2, "Hi") + plainRecord("x", 2, 0, "X") +
                                     plainRecord("B", 1, 5, "Yo"));
    // The script opens A, inserts a new set at its branching level, goes back up and saves.
    SessionResult result = session.run("2\nset.dat\n3\n1\n2\n2\n3\n5\n1\n1\n8\n4\n");
    // Before the insert, A's only answer is x; afterwards the list holds the lone NONE option.
    EXPECT_EQ(missingInOrder(result.output, {"1) Add option\n2) Insert new set\n3) Character Editor Menu\n"
                                             "4) x\n5) Restart...\n",
                                             "4) NONE\n5) Restart...\n---------------------------------    \n"}),
              "");
    // A now leads to 7, two past 5, the largest key in the file. The NONE continuation runs from 7
    // to the old key 2, under which x stays.
    EXPECT_EQ(session.readFile("set.dat"), plainRecord("A", 1, 7, "Hi") + plainRecord("NONE", 7, 2, "NONE") +
                                               plainRecord("x", 2, 0, "X") + plainRecord("B", 1, 5, "Yo"));
}

TEST(CharacterEditor, AddingToASpeechWithoutAnswersStartsTheList)
{
    EditorSession session;
    // With no answers, the level prints NO OPTIONS! and choice 1 asks for the answer's text;
    // afterwards First is listed at 4, followed by Restart...
    SessionResult result = session.run("1\nstory\n2\nA\nHello\n2\n1\nFirst\n3\n5\n8\n4\n");
    EXPECT_EQ(missingInOrder(result.output, {" Name:  A\n Current:  Hello\n" + editorHeader +
                                                 "NO OPTIONS!\n1) Add option\n2) Insert new set\n"
                                                 "3) Character Editor Menu\n---------------------------------    \n"
                                                 "Select a number <1 to 3>: Type the user-responses option below:\n",
                                             "3) Character Editor Menu\n4) First\n5) Restart...\n"}),
              "");
}

TEST(CharacterEditor, PickerPagesNineCharactersByEight)
{
    std::string nine;
    for (int i = 1; i <= 9; ++i) nine += plainRecord("C" + std::to_string(i), 1, i + 1, "Line " + std::to_string(i));
    EditorSession session;
    session.writeFile("nine.dat", nine);
    // Edits a character, takes More..., picks the only entry and quits.
    SessionResult result = session.run("2\nnine.dat\n3\n9\n1\n5\n8\n4\n");
    // Nine characters are paged as eight followed by 9) More..., and the next page holds C9 alone
    // as 1, which opens its editor.
    EXPECT_EQ(missingInOrder(result.output, {"Select a number <1 to 8>: 1)  C1\n2)  C2\n3)  C3\n4)  C4\n5)  C5\n"
                                             "6)  C6\n7)  C7\n8)  C8\n9)  More...\nSelect a number <1 to 9>: "
                                             "1)  C9\nSelect a number <1 to 1>: ",
                                             " Name:  C9\n Current:  Line 9\n"}),
              "")
        << result.output;
}

TEST(CharacterEditor, BranchingPagesEightAnswersBySeven)
{
    std::string eight = plainRecord("A", 1, 2, "Choose.");
    for (int i = 1; i <= 8; ++i) eight += plainRecord("o" + std::to_string(i), 2, 0, "Said " + std::to_string(i));
    EditorSession session;
    session.writeFile("eight.dat", eight);
    // Opens A's answers, takes More... (11), then Restart... (5) back to the first page, then o1
    // at 4.
    SessionResult result = session.run("2\neight.dat\n3\n1\n2\n11\n5\n4\n5\n8\n4\n");
    std::string firstPage = "3) Character Editor Menu\n";
    for (int i = 1; i <= 7; ++i) firstPage += std::to_string(i + 3) + ") o" + std::to_string(i) + "\n";
    firstPage += "11) More...\n---------------------------------    \nSelect a number <1 to 11>: ";
    // Seven answers fill numbers 4 to 10 and More... is 11; the second page shows o8 alone at 4,
    // with Restart... at 5.
    EXPECT_EQ(missingInOrder(result.output,
                             {firstPage,
                              "3) Character Editor Menu\n4) o8\n5) Restart...\n---------------------------------    \n"
                              "Select a number <1 to 5>: ",
                              firstPage, " Name:  A\n Option:  o1\n Current:  Said 1\n"}),
              "")
        << result.output;
}

TEST(CharacterEditor, DeletingTheFirstCharacterLeavesTheSecondFirst)
{
    EditorSession session;
    session.writeFile("two.dat", plainRecord("A", 1, 2, "Hi") + plainRecord("x", 2, 0, "X") +
                                     plainRecord("B", 1, 3, "Yo"));
    // Deletes A with Yes and saves, then reopens the picker, which now lists B alone.
    SessionResult result = session.run("2\ntwo.dat\n3\n1\n4\n2\n1\n1\n3\n1\n5\n8\n4\n");
    // The confirmation screen's banner carries A's speech text, and on that screen No is 1 and Yes
    // is 2.
    EXPECT_NE(result.output.find("-----------------------\n Current:  Hi\n"
                                 "WARNING:  This will delete the entire character/option and all it's following "
                                 "data from the current story.  Continue?\n" +
                                 editorHeader +
                                 "- 1) No                         -\n- 2) Yes                        -\n"
                                 "---------------------------------\nSelect a number <1 to 2>: "),
              std::string::npos)
        << result.output;
    // A's answer x went with A, and B keeps its record unchanged.
    EXPECT_EQ(session.readFile("two.dat"), plainRecord("B", 1, 3, "Yo"));
    EXPECT_NE(result.output.find("1)  B\nSelect a number <1 to 1>: "), std::string::npos);
}

TEST(CharacterEditor, DeletingAnAnswerTakesItsSubtreeAndNoKeepsIt)
{
    const std::string story = plainRecord("A", 1, 2, "Hi") + plainRecord("o1", 2, 3, "One") +
                              plainRecord("deep", 3, 0, "Deeper") + plainRecord("o2", 2, 0, "Two");
    EditorSession session;
    session.writeFile("tree.dat", story);
    // Answer No on o2 first (back to A's menu), then delete o1.
    SessionResult result = session.run("2\ntree.dat\n3\n1\n2\n5\n4\n1\n2\n4\n4\n2\n5\n1\n1\n8\n4\n");
    // Declining keeps o2; deleting o1 also removes deep, which hung under o1's key 3.
    EXPECT_EQ(session.readFile("tree.dat"), plainRecord("A", 1, 2, "Hi") + plainRecord("o2", 2, 0, "Two"));
}

TEST(CharacterEditor, BannerShowsNameIdInfluenceOptionAndCurrent)
{
    EditorSession session;
    session.writeFile("a.dat", record("A", "0 0 0 0 0 0 0 0", "X", 1, 2, "Hello") + plainRecord("o1", 2, 0, "Bye"));
    // Opens A, then its answer o1, enters 4 through o1's information menu and backs out.
    SessionResult result = session.run("2\na.dat\n3\n1\n2\n4\n1\n4\n4\n6\n5\n8\n4\n");
    // A's banner shows its id X, and o1's banner adds an Option line; the Influence line appears
    // once 4 is entered.
    EXPECT_EQ(missingInOrder(result.output,
                             {std::string(bannerTop) + " Name:  A\n ID:  X\n Current:  Hello\n" + editorHeader +
                                  editorMenu,
                              std::string(bannerTop) + " Name:  A\n Option:  o1\n Current:  Bye\n" + editorHeader +
                                  editorMenu,
                              "Enter value:  " + std::string(bannerTop) +
                                  " Name:  A\n  Influence:  4\n Option:  o1\n Current:  Bye\n" + editorHeader +
                                  "- 1) Change Name/Options        -\n"}),
              "")
        << result.output;
    // A number typed at the value prompt draws no complaint.
    EXPECT_EQ(result.output.find("Typed a character."), std::string::npos);
}

TEST(CharacterEditor, NonNumericFactorStoresZero)
{
    EditorSession session;
    session.writeFile("a.dat", plainRecord("A", 1, 2, "Hello"));
    // Enters 7, then "seven" at the same prompt, and backs out.
    SessionResult result = session.run("2\na.dat\n3\n1\n1\n4\n7\n4\nseven\n6\n5\n8\n4\n");
    // The Influence line is printed once, for 7; after "seven" the stored 0 shows no line and
    // draws no complaint.
    EXPECT_EQ(countOf(result.output, "  Influence:  7\n"), 1);
    EXPECT_EQ(result.output.find("Typed a character."), std::string::npos);
}

TEST(CharacterEditor, RenamingIsKeptOnlyWhenConfirmed)
{
    EditorSession session;
    // Rename confirmed, then a new speech text refused.
    SessionResult result = session.run("1\nstory\n2\nOld\nHi\n1\n1\nNew\n1\n2\nChanged\n2\n6\n5\n1\n1\n8\n4\n");
    // The rename goes through the shared text dialog, the banner then shows New, and the speech
    // dialog starts from Hi.
    EXPECT_EQ(missingInOrder(result.output, {"The current text reads:\nOld\n\nType the new text you prefer:\n\n"
                                             "Would you like to keep the changes?\n1)  Yes  (Old text is destroyed)\n"
                                             "2)  No   (Old text remains)\nSelect a number <1 to 2>: ",
                                             " Name:  New\n Current:  Hi\n", "The current text reads:\nHi\n"}),
              "");
    // The refused text leaves Hi in place, while the confirmed name is saved.
    EXPECT_EQ(session.readFile("story.dat"), plainRecord("New", 1, 2, "Hi"));
}

TEST(CharacterEditor, PercentSignsPrintUnchanged)
{
    EditorSession session;
    // Names and speeches full of format directives must come out as typed, and the program must
    // end normally.
    SessionResult result = session.run("1\nstory\n2\n100% %s %n %d\nSay %x%%\n5\n8\n4\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.output.find(" Name:  100% %s %n %d\n Current:  Say %x%%\n"), std::string::npos);
}

TEST(CharacterEditor, ParentDialogueGoesUpOneLevel)
{
    EditorSession session;
    session.writeFile("a.dat", plainRecord("A", 1, 2, "Hello") + plainRecord("o1", 2, 3, "Bye") +
                                   plainRecord("o2", 3, 0, "Deep"));
    // Down two levels, up one, up to the story menu.
    SessionResult result = session.run("2\na.dat\n3\n1\n2\n4\n2\n4\n3\n3\n3\n8\n4\n");
    // The banners appear in the order o2, o1, A, followed by the story menu with the working file.
    EXPECT_EQ(missingInOrder(result.output, {" Option:  o2\n Current:  Deep\n", " Option:  o1\n Current:  Bye\n",
                                             " Name:  A\n Current:  Hello\n", "Currently working on:  a.dat\n"}),
              "")
        << result.output;
}

}  // namespace
