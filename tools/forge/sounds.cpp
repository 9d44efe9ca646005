/*
 * Builds each effect as a float Wave from a few private generators: filtered noise bursts, pitch
 * sweeps, decaying sine partials, sliding-band whooshes and laughs. It layers them with mixInto at
 * offsets set by samplesFor, often with the voice and pluck helpers. Each noise source gets a
 * fixed seed, so every run renders the same samples. The waves are not normalised here; levels are
 * relative gains within each effect.
 */
#include "sounds.h"

#include "encode.h"

#include <cmath>

namespace {

constexpr double pi = 3.14159265358979323846;

Wave blank(double seconds) { return Wave(size_t(samplesFor(seconds)), 0.0f); }

// Filtered noise shaped by an envelope: the body of most effects.
Wave noiseBurst(double seconds, Biquad filter, double attack, double decay, uint32_t seed)
{
    Wave w = blank(seconds);
    NoiseSource noise(seed);
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / soundRate;
        w[i] = float(filter.run(noise.next()) * envelope(t, attack, decay));
    }
    return w;
}

// The pitch starts at fromHz and approaches toHz exponentially with rate 12 per second. At 0.25 s
// the remaining gap is e^-3, about 5%. Phase is accumulated, so the changing pitch has no jumps.
Wave sweep(double seconds, double fromHz, double toHz, double decay)
{
    Wave w = blank(seconds);
    double phase = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / soundRate;
        double hz = toHz + (fromHz - toHz) * std::exp(-t * 12);
        phase += 2 * pi * hz / soundRate;
        w[i] = float(std::sin(phase) * envelope(t, 0.002, decay));
    }
    return w;
}

Wave partials(double seconds, const double* ratios, const double* gains, int count, double hz, double decay)
{
    Wave w = blank(seconds);
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / soundRate, s = 0;
        // Partial k fades with time constant decay / (1 + k), so higher partials die sooner; with
        // decay 0.5 the fifth partial's constant is 0.1 s.
        for (int k = 0; k < count; ++k) s += gains[k] * std::sin(2 * pi * hz * ratios[k] * t) * std::exp(-t * (1 + k) / decay);
        w[i] = float(s * envelope(t, 0.001, 10));
    }
    return w;
}

// A whoosh: noise through a band that slides from one pitch to another.
Wave whoosh(double seconds, double fromHz, double toHz, uint32_t seed)
{
    Wave w = blank(seconds);
    NoiseSource noise(seed);
    Biquad band = bandPass(fromHz, 2);
    for (size_t i = 0; i < w.size(); ++i) {
        // Here t is the fraction of the whole sound, from 0 to 1, not seconds, so the slide and
        // the sin² swell always span the full length.
        double t = double(i) / w.size();
        // The band is rebuilt only every 64 samples. The new filter takes over the old one's
        // history so the output has no click at the change.
        if (i % 64 == 0) {
            Biquad next = bandPass(fromHz + (toHz - fromHz) * t, 2);
            next.x1 = band.x1, next.x2 = band.x2, next.y1 = band.y1, next.y2 = band.y2;
            band = next;
        }
        w[i] = float(band.run(noise.next()) * std::sin(pi * t) * std::sin(pi * t));
    }
    return w;
}

// "Ha" syllables: breath, then the vowel, falling in pitch.
Wave laugh(int syllables, double f0, double fall, double length, double gap, uint32_t seed)
{
    // The extra 0.3 s leaves room for the last syllable's tail and the echo; wickedLaugh's buffer
    // is 6 × 0.21 + 0.3 = 1.56 s.
    Wave w = blank(syllables * (length + gap) + 0.3);
    for (int k = 0; k < syllables; ++k) {
        // Each syllable is lower than the one before; for wickedLaugh the sixth is 190 × 0.94^5 ≈
        // 139 Hz.
        double hz = f0 * std::pow(fall, k);
        Wave v = voice(length, hz * 1.1, hz * 0.9, 780, 1250, 2600, 0.12, seed + uint32_t(k));
        for (size_t i = 0; i < v.size(); ++i) {
            double t = double(i) / v.size();
            // The shape rises, returns to zero at t = 1/1.4 ≈ 0.71 and stays silent after that;
            // the first 15% is also halved.
            v[i] *= float(std::sin(pi * std::min(1.0, t * 1.4)) * (t < 0.15 ? 0.5 : 1.0));
        }
        Wave h = noiseBurst(0.05, bandPass(1500, 1), 0.005, 0.03, seed + 100 + uint32_t(k));
        int at = samplesFor(k * (length + gap));
        mixInto(w, h, at, 0.3f);
        // The breath burst starts the syllable and the vowel follows 30 ms later.
        mixInto(w, v, at + samplesFor(0.03), 1.0f);
    }
    // A touch of room: one soft echo.
    Wave echo = w;
    // The echo reads from a copy, so the samples it adds are not mixed in again as the loop runs.
    mixInto(w, echo, samplesFor(0.09), 0.25f);
    return w;
}

}  // namespace

Wave beepSound()
{
    Wave w = blank(0.08);
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / soundRate;
        // Fades in over the first 5 ms and out over the last 5 ms of the 80 ms tone to avoid
        // clicks.
        double edge = std::min(1.0, std::min(t, 0.08 - t) / 0.005);
        w[i] = float(std::sin(2 * pi * 1320 * t) * edge);
    }
    return w;
}

Wave cannonSound()
{
    Wave w = noiseBurst(1.2, lowPass(700, 0.7), 0.003, 0.25, 11);
    // A low rumble, a sine thump falling from 110 to 38 Hz, and a short high crack at the start.
    mixInto(w, sweep(0.6, 110, 38, 0.22), 0, 1.4f);
    mixInto(w, noiseBurst(0.15, highPass(2000, 0.7), 0.001, 0.03, 12), 0, 0.6f);
    return w;
}

Wave hitSound()
{
    Wave w = noiseBurst(0.8, bandPass(900, 0.8), 0.002, 0.18, 21);
    mixInto(w, sweep(0.4, 160, 60, 0.12), 0, 1.0f);
    // Six tiny high bursts, 45 ms apart from 20 ms on (the last at 0.245 s), over a mid-band
    // crash.
    for (int k = 0; k < 6; ++k) mixInto(w, noiseBurst(0.03, highPass(2500, 1), 0.0005, 0.008, 22 + uint32_t(k)), samplesFor(0.02 + k * 0.045), 0.7f);
    return w;
}

Wave splashSound()
{
    Wave w = noiseBurst(0.7, bandPass(1800, 0.6), 0.03, 0.16, 31);
    NoiseSource dice(33);
    for (int k = 0; k < 8; ++k) {
        // Noise in about -1..1 puts each blip between about 500 and 1500 Hz, and each blip sweeps
        // up from 0.6 to 1.6 times that.
        double hz = 500 + (dice.next() + 1) * 500;
        Wave blip = sweep(0.06, hz * 0.6, hz * 1.6, 0.02);
        mixInto(w, blip, samplesFor(0.1 + k * 0.05), 0.15f);
    }
    return w;
}

Wave deflectSound()
{
    // The ratios are not whole numbers, so the partials give a ringing metal tone rather than a
    // pitched note.
    const double ratios[5] = {1, 2.76, 5.4, 8.93, 13.3};
    const double gains[5] = {1, 0.7, 0.5, 0.3, 0.2};
    return partials(1.2, ratios, gains, 5, 520, 0.5);
}

Wave clangSound()
{
    const double ratios[4] = {1, 2.41, 3.9, 6.2};
    const double gains[4] = {1, 0.6, 0.4, 0.25};
    return partials(0.3, ratios, gains, 4, 880, 0.08);
}

Wave leverSound()
{
    Wave w = blank(0.18);
    for (int k = 0; k < 3; ++k) mixInto(w, noiseBurst(0.03, bandPass(2200 - k * 500, 3), 0.0005, 0.006, 41 + uint32_t(k)), samplesFor(k * 0.05), 1.0f);
    mixInto(w, sweep(0.05, 300, 200, 0.01), samplesFor(0.1), 0.4f);
    return w;
}

Wave wickedLaugh() { return laugh(6, 190, 0.94, 0.15, 0.06, 51); }
Wave villainLaugh()
{
    Wave w = laugh(5, 120, 0.97, 0.2, 0.07, 61);
    Wave ba = voice(0.22, 100, 140, 700, 1100, 2400, 0.05, 69);
    // The rising "ba" sits alone in the first 0.3 s, and the laugh starts as that slot ends.
    Wave out = blank(0.3);
    mixInto(out, ba, 0, 1.0f);
    Wave all = blank(1.9);
    mixInto(all, out, 0, 1.0f);
    mixInto(all, w, samplesFor(0.3), 1.0f);
    return all;
}
Wave victoryLaugh() { return laugh(5, 240, 0.96, 0.12, 0.05, 71); }

Wave oofSound()
{
    Wave w = voice(0.22, 160, 105, 350, 800, 2300, 0.15, 81);
    // The envelope on top of the voice cuts it to a short grunt: a 10 ms rise, then decay with
    // time constant 80 ms.
    for (size_t i = 0; i < w.size(); ++i) w[i] *= float(envelope(double(i) / soundRate, 0.01, 0.08));
    mixInto(w, noiseBurst(0.15, bandPass(3000, 1), 0.01, 0.05, 82), samplesFor(0.08), 0.25f);
    return w;
}

Wave ughSound()
{
    Wave w = voice(0.3, 130, 88, 620, 1200, 2500, 0.25, 91);
    for (size_t i = 0; i < w.size(); ++i) w[i] *= float(envelope(double(i) / soundRate, 0.02, 0.11));
    return w;
}

Wave swingSound() { return whoosh(0.3, 500, 2600, 101); }
Wave swooshSound() { return whoosh(0.42, 300, 1300, 111); }

Wave screamSound()
{
    Wave w = blank(1.3);
    Wave rise = voice(0.45, 240, 390, 800, 1200, 2700, 0.08, 121);
    Wave fall = voice(0.8, 390, 190, 760, 1150, 2600, 0.12, 122);
    // The rise fades in over 50 ms and the fall fades linearly to silence. The fall starts at 0.45
    // s, just as the 0.45 s rise ends, so the whole cry lasts 1.25 s of the 1.3 s buffer.
    for (size_t i = 0; i < rise.size(); ++i) rise[i] *= float(std::min(1.0, double(i) / samplesFor(0.05)));
    for (size_t i = 0; i < fall.size(); ++i) fall[i] *= float(1.0 - double(i) / fall.size());
    mixInto(w, rise, 0, 1.0f);
    mixInto(w, fall, samplesFor(0.45), 1.0f);
    return w;
}

Wave salvationSound()
{
    Wave w = blank(1.8);
    // MIDI notes C, E and G over two octaves from 72 (523.25 Hz), plucked 70 ms apart.
    const int notes[6] = {72, 76, 79, 84, 88, 91};
    for (int k = 0; k < 6; ++k) mixInto(w, pluck(midiToHz(notes[k]), 1.4, 0.6, 131 + uint32_t(k)), samplesFor(k * 0.07), 0.6f);
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / soundRate;
        // A 1046.5 Hz tone (MIDI 84) swells and fades over the 1.8 s, with a 7 Hz tremolo that
        // moves its level between 0.2 and 1.0.
        w[i] += float(0.15 * std::sin(2 * pi * 1046.5 * t) * std::sin(pi * t / 1.8) * (0.6 + 0.4 * std::sin(2 * pi * 7 * t)));
    }
    return w;
}

Wave splashJingle()
{
    Wave w = blank(4.0);
    mixInto(w, whoosh(1.6, 200, 900, 141), 0, 0.5f);
    // D, A, D and F sharp, plucked every 0.18 s from 1.0 s; a sustained D (MIDI 74) joins at 1.9 s
    // and runs to 3.9 s.
    const int notes[4] = {62, 69, 74, 78};
    for (int k = 0; k < 4; ++k) mixInto(w, pluck(midiToHz(notes[k]), 2.2, 0.55, 142 + uint32_t(k)), samplesFor(1.0 + k * 0.18), 0.7f);
    const double ratios[3] = {1, 2.0, 3.0};
    const double gains[3] = {1, 0.3, 0.1};
    mixInto(w, partials(2.0, ratios, gains, 3, midiToHz(74), 0.8), samplesFor(1.9), 0.5f);
    // A linear fade over the last 0.3 s, falling from 1 toward 0 at the end of the 4 s buffer.
    for (size_t i = w.size() - size_t(samplesFor(0.3)); i < w.size(); ++i) w[i] *= float(double(w.size() - i) / samplesFor(0.3));
    return w;
}
