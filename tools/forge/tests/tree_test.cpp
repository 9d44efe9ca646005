// The tree is whole and the same on every run.
#include "data_files.h"
#include "output.h"
#include "tree_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TEST(GameDataTree, EveryListedFileExistsAndNothingIsHalfWritten)
{
    std::set<std::string> listed;
    for (const char* file : dataFiles::allFiles) {
        // Each listed file must be unique, exist as a regular file and be non-empty.
        EXPECT_TRUE(listed.insert(file).second) << "listed twice: " << file;
        EXPECT_TRUE(fs::is_regular_file(inRun(file))) << file;
        EXPECT_GT(fs::file_size(inRun(file)), 0u) << file;
    }
    // Any ".part" file anywhere under the root fails the test.
    for (const auto& entry : fs::recursive_directory_iterator(inRun(dataFiles::root)))
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
}

TEST(GameDataTree, EditorSitsBesideTheStoryAndTheTreeStaysSmall)
{
    // EDITOR_COPIED decides at build time whether the editor must sit in the story directory.
    if (EDITOR_COPIED) {
        EXPECT_TRUE(fs::is_regular_file(inRun(std::string(dataFiles::storyDir) + "plotwright")));
    }
    uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(inRun(dataFiles::root)))
        if (entry.is_regular_file()) bytes += entry.file_size();
    // Every regular file under the root counts towards the 200 MiB limit.
    EXPECT_LT(bytes, 200u * 1024 * 1024);
}

TEST(GameDataTree, TwoRunsWriteTheSameBytes)
{
    // The process id keeps concurrent test runs from writing into the same directory.
    std::string again = fs::temp_directory_path().string() + "/forge-again-" + std::to_string(::getpid());
    // All three paths are quoted so that paths containing spaces survive the shell.
    std::string command = std::string("\"") + FORGE_PROGRAM + "\" \"" + FORGE_SOURCE_DATA + "\" \"" + again + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    int compared = 0;
    // Each file of the second run is compared byte for byte with the same relative path in the
    // first tree. The final count must cover at least every listed file.
    for (const auto& entry : fs::recursive_directory_iterator(again)) {
        if (!entry.is_regular_file()) continue;
        std::string relative = fs::relative(entry.path(), again).string();
        std::string first, second, error;
        ASSERT_TRUE(readText(inRun(std::string(dataFiles::root) + "/" + relative), &first, &error)) << error;
        ASSERT_TRUE(readText(entry.path().string(), &second, &error)) << error;
        EXPECT_TRUE(first == second) << relative << " differs between runs";
        ++compared;
    }
    fs::remove_all(again);
    EXPECT_GE(compared, int(std::size(dataFiles::allFiles)));
}

}  // namespace
