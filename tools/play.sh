#!/bin/sh
# Sets everything up on a fresh Debian machine and starts the game.
cd "$(dirname "$0")/.." || exit 1
tools/install-deps.sh || exit 1
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
cmake --build build -j"$(nproc)" || exit 1
echo "Built the libraries common/ and story/ in build/."
echo "The game does not exist yet; run the tests with tools/test.sh."
