#!/bin/sh
# Sets everything up on a fresh Debian machine and starts the game.
cd "$(dirname "$0")/.." || exit 1
tools/install-deps.sh || exit 1
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
cmake --build build -j"$(nproc)" || exit 1
# The game runs from build/run/, where the forge has written "Game Data".
cd build/run || exit 1
if [ -n "$DISPLAY" ]; then
  exec ./marrowtide "$@"
fi
# No X display: start a virtual one so the game can run at all. Nothing is
# visible there; to watch, run it on a desktop, or view the virtual display
# with a VNC server such as x11vnc -display :N.
echo "No DISPLAY is set: the game needs an X display."
echo "Starting it on a virtual display (Xvfb). To run it by hand instead:"
echo "  Xvfb :99 -screen 0 800x600x24 -noreset & DISPLAY=:99 $(pwd)/marrowtide"
exec 3>.xvfb-display
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
sleep 1
display=":$(head -n 1 .xvfb-display)"
rm -f .xvfb-display
echo "Virtual display $display (Xvfb pid $xvfb); the game is running there."
DISPLAY=$display ./marrowtide "$@"
status=$?
kill "$xvfb" 2>/dev/null
exit $status
