# The contact sheet: a script whose place line puts the player in France meets the consent form, each sheet line is a
# captioned picture, and without the place the step that waits for the form fails, naming the script and its line.
source "$(dirname "$0")/support.bash"

france='{"country":"France","countryCode":"FR","regionName":"Ile-de-France","region":"IDF","city":"Paris","zip":"75001"}'
script() {
  printf '# options: --seed 3\n%s\nuntil GdprCustom 30\n# sheet Consent form\ntap GdprCustom/AcceptAll\nuntil MenuHome 20\n# sheet Home\n' "$1"
}
# size PNG: its width and height, from its header.
size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{print $1*2^24 + $2*2^16 + $3*2^8 + $4 "x" $5*2^24 + $6*2^16 + $7*2^8 + $8}'
}

script "# place $france" >france.play
"$build/screen_sheet" sheet.png france.play
# Two pictures side by side, each half of 540 × 1170 with its caption of 44 below.
[[ $(size sheet.png) == 540x629 ]] || fail "the sheet is $(size sheet.png)"

script "# no place" >nowhere.play
fails_with "nowhere.play:3: until GdprCustom 30" "$build/screen_sheet" nowhere.png nowhere.play
[[ ! -e nowhere.png ]] || fail "a failed sheet was written"
