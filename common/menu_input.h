// The editor's numbered-menu prompt.
#pragma once

#include <cstdint>
#include <cstdio>

// Prompts "Select a number <min to max>: " and reads one line (at most 80
// characters; the rest of a longer line is left for the next read). Returns the
// number when it lies in min..max; otherwise prints why and returns max + 1,
// which every caller treats as "no valid choice". "exit" and the end of the
// input end the program with status 0.
int16_t selectNumber(int16_t min, int16_t max);

// The same on given streams, for tests.
int16_t selectNumberFrom(FILE* in, FILE* out, int16_t min, int16_t max);
