#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine, builds, and then either starts the game
# ("run", the default) or runs every test ("test"). Extra arguments after "run" go to the game.
set -euo pipefail

mode="${1:-run}"
[ $# -gt 0 ] && shift
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

packages=(build-essential cmake ninja-build pkg-config
          libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
          nlohmann-json3-dev libimgui-dev libstb-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-dejavu-core xvfb xauth
          openjdk-17-jdk-headless)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  # Slim Debian images lack this folder, and the JDK's install step fails without it.
  "${sudo_cmd[@]}" mkdir -p /usr/share/man/man1
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs="$(nproc)"
[ "$jobs" -gt 8 ] && jobs=8

case "$mode" in
  run)
    cmake --preset default >/dev/null
    cmake --build --preset default -j "$jobs" --target tidyhouse
    exec ./build/default/tidyhouse "$@"
    ;;
  test)
    cmake --preset default >/dev/null
    cmake --build --preset default -j "$jobs"
    ctest --preset default -j "$jobs"
    ;;
  *)
    echo "usage: tools/setup.sh [run|test] [game flags...]" >&2
    exit 2
    ;;
esac
