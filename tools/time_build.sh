#!/usr/bin/env bash
# Times a clean build of everything, games, tests and tools, with the default preset's flags on 8 cores and without
# the compiler cache; then the rebuild after one game source file has changed. The folder is made anew and removed.
#
#     tools/time_build.sh [FOLDER] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build-timing}
jobs=${2:-8}
edited=src/match/matches/Match.cpp

milliseconds() { echo $(($(date +%s%N) / 1000000)); }

rm -rf "$folder"
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1" >/dev/null
begin=$(milliseconds)
CCACHE_DISABLE=1 cmake --build "$folder" -j "$jobs" >/dev/null
clean=$(($(milliseconds) - begin))

touch "$edited"
begin=$(milliseconds)
CCACHE_DISABLE=1 cmake --build "$folder" -j "$jobs" >/dev/null
one=$(($(milliseconds) - begin))

echo "clean build on $jobs jobs: $((clean / 1000)) s"
echo "after editing $edited: $((one / 100 / 10)).$((one / 100 % 10)) s"
rm -rf "$folder"
