#!/usr/bin/env bash
# The time from each key or click to the repainted screen, over a whole lesson at
# scale 2.25 on the offscreen platform (written problems with the calculator and a
# help problem, an investigation checked wrong then right, a construction and its
# check).
#   bench/latence.sh [ROUNDS] [LESSON]   (3 rounds of lesson 30 by default)
# Each round is a fresh process; it prints each round's median, 99th percentile and
# maximum with the event behind it, and the slowest events.
source "$(dirname "$0")/../scripts/commun.sh"
tours="${1:-3}"
lecon="${2:-30}"
construction="$racine/build-bench"
cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Release -DQUENDRAL_BENCH=ON \
  -DQUENDRAL_TESTS=OFF -DQUENDRAL_TOOLS=ON >/dev/null
cmake --build "$construction" -j"$(nproc)" --target latencelecon >/dev/null
export HOME="$(mktemp -d)"   # no user's settings from elsewhere
trap 'rm -rf "$HOME"' EXIT
for ((i = 1; i <= tours; i++)); do
  echo "== tour $i"
  QT_QPA_PLATFORM=offscreen "$construction/bench/latencelecon" "$racine/data" "$lecon"
done
