# The publisher's services against servers on this machine. A player in New York, who needs no consent form, plays
# the tutorial's match: the analytics log holds its events in order, with their parameters, and the attribution log
# the start of its SDK with the player's A/B test. The A/B test is joined, kept while it matures, replaced once it has
# matured, given up when the service cancels it, and still applied from the cache when the service is down.
source "$(dirname "$0")/support.bash"

bundle=com.tomkin.topsix
mkdir -p places service/v1/abtests
printf '{"country":"United States","countryCode":"US","regionName":"New York","region":"NY","city":"New York","zip":"10001"}' >places/ny
python3 -u -m http.server --bind 127.0.0.1 0 --directory places >places.log 2>&1 &
python3 -u -m http.server --bind 127.0.0.1 0 --directory service >service.log 2>&1 &
service_server=$!
eventually grep -q 'port [0-9]' places.log
eventually grep -q 'port [0-9]' service.log
places_port=$(grep -o 'port [0-9]*' places.log | head -n 1 | cut -d' ' -f2)
service_port=$(grep -o 'port [0-9]*' service.log | head -n 1 | cut -d' ' -f2)

# offer NODES...: what the A/B-test service answers from now on, a JSON list.
offer() {
  local IFS=,
  printf '[%s]' "$*" >"service/v1/abtests/$bundle"
}
# test_node ID NAME STATUS SANDBOX: an A/B-test node that sets the attribution SDK's sandbox switch.
test_node() {
  printf '{"type":"ABTEST","id":"%s","name":"%s","status":"%s","params":{"AdjustSandbox":"%s"}}' "$@"
}

# play SCRIPT: ";" separates the script's lines. Every run keeps its saves in the same folder.
play() {
  tr ';' '\n' <<<"$1" | "$build/playtest" --data-dir "$scratch/saves" --seed 5 \
    --set "Lumaro/LMCustomGDPRSettings.localisationUrl=\"http://127.0.0.1:$places_port/ny?key=\"" \
    --set "settings/GeoIp.ipApiUrl=\"http://127.0.0.1:$places_port/ny?key=\"" \
    --set "Lumaro/LMVKRemoteConfigSettings.serviceAddress=\"http://127.0.0.1:$service_port\"" \
    --set "Lumaro/LMVKRemoteConfigSettings.signingCredential=\"loopback-credential\"" \
    --set "Lumaro/LMMainSettings.ApiKey=\"loopback-key\""
}
# The cohort that the attribution SDK was given at the last start.
cohort() {
  grep '"kind":"start"' saves/adjust_events.jsonl | tail -n 1 | sed -n 's/.*"user_cohort":"\([^"]*\)".*/\1/p'
}
# expect_cohort ID: the player is in that test, in the cache and in the last start.
expect_cohort() {
  [[ $(cohort) == "$1" ]] || fail "the attribution SDK's cohort is \"$(cohort)\", not \"$1\": $(<saves/adjust_events.jsonl)"
  grep -q "\"id\":\"$1\"" saves/remoteConfig.json || fail "the cache holds no test $1: $(<saves/remoteConfig.json)"
}
# in_order FILE PATTERN...: the lines of FILE hold each pattern, in this order, each on a later line than the last.
# A pattern is one or more texts separated by "~", which its line holds all.
in_order() {
  local file=$1 line=0 found pattern
  shift
  for pattern in "$@"; do
    found=$(awk -v after="$line" -v wanted="$pattern" '
      NR > after { n = split(wanted, parts, "~"); all = 1
                   for (i = 1; i <= n; i++) if (!index($0, parts[i])) all = 0
                   if (all) { print NR; seen = 1; exit } }
      END { exit !seen }' "$file") ||
      fail "no \"$pattern\" after line $line of $file:"$'\n'"$(cut -c1-200 "$file")"
    line=$found
  done
}

# The tutorial's match, with the player joining the first test.
offer "$(test_node 41 Faster RUNNING 0)"
play "until MenuHome 30;tap MenuHome/Play;autoplay win until MenuTournamentTicket;wait 2"
in_order saves/firebase_events.jsonl \
  '"event":"InitialisationComplete_FireBase_~"success":"True"' \
  '"event":"User_unique_id","at"~"EventIndex":0,' \
  '"event":"Tournament_start"~"Tournament_num":0}' \
  '"event":"DesignEvent_Play_Tuto","at"~{"value":0.0}' \
  '"event":"Series_start"~"Series_num":0}' \
  '"event":"Start","at"~{"level_name":"0;1"}' \
  '"event":"Game_start"~"Question_ID":"0000","Questions_started":1,"Questions_ended":0}' \
  '"event":"Answer","at"~"Answer_num":1,"Correct":"Yes"}' \
  '"event":"Complete","at"~{"level_name":"0;0;' \
  '"event":"Game_end"~"Winner":"P1","Questions_started":1,"Questions_ended":1,' \
  '"event":"Currency_in"~{"value":"' \
  '"event":"DesignEvent_Next_Round"' \
  '"event":"Start","at"~{"level_name":"0;2"}' \
  '"event":"Start","at"~{"level_name":"0;3"}' \
  '"event":"Series_end"~"Winner":"P1","Series_num":0}' \
  '"event":"Tournament_end"~"Victory":1,"Tournament_num":0}'
in_order saves/adjust_events.jsonl \
  '"kind":"start"~"environment":"production","sharing":true,"session":{"LumaroSDK":"1.0.0","user_cohort":"41"}'
expect_cohort 41
[[ $(grep -c '"event":"User_unique_id"' saves/firebase_events.jsonl) == 1 ]] || fail "an event left twice"
grep -q 'HMAC' saves/*.jsonl saves/preferences.json && fail "the signature was written down"

# Offered another test, the player stays in the first while it matures; once it has, the other replaces it.
offer "$(test_node 42 Slower RUNNING 0)"
play "until MenuHome 30;wait 2"
expect_cohort 41
sed -i 's#"startTs":"[^"]*"#"startTs":"01/01/2026 12:00:00"#' saves/remoteConfig.json
play "until MenuHome 30;wait 2"
expect_cohort 42

# Cancelled by the service, the test gives way to the one offered with it.
offer "$(test_node 42 Slower CANCELED 0)" "$(test_node 43 Bolder RUNNING 1)"
play "until MenuHome 30;wait 2"
expect_cohort 43

grep '"kind":"start"' saves/adjust_events.jsonl | tail -n 1 | grep -q '"environment":"sandbox"' ||
  fail "the test's value is not applied: $(tail -n 1 saves/adjust_events.jsonl)"

# With the service down, the cached test still applies, value and all.
kill "$service_server"
wait "$service_server" 2>/dev/null || true
play "until MenuHome 30;wait 2"
expect_cohort 43
grep '"kind":"start"' saves/adjust_events.jsonl | tail -n 1 | grep -q '"environment":"sandbox"' ||
  fail "the cached test's value is not applied: $(tail -n 1 saves/adjust_events.jsonl)"
