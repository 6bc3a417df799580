# Every script in this folder is a test of the built programs. CTest says where they are.
set -euo pipefail
build=$BUILD_FOLDER
scratch=$(mktemp -d)
# A run that leaves a file named FAILED in it keeps the scratch folder for a look.
trap 'kill $(jobs -p) 2>/dev/null || true; wait; [[ -e $scratch/FAILED ]] || rm -rf "$scratch"' EXIT
cd "$scratch"
export XDG_DATA_HOME=$scratch/standard LC_ALL=C.UTF-8
# Without an address, SDL would try to start a message bus.
export DBUS_SESSION_BUS_ADDRESS=disabled:
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# fails_with TEXT COMMAND...: the command exits with 1 and says TEXT. Leaves all that it said in $said.
fails_with() {
  local status=0
  said=$("${@:2}" 2>&1) || status=$?
  [[ $status == 1 && $said == *"$1"* ]] || fail "${*:2}: expected exit 1 and \"$1\", got exit $status and: $said"
}

# The same, in a single line.
refuses() {
  fails_with "$@"
  [[ $said != *$'\n'* ]] || fail "${*:2}: more than one line: $said"
}

# eventually COMMAND...: waits until the command succeeds.
eventually() {
  local deadline=$((SECONDS + 60))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || fail "waited in vain for: $*"$'\n'"$(tail -n 40 ./*.log 2>/dev/null)"
    sleep 0.05
  done
}

# Starts an X server of 1280 by 1024 for this test alone.
start_display() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>display 2>xvfb.log &
  eventually test -s display
  export DISPLAY=:$(<display)
}

game_window() {
  xdotool search --onlyvisible --name '^Top Six$'
}

# Sends SIGTERM, after which the process must end well.
quit() {
  kill -TERM "$1"
  wait "$1" || fail "exit $? after SIGTERM"
}
