source "$(dirname "$0")/support.bash"
topsix=$build/topsix

[[ $("$topsix" --version) =~ ^Top\ Six\ [0-9]+\.[0-9]+ ]] || fail "--version"
[[ $("$topsix" --help) == *--data-dir*--size* ]] || fail "--help"
refuses "--colour" "$topsix" --colour
refuses "expected WIDTHxHEIGHT" "$topsix" --size 540

refuses "no display" "$topsix"
refuses "cannot open the display" env DISPLAY=:64999 "$topsix"
refuses "OpenGL ES 3.0" env SDL_VIDEODRIVER=dummy "$topsix"

touch file
refuses "cannot write to the data folder" "$topsix" --data-dir file/data
refuses "--data-dir" env XDG_DATA_HOME="$scratch/file" "$topsix"

cp "$topsix" alone
refuses "cannot find the assets" ./alone
