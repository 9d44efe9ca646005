// The tunes: melodies and chords written as text, played by a small band of
// synthesised instruments into one seamless loop.
#include "sounds.h"

#include "encode.h"

#include <cctype>
#include <cmath>
#include <sstream>
#include <string>

namespace {

constexpr double pi = 3.14159265358979323846;

struct Note {
    int midi;       // 0 = rest
    double start;   // in eighths from the start of the tune
    double length;  // in eighths
};

// The letter gives the semitone above C. A '#' sharpens. A 'b' flattens only when a digit follows,
// so "b4" is B and "bb4" is B flat. The number is 12 * (octave + 1) + semitone: "a4" gives 69,
// "c4" 60 and "Bb2" 46. The name must start with a letter a to g, and an octave must follow.
int noteNumber(const std::string& name)
{
    static const int semitone[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    size_t i = 0;
    int n = semitone[std::tolower(name[i++]) - 'a'];
    if (i < name.size() && name[i] == '#') n += 1, ++i;
    else if (i + 1 < name.size() && name[i] == 'b' && std::isdigit(static_cast<unsigned char>(name[i + 1]))) n -= 1, ++i;
    int octave = std::stoi(name.substr(i));
    return 12 * (octave + 1) + n;
}

// "g4/2 a4/1 r/2 ...": a note name and octave (or r for a rest), then its
// length in eighths. Bar lines "|" are for the reader only.
std::vector<Note> parseMelody(const std::string& text)
{
    std::vector<Note> notes;
    std::string spaced = text;
    for (char& ch : spaced)
        if (ch == '|') ch = ' ';
    std::istringstream in(spaced);
    std::string token;
    double at = 0;
    while (in >> token) {
        size_t slash = token.find('/');
        double length = std::stod(token.substr(slash + 1));
        std::string name = token.substr(0, slash);
        // A rest moves the time on but adds no note. Start times are the running sum of lengths,
        // regardless of where the bar lines fall.
        if (name != "r") notes.push_back({noteNumber(name), at, length});
        at += length;
    }
    return notes;
}

// "G C Am D7": one chord per bar; returns root midi in the bass octave and
// whether the chord is minor.
struct Chord {
    int root;
    bool minor;
};

std::vector<Chord> parseChords(const std::string& text)
{
    std::vector<Chord> chords;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        // Only the root and a following 'm' are read, so "D7" plays as D major. Roots go to octave
        // 2: "G" gives 43 and "Am" gives 45, minor.
        std::string name(1, token[0]);
        size_t i = 1;
        if (i < token.size() && (token[i] == '#' || token[i] == 'b')) name += token[i++];
        bool minor = i < token.size() && token[i] == 'm';
        chords.push_back({noteNumber(name + "2"), minor});
    }
    return chords;
}

Wave leadTone(double hz, double seconds, double brightness)
{
    // The wave runs 0.12 s past the note so the release has room to fade.
    Wave w(size_t(samplesFor(seconds + 0.12)), 0.0f);
    double phase = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / soundRate;
        // After 0.12 s a vibrato of ±0.6 % at 5.2 Hz starts. The phase is accumulated rather than
        // computed from t, so the pitch bends without jumps.
        double vib = t > 0.12 ? 1.0 + 0.006 * std::sin(2 * pi * 5.2 * t) : 1.0;
        phase += 2 * pi * hz * vib / soundRate;
        double s = std::sin(phase) + brightness * (0.33 * std::sin(3 * phase) + 0.14 * std::sin(5 * phase) + 0.06 * std::sin(7 * phase));
        // 12 ms linear attack up to 1.0, easing down towards 0.85 while the note is held, then an
        // exponential release with a 30 ms time constant. At t = 0.012 both parts give 1.0, so the
        // envelope is continuous.
        double env = t < 0.012 ? t / 0.012 : t < seconds ? 0.85 + 0.15 * std::exp(-(t - 0.012) * 8) : 0.85 * std::exp(-(t - seconds) / 0.03);
        w[i] = float(s * env);
    }
    return w;
}

Wave bassTone(double hz, double seconds)
{
    Wave w(size_t(samplesFor(seconds)), 0.0f);
    double phase = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / soundRate;
        phase += hz / soundRate;
        // The phase is counted in cycles and wrapped to [0, 1), so 4|p - 0.5| - 1 traces a
        // triangle from 1 down to -1 and back.
        phase -= std::floor(phase);
        double tri = 4 * std::fabs(phase - 0.5) - 1;
        // The last factor ramps the tone to zero over its final 10 ms, so the note ends without a
        // step.
        w[i] = float(tri * envelope(t, 0.005, seconds * 0.6) * std::min(1.0, (seconds - t) / 0.01));
    }
    return w;
}

Wave kick()
{
    Wave w(size_t(samplesFor(0.3)), 0.0f);
    double phase = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / soundRate;
        // The pitch falls from 135 Hz towards 45 Hz while the level decays as exp(-12t).
        phase += 2 * pi * (45 + 90 * std::exp(-t * 30)) / soundRate;
        w[i] = float(std::sin(phase) * std::exp(-t * 12));
    }
    return w;
}

Wave snare(uint32_t seed)
{
    Wave w(size_t(samplesFor(0.2)), 0.0f);
    // The seed fixes the noise, so each hit sounds the same on every run.
    NoiseSource noise(seed);
    Biquad band = bandPass(2500, 0.7);
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / soundRate;
        w[i] = float((band.run(noise.next()) * 1.4 + 0.5 * std::sin(2 * pi * 190 * t)) * std::exp(-t * 22));
    }
    return w;
}

Wave hat(uint32_t seed)
{
    Wave w(size_t(samplesFor(0.05)), 0.0f);
    NoiseSource noise(seed);
    Biquad high = highPass(7000, 0.7);
    // 50 ms of high-passed noise that decays at 70 per second.
    for (size_t i = 0; i < w.size(); ++i) w[i] = float(high.run(noise.next()) * std::exp(-double(i) / soundRate * 70));
    return w;
}

enum class Style { shanty, waltz, battle, drift };

struct Tune {
    const char* melody;
    const char* chords;
    int barEighths;
    double bpm;  // quarter notes per minute
    Style style;
    double leadBrightness;
};

int chordTone(const Chord& c, int step)
{
    static const int triads[2][3] = {{0, 4, 7}, {0, 3, 7}};
    // Steps 0 to 2 are the root, third and fifth, and every further three steps climb an octave.
    // For A minor with root 45, step 4 gives 45 + 3 + 12 = 60.
    return c.root + triads[c.minor ? 1 : 0][step % 3] + 12 * (step / 3);
}

void accompany(Wave& w, const Tune& tune, const std::vector<Chord>& chords, double eighth)
{
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        const Chord& c = chords[bar];
        // Bar n starts n * barEighths eighths into the tune. Positions are turned into samples
        // from the length of one eighth.
        double barStart = bar * tune.barEighths;
        auto at = [&](double eighths) { return samplesFor((barStart + eighths) * eighth); };
        // One seed per bar, so the plucks and noise vary from bar to bar yet repeat on every run.
        uint32_t seed = uint32_t(bar * 17 + 3);
        switch (tune.style) {
        case Style::shanty:
            // On the even eighths: 0 and 4 play bass (the root, then the fifth on 4), and 2 and 6
            // strum three chord tones an octave up.
            for (int beat = 0; beat < tune.barEighths; beat += 2) {
                if (beat % 4 == 0) mixInto(w, bassTone(midiToHz(c.root + (beat == 4 ? 7 : 0)), eighth * 1.8), at(beat), 0.5f, true);
                else
                    for (int k = 1; k < 4; ++k) mixInto(w, pluck(midiToHz(chordTone(c, k) + 12), eighth * 1.6, 0.5, seed + uint32_t(k + beat)), at(beat), 0.16f, true);
            }
            break;
        case Style::waltz:
            // Bass on the first eighth, then four plucks on eighths 2 to 5 using chord steps 1 to
            // 4.
            mixInto(w, bassTone(midiToHz(c.root), eighth * 1.9), at(0), 0.5f, true);
            for (int k = 0; k < 4; ++k) mixInto(w, pluck(midiToHz(chordTone(c, k + 1) + 12), eighth * 3, 0.45, seed + uint32_t(k)), at(2 + k), 0.18f, true);
            break;
        case Style::battle:
            // Bass on every eighth, with an octave jump on each fourth one. Kick on 0 and 4, snare
            // on 2 and 6, hat on every eighth.
            for (int e = 0; e < tune.barEighths; ++e) mixInto(w, bassTone(midiToHz(c.root + (e % 4 == 3 ? 12 : 0)), eighth * 0.9), at(e), 0.38f, true);
            for (int e = 0; e < tune.barEighths; e += 4) mixInto(w, kick(), at(e), 0.7f, true);
            for (int e = 2; e < tune.barEighths; e += 4) mixInto(w, snare(seed + uint32_t(e)), at(e), 0.35f, true);
            for (int e = 0; e < tune.barEighths; ++e) mixInto(w, hat(seed + 50 + uint32_t(e)), at(e), 0.12f, true);
            break;
        case Style::drift:
            // One bass note held through the bar, and a pluck on every eighth cycling through
            // chord steps 2 to 5.
            mixInto(w, bassTone(midiToHz(c.root), eighth * tune.barEighths), at(0), 0.4f, true);
            for (int e = 0; e < tune.barEighths; ++e)
                mixInto(w, pluck(midiToHz(chordTone(c, e % 4 + 2) + 12), eighth * 2.5, 0.5, seed + uint32_t(e)), at(e), 0.13f, true);
            break;
        }
    }
}

Wave play(const Tune& tune)
{
    std::vector<Note> melody = parseMelody(tune.melody);
    std::vector<Chord> chords = parseChords(tune.chords);
    // A quarter lasts 60 / bpm seconds, so an eighth lasts 30 / bpm. The town tune at 116 bpm has
    // an eighth of about 0.259 s, and 16 bars of 8 eighths last about 33.1 s.
    double eighth = 30.0 / tune.bpm;
    // The chord count alone sets the length of the loop. Melody notes are placed by their own
    // running time, so a bar whose lengths do not add up to barEighths shifts every later note
    // against the chords.
    Wave w(size_t(samplesFor(chords.size() * tune.barEighths * eighth)), 0.0f);
    // Each note sounds for 92 % of its written length, leaving a small gap before the next.
    for (const Note& n : melody) mixInto(w, leadTone(midiToHz(n.midi), n.length * eighth * 0.92, tune.leadBrightness), samplesFor(n.start * eighth), 0.42f, true);
    accompany(w, tune, chords, eighth);
    return w;
}

const char* townMelody =
    "d4/2 g4/2 g4/1 a4/1 b4/2 | a4/2 g4/2 e4/2 d4/2 | d4/2 g4/2 g4/1 a4/1 b4/2 | a4/4 a4/4 |"
    "b4/2 d5/2 d5/1 c5/1 b4/2 | c5/2 a4/2 a4/2 c5/2 | b4/2 g4/2 a4/2 f#4/2 | g4/6 r/2 |"
    "e5/2 e5/1 d5/1 c5/2 b4/2 | c5/2 a4/2 a4/4 | d5/2 d5/1 c5/1 b4/2 a4/2 | b4/2 g4/2 g4/4 |"
    "e5/2 e5/1 d5/1 c5/2 e5/2 | d5/2 b4/2 g4/4 | a4/2 b4/2 c5/2 a4/2 | g4/6 r/2";

const char* creditsMelody =
    "a4/4 d5/2 | f5/4 e5/2 | d5/4 c5/2 | a4/6 | bb4/4 d5/2 | a4/4 g4/2 | f4/2 g4/2 a4/2 | a4/6 |"
    "a4/4 d5/2 | f5/4 g5/2 | a5/4 g5/1 f5/1 | e5/6 | f5/4 e5/2 | d5/2 c5/2 e5/2 | d5/6 | r/6";

const char* battleMelody =
    "a4/1 a4/1 c5/1 a4/1 d5/1 a4/1 e5/2 | a4/1 a4/1 c5/1 a4/1 g4/1 a4/1 e4/2 |"
    "a4/1 a4/1 c5/1 a4/1 d5/1 a4/1 e5/2 | g5/2 f5/2 e5/2 d5/2 |"
    "f5/2 e5/1 d5/1 c5/2 a4/2 | g5/2 f5/1 e5/1 d5/2 b4/2 | c5/1 b4/1 a4/1 b4/1 c5/2 e5/2 | e5/4 g#4/4 |"
    "a5/3 g5/1 e5/2 c5/2 | a4/2 c5/2 e5/4 | d5/3 c5/1 a4/2 f4/2 | d5/2 f5/2 a5/4 |"
    "f5/2 a5/2 g5/2 f5/2 | g5/2 b5/2 a5/2 g5/2 | e5/2 g#5/2 b5/2 g#5/2 | e5/4 r/4";

}  // namespace

Wave townTune()
{
    return play({townMelody, "G C G D G C D G C Am D G C G D G", 8, 116, Style::shanty, 0.7});
}

Wave creditsTune()
{
    return play({creditsMelody, "Dm Dm Bb F Gm Dm Gm A Dm Dm F C Bb Gm A Dm", 6, 84, Style::waltz, 0.35});
}

Wave battleTune()
{
    return play({battleMelody, "Am Am Am Am F G Am E Am Am Dm Dm F G E E", 8, 150, Style::battle, 0.9});
}

Wave introTune(double seconds)
{
    // Four bars of eight eighths fill the loop exactly.
    double bpm = 4 * 4 * 60.0 / seconds;
    return play({"d5/4 c5/2 a4/2 | g4/4 a4/4 | f4/2 g4/2 a4/2 c5/2 | d5/6 r/2", "Dm C Bb C", 8, bpm, Style::drift, 0.3});
}
