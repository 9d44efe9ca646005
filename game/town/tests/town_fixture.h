// Small town maps for tests: pictures, sheets, portraits and the four water
// videos written into a temporary "Game Data" tree, a game record with a
// story, and town services that record what the town asked for.
#pragma once

#include "game_state.h"
#include "headless.h"
#include "town_map.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Sprite;

// Writes a 24-bit BMP whose pixel (x, y) is colour(x, y).
void writeBitmap(const std::string& path, int width, int height, const std::function<int(int, int)>& colour);

// A map description: header and entries, one string per line.
std::string mapText(const std::string& title, int playerX, int playerY, const std::vector<std::string>& entries);
// Entry lines for a townsperson, an object and a scenery figure.
std::string npcEntry(const std::string& name, int x, int y, int frozen = 1, int stepInterval = 50);
std::string objectEntry(const std::string& name, int x, int y, const std::string& destination, int sceneKind);
std::string sceneryEntry(const std::string& kind, const std::string& name, int x, int y);

class TownTest : public HeadlessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Map files: a picture of the given size (grey, magenta where `water`
    // says so) and a mask drawn by `mask` (black = free).
    void writeMap(const std::string& name, int width, int height, const std::string& description,
                  const std::function<int(int, int)>& mask = nullptr);
    // A game whose root map is `name`, loaded; the player as New Game makes it.
    bool startGame(const std::string& name);
    // The collision bitmap drawn as the loop does at its start.
    void prepareCollision(TownMap& map);
    // Runs passes of the loop, each followed by the pacing wait.
    void runPasses(TownMap& map, int passes);
    // True when the screen shows the text at its top-left corner.
    bool screenShowsMessage(const std::string& text);

    std::unique_ptr<ScopedTempDirectory> directory;
    std::unique_ptr<GameState> game;
    Sprite* player = nullptr;

public:
    // What the fake services saw.
    static std::vector<int> encounters;
    static std::vector<std::string> itemsAdded;
    static int menusOpened;
    static bool menuQuits;
};

// Releases what a game built in a test owns.
void releaseTestGame(GameState& game);
