/*
 * Runs a modal prompt loop over the page being composed. Each pass grows the box one step from the
 * target's centre, copies the world's page onto a private canvas, draws the frame and the
 * stretched picture, shows the canvas and waits for the next frame. The loop ends once Enter is
 * down. Boarding prompts switch between the YES and No pictures with the arrows.
 */
#include "prompts.h"

#include "keys.h"
#include "pacing.h"
#include "pages.h"

#include <allegro.h>

namespace {
enum class PromptKind { boarding, defeat };

// Any one edge at or past its target counts, so growth stops at the first edge to arrive.
bool reached(const PromptBox& box, const PromptBox& target)
{
    return box.left <= target.left || box.right >= target.right || box.top <= target.top ||
           box.bottom >= target.bottom;
}

// Three one-pixel rings are drawn outside the box: grey, white, grey.
void drawFrame(BITMAP* canvas, const PromptBox& box)
{
    int grey = makecol(204, 204, 204);
    rect(canvas, box.left, box.top, box.right, box.bottom, grey);
    rect(canvas, box.left - 1, box.top - 1, box.right + 1, box.bottom + 1, makecol(255, 255, 255));
    rect(canvas, box.left - 2, box.top - 2, box.right + 2, box.bottom + 2, grey);
}

int runPrompt(const NavalWorld& world, PromptKind kind, const PromptBox& target)
{
    // The canvas takes the page's size, or 600 x 480 with no page. If it cannot be made, the
    // prompt shows nothing.
    BITMAP* canvas = create_bitmap(world.page ? world.page->w : 600, world.page ? world.page->h : 480);
    if (!canvas) return 1;  // No, or the defeat prompt's only answer
    clear_bitmap(canvas);
    // The box starts as a single point at the target's centre; the fields are left, right, top,
    // bottom.
    PromptBox box{(target.left + target.right) / 2, (target.left + target.right) / 2,
                  (target.top + target.bottom) / 2, (target.top + target.bottom) / 2};
    int choice = 1;
    // When Enter is already down, no frame is drawn and the answer is 1.
    while (!keyDown(KEY_ENTER)) {
        growPromptBox(box, target);
        if (world.page) blit(world.page, canvas, 0, 0, 0, 0, canvas->w, canvas->h);
        drawFrame(canvas, box);
        BITMAP* picture = world.pictures.dead;
        if (kind == PromptKind::boarding) {
            if (keyDown(KEY_RIGHT))
                choice = 1;
            else if (keyDown(KEY_LEFT))
                choice = 0;
            picture = choice == 0 ? world.pictures.boardingYes : world.pictures.boardingNo;
        }
        int width = box.right - box.left;
        int height = box.bottom - box.top;
        // The picture fits inside the inner ring and waits until the box has a size.
        if (picture && width > 0 && height > 0) stretch_sprite(canvas, picture, box.left + 1, box.top + 1, width, height);
        showPage(canvas);
        waitNextFrame();
    }
    destroy_bitmap(canvas);
    return kind == PromptKind::boarding ? choice : 1;
}
}

// The longer side grows by long / short (whole division) on each end per step, the shorter by 1.
// For example, the defeat target of 500 x 200 grows by 2 and 1 from (300, 200), so the top reaches
// 100 after 100 steps, with left and right at 100 and 500. Once an edge has reached its target,
// nothing changes and the result is false.
bool growPromptBox(PromptBox& box, const PromptBox& target)
{
    if (reached(box, target)) return false;
    int width = target.right - target.left;
    int height = target.bottom - target.top;
    int sideways = 1;
    int upDown = 1;
    if (width <= height)
        upDown = width > 0 ? height / width : 1;
    else
        sideways = height > 0 ? width / height : 1;
    box.left -= sideways;
    box.right += sideways;
    box.top -= upDown;
    box.bottom += upDown;
    return true;
}

int boardingPrompt(const NavalWorld& world, int left, int right, int top, int bottom)
{
    return runPrompt(world, PromptKind::boarding, {left, right, top, bottom});
}

int defeatPrompt(const NavalWorld& world, int left, int right, int top, int bottom)
{
    // The laugh starts before the box opens and is not waited for.
    playSound(world.sounds.laugh, 255);
    return runPrompt(world, PromptKind::defeat, {left, right, top, bottom});
}
