# A finished puzzle unlocks its studio under both values of the remote setting "unlockScenery": at 1 the last piece
# gives it, at 0 a video does. The player wears a studio from the home and plays in it; cut off after a match of the
# bracket, the next start comes back to the bracket's home, where another studio is worn before the bracket goes on.
# Every start finds the studios as they were left.
source "$(dirname "$0")/support.bash"

# play UNLOCK SAVES SCRIPT: ";" separates the script's lines. The runs of one SAVES folder are one player's.
play() {
  tr ';' '\n' <<<"$3" | "$build/playtest" --data-dir "$scratch/$2" --seed 3 \
    --set "ProjectSettings.vorlaRemoteConfigs.remoteConfigDefinitions.1.defaultValue=\"$1\""
}

studios=MenuShop~1Body~1SafeArea~1Panel~1Studios
count="/texts/$studios~1Title~1Count"
label() { echo "/texts/$studios~1$1~1Body~1Face~1Content~1Label"; }
video="wait 4;tap HouseAd/Close;until MenuShop;wait 3"
pieces="tap MenuShop/Studios/Free;$video;tap MenuShop/Studios/Free;$video"
studios_tab="tap MenuHome/Shop;until MenuShop;tap MenuShop/StudiosTab;wait 1"
# The classic studio is the first page; the sunset the second.
classic="tap MenuShop/Studios/Carousel/Prev;wait 0.5;tap MenuShop/Studios/Carousel/Prev;wait 0.5;tap MenuShop/Studios/Carousel/Prev;wait 0.5;tap MenuShop/Studios/Carousel/Prev;wait 1"
sunset="$classic;tap MenuShop/Studios/Carousel/Next;wait 1"

# At 1: the second piece leaves the sunset owned and worn, without a video. The match is played in it, and the
# bracket is cut off after its first match.
play 1 free "until MenuHome;$studios_tab;expect $count \"0/2\";$pieces;expect $count \"2/2\";expect $(label Selected) \"SELECTED\";tap MenuShop/Back;until MenuHome;tap MenuHome/Play;autoplay win until MenuTournamentTicket;tap MenuTournamentTicket/Join;autoplay win until MenuTournamentRemaining;wait 3;expect /texts/MenuTournamentRemaining~1Body~1SafeArea~1Remaining~1Panel~1Face~1Count~1Label \"8\";kill"

# At the bracket's home, once the daily challenge's first invitation is put off, the sunset is still worn; the classic
# studio is worn again and the bracket is played on.
play 1 free "until PopupDailyChallenge 10;wait 1.2;tap PopupDailyChallenge/Later;until MenuHome;$studios_tab;$sunset;expect $(label Selected) \"SELECTED\";tap MenuShop/Studios/Carousel/Prev;wait 1;expect $(label Select) \"SELECT\";tap MenuShop/Studios/Select;wait 0.5;expect $(label Selected) \"SELECTED\";tap MenuShop/Back;until MenuHome;tap MenuHome/Join;autoplay win until MenuTournamentRemaining;wait 3;kill"

play 1 free "until MenuHome 10;$studios_tab;$sunset;expect $(label Select) \"SELECT\";$classic;expect $(label Selected) \"SELECTED\""

# At 0: the finished puzzle waits for its video, also after a restart; the video unlocks and wears the sunset.
play 0 video "until MenuHome;$studios_tab;$pieces;expect $count \"2/2\";expect $(label Unlock) \"UNLOCK\";tap MenuShop/Back;until MenuHome;kill"
play 0 video "until MenuHome 10;$studios_tab;expect $count \"2/2\";tap MenuShop/Studios/Unlock;$video;expect $(label Selected) \"SELECTED\";tap MenuShop/Back;until MenuHome;tap MenuHome/Play;autoplay win until MenuQuestion;kill"
play 0 video "until MenuHome 10;$studios_tab;$sunset;expect $(label Selected) \"SELECTED\""
