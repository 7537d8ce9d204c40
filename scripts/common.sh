# Shared by ./play and ./check: install what is missing, then configure and build a preset.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs the packages of packages.txt that are not installed yet, and only those.
install_missing() {
    local wanted missing=()
    mapfile -t wanted < <(grep -v -E '^\s*(#|$)' "$root/packages.txt")
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        for package in "${wanted[@]}"; do
            command -v "$package" >/dev/null || missing+=("$package")
        done
        echo "This system has no apt. Scrapwall needs these Debian packages or their equivalents:"
        printf '  %s\n' "${wanted[@]}"
        return 0
    fi
    for package in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        echo "Installing ${missing[*]} through sudo."
        sudo=(sudo)
    else
        echo "Installing ${missing[*]}."
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# Configures (once) and builds one CMake preset, quietly unless something fails.
build_preset() {
    local preset=$1
    shift
    cd "$root" || exit 1
    if [ ! -f "build/$preset/build.ninja" ]; then
        cmake --preset "$preset" "$@" >"build-$preset.log" 2>&1 || { cat "build-$preset.log"; rm -f "build-$preset.log"; return 1; }
    fi
    rm -f "build-$preset.log"
    cmake --build --preset "$preset" -- -j"$(nproc)" | grep -v -E '^\[[0-9]+/[0-9]+\]' || true
    return "${PIPESTATUS[0]}"
}
