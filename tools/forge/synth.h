// Sound made by code: a float buffer at the WAV rate, the few oscillators,
// filters and envelopes the game's effects and tunes are built from.
#pragma once

#include <cstdint>
#include <vector>

using Wave = std::vector<float>;

int samplesFor(double seconds);

// A two-pole resonant filter (RBJ biquad), run sample by sample.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double run(double x);
};
Biquad lowPass(double cutoff, double q);
Biquad highPass(double cutoff, double q);
Biquad bandPass(double centre, double q);

// Noise from the forge's own generator, so every run sounds the same.
struct NoiseSource {
    uint32_t state;
    explicit NoiseSource(uint32_t seed) : state(seed | 1u) {}
    double next();  // -1 .. 1
};

// Adds `part` into `into` from sample `at` on; with `loop` the part wraps
// around the end instead of being cut, so a tune's tail rings into its start.
void mixInto(Wave& into, const Wave& part, int at, float gain, bool loop = false);

// Attack and release in seconds around a sustain; exponential decay otherwise.
double envelope(double t, double attack, double decayTime);

// Scales to the given peak (0..1 of full scale) and converts to 16-bit PCM.
std::vector<int16_t> toPcm(const Wave& wave, double peak);

double midiToHz(int note);
// One voice sung on a vowel: f0 glides from `fromHz` to `toHz`; formants in Hz.
Wave voice(double seconds, double fromHz, double toHz, double f1, double f2, double f3, double breath, uint32_t seed);
// A plucked string (Karplus-Strong).
Wave pluck(double hz, double seconds, double brightness, uint32_t seed);
