#!/usr/bin/env bash
# Builds the sound generator, renders every effect and both music loops, and encodes them as the
# Ogg files under assets/sounds and assets/music. The same sources always give the same files.
# Needs a C++20 compiler and oggenc (vorbis-tools).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

c++ -std=c++20 -O2 -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers \
    "$here"/*.cpp -o "$work/sfxgen"
"$work/sfxgen" "$work/wav"

# A fixed stream serial per file keeps the encoded bytes the same from run to run.
encode() {
    local from=$1 to=$2
    rm -f "$to"/*.ogg
    mkdir -p "$to"
    local serial=1
    for wav in "$from"/*.wav; do
        oggenc -Q -q 4 -s "$serial" -o "$to/$(basename "${wav%.wav}").ogg" "$wav"
        serial=$((serial + 1))
    done
}
encode "$work/wav/sounds" "$root/assets/sounds"
encode "$work/wav/music" "$root/assets/music"
du -ch "$root"/assets/sounds/*.ogg "$root"/assets/music/*.ogg | tail -1
