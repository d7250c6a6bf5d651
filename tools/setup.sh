#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine, builds, and then either starts the game
# ("run", the default), runs every test ("test"), or cross-builds for ARM64 and runs the tests
# there under qemu's user-mode emulator ("test-arm64"). Extra arguments after "run" go to the game.
set -euo pipefail

mode="${1:-run}"
[ $# -gt 0 ] && shift
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

packages=(build-essential cmake ninja-build pkg-config
          libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libogg-dev libvorbis-dev zlib1g-dev
          nlohmann-json3-dev libimgui-dev libstb-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-dejavu-core xvfb xauth
          openjdk-17-jdk-headless)

# The ARM64 cross compiler, the emulator and the arm64 builds of the libraries. SDL_mixer's
# arm64 dependencies only resolve with JACK 2 named.
arm64_packages=(g++-aarch64-linux-gnu qemu-user-static pkgconf:arm64
                libsdl2-dev:arm64 libsdl2-image-dev:arm64 libsdl2-mixer-dev:arm64 libsdl2-ttf-dev:arm64
                libjack-jackd2-dev:arm64 zlib1g-dev:arm64 libimgui-dev:arm64 libstb-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64)

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
if [ "$mode" = test-arm64 ]; then
  packages+=("${arm64_packages[@]}")
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    echo "setup: adding the arm64 architecture to dpkg"
    "${sudo_cmd[@]}" dpkg --add-architecture arm64
  fi
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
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
  test-arm64)
    # The build machine's game first: the cross build compares its scripted runs with it.
    cmake --preset default >/dev/null
    cmake --build --preset default -j "$jobs" --target tidyhouse
    cmake --preset arm64 >/dev/null
    cmake --build --preset arm64 -j "$jobs"
    ctest --preset arm64 -j "$jobs"
    ;;
  *)
    echo "usage: tools/setup.sh [run|test|test-arm64] [game flags...]" >&2
    exit 2
    ;;
esac
