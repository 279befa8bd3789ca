#!/usr/bin/env bash
# Builds the program and its benchmark optimised, starts a private X server
# (Xvfb) and runs the benchmark on it: start-up against a bare Qt window, the
# instructions each start-up executes, then the program idling on its start
# screen. The figures are printed and kept in the build folder's results.txt.
#
#   bench/run.sh [startup] [instructions] [idle]    (all three by default)
#
# BENCH_BUILD_DIR (build/bench), BENCH_RUNS (30), BENCH_COUNT_RUNS (3) and
# BENCH_IDLE_SECONDS (30) change where it builds, how many start-ups it times,
# how many it counts under callgrind and how long it idles.
set -euo pipefail
cd "$(dirname "$0")/.."
usage() {
    echo "usage: bench/run.sh [startup] [instructions] [idle]    (all three by default)"
}
parts=("$@")
[ ${#parts[@]} -gt 0 ] || parts=(startup instructions idle)
# A misspelt part stops the run before anything is built or the last
# results are overwritten.
for part in "${parts[@]}"; do
    case $part in
    startup | instructions | idle) ;;
    -h | --help)
        usage
        exit 0
        ;;
    *)
        echo "bench/run.sh: no part named $part" >&2
        usage >&2
        exit 2
        ;;
    esac
done
scripts/install-deps.sh
# Counting instructions needs valgrind, which the program itself never does.
if ! command -v valgrind >/dev/null; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends valgrind
fi

build=${BENCH_BUILD_DIR:-build/bench}
runs=${BENCH_RUNS:-30}
counts=${BENCH_COUNT_RUNS:-3}
idle=${BENCH_IDLE_SECONDS:-30}
cmake --preset release -B "$build" >/dev/null
cmake --build "$build" --target Quorvel startup_window startup_bare startup_text bench_startup bench_idle \
    idle_repaints

work=$(mktemp -d)
xvfb=
stop() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap stop EXIT

# The program runs as on an X desktop, whatever the shell it is started from.
unset WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME
export QT_QPA_PLATFORM=xcb
export XAUTHORITY=$work/Xauthority
: >"$XAUTHORITY"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR=$work/runtime
fi

# The first free display from :90 on; another server may take one between
# the check and the start, so a server that fails to start moves us on.
display=
for number in $(seq 90 189); do
    if [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; then
        continue
    fi
    xauth -q -f "$XAUTHORITY" add ":$number" . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
    Xvfb ":$number" -screen 0 1280x1024x24 -noreset -nolisten tcp -auth "$XAUTHORITY" >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do
        if DISPLAY=":$number" xdpyinfo >/dev/null 2>&1; then
            display=$number
            break
        fi
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.05
    done
    [ -n "$display" ] && break
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    xvfb=
done
if [ -z "$display" ]; then
    echo "bench/run.sh: could not start Xvfb" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$display"

bin=$build/bench

# Instructions executed on the main thread from exec to the first frame, which
# unlike a time does not move with the machine's load. Each start-up's profile
# stays in the build folder (callgrind/NAME.PID-01 is its main thread) for
# callgrind_annotate.
count_instructions() {
    local profiles=$build/callgrind
    rm -rf "$profiles"
    mkdir -p "$profiles"
    # The headings and the figures are right-aligned in columns of one width,
    # after the names.
    local name_width=6 figure_width=12
    local row="  %-${name_width}s%${figure_width}.2f%${figure_width}.2f%${figure_width}.2f\n"
    echo "instructions on the main thread to the first frame, callgrind, $counts runs each"
    printf "  %${name_width}s%${figure_width}s%${figure_width}s%${figure_width}s   %s\n" "" min median max "(M)"
    local name
    for name in window bare text; do
        local figures=()
        for _ in $(seq "$counts"); do
            valgrind --tool=callgrind --separate-threads=yes \
                --callgrind-out-file="$profiles/$name.%p" "$bin/startup_$name" 0 >/dev/null 2>&1 &
            local pid=$!
            wait "$pid"
            figures+=("$(sed -n 's/^summary: //p' "$profiles/$name.$pid-01")")
        done
        printf '%s\n' "${figures[@]}" | sort -n | awk -v name="$name" -v row="$row" '
            { v[NR] = $1 / 1e6 }
            END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
                  printf row, name == "window" ? "ours" : name, v[1], m, v[NR] }'
    done
    echo "  profiles: $profiles"
}

# A part that fails ends the run; what it leaves in results.txt says so at
# its end, so that it is not taken for a complete run.
part=
stopped() {
    local status=$?
    [ "$status" -eq 0 ] || echo "bench/run.sh: stopped with status $status${part:+ in part $part}: the figures are incomplete"
}

{
    trap stopped EXIT
    echo "date:     $(date)"
    echo "cores:    $(nproc)"
    echo "load:     $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 min, before the run)"
    echo "Qt:       $(dpkg-query -W -f='${Version}' libqt6widgets6 2>/dev/null || echo unknown)"
    echo "display:  Xvfb $DISPLAY, 1280x1024x24, -noreset, no window manager"
    echo "command:  bench/run.sh ${parts[*]} (BENCH_RUNS=$runs BENCH_COUNT_RUNS=$counts BENCH_IDLE_SECONDS=$idle)"
    echo
    for part in "${parts[@]}"; do
        case $part in
        startup)
            "$bin/bench_startup" --runs "$runs" "$bin/startup_window" "$bin/startup_bare" "$bin/startup_text"
            ;;
        instructions)
            count_instructions
            echo
            ;;
        idle)
            "$bin/bench_idle" --seconds "$idle" "$build/app/Quorvel"
            echo
            "$bin/idle_repaints" --ticks 44
            echo
            "$bin/idle_repaints" --ticks 44 --active
            ;;
        esac
    done
} | tee "$build/results.txt"
