#!/usr/bin/env bash
# Identification and save of a pupil with 25 computers at work, on the sshfs mount
# of the classroom test and on a local folder: median and 95th percentile of each,
# from the computers' journals.
#   cmake --build build --target posteclasse && bench/classe.sh build/tests/posteclasse
set -u
racine=$(cd "$(dirname "$0")/.." && pwd)
poste=${1:-$racine/build/tests/posteclasse}
for lieu in reseau local; do
  if [ "$lieu" = local ]; then export CLASSE_LOCAL=1; fi
  echo "== $lieu"
  "$racine/tests/classe/classe.sh" "$poste" "$racine/data" | grep -E "^(classe :|identification|enregistrement)"
done
