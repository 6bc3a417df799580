# A new player's first match in the real game's window: Play, three rounds answered on the physical keyboard, the
# coins claimed, the loser punished, and the ticket. Only clicks and keys go in; what comes out is read from the
# records in the data folder.
source "$(dirname "$0")/support.bash"
bank=$(dirname "$0")/../../assets/questions/en.yaml
size=432x936
# A round runs its clock of game time, and software drawing may be slow.
patience=240
# The match takes as long on two of the machine's cores as on all of them.
export LP_NUM_THREADS=2

# Where each button lies at this size, from playtest, which lays the screens out as the window does.
"$build/playtest" --size "$size" >points <<'EOF'
until MenuHome
point MenuHome/Play
tap MenuHome/Play
until MenuTutorialFirstMatch
point MenuTutorialFirstMatch/Continue
autoplay win until MenuAnswersRecap
point MenuAnswersRecap/Continue
tap MenuAnswersRecap/Continue
until MenuScoreRecap
wait 3
point MenuScoreRecap/Continue
tap MenuScoreRecap/Continue
until MenuClaimReward
wait 3
point MenuClaimReward/Claim
autoplay win until MenuPunishment
wait 2
point MenuPunishment/Free
tap MenuPunishment/Free
until MenuContinue
point MenuContinue/Continue
EOF
mapfile -t points <points
((${#points[@]} == 7)) || fail "points: ${points[*]}"
play=${points[0]} card=${points[1]} answers=${points[2]} scores=${points[3]} claim=${points[4]}
punish=${points[5]} onward=${points[6]}

# record NAME: the saved record of that name as JSON; nothing until it is written.
record() {
  local file
  file=data/$(printf %s "$1" | perl -ne 'print map { sprintf "%04x", ord } split //').vorlasave
  [[ -s $file ]] && perl -ne 's/\s//g; print join "", map chr, unpack "n*", pack "H*", $_' "$file"
}

# number RECORD FIELD: a whole number in a record; 0 until it is written.
number() {
  local value
  value=$(record "$1" | grep -o "\"$2\":[0-9]*" | head -n 1 | cut -d: -f2)
  echo "${value:-0}"
}

started() { number DefaultQuestionSave numberOfQuestionStarted; }
completed() { number DefaultQuestionSave numberOfQuestionCompleted; }

# The board's answers to the question drawn last, those written in plain letters.
board() {
  local id
  id=$(record DefaultQuestionSave | grep -o '"orderedQuestions":\[[^]]*' | grep -o '"[^"]*"$' | tr -d '"')
  [[ -n $id ]] || fail "no question in: $(record DefaultQuestionSave)"
  awk -v id="$id" '
    /^- / { inside = index($0, "- " id ": ") == 1; onBoard = 0; next }
    inside && /^  board:/ { onBoard = 1; next }
    inside && /^  [a-z]+:/ { onBoard = 0 }
    onBoard && /^  - [0-9]+ / { sub(/^  - [0-9]+ /, ""); sub(/:.*/, ""); if ($0 ~ /^[A-Za-z ]+$/) print }
  ' "$bank"
}

deadline() { ((SECONDS < $1)) || fail "waited in vain for: $2"$'\n'"$(tail -n 40 game.log)"; }

# lead_on CONDITION POINT...: clicks the points in turn until the condition holds.
lead_on() {
  local condition=$1 until=$((SECONDS + patience))
  shift
  while ! eval "$condition"; do
    deadline $until "$condition"
    for point in "$@"; do
      xdotool mousemove --window "$window" ${point% *} ${point#* } click 1
      sleep 0.4
      ! eval "$condition" || return 0
    done
  done
}

# answer CONDITION POINT: clicks the point, which leads from the round's card to its question, then types the board's
# answers with Return after each, and does so again until the condition holds.
answer() {
  local condition=$1 point=$2 until=$((SECONDS + patience)) answers
  mapfile -t answers < <(board)
  ((${#answers[@]} > 0)) || fail "no answer to type"
  while ! eval "$condition"; do
    deadline $until "$condition"
    xdotool mousemove --window "$window" ${point% *} ${point#* } click 1
    for each in "${answers[@]}"; do
      xdotool type --delay 40 "$each"
      xdotool key Return
      sleep 0.3
      ! eval "$condition" || return 0
    done
  done
}

start_display
mkdir data
"$build/topsix" --data-dir data --size "$size" >game.log 2>&1 &
game=$!
eventually game_window
window=$(game_window)
[[ $(xdotool getwindowgeometry "$window") == *"Geometry: $size"* ]] || fail "window: $(xdotool getwindowgeometry "$window")"
xdotool windowfocus --sync "$window"
# The start-up counts the session before it shows the home screen.
eventually record DefaultPlayerSave

lead_on '(($(started) == 1))' "$play" "$card"
for round in 1 2 3; do
  answer "((\$(completed) == round))" "$card"
  if ((round < 3)); then
    lead_on "((\$(started) == round + 1))" "$answers" "$scores" "$claim"
  fi
done
lead_on '(($(number DefaultPlayerSave seriesNum) == 1))' "$answers" "$scores" "$claim"
lead_on 'record Punishments | grep -q "numberOfUsed[^0-9]*[1-9]"' "$punish"
lead_on '(($(number DefaultPlayerSave tournamentNum) == 1))' "$onward"

player=$(record DefaultPlayerSave)
(($(number DefaultPlayerSave currency) > 0)) || fail "no coins: $player"
quit $game
! grep -i '^error' game.log || fail "errors were logged"
