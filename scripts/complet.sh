#!/usr/bin/env bash
# The full check, after the everyday ./test: every test built with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer (any report fails), then every
# libFuzzer target run for a short time on its seeds.
#   FUZZ_SECONDES=15 (default) per target; FUZZ_SECONDES=600 for a longer campaign.
#   FUZZ_GRAINE=1 (default): the fuzzers' draws are fixed, so that a run repeats the
#   inputs of the last one; FUZZ_GRAINE=0 lets each run draw anew (a longer campaign).
# The sanitizer build is optimised lightly (-O1, line tables only for the reports'
# stacks): it builds in less time than the everyday build's -O2.
source "$(dirname "$0")/commun.sh"
installer clang libclang-rt-14-dev xvfb xauth poppler-utils x11-utils
construction="$racine/build-complet"
CC=clang CXX=clang++ cmake -G "$(generateur "$construction")" -S "$racine" -B "$construction" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" -DQUENDRAL_PCH=ON \
  -DQUENDRAL_SANITISEURS=ON -DQUENDRAL_FUZZ=ON -DQUENDRAL_TESTS=ON >/dev/null
cmake --build "$construction" -j"$(nproc)"

export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd "$construction" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" -E 'essai_installation|essai_paquet')

# Seeds: those the program's writers made (tests/fuzz/graines) and the shipped data.
corpus="$construction/corpus"
rm -rf "$corpus"
mkdir -p "$corpus"
for d in "$racine"/tests/fuzz/graines/*/; do cp -r "$d" "$corpus/"; done
mkdir -p "$corpus/lecon" "$corpus/tazmir" "$corpus/dessins" "$corpus/catalogue" "$corpus/miseenpage" "$corpus/wmf_ecran"
cp "$racine"/data/LECON1.QLV "$racine"/data/LECON75.QLV "$racine"/data/LECON150.QLV "$corpus/lecon/"
cp "$racine/data/tazmir" "$corpus/tazmir/"
cp "$racine/data/lecon.lst" "$corpus/catalogue/"
split -b 138 -d -a 3 "$racine/data/dessins" "$corpus/dessins/d"
ls "$corpus/dessins" | awk 'NR % 20 != 1' | (cd "$corpus/dessins" && xargs rm -f)
head -c 700 "$racine/data/LECON100.QLV" | tr '\r\n' '  ' > "$corpus/miseenpage/texte"
cp "$racine"/data/fil0.wmf "$racine"/data/gar5.wmf "$corpus/wmf_ecran/"
for d in damier-lo texte-lo hachures-ink arrondi-ink; do cp "$racine/tests/donnees/wmf/$d.wmf" "$corpus/wmf_ecran/"; done

secondes="${FUZZ_SECONDES:-15}"
# One target: its run, its journal, and on failure the end of the journal.
fuzz() {
  local cible="$1" nom
  nom="$(basename "$cible")"; nom="${nom#fuzz_}"
  mkdir -p "$corpus/$nom"
  local journal="$construction/fuzz_$nom.log"
  if ! "$cible" -seed="${FUZZ_GRAINE:-1}" -max_total_time="$secondes" -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
       -artifact_prefix="$construction/fuzz_$nom-" "$corpus/$nom" >"$journal" 2>&1; then
    echo "== fuzz_$nom ($secondes s)"
    tail -60 "$journal"
    echo "fuzz_$nom : échec (entrée gardée dans $construction/fuzz_$nom-*)"
    return 1
  fi
  echo "== fuzz_$nom ($secondes s)"
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$journal" || true
}
# As many targets at a time as there are processors, each on one of them.
cibles=()
for cible in "$construction"/tests/fuzz/fuzz_*; do
  [ -f "$cible" ] && [ -x "$cible" ] && cibles+=("$cible")
done
echec=0
for ((i = 0; i < ${#cibles[@]}; i += $(nproc))); do
  travaux=()
  for cible in "${cibles[@]:i:$(nproc)}"; do
    fuzz "$cible" >"$construction/$(basename "$cible").sortie" 2>&1 &
    travaux+=("$!:$cible")
  done
  for t in "${travaux[@]}"; do
    wait "${t%%:*}" || echec=1
    cat "$construction/$(basename "${t#*:}").sortie"
  done
  [ "$echec" -eq 0 ] || exit 1
done
echo "Vérification complète : aucune erreur."
