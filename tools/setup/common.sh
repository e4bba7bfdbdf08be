# What ./run and ./test share. Source it from the project's root.
# shellcheck shell=bash

fail() {
    printf '%s\n' "$@" >&2
    exit 1
}

missing_packages() {
    local wanted
    wanted=$(grep -vE '^(#|$)' tools/setup/packages.txt | sort)
    if command -v npm >/dev/null; then
        wanted=$(grep -vxE 'nodejs|npm' <<<"$wanted")
    fi
    comm -23 <(echo "$wanted") <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
}

install_packages() {
    if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
        [ -n "${QUILLBY_SKIP_PACKAGES:-}" ] || fail \
            "Quillby installs what it needs only on Debian 12. Here, install your distribution's equivalents of" \
            "tools/setup/packages.txt (clang 19 and Qt 6.4 or later), then try again with QUILLBY_SKIP_PACKAGES=1."
        return
    fi
    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    [ ${#missing[@]} -gt 0 ] || return 0
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || fail "As root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

set_up() {
    install_packages
    [ node_modules/.package-lock.json -nt package-lock.json ] || npm ci --ignore-scripts --no-audit --no-fund
}

# build PRESET FOLDER [TARGET...]
build() {
    [ -f "$2/build.ninja" ] || cmake --preset "$1"
    ninja -C "$2" "${@:3}"
}
