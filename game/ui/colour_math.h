// Colour arithmetic: packed colours are r * 65536 + g * 256 + b (red in bits
// 16..23), the same layout as a pixel of the game's 24-bit mode.
#pragma once

#include <cstdint>

// base to the power exponent by squaring, in 32-bit wrap-around arithmetic.
// A negative exponent gives 1 / power in integer division (0 for any power
// above 1); a power that comes out 0 gives 0 rather than a division by zero.
constexpr int32_t intPow(uint32_t base, int32_t exponent)
{
    uint32_t result = 1;
    uint32_t square = base;
    uint32_t bits = exponent < 0 ? 0u - static_cast<uint32_t>(exponent) : static_cast<uint32_t>(exponent);
    while (bits != 0) {
        if (bits & 1u) result *= square;
        square *= square;
        bits >>= 1;
    }
    int32_t power = static_cast<int32_t>(result);
    if (exponent >= 0) return power;
    return power == 0 ? 0 : 1 / power;
}

// Each product is formed in double precision and truncated, as the colours
// were always computed; the sum wraps like 32-bit integer arithmetic.
constexpr int32_t packRgb(int32_t r, int32_t g, int32_t b)
{
    int64_t blue = static_cast<int64_t>(b * static_cast<double>(intPow(256, 0)));
    int64_t green = static_cast<int64_t>(g * static_cast<double>(intPow(256, 1)));
    int64_t red = static_cast<int64_t>(r * static_cast<double>(intPow(256, 2)));
    return static_cast<int32_t>(static_cast<uint32_t>(blue + green + red));
}

// The component, 0..255 for a packed colour (the remainder keeps the sign of
// the dividend, so a negative colour gives a negative component).
constexpr int32_t getRed(int32_t colour) { return static_cast<int32_t>(colour / 65536.0) % 256; }
constexpr int32_t getGreen(int32_t colour) { return static_cast<int32_t>(colour / 256.0) % 256; }
constexpr int32_t getBlue(int32_t colour) { return colour % 256; }

// rgb receives red, green and blue, in that order.
inline void unpackRgb(int32_t rgb[3], int32_t colour)
{
    rgb[0] = getRed(colour);
    rgb[1] = getGreen(colour);
    rgb[2] = getBlue(colour);
}
