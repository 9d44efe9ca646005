// The game's sound effects and tunes, synthesised. Tunes are whole loops: the
// last note's tail rings into the first, so looping playback has no seam.
#pragma once

#include "synth.h"

Wave beepSound();
Wave cannonSound();       // explosion.wav: a broadside's report
Wave hitSound();          // explosion3.wav: a ball striking timber
Wave splashSound();       // wateresplash.wav
Wave deflectSound();      // Clang2.wav
Wave clangSound();        // clang.wav: the target cursor
Wave leverSound();        // lever.wav: the command cursor
Wave wickedLaugh();       // laughwicked2.wav
Wave villainLaugh();      // BaHahahaha.wav
Wave victoryLaugh();      // laugh4.wav
Wave oofSound();          // oof1.wav
Wave ughSound();          // ugh2.wav
Wave swingSound();        // swing3.wav
Wave swooshSound();       // swoosh.wav
Wave screamSound();       // Man Screams.wav
Wave salvationSound();    // salvation.wav
Wave splashJingle();      // the maker's splash video

Wave townTune();          // Town3.wav
Wave creditsTune();       // simpletheme.wav
Wave battleTune();        // FinalBattle.wav
Wave introTune(double seconds);  // the title video's loop, exactly `seconds` long
