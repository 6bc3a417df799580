# A game killed while a video plays inside the third match of a bracket (after its first round, after its second,
# and on the punishment after its third) or on the prize screen offers, at its next start, to go on: the same
# opponent with the rounds already played, the match settled when all three were, or the victory again. The start
# after that offers nothing, and neither does one eleven minutes after the kill.
source "$(dirname "$0")/support.bash"

# play FOLDER SCRIPT: ";" separates the script's lines; each folder keeps the saves of one game.
play() {
  tr ';' '\n' <<<"$2" | "$build/playtest" --data-dir "$scratch/$1" --seed 3
}

# The dumps' texts whose path holds the pattern, as one line: "path=text" each.
texts() {
  jq -r --arg pattern "$1" '[.texts | to_entries[] | select(.key | test($pattern)) | "\(.key)=\(.value)"] | join(" ")'
}

recap=ScoreRecap.*Lines/Line[^/]*/Score
opponent=BuzzerPlayer2/.*/Name
to_third="until MenuHome 10;tap MenuHome/Play;autoplay win until MenuTournamentTicket;tap MenuTournamentTicket/Join"
to_third+=";autoplay win until MenuTournamentSearching;wait 8;tap MenuTournamentSearching/Continue"
to_third+=";autoplay win until MenuTournamentRemaining 2;wait 4;tap MenuTournamentRemaining/Continue"
# The question's skip, for a video, comes a moment after the question.
skip="until MenuQuestion;wait 1.5;dump;tap MenuQuestion/Rewarded/Button;wait 1;kill"

# After the first round, and after the second: the rounds played come back with their scores.
for round in 2 3; do
  before=$(play "round$round" "$to_third;autoplay win until MenuScoreRecap $((round - 1));wait 1;dump;autoplay win until MenuRound$round;$skip")
  after=$(play "round$round" "until ResumePopup 20;tap ResumePopup/Yes;until MenuRound$round 20;until MenuQuestion;wait 1.5;dump;autoplay win until MenuScoreRecap;wait 1;dump")
  [[ $(sed -n 2p <<<"$before" | texts "$opponent") == $(sed -n 1p <<<"$after" | texts "$opponent") ]] ||
    fail "after round $((round - 1)): another opponent: $(sed -n 1p <<<"$after" | texts "$opponent")"
  played=$(sed -n 1p <<<"$before" | texts "$recap" | tr ' ' '\n' | grep -v '=-$' | grep -v 'Line#4' | sort)
  again=$(sed -n 2p <<<"$after" | texts "$recap" | tr ' ' '\n' | sort)
  [[ -n $played && $(comm -23 <(echo "$played") <(echo "$again")) == "" ]] ||
    fail "after round $((round - 1)): the rounds played were $played, and came back as $again"
done

# After the third round, on the punishment's video: the won match is settled, and the field shrinks to two.
killed=$(play round4 "$to_third;autoplay win until MenuPunishment;wait 1;tap MenuPunishment/Rewarded;wait 1;dump;kill" | jq .time)
cp -r "$scratch/round4" "$scratch/late"
play round4 "until ResumePopup 20;tap ResumePopup/Yes;until MenuTournamentRemaining 20;wait 6;expect /texts/MenuTournamentRemaining~1Body~1SafeArea~1Remaining~1Panel~1Face~1Count~1Label \"2\";tap MenuTournamentRemaining/Continue;until MenuRound1Searching" >/dev/null
play round4 "until MenuHome 10;wait 1;expect /screens/1 \"MenuHome\"" >/dev/null

# Eleven minutes after the kill the resume is not offered, and the bracket starts over from the home. Each start
# of the game begins on the same calendar day and time, which the game's own time moves on.
play late "clock $(jq -n "($killed + 11 * 60) / 3600");until MenuHome 10;wait 1;expect /screens/1 \"MenuHome\";expect /player/tournamentNum 1" >/dev/null

# On the prize screen's video: the victory comes again, then the prize and the ticket to the next tournament.
play prize "$to_third;autoplay win until MenuTournamentClaimPrize;wait 1;tap MenuTournamentClaimPrize/Double;wait 1;kill" >/dev/null
play prize "until ResumePopup 20;tap ResumePopup/Yes;until MenuTournamentVictory 20;expect /player/tournamentNum 1;autoplay win until MenuTournamentTicket;expect /player/tournamentNum 2" >/dev/null
