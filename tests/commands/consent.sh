# Consent as a player meets it, with the place answered by a server on this machine. From France and California the
# consent form comes, from New York it does not; each answer holds at the next start. With analytics refused no
# analytics event is written, while a player who accepted them leaves the events of a tutorial match. The privacy
# page reopens the answer, and a change made there is kept.
source "$(dirname "$0")/support.bash"

# The pictures go where those of the play scripts go.
shots=$build/shots
mkdir -p "$shots" places
place() { printf '{"country":"%s","countryCode":"%s","regionName":"%s","region":"%s","city":"%s","zip":"%s"}' "$@"; }
place France FR "Ile-de-France" IDF Paris 75001 >places/fr
place "United States" US California CA "Los Angeles" 90001 >places/ca
place "United States" US "New York" NY "New York" 10001 >places/ny
python3 -u -m http.server --bind 127.0.0.1 0 --directory places >server.log 2>&1 &
eventually grep -q 'port [0-9]' server.log
port=$(grep -o 'port [0-9]*' server.log | head -n 1 | cut -d' ' -f2)

# play PLACE SAVES SCRIPT: ";" separates the script's lines. Both lookups ask the server for that place.
play() {
  tr ';' '\n' <<<"$3" | "$build/playtest" --data-dir "$scratch/$2" --seed 3 \
    --set "Lumaro/LMCustomGDPRSettings.localisationUrl=\"http://127.0.0.1:$port/$1?key=\"" \
    --set "settings/GeoIp.ipApiUrl=\"http://127.0.0.1:$port/$1?key=\""
}
# stored SAVES KEY: the number that the preferences keep under KEY, or nothing.
stored() {
  grep -o "\"$2\": *[0-9]*" "$scratch/$1/preferences.json" | grep -o '[0-9]*$' || true
}
# events SAVES: how many analytics events were written.
events() {
  cat "$scratch/$1"/firebase_events.jsonl* 2>/dev/null | wc -l
}
not_shown() {
  grep -q '"GdprCustom"' "$1" && fail "the consent form is shown: $(<"$1")" || true
}

# France: all accepted, and the next start asks nothing.
play fr fr "until GdprCustom 30;wait 0.5;shot $shots/consent_fr.png;tap GdprCustom/AcceptAll;until MenuHome 20;tap MenuHome/Play;autoplay win until MenuTournamentTicket;wait 2"
[[ $(stored fr isGdrpAnswered) == 1 && $(stored fr hasGdprConsent) == 1 ]] || fail "the answer is not kept: $(<fr/preferences.json)"
(($(events fr) > 0)) || fail "no analytics event was written after consent"
play fr fr "until MenuHome 30;wait 5;dump" >fr_again.json
not_shown fr_again.json

# California asks too; New York gets full consent without a form.
play ca ca "until GdprCustom 30;wait 0.5;tap GdprCustom/Choose;wait 0.3;shot $shots/consent_ca_choices.png"
play ny ny "until MenuHome 30;wait 5;dump" >ny.json
not_shown ny.json
[[ $(stored ny hasGdprConsent) == 1 ]] || fail "New York has no full consent: $(<ny/preferences.json)"

# Analytics refused: the question first, then nothing written, in this run and the next.
play fr refused "until GdprCustom 30;tap GdprCustom/Choose;tap GdprCustom/MarketToggle;tap GdprCustom/AgeToggle;tap GdprCustom/Accept;until GdprPopupAreYouSure;wait 0.4;shot $shots/consent_sure.png;tap GdprPopupAreYouSure/Yes;until MenuHome 20;tap MenuHome/Play;autoplay win until MenuTournamentTicket;wait 2"
[[ $(stored refused hasGdprAnalyticsConsent) == 0 ]] || fail "the refusal is not kept: $(<refused/preferences.json)"
play fr refused "until MenuHome 30;wait 5;dump" >refused_again.json
not_shown refused_again.json
(($(events refused) == 0)) || fail "analytics events were written after a refusal: $(cat refused/firebase_events.jsonl*)"

# The privacy page: the form on the current answer, advertising switched off, the restart notice, the change kept.
play fr fr "until MenuHome 30;wait 3;tap MenuHome/Settings;until MenuSettings;tap MenuSettings/PrivacySettings;until MenuPrivacySettings;shot $shots/privacy_page.png;tap MenuPrivacySettings/Consent;until GdprCustom;tap GdprCustom/Choose;wait 0.3;shot $shots/consent_modification.png;tap GdprCustom/MarketToggle;tap GdprCustom/Accept;until GdprPopupAreYouSure;tap GdprPopupAreYouSure/Yes;until RestartPopup;wait 0.5;shot $shots/consent_restart.png;tap RestartPopup/Yes"
[[ $(stored fr hasGdprConsent) == 0 ]] || fail "the change on the privacy page is not kept: $(<fr/preferences.json)"
play fr fr "until GdprCustom 30"
