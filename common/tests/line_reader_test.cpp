/*
 * Checks readLine by writing input to a temporary file and reading until it yields nothing, so
 * each expected list ends with std::nullopt.
 */
#include "line_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

std::vector<std::optional<std::string>> readAll(const std::string& input)
{
    FILE* stream = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), stream);
    std::rewind(stream);
    std::vector<std::optional<std::string>> lines;
    for (;;) {
        std::optional<std::string> line = readLine(stream);
        lines.push_back(line);
        // The end marker is pushed before the loop stops, so empty input gives exactly one
        // nullopt.
        if (!line) break;
    }
    std::fclose(stream);
    return lines;
}

using Lines = std::vector<std::optional<std::string>>;

TEST(ReadLine, SplitsInputAsATextFileReads)
{
    struct Case {
        std::string input;
        Lines lines;
    };
    const std::string fifteen(15, 'x');
    const std::string thirty(30, 'y');
    // A carriage return is dropped only directly before a line feed, 0xFF ends a line just as a
    // feed does, and a NUL byte stays inside the line.
    const Case cases[] = {
        {"", {std::nullopt}},
        {"last line without feed", {"last line without feed", std::nullopt}},
        {"\n", {"", std::nullopt}},
        {"one\n\nthree\n", {"one", "", "three", std::nullopt}},
        {"dos\r\nline\r\n", {"dos", "line", std::nullopt}},
        {"cr\rinside\n", {"cr\rinside", std::nullopt}},
        {"stop\xFFgo\n", {"stop", "go", std::nullopt}},
        {fifteen + "\n" + thirty, {fifteen, thirty, std::nullopt}},
        {std::string("nul\0byte\n", 9), {std::string("nul\0byte", 8), std::nullopt}},
    };
    for (const Case& c : cases) EXPECT_EQ(readAll(c.input), c.lines) << c.input;
}

TEST(ReadLine, ReadsATenMegabyteLineWhole)
{
    std::string huge(10 * 1024 * 1024, 'w');
    Lines lines = readAll(huge + "\nafter");
    // The three entries are the huge line, "after" without a feed, and the end marker.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->size(), huge.size());
    EXPECT_EQ(lines[1], "after");
}

}  // namespace
