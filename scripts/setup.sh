# Sourced by ./play and ./test, from the project's root.

# For fuzzing and clang-tidy; the fuzz preset names it too. Debian's default, 14, lacks parts of C++20.
clang_version=22

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

is_installed() {
    # npm often comes from a Node.js installation that dpkg knows nothing of.
    [ "$1" = npm ] && command -v npm >/dev/null && return
    [ "$(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]
}

install_packages() {
    local package missing=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    [ "${#missing[@]}" -eq 0 ] && return
    echo "Installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_icon_sets() {
    cmp -s package-lock.json node_modules/.installed-lock.json && return
    npm ci --no-audit --no-fund --ignore-scripts
    cp package-lock.json node_modules/.installed-lock.json
}

install_missing() {
    local packages
    mapfile -t packages < <(grep -Ev '^(#|$)' scripts/packages.txt)
    install_packages "${packages[@]}"
    install_icon_sets
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset"
    cmake --build "$folder" --parallel "$(nproc)" ${1:+--target "$@"}
}
