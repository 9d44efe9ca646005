/*
 * Holds helpers the tests share. They turn game paths into files under GAME_RUN_DIR, pick listed
 * data files by extension, read 24-bit BMPs into an Image without Allegro, and read map
 * descriptions, recording any failure as a test failure.
 */
#include "tree_paths.h"

#include "data_files.h"
#include "output.h"

#include <gtest/gtest.h>

std::string inRun(const std::string& gamePath)
{
    // Only a leading "./" is stripped. Example: "./Game Data/x" becomes GAME_RUN_DIR + "/Game
    // Data/x".
    std::string relative = gamePath.rfind("./", 0) == 0 ? gamePath.substr(2) : gamePath;
    return std::string(GAME_RUN_DIR) + "/" + relative;
}

std::vector<std::string> listedFiles(const std::string& extension)
{
    std::vector<std::string> files;
    for (const char* f : dataFiles::allFiles) {
        std::string name = f;
        // The size check comes first, so the subtraction cannot wrap for names shorter than the
        // extension.
        if (name.size() >= extension.size() && name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
            files.push_back(name);
    }
    return files;
}

std::string bitmapPath(const std::string& file) { return std::string(dataFiles::bitmapsDir) + file; }

bool readBmp(const std::string& path, Image* image)
{
    std::string bytes, error;
    // 54 bytes are the BMP file header plus the 40-byte info header. A shorter or unreadable file
    // is rejected.
    if (!readText(path, &bytes, &error) || bytes.size() < 54) return false;
    // BMP fields are little-endian. The bytes are taken as uint8_t so a high byte does not
    // sign-extend.
    auto le32 = [&](size_t at) {
        return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 | uint32_t(uint8_t(bytes[at + 2])) << 16 |
               uint32_t(uint8_t(bytes[at + 3])) << 24;
    };
    int w = int(le32(18)), h = int(le32(22));
    // Pixel rows are padded to a multiple of 4 bytes. Example: w = 10 gives 30 bytes, rounded up
    // to 32.
    size_t offset = le32(10), row = (size_t(w) * 3 + 3) & ~size_t(3);
    // A negative (top-down) height or a file too short for all rows returns false before any pixel
    // is read.
    if (w <= 0 || h <= 0 || bytes.size() < offset + row * size_t(h)) return false;
    *image = Image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows are stored bottom-up, so image row y comes from stored row h - 1 - y. Each
            // pixel is stored blue, green, red.
            size_t at = offset + row * size_t(h - 1 - y) + size_t(x) * 3;
            image->set(x, y, rgb(uint8_t(bytes[at + 2]), uint8_t(bytes[at + 1]), uint8_t(bytes[at])));
        }
    return true;
}

MapDescription readMap(const std::string& gamePath)
{
    std::string text, error;
    MapDescription map;
    // On failure these EXPECTs fail the calling test, and the map returned may be empty or partly
    // filled.
    EXPECT_TRUE(readText(inRun(gamePath), &text, &error)) << error;
    EXPECT_TRUE(parseMap(text, &map, &error)) << gamePath << ": " << error;
    return map;
}
