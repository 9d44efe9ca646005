/*
 * Queues one job per output file, each pairing the game's path with a closure that builds and
 * writes that file, then runs the jobs in order. The add helpers wrap a generator in such a
 * closure: pictures are encoded as BMP, sounds as WAV and text is written as it is, all to
 * whatever path the closure is given. Family chooses which groups are queued. Text jobs read their
 * sources from the source folder, while picture, sound and video jobs draw or synthesise
 * everything in code. forgeTree turns each game path into a path under the output folder and
 * gathers one message per failed job without stopping.
 */
#include "forge_tree.h"

#include "battle_art.h"
#include "cast.h"
#include "data_files.h"
#include "encode.h"
#include "naval_art.h"
#include "output.h"
#include "sounds.h"
#include "story_source.h"
#include "town_art.h"
#include "town_maps.h"
#include "videos.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// file is the path as the game names it; write gets the real destination path, and on failure
// returns false and leaves its message in error.
struct Job {
    std::string file;  // as the game opens it, "./Game Data/..."
    std::function<bool(const std::string& path, std::string* error)> write;
};

// rfind with position 0 only tests for a prefix. A path that starts with root plus "/" loses that
// prefix, so root/X lands at output/X. Any other path is appended whole after output and "/".
std::string insideTree(const std::string& output, const std::string& gamePath)
{
    std::string prefix = std::string(dataFiles::root) + "/";
    return output + "/" + (gamePath.rfind(prefix, 0) == 0 ? gamePath.substr(prefix.size()) : gamePath);
}

// Plain concatenation with no separator added, so the file name is joined straight onto
// bitmapsDir.
std::string bitmap(const std::string& file) { return std::string(dataFiles::bitmapsDir) + file; }

// make is captured by value and only called when the job runs, so no picture is drawn while jobs
// are being queued.
void addPicture(std::vector<Job>& jobs, const std::string& file, std::function<Image()> make)
{
    jobs.push_back({file, [make](const std::string& path, std::string* error) { return writeWhole(path, encodeBmp(make()), error); }});
}

// Sounds peak at 80 % of full scale; the selection beep, heard on every
// move of a menu, softer.
void addSound(std::vector<Job>& jobs, const std::string& file, Wave (*make)(), double peak = 0.8)
{
    // The wave is synthesised only when the job runs, then converted with the given peak and
    // encoded as WAV.
    jobs.push_back({file, [make, peak](const std::string& path, std::string* error) {
                        return writeWhole(path, encodeWav(toPcm(make(), peak)), error);
                    }});
}

void addText(std::vector<Job>& jobs, const std::string& file, std::function<bool(std::string*, std::string*)> make)
{
    jobs.push_back({file, [make](const std::string& path, std::string* error) {
                        std::string text;
                        // Short-circuit: if make fails, writeText is never called and error keeps
                        // make's message.
                        return make(&text, error) && writeText(path, text, error);
                    }});
}

void pictureJobs(std::vector<Job>& jobs)
{
    // Each cast member gives two jobs, its sheet and its portrait. The look is copied into both
    // closures, so they do not refer back into the castMembers() list.
    for (const CastMember& m : castMembers()) {
        FigureLook look = m.look;
        addPicture(jobs, bitmap(m.sheet), [look] { return makeSheet(look); });
        addPicture(jobs, bitmap(m.portrait), [look] { return makePortrait(look); });
    }
    addPicture(jobs, dataFiles::authorPortrait, [] { return makePortrait(authorLook()); });
    addPicture(jobs, dataFiles::scruffyPortrait, [] { return makePortrait(scruffyLook()); });
    addPicture(jobs, dataFiles::loadingScreen, makeLoadingScreen);
    addPicture(jobs, bitmap("Door.bmp"), makeDoorSheet);
    addPicture(jobs, bitmap("Moored.bmp"), makeMooredShipSheet);
    addPicture(jobs, bitmap("Gull.bmp"), makeGullSheet);
    addPicture(jobs, bitmap("Cat.bmp"), makeCatSheet);
    addPicture(jobs, bitmap("Lantern.bmp"), makeLanternSheet);
    // Each town builds one TownPicture that yields two files: the front at the job's own path and
    // the mask as "<name>Behind.bmp" in the same folder.
    const std::pair<const char*, TownPicture (*)()> towns[] = {{"Davit", makeDavit}, {"Tavern", makeTavern}, {"Cottage", makeCottage}};
    for (const auto& [name, make] : towns) {
        std::string mapName = name;
        auto build = make;
        jobs.push_back({bitmap(mapName + "Front.bmp"), [build, mapName](const std::string& path, std::string* error) {
                            TownPicture t = build();
                            // Keeps everything up to and including the last '/'. With no '/',
                            // rfind gives npos, npos + 1 wraps to 0, and the folder is empty.
                            std::string folder = path.substr(0, path.rfind('/') + 1);
                            // The mask is written only if the front was, so a failure leaves the
                            // front's message in error.
                            return writeWhole(path, encodeBmp(t.front), error) &&
                                   writeWhole(folder + mapName + "Behind.bmp", encodeBmp(t.mask), error);
                        }});
    }
}

void navalJobs(std::vector<Job>& jobs)
{
    // The two logo screens and the two boarding prompts each come from one generator with a flag.
    addPicture(jobs, dataFiles::navalLogo, [] { return makeNavalLogo(false); });
    addPicture(jobs, dataFiles::navalLoadComplete, [] { return makeNavalLogo(true); });
    addPicture(jobs, dataFiles::ocean, makeOcean);
    addPicture(jobs, dataFiles::playerShip, makePlayerShip);
    addPicture(jobs, dataFiles::enemyShip, makeEnemyShip);
    addPicture(jobs, dataFiles::cannonball, makeBall);
    addPicture(jobs, dataFiles::splashPicture, makeSplash);
    addPicture(jobs, dataFiles::explosionPicture, makeExplosion);
    addPicture(jobs, dataFiles::damagedShip, makeDamagedShip);
    addPicture(jobs, dataFiles::sunkShip, makeSunkShip);
    addPicture(jobs, dataFiles::boardingYes, [] { return makeBoardingPrompt(true); });
    addPicture(jobs, dataFiles::boardingNo, [] { return makeBoardingPrompt(false); });
    addPicture(jobs, dataFiles::defeatPicture, makeDefeatPrompt);
    addPicture(jobs, dataFiles::navalVictory, makeNavalVictory);
}

void battleJobs(std::vector<Job>& jobs)
{
    // The file arrays are indexed from 0 but the generators count frames from 1, so decks[0] is
    // makeDeck(1). The loop counts 5, 8, 7 and 5 must not exceed the sizes of the dataFiles arrays
    // they index.
    for (int i = 0; i < 5; ++i) addPicture(jobs, dataFiles::decks[i], [i] { return makeDeck(i + 1); });
    for (int i = 0; i < 8; ++i) {
        addPicture(jobs, dataFiles::heroBreath[i], [i] { return makeHeroBreath(i + 1); });
        addPicture(jobs, dataFiles::enemyBreath[i], [i] { return makeBadBreath(i + 1); });
    }
    for (int i = 0; i < 7; ++i) addPicture(jobs, dataFiles::enemyDeath[i], [i] { return makeBadDeath(i + 1); });
    for (int i = 0; i < 5; ++i) addPicture(jobs, dataFiles::victoryLayers[i], [i] { return makeVictoryLayer(i + 1); });
    addPicture(jobs, dataFiles::heroSlash, makeHeroSlash);
    addPicture(jobs, dataFiles::enemySlash, makeBadSlash);
    addPicture(jobs, dataFiles::youAreDead, makeYouAreDead);
}

void soundJobs(std::vector<Job>& jobs)
{
    // Only the beep overrides the default peak of 0.8.
    addSound(jobs, dataFiles::beepSound, beepSound, 0.55);
    addSound(jobs, dataFiles::creditsMusic, creditsTune);
    addSound(jobs, dataFiles::townMusic, townTune);
    addSound(jobs, dataFiles::battleMusic, battleTune);
    addSound(jobs, dataFiles::itemSound, salvationSound);
    addSound(jobs, dataFiles::cannonSound, cannonSound);
    addSound(jobs, dataFiles::hitSound, hitSound);
    addSound(jobs, dataFiles::splashSound, splashSound);
    addSound(jobs, dataFiles::deflectSound, deflectSound);
    addSound(jobs, dataFiles::defeatLaugh, wickedLaugh);
    addSound(jobs, dataFiles::heroHitSound, oofSound);
    addSound(jobs, dataFiles::heroMissSound, swingSound);
    addSound(jobs, dataFiles::enemyHitSound, ughSound);
    addSound(jobs, dataFiles::enemyMissSound, swooshSound);
    addSound(jobs, dataFiles::commandSound, leverSound);
    addSound(jobs, dataFiles::targetSound, clangSound);
    addSound(jobs, dataFiles::deathSound, screamSound);
    addSound(jobs, dataFiles::defeatSound, villainLaugh);
    addSound(jobs, dataFiles::victorySound, victoryLaugh);
}

void videoJobs(std::vector<Job>& jobs)
{
    // The video writers already have the job's signature and write their own files, so no encoding
    // wrapper is needed.
    jobs.push_back({dataFiles::splashVideo, writeSplashVideo});
    jobs.push_back({dataFiles::introVideo, writeIntroVideo});
    // slot is captured by value, so each of the four jobs writes its own slot.
    for (int slot = 0; slot < 4; ++slot)
        jobs.push_back({dataFiles::waterVideos[slot], [slot](const std::string& path, std::string* error) { return writeWaterVideo(path, slot, error); }});
}

void textJobs(std::vector<Job>& jobs, const std::string& source)
{
    // A factory: given a path relative to the source folder, it returns a text generator that
    // reads that file as it is.
    auto copy = [source](const std::string& relative) {
        return [source, relative](std::string* text, std::string* error) { return readText(source + "/" + relative, text, error); };
    };
    for (const char* map : dataFiles::mapFiles) {
        // Cuts portTownDir off by length alone, which assumes every mapFiles entry starts with it.
        // The rest of the name is looked for under "Port Town/" in the source folder.
        std::string name = std::string(map).substr(std::string(dataFiles::portTownDir).size());
        addText(jobs, map, copy("Port Town/" + name));
    }
    addText(jobs, dataFiles::itemsFile, copy("Data/items.txt"));
    addText(jobs, dataFiles::storyFile, [source](std::string* text, std::string* error) {
        std::string outline;
        Outline story;
        if (!readText(source + "/Story/family.story", &outline, error)) return false;
        // Parse errors get the source file's name as a prefix. Read errors pass through as
        // readText wrote them.
        if (!parseOutline(outline, &story, error)) {
            *error = "Story/family.story: " + *error;
            return false;
        }
        *text = storyFileText(story);
        return true;
    });
    // Two crowded versions of Davit, one with 100 townsfolk and one with 500. Each job reads and
    // parses Davit.txt for itself.
    const int crowds[2] = {100, 500};
    for (int i = 0; i < 2; ++i) {
        int townsfolk = crowds[i];
        addText(jobs, dataFiles::funMaps[i], [source, townsfolk](std::string* text, std::string* error) {
            std::string davit;
            MapDescription map;
            if (!readText(source + "/Port Town/Davit.txt", &davit, error) || !parseMap(davit, &map, error)) return false;
            *text = mapText(crowdedMap(map, makeDavit().mask, townsfolk, uint32_t(townsfolk)));
            return true;
        });
    }
}

}  // namespace

// Jobs are queued and run in this order: text, pictures (town, naval, battle), sounds, videos. An
// empty result means every queued file was written.
std::vector<std::string> forgeTree(const std::string& source, const std::string& output, Family family)
{
    std::vector<Job> jobs;
    if (family == Family::all || family == Family::text) textJobs(jobs, source);
    if (family == Family::all || family == Family::pictures) {
        pictureJobs(jobs);
        navalJobs(jobs);
        battleJobs(jobs);
    }
    if (family == Family::all || family == Family::sounds) soundJobs(jobs);
    if (family == Family::all || family == Family::videos) videoJobs(jobs);
    std::vector<std::string> failures;
    for (const Job& job : jobs) {
        // A fresh error string for each job, so one message never leaks into the next.
        std::string error;
        if (!job.write(insideTree(output, job.file), &error)) failures.push_back(error);
    }
    return failures;
}

