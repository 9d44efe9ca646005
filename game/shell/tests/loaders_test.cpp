/*
 * Checks the loaders that end the program on a missing file. loadBitmapOrDie loads a picture at
 * 24-bit depth, or exits with status 1 naming the path. loadSampleOrDie exits with status 1 after
 * its last system call has set the text mode. The death tests run in a child process, so their
 * exits do not end the test run.
 */
#include "headless.h"
#include "loaders.h"
#include "system.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

using LoadersTest = HeadlessTest;

TEST_F(LoadersTest, LoadsPicturesAtTheGamesDepth)
{
    ScopedTempDirectory dir;
    BITMAP* picture = create_bitmap(4, 3);
    clear_to_color(picture, makecol(10, 20, 30));
    ASSERT_EQ(save_bmp("picture.bmp", picture, nullptr), 0);
    destroy_bitmap(picture);
    BITMAP* loaded = loadBitmapOrDie("picture.bmp");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(bitmap_color_depth(loaded), 24);
    // makecol(10, 20, 30) packs red, green and blue as 0x0A, 0x14 and 0x1E.
    EXPECT_EQ(getpixel(loaded, 3, 2), 0x0A141E);
    destroy_bitmap(loaded);
}

TEST_F(LoadersTest, AMissingPictureEndsTheProgramNamingThePath)
{
    ScopedTempDirectory dir;
    EXPECT_EXIT(
        {
            dup2(STDERR_FILENO, STDOUT_FILENO);  // the message goes to stdout
            loadBitmapOrDie("./Game Data/Bitmaps/none.bmp");
        },
        testing::ExitedWithCode(1), "Could not load file: ./Game Data/Bitmaps/none.bmp\n");
}

TEST_F(LoadersTest, AMissingSoundEndsTheProgramAfterLeavingGraphicsMode)
{
    ScopedTempDirectory dir;
    EXPECT_EXIT(
        {
            std::atexit([] { std::fprintf(stderr, "last call: %s\n", systemCallLog().back().c_str()); });
            loadSampleOrDie("./Game Data/Sound/none.wav");
        },
        testing::ExitedWithCode(1), "last call: set_gfx_mode text");
}
