#!/usr/bin/env bash
# Makes the Debian package from the test build (cpack, from the binaries already built:
# no second build) and runs Debian's checkers on it: lintian with no error and no
# warning, appstreamcli validate --pedantic on the metainfo, desktop-file-validate on
# the menu entry. Then checks what the package says of itself: its dependencies, its
# documents and the release its metainfo names.
#   essai_paquet.sh <build folder>
set -euo pipefail
construction="$(cd "$1" && pwd)"
for outil in cpack dpkg-deb dpkg-shlibdeps lintian appstreamcli desktop-file-validate; do
  command -v "$outil" >/dev/null || {
    echo "outil absent : $outil (paquets dpkg-dev lintian appstream desktop-file-utils, installés par ./test)"
    exit 1
  }
done
travail="$(mktemp -d)"
trap 'rm -rf "$travail"' EXIT

# cpack first runs the build's "preinstall" step, which finds everything built.
(cd "$travail" && cpack -G DEB --config "$construction/CPackConfig.cmake" -B "$travail" \
   > cpack.txt 2>&1) || { cat "$travail/cpack.txt"; exit 1; }
paquets=("$travail"/quendral_*.deb)
paquet="${paquets[0]}"
[ -f "$paquet" ] || { echo "aucun paquet fait"; cat "$travail/cpack.txt"; exit 1; }
echo "paquet : $(basename "$paquet")"

echo "== lintian"
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$paquet"

racine="$travail/racine"
dpkg-deb -x "$paquet" "$racine"
id="org.quendral.quendral"
metainfo="$racine/usr/share/metainfo/$id.metainfo.xml"
bureau="$racine/usr/share/applications/$id.desktop"

echo "== appstreamcli validate --pedantic"
# Even a pedantic remark fails the test (appstreamcli itself only fails on warnings).
remarques="$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1)" || { echo "$remarques"; exit 1; }
echo "$remarques"
! grep -q '^[EWIP]: ' <<<"$remarques" || exit 1

echo "== desktop-file-validate"
remarques="$(desktop-file-validate "$bureau" 2>&1)" || { echo "$remarques"; exit 1; }
[ -z "$remarques" ] || { echo "$remarques"; exit 1; }

echo "== le paquet"
echec() { echo "$1"; exit 1; }
dependances="$(dpkg-deb -f "$paquet" Depends)"
echo "Depends: $dependances"
for d in libc6 libqt6widgets6 libqt6printsupport6 zlib1g qt6-qpa-plugins fonts-liberation \
         libespeak-ng1 espeak-ng-data libqt6multimedia6; do
  grep -Eq "(^|, )$d( |,|$)" <<<"$dependances" || echec "dépendance absente : $d"
done
version="$(dpkg-deb -f "$paquet" Version)"
grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\"" "$metainfo" \
  || echec "la métadonnée AppStream ne nomme pas la version $version"
zcat "$racine/usr/share/doc/quendral/changelog.gz" | head -1 | grep -q "^quendral ($version)" \
  || echec "le journal des modifications ne commence pas par la version $version"
grep -q "^License: GPL-3+" "$racine/usr/share/doc/quendral/copyright" || echec "copyright sans licence GPL-3+"
grep -q "^Exec=quendral$" "$bureau" || echec "Exec= attendu : quendral"
for f in usr/bin/quendral usr/share/man/man1/quendral.1.gz usr/share/man/fr/man1/quendral.1.gz \
         usr/share/quendral/dessins usr/share/quendral/LECON150.QLV usr/share/icons/hicolor/48x48/apps/quendral.png; do
  [ -e "$racine/$f" ] || echec "absent du paquet : $f"
done
echo "paquet Debian : bon"
