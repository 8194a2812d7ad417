#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, when missing.
set -euo pipefail
# qt6-charts-dev's CMake files need Qt OpenGL's (Qt Charts draws through it), which Debian 12
# ships in libqt6opengl6-dev without qt6-charts-dev depending on it. Qt TextToSpeech's headers
# include Qt QML's (qt6-declarative-dev), which qt6-speech-dev does not depend on either. The
# speech test reads through a speech-dispatcher of its own, with espeak-ng's voices.
pkgs=(build-essential cmake ninja-build pkg-config
      qt6-base-dev qt6-svg-dev libqt6sql6-sqlite libqt6sql6-psql postgresql qt6-charts-dev libqt6opengl6-dev
      qt6-speech-dev qt6-declarative-dev speech-dispatcher speech-dispatcher-espeak-ng qt6-speech-speechd-plugin
      libsdl2-dev libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont
      libgif-dev fonts-liberation2 fonts-dejavu-core
      xvfb xauth openbox xdotool wmctrl x11-utils imagemagick python3 python3-xlib sqlite3
      clang clang-format libclang-rt-14-dev lld desktop-file-utils qt6-l10n-tools qt6-tools-dev qt6-translations-l10n appstream linux-perf
      dpkg-dev lintian reuse abcmidi)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
$sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
