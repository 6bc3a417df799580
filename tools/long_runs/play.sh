#!/usr/bin/env bash
# The long plays of the game, outside CI; tests/commands/long_play.sh runs a short form of each.
#
#   tools/long_runs/play.sh owned [FOLDER]      one profile from the first start through the world final and on,
#                                               a bracket a session, taking every offer and shopping at each home,
#                                               until the world final is won and every skin and set is owned, then
#                                               two brackets more; it fails on any error, or when a screen leaves
#                                               no way on; FOLDER, when given, keeps the finished profile
#   tools/long_runs/play.sh monkey [SEEDS] [SECONDS] [FROM]
#                                               SEEDS (100) seeds of random play, SECONDS (600) each, from new,
#                                               mid-bracket and finished profiles in turn, each followed by autoplay
#                                               that must go on to the next home; FROM (1) is the first seed
#
# BUILD_FOLDER names the build to run (default: build); SANITIZED_BUILD_FOLDER, when set, names a build with the
# sanitizers, which plays every fourth monkey seed. JOBS (4) seeds run at once. FINISHED names a finished profile,
# such as the one that the owned run keeps, for the monkey to start from; without it the monkey makes one in a single
# session. Each run says FAILED with the end of the log, and exits with 1, at its first fault; the monkey plays all
# its seeds first.
tools=$(cd "$(dirname "$0")" && pwd)
BUILD_FOLDER=$(cd "${BUILD_FOLDER:-$tools/../../build}" && pwd)
sanitized=${SANITIZED_BUILD_FOLDER:+$(cd "$SANITIZED_BUILD_FOLDER" && pwd)}
# Folders that the caller names are taken from where it stands.
caller=$PWD
# The command tests' ground: a scratch folder that is the working one and goes at the end, and fail.
source "$tools/../../tests/commands/support.bash"
work=$scratch
jobs=${JOBS:-4}

# The world's brackets, the world final last.
brackets() {
  grep -cE '^\s*- \{type:' "$tools/../../assets/tournaments/TournamentList.yaml"
}

# unowned FOLDER: how many skins and sets the saved records say are not owned.
unowned() {
  python3 - "$1" <<'PYTHON'
import pathlib, sys
count = 0
for file in pathlib.Path(sys.argv[1]).glob("*.vorlasave"):
    if bytes.fromhex(file.stem).decode("utf-16-be") in ("SkinLibrary", "SceneryLibrary"):
        count += bytes.fromhex(file.read_text()).decode("utf-16-be").count('isOwned\\":false')
print(count)
PYTHON
}

# Copies the owned run's profile to the folder that keeps it, if any.
keep_profile() {
  [[ -z $keep ]] || { rm -rf "$keep" && cp -r "$work/owned" "$keep"; }
}

# A failed owned run keeps its profile too, for a look.
stop() {
  keep_profile
  fail "$@"
}

owned() {
  local keep=${1:+$(cd "$caller" && realpath -m -- "$1")}
  local started=$SECONDS session=0 last=$(($(brackets) - 1)) before=0 finals=0 finished=0 beyond=0
  # The shop is at hand at the home that a start shows, not between brackets: each session plays one bracket and
  # quits, as a player who comes back. Past the world final the last bracket is played again, so a session that
  # starts there wins the world final. It goes on until that is won and all is owned, and two brackets more.
  while ((beyond < 2)); do
    ((++session <= 80)) || stop "after 80 sessions $(unowned owned) skins and sets are not owned"
    printf '%s\n' "until MenuHome 30" "autoplay win videos shop until MenuTournamentTicket" "dump" |
      "$build/playtest" --data-dir "$work/owned" --seed "$session" >owned.json 2>owned.log ||
      stop "the owned run, session $session: $(tail -n 20 owned.log)"
    ((finished == 0)) || ((++beyond))
    ((before < last)) || ((++finals))
    before=$(jq '.player.tournamentNum' owned.json)
    ((finals == 0)) || (($(unowned owned) > 0)) || finished=1
    echo "session $session: bracket $before reached, $(unowned owned) skins and sets not owned," \
      "$((SECONDS - started)) s"
  done
  echo "owned: the world final won, every skin and set owned, two brackets more; $session sessions," \
    "$((SECONDS - started)) s; at the end $(jq -c '.player | {tournamentNum, seriesNum, currency, nextRandomSkinPrice}' owned.json)"
  keep_profile
}

# A profile to start a monkey from: new, mid-bracket or finished.
profile() {
  local kind=$1 seed=$2 folder=$3
  case $kind in
    new) mkdir -p "$folder" ;;
    bracket) printf '%s\n' "until MenuHome 30" "autoplay win until MenuTournamentRemaining 2" |
      "$build/playtest" --data-dir "$folder" --seed "$seed" >/dev/null ;;
    # Owning all takes long: every seed starts from a copy of the one finished profile.
    finished) cp -r "$work/finished" "$folder" ;;
  esac
}

# One seed: a profile, the monkey, then autoplay to the home; fails with the log's end.
monkey_seed() {
  local seed=$1 seconds=$2 kinds=(new bracket finished) binary=$build/playtest started=$SECONDS
  local kind=${kinds[seed % 3]} folder=$work/monkey-$seed
  if [[ -n $sanitized && $((seed % 4)) == 0 ]]; then
    binary=$sanitized/playtest
  fi
  profile "$kind" "$seed" "$folder" 2>"$folder.log" || {
    echo "seed $seed: making a $kind profile: $(tail -n 20 "$folder.log")"
    return 1
  }
  # The monkey may leave any screen up; autoplay must find its way from there to a home.
  printf '%s\n' "monkey $seconds" "autoplay win until MenuHome" "autoplay win until MenuHome" >"$folder.play"
  "$binary" --data-dir "$folder" --seed "$seed" "$folder.play" >/dev/null 2>"$folder.log" || {
    echo "seed $seed ($kind, $(basename "$(dirname "$binary")")): $(tail -n 20 "$folder.log")"
    return 1
  }
  echo "seed $seed ($kind, $(basename "$(dirname "$binary")")): no error, autoplay went on; $((SECONDS - started)) s"
  rm -rf "$folder" "$folder.log" "$folder.play"
}

# The finished profile for the monkey, owning all in a single session; says so in finished.made or finished.failed.
make_finished() {
  if printf '%s\n' "until MenuHome 30" "autoplay win videos shop until owned" |
    "$build/playtest" --data-dir "$work/finished" --seed 1 >/dev/null 2>finished.log; then
    touch finished.made
  else
    echo "making the finished profile: $(tail -n 20 finished.log)"
    touch finished.failed
    return 1
  fi
}

monkey() {
  local seeds=${1:-100} seconds=${2:-600} from=${3:-1} seed failed=0 started=$SECONDS
  local last=$((from + seeds - 1)) first=() later=()
  # The seeds from the finished profile go last, so that the others play while it is made.
  for ((seed = from; seed <= last; seed++)); do
    if ((seed % 3 == 2)); then later+=("$seed"); else first+=("$seed"); fi
  done
  if ((${#later[@]})) && [[ -n ${FINISHED:-} ]]; then
    cp -r "$(cd "$caller" && realpath -- "$FINISHED")" "$work/finished" && touch finished.made
  elif ((${#later[@]})); then
    make_finished &
  fi
  for seed in "${first[@]}" "${later[@]}"; do
    while (($(jobs -rp | wc -l) >= jobs)); do wait -n || failed=1; done
    if ((seed % 3 == 2)); then
      while [[ ! -e finished.made && ! -e finished.failed ]]; do wait -n || failed=1; done
      [[ -e finished.made ]] || break
    fi
    monkey_seed "$seed" "$seconds" &
  done
  while (($(jobs -rp | wc -l) > 0)); do wait -n || failed=1; done
  ((failed == 0)) || fail "a monkey seed failed"
  echo "monkey: seeds $from to $last, $seconds s each, then autoplay went on; $((SECONDS - started)) s"
}

case ${1:-} in
  owned | monkey) "$1" "${@:2}" ;;
  *) sed -n '2,18p' "$0" >&2 && exit 2 ;;
esac
