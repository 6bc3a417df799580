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

BUILD_FOLDER=$build "$(dirname "$0")/../../tools/long_runs/play.sh" monkey 2 30 3 || fail "random play broke the game"
