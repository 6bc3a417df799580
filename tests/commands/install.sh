# The installed game starts from anywhere, keeps its data folder to itself, and lets go of it however it ends.
source "$(dirname "$0")/support.bash"

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
mv prefix moved
topsix=moved/bin/topsix
start_display

$topsix 2>killed.log &
game=$!
eventually game_window
[ -d standard/topsix ] || fail "no standard data folder"
refuses "already running" $topsix --data-dir standard/topsix
kill -KILL $game
wait $game || true
eventually eval '! game_window'

$topsix 2>game.log &
game=$!
eventually game_window
quit $game
! grep '^error' game.log || fail "errors were logged"
