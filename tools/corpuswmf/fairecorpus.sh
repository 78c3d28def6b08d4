#!/usr/bin/env bash
# Makes the corpus of card pictures from real drawing programs: a few dozen simple
# drawings (written here as SVG) exported as Windows metafiles by LibreOffice Draw
# and by Inkscape, into tests/donnees/wmf/ (<drawing>-lo.wmf, <drawing>-ink.wmf).
# Run by hand when the corpus is to be made again; the test tst_corpuswmf reads and
# paints every file. Needs the Debian packages libreoffice-draw and inkscape:
#   apt-get install -y --no-install-recommends libreoffice-draw inkscape
#   tools/corpuswmf/fairecorpus.sh
set -euo pipefail
racine="$(cd "$(dirname "$0")/../.." && pwd)"
sortie="$racine/tests/donnees/wmf"
travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT
mkdir -p "$sortie" "$travail/svg" "$travail/lo"

# dessin NAME BODY: one drawing of 200 x 240 units.
dessin() {
  cat > "$travail/svg/$1.svg" <<FIN
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="200" height="240" viewBox="0 0 200 240">
$2
</svg>
FIN
}

dessin carre '<rect x="40" y="60" width="120" height="120" fill="#f4c430" stroke="#000" stroke-width="3"/>'
dessin cercle '<circle cx="100" cy="120" r="70" fill="none" stroke="#1f5fbf" stroke-width="6"/>'
dessin ellipses '<ellipse cx="70" cy="80" rx="50" ry="30" fill="#e34234"/><ellipse cx="130" cy="150" rx="40" ry="70" fill="#50c878" stroke="#000"/><ellipse cx="100" cy="200" rx="80" ry="20" fill="#9966cc" opacity="1"/>'
dessin visage '<rect width="200" height="240" fill="#fdebd0"/><circle cx="100" cy="110" r="70" fill="#f1c27d" stroke="#8d5524" stroke-width="3"/><circle cx="75" cy="95" r="8" fill="#222"/><circle cx="125" cy="95" r="8" fill="#222"/><path d="M 65 135 Q 100 170 135 135" fill="none" stroke="#a0522d" stroke-width="5" stroke-linecap="round"/>'
dessin maison '<polygon points="30,110 100,40 170,110" fill="#b22222" stroke="#000" stroke-width="2"/><rect x="45" y="110" width="110" height="100" fill="#f5deb3" stroke="#000" stroke-width="2"/><rect x="85" y="150" width="30" height="60" fill="#8b4513"/><rect x="55" y="125" width="25" height="25" fill="#87ceeb" stroke="#fff" stroke-width="2"/>'
dessin etoile '<polygon points="100,20 123,90 196,90 137,133 159,203 100,160 41,203 63,133 4,90 77,90" fill="#ffd700" stroke="#b8860b" stroke-width="3" stroke-linejoin="round"/>'
dessin soleil '<circle cx="100" cy="120" r="40" fill="#ffcc00"/><g stroke="#ff9900" stroke-width="6" stroke-linecap="round"><line x1="100" y1="30" x2="100" y2="60"/><line x1="100" y1="180" x2="100" y2="210"/><line x1="10" y1="120" x2="40" y2="120"/><line x1="160" y1="120" x2="190" y2="120"/><line x1="36" y1="56" x2="58" y2="78"/><line x1="142" y1="162" x2="164" y2="184"/><line x1="36" y1="184" x2="58" y2="162"/><line x1="142" y1="78" x2="164" y2="56"/></g>'
dessin arbre '<rect x="85" y="140" width="30" height="80" fill="#8b5a2b"/><circle cx="100" cy="90" r="55" fill="#228b22"/><circle cx="65" cy="120" r="35" fill="#2e8b57"/><circle cx="135" cy="120" r="35" fill="#2e8b57"/>'
dessin texte '<text x="20" y="80" font-family="DejaVu Sans" font-size="28" fill="#000080">Bonjour</text><text x="20" y="140" font-family="DejaVu Serif" font-size="36" font-weight="bold" fill="#800000">Zoé</text><text x="20" y="200" font-family="DejaVu Sans" font-size="20" font-style="italic">Été, Noël</text>'
dessin pointilles '<g fill="none" stroke="#000" stroke-width="2"><line x1="10" y1="40" x2="190" y2="40" stroke-dasharray="8,4"/><line x1="10" y1="80" x2="190" y2="80" stroke-dasharray="2,4"/><line x1="10" y1="120" x2="190" y2="120" stroke-dasharray="12,4,2,4"/><rect x="20" y="150" width="160" height="70" stroke-dasharray="6,6"/></g>'
dessin epais '<polyline points="20,200 60,40 100,180 140,50 180,200" fill="none" stroke="#c71585" stroke-width="14" stroke-linejoin="round" stroke-linecap="round"/>'
dessin courbe '<path d="M 20 200 C 40 20, 160 20, 180 200" fill="none" stroke="#006400" stroke-width="4"/><path d="M 20 120 S 60 60 100 120 S 160 180 180 120" fill="none" stroke="#00008b" stroke-width="3"/>'
dessin arrondi '<rect x="20" y="40" width="160" height="160" rx="30" ry="30" fill="#add8e6" stroke="#4682b4" stroke-width="4"/>'
dessin anneau '<path d="M 100 30 A 90 90 0 1 0 100.1 30 Z M 100 70 A 50 50 0 1 1 99.9 70 Z" fill="#ff8c00" fill-rule="evenodd" stroke="#000" stroke-width="2"/>'
dessin hachures '<defs><pattern id="p" width="8" height="8" patternUnits="userSpaceOnUse"><rect width="8" height="8" fill="#fff"/><path d="M0 8 L8 0" stroke="#000" stroke-width="1"/></pattern></defs><rect x="80" y="100" width="24" height="24" fill="url(#p)" stroke="#000"/><rect x="20" y="40" width="160" height="160" fill="none" stroke="#000"/>'
dessin damier '<rect x="10" y="10" width="180" height="220" fill="#ffe4b5"/><image x="40" y="60" width="120" height="120" preserveAspectRatio="none" style="image-rendering:pixelated" xlink:href="data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAgAAAAICAIAAABLbSncAAAAIElEQVR4nGN4pqEBRL9+XQIiZDYDTglMIQgbtwQd7AAA7md/getI2lsAAAAASUVORK5CYII="/>'
dessin degrade '<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#ff0000"/><stop offset="1" stop-color="#0000ff"/></linearGradient></defs><rect x="20" y="40" width="160" height="160" fill="url(#g)"/>'
dessin voiture '<rect x="20" y="110" width="160" height="50" rx="8" fill="#dc143c"/><polygon points="50,110 70,75 130,75 150,110" fill="#dc143c"/><polygon points="62,108 76,82 98,82 98,108" fill="#e0ffff"/><polygon points="104,108 104,82 126,82 140,108" fill="#e0ffff"/><circle cx="55" cy="165" r="18" fill="#333"/><circle cx="145" cy="165" r="18" fill="#333"/><circle cx="55" cy="165" r="7" fill="#ccc"/><circle cx="145" cy="165" r="7" fill="#ccc"/>'
dessin fleur '<line x1="100" y1="120" x2="100" y2="230" stroke="#228b22" stroke-width="5"/><g fill="#ff69b4" stroke="#c71585"><ellipse cx="100" cy="75" rx="18" ry="35"/><ellipse cx="100" cy="75" rx="18" ry="35" transform="rotate(60 100 110)"/><ellipse cx="100" cy="75" rx="18" ry="35" transform="rotate(120 100 110)"/><ellipse cx="100" cy="75" rx="18" ry="35" transform="rotate(180 100 110)"/><ellipse cx="100" cy="75" rx="18" ry="35" transform="rotate(240 100 110)"/><ellipse cx="100" cy="75" rx="18" ry="35" transform="rotate(300 100 110)"/></g><circle cx="100" cy="110" r="16" fill="#ffd700"/>'
dessin drapeau '<rect x="20" y="60" width="53" height="110" fill="#002395"/><rect x="73" y="60" width="54" height="110" fill="#fff"/><rect x="127" y="60" width="53" height="110" fill="#ed2939"/><rect x="20" y="60" width="160" height="110" fill="none" stroke="#000"/><line x1="20" y1="60" x2="20" y2="230" stroke="#555" stroke-width="4"/>'
dessin bonhomme '<g fill="none" stroke="#000" stroke-width="4" stroke-linecap="round"><circle cx="100" cy="50" r="25"/><line x1="100" y1="75" x2="100" y2="150"/><line x1="100" y1="95" x2="55" y2="125"/><line x1="100" y1="95" x2="145" y2="125"/><line x1="100" y1="150" x2="65" y2="220"/><line x1="100" y1="150" x2="135" y2="220"/></g>'
dessin nuage '<rect width="200" height="240" fill="#87ceeb"/><g fill="#fff"><circle cx="70" cy="120" r="35"/><circle cx="110" cy="100" r="45"/><circle cx="145" cy="125" r="30"/><rect x="70" y="120" width="75" height="35"/></g>'
dessin poisson '<ellipse cx="90" cy="120" rx="60" ry="35" fill="#ff7f50" stroke="#8b0000" stroke-width="2"/><polygon points="145,120 190,85 190,155" fill="#ff7f50" stroke="#8b0000" stroke-width="2"/><circle cx="60" cy="110" r="6" fill="#000"/>'
dessin ballon '<circle cx="100" cy="80" r="50" fill="#ff0000"/><polygon points="95,128 105,128 100,138" fill="#ff0000"/><polyline points="100,138 90,160 110,185 92,210 100,235" fill="none" stroke="#000" stroke-width="1.5"/>'
dessin lettres '<text x="10" y="50" font-family="DejaVu Sans" font-size="14">petit texte</text><text x="10" y="110" font-family="DejaVu Sans" font-size="40" font-weight="bold">GRAND</text><text x="100" y="170" font-family="DejaVu Sans" font-size="24" text-anchor="middle" fill="#006400">centré</text><text x="190" y="220" font-family="DejaVu Serif" font-size="18" text-anchor="end" text-decoration="underline">à droite</text>'
dessin secteur '<path d="M 100 120 L 180 120 A 80 80 0 0 0 100 40 Z" fill="#4169e1" stroke="#000" stroke-width="2"/><path d="M 100 120 L 100 200 A 80 80 0 0 1 20 120 Z" fill="#32cd32"/><path d="M 40 60 A 50 50 0 0 1 90 30" fill="none" stroke="#8b008b" stroke-width="3"/>'
dessin grille '<g stroke="#808080" stroke-width="1"><line x1="20" y1="20" x2="20" y2="220"/><line x1="60" y1="20" x2="60" y2="220"/><line x1="100" y1="20" x2="100" y2="220"/><line x1="140" y1="20" x2="140" y2="220"/><line x1="180" y1="20" x2="180" y2="220"/><line x1="20" y1="20" x2="180" y2="20"/><line x1="20" y1="60" x2="180" y2="60"/><line x1="20" y1="100" x2="180" y2="100"/><line x1="20" y1="140" x2="180" y2="140"/><line x1="20" y1="180" x2="180" y2="180"/><line x1="20" y1="220" x2="180" y2="220"/></g><circle cx="100" cy="100" r="10" fill="#f00"/>'
dessin fleche '<polygon points="20,100 120,100 120,60 190,120 120,180 120,140 20,140" fill="#2f4f4f" stroke="#000" stroke-width="2" stroke-linejoin="miter"/>'
dessin coeur '<path d="M 100 210 C 20 150, 10 90, 50 60 C 80 40, 100 60, 100 80 C 100 60, 120 40, 150 60 C 190 90, 180 150, 100 210 Z" fill="#e0115f"/>'
dessin chat '<rect width="200" height="240" fill="#fffacd"/><polygon points="45,80 60,20 90,60" fill="#808080"/><polygon points="155,80 140,20 110,60" fill="#808080"/><circle cx="100" cy="110" r="65" fill="#808080"/><ellipse cx="75" cy="100" rx="10" ry="14" fill="#adff2f"/><ellipse cx="125" cy="100" rx="10" ry="14" fill="#adff2f"/><polygon points="92,125 108,125 100,135" fill="#ffc0cb"/><g stroke="#000" stroke-width="1.5"><line x1="40" y1="125" x2="85" y2="130"/><line x1="40" y1="140" x2="85" y2="135"/><line x1="160" y1="125" x2="115" y2="130"/><line x1="160" y1="140" x2="115" y2="135"/></g>'
dessin transparence '<rect x="20" y="40" width="110" height="110" fill="#ff0000"/><circle cx="120" cy="140" r="60" fill="#0000ff" fill-opacity="0.5"/>'
dessin bateau '<rect width="200" height="240" fill="#e0f7ff"/><polygon points="20,160 180,160 150,200 50,200" fill="#8b4513"/><line x1="100" y1="40" x2="100" y2="160" stroke="#000" stroke-width="4"/><polygon points="104,45 104,150 170,150" fill="#fff" stroke="#000"/><path d="M 0 215 Q 25 205 50 215 T 100 215 T 150 215 T 200 215" fill="none" stroke="#1e90ff" stroke-width="3"/>'

# LibreOffice Draw: every drawing in one run.
(cd "$travail/svg" && soffice --headless --convert-to wmf --outdir "$travail/lo" ./*.svg >/dev/null 2>&1)
for f in "$travail"/svg/*.svg; do
  nom="$(basename "$f" .svg)"
  if [ -f "$travail/lo/$nom.wmf" ]; then
    cp "$travail/lo/$nom.wmf" "$sortie/$nom-lo.wmf"
  else
    echo "LibreOffice n'a pas exporté $nom" >&2
  fi
  if inkscape "$f" --export-type=wmf --export-filename="$sortie/$nom-ink.wmf" >/dev/null 2>&1 \
     && [ -s "$sortie/$nom-ink.wmf" ]; then :; else
    echo "Inkscape n'a pas exporté $nom" >&2
  fi
done
ls "$sortie"/*.wmf | wc -l
du -sh "$sortie"
