#!/usr/bin/env bash
# Installs what Orvenda needs on a fresh Debian machine and builds it into build/.
set -euo pipefail
cd "$(dirname "$0")"
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -qq
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  g++ cmake make qt6-base-dev qt6-base-dev-tools libgl-dev qt6-qpa-plugins \
  fonts-liberation libbenchmark-dev poppler-utils clang libclang-rt-dev \
  desktop-file-utils libxml2-utils shared-mime-info qt6-translations-l10n \
  pkg-config libfuse3-dev >/dev/null
# Optimised without debug information: a third less build time, the same program.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
