// The named colours as a table, by their X11 names, for lookups and checks.
#pragma once

struct NamedColour {
    const char* name;
    int value;
};

constexpr int namedColourCount = 144;
extern const NamedColour namedColours[namedColourCount];
