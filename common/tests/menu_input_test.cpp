/*
 * Drives selectNumberFrom with typed text from an in-memory stream and captures what it prints.
 * The tests check answers and messages in a 1 to 8 menu, the rest of an overlong line, the
 * zero-minimum message and both ways the program exits.
 */
#include "menu_input.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct Answer {
    int value;
    std::string printed;
};

Answer ask(const std::string& typed, int16_t min, int16_t max)
{
    // fmemopen reads the string's own bytes, so typed must outlive the stream; here the stream is
    // closed before ask returns.
    FILE* in = fmemopen(const_cast<char*>(typed.data()), typed.size(), "r");
    char* buffer = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    int value = selectNumberFrom(in, out, min, max);
    std::fclose(out);
    std::fclose(in);
    Answer answer{value, std::string(buffer, size)};
    std::free(buffer);
    return answer;
}

const std::string prompt = "Select a number <1 to 8>: ";
const std::string typedCharacter =
    "\n\nError:  Typed a character.\nInvalid selection:  Type integer value <1 to 8>\n";
const std::string outOfRange =
    "\n\nError:  Typed a value that is out of range of menu choice.\n"
    "Invalid selection:  Type integer value <1 to 8>\n";

TEST(SelectNumber, AnswersAndMessagesInAOneToEightMenu)
{
    struct Case {
        std::string typed;
        int value;
        std::string messages;
    };
    // strtol skips leading spaces and stops at trailing text, so both are accepted; 9 is max + 1,
    // the no-choice answer.
    const Case cases[] = {
        {"3\n", 3, ""},
        {"3abc\n", 3, ""},
        {"  8\n", 8, ""},
        {"abc\n", 9, typedCharacter},
        {"0\n", 9, typedCharacter},
        {"Exit\n", 9, typedCharacter},
        {"\n", 9, typedCharacter},
        {"12\n", 9, outOfRange},
        {"-1\n", 9, outOfRange},
        {"65538\n", 9, outOfRange},
        {"99999999999999999999\n", 9, outOfRange},
    };
    for (const Case& c : cases) {
        Answer answer = ask(c.typed, 1, 8);
        EXPECT_EQ(answer.value, c.value) << c.typed;
        EXPECT_EQ(answer.printed, prompt + c.messages) << c.typed;
    }
}

TEST(SelectNumber, ALongLineLeavesItsRestForTheNextPrompt)
{
    // The 81-byte buffer takes the 80 sevens, which are out of range; the next call then reads the
    // "2\n" left behind.
    std::string typed = std::string(80, '7') + "2\n";
    FILE* in = fmemopen(typed.data(), typed.size(), "r");
    FILE* out = std::tmpfile();
    EXPECT_EQ(selectNumberFrom(in, out, 1, 8), 9);
    EXPECT_EQ(selectNumberFrom(in, out, 1, 8), 2);
    std::fclose(out);
    std::fclose(in);
}

TEST(SelectNumber, AZeroMinimumIsTheProgrammersError)
{
    Answer answer = ask("1\n", 0, 4);
    // 5 is max + 1 for max 4, returned before the typed number is looked at.
    EXPECT_EQ(answer.value, 5);
    EXPECT_EQ(answer.printed, "Select a number <0 to 4>: Error to programmer:  iMin cannot equal zero\n");
}

TEST(SelectNumberDeathTest, ExitAndTheEndOfInputEndTheProgram)
{
    // EXPECT_EXIT runs ask in a child process, so std::exit does not end the test run.
    EXPECT_EXIT(ask("exit\n", 1, 8), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(ask("", 1, 8), testing::ExitedWithCode(0), "");
}

}  // namespace
