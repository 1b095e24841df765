#!/usr/bin/env python3
"""Tests of tools/check-layers.py over small fixture trees."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                      "check-layers.py")


def write(root, relative, text=""):
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)


def run(*arguments):
    done = subprocess.run([sys.executable, SCRIPT, *arguments], capture_output=True, text=True,
                          timeout=60, check=False)
    return done.returncode, done.stdout


class CheckLayers(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = self.folder.name
        self.src = os.path.join(self.root, "src")
        for header in ("platform/Log.h", "platform/sdl/Host.h", "core/Key.h", "data/Db.h", "content/Unit.h",
                       "app/Main.h", "tools/Tool.h", "selftest/Suite.h"):
            write(self.src, header)

    def tearDown(self):
        self.folder.cleanup()

    def test_includes_are_judged_by_the_layer_order(self):
        cases = [
            # (including file, include line, breach expected)
            ("core/a/Signal.h", '#include "platform/Log.h"', False),
            ("core/a/Signal.h", '#include "core/Key.h"', False),
            ("data/Table.cpp", '#include "core/Key.h"', False),
            ("selftest/Run.cpp", '#include "content/Unit.h"', False),
            ("core/a/Signal.h", '#include <vector>', False),
            ("core/a/Signal.h", '#include "data/Db.h"', True),
            ("core/a/Signal.h", '#  include <data/Db.h>', True),
            ("platform/Log.cpp", '#include "../core/Key.h"', True),
            ("data/Table.cpp", '#include "content/Unit.h"', True),
            ("selftest/Run.cpp", '#include "app/Main.h"', True),
            ("app/Run.cpp", '#include "tools/Tool.h"', True),
            ("tools/Tool.cpp", '#include "app/Main.h"', True),
            # The SDL host: only the game and the host itself.
            ("app/Run.cpp", '#include "platform/sdl/Host.h"', False),
            ("platform/sdl/Renderer.cpp", '#include "platform/sdl/Host.h"', False),
            ("platform/engine/Frame.cpp", '#include "platform/sdl/Host.h"', True),
            ("selftest/Run.cpp", '#include "platform/sdl/Host.h"', True),
        ]
        for file, line, expected in cases:
            with self.subTest(file=file, line=line):
                write(self.src, file, "// first line\n" + line + "\n")
                code, output = run(self.src)
                os.remove(os.path.join(self.src, file))
                self.assertEqual(code, 1 if expected else 0, output)
                if expected:
                    self.assertIn(os.path.join(self.src, file) + ":2: ", output)

    def test_tests_follow_the_order_of_their_folder(self):
        tests = os.path.join(self.root, "tests")
        write(tests, "support/Fixture.h", '#include "platform/Log.h"\n')
        write(tests, "core/Key_test.cpp", '#include "support/Fixture.h"\n#include "core/Key.h"\n')
        self.assertEqual(run(self.src, "--tests", tests)[0], 0)

        write(tests, "core/Db_test.cpp", '#include "data/Db.h"\n')
        code, output = run(self.src, "--tests", tests)
        self.assertEqual(code, 1)
        self.assertIn(os.path.join(tests, "core/Db_test.cpp") + ":1: ", output)

        write(tests, "platform/sdl/Host_test.cpp", '#include "platform/sdl/Host.h"\n')
        self.assertEqual(run(self.src, "--tests", tests)[0], 1)  # core/Db_test.cpp still breaks
        write(tests, "platform/engine/Frame_test.cpp", '#include "platform/sdl/Host.h"\n')
        code, output = run(self.src, "--tests", tests)
        self.assertIn(os.path.join(tests, "platform/engine/Frame_test.cpp") + ":1: ", output)
        self.assertNotIn("Host_test.cpp", output)
        os.remove(os.path.join(tests, "platform/engine/Frame_test.cpp"))

        os.remove(os.path.join(tests, "core/Db_test.cpp"))
        write(tests, "support/Engine.h", '#include "core/Key.h"\n')
        self.assertEqual(run(self.src, "--tests", tests)[0], 1)

    def test_a_missing_folder_is_a_usage_error(self):
        self.assertEqual(run(os.path.join(self.root, "nothing"))[0], 2)


if __name__ == "__main__":
    unittest.main()
