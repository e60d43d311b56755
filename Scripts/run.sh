#!/usr/bin/env bash
# Installs what is missing, builds what is stale and plays a level headless.
# Usage: Scripts/run.sh [level asset path] [frames]   (defaults: the sample level, for the frames it asks)
set -euo pipefail
cd "$(dirname "$0")/.."

bash Scripts/install-deps.sh
cmake --preset default > /dev/null
cmake --build --preset default --target KelvodaGame

Arguments=("$PWD/Kelvoda.uproject" "${1:-/Game/Maps/Sample}")
if [ $# -ge 2 ]; then
	Arguments+=("-frames=$2")
fi
exec Build/default/Engine/Programs/Game/KelvodaGame "${Arguments[@]}"
