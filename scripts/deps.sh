# Sourced by scripts/play, scripts/test and .ci/run: installs the Debian 12
# packages the build needs when they are missing.
TADPOLE_PACKAGES="build-essential cmake pkg-config python3 libsdl2-dev libmpg123-dev \
libcairo2-dev librsvg2-dev libpango1.0-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev \
festival festvox-us-slt-hts espeak-ng lame fonts-dejavu-core fonts-wqy-microhei"

# Build jobs: every core, unless TADPOLE_JOBS says otherwise (a shared machine).
TADPOLE_JOBS=${TADPOLE_JOBS:-$(nproc)}

# ensure_deps [EXTRA_PACKAGE...]
ensure_deps() {
    local missing=()
    for p in $TADPOLE_PACKAGES "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    else
        echo "Missing packages. Run:"
        echo "  sudo apt-get install -y ${missing[*]}"
        exit 1
    fi
}
