# With the settings as shipped, a new player's first start, home and tutorial match open no network connection of
# any kind: every address of the services is empty, so nothing is asked of anybody. A run given one address shows
# that the trace would see a connection.
source "$(dirname "$0")/support.bash"

# connections FILE ARGUMENTS...: runs the script under a trace of the calls that reach an address.
connections() {
  # The leak check cannot run under a tracer; the other sanitizers still do.
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    strace -f -qq -e trace=connect,sendto,sendmsg -o "$1" "$build/playtest" --seed 5 "${@:2}" || fail "the run failed"
  grep -E 'AF_INET6?[,}]' "$1" || true
}

printf '%s\n' "until MenuHome 20" "wait 3" "tap MenuHome/Play" "autoplay win until MenuTournamentTicket" "wait 2" >shipped
found=$(connections shipped.txt shipped)
[[ -z $found ]] || fail "the game opened a network connection: $found"

printf '%s\n' "until MenuHome 20" "wait 3" >asked
found=$(connections asked.txt --set 'settings/GeoIp.ipApiUrl="http://127.0.0.1:9/json/?key="' asked)
[[ $found == *127.0.0.1* ]] || fail "the trace saw no connection to the address given: $(<asked.txt)"
