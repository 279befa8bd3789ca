#!/usr/bin/env bash
# Builds the program and its benchmark optimised, starts a private X server
# (Xvfb) and runs the benchmark on it: start-up against a bare Qt window, then
# the program idling on its start screen. The figures are printed and kept in
# the build folder's results.txt.
#
# BENCH_BUILD_DIR (build/bench), BENCH_RUNS (30) and BENCH_IDLE_SECONDS (30)
# change where it builds, how many start-ups it times and how long it idles.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

build=${BENCH_BUILD_DIR:-build/bench}
runs=${BENCH_RUNS:-30}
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
{
    echo "date:     $(date)"
    echo "cores:    $(nproc)"
    echo "load:     $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 min, before the run)"
    echo "Qt:       $(dpkg-query -W -f='${Version}' libqt6widgets6 2>/dev/null || echo unknown)"
    echo "display:  Xvfb $DISPLAY, 1280x1024x24, -noreset, no window manager"
    echo "command:  bench/run.sh (BENCH_RUNS=$runs BENCH_IDLE_SECONDS=$idle)"
    echo
    "$bin/bench_startup" --runs "$runs" "$bin/startup_window" "$bin/startup_bare" "$bin/startup_text"
    "$bin/bench_idle" --seconds "$idle" "$build/app/Quorvel"
    echo
    "$bin/idle_repaints" --ticks 44
    echo
    "$bin/idle_repaints" --ticks 44 --active
} | tee "$build/results.txt"
