#!/usr/bin/env bash
# Installs the program into a temporary prefix, starts the installed program as a new
# user would (empty home, no argument), and checks that it runs with its window and
# that the user's data folder was filled with the shipped files.
#   essai_installation.sh <build folder> <source folder>
set -euo pipefail
construction="$1"
source="$2"
travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
prefixe="$travail/usr"
maison="$travail/maison"
mkdir -p "$maison"

cmake --install "$construction" --prefix "$prefixe" >/dev/null
for f in bin/quendral share/applications/org.quendral.quendral.desktop \
         share/metainfo/org.quendral.quendral.metainfo.xml \
         share/icons/hicolor/scalable/apps/quendral.svg share/icons/hicolor/48x48/apps/quendral.png \
         share/quendral/dessins share/quendral/tazmir share/quendral/lecon.lst share/quendral/LECON150.QLV; do
  [ -e "$prefixe/$f" ] || { echo "absent après installation : $f"; exit 1; }
done

# Under a virtual display when there is one, so the window can be seen; else offscreen.
lancer() {
  env -i PATH="$PATH" HOME="$maison" LANG=C.UTF-8 "$@"
}
sortie="$travail/sortie.txt"
if command -v xvfb-run >/dev/null && command -v xwininfo >/dev/null; then
  # The window's class and icon, which task bars match with the menu entry.
  proprietes="$travail/proprietes.txt"
  lancer xvfb-run -a -s "-screen 0 1024x768x24" bash -c \
    "\"$prefixe/bin/quendral\" & p=\$!; sleep 8; xwininfo -root -tree > \"$sortie\";
     f=\$(grep -m1 '\"QUENDRAL' \"$sortie\" | awk '{print \$1}');
     [ -n \"\$f\" ] && { xprop -id \"\$f\" WM_CLASS; xprop -id \"\$f\" -len 8 _NET_WM_ICON; } > \"$proprietes\";
     kill -0 \$p && kill \$p" \
    || { echo "le programme installé s'est arrêté au démarrage"; exit 1; }
  grep -q '"QUENDRAL' "$sortie" || { echo "aucune fenêtre QUENDRAL"; cat "$sortie"; exit 1; }
  classe="$(sed -n 's/^StartupWMClass=//p' "$prefixe/share/applications/org.quendral.quendral.desktop")"
  grep -q "^WM_CLASS(STRING) = \"quendral\", \"$classe\"$" "$proprietes" \
    || { echo "classe de la fenêtre autre que StartupWMClass=$classe"; cat "$proprietes"; exit 1; }
  grep -q "^_NET_WM_ICON(CARDINAL) = " "$proprietes" \
    || { echo "la fenêtre n'a pas d'icône"; cat "$proprietes"; exit 1; }
else
  set +e
  lancer QT_QPA_PLATFORM=offscreen timeout 8 "$prefixe/bin/quendral"
  code=$?
  set -e
  [ "$code" -eq 124 ] || { echo "le programme installé s'est arrêté au démarrage (code $code)"; exit 1; }
fi

donnees="$maison/.local/share/quendral"
for f in "$source"/data/*; do
  cmp -s "$f" "$donnees/$(basename "$f")" || { echo "non copié : $(basename "$f")"; exit 1; }
done
echo "installation et premier démarrage : bons"
