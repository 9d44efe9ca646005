/*
 * Applies item effects to an ItemTarget and plays their sound. One loaded sample is kept between
 * uses and replaced on the next effect.
 */
#include "item_bag.h"

#include "data_files.h"
#include "keys.h"

#include <allegro.h>

#include <algorithm>

namespace {
SAMPLE* effectSound = nullptr;

void playEffectSound()
{
    // The last sample is released before loading the next, so at most one stays loaded.
    releaseItemSound();
    effectSound = load_sample(dataFiles::itemSound);
    if (effectSound) play_sample(effectSound, 255, 128, 1000, 0);
}
}

bool applyItemEffect(ItemTarget& target, const std::string& name)
{
    if (name == "Tonic") {
        // With HP 25 of 30, a Tonic gives 30, not 35.
        target.hp = std::min(target.hp + 10, target.maxHp);
    } else if (name == "Hi-Tonic") {
        target.hp = std::min(target.hp + 50, target.maxHp);
    } else if (name == "Steroids") {
        target.maxHp += 20;
    } else if (name == "Elixir") {
        target.hp = target.maxHp;
        target.sp = target.maxSp;
    } else {
        return false;
    }
    return true;
}

bool applyItem(ItemTarget& target, const std::string& name)
{
    bool effective = applyItemEffect(target, name);
    if (effective) playEffectSound();
    // Waits on both Enter keys whether or not the item had an effect.
    waitKeyRelease(KEY_ENTER);
    waitKeyRelease(KEY_ENTER_PAD);
    return effective;
}

void releaseItemSound()
{
    if (!effectSound) return;
    destroy_sample(effectSound);
    effectSound = nullptr;
}
