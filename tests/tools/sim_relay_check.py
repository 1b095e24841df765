#!/usr/bin/env python3
"""Two vandrel-sim processes play one match over vandrel-relay, everything on 127.0.0.1.

Starts the relay with --port 0, reads its first line ("listening on 127.0.0.1:P"), then starts
two simulators with "--relay 127.0.0.1:P --seed S", each with a data folder of its own.

  --mode match: both exit 0 and print the same match line (so the same final state hash) and
                the total line.
  --mode kill:  once the second simulator's log shows its third round, it is killed (SIGKILL);
                the first must report that the other player left and exit with status 3.

Every wait is bounded; the relay is stopped with SIGTERM and must exit 0.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import threading
import time

MATCH_LINE = re.compile(
    r"^match 1: rounds \d+, winner \S+, commands \d+, hash ([0-9a-f]+)$", re.M)
TOTAL_LINE = re.compile(r"^total: 1 matches, \d+ commands; .+$", re.M)
LEFT = "vandrel-sim: match 1: The other player left the match"


def fail(message):
    print("FAILED: " + message)
    sys.exit(1)


class Reader(threading.Thread):
    """Drains a pipe into a list of lines, so the writer never blocks."""

    def __init__(self, stream):
        super().__init__(daemon=True)
        self.stream = stream
        self.lines = []
        self.first = threading.Event()
        self.start()

    def run(self):
        for line in self.stream:
            self.lines.append(line.rstrip("\n"))
            self.first.set()
        self.first.set()


def start_relay(relay):
    process = subprocess.Popen([relay, "--host", "127.0.0.1", "--port", "0"],
                               stdout=subprocess.PIPE, text=True)
    reader = Reader(process.stdout)
    if not reader.first.wait(20) or not reader.lines:
        process.kill()
        fail("the relay printed no first line")
    found = re.fullmatch(r"listening on 127\.0\.0\.1:(\d+)", reader.lines[0])
    if not found:
        process.kill()
        fail("unexpected first line of the relay: " + reader.lines[0])
    return process, reader, int(found.group(1))


def start_sim(sim, port, seed, data):
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(data)
    env = dict(os.environ, VANDREL_DATA_DIR=data)
    return subprocess.Popen(
        [sim, "--relay", "127.0.0.1:%d" % port, "--seed", str(seed)],
        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env)


def finish(process, timeout):
    try:
        out, err = process.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        out, err = process.communicate()
        fail("a simulator did not end within %d s:\n%s%s" % (timeout, out, err))
    return process.returncode, out, err


def rounds_logged(data):
    try:
        with open(os.path.join(data, "logger_output.txt"), encoding="utf-8",
                  errors="replace") as log:
            return log.read().count("Next round")
    except OSError:
        return 0


def check_match(first, second):
    results = [finish(first, 240), finish(second, 240)]
    for rc, out, err in results:
        if rc != 0:
            fail("a simulator exited %d:\n%s%s" % (rc, out, err))
        if not MATCH_LINE.search(out) or not TOTAL_LINE.search(out):
            fail("no match or total line:\n" + out)
    hashes = [MATCH_LINE.search(out).group(1) for _, out, _ in results]
    if hashes[0] != hashes[1] or results[0][1] != results[1][1]:
        fail("the simulators disagree:\n%s---\n%s" % (results[0][1], results[1][1]))
    print("both simulators: " + MATCH_LINE.search(results[0][1]).group(0))


def check_kill(survivor, victim, victim_data):
    deadline = time.monotonic() + 120
    while rounds_logged(victim_data) < 3:
        if time.monotonic() > deadline:
            fail("the match did not reach its third round")
        if victim.poll() is not None or survivor.poll() is not None:
            fail("a simulator ended before the third round")
        time.sleep(0.005)
    victim.kill()
    victim.wait(10)
    rc, out, err = finish(survivor, 120)
    if MATCH_LINE.search(out):
        fail("the survivor played to the end; the kill came too late:\n" + out)
    if rc != 3 or LEFT not in err:
        fail("the survivor exited %d without the message %r:\n%s%s" % (rc, LEFT, out, err))
    print("the survivor: " + err.strip())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--relay", required=True)
    parser.add_argument("--sim", required=True)
    parser.add_argument("--mode", choices=["match", "kill"], required=True)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--data", required=True)
    arguments = parser.parse_args()

    relay, relay_log, port = start_relay(arguments.relay)
    sims = []
    try:
        data = [os.path.join(arguments.data, name) for name in ("first", "second")]
        sims = [start_sim(arguments.sim, port, arguments.seed, folder) for folder in data]
        if arguments.mode == "match":
            check_match(*sims)
        else:
            check_kill(sims[0], sims[1], data[1])
    finally:
        for process in sims:
            if process.poll() is None:
                process.kill()
                process.wait(10)
        relay.send_signal(signal.SIGTERM)
        try:
            relay.wait(20)
        except subprocess.TimeoutExpired:
            relay.kill()
            relay.wait(10)
    if relay.returncode != 0:
        fail("the relay exited %d:\n%s" % (relay.returncode, "\n".join(relay_log.lines)))
    if not any(" joined room-" in line for line in relay_log.lines):
        fail("the relay logged no join")
    print("relay match check passed")


if __name__ == "__main__":
    main()
