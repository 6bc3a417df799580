# A short run of the readers' fuzzing: a couple of thousand damaged inputs for each reader of saves, the legacy
# profile, the text-input plugin's messages and the services' answers. tools/long_runs/fuzz.sh runs the long one.
source "$(dirname "$0")/support.bash"

# The records are written and read once an input: in memory, the disk's syncs do not set the pace.
[[ -w /dev/shm ]] && export TMPDIR=/dev/shm
readers=$("$build/fuzz" --list 2>/dev/null)
for kind in save. legacy. plugin. service.; do
  [[ $readers == *"$kind"* ]] || fail "no reader of the kind $kind: $readers"
done
# Each run tries other inputs; the seed replays one.
seed=$RANDOM
"$build/fuzz" --runs 2000 --seed "$seed" --keep "$scratch" >fuzz.txt 2>fuzz.log ||
  fail "seed $seed: $(cat fuzz.txt; grep -E '^fuzz:|runtime error|ERROR: |SUMMARY|^    #' fuzz.log | head -n 40)"
[[ $(grep -c inputs fuzz.txt) == $(wc -l <<<"$readers") ]] || fail "not every reader ran: $(cat fuzz.txt)"
