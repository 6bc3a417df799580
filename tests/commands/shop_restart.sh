# In the shop a video's coins buy a random skin at exactly its price, and a video wins a skin. The next start finds the
# coins spent, the higher price, and the won skin, which is worn again without a video.
source "$(dirname "$0")/support.bash"

# play SCRIPT: ";" separates the script's lines. Every run keeps its saves in the same folder.
play() {
  tr ';' '\n' <<<"$1" | "$build/playtest" --data-dir "$scratch/saves" --seed 3
}

video="wait 4;tap HouseAd/Close;until MenuShop;wait 2"
# The purchase turns the carousel to the bought skin's page; the astronaut is on the first.
first="tap MenuShop/Skins/Carousel/Prev;wait 0.5;tap MenuShop/Skins/Carousel/Prev;wait 0.5"
play "until MenuHome;tap MenuHome/Shop;until MenuShop;wait 2;tap MenuShop/FreeMoney;$video;tap MenuShop/Random;wait 1.5;$first;tap MenuShop/skin-astronaut;$video;expect /player/currency 0;expect /player/nextRandomSkinPrice 400"

# With the astronaut owned, a tap wears it and no video covers the back button.
price=/texts/MenuShop~1Body~1SafeArea~1Panel~1Skins~1Next~1Price
play "until MenuHome;expect /player/currency 0;expect /player/nextRandomSkinPrice 400;tap MenuHome/Shop;until MenuShop;wait 1;expect $price \"400\";tap MenuShop/skin-plain;wait 0.5;tap MenuShop/skin-astronaut;wait 1;tap MenuShop/Back;until MenuHome 5"
