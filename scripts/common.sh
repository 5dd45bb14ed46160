# Shared by the scripts: installs what a fresh Debian 12 machine lacks.
set -euo pipefail

ZVELM_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export ZVELM_ROOT

zvelm_ensure_packages() {
    local wanted=(qtbase5-dev qtbase5-dev-tools qtbase5-private-dev libqt5svg5-dev gettext ninja-build cmake
        pkg-config clang libclang-rt-14-dev g++ libbenchmark-dev poppler-utils xvfb xdotool x11-utils doxygen
        tango-icon-theme qttranslations5-l10n)
    local missing=()
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        $sudo apt-get update -q
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
    fi
}

zvelm_jobs() {
    nproc 2>/dev/null || echo 2
}
