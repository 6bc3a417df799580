# The language and the vibration chosen in the settings are there at the next start; without the debug switch no
# debug button is to be seen.
source "$(dirname "$0")/support.bash"

# play SCRIPT: ";" separates the script's lines. Every run keeps its saves in the same folder.
play() {
  tr ';' '\n' <<<"$1" | "$build/playtest" --data-dir "$scratch/saves" --seed 3
}

play "until MenuHome 10;tap MenuHome/Settings;until MenuSettings;tap MenuSettings/Vibration/Switch;tap MenuSettings/Dropdown;wait 0.3;tap MenuSettings/Korean;wait 1.6;tap MenuSettings/Close;until MenuHome;dump" >first.json
grep -q '"vibration":false' first.json || fail "vibration is still on: $(<first.json)"

play "until MenuHome 10;expect /texts/MenuHome~1Body~1SafeArea~1Bottom~1Play~1Body~1Face~1Content~1Label \"플레이\";expect /player/vibration false;tap MenuHome/Settings;until MenuSettings;dump" >second.json
! grep -q 'SafeArea/Debug' second.json || fail "a debug button is shown: $(<second.json)"
grep -q 'MenuSettings/Body/SafeArea/Panel/Buttons/Credits' second.json || fail "the settings are not shown: $(<second.json)"
