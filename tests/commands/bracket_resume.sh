# A game killed while a video plays between two matches of a bracket offers, at its next start, to go on; a yes
# brings back the field of eight after the tap to the next match. The start after that offers no resume, only the
# daily challenge's first invitation.
source "$(dirname "$0")/support.bash"

# play SCRIPT: ";" separates the script's lines. Every run keeps its saves in the same folder.
play() {
  tr ';' '\n' <<<"$1" | "$build/playtest" --data-dir "$scratch/saves" --seed 3
}

play "until MenuHome 10;tap MenuHome/Play;autoplay win until MenuTournamentTicket;tap MenuTournamentTicket/Join;autoplay win until MenuTournamentSearching;wait 8;tap MenuTournamentSearching/Continue;autoplay win until MenuTournamentRemaining;wait 1;tap MenuHome/Gift;wait 1;kill" >/dev/null
play "until ResumePopup 20;tap ResumePopup/Yes;until MenuTournamentRemaining 20;wait 1;expect /texts/MenuTournamentRemaining~1Body~1SafeArea~1Remaining~1Panel~1Face~1Count~1Label \"8\";tap MenuTournamentRemaining/Continue;until MenuRound1Searching"
play "until MenuHome 10;wait 1;expect /screens [\"MatchCameraArea\",\"MenuHome\",\"BackgroundBlackDefault\",\"KeyboardManager\",\"MenuCurrency\",\"PopupDailyChallenge\",\"AdsBanner\",\"BackgroundAds\"]"
