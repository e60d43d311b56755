#!/usr/bin/env bash
# Installs what is missing, builds what is stale and runs every test, under each preset.
set -euo pipefail
cd "$(dirname "$0")/.."

bash Scripts/install-deps.sh

Presets=("$@")
if [ ${#Presets[@]} -eq 0 ]; then
	Presets=(default asan tsan clang)
fi

for Preset in "${Presets[@]}"; do
	echo "== $Preset =="
	cmake --preset "$Preset" > /dev/null
	cmake --build --preset "$Preset"
	ctest --preset "$Preset"
done
