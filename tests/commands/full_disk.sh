# On a disk with no room, and on one with room for the small files only, the game plays a match, says that saves
# failed, and the next start finds every file whole. The same as tools/long_runs/files.sh full.
source "$(dirname "$0")/support.bash"
BUILD_FOLDER=$build "$(dirname "$0")/../../tools/long_runs/files.sh" full
