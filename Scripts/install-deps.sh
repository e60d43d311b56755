#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
set -euo pipefail

Packages=(
	g++
	clang
	cmake
	ninja-build
	libgtest-dev
	libgmock-dev
	libbenchmark-dev
	nlohmann-json3-dev
	libpng-dev
	mesa-vulkan-drivers
	libvulkan-dev
	vulkan-validationlayers
	glslang-dev
	libspirv-cross-c-shared-dev
)

Missing=()
for Package in "${Packages[@]}"; do
	if ! dpkg-query -W -f='${Status}' "$Package" 2>/dev/null | grep -q "install ok installed"; then
		Missing+=("$Package")
	fi
done

if [ ${#Missing[@]} -eq 0 ]; then
	exit 0
fi

echo "Installing missing packages: ${Missing[*]}"
Sudo=""
if [ "$(id -u)" -ne 0 ]; then
	Sudo="sudo"
fi
$Sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $Sudo apt-get install -y -qq "${Missing[@]}"
