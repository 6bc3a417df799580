# The game killed at random moments of play, a few times: each next start reads every file and has all that was
# saved. tools/long_runs/files.sh kills is the long form.
source "$(dirname "$0")/support.bash"
BUILD_FOLDER=$build "$(dirname "$0")/../../tools/long_runs/files.sh" kills 6
