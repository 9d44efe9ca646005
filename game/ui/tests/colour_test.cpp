/*
 * Checks the colour arithmetic and the named-colour table. Packing and unpacking are compared
 * against hand-packed values, intPow is checked for wrap-around and negative exponents, and the
 * table's ends, duplicate names and the game's colour globals are compared with packRgb.
 */
#include "colour_table.h"
#include "named_colours.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(ColourMathTest, PackAndTakeApart)
{
    // Each case is packed, then split both by the getters and by unpackRgb. For example, 47,79,79
    // packs to 47*65536 + 79*256 + 79 = 0x2F4F4F.
    struct Case {
        int r, g, b, packed;
    } cases[] = {
        {255, 0, 255, 255 * 65536 + 255},
        {0, 200, 255, 200 * 256 + 255},
        {0, 0, 0, 0},
        {255, 255, 255, 0xFFFFFF},
        {47, 79, 79, 0x2F4F4F},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(packRgb(c.r, c.g, c.b), c.packed);
        EXPECT_EQ(getRed(c.packed), c.r);
        EXPECT_EQ(getGreen(c.packed), c.g);
        EXPECT_EQ(getBlue(c.packed), c.b);
        // Preset to -1, so a component that unpackRgb failed to write shows up as a mismatch.
        int rgb[3] = {-1, -1, -1};
        unpackRgb(rgb, c.packed);
        EXPECT_EQ(rgb[0], c.r);
        EXPECT_EQ(rgb[1], c.g);
        EXPECT_EQ(rgb[2], c.b);
    }
}

TEST(ColourMathTest, ComponentsOfNegativeColoursKeepTheDividendsSign)
{
    // The remainder takes the dividend's sign. -1 % 256 is -1, and -65536 / 65536.0 truncates to
    // -1, whose remainder is again -1.
    EXPECT_EQ(getBlue(-1), -1);
    EXPECT_EQ(getGreen(-256), -1);
    EXPECT_EQ(getRed(-65536), -1);
}

TEST(ColourMathTest, IntPow)
{
    // 2^31 lands on INT32_MIN, while 2^32 and 65536^2 wrap to 0. For negative exponents,
    // 0xFFFFFFFF^1 reads as -1, so 1 / -1 gives -1, and any power above 1 gives 0.
    struct Case {
        unsigned base;
        int exponent, result;
    } cases[] = {
        {256, 2, 65536}, {2, 0, 1},   {0, 0, 1},   {3, 5, 243}, {2, 31, INT32_MIN},
        {2, 32, 0},      {65536, 2, 0},  // wraps around 32 bits
        {2, -1, 0},      {1, -3, 1},  {0xFFFFFFFFu, -1, -1},
        {0, -1, 0},      {256, -4, 0},  // the power is 0: no division by zero
    };
    for (const Case& c : cases) EXPECT_EQ(intPow(c.base, c.exponent), c.result) << c.base << "^" << c.exponent;
}

TEST(NamedColourTest, TableFollowsRgbTxtWithItsDuplicates)
{
    // The first and last entries pin the table's order. The counts require seven names with each
    // spelling of gray and two entries named indian red.
    EXPECT_STREQ(namedColours[0].name, "snow");
    EXPECT_EQ(namedColours[0].value, packRgb(255, 250, 250));
    EXPECT_STREQ(namedColours[namedColourCount - 1].name, "light green");
    EXPECT_EQ(namedColours[namedColourCount - 1].value, packRgb(144, 238, 144));

    int grays = 0, greys = 0, indianReds = 0;
    for (const NamedColour& c : namedColours) {
        std::string name = c.name;
        if (name.find("gray") != std::string::npos) ++grays;
        if (name.find("grey") != std::string::npos) ++greys;
        if (name == "indian red") ++indianReds;
    }
    EXPECT_EQ(grays, 7);
    EXPECT_EQ(greys, 7);
    EXPECT_EQ(indianReds, 2);
}

TEST(NamedColourTest, GlobalsCarryTheGamesColours)
{
    // Both spellings and both navy names must carry one value.
    EXPECT_EQ(colDarkSlateGray, colDarkSlateGrey);
    EXPECT_EQ(colNavy, colNavyBlue);
    struct Case {
        int colour, r, g, b;
    } cases[] = {
        {colMagenta, 255, 0, 255},   {colBlack, 0, 0, 0},          {colWhite, 255, 255, 255},
        {colYellow, 255, 255, 0},    {colRed, 255, 0, 0},          {colBlue, 0, 0, 255},
        {colDarkSlateGray, 47, 79, 79}, {colSnow, 255, 250, 250},  {colLightGray, 211, 211, 211},
        {colDarkGray, 169, 169, 169}, {colGray, 190, 190, 190},   {colDarkGreen, 0, 100, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.colour, packRgb(c.r, c.g, c.b));
}
