# A new player names themself and plays the first match; the next start finds the name, the coins and the ticket.
source "$(dirname "$0")/support.bash"

# play SCRIPT: ";" separates the script's lines. Every run keeps its saves in the same folder.
play() {
  tr ';' '\n' <<<"$1" | "$build/playtest" --data-dir "$scratch/saves" --seed 7
}

play "until MenuHome 10;tap MenuHome/Field;wait 0.5;type ROBIN;enter;wait 0.5;tap MenuHome/Play;autoplay win until MenuTournamentTicket;dump" >first.json
coins=$(sed -n 's/.*"currency":\([0-9]*\).*/\1/p' first.json)
[[ $coins -gt 0 ]] || fail "the first match paid no coins: $(<first.json)"

play "until MenuHome 10;expect /texts/MenuHome~1Body~1SafeArea~1Header~1Name~1Field~1Typed \"ROBIN\";expect /player/currency $coins;expect /player/tournamentNum 1"
