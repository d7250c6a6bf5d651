#!/usr/bin/env bash
# The soak: the scripted player plays the whole house PLAYS times in one process (finale, first
# scene, again; while levels are missing, through the house's home button once every tile has
# been opened), and what the game holds when each play reaches the house must stay flat after
# the first: the same objects and running sequences, and memory that does not grow. Frames
# are drawn now and then (into DIR/shots), so sprite textures are made too; they are kept within
# a budget, the least recently drawn going first, so their number and size wander with what
# the last pictures showed, and must not climb: over the second half of a run of four plays or
# more, the highest count and texture memory of its later plays may not pass those of its
# earlier ones by more than a tenth.
#
#   tools/soak/soak.sh BINARY PLAYS DIR     run and check; exit 0 when flat
#   tools/soak/soak.sh --check FILE         check the soak lines of a run's output
set -euo pipefail

check() {
  awk '
    /^soak: play [0-9]+: / {
      n++; gsub(/,/, "");
      play = $3; obj[n] = $5; seq[n] = $7; tex[n] = $9; mem[n] = $11; texmem[n] = $15
    }
    END {
      if (n < 2) { print "soak: fewer than two plays reported"; exit 1 }
      bad = 0
      for (i = 2; i <= n; i++) {
        if (obj[i] != obj[1] || seq[i] != seq[1]) {
          printf "soak: play %d holds %d objects and %d sequences; play 1 held %d and %d\n", i, obj[i], seq[i], obj[1], seq[1]
          bad = 1
        }
      }
      half = int(n / 2) + 1
      if (n >= 4) {
        mid = int((half + n) / 2)
        early = 0; late = 0; earlymem = 0; latemem = 0
        for (i = half; i <= n; i++) {
          if (i <= mid) { if (tex[i] > early) early = tex[i]; if (texmem[i] > earlymem) earlymem = texmem[i] }
          else { if (tex[i] > late) late = tex[i]; if (texmem[i] > latemem) latemem = texmem[i] }
        }
        if (late > early * 1.1) {
          printf "soak: textures went on growing, at most %d over plays %d to %d, %d over plays %d to %d\n", early, half, mid, late, mid + 1, n
          bad = 1
        }
        if (latemem > earlymem * 1.1) {
          printf "soak: texture memory went on growing, at most %d KB over plays %d to %d, %d KB over plays %d to %d\n", earlymem, half, mid, latemem, mid + 1, n
          bad = 1
        }
      }
      # The first plays fill caches (textures among them); over the second half of a run of
      # four plays or more, memory may wander but not grow.
      allowed = mem[half] * 0.03; if (allowed < 4096) allowed = 4096
      if (n >= 4 && mem[n] - mem[half] > allowed) {
        printf "soak: memory grew from %d KB (play %d) to %d KB (play %d)\n", mem[half], half, mem[n], n
        bad = 1
      }
      printf "soak: %d plays; objects %d, sequences %d each time; textures %d after play 1, %d (%d KB) after play %d; memory %d KB after play 1, %d KB after play 2, %d KB after play %d%s\n", n, obj[1], seq[1], tex[1], tex[n], texmem[n], n, mem[1], mem[2], mem[n], n, bad ? "" : ": flat"
      exit bad
    }' "$1"
}

if [ "${1:-}" = "--check" ]; then
  check "$2"
  exit $?
fi
if [ $# -ne 3 ]; then
  echo "usage: tools/soak/soak.sh BINARY PLAYS DIR | --check FILE" >&2
  exit 2
fi
binary="$1" plays="$2" dir="$3"
mkdir -p "$dir/data" "$dir/shots"
[ -f "$dir/data/ads.json" ] || echo '{"autoClose": 0}' > "$dir/data/ads.json"
status=0
"$binary" --headless --autoplay --plays "$plays" --seed 1 --dt 0.02 --size 640x360 \
  --screenshot-every 20 --screenshot-dir "$dir/shots" --data-dir "$dir/data" --log-level warning \
  > "$dir/out.txt" 2> "$dir/err.txt" || status=$?
grep '^autoplay: ' "$dir/out.txt" || true
if [ "$status" -ne 0 ]; then
  echo "soak: the game exited with $status (see $dir/err.txt)"
  exit 1
fi
played=$(grep -c '^soak: play ' "$dir/out.txt" || true)
if [ "$played" -ne "$plays" ]; then
  echo "soak: $played of $plays plays reached the house"
  exit 1
fi
check "$dir/out.txt"
