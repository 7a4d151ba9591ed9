# Shared steps of run.sh and test.sh: Debian packages, build, install.
# Sourced, not run.

ONDARA_SRC=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ONDARA_BUILD=${ONDARA_BUILD:-$ONDARA_SRC/build}
# A bare environment (a CI runner) may lack HOME: take the user's own.
: "${HOME:=$(getent passwd "$(id -u)" | cut -d: -f6)}"
export HOME
# Absolute, since the programs read it from any current folder.
ONDARA_HOME=$(realpath -m "${ONDARA_HOME:-$HOME/ondara}")

DEBIAN_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev
                 googletest libgtest-dev fonts-liberation qt6-translations-l10n)

ensure_packages() {
    local missing=()
    for p in "${DEBIAN_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installo i pacchetti mancanti: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    # Through env: sudo drops the caller's environment.
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

build_suite() {
    local tests=${1:-ON}
    cmake -S "$ONDARA_SRC" -B "$ONDARA_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DONDARA_TESTS="$tests" >/dev/null
    cmake --build "$ONDARA_BUILD" --parallel "$(nproc)"
}

# Installs into ONDARA_HOME and writes the settings file when it is missing.
install_suite() {
    local folder="${ONDARA_HOME%/}/"
    # The programs read the folder up to the first blank, tab or line break.
    case "$folder" in
        *[[:space:]]*) echo "La cartella di installazione non puo' contenere spazi: $folder" >&2; return 1 ;;
    esac
    # They read 50 bytes, not characters: an accented letter takes two.
    if [ "$(printf '%s' "$folder" | wc -c)" -gt 49 ]; then
        echo "La cartella di installazione e' troppo lunga (massimo 49 caratteri): $folder" >&2
        return 1
    fi
    cmake --install "$ONDARA_BUILD" --prefix "$folder" >/dev/null
    local config="${XDG_CONFIG_HOME:-$HOME/.config}/ondara"
    mkdir -p "$config"
    if [ ! -f "$config/Ondara.INI" ]; then
        printf '%-50s' "$folder" >"$config/Ondara.INI"
        echo "Scritto il file delle impostazioni $config/Ondara.INI"
    else
        local current
        current="$(head -c 50 "$config/Ondara.INI" | tr -d '\r\n' | cut -d' ' -f1)"
        [ "${current%/}/" = "$folder" ] ||
            echo "Attenzione: $config/Ondara.INI indica $current, non $folder" >&2
    fi
}

# The folder of a program inside the install folder.
program_folder() {
    case "$1" in
        ondatempo | ondaritardo) echo "ondatempo" ;;
        ondadist | ondadistacco) echo "ondadist" ;;
        reale) echo "reale" ;;
        *) echo "." ;;
    esac
}
