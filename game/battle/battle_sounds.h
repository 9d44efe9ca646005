// The battle's sounds, loaded at the start of every battle and released at
// its end. Every sample plays at volume 255, centre pan, normal frequency.
#pragma once

#include <vector>

struct SAMPLE;

enum class BattleSound {
    music,        // FinalBattle.wav, looping for the whole battle
    heroHit,      // oof1.wav
    heroMiss,     // swing3.wav
    enemyHit,     // ugh2.wav
    enemyMiss,    // swoosh.wav
    commandMove,  // lever.wav
    targetMove,   // clang.wav
    enemyDies,    // Man Screams.wav
    count
};

class BattleSounds {
public:
    BattleSounds() = default;
    ~BattleSounds();
    BattleSounds(const BattleSounds&) = delete;
    BattleSounds& operator=(const BattleSounds&) = delete;

    void load();
    void release();

    void play(BattleSound which);
    void startMusic();
    void stopMusic();

    // Every sound played since load, in order (the music once per start).
    const std::vector<BattleSound>& played() const { return history; }

private:
    SAMPLE* samples[static_cast<int>(BattleSound::count)] = {};
    std::vector<BattleSound> history;
};

// Plays a sample once the way the battle plays all its sounds.
void playOnce(SAMPLE* sample);
