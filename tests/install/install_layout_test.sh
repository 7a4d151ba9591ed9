#!/usr/bin/env bash
# Installs the build into a temporary folder and checks the layout: each
# scorer in its own folder with exactly its program and its help texts,
# each text as in data/; then starts each program from its folder, as
# run.sh and the launcher do, and waits for its default archive.
# Usage: install_layout_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
src=$2
tmp=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

home="$tmp/home"
cmake --install "$build" --prefix "$home" >/dev/null

declare -A archive=([ondatempo]=BARCHE2.CHS [ondadist]=BARCHE2.CHD)
# The time-difference calculator of each rule shares the scorer's folder.
declare -A calculator=([ondatempo]=ondaritardo [ondadist]=ondadistacco)
declare -A calculatorHelp=([ondatempo]=GUIDIF1.TXT [ondadist]=GUIDIFD1.TXT)
for program in ondatempo ondadist; do
    dir="$home/$program"
    [ -x "$dir/$program" ] || fail "$dir/$program is missing"
    [ -x "$dir/${calculator[$program]}" ] || fail "$dir/${calculator[$program]} is missing"
    [ -f "$dir/${calculatorHelp[$program]}" ] || fail "$dir/${calculatorHelp[$program]} is missing"
    expected=$( (ls "$src/data/$program"; echo "$program"; echo "${calculator[$program]}") | sort)
    actual=$(ls "$dir" | sort)
    [ "$expected" = "$actual" ] || fail "$dir holds: $(echo $actual)"
    [ "$(ls "$src/data/$program" | grep -vc '^GUIDIF')" -eq 18 ] || fail "$program has not 18 help texts"
    for text in "$src/data/$program"/*; do
        cmp -s "$text" "$dir/$(basename "$text")" || fail "$dir/$(basename "$text") differs from data/"
    done
done

# The settings file names the install folder, padded to 50 characters.
mkdir -p "$tmp/config/ondara"
printf '%-50s' "$home/" >"$tmp/config/ondara/Ondara.INI"
for program in ondatempo ondadist; do
    dir="$home/$program"
    (cd "$dir" && exec env XDG_CONFIG_HOME="$tmp/config" QT_QPA_PLATFORM=offscreen "./$program" >/dev/null 2>&1) &
    pid=$!
    pids+=("$pid")
    for _ in $(seq 100); do
        [ -e "$dir/${archive[$program]}" ] && break
        sleep 0.1
    done
    [ -e "$dir/${archive[$program]}" ] || fail "$program did not create ${archive[$program]}"
    for other in "${archive[@]}"; do
        [ "$other" = "${archive[$program]}" ] || [ ! -e "$dir/$other" ] || fail "$program created $other"
    done
    kill -0 "$pid" 2>/dev/null || fail "$program ended at start"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
# The calculators read no settings file and write nothing: started from
# their folder with no settings at all, they run and leave it as it was.
for program in ondatempo ondadist; do
    dir="$home/$program"
    before=$(ls -A "$dir")
    (cd "$dir" && exec env XDG_CONFIG_HOME="$tmp/none" QT_QPA_PLATFORM=offscreen "./${calculator[$program]}" >/dev/null 2>&1) &
    pid=$!
    pids+=("$pid")
    sleep 1
    kill -0 "$pid" 2>/dev/null || fail "${calculator[$program]} ended at start"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    [ "$before" = "$(ls -A "$dir")" ] || fail "${calculator[$program]} changed $dir"
done
# reale: its folder holds the program and its help texts; started from it,
# it creates its default archive.
dir="$home/reale"
[ -x "$dir/reale" ] || fail "$dir/reale is missing"
expected=$( (ls "$src/data/reale"; echo reale) | sort)
actual=$(ls "$dir" | sort)
[ "$expected" = "$actual" ] || fail "$dir holds: $(echo $actual)"
for text in "$src/data/reale"/*; do
    cmp -s "$text" "$dir/$(basename "$text")" || fail "$dir/$(basename "$text") differs from data/"
done
(cd "$dir" && exec env XDG_CONFIG_HOME="$tmp/config" QT_QPA_PLATFORM=offscreen ./reale >/dev/null 2>&1) &
pid=$!
pids+=("$pid")
for _ in $(seq 100); do
    [ -e "$dir/DERIVE.RAC" ] && break
    sleep 0.1
done
[ -e "$dir/DERIVE.RAC" ] || fail "reale did not create DERIVE.RAC"
kill -0 "$pid" 2>/dev/null || fail "reale ended at start"
kill "$pid"
wait "$pid" 2>/dev/null || true
# The launcher and the updater at the top; the launcher keeps running.
for program in ondaporta ondapasso; do
    [ -x "$home/$program" ] || fail "$home/$program is missing"
done
(cd "$home" && exec env XDG_CONFIG_HOME="$tmp/config" QT_QPA_PLATFORM=offscreen ./ondaporta >/dev/null 2>&1) &
pid=$!
pids+=("$pid")
sleep 1
kill -0 "$pid" 2>/dev/null || fail "ondaporta ended at start"
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "install layout ok"
