# Shared by ./run and ./test: install what is missing, then configure and build.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

paquets=(cmake g++ make qt6-base-dev qt6-base-dev-tools zlib1g-dev libbenchmark-dev
         fonts-liberation libgl-dev)

installer() {
  local manquants=()
  for p in "${paquets[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
  done
  [ ${#manquants[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${manquants[@]}"
  else
    echo "Paquets manquants. Installez-les avec :" >&2
    echo "  sudo apt-get install -y ${manquants[*]}" >&2
    exit 1
  fi
}

construire() {
  cmake -S "$racine" -B "$racine/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENDRAL_PCH=ON "$@" >/dev/null
  cmake --build "$racine/build" -j"$(nproc)"
}
