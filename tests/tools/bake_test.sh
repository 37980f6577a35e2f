#!/bin/bash
# The bake, on a copy of the build folder's assets. Usage: bake_test.sh BUILD_FOLDER
set -euo pipefail

build=$(realpath "$1")
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -a "$build/assets/." "$copy"

# Files damaged since they were baked, by hand or by a fault of the disk, are baked anew: neither drawn from
# nor vouched for by the manifest.
damaged=(art/hud/counters.pack templates/hud/counters.xml)
for file in "${damaged[@]}"; do
    printf damage | dd of="$copy/$file" bs=1 seek=100 conv=notrunc status=none
done
"$build/bake" --to "$copy" >/dev/null
for file in "${damaged[@]}" manifest; do
    cmp -s "$build/assets/$file" "$copy/$file" || { echo "FAILED: $file is not as baked"; exit 1; }
done
