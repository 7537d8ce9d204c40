#!/usr/bin/env bash
# Measures the committed sounds with sox and fails when one is silent, gets within 1 dB of full
# scale, starts or ends on a jump, sits more than 2 dB away from the others of its group, when
# twenty battle sounds at once would clip, or when a music loop jumps where its end meets its start.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
sounds=$root/assets/sounds
music=$root/assets/music
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Stats of a file: peak dB, loudest 50 ms RMS dB (the loudness the generator matches), whole RMS
# dB, seconds. The loudness is computed here over 10 ms blocks: sox's own windowed figure is
# unreliable on clips a few windows long.
stats() {
    local loud
    loud=$(sox "$1" -t dat - remix - | awk '
        /^;/ { next }
        { block += $2 * $2; if (++n % 441 == 0) { b[k++] = block; block = 0 } }
        END {
            for (i = 0; i + 5 <= k; i++) {
                s = b[i] + b[i + 1] + b[i + 2] + b[i + 3] + b[i + 4]; if (s > top) top = s }
            if (top == 0) { for (i = 0; i < k; i++) top += b[i]; top += block; w = n } else w = 2205
            printf "%.2f", (top > 0 ? 10 * log(top / w) / log(10) : -999) }')
    sox "$1" -n stats 2>&1 | awk -v loud="$loud" '
        /^Pk lev dB/ { peak = $4 } /^RMS lev dB/ { rms = $4 } /^Length s/ { len = $3 }
        END { print peak, loud, rms, len }'
}

# The larger of the first and the last sample, dBFS: a clip that starts or ends loud clicks.
edges() {
    { sox "$1" -t dat - trim 0 1s; sox "$1" -t dat - trim -1s; } | awk '
        /^;/ { next } { v = $2 < 0 ? -$2 : $2; if (v > top) top = v }
        END { printf "%.1f", (top > 0 ? 20 * log(top) / log(10) : -999) }'
}

# Every clip field of the sound manager, with the group whose loudness it shares.
declare -A group_of=(
    [simpleInterfaceClicks]=interface [popupMenuOpen]=interface [popupMenuClose]=interface
    [sideMenuOpen]=interface [sideMenuClose]=interface [selectItem]=interface
    [popupVictory]=reward [popupReward]=reward [collectCoins]=reward [collectGems]=reward
    [collectCoinsMap]=reward [spendCoins]=reward [spendGems]=reward [refillSound]=reward
    [buildingComplete]=building [buildingDestroy]=building [buildingPickup]=building
    [buildingPlace]=building [buildingUpgrade]=building [defeatSound]=building
    [towerBuildStartSound]=building [towerBuildFinishedSound]=building
    [cannonHit]=shot [cannonShot]=shot [cannonTrail]=shot
    [callZombies]=zombie [zombieDropGems]=zombie [zombieEat]=zombie [zombieExplosion]=zombie
    [zombieGroan]=zombie
)
for field in "${!group_of[@]}"; do
    [ -e "$sounds/${field}_1.ogg" ] || fail "no clip for $field"
done

declare -A low high
printf '%-30s %-9s %7s %8s %8s %7s\n' clip group "peak dB" "loud dB" "edge dB" seconds
for file in "$sounds"/*.ogg; do
    name=$(basename "$file" .ogg)
    group=${group_of[${name%_*}]:-unknown}
    read -r peak loud rms len < <(stats "$file")
    edge=$(edges "$file")
    printf '%-30s %-9s %7s %8s %8s %7s\n' "$name" "$group" "$peak" "$loud" "$edge" "$len"
    awk -v e="$edge" 'BEGIN { exit !(e > -40) }' && fail "$name starts or ends on a jump"
    [ "$group" = unknown ] && fail "$name belongs to no group"
    awk -v p="$peak" 'BEGIN { exit !(p >= -1) }' && fail "$name peaks at $peak dBFS"
    awk -v r="$rms" 'BEGIN { exit !(r < -60) }' && fail "$name is silent"
    if [ -z "${low[$group]:-}" ] || awk -v a="$loud" -v b="${low[$group]}" 'BEGIN { exit !(a < b) }'; then
        low[$group]=$loud
    fi
    if [ -z "${high[$group]:-}" ] || awk -v a="$loud" -v b="${high[$group]}" 'BEGIN { exit !(a > b) }'; then
        high[$group]=$loud
    fi
done

echo
printf '%-10s %9s %9s %7s\n' group "quietest" "loudest" spread
for group in "${!low[@]}"; do
    spread=$(awk -v a="${low[$group]}" -v b="${high[$group]}" 'BEGIN { printf "%.2f", b - a }')
    printf '%-10s %9s %9s %7s\n' "$group" "${low[$group]}" "${high[$group]}" "$spread"
    awk -v s="$spread" 'BEGIN { exit !(s > 2) }' && fail "$group levels spread over $spread dB"
done

# Twenty shots, hits, trails and zombie sounds landing 5 ms apart, all within a tenth of a second.
echo
pile=()
mapfile -t battle < <(ls "$sounds"/cannon*.ogg "$sounds"/zombie*.ogg)
for k in $(seq 0 19); do
    pile+=(-v 1 "|sox ${battle[$((k % ${#battle[@]}))]} -p pad $(printf '0.%03d' $((k * 5)))")
done
read -r peak _ < <(sox -m "${pile[@]}" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')
echo "twenty battle sounds at once: peak $peak dBFS"
awk -v p="$peak" 'BEGIN { exit !(p >= -1) }' && fail "twenty battle sounds at once clip"

# The seam of a loop: the step from its last sample to its first, against the largest step
# between neighbours in the 20 ms on either side.
echo
printf '%-8s %7s %8s %7s %8s %10s %10s\n' loop "peak dB" "RMS dB" seconds samples "seam step" "max step"
for file in "$music"/*.ogg; do
    name=$(basename "$file" .ogg)
    read -r peak loud rms len < <(stats "$file")
    samples=$(soxi -s "$file")
    read -r seam widest < <(
        { sox "$file" -t dat - trim -0.02; sox "$file" -t dat - trim 0 0.02; } | awk '
            /^;/ { next }
            { n++; for (c = 2; c <= NF; c++) { if (n > 1) {
                  d = $c - last[c]; if (d < 0) d = -d
                  if (n == seamAt) seam = d > seam ? d : seam; else widest = d > widest ? d : widest }
              last[c] = $c } }
            NR == 1 { seamAt = -1 }
            END { print seam, widest }' seamAt="$(( $(sox "$file" -t dat - trim -0.02 | grep -vc '^;') + 1 ))")
    printf '%-8s %7s %8s %7s %8s %10.5f %10.5f\n' "$name" "$peak" "$rms" "$len" "$samples" "$seam" "$widest"
    awk -v p="$peak" 'BEGIN { exit !(p >= -1) }' && fail "$name peaks at $peak dBFS"
    awk -v l="$len" 'BEGIN { exit !(l < 45) }' && fail "$name is shorter than 45 s"
    awk -v s="$seam" -v w="$widest" 'BEGIN { exit !(s > w) }' && fail "$name clicks at its seam"
done

[ "$failed" = 0 ] && echo "all sounds pass"
exit "$failed"
