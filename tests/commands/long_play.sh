# The short form of the long plays in tools/long_runs/play.sh: a trip through the shop from the first home, which
# wins what its videos win, and a few seeds of random play from new and mid-bracket profiles, after which autoplay
# goes on.
source "$(dirname "$0")/support.bash"

# owned FOLDER RECORD: how many skins or sets the saved record says are owned, and how many pieces of puzzles.
owned() {
  python3 - "$1" "$2" <<'PYTHON'
import pathlib, re, sys
count = 0
for file in pathlib.Path(sys.argv[1]).glob("*.vorlasave"):
    if bytes.fromhex(file.stem).decode("utf-16-be") == sys.argv[2]:
        text = bytes.fromhex(file.read_text()).decode("utf-16-be")
        count += text.count('isOwned\\":true')
        count += sum(int(pieces) for pieces in re.findall(r'numberOfPieceUnlocked\\":(\d+)', text))
print(count)
PYTHON
}

for way in "win" "win videos shop"; do
  printf '%s\n' "until MenuHome 30" "autoplay $way until MenuRound1Searching" |
    "$build/playtest" --data-dir "$scratch/${way// /-}" >/dev/null
done
[ "$(owned win-videos-shop SkinLibrary)" -gt "$(owned win SkinLibrary)" ] || fail "the shop's videos won no skin"
[ "$(owned win-videos-shop PuzzleLibrary)" -gt "$(owned win PuzzleLibrary)" ] || fail "the shop's videos won no piece"

# states FOLDER RECORD FIELD: each element's guid and its FIELD as the saved record holds them, one a line.
states() {
  python3 - "$@" <<'PYTHON'
import json, pathlib, sys
for file in pathlib.Path(sys.argv[1]).glob("*.vorlasave"):
    if bytes.fromhex(file.stem).decode("utf-16-be") == sys.argv[2]:
        for data in json.loads(bytes.fromhex(file.read_text()).decode("utf-16-be"))["datas"]:
            print(data["guid"], json.dumps(json.loads(data["value"])[sys.argv[3]]))
PYTHON
}

# Wearing the skin of the last page's video, the shop opens on that page; the trip still goes to every page, and
# waits for each video to load after the one before: it wins the videos' skins of the other pages, and a piece of
# each studio's puzzle.
printf '%s\n' "until MenuHome 30" "tap MenuHome/Shop" "until MenuShop" "wait 2" "tap MenuShop/Skins/Carousel/Next" \
  "wait 0.5" "tap MenuShop/Skins/Carousel/Next" "wait 0.5" "tap MenuShop/skin-wizard" "wait 4" "tap HouseAd/Close" \
  "until MenuShop" "wait 1" "tap MenuShop/Back" "until MenuHome" |
  "$build/playtest" --data-dir "$scratch/worn" >/dev/null
grep -qx 'skin-wizard true' <<<"$(states worn SkinLibrary isEquipped)" || fail "the last page's skin is not worn"
printf '%s\n' "until MenuHome 30" "autoplay win videos shop until MenuRound1Searching" |
  "$build/playtest" --data-dir "$scratch/worn" --seed 1 >/dev/null
for skin in astronaut robot; do
  grep -qx "skin-$skin true" <<<"$(states worn SkinLibrary isOwned)" || fail "the trip did not win the $skin"
done
for puzzle in sunset arcade jungle space; do
  grep -qx "puzzle-$puzzle [1-9][0-9]*" <<<"$(states worn PuzzleLibrary numberOfPieceUnlocked)" ||
    fail "the trip won no piece of the $puzzle puzzle"
done

BUILD_FOLDER=$build "$(dirname "$0")/../../tools/long_runs/play.sh" monkey 2 30 3 || fail "random play broke the game"
