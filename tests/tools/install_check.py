#!/usr/bin/env python3
"""Installs the build to a prefix with `cmake --install`, moves the prefix elsewhere, and runs
the installed programs from there with no hint of the build tree: `vandrel --headless` puts
its databases in place from the installed resources, `vandrel-sim` plays a match, and
`vandrel-relay` listens and ends cleanly on SIGTERM. Every step is bounded in time.

Usage: install_check.py --build BUILD_DIR --work WORK_DIR
"""

import argparse
import filecmp
import os
import shutil
import signal
import subprocess
import sys

TIMEOUT = 120
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED: " + what, file=sys.stderr)


def environment(data):
    """Ours, without the build's folders or a display, with a data folder of the check's."""
    env = {key: value for key, value in os.environ.items()
           if key not in ("VANDREL_RESOURCES_DIR", "VANDREL_DATA_DIR", "DISPLAY",
                          "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
    env["VANDREL_DATA_DIR"] = data
    return env


def run(command, env):
    try:
        done = subprocess.run(command, env=env, capture_output=True, text=True, timeout=TIMEOUT)
        return done.returncode, done.stdout, done.stderr
    except subprocess.TimeoutExpired:
        return None, "", "timed out"


def relay_listens_and_stops(program, env):
    relay = subprocess.Popen([program, "--port", "0"], env=env, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, text=True)
    try:
        first = relay.stdout.readline()
        check(first.startswith("listening on 127.0.0.1:"),
              "the installed relay names its port: " + repr(first))
        relay.send_signal(signal.SIGTERM)
        relay.wait(timeout=TIMEOUT)
        check(relay.returncode == 0, "the installed relay ends cleanly on SIGTERM")
    finally:
        if relay.poll() is None:
            relay.kill()
            relay.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--work", required=True)
    arguments = parser.parse_args()

    shutil.rmtree(arguments.work, ignore_errors=True)
    os.makedirs(arguments.work)
    prefix = os.path.join(arguments.work, "prefix")
    code, out, err = run(["cmake", "--install", arguments.build, "--prefix", prefix], os.environ)
    check(code == 0, "cmake --install succeeds: " + err)
    # Elsewhere: nothing may depend on where it was installed, or on the build tree.
    moved = os.path.join(arguments.work, "moved")
    if os.path.isdir(prefix):
        os.rename(prefix, moved)
    bin_dir = os.path.join(moved, "bin")
    resources = os.path.join(moved, "share", "vandrel", "resources")
    for program in ("vandrel", "vandrel-sim", "vandrel-relay"):
        check(os.access(os.path.join(bin_dir, program), os.X_OK), program + " is installed")
    image = os.path.join(resources, "DB", "UnitsParts.db")
    check(os.path.isfile(image), "the packaged images are installed")
    if failures:
        return 1

    data = os.path.join(arguments.work, "data")
    code, out, err = run([os.path.join(bin_dir, "vandrel"), "--headless"], environment(data))
    check(code == 0, "the installed game starts: " + err)
    check("Running headless (--headless)." in out, "the installed game says it runs headless")
    placed = os.path.join(data, "DB", "UnitsParts.db")
    check(os.path.isfile(placed) and filecmp.cmp(placed, image, shallow=False),
          "the installed game puts the installed image in place")

    code, out, err = run([os.path.join(bin_dir, "vandrel-sim"), "--matches", "1", "--seed", "3"],
                         environment(os.path.join(arguments.work, "sim-data")))
    check(code == 0, "the installed simulator plays: " + err)
    check("total: 1 matches" in out, "the installed simulator prints its total")

    relay_listens_and_stops(os.path.join(bin_dir, "vandrel-relay"),
                            environment(os.path.join(arguments.work, "relay-data")))
    if failures:
        return 1
    print("install check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
