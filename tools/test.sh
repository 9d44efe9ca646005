#!/bin/sh
# Sets everything up and runs every test: first the non-graphical tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the whole suite in the
# normal build, whose CTest summary ends the output.
cd "$(dirname "$0")/.." || exit 1
tools/install-deps.sh || exit 1
jobs=$(nproc)

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DMARROWTIDE_SANITIZE=ON \
  -DMARROWTIDE_BENCHMARKS=OFF >/dev/null || exit 1
cmake --build build-asan -j"$jobs" || exit 1
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$(pwd)/tools/lsan.supp:print_suppressions=0
(cd build-asan && ctest -LE gui --output-on-failure -j"$jobs")
sanitized=$?
unset ASAN_OPTIONS LSAN_OPTIONS

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
cmake --build build -j"$jobs" || exit 1
echo "Sanitized run (non-graphical tests): $([ $sanitized -eq 0 ] && echo passed || echo FAILED)"
(cd build && ctest --output-on-failure -j"$jobs")
normal=$?
[ $sanitized -eq 0 ] && [ $normal -eq 0 ]
