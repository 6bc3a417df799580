# playtest fails when it should, says why, and replays exactly.
source "$(dirname "$0")/support.bash"

# play SCRIPT [OPTIONS...]: ";" separates the script's lines.
play() {
  tr ';' '\n' <<<"$1" | "$build/playtest" --scene Playground "${@:2}"
}

while IFS='|' read -r script reason; do
  fails_with "$reason" play "$script"
done <<'CASES'
jump|no command "jump"
wait soon|expected a number
wait 1 2|one argument too many
until Popup 2|after 2 s Popup is not shown
tap Popup/Close|the screen Popup is not shown
tap Home/Nothing|Home has no object Nothing
tap Home/Secret|Home/Secret is hidden
tap Home/Locked|Home/Locked is inert
expect /screens []|found ["Home"]
expect /nothing null|nothing is at /nothing
expect screens []|screens is no JSON pointer
tap Home/Open;tap Home/Open|covered by Popup/
CASES
[[ $said == *":2: tap Home/Open"*"screens: Home, Popup"* ]] || fail "the report lacks the line or the screens: $said"

fails_with "no asset" play "" --set nothing.field=1
fails_with "Nowhere" "$build/playtest" --scene Nowhere </dev/null
play 'expect /screens ["Home", "Popup"]' --set scenes/Playground.objects.1.active=true

# A list whose content lies in no view logs an error when it is dragged.
broken=(--set scenes/Playground.objects.0.children.4.components.2.ScrollView.content=Home)
fails_with "an error was logged" play "allow something else;drag Home/List 0 100" "${broken[@]}"
play "allow is not set;drag Home/List 0 100" "${broken[@]}"

# The command line overrides a script's options.
printf '# options: --scene Nowhere\nuntil Home 1\n' >script
"$build/playtest" --scene Playground script

play "kill;jump"
play "shot shots/home.png" --size 300x400
[ "$(od -An -tu1 -j16 -N8 shots/home.png | xargs)" = "0 0 1 44 0 0 1 144" ] || fail "the shot is no PNG of 300 by 400"

antics="monkey 20;dump;monkey 20;dump;monkey 20;dump"
first=$(play "$antics" --seed 7)
[ "$first" = "$(play "$antics" --seed 7)" ] || fail "one seed gave two runs"
[ "$first" != "$(play "$antics" --seed 8)" ] || fail "two seeds gave one run"
