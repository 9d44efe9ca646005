// The byte layouts the game reads: 24-bit BMP pictures and PCM WAV sounds.
#pragma once

#include "image.h"

#include <cstdint>
#include <vector>

using Bytes = std::vector<uint8_t>;

// Uncompressed 24-bit BMP, bottom-up rows padded to four bytes.
Bytes encodeBmp(const Image& image);

constexpr int soundRate = 22050;
// Mono 16-bit PCM at soundRate.
Bytes encodeWav(const std::vector<int16_t>& samples);

void putLe16(Bytes& out, uint32_t v);
void putLe32(Bytes& out, uint32_t v);
void putTag(Bytes& out, const char* tag);
