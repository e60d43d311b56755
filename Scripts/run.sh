#!/usr/bin/env bash
# Installs what is missing, builds what is stale and plays a level headless.
# Usage: Scripts/run.sh [level asset path] [frames]
set -euo pipefail
cd "$(dirname "$0")/.."

bash Scripts/install-deps.sh
cmake --preset default > /dev/null
cmake --build --preset default --target KelvodaGame

Level="${1:-/Game/Maps/Sample}"
Frames="${2:-120}"
exec Build/default/Engine/Programs/Game/KelvodaGame "$PWD/Kelvoda.uproject" "$Level" -frames="$Frames"
