#!/usr/bin/env python3
"""Checks the layer rule: a folder never includes a header of a higher subsystem.

Usage: check-layers.py [SOURCE_DIR] [--tests TESTS_DIR]

SOURCE_DIR (default "src") holds one folder per subsystem. A file under
SOURCE_DIR/<folder> may include headers of its own folder and of the folders
before it in LAYERS; nothing includes "app" or "tools". With --tests, every
file under TESTS_DIR/<folder> is held to the same order (the tests of a folder
see that folder and the folders below it; "support" is open to every test).
Some sub-folders may be included only from a few places (RESTRICTED): the SDL
host in platform/sdl is for the game ("app") and for its own code and tests; the ENet
transport in platform/multiplayer/enet for the game, the tools (the relay) and itself.

Every breach is printed as "file:line: message"; the exit status is 1 when there
is one, 2 when a folder is missing, 0 otherwise.
"""

import argparse
import os
import re
import sys

# Lowest first. Keep in step with docs/DESIGN.md "Layers and folders".
LAYERS = [
    "platform", "core", "data", "ui", "battlefield", "mechanics", "content",
    "headquarters", "gameflow", "selftest", "app", "tools",
]
# Folders nothing else may include.
CLOSED = {"app", "tools"}
# Test folders that are no subsystem: every test may include them, and they sit at
# the bottom (they may include the platform only).
TEST_SUPPORT = {"support": "platform"}

# Sub-folders (relative to a root) that only files under the listed folders may include.
RESTRICTED = {
    os.path.join("platform", "sdl"): ["app", os.path.join("platform", "sdl")],
    os.path.join("platform", "multiplayer", "enet"): [
        "app", "tools", os.path.join("platform", "multiplayer", "enet")],
}

SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc", ".inl", ".ipp")
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')


def rank(folder):
    return LAYERS.index(folder) if folder in LAYERS else None


def relative_to_roots(path, roots):
    """The path below whichever root holds it; None outside every root."""
    for root in roots:
        relative = os.path.relpath(path, root)
        if not relative.startswith(".."):
            return relative
    return None


def included_path(header, including_file, roots, quoted):
    """The path below its root of the file an include names, searched the way the compiler
    does: a quoted include beside the including file first, then below each root."""
    places = [os.path.dirname(including_file)] if quoted else []
    for place in places + roots:
        candidate = os.path.normpath(os.path.join(place, header))
        if os.path.isfile(candidate):
            return relative_to_roots(os.path.abspath(candidate), [os.path.abspath(r) for r in roots])
    return os.path.normpath(header)  # not found: judge it by its name


def restricted_breach(own_path, other_path):
    """The reason why the file at `own_path` may not include `other_path` (both below their
    roots) by RESTRICTED, or None."""
    if other_path is None:
        return None
    for folder, allowed in RESTRICTED.items():
        if not other_path.startswith(folder + os.sep):
            continue
        if not any(own_path.startswith(place + os.sep) for place in allowed):
            return f'only {", ".join(allowed)} may include "{folder}"'
    return None


def breach(own, other):
    """The reason why a file of folder `own` may not include folder `other`, or None."""
    if other == own:
        return None
    if other in TEST_SUPPORT:
        return None
    if other in CLOSED:
        return f'nothing may include "{other}"'
    other_rank = rank(other)
    if other_rank is None:
        return None  # not one of ours (a system or third-party header)
    own_rank = rank(TEST_SUPPORT.get(own, own))
    if own_rank is not None and other_rank > own_rank:
        return f'"{own}" must not include "{other}", a higher subsystem'
    return None


def check_tree(tree, roots):
    failures = []
    for folder in sorted(os.listdir(tree)):
        base = os.path.join(tree, folder)
        if not os.path.isdir(base):
            continue
        for directory, subdirectories, files in os.walk(base):
            subdirectories.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE_ENDINGS):
                    continue
                path = os.path.join(directory, name)
                with open(path, encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        header = match.group(1) or match.group(2)
                        quoted = match.group(1) is not None
                        other_path = included_path(header, path, roots, quoted)
                        other = other_path.split(os.sep)[0] if other_path is not None else None
                        reason = breach(folder, other) or restricted_breach(
                            os.path.relpath(path, tree), other_path)
                        if reason:
                            failures.append(f"{path}:{number}: includes \"{header}\": {reason}")
    return failures


def main(arguments):
    parser = argparse.ArgumentParser(description="Checks that no folder includes a higher one.")
    parser.add_argument("source", nargs="?", default="src", help="the source folder (src)")
    parser.add_argument("--tests", help="also check this tests folder against the same order")
    options = parser.parse_args(arguments)

    trees = [(options.source, [options.source])]
    if options.tests:
        trees.append((options.tests, [options.tests, options.source]))
    for tree, _ in trees:
        if not os.path.isdir(tree):
            print(f"check-layers: no folder {tree}", file=sys.stderr)
            return 2

    failures = []
    for tree, roots in trees:
        failures += check_tree(tree, roots)
    for failure in failures:
        print(failure)
    if failures:
        print(f"check-layers: {len(failures)} include(s) against the layer order", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
