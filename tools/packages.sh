# The Debian 12 packages that the project needs, and how ./run and CI get them.
# shellcheck shell=bash disable=SC2034

build_packages=(
    g++ cmake ninja-build ccache mold pkgconf
    libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libcurl4-openssl-dev ca-certificates xdg-utils
    libglm-dev nlohmann-json3-dev libfmt-dev libstb-dev libcli11-dev
    fonts-quicksand librsvg2-bin vorbis-tools
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
)
test_packages=(xvfb xauth xdotool sox)
web_packages=(emscripten)
browser_test_packages=(chromium)
bench_packages=(valgrind)
ci_packages=(clang-format git)
fuzz_packages=(clang libclang-rt-14-dev)

is_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

# Installs those of the given packages that are missing. Without apt it can only name them.
require_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian, so please install your system's equivalents of: $*" >&2
        return
    fi

    local package missing=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o Acquire::Retries=3 -o DPkg::Lock::Timeout=120)
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Please run as root: apt-get install ${missing[*]}" >&2
            return 1
        fi
        apt=(sudo "${apt[@]}")
    fi

    echo "Installing: ${missing[*]}"
    "${apt[@]}" update -qq || echo "Could not refresh the package lists; trying with those at hand." >&2
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}
