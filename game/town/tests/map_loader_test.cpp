/*
 * Writes map descriptions and pictures through the fixture's helpers, then checks what startGame's
 * load leaves in the TownMap: the header values, the figures list in file order, the values of
 * each entry, the layer sizes, the front layer built from the mask, and the progress bar. Each
 * failure case is answered by a scripted Escape, and the test checks the message shown on the
 * screen.
 */
#include "town_fixture.h"

#include "keys.h"
#include "map_loader.h"
#include "messages.h"
#include "named_colours.h"
#include "sprite.h"

#include <allegro.h>

#include <filesystem>

using MapLoaderTest = TownTest;

TEST_F(MapLoaderTest, ReadsHeaderAndEveryKindOfEntryInFileOrder)
{
    // The header is the title followed by the player's start (40, 50); the entries are an npc, an
    // object and two scenery entries, one of which has an empty kind.
    writeMap("Port", 700, 500,
             mapText("A port", 40, 50,
                     {npcEntry("Mira", 100, 120, 0, 20), objectEntry("Door", 200, 90, "Inn", 1),
                      sceneryEntry("barrel", "Barrel", 300, 300), sceneryEntry("", "Empty kind", 10, 40)}));
    ASSERT_TRUE(startGame("Port"));
    TownMap& map = *game->town;
    EXPECT_EQ(map.title, "A port");
    EXPECT_EQ(player->x, 40);
    EXPECT_EQ(player->y, 50);
    std::vector<std::string> kinds;
    for (KeyedNode* node = map.figures; node; node = node->link) kinds.push_back(node->cKey);
    // The player's node comes first, followed by the entries in file order, each keyed by its
    // kind; an empty kind is kept.
    EXPECT_EQ(kinds, (std::vector<std::string>{"player", "npc", "object", "barrel", ""}));
    auto* mira = static_cast<MapSprite*>(map.figures->link->data);
    EXPECT_EQ(mira->name, "Mira");
    EXPECT_EQ(mira->x, 100);
    EXPECT_EQ(mira->y, 120);
    // 250, 30 and 5 are not among npcEntry's arguments here.
    EXPECT_EQ(mira->animInterval, 250);
    EXPECT_EQ(mira->stepInterval, 20);
    EXPECT_EQ(mira->frozen, 0);
    EXPECT_EQ(mira->width, 30);
    EXPECT_EQ(mira->stepsPerChoice, 5);
    EXPECT_NE(mira->sheet, nullptr);
    EXPECT_NE(mira->portrait, nullptr);
    auto* door = static_cast<MapSprite*>(map.figures->link->link->data);
    EXPECT_EQ(door->destination, "Inn");
    EXPECT_EQ(door->sceneKind, 1);
    EXPECT_EQ(door->portrait, nullptr);
    // The view stays 600x480 while the collision bitmap takes the 700-wide map picture.
    EXPECT_EQ(map.viewWidth, 600);
    EXPECT_EQ(map.viewHeight, 480);
    EXPECT_EQ(map.collision->w, 700);
    // The overlay starts out as transparent magenta.
    EXPECT_EQ(pixel(map.overlayLayer, 599, 479), colMagenta);
    EXPECT_TRUE(recordedMessages().empty());
}

TEST_F(MapLoaderTest, HeaderOnlyGivesAMapWithThePlayerAlone)
{
    // A header alone is the title and the player's two start numbers.
    writeMap("Bare", 600, 480, "Bare\n1\n2\n");
    ASSERT_TRUE(startGame("Bare"));
    EXPECT_EQ(countNodes(game->town->figures), 1);
}

TEST_F(MapLoaderTest, FrontLayerHoldsThePictureWhereTheMaskIsBlue)
{
    // Blue, red, white and black mask pixels; the mask smaller than the picture.
    writeBitmap("Game Data/Bitmaps/LayersFront.bmp", 90, 70, [](int x, int y) { return makecol(x, y, 3); });
    writeBitmap("Game Data/Bitmaps/LayersBehind.bmp", 80, 60, [](int x, int y) {
        const int colours[4] = {makecol(0, 0, 255), makecol(255, 0, 0), makecol(255, 255, 255), makecol(0, 0, 0)};
        return colours[(x / 7 + y / 5) % 4];
    });
    // Only the header is written; the pictures are found under names built from the map's name.
    directory->writeFile("Game Data/Port Town/Layers.txt", "Layers\n0\n40\n");
    ASSERT_TRUE(startGame("Layers"));
    TownMap& map = *game->town;
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 90; ++x) {
            // Outside the mask's 80x60 the front layer must be magenta.
            bool front = x < 80 && y < 60 && getb24(getpixel(map.maskPicture, x, y)) == 255;
            int expected = front ? getpixel(map.mapPicture, x, y) : colMagenta;
            ASSERT_EQ(pixel(map.frontLayer, x, y), expected) << x << "," << y;
        }
    // The progress bar has grown to its full length over the loading picture.
    EXPECT_EQ(screenPixel(499, 240), makecol(0, 100, 0));
    EXPECT_EQ(screenPixel(501, 240), makecol(10, 20, 30));
}

TEST_F(MapLoaderTest, EveryMissingFileStopsTheLoadWithItsMessage)
{
    struct Case {
        std::string removed, description, message;
    };
    const std::string portrait = npcEntry("Mira", 1, 1);
    // Each case removes one file or writes a broken description, and gives the message text
    // exactly as the load shows it. The fifth case ends the description inside an npc entry, so
    // its message names the description file.
    const Case cases[] = {
        {"Game Data/Bitmaps/Loading.bmp", "", "Failed to open:  ./Game Data/Bitmaps/Loading.bmp"},
        {"Game Data/Port Town/Bad.txt", "", "Failed to openzz:  ./Game Data/Port Town/Bad.txt"},
        {"Game Data/Bitmaps/BadBehind.bmp", "", "Failed to open:  ./Game Data/Bitmaps/BadBehind.bmp"},
        {"Game Data/Bitmaps/BadFront.bmp", "", "Failed to open:  ./Game Data/Bitmaps/BadFront.bmp"},
        {"", "Bad\n0\n0\nnpc\nMira\n1\n", "Failed to open:  ./Game Data/Port Town/Bad.txt"},
        {"Game Data/Bitmaps/portrait.bmp", mapText("Bad", 0, 0, {portrait}), "Failed to open:  ./Game Data/Bitmaps/portrait.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Tearing down and setting up again gives every case a fresh directory and game.
        TearDown();
        SetUp();
        writeMap("Bad", 600, 480, c.description.empty() ? "Bad\n0\n0\n" : c.description);
        if (!c.removed.empty()) std::filesystem::remove(c.removed);
        clear_bitmap(screen);
        // The Escape held from 500 to 600 answers the failure message; once it is over, the key
        // reads as released.
        scriptKeyHold(KEY_ESC, 500, 600);
        EXPECT_FALSE(startGame("Bad"));
        EXPECT_TRUE(screenShowsMessage(c.message));
        EXPECT_FALSE(keyDown(KEY_ESC));  // the Escape that answered is over
    }
}

TEST_F(MapLoaderTest, MissingSheetNamesTheEntryByItsNumber)
{
    std::string second = sceneryEntry("crate", "Crate", 5, 5);
    // Only the second scenery entry points at a missing sheet, and the message ends with that
    // entry's number, 2.
    second.replace(second.find("sheet.bmp"), 9, "gone.bmp");
    writeMap("Bad", 600, 480, mapText("Bad", 0, 0, {sceneryEntry("x", "a", 1, 1), second}));
    scriptKeyHold(KEY_ESC, 100, 200);
    EXPECT_FALSE(startGame("Bad"));
    EXPECT_TRUE(screenShowsMessage("Failed to open bBot_Map:  ./Game Data/Bitmaps/gone.bmp 2"));
}
