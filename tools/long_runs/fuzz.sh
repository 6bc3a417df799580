#!/usr/bin/env bash
# The long fuzzing of the game's readers of outside data, outside CI; tests/commands/fuzz.sh runs a short form.
#
#   tools/long_runs/fuzz.sh [RUNS] [SEED]   RUNS (100000) damaged inputs for each reader: every save record, the
#                                           preferences, the legacy profile's binary and JSON files, the text-input
#                                           plugin's messages, the geo-IP answer, the remote values, and the A/B-test answer and its cache; the inputs
#                                           grow from the files of a new, a mid-bracket profile and one that has won two brackets
#
# SANITIZED_BUILD_FOLDER names a build with the sanitizers (default: build-sanitize), BUILD_FOLDER the build that plays
# the profiles (default: build). JOBS (4) readers run at once. A reader that breaks says FAILED, and the input that
# broke it is kept in fuzz-failure-<reader> of the current folder.
set -euo pipefail
tools=$(cd "$(dirname "$0")" && pwd)
BUILD_FOLDER=$(cd "${BUILD_FOLDER:-$tools/../../build}" && pwd)
sanitized=$(cd "${SANITIZED_BUILD_FOLDER:-$tools/../../build-sanitize}" && pwd)
runs=${1:-100000}
seed=${2:-1}
jobs=${JOBS:-4}
keep=$PWD
# The command tests' ground: a scratch folder that is the working one and goes at the end, and fail.
source "$tools/../../tests/commands/support.bash"
work=$scratch
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The profiles whose files the inputs start from.
printf '%s\n' "until MenuHome 30" "autoplay win until MenuTournamentTicket 3" >mid.play
printf '%s\n' "until MenuHome 30" "autoplay win videos until MenuTournamentVictory 2" >won.play
for profile in mid won; do
  "$build/playtest" --data-dir "$work/$profile" --seed 1 $profile.play >/dev/null 2>$profile.log ||
    fail "the $profile profile could not be played: $(tail -n 20 $profile.log)"
done

# The records are written and read once an input: in memory, the disk's syncs do not set the pace.
[[ -w /dev/shm ]] && export TMPDIR=/dev/shm
started=$SECONDS
# Each reader in a process of its own, so that one that breaks leaves the others running and its report stands alone.
"$sanitized/fuzz" --list 2>/dev/null | xargs -P "$jobs" -I{} sh -c \
  '"$0" {} --runs "$1" --seed "$2" --profile "$3/mid" --profile "$3/won" --keep "$4" >"$3/{}.txt" 2>"$3/{}.log" ||
   { echo "FAILED: {} broke:"; cat "$3/{}.txt"; grep -E "^fuzz:|runtime error|ERROR: |SUMMARY|^    #" "$3/{}.log" | head -n 40; exit 255; }' \
  "$sanitized/fuzz" "$runs" "$seed" "$work" "$keep" || fail "a reader broke; see above"
cat ./*.txt
echo "fuzz: $runs inputs for each reader under the sanitizers, $((SECONDS - started)) s"
