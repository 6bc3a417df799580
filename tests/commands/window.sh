# Real clicks and keys in a real window reach the engine.
source "$(dirname "$0")/support.bash"

hears() {
  eventually grep -qxF "$1" probe.log
}

# Stands in for the desktop's browser.
printf '#!/bin/sh\necho "browser $# $1" >>probe.log\n' >xdg-open
chmod +x xdg-open
page='https://example.org/?a=$(id); b'
# A page that comes with the game is opened by its file address.
printf '<p>Top Six</p>\n' >'a page.html'
shipped="file://$scratch/a%20page.html"

start_display
PATH=$scratch:$PATH LANG=ko_KR.UTF-8 TZ=KST-9 "$build/input_probe" "$page" "$shipped" file:///bin/sh >>probe.log &
probe=$!
hears "display 425x921"
hears "locale ko-KR"
hears "minutes ahead of UTC 540"
hears "browser 1 $page"
hears "browser 1 $shipped"
hears "refused file:///bin/sh"
window=$(game_window)

xdotool windowfocus --sync "$window" mousemove --window "$window" 100 20 click 1
hears "finger down 100 900"
hears "finger up 100 900"

xdotool type "Top 6"
xdotool key Return
hears "key down return"
hears "key down t"
[ "$(sed -n 's/^text //p' probe.log | tr -d '\n')" = "Top 6" ] || fail "typed text: $(<probe.log)"

# A wide window is pillar-boxed: 275 pixels lie on either side.
xdotool windowmove "$window" 0 0 windowsize "$window" 1000 800
hears "display 450x800"
xdotool mousemove --window "$window" 300 700 click 1
hears "finger up 25 99"

# Without a window manager, this is what minimising comes to.
xdotool windowunmap "$window"
hears "pause"
xdotool windowmap "$window"
hears "resume"

quit $probe
hears "quit"
