# What ./play and ./check share. To be sourced, with $root set to the top of the checkout.

wanted_packages() {
    sed 's/#.*//' "$root/tools/packages.txt" | xargs -n 1
}

# Installs what is missing, also of the further packages given. Where it cannot, it names them and stops: a build
# without them would only fail later, and less clearly.
install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        [ -d "$root/build" ] || echo "This is not Debian. The build needs your system's equivalents of:" $(wanted_packages) >&2
        return
    fi

    local package missing=() as_root=()
    for package in $(wanted_packages) "$@"; do
        dpkg-query --show --showformat '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}" >&2
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2 || true
    if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2; then
        echo "Could not install the packages that the build needs: ${missing[*]}" >&2
        echo "Install them as root (apt-get install ${missing[*]}), then run this again." >&2
        exit 1
    fi
}

# build PRESET [TARGET]
build() (
    cd "$root"
    [ -f "build/$1/build.ninja" ] || cmake --preset "$1" >&2
    cmake --build --preset "$1" ${2:+--target "$2"} >&2
)
