# The daily challenge's screens by taps alone, in four languages and at three sizes, once the first match has opened
# it: the invitation at start-up, the entry panel with its free run, the question with a chosen door, the card of a
# lost run, and the entry again with the countdown to the next free run. In English the treasure's prize is doubled
# and the play-again card follows. The pictures go to the build's shots folder.
source "$(dirname "$0")/support.bash"

shots=$build/shots
mkdir -p "$shots"

# play SAVES OPTIONS SCRIPT: ";" separates the script's lines.
play() {
  tr ';' '\n' <<<"$3" | "$build/playtest" --data-dir "$scratch/$1" --seed 11 $2
}

play opened "" "until MenuHome 10;tap MenuHome/Play;autoplay win until MenuTournamentTicket;expect /player/tournamentNum 1"

hours=/texts/MenuDailyChallengeLoading~1Body~1SafeArea~1Main~1Countdown~1Card~1Face~1Time~1Hours
for run in "en-US 540x1170" "ar-EG 1080x2400" "ko-KR 768x1024" "de-DE 540x1170"; do
  read -r locale size <<<"$run"
  name=daily_challenge_${locale%%-*}_$size
  cp -r "$scratch/opened" "$scratch/$name"
  invite="until PopupDailyChallenge 30;wait 1.2;shot $shots/${name}_invite.png;tap PopupDailyChallenge/Play"
  entry="until MenuDailyChallengeLoading 10;wait 3.5;shot $shots/${name}_entry.png;tap MenuDailyChallengeLoading/Free/Button"
  question="until MenuDailyChallengeQuestion 30;wait 9;tap MenuDailyChallengeQuestion/Answer0;wait 1;shot $shots/${name}_question.png"
  out="autoplay lose until MenuDailyChallengeRetry;wait 1.5;shot $shots/${name}_out.png;tap MenuDailyChallengeRetry/No"
  again="until MenuHome 30;wait 1;tap MenuHome/Daily;until MenuDailyChallengeLoading 10;wait 3.5;expect $hours \"23\";shot $shots/${name}_countdown.png;tap MenuDailyChallengeLoading/Close;until MenuHome 10"
  play "$name" "--locale $locale --size $size" "$invite;$entry;$question;$out;$again"
done

# The treasure, its prize doubled by a watched video, then the offer of another run, which is declined.
name=daily_challenge_treasure
cp -r "$scratch/opened" "$scratch/$name"
treasure="autoplay win until MenuDailyChallengeWinner;wait 1.5;shot $shots/${name}_prize.png;tap MenuDailyChallengeWinner/Double;wait 4;tap HouseAd/Close"
coins() { grep -o '"currency":[0-9]*' | cut -d: -f2; }
before=$(play "$name" "" "until MenuHome 10;dump" | coins)
after=$(play "$name" "" "until MenuHome 10;wait 1;tap MenuHome/Daily;until MenuDailyChallengeLoading 10;wait 3.5;tap MenuDailyChallengeLoading/Free/Button;until MenuDailyChallengeQuestion 30;$treasure;until MenuDailyChallengePlayAgain 30;wait 1;shot $shots/${name}_again.png;tap MenuDailyChallengePlayAgain/No;until MenuHome 30;dump" | coins)
((after == before + 2000)) || fail "the doubled prize paid $((after - before)) coins"
