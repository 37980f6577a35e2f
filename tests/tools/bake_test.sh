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

# A bake that fails leaves no manifest, since what it made may be half made; the next good one writes it again.
# The sources are a copy of links, beside the code that the bake reads too.
root=$(realpath "$(dirname "$0")/../..")
sources=$(mktemp -d)
trap 'rm -rf "$copy" "$sources"' EXIT
cp -as "$root/assets" "$sources/assets"
ln -s "$root/src" "$root/tools" "$sources/"
printf "<svg>\n<g id='a'><use href='#gone'/></g></svg>\n" >"$sources/assets/art/broken.svg"
if "$build/bake" --from "$sources/assets" --to "$copy" 2>/dev/null; then echo "FAILED: a broken picture was baked"; exit 1; fi
[[ ! -e $copy/manifest ]] || { echo "FAILED: a failed bake left a manifest"; exit 1; }
rm "$sources/assets/art/broken.svg"
"$build/bake" --from "$sources/assets" --to "$copy" >/dev/null
cmp -s "$build/assets/manifest" "$copy/manifest" || { echo "FAILED: the manifest is not as baked"; exit 1; }
