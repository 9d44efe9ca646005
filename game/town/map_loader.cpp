/*
 * Loads a town map from a text description and its bitmaps. Loading.bmp is shown first; then the
 * file name.txt, the mask nameBehind.bmp and the picture nameFront.bmp are opened. Three header
 * lines (title, player x, player y) follow, then figure entries: a kind line, ten common lines,
 * and extra lines for "npc" and "object". Each figure is appended to map.figures under its kind.
 * finishLayers then makes the back buffer, collision and overlay bitmaps and builds the front
 * layer with a progress bar. Any failure shows a message, waits for Escape and makes loadMap
 * return 1.
 */
#include "map_loader.h"

#include "clock.h"
#include "data_files.h"
#include "globals.h"
#include "keys.h"
#include "line_reader.h"
#include "named_colours.h"
#include "sprite.h"
#include "town_map.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {
// Shows the message at the screen's top left and waits for Escape, then for
// its release, so the Escape that answers the message does not also open the
// in-game menu of the town behind it.
int fail(const std::string& message)
{
    // The text is skipped without a screen, but the wait for Escape still happens.
    if (screen) textprintf_ex(screen, font, 0, 0, colWhite, colMagenta, "%s", message.c_str());
    while (!keyDown(KEY_ESC)) restMs(10);
    waitKeyRelease(KEY_ESC);
    return 1;
}

// Non-numeric text reads as 0.
int number(const std::string& line) { return std::atoi(line.c_str()); }

struct FileCloser {
    // The file is closed on every return path of loadMap.
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Reads the lines after an entry's kind; false when the file ends first.
bool readCommonLines(FILE* file, MapSprite& figure, std::string& sheetName)
{
    // All ten lines are read before any field is set, so a short file leaves the figure untouched.
    std::optional<std::string> lines[10];
    for (auto& line : lines)
        if (!(line = readLine(file))) return false;
    figure.name = *lines[0];
    figure.x = number(*lines[1]);
    figure.y = number(*lines[2]);
    figure.animInterval = number(*lines[3]);
    figure.stepInterval = number(*lines[4]);
    figure.frozen = number(*lines[5]);
    figure.width = number(*lines[6]);
    figure.height = number(*lines[7]);
    figure.stepsPerChoice = number(*lines[8]);
    sheetName = *lines[9];
    return true;
}

void drawProgress(int visited, int total)
{
    if (!screen || total <= 0) return;
    // With a 600-wide screen the bar runs from x 100 to 500; at half the pixels, right = 100 +
    // 400/2 = 300. The 64-bit product keeps width times visited from overflowing.
    int right = 100 + static_cast<int>(int64_t(screenWidth - 200) * visited / total);
    rectfill(screen, 100, screenHeight / 2 - 10, right, screenHeight / 2 + 10, makecol(0, 100, 0));
}

// Builds the front layer in strips of columns; after each strip the bar shows
// the last column of the strip at which the visited count was a multiple of 5.
void buildFrontLayer(TownMap& map)
{
    BITMAP* picture = map.mapPicture;
    // Pixels the mask does not select stay colMagenta.
    map.frontLayer = create_bitmap(picture->w, picture->h);
    clear_to_color(map.frontLayer, colMagenta);
    const int total = picture->w * picture->h;
    const int strip = 32;
    for (int first = 0; first < picture->w; first += strip) {
        int end = first + strip < picture->w ? first + strip : picture->w;
        buildFrontColumns(map.frontLayer, map.maskPicture, picture, first, end);
        // Searches back from the strip's end for a column whose visited count is a multiple of 5.
        // With a height of 7 and end 32, 224 and 217 fail and column 30 (210) is drawn; a strip
        // with no such column draws nothing.
        for (int column = end; column > first; --column) {
            int visited = column * picture->h;
            if (visited % 5 == 0) {
                drawProgress(visited, total);
                break;
            }
        }
    }
}

void finishLayers(TownMap& map)
{
    map.backBuffer = create_bitmap(screenWidth, screenHeight);
    clear_bitmap(map.backBuffer);
    // Sized to the mask, not to the screen.
    map.collision = create_bitmap(map.maskPicture->w, map.maskPicture->h);
    clear_bitmap(map.collision);
    // An existing overlay is reused and only cleared.
    if (!map.overlayLayer) map.overlayLayer = create_bitmap(screenWidth, screenHeight);
    clear_to_color(map.overlayLayer, colMagenta);
    map.overlayEmpty = true;
    map.viewWidth = screenWidth;
    map.viewHeight = screenHeight;
    buildFrontLayer(map);
}

// One figure entry after its kind line. 0, or the result of a failure.
int readEntry(TownMap& map, FILE* file, const std::string& kind, int entry, const std::string& pictureDir,
              const std::string& descriptionPath)
{
    auto figure = std::make_unique<MapSprite>();
    std::string sheetName;
    // A missing line is reported against the description file.
    if (!readCommonLines(file, *figure, sheetName)) return fail(std::string("Failed to open:  ") + descriptionPath);
    std::string sheetPath = pictureDir + sheetName;
    figure->sheet = load_bitmap(sheetPath.c_str(), nullptr);
    if (!figure->sheet) {
        char buffer[32];
        // The 1-based entry number follows the path, e.g. " 3".
        std::snprintf(buffer, sizeof buffer, " %d", entry);
        return fail("Failed to open bBot_Map:  " + sheetPath + buffer);
    }
    if (kind == "npc") {
        auto portrait = readLine(file);
        if (!portrait) return fail(std::string("Failed to open:  ") + descriptionPath);
        std::string portraitPath = pictureDir + *portrait;
        figure->portrait = load_bitmap(portraitPath.c_str(), nullptr);
        if (!figure->portrait) return fail(std::string("Failed to open:  ") + portraitPath);
    } else if (kind == "object") {
        auto destination = readLine(file);
        // The scene kind is read only when a destination line was found.
        auto sceneKind = destination ? readLine(file) : std::nullopt;
        if (!sceneKind) return fail(std::string("Failed to open:  ") + descriptionPath);
        figure->destination = *destination;
        figure->sceneKind = number(*sceneKind);
    }
    // The list takes ownership of the figure from here.
    map.figures = appendByStringKey(map.figures, figure.release(), kind);
    return 0;
}

bool loadPicture(BITMAP*& into, const std::string& path)
{
    into = load_bitmap(path.c_str(), nullptr);
    return into != nullptr;
}
}

std::string townMapDirectory() { return dataFiles::portTownDir; }
std::string townPictureDirectory() { return dataFiles::bitmapsDir; }

int loadMap(TownMap& map, const std::string& name, const std::string& descriptionDir, const std::string& pictureDir)
{
    std::string loadingPath = pictureDir + "Loading.bmp";
    BITMAP* loading = load_bitmap(loadingPath.c_str(), nullptr);
    if (!loading) return fail(std::string("Failed to open:  ") + loadingPath);
    if (screen) {
        clear_to_color(screen, makecol(0, 0, 0));
        blit(loading, screen, 0, 0, 0, 0, loading->w, loading->h);
    }
    destroy_bitmap(loading);

    std::string descriptionPath = descriptionDir + name + ".txt";
    File file(std::fopen(descriptionPath.c_str(), "r"));
    if (!file) return fail(std::string("Failed to openzz:  ") + descriptionPath);
    std::string behindPath = pictureDir + name + "Behind.bmp";
    if (!loadPicture(map.maskPicture, behindPath)) return fail(std::string("Failed to open:  ") + behindPath);
    std::string frontPath = pictureDir + name + "Front.bmp";
    if (!loadPicture(map.mapPicture, frontPath)) return fail(std::string("Failed to open:  ") + frontPath);

    std::optional<std::string> header[3];
    for (auto& line : header)
        if (!(line = readLine(file.get()))) return fail(std::string("Failed to open:  ") + descriptionPath);
    map.title = *header[0];
    // The start position is applied only when the map already has a player.
    if (map.player) {
        map.player->x = number(*header[1]);
        map.player->y = number(*header[2]);
    }
    int entry = 0;
    // Entries run until the file ends; the first failing entry stops the load, its message already
    // shown.
    while (auto kind = readLine(file.get()))
        if (readEntry(map, file.get(), *kind, ++entry, pictureDir, descriptionPath) != 0) return 1;
    // Built only after every entry has loaded.
    finishLayers(map);
    return 0;
}
