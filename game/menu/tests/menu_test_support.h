// Shared by the menu's tests and benchmark: a headless game with a hero and a
// bag, a key script that lays key presses one after another on the virtual
// clock, screen snapshots taken while the menu runs, and a check that a text
// stands on a bitmap in a colour.
#pragma once

#include "game_state.h"
#include "headless.h"
#include "text_window.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct BITMAP;

// The town's map as far as the menu sees it: its dialogue window. The tests
// register testWindowOfMap as the lookup (setDialogueWindowLookup).
struct TownMap {
    TextWindow window;
};
TextWindow* testWindowOfMap(TownMap* map);

// Key presses one after another: each is held long enough for a 60 Hz loop
// to see it and is followed by a pause for the menu to react.
class KeyScript {
public:
    explicit KeyScript(int64_t startMs = 200) : now(startMs) {}
    void press(int code, int holdMs = 40, int gapMs = 80);
    void hold(int code, int holdMs) { press(code, holdMs, 80); }
    void pause(int ms) { now += ms; }
    int64_t time() const { return now; }

private:
    int64_t now;
};

// A copy of the screen and of a few values of the game at a moment.
struct MenuShot {
    int64_t atMs = 0;
    BITMAP* screen = nullptr;
    int activeMenuWindow = -1;
    int workSelection = -1;
    int red = -1, green = -1, blue = -1;  // the game's window colour
    float shade = 0;
    bool taken = false;
};

// Fills a game with a new-game hero and the named items, each once.
void fillGame(GameState& game, const std::vector<std::string>& items);

// True when every pixel of the text, drawn with the game's 8 x 8 font at
// (x, y), has the colour on the bitmap.
bool textShownAt(BITMAP* bitmap, const std::string& text, int x, int y, int colour);
// The pixel at (x, y) of a window with this rectangle, top colour and shade
// step drawn alone, as the menu's windows are drawn.
int referenceWindowPixel(int left, int top, int right, int bottom, int r, int g, int b, float shade, int x, int y);
// Writes an item list file below the working directory and gives its folder.
std::string writeItemFile(const ScopedTempDirectory& dir, const std::string& content);

class MenuTest : public HeadlessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Takes a snapshot the first time a menu pass ends at or after `atMs`.
    MenuShot& snapshotAt(int64_t atMs);
    // A snapshot in the pause after the last scripted key, before the next.
    MenuShot& snapshotNow() { return snapshotAt(keys.time() - 40); }
    // Opens the menu on the game with the keys scripted so far.
    void runMenu();

    std::unique_ptr<GameState> game;
    KeyScript keys;
    std::vector<std::unique_ptr<MenuShot>> shots;

private:
    static void observe(GameState& game, void* context);
};
