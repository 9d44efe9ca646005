// The pictures load as the game loads them and fit the places they are drawn.
#include "data_files.h"
#include "headless.h"
#include "tree_paths.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace {

class Pictures : public ::testing::Test {
protected:
    // Allegro is started once for the whole suite, before any test loads a bitmap.
    static void SetUpTestSuite() { startHeadlessAllegro(); }

    static Image picture(const std::string& gamePath)
    {
        Image image;
        // A failed read is reported, and whatever image the reader left is returned.
        EXPECT_TRUE(readBmp(inRun(gamePath), &image)) << gamePath;
        return image;
    }
};

TEST_F(Pictures, EveryBitmapLoadsWithAllegroAtTwentyFourBits)
{
    for (const std::string& file : listedFiles(".bmp")) {
        // Allegro's own loader and the forge's reader must agree on depth, size and the red and
        // blue of the centre pixel.
        BITMAP* bmp = load_bmp(inRun(file).c_str(), nullptr);
        ASSERT_NE(bmp, nullptr) << file;
        EXPECT_EQ(bitmap_color_depth(bmp), 24) << file;
        Image mine = picture(file);
        EXPECT_EQ(bmp->w, mine.width) << file;
        EXPECT_EQ(bmp->h, mine.height) << file;
        int c = getpixel(bmp, bmp->w / 2, bmp->h / 2);
        EXPECT_EQ(getr24(c), redOf(mine.at(bmp->w / 2, bmp->h / 2))) << file;
        EXPECT_EQ(getb24(c), blueOf(mine.at(bmp->w / 2, bmp->h / 2))) << file;
        destroy_bitmap(bmp);
    }
}

TEST_F(Pictures, ScreensAndDecksHaveTheirScreenSizes)
{
    const std::map<std::string, std::pair<int, int>> sizes = {
        {dataFiles::ocean, {600, 480}},        {dataFiles::navalLogo, {600, 480}},  {dataFiles::navalLoadComplete, {600, 480}},
        {dataFiles::loadingScreen, {600, 480}}, {dataFiles::youAreDead, {800, 675}}, {dataFiles::cannonball, {5, 5}},
    };
    for (const auto& [file, size] : sizes) {
        Image image = picture(file);
        EXPECT_EQ(image.width, size.first) << file;
        EXPECT_EQ(image.height, size.second) << file;
    }
    for (const char* file : dataFiles::decks) {
        Image deck = picture(file);
        ASSERT_EQ(deck.width, 800);
        ASSERT_EQ(deck.height, 675);
        // The status panel is written over the bottom rows: they stay one calm colour.
        for (int y = 604; y < 675; ++y)
            for (int x = 0; x < 800; x += 7) ASSERT_EQ(deck.at(x, y), deck.at(0, 604)) << file << " at " << x << "," << y;
    }
    // Victory layers need only the full deck width; their height is not checked here.
    for (const char* file : dataFiles::victoryLayers) EXPECT_EQ(picture(file).width, 800) << file;
}

TEST_F(Pictures, PromptsWrittenOnPicturesStayReadable)
{
    // "PRESS ENTER TO QUIT" is written in black at (320, 340) on the defeat picture.
    Image dead = picture(dataFiles::youAreDead);
    // The 19 characters of the prompt at 8 pixels each span columns 320 to 471; every fourth
    // column of its 8 rows must have green above 150 so black text shows.
    for (int x = 320; x < 472; x += 4)
        for (int y = 340; y < 348; ++y) EXPECT_GT(greenOf(dead.at(x, y)), 150) << x << "," << y;
    // and in white at (320, 410) over the victory layers: nothing bright there.
    for (const char* file : dataFiles::victoryLayers) {
        Image layer = picture(file);
        for (int x = 320; x < 472; x += 4)
            for (int y = 410; y < 418; ++y) EXPECT_EQ(layer.at(x, y), magenta) << file << " " << x << "," << y;
    }
}

// Any sheet whose name contains one of these is scenery; every other sheet is held to the
// walking-figure checks.
bool isPerson(const std::string& sheet)
{
    for (const char* s : {"Door.bmp", "Moored.bmp", "Gull.bmp", "Cat.bmp", "Lantern.bmp"})
        if (sheet.find(s) != std::string::npos) return false;
    return true;
}

// Columns and rows count in 30-pixel cells, so cell (2, 1) starts at (60, 30).
Image cell(const Image& sheet, int column, int row) { return crop(sheet, column * 30, row * 30, 30, 30); }

TEST_F(Pictures, FigureSheetsFillTheWalkingGrid)
{
    std::vector<std::string> sheets(std::begin(dataFiles::figureSheets), std::end(dataFiles::figureSheets));
    sheets.push_back(dataFiles::heroSheet);
    for (const std::string& file : sheets) {
        Image sheet = picture(file);
        // Three columns and six rows of 30-pixel cells need at least 90 by 180.
        EXPECT_GE(sheet.width, 90) << file;
        EXPECT_GE(sheet.height, 180) << file;
        EXPECT_EQ(sheet.at(0, 0), magenta) << file << ": magenta is the see-through colour";
        if (!isPerson(file)) continue;
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 3; ++column) {
                Image c = cell(sheet, column, row);
                int drawn = 0;
                for (Colour p : c.pixels) drawn += p != magenta;
                // Each frame must draw more than 120 of its 900 pixels.
                EXPECT_GT(drawn, 120) << file << " cell " << column << "," << row;
            }
            // The three frames of each row must differ pairwise, or the walk would not move.
            EXPECT_NE(cell(sheet, 0, row).pixels, cell(sheet, 1, row).pixels) << file << " row " << row;
            EXPECT_NE(cell(sheet, 2, row).pixels, cell(sheet, 1, row).pixels) << file << " row " << row;
            EXPECT_NE(cell(sheet, 0, row).pixels, cell(sheet, 2, row).pixels) << file << " row " << row;
        }
        // Right, left, down, up, up-right, up-left all look different.
        for (int a = 0; a < 6; ++a)
            for (int b = a + 1; b < 6; ++b) EXPECT_NE(cell(sheet, 1, a).pixels, cell(sheet, 1, b).pixels) << file << " rows " << a << " " << b;
    }
}

struct HullPoint {
    int x, y;
};
const HullPoint playerPoints[17] = {{38, -2}, {33, 3}, {32, 8}, {29, 13}, {27, 21}, {52, 25}, {50, 19}, {48, 13}, {43, 3},
                                    {43, 3},  {45, 8}, {30, 28}, {30, 38}, {30, 48}, {48, 28}, {48, 38}, {48, 48}};
const HullPoint enemyPoints[17] = {{37, -2}, {30, 3}, {29, 9}, {25, 16}, {26, 21}, {51, 19}, {51, 15}, {46, 8}, {45, 2},
                                   {26, 13}, {51, 13}, {28, 29}, {28, 39}, {28, 48}, {46, 29}, {46, 39}, {46, 48}};

// On the hull, or at most two pixels off its edge.
bool nearHull(const Image& ship, HullPoint p)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (ship.inside(p.x + dx, p.y + dy) && ship.at(p.x + dx, p.y + dy) != magenta) return true;
    return false;
}

TEST_F(Pictures, ShipsCarryTheirHullPoints)
{
    Image player = picture(dataFiles::playerShip), enemy = picture(dataFiles::enemyShip);
    for (const HullPoint& p : playerPoints) EXPECT_TRUE(nearHull(player, p)) << "player point " << p.x << "," << p.y;
    for (const HullPoint& p : enemyPoints) EXPECT_TRUE(nearHull(enemy, p)) << "enemy point " << p.x << "," << p.y;
    // The hull bar stands over x + 13 .. x + 63: the ships are centred under it.
    EXPECT_NEAR(player.width / 2, 38, 2);
    EXPECT_NEAR(enemy.width / 2, 38, 2);
    // Clearly different ships: most pixels they share differ.
    int differing = 0, shared = 0;
    // Over the area both pictures cover, a pixel drawn in both counts as differing when its red
    // and green gaps add up to more than 60; over half must differ.
    for (int y = 0; y < std::min(player.height, enemy.height); ++y)
        for (int x = 0; x < std::min(player.width, enemy.width); ++x)
            if (player.at(x, y) != magenta && enemy.at(x, y) != magenta) {
                ++shared;
                differing += std::abs(redOf(player.at(x, y)) - redOf(enemy.at(x, y))) + std::abs(greenOf(player.at(x, y)) - greenOf(enemy.at(x, y))) > 60;
            }
    EXPECT_GT(differing * 2, shared);
    // Damaged and sunk pictures are drawn in the enemy ship's place, so they must match its size.
    for (const char* file : {dataFiles::damagedShip, dataFiles::sunkShip}) {
        Image image = picture(file);
        EXPECT_EQ(image.width, enemy.width) << file << " is turned like the enemy ship";
        EXPECT_EQ(image.height, enemy.height) << file;
    }
}

TEST_F(Pictures, NothingAtSeaReadsAsAShipOrADeflector)
{
    // On the collision canvas grey (t, t, t) with t up to 10 is ship t; on the
    // shown page (15, 15, 15) turns cannonballs.
    Image ball = picture(dataFiles::cannonball);
    // A grey cannonball pixel of 10 or less would read as a ship on the collision canvas.
    for (Colour c : ball.pixels) {
        if (c == magenta) continue;
        EXPECT_FALSE(redOf(c) == greenOf(c) && greenOf(c) == blueOf(c) && redOf(c) <= 10) << std::hex << c;
    }
    // No picture drawn at sea may hold (15, 15, 15) anywhere, or it would turn cannonballs.
    for (const char* file : {dataFiles::ocean, dataFiles::playerShip, dataFiles::enemyShip, dataFiles::cannonball, dataFiles::splashPicture,
                             dataFiles::explosionPicture, dataFiles::damagedShip, dataFiles::sunkShip})
        for (Colour c : picture(file).pixels) ASSERT_NE(c, rgb(15, 15, 15)) << file;
}

}  // namespace
