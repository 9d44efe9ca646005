/*
 * Plays or stops an Allegro sample, and does nothing when the sample is null.
 */
#include "naval_world.h"

#include <allegro.h>

void playSound(SAMPLE* sample, int volume, bool loop)
{
    if (sample) play_sample(sample, volume, 128, 1000, loop ? 1 : 0);
}

void stopSound(SAMPLE* sample)
{
    if (sample) stop_sample(sample);
}
