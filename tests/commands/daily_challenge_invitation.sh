# The daily challenge's invitation at start-up: not before the first match has opened the mode, then once at the next
# start, not again at the start after, and again once twelve hours have passed; while the free run is spent, never.
source "$(dirname "$0")/support.bash"

# play SCRIPT: ";" separates the script's lines. Every run keeps its saves in the same folder.
play() {
  tr ';' '\n' <<<"$1" | "$build/playtest" --data-dir "$scratch/saves" --seed 7
}

home='until MenuHome 10;wait 1.5'
invited="$home;expect /screens/5 \"PopupDailyChallenge\""
plain="$home;expect /screens [\"MatchCameraArea\",\"MenuHome\",\"BackgroundBlackDefault\",\"KeyboardManager\",\"MenuCurrency\",\"AdsBanner\",\"BackgroundAds\"]"

play "$plain;tap MenuHome/Play;autoplay win until MenuTournamentTicket;expect /player/tournamentNum 1" >/dev/null
play "$invited;tap PopupDailyChallenge/Later;wait 1;expect /screens/5 \"AdsBanner\"" >/dev/null
play "$plain" >/dev/null
# The clock moves before the start-up decides.
play "clock 12.1;$invited;tap PopupDailyChallenge/Play;until MenuDailyChallengeLoading 10;wait 3.5;tap MenuDailyChallengeLoading/Free/Button;autoplay lose until MenuDailyChallengeRetry;tap MenuDailyChallengeRetry/No;until MenuHome 30" >/dev/null
play "clock 12.1;$plain" >/dev/null
