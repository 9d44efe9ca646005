/*
 * Provides the sound building blocks that sounds.cpp layers together: two-pole filters, a seeded
 * noise source, mixing, envelopes, conversion to 16-bit PCM, a formant voice and a plucked string.
 * Times are turned into sample counts at soundRate. Each Biquad and NoiseSource carries its own
 * running state, so one object should serve one signal in order.
 */
#include "synth.h"

#include "encode.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double pi = 3.14159265358979323846;
}

int samplesFor(double seconds) { return int(std::lround(seconds * soundRate)); }

double Biquad::run(double x)
{
    // Uses the last two inputs and outputs held in the filter. Coefficients are already divided by
    // a0, so no a0 term appears.
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}

namespace {
Biquad normalised(double b0, double b1, double b2, double a0, double a1, double a2)
{
    Biquad f;
    f.b0 = b0 / a0;
    f.b1 = b1 / a0;
    f.b2 = b2 / a0;
    f.a1 = a1 / a0;
    f.a2 = a2 / a0;
    return f;
}
}

Biquad lowPass(double cutoff, double q)
{
    // w is the cutoff as an angle per sample, and alpha sets how sharp the response is from q.
    double w = 2 * pi * cutoff / soundRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    return normalised((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad highPass(double cutoff, double q)
{
    double w = 2 * pi * cutoff / soundRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    return normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad bandPass(double centre, double q)
{
    double w = 2 * pi * centre / soundRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    // Divided by a0, this form has a peak gain of 1 at the centre frequency.
    return normalised(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

double NoiseSource::next()
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Maps the low 24 bits onto roughly -1 to 1.
    return double(state & 0xFFFFFF) / double(0x7FFFFF) - 1.0;
}

void mixInto(Wave& into, const Wave& part, int at, float gain, bool loop)
{
    if (into.empty()) return;
    for (size_t i = 0; i < part.size(); ++i) {
        long index = long(at) + long(i);
        // With loop set, indexes past the end wrap to the start. Indexes still out of range are
        // skipped, so parts can hang off either end.
        if (loop) index %= long(into.size());
        if (index < 0 || index >= long(into.size())) continue;
        into[size_t(index)] += part[i] * gain;
    }
}

double envelope(double t, double attack, double decayTime)
{
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    // A linear rise to 1 over attack, then exponential decay. With attack 0.01 and decayTime 0.08,
    // t = 0.09 gives e^-1 ≈ 0.37.
    return std::exp(-(t - attack) / decayTime);
}

std::vector<int16_t> toPcm(const Wave& wave, double peak)
{
    float highest = 0;
    for (float s : wave) highest = std::max(highest, std::fabs(s));
    // The loudest sample maps to peak × 32767. With peak 0.9 and loudest 0.5, a sample of 0.5
    // becomes 29490, and a silent wave stays all zeros.
    double scale = highest > 0 ? peak * 32767.0 / highest : 0;
    std::vector<int16_t> out(wave.size());
    for (size_t i = 0; i < wave.size(); ++i) out[i] = int16_t(std::lround(std::clamp(wave[i] * scale, -32767.0, 32767.0)));
    return out;
}

// Note 69 is 440 Hz and each 12 notes double it, so 81 gives 880 Hz.
double midiToHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

Wave voice(double seconds, double fromHz, double toHz, double f1, double f2, double f3, double breath, uint32_t seed)
{
    int n = samplesFor(seconds);
    Wave source(size_t(n), 0.0f);
    NoiseSource noise(seed);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        double t = double(i) / n;
        double hz = fromHz + (toHz - fromHz) * t;
        // A 5.5 Hz vibrato of ±1.5% on top of a linear glide from fromHz to toHz.
        hz *= 1.0 + 0.015 * std::sin(2 * pi * 5.5 * i / soundRate);
        phase += hz / soundRate;
        phase -= std::floor(phase);
        // A glottal pulse: a sawtooth rich in harmonics, softened a little.
        double pulse = 1.0 - 2.0 * phase;
        source[size_t(i)] = float(pulse * (1 - breath) + noise.next() * breath);
    }
    // The three formant bands narrow with q 6, 8 and 10 and are weighted 1, 0.6 and 0.3.
    Biquad a = bandPass(f1, 6), b = bandPass(f2, 8), c = bandPass(f3, 10);
    Wave out(static_cast<size_t>(n), 0.0f);
    for (int i = 0; i < n; ++i) {
        double s = source[size_t(i)];
        out[size_t(i)] = float(a.run(s) * 1.0 + b.run(s) * 0.6 + c.run(s) * 0.3);
    }
    return out;
}

Wave pluck(double hz, double seconds, double brightness, uint32_t seed)
{
    int n = samplesFor(seconds);
    // The delay line is one period long, at least 2 samples, and starts filled with noise.
    int period = std::max(2, int(std::lround(soundRate / hz)));
    std::vector<double> line(static_cast<size_t>(period), 0.0);
    NoiseSource noise(seed);
    for (double& v : line) v = noise.next();
    Wave out(static_cast<size_t>(n), 0.0f);
    double last = 0;
    for (int i = 0; i < n; ++i) {
        size_t k = size_t(i % period);
        double v = line[k];
        double next = line[(k + 1) % size_t(period)];
        // Each pass blends a sample with its neighbour, weighted by brightness, and scales it by
        // 0.996, so the tone loses treble and level as it rings.
        line[k] = (v * brightness + next * (1 - brightness)) * 0.996;
        last = v;
        out[size_t(i)] = float(last);
    }
    return out;
}
