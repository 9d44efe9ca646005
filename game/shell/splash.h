// The maker's splash video at start; Escape skips it.
#pragma once

void playSplashVideo();
