/*
 * Helpers for the menu tests: a key script that lays presses one after another on the virtual
 * clock, a fixture that makes a fresh game for each test, and checks that compare the screen with
 * text or windows drawn alone on offscreen bitmaps. SetUp registers observe as the menu's per-pass
 * observer, and observe copies the screen into every pending snapshot whose time has come. Keys
 * and snapshots must therefore be set up before runMenu, because snapshots are only filled while
 * openMenu runs. TearDown unregisters the observer, optionally saves the snapshots, and frees them
 * together with the game's party and bag.
 */
#include "menu_test_support.h"

#include "character.h"
#include "item_bag.h"
#include "clock.h"
#include "keys.h"
#include "menu.h"
#include "text_window.h"

#include <allegro.h>

#include <cstdlib>
#include <filesystem>

// Holds the key from now to now + holdMs, then moves now past the hold and the gap. With the
// defaults and a start at 200, the key is held from 200 to 240 and the next press begins at 320.
void KeyScript::press(int code, int holdMs, int gapMs)
{
    scriptKeyHold(code, now, now + holdMs);
    now += holdMs + gapMs;
}

TextWindow* testWindowOfMap(TownMap* map) { return &map->window; }

// The hero comes from makeNewGameHero(nullptr). Each name is added once, so a repeated name counts
// up.
void fillGame(GameState& game, const std::vector<std::string>& items)
{
    addPartyMember(game.party, makeNewGameHero(nullptr));
    for (const std::string& name : items) addItem(game.items, name);
}

bool textShownAt(BITMAP* bitmap, const std::string& text, int x, int y, int colour)
{
    // The font is 8 pixels per byte, so "Status" is 48 pixels wide. Empty text or a null bitmap
    // gives false.
    int width = static_cast<int>(text.size()) * 8;
    if (!bitmap || width == 0) return false;
    BITMAP* reference = create_bitmap(width, 8);
    clear_to_color(reference, 0);
    // The text is drawn in colour 1 on a black reference. Only pixels set there are compared, so
    // the background under the text is never checked.
    textprintf_ex(reference, font, 0, 0, 1, 0, "%s", text.c_str());
    bool shown = true;
    for (int row = 0; row < 8 && shown; ++row)
        for (int column = 0; column < width && shown; ++column)
            if (getpixel(reference, column, row) == 1 && getpixel(bitmap, x + column, y + row) != colour)
                shown = false;
    destroy_bitmap(reference);
    return shown;
}

int referenceWindowPixel(int left, int top, int right, int bottom, int r, int g, int b, float shade, int x, int y)
{
    // The window is drawn alone on a blank 600 by 480 page, so the pixel depends only on the
    // rectangle, colour and shade.
    BITMAP* page = create_bitmap(600, 480);
    clear_to_color(page, 0);
    TextWindow window;
    window.setRect(left, top, right, bottom);
    window.setColour(r, g, b);
    window.shadeStep = shade;
    window.open(page, 0);
    int colour = getpixel(page, x, y);
    destroy_bitmap(page);
    return colour;
}

std::string writeItemFile(const ScopedTempDirectory& dir, const std::string& content)
{
    dir.writeFile("data/items.txt", content);
    // The folder is returned with a trailing slash, ready for loadItems to add the file name.
    return dir.path() + "/data/";
}

void MenuTest::SetUp()
{
    HeadlessTest::SetUp();
    game = std::make_unique<GameState>();
    // The fixture itself is the context, so observe can reach its shots.
    setMenuPassObserver(&MenuTest::observe, this);
}

void MenuTest::TearDown()
{
    // Unregistering first means no later menu pass reaches shots that are about to be freed.
    setMenuPassObserver(nullptr, nullptr);
    // MENU_SHOTS=<folder> keeps every snapshot as a picture, for looking at.
    const char* keep = std::getenv("MENU_SHOTS");
    int index = 0;
    for (auto& shot : shots) {
        if (keep && shot->screen) {
            std::string name = std::string(keep) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                               "-" + std::to_string(index) + ".bmp";
            // Slashes after the folder prefix become '_', so a parameterised name such as "Name/1"
            // stays one file name.
            for (char& c : name)
                if (c == '/' && &c > &name[std::string(keep).size()]) c = '_';
            save_bmp(name.c_str(), shot->screen, nullptr);
        }
        ++index;
        // Every snapshot's bitmap is freed, whether or not it was saved.
        if (shot->screen) destroy_bitmap(shot->screen);
    }
    shots.clear();
    releaseParty(game->party);
    releaseItems(game->items);
    game.reset();
    HeadlessTest::TearDown();
}

MenuShot& MenuTest::snapshotAt(int64_t atMs)
{
    shots.push_back(std::make_unique<MenuShot>());
    shots.back()->atMs = atMs;
    return *shots.back();
}

void MenuTest::runMenu() { openMenu(game.get()); }

void MenuTest::observe(GameState& game, void* context)
{
    MenuTest* test = static_cast<MenuTest*>(context);
    for (auto& shot : test->shots) {
        // A shot is filled at most once, at the first pass ending at or after its time. Several
        // shots can be filled in the same pass.
        if (shot->taken || clockMs() < shot->atMs) continue;
        shot->taken = true;
        shot->screen = create_bitmap(screen->w, screen->h);
        blit(screen, shot->screen, 0, 0, 0, 0, screen->w, screen->h);
        shot->activeMenuWindow = game.activeMenuWindow;
        shot->red = game.windowRed;
        shot->green = game.windowGreen;
        shot->blue = game.windowBlue;
        shot->shade = game.windowShade;
        // Without a work window the selection stays -1.
        if (game.menuWindows[menuWorkWindow]) shot->workSelection = game.menuWindows[menuWorkWindow]->selection;
    }
}
