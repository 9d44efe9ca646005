/*
 * Maps each BattleSound value by position to a data file, loads every one with loadSampleOrDie,
 * and plays them through Allegro. Every play request is logged in history, whether or not its
 * sample is loaded.
 */
#include "battle_sounds.h"

#include "data_files.h"
#include "loaders.h"

#include <allegro.h>

namespace {
// The order must follow the BattleSound enumerators because load indexes this table by enum value;
// the static_assert catches only a count mismatch.
const char* const soundFiles[] = {
    dataFiles::battleMusic,    dataFiles::heroHitSound, dataFiles::heroMissSound, dataFiles::enemyHitSound,
    dataFiles::enemyMissSound, dataFiles::commandSound, dataFiles::targetSound,   dataFiles::deathSound,
};
static_assert(sizeof soundFiles / sizeof soundFiles[0] == static_cast<int>(BattleSound::count));

constexpr int fullVolume = 255;
constexpr int centrePan = 128;
constexpr int normalFrequency = 1000;
}

void playOnce(SAMPLE* sample)
{
    if (sample) play_sample(sample, fullVolume, centrePan, normalFrequency, 0);
}

BattleSounds::~BattleSounds() { release(); }

void BattleSounds::load()
{
    // Releasing first frees any earlier samples and clears the history, so loading twice neither
    // leaks nor keeps stale entries.
    release();
    for (int i = 0; i < static_cast<int>(BattleSound::count); ++i) samples[i] = loadSampleOrDie(soundFiles[i]);
}

void BattleSounds::release()
{
    for (SAMPLE*& sample : samples) {
        if (!sample) continue;
        stop_sample(sample);
        destroy_sample(sample);
        sample = nullptr;
    }
    history.clear();
}

void BattleSounds::play(BattleSound which)
{
    history.push_back(which);
    playOnce(samples[static_cast<int>(which)]);
}

void BattleSounds::startMusic()
{
    history.push_back(BattleSound::music);
    // The last play_sample argument 1 loops the music; stopMusic ends it without adding to the
    // history.
    if (SAMPLE* music = samples[static_cast<int>(BattleSound::music)])
        play_sample(music, fullVolume, centrePan, normalFrequency, 1);
}

void BattleSounds::stopMusic()
{
    if (SAMPLE* music = samples[static_cast<int>(BattleSound::music)]) stop_sample(music);
}
