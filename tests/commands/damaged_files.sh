# Each file of a played profile damaged in one way: the game starts, says what it found, plays a match and keeps
# the other records. tools/long_runs/files.sh damage is the long form.
source "$(dirname "$0")/support.bash"
BUILD_FOLDER=$build "$(dirname "$0")/../../tools/long_runs/files.sh" damage quick
