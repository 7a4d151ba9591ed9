#!/usr/bin/env bash
# Installs what is missing, builds, installs the suite into ~/ondara (or
# $ONDARA_HOME) and starts a program: ./run.sh [program]; with no program
# it opens the launcher, which starts the others.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

program=${1:-ondaporta}
ensure_packages
build_suite OFF
install_suite
dir="${ONDARA_HOME%/}/$(program_folder "$program")"
if [ ! -x "$dir/$program" ]; then
    echo "Programma sconosciuto: $program" >&2
    exit 1
fi
cd "$dir"
exec "./$program"
