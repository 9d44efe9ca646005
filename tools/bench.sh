#!/bin/sh
# Builds the project and runs every benchmark program, printing every figure.
cd "$(dirname "$0")/.." || exit 1
tools/install-deps.sh || exit 1
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
cmake --build build -j"$(nproc)" || exit 1
status=0
for bench in $(find build -type f -name '*_bench' -perm -u+x | sort); do
  echo "=== $bench"
  "$bench" || status=1
done
exit $status
