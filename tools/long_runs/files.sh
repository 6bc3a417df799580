#!/usr/bin/env bash
# The long runs of the game's files, outside CI; tests/commands/kills.sh, damaged_files.sh and full_disk.sh run a
# short form of each.
#
#   tools/long_runs/files.sh kills [COUNT] [FROM]
#                                             kills the game COUNT (300) times at random moments of play, in one
#                                             profile that grows from new; after each, the next start reads every
#                                             file and has all that was saved before the kill; FROM (1) is the
#                                             first seed, which also decides the moments
#   tools/long_runs/files.sh damage [quick]   empties, cuts short, fills with garbage, gives wrong types and
#                                             extreme numbers to each file of an older game's, a new, a played
#                                             and a mid-bracket profile, then plays a match; "quick" damages each
#                                             file of the played profile in one way and plays a round
#   tools/long_runs/files.sh full             plays on a disk that takes no more, and on one that is nearly full
#
# BUILD_FOLDER names the build to run (default: build). Each run says FAILED and exits with 1 at the first fault.

set -euo pipefail
tools=$(cd "$(dirname "$0")" && pwd)
BUILD_FOLDER=$(cd "${BUILD_FOLDER:-$tools/../../build}" && pwd)
# The command tests' ground: a scratch folder that is the working one and goes at the end, and fail.
source "$tools/../../tests/commands/support.bash"
work=$scratch

# A failed run keeps its files for a look.
fail() {
  echo "FAILED: $*" >&2
  echo "the files are kept in $work" | tee "$work/FAILED" >&2
  exit 1
}

# play FOLDER SEED SCRIPT: ";" separates the script's lines. The log goes to FOLDER.log.
play() {
  tr ';' '\n' <<<"$3" | "$build/playtest" --data-dir "$work/$1" --seed "$2" 2>"$work/$1.log"
}

# What a start must not say of a file that a kill left behind.
unreadable='Error reading the file|cannot be read|unreadable|unusable|counts as empty|no JSON'

kills() {
  local count=${1:-300} first=${2:-1} i pid delay status
  # Each kill's script, in turn: matches won, lost, with videos, and random play. Autoplay also answers the offer to
  # go on with a match that a kill cut short.
  local scripts=(
    "autoplay win until MenuTournamentTicket 40"
    "autoplay lose until MenuTournamentTicket 40"
    "autoplay win videos until MenuTournamentTicket 40"
    "monkey 600"
  )
  mkdir -p profile
  for ((i = first; i < first + count; i++)); do
    # What the killed run started from, should it fail.
    rm -rf started && cp -r profile started
    tr ';' '\n' <<<"${scripts[i % ${#scripts[@]}]}" >killed.play
    "$build/playtest" --data-dir "$work/profile" --seed "$i" killed.play >/dev/null 2>"$work/killed.log" &
    pid=$!
    # From the first frames of the start to a few matches on.
    delay=$(awk -v seed="$i" 'BEGIN { srand(seed); printf "%.3f", 0.05 + rand() * rand() * 8 }')
    sleep "$delay"
    kill -KILL "$pid" 2>/dev/null || true
    status=0
    wait "$pid" 2>/dev/null || status=$?
    [[ $status == 0 || $status == 137 ]] || fail "kill $i: the game failed before the kill: $(tail -n 20 killed.log)"
    rm -rf before && cp -r profile before
    play profile "$((i + 1000))" "wait 2;dump;kill" >after.json ||
      fail "kill $i, after $delay s: the next start failed: $(tail -n 20 profile.log)"
    ! grep -E "$unreadable" profile.log || fail "kill $i, after $delay s: a file did not read"
    python3 "$tools/save_files.py" kept before profile after.json >lost.txt ||
      fail "kill $i, after $delay s: $(<lost.txt)"
    (((i - first + 1) % 25)) || echo "$((i - first + 1)) kills"
  done
  echo "$count kills: every file read, nothing saved was lost; at the end $(jq -c '.player | {tournamentNum, currency}' after.json)"
}

# The name of a file of the data folder, and the record it holds, as the log calls it.
record_of() {
  if [[ $1 == *.vorlasave ]]; then
    python3 -c 'import sys; print(bytes.fromhex(sys.argv[1]).decode("utf-16-be"))' "${1%.vorlasave}"
  else
    echo "$1"
  fi
}

damage() {
  local profiles=(played) name profile file how ways count=0
  local all=(empty cut garbage types extreme)
  [[ ${1:-} == quick ]] || profiles=(legacy new played bracket)
  declare -A make=(
    [new]="until MenuHome 30;kill"
    [played]="until MenuHome 30;autoplay win until MenuTournamentTicket;kill"
    [bracket]="until MenuHome 30;autoplay win until MenuTournamentRemaining 2;kill"
  )
  # A start that reads every file, then a whole match; in the quick run, its first round.
  local rounds=3
  [[ ${1:-} != quick ]] || rounds=1
  local check="allow Error reading the file;wait 2;dump;autoplay win until MenuScoreRecap $rounds;kill"
  for profile in "${profiles[@]}"; do
    if [[ $profile == legacy ]]; then
      # An older game's profile, which the first start takes over.
      mkdir legacy && cp "$tools/../../tests/match/legacy/player.sav" legacy/
    else
      play "$profile" 5 "${make[$profile]}" >/dev/null || fail "the $profile profile: $(tail -n 20 "$profile.log")"
      rm -f "$profile/.lock"
      # The local stand-ins of two services read their remote values from these.
      for file in firebase_remote_config.json game_analytics_remote_config.json; do
        [[ -e $profile/$file ]] || echo '{"tuningCheck": "1", "other": "2"}' >"$profile/$file"
      done
    fi
    rm -rf baseline && cp -r "$profile" baseline
    play baseline 6 "$check" >baseline.json || fail "the $profile profile plays no match: $(tail -n 20 baseline.log)"
    ! grep -E '^(warning|error):' baseline.log || fail "the $profile profile, undamaged, logs the above"
    # A write cut short by a kill leaves its ".new" beside the file, which no reader takes.
    for file in $(ls "$profile" | grep -v '\.new$'); do
      name=$(record_of "$file")
      ways=("${all[@]}")
      # The quick run damages each file in one way, a different one from file to file.
      [[ ${1:-} != quick ]] || ways=("${all[count % ${#all[@]}]}")
      for how in "${ways[@]}"; do
        rm -rf damaged && cp -r "$profile" damaged
        python3 "$tools/save_files.py" damage "damaged/$file" "$how" "$((++count))"
        play damaged 6 "$check" >damaged.json ||
          fail "$profile profile, $name $how: the game did not play: $(tail -n 20 damaged.log)"
        # The older game's files are read once, when its profile is taken over, and an empty one counts as none;
        # the services' stand-ins read their remote values only when those services start, which not every start does.
        if [[ $how =~ empty|cut|garbage && ! ($file =~ ^(playerjson.sav|.*_remote_config.json)$ ||
          ($file == player.sav && $how == empty)) ]]; then
          grep -qE '^(warning|error):' damaged.log || fail "$profile profile, $name $how: the log says nothing of it"
        fi
        if [[ ! $name =~ ^(DefaultPlayerSave|player.sav)$ ]]; then
          diff <(jq -S .player baseline.json) <(jq -S .player damaged.json) >changed.txt ||
            fail "$profile profile, $name $how: the player's record changed: $(<changed.txt)"
        fi
      done
    done
  done
  echo "$count damaged files: the game played a match after each, said what it found, and kept the other records"
}

# play_on_full_disk KB FOLDER SEED SCRIPT: as play, on a disk where no file grows beyond KB kilobytes. A write
# beyond fails as on a full disk; the log goes through a pipe, which the limit does not reach.
play_on_full_disk() {
  tr ';' '\n' <<<"$4" >full.play
  (
    trap '' XFSZ
    ulimit -f "$1"
    exec "$build/playtest" --data-dir "$work/$2" --seed "$3" full.play 2>&1 >/dev/null
  ) | cat >"$work/$2.log"
}

full() {
  local kilobytes allowed="allow Error writing the file;allow the preferences were not saved"
  play profile 5 "until MenuHome 30;autoplay win until MenuTournamentTicket;kill" >/dev/null ||
    fail "the profile: $(tail -n 20 profile.log)"
  rm -f profile/.lock
  # No room at all, then room for the small files only.
  for kilobytes in 0 4; do
    rm -rf disk && cp -r profile disk
    play_on_full_disk "$kilobytes" disk 6 "$allowed;wait 2;autoplay win until MenuScoreRecap 3;kill" ||
      fail "$kilobytes KB free: the game did not play: $(tail -n 20 disk.log)"
    grep -q 'Error writing the file' disk.log || fail "$kilobytes KB free: the log does not say that saves failed"
    if [[ $kilobytes == 0 ]]; then
      diff -r -x '*.new' -x .lock profile disk || fail "a disk with no room changed the files above"
    fi
    rm -rf between && cp -r disk between
    play disk 7 "wait 2;dump;kill" >after.json || fail "$kilobytes KB free, the next start: $(tail -n 20 disk.log)"
    ! grep -E "$unreadable" disk.log || fail "$kilobytes KB free: a file did not read at the next start"
    python3 "$tools/save_files.py" kept between disk after.json >lost.txt || fail "$kilobytes KB free: $(<lost.txt)"
  done
  echo "on a full disk and a nearly full one the game played, said that saves failed, and lost no file"
}

kills_or_usage() {
  case "${1:-}" in
  full) full ;;
  kills) kills "${@:2}" ;;
  damage) damage "${@:2}" ;;
  *) sed -n '2,/^$/p' "$tools/files.sh" >&2 && exit 2 ;;
  esac
}

kills_or_usage "$@"
