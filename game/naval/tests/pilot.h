// A scripted captain for whole battles: it looks at the sea before every
// frame and steers for the nearest enemy not yet taken, firing both sides
// whenever they are ready, and holds the left arrow (YES) when close enough
// for a boarding prompt. Enter is tapped by the test's key script.
#pragma once

struct NavalWorld;

void boardingPilot(const NavalWorld& world);
// Steers away from every enemy instead, never firing.
void fleeingPilot(const NavalWorld& world);
// Lets go of every key the pilots hold.
void releasePilotKeys();
