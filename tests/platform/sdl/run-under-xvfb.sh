#!/usr/bin/env bash
# Runs a program under a virtual X display of its own (xvfb-run). Exits 77, which CTest
# counts as skipped, with the reason on the standard output when no display can be
# started; otherwise exits as the program does.
set -u
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "SKIP: xvfb-run is not installed (tools/install-deps.sh installs xvfb and xauth)"
    exit 77
fi
server_args="-screen 0 1280x1024x24 -nolisten tcp"
if ! xvfb-run -a -s "$server_args" true >/dev/null 2>&1; then
    echo "SKIP: xvfb-run cannot start a virtual X display"
    exit 77
fi
unset WAYLAND_DISPLAY
export SDL_VIDEODRIVER=x11
exec xvfb-run -a -s "$server_args" "$@"
