/*
 * Builds and tears down the game record. newGame creates the town map, the player's figure, the
 * story, the dialogue window settings, the hero and the items, in that order, and gives up through
 * releaseGame when the root map or the story file fails. releaseGame unlinks the story's scene
 * from the town before deleting the town. It then frees the figure's sheet, the music, the party
 * and the items before deleting the record.
 */
#include "new_game.h"

#include "character.h"
#include "data_files.h"
#include "dialogue.h"
#include "game_state.h"
#include "item_bag.h"
#include "item_file.h"
#include "loaders.h"
#include "map_loader.h"
#include "sprite.h"
#include "story.h"
#include "story_file.h"
#include "town_map.h"

#include <allegro.h>

#include <cstdio>

namespace {
Sprite* newPlayerFigure()
{
    Sprite* player = new Sprite;
    player->sheet = loadBitmapOrDie(dataFiles::heroSheet);
    // (300, 240) is the middle of the 600 by 480 screen.
    player->x = 300;
    player->y = 240;
    player->animInterval = 250;
    player->stepInterval = 1;
    player->width = 30;
    player->height = 30;
    return player;
}

bool readStoryFile(GameState& game)
{
    // The story exists before the file is opened, so after a failed open releaseGame still frees
    // it through the GameState destructor.
    game.story = newStory();
    FILE* file = std::fopen(dataFiles::storyFile, "r");
    if (!file) return false;
    readStory(game.story, file);
    initializeStoryFlags(game.story);
    std::fclose(file);
    return true;
}

void setUpDialogueWindow(GameState& game)
{
    TextWindow& window = game.town->window;
    // The dialogue window takes the record's gradient colour and shade step, the same values the
    // other windows use.
    window.setColour(game.windowRed, game.windowGreen, game.windowBlue);
    window.typingDelay = 1;
    window.shadeStep = game.windowShade;
    window.shadeDecrement = 1;
}
}

GameState* newGame()
{
    GameState* game = new GameState;
    game->carriedSeconds = 0;
    game->town = new TownMap;
    game->player = newPlayerFigure();
    // The figure is added to the town before loadMap reads the root map.
    addPlayer(*game->town, game->player);
    if (loadMap(*game->town, dataFiles::rootMapName, dataFiles::portTownDir, dataFiles::bitmapsDir) != 0 ||
        !readStoryFile(*game)) {
        // Everything made so far, including a partly built story, goes with the record, so nothing
        // is kept.
        releaseGame(game);
        return nullptr;
    }
    setUpDialogueWindow(*game);
    addPartyMember(game->party, makeNewGameHero(loadBitmapOrDie(dataFiles::heroPortrait)));
    loadItems(*game, dataFiles::dataDir);
    return game;
}

void releaseGame(GameState* game)
{
    if (!game) return;
    // The scene is cleared when it points at the town, so the story does not refer to the town
    // after it is deleted.
    if (game->story && game->town && game->story->scene == game->town) game->story->scene = nullptr;
    delete game->town;
    game->town = nullptr;
    if (game->player) {
        if (game->player->sheet) destroy_bitmap(game->player->sheet);
        delete game->player;
        game->player = nullptr;
    }
    if (game->music) destroy_sample(game->music);
    game->music = nullptr;
    releaseParty(game->party);
    releaseItems(game->items);
    delete game;
}
