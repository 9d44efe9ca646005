// Every data file the game loads, by the path it is opened with (relative to
// the working directory). The game's loaders name their files from here, and
// the data forge writes exactly this list, so a renamed or missing file shows
// up in one place. Header-only: the forge and the tests include it too.
#pragma once

namespace dataFiles {

// The one entry without a trailing slash. The folder constants below each end in '/', so a file
// name is appended to them directly: bitmapsDir followed by head1.bmp is the very string
// dataPath("Bitmaps", "head1.bmp") returns.
constexpr const char* root = "./Game Data";
constexpr const char* aviDir = "./Game Data/AVI/";
// Each constant is constexpr at namespace scope and so has internal linkage: every file that
// includes this header gets its own copy, and two pointers to one path need not be equal, so paths
// are compared by their text, not by address.
constexpr const char* bitmapsDir = "./Game Data/Bitmaps/";
constexpr const char* soundDir = "./Game Data/Sound/";
constexpr const char* storyDir = "./Game Data/Story/";
constexpr const char* dataDir = "./Game Data/Data/";
// The only folder name with a space in it; a shell command built from a path below it needs that
// path quoted to stay one argument.
constexpr const char* portTownDir = "./Game Data/Port Town/";

// Splash, title, demo notice and credits.
constexpr const char* splashVideo = "./Game Data/AVI/BLACKFINWORKS.avi";
constexpr const char* introVideo = "./Game Data/AVI/themarrowtideintro.avi";
constexpr const char* authorPortrait = "./Game Data/Bitmaps/head1.bmp";
constexpr const char* heroPortrait = "./Game Data/Bitmaps/head2.bmp";
constexpr const char* scruffyPortrait = "./Game Data/Bitmaps/scruffy.bmp";
constexpr const char* creditsMusic = "./Game Data/Sound/simpletheme.wav";
constexpr const char* beepSound = "./Game Data/Sound/BEEPPURE.wav";

// New Game and the town.
constexpr const char* heroSheet = "./Game Data/Bitmaps/Character.bmp";
// The only path under storyDir.
constexpr const char* storyFile = "./Game Data/Story/family.txt";
constexpr const char* itemsFile = "./Game Data/Data/items.txt";
// The bare name of itemsFile, without its folder. It is no path to open and is left out of
// allFiles; renaming the items file means changing both strings.
constexpr const char* itemsFileName = "items.txt";
constexpr const char* townMusic = "./Game Data/Sound/Town3.wav";
// A map name without folder or extension, also left out of allFiles: portTownDir plus Davit plus
// ".txt" gives mapFiles[0].
constexpr const char* rootMapName = "Davit";
constexpr const char* loadingScreen = "./Game Data/Bitmaps/Loading.bmp";
// Four water videos, listed in allFiles one index at a time; a fifth entry added here stays out of
// the tree check until allFiles names waterVideos[4] as well. The same holds for every array
// below.
constexpr const char* waterVideos[4] = {
    "./Game Data/AVI/SmallWater.avi",
    "./Game Data/AVI/SmallWater2.avi",
    "./Game Data/AVI/SmallWater3.avi",
    "./Game Data/AVI/SmallWater4.avi",
};
constexpr const char* itemSound = "./Game Data/Sound/salvation.wav";

// The naval battle.
constexpr const char* navalLogo = "./Game Data/Bitmaps/logo.bmp";
constexpr const char* navalLoadComplete = "./Game Data/Bitmaps/loadcomplete.bmp";
constexpr const char* ocean = "./Game Data/Bitmaps/Ocean.bmp";
constexpr const char* playerShip = "./Game Data/Bitmaps/ship.bmp";
constexpr const char* enemyShip = "./Game Data/Bitmaps/ship2.bmp";
constexpr const char* cannonball = "./Game Data/Bitmaps/ball.bmp";
// A picture under bitmapsDir, not the opening splashVideo under aviDir, despite the shared first
// word.
constexpr const char* splashPicture = "./Game Data/Bitmaps/Splash.bmp";
constexpr const char* explosionPicture = "./Game Data/Bitmaps/Explosion.bmp";
constexpr const char* damagedShip = "./Game Data/Bitmaps/DamagedShip.bmp";
constexpr const char* sunkShip = "./Game Data/Bitmaps/SUNK.bmp";
// The two files differ in the case of their last word (YES against No); file names on Linux are
// case sensitive, so these strings must keep the exact case of the files.
constexpr const char* boardingYes = "./Game Data/Bitmaps/BoardingPopUpYES.bmp";
constexpr const char* boardingNo = "./Game Data/Bitmaps/BoardingPopUpNo.bmp";
constexpr const char* defeatPicture = "./Game Data/Bitmaps/DEAD.bmp";
constexpr const char* navalVictory = "./Game Data/Bitmaps/victory.bmp";
constexpr const char* battleMusic = "./Game Data/Sound/FinalBattle.wav";
// cannonSound opens explosion.wav and hitSound opens explosion3.wav: the constant names, not the
// file names, tell the two sounds apart.
constexpr const char* cannonSound = "./Game Data/Sound/explosion.wav";
constexpr const char* hitSound = "./Game Data/Sound/explosion3.wav";
constexpr const char* splashSound = "./Game Data/Sound/wateresplash.wav";
constexpr const char* deflectSound = "./Game Data/Sound/Clang2.wav";
constexpr const char* defeatLaugh = "./Game Data/Sound/laughwicked2.wav";

// The turn-based battle.
constexpr const char* decks[5] = {
    "./Game Data/Bitmaps/Back1.bmp", "./Game Data/Bitmaps/Back2.bmp", "./Game Data/Bitmaps/Back3.bmp",
    "./Game Data/Bitmaps/Back4.bmp", "./Game Data/Bitmaps/Back5.bmp",
};
// Frames are numbered from 1 in the file names but indexed from 0: heroBreath[i] is HeroBreath(i +
// 1).bmp, so heroBreath[7] is HeroBreath8.bmp. enemyBreath, enemyDeath, decks and victoryLayers
// follow the same rule.
constexpr const char* heroBreath[8] = {
    "./Game Data/Bitmaps/HeroBreath1.bmp", "./Game Data/Bitmaps/HeroBreath2.bmp", "./Game Data/Bitmaps/HeroBreath3.bmp",
    "./Game Data/Bitmaps/HeroBreath4.bmp", "./Game Data/Bitmaps/HeroBreath5.bmp", "./Game Data/Bitmaps/HeroBreath6.bmp",
    "./Game Data/Bitmaps/HeroBreath7.bmp", "./Game Data/Bitmaps/HeroBreath8.bmp",
};
constexpr const char* heroSlash = "./Game Data/Bitmaps/HeroSlash.bmp";
constexpr const char* enemyBreath[8] = {
    "./Game Data/Bitmaps/ABadBreath1.bmp", "./Game Data/Bitmaps/ABadBreath2.bmp", "./Game Data/Bitmaps/ABadBreath3.bmp",
    "./Game Data/Bitmaps/ABadBreath4.bmp", "./Game Data/Bitmaps/ABadBreath5.bmp", "./Game Data/Bitmaps/ABadBreath6.bmp",
    "./Game Data/Bitmaps/ABadBreath7.bmp", "./Game Data/Bitmaps/ABadBreath8.bmp",
};
// Seven frames, one fewer than the breath cycles above, so enemyDeath[6] (ADeath7.bmp) is the last
// valid index.
constexpr const char* enemyDeath[7] = {
    "./Game Data/Bitmaps/ADeath1.bmp", "./Game Data/Bitmaps/ADeath2.bmp", "./Game Data/Bitmaps/ADeath3.bmp",
    "./Game Data/Bitmaps/ADeath4.bmp", "./Game Data/Bitmaps/ADeath5.bmp", "./Game Data/Bitmaps/ADeath6.bmp",
    "./Game Data/Bitmaps/ADeath7.bmp",
};
constexpr const char* enemySlash = "./Game Data/Bitmaps/BadSlash.bmp";
constexpr const char* youAreDead = "./Game Data/Bitmaps/YouAreDead.bmp";
constexpr const char* victoryLayers[5] = {
    "./Game Data/Bitmaps/Victory1.bmp", "./Game Data/Bitmaps/Victory2.bmp", "./Game Data/Bitmaps/Victory3.bmp",
    "./Game Data/Bitmaps/Victory4.bmp", "./Game Data/Bitmaps/Victory5.bmp",
};
constexpr const char* heroHitSound = "./Game Data/Sound/oof1.wav";
constexpr const char* heroMissSound = "./Game Data/Sound/swing3.wav";
constexpr const char* enemyHitSound = "./Game Data/Sound/ugh2.wav";
constexpr const char* enemyMissSound = "./Game Data/Sound/swoosh.wav";
constexpr const char* commandSound = "./Game Data/Sound/lever.wav";
constexpr const char* targetSound = "./Game Data/Sound/clang.wav";
// A file name with a space, like the Port Town folder.
constexpr const char* deathSound = "./Game Data/Sound/Man Screams.wav";
constexpr const char* defeatSound = "./Game Data/Sound/BaHahahaha.wav";
constexpr const char* victorySound = "./Game Data/Sound/laugh4.wav";

// The maps of the port, and the pictures their description files name. The
// game builds these paths from the map files; they are listed so the tree
// can be checked whole.
constexpr const char* mapFiles[] = {
    "./Game Data/Port Town/Davit.txt",
    "./Game Data/Port Town/Tavern.txt",
    "./Game Data/Port Town/Cottage.txt",
};
// Two pictures per map, Front then Behind, in mapFiles order, so map k has indices 2k and 2k + 1:
// Tavern, mapFiles[1], has TavernFront at 2 and TavernBehind at 3.
constexpr const char* mapPictures[] = {
    "./Game Data/Bitmaps/DavitFront.bmp",   "./Game Data/Bitmaps/DavitBehind.bmp",
    "./Game Data/Bitmaps/TavernFront.bmp",  "./Game Data/Bitmaps/TavernBehind.bmp",
    "./Game Data/Bitmaps/CottageFront.bmp", "./Game Data/Bitmaps/CottageBehind.bmp",
};
// Fifteen sheets. The first ten carry the names of the ten portraits, in the same order; Door,
// Moored, Gull, Cat and Lantern, at 10 to 14, have no portrait.
constexpr const char* figureSheets[] = {
    "./Game Data/Bitmaps/Tamsin.bmp",       "./Game Data/Bitmaps/OldPell.bmp",      "./Game Data/Bitmaps/HarbourMaster.bmp",
    "./Game Data/Bitmaps/BosunKrag.bmp",    "./Game Data/Bitmaps/Nettie.bmp",       "./Game Data/Bitmaps/Marlo.bmp",
    "./Game Data/Bitmaps/Sully.bmp",        "./Game Data/Bitmaps/CaptainOrla.bmp",  "./Game Data/Bitmaps/GrannyWick.bmp",
    "./Game Data/Bitmaps/Pip.bmp",          "./Game Data/Bitmaps/Door.bmp",         "./Game Data/Bitmaps/Moored.bmp",
    "./Game Data/Bitmaps/Gull.bmp",         "./Game Data/Bitmaps/Cat.bmp",          "./Game Data/Bitmaps/Lantern.bmp",
};
// portraits[i] is named after figureSheets[i] with Head added, for i from 0 to 9, as BosunKragHead
// at 3 matches BosunKrag at 3; an order change made in only one of the two arrays breaks that
// pairing.
constexpr const char* portraits[] = {
    "./Game Data/Bitmaps/TamsinHead.bmp",      "./Game Data/Bitmaps/OldPellHead.bmp",
    "./Game Data/Bitmaps/HarbourMasterHead.bmp", "./Game Data/Bitmaps/BosunKragHead.bmp",
    "./Game Data/Bitmaps/NettieHead.bmp",      "./Game Data/Bitmaps/MarloHead.bmp",
    "./Game Data/Bitmaps/SullyHead.bmp",       "./Game Data/Bitmaps/CaptainOrlaHead.bmp",
    "./Game Data/Bitmaps/GrannyWickHead.bmp",  "./Game Data/Bitmaps/PipHead.bmp",
};

// Not loaded by the game: the "Just for fun" maps of the demo notice, which
// the player renames to Davit.txt and moves into "Port Town".
constexpr const char* funMaps[] = {"./Game Data/Fun.txt", "./Game Data/Fun2.txt"};

// Every file above, for checking the tree.
constexpr const char* allFiles[] = {
    splashVideo, introVideo, authorPortrait, heroPortrait, scruffyPortrait, creditsMusic, beepSound,
    heroSheet, storyFile, itemsFile, townMusic, loadingScreen,
    waterVideos[0], waterVideos[1], waterVideos[2], waterVideos[3], itemSound,
    navalLogo, navalLoadComplete, ocean, playerShip, enemyShip, cannonball, splashPicture, explosionPicture,
    damagedShip, sunkShip, boardingYes, boardingNo, defeatPicture, navalVictory,
    battleMusic, cannonSound, hitSound, splashSound, deflectSound, defeatLaugh,
    decks[0], decks[1], decks[2], decks[3], decks[4],
    heroBreath[0], heroBreath[1], heroBreath[2], heroBreath[3], heroBreath[4], heroBreath[5], heroBreath[6], heroBreath[7],
    heroSlash,
    enemyBreath[0], enemyBreath[1], enemyBreath[2], enemyBreath[3], enemyBreath[4], enemyBreath[5], enemyBreath[6], enemyBreath[7],
    enemyDeath[0], enemyDeath[1], enemyDeath[2], enemyDeath[3], enemyDeath[4], enemyDeath[5], enemyDeath[6],
    enemySlash, youAreDead,
    victoryLayers[0], victoryLayers[1], victoryLayers[2], victoryLayers[3], victoryLayers[4],
    heroHitSound, heroMissSound, enemyHitSound, enemyMissSound, commandSound, targetSound, deathSound, defeatSound, victorySound,
    mapFiles[0], mapFiles[1], mapFiles[2],
    mapPictures[0], mapPictures[1], mapPictures[2], mapPictures[3], mapPictures[4], mapPictures[5],
    figureSheets[0], figureSheets[1], figureSheets[2], figureSheets[3], figureSheets[4], figureSheets[5], figureSheets[6],
    figureSheets[7], figureSheets[8], figureSheets[9], figureSheets[10], figureSheets[11], figureSheets[12], figureSheets[13],
    figureSheets[14],
    portraits[0], portraits[1], portraits[2], portraits[3], portraits[4], portraits[5], portraits[6], portraits[7],
    portraits[8], portraits[9],
    funMaps[0], funMaps[1],
};

}  // namespace dataFiles
