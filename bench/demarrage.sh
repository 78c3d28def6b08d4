#!/usr/bin/env bash
# Start-up of Quendral next to a bare Qt window with the same menu bar.
#   bench/demarrage.sh [ROUNDS]        (20 rounds by default)
# Both whole processes are started in turn on the same display, ROUNDS times each:
# Quendral from its start to the identification screen on the display (the splash's
# wait left out, its picture drawn as always), then quit; the bare window from its
# start to its window on the display, then quit. It prints the median wall time and
# peak memory (maximum resident set) of each, and their ratios. Without a display it
# runs itself under xvfb-run at 1024 x 768.
source "$(dirname "$0")/../scripts/commun.sh"
installer python3 xvfb xauth
tours="${1:-20}"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
construction="$racine/build-bench"
cmake -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=Release -DQUENDRAL_BENCH=ON \
  -DQUENDRAL_TESTS=OFF -DQUENDRAL_TOOLS=OFF >/dev/null
cmake --build "$construction" -j"$(nproc)" --target chronoquendral fenetrenue >/dev/null

donnees="$(mktemp -d)"
trap 'rm -rf "$donnees"' EXIT
cp -r "$racine/data/." "$donnees/"
export HOME="$donnees/maison"   # no user's settings or fonts cache from elsewhere
mkdir -p "$HOME"

# One run: prints "wall milliseconds, peak kibibytes, processor milliseconds". The
# processor time is the child's user and system time as the kernel counts it, to the
# microsecond (time(1) prints it to the hundredth of a second, a quarter of what the
# bare window takes).
mesurer() {
  python3 - "$@" <<'PY'
import os, sys, time
debut = time.monotonic()
pid = os.fork()
if pid == 0:
    fd = os.open(os.devnull, os.O_WRONLY)
    os.dup2(fd, 1)
    os.dup2(fd, 2)
    os.execv(sys.argv[1], sys.argv[1:])
_, _, r = os.wait4(pid, 0)
mur = (time.monotonic() - debut) * 1000
print("%.1f %d %.1f" % (mur, r.ru_maxrss, (r.ru_utime + r.ru_stime) * 1000))
PY
}

# One warm-up run each: the first start reads everything from the disk.
mesurer "$construction/bench/fenetrenue" >/dev/null
mesurer "$construction/bench/chronoquendral" "$donnees" >/dev/null
: >"$donnees/nue.txt"; : >"$donnees/quendral.txt"
for ((i = 0; i < tours; i++)); do
  mesurer "$construction/bench/fenetrenue" >>"$donnees/nue.txt"
  mesurer "$construction/bench/chronoquendral" "$donnees" >>"$donnees/quendral.txt"
done

mediane() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
tn=$(cut -d' ' -f1 "$donnees/nue.txt" | mediane)
mn=$(cut -d' ' -f2 "$donnees/nue.txt" | mediane)
tq=$(cut -d' ' -f1 "$donnees/quendral.txt" | mediane)
mq=$(cut -d' ' -f2 "$donnees/quendral.txt" | mediane)
pn=$(cut -d' ' -f3 "$donnees/nue.txt" | mediane)
pq=$(cut -d' ' -f3 "$donnees/quendral.txt" | mediane)
# The two programs started one after the other share the machine's moment: the ratio
# of each pair, then their median, is steadier than the ratio of the two medians.
paire=$(paste -d' ' "$donnees/nue.txt" "$donnees/quendral.txt" | awk '{print $6 / $3}' | mediane)
echo "fenêtre nue : $tn ms, $mn Kio, processeur $pn ms (médianes de $tours)"
echo "Quendral    : $tq ms, $mq Kio, processeur $pq ms (médianes de $tours)"
awk -v tq="$tq" -v tn="$tn" -v mq="$mq" -v mn="$mn" -v pq="$pq" -v pn="$pn" -v paire="$paire" \
  'BEGIN {printf "rapport temps : %.2f   rapport mémoire : %.2f   rapport processeur : %.2f (médiane des rapports par paire : %.2f)\n", tq / tn, mq / mn, pq / pn, paire}'
