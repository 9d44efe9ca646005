// The sounds load as the game loads them, last long enough and are heard.
#include "data_files.h"
#include "headless.h"
#include "output.h"
#include "tree_paths.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

std::vector<int> pcm(const std::string& gamePath)
{
    std::string bytes, error;
    EXPECT_TRUE(readText(inRun(gamePath), &bytes, &error)) << error;
    std::vector<int> samples;
    for (size_t at = 44; at + 1 < bytes.size(); at += 2) samples.push_back(int16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8));
    return samples;
}

TEST(Sounds, EveryWaveLoadsWithAllegro)
{
    startHeadlessAllegro();
    for (const std::string& file : listedFiles(".wav")) {
        SAMPLE* sample = load_sample(inRun(file).c_str());
        ASSERT_NE(sample, nullptr) << file;
        EXPECT_EQ(sample->bits, 16) << file;
        EXPECT_EQ(sample->freq, 22050) << file;
        EXPECT_GT(sample->len, 1000u) << file;
        destroy_sample(sample);
    }
}

TEST(Sounds, EverySoundIsHeardAndNoneClips)
{
    for (const std::string& file : listedFiles(".wav")) {
        std::vector<int> s = pcm(file);
        int peak = 0;
        double energy = 0;
        for (int v : s) peak = std::max(peak, std::abs(v)), energy += double(v) * v;
        double rms = std::sqrt(energy / double(s.size())) / 32768.0;
        EXPECT_GT(peak, 32768 / 2) << file;
        EXPECT_LT(peak, 32767) << file;
        EXPECT_GT(rms, 0.02) << file;
    }
}

TEST(Sounds, TunesLoopForTwentySecondsWithoutASeam)
{
    for (const char* file : {dataFiles::townMusic, dataFiles::creditsMusic, dataFiles::battleMusic}) {
        std::vector<int> s = pcm(file);
        EXPECT_GE(double(s.size()) / 22050.0, 20.0) << file;
        // The jump from the last sample back to the first is no bigger than
        // the jumps inside the tune.
        int largest = 0;
        for (size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - s[i - 1]));
        EXPECT_LE(std::abs(s.front() - s.back()), largest) << file;
        // Music plays all the way through: no silent stretch of a second.
        for (size_t at = 0; at + 22050 <= s.size(); at += 22050) {
            int loudest = 0;
            for (size_t i = at; i < at + 22050; ++i) loudest = std::max(loudest, std::abs(s[i]));
            EXPECT_GT(loudest, 3000) << file << " second " << at / 22050;
        }
    }
}

}  // namespace
