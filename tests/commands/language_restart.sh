# A language chosen in the settings shows at once, asks the next match's questions in it, and is there at the next
# start, whatever the device speaks.
source "$(dirname "$0")/support.bash"

play() {
  tr ';' '\n' <<<"$1" | "$build/playtest" --data-dir "$scratch/saves" --locale en-US --seed 5
}

title=/texts/MenuSettings~1Body~1SafeArea~1Panel~1Card~1Face~1Title
caption=/texts/MenuSettings~1Body~1SafeArea~1Panel~1Language~1Dropdown~1Face~1Caption
play_label=/texts/MenuHome~1Body~1SafeArea~1Bottom~1Play~1Body~1Face~1Content~1Label
question=/texts/MenuQuestion~1Body~1SafeArea~1Container~1Header~1Frame~1Card~1Face~1Question

play "until MenuHome 10;expect $play_label \"PLAY\";tap MenuHome/Settings;until MenuSettings;tap MenuSettings/Dropdown;wait 0.3;tap MenuSettings/German;wait 1.6;expect $title \"EINSTELLUNGEN\";expect $caption \"Deutsch\";tap MenuSettings/Close;until MenuHome;expect $play_label \"SPIELEN\";tap MenuHome/Play;until MenuTutorialFirstMatch 60;tap MenuTutorialFirstMatch/Continue;until MenuQuestion 60;expect $question \"Nenne etwas, das man zum Grillen mitbringt\"" ||
  fail "German did not apply at once"

play "until MenuHome 10;expect $play_label \"SPIELEN\";tap MenuHome/Settings;until MenuSettings;expect $caption \"Deutsch\";tap MenuSettings/Dropdown;wait 0.3;tap MenuSettings/Russian;wait 1.6;expect $title \"НАСТРОЙКИ\"" ||
  fail "German was not kept over a restart"

play "until MenuHome 10;expect $play_label \"ИГРАТЬ\"" || fail "Russian was not kept over a restart"
