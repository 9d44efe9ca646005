#!/bin/sh
# Installs the Debian packages the build, the game and the tests need, and only
# those that are missing, so a second run costs nothing and needs no network.
set -e
packages="build-essential cmake pkg-config libgtest-dev libbenchmark-dev liballegro4-dev
  xvfb xdotool x11-utils tmux imagemagick clang libclang-rt-14-dev"
missing=""
for p in $packages; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y $missing
fi
