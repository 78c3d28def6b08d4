# Shared by ./run and ./test: install what is missing, then configure and build.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

paquets=(cmake g++ make ninja-build lld qt6-base-dev qt6-base-dev-tools qt6-base-private-dev zlib1g-dev libbenchmark-dev
         fonts-liberation libgl-dev
         libespeak-ng-dev espeak-ng-data qt6-multimedia-dev)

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

# The generator of a build folder: the one it was made with, else Ninja when installed.
generateur() {
  local cache="$1/CMakeCache.txt"
  if [ -f "$cache" ]; then
    sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$cache"
  elif command -v ninja >/dev/null; then
    echo Ninja
  else
    echo "Unix Makefiles"
  fi
}

# The everyday build: optimised, with line tables only for the stacks of a failure
# (full debug information made each object about seven times bigger, its compilation a
# fifth slower and the links longer) and the Qt headers precompiled.
construire() {
  cmake -G "$(generateur "$racine/build")" -S "$racine" -B "$racine/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DQUENDRAL_PCH=ON "$@" >/dev/null
  cmake --build "$racine/build" -j"$(nproc)"
}
