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
        for header in ("platform/Log.h", "platform/sdl/Host.h", "core/structure/Key.h", "data/db/Db.h", "content/Unit.h",
                       "app/Main.h", "tools/Tool.h", "selftest/Suite.h", "core/debug/Logger.h",
                       "battlefield/game/map/Node.h", "battlefield/game/map/NodeSlot.h",
                       "battlefield/game/unit/Actor.h",
                       "battlefield/game/unit/engine/ActorController.h",
                       "mechanics/abilities/behavior/ModularAbilityBehavior.h",
                       "mechanics/abilities/behavior/AbilityCommandBehavior.h"):
            write(self.src, header)

    def tearDown(self):
        self.folder.cleanup()

    def test_includes_are_judged_by_the_layer_order(self):
        cases = [
            # (including file, include line, breach expected)
            ("core/basic/Signal.h", '#include "platform/Log.h"', False),
            ("core/basic/Signal.h", '#include "core/structure/Key.h"', False),
            ("data/db/Table.cpp", '#include "core/structure/Key.h"', False),
            ("selftest/Run.cpp", '#include "content/Unit.h"', False),
            ("core/basic/Signal.h", '#include <vector>', False),
            ("core/basic/Signal.h", '#include "data/db/Db.h"', True),
            ("core/basic/Signal.h", '#  include <data/db/Db.h>', True),
            ("platform/Log.cpp", '#include "../core/structure/Key.h"', True),
            ("data/db/Table.cpp", '#include "content/Unit.h"', True),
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

    def test_includes_inside_a_subsystem_follow_its_tiers(self):
        map_to_unit_engine = 'tier "map" of battlefield must not include tier "unit/engine"'
        cases = [
            # (including file, include line, the breach's message or None)
            ("battlefield/game/unit/Actor.h", '#include "battlefield/game/map/NodeSlot.h"', None),
            ("battlefield/game/map/Lane.h",
             '#include "battlefield/game/unit/engine/ActorController.h"', map_to_unit_engine),
            ("battlefield/game/map/Lane.cpp", '#include "../unit/engine/ActorController.h"',
             map_to_unit_engine),
            # A file place holds its file before the folder does, a source apart from its header.
            ("battlefield/game/map/NodeSlotTransitionAction.cpp",
             '#include "battlefield/game/unit/engine/ActorController.h"', None),
            ("battlefield/game/map/NodeSlotTransitionAction.h",
             '#include "battlefield/game/unit/engine/ActorController.h"', map_to_unit_engine),
            ("battlefield/game/target/ITarget.h", '#include "battlefield/game/map/Node.h"',
             'tier "contracts" of battlefield must not include tier "map"'),
            # The includes listed against the order, and only those.
            ("battlefield/game/map/Node.cpp", '#include "battlefield/game/unit/Actor.h"', None),
            ("battlefield/game/map/Node.h", '#include "battlefield/game/unit/Actor.h"',
             'tier "map" of battlefield must not include tier "unit"'),
            ("mechanics/abilities/modules/AbilityModule.cpp",
             '#include "mechanics/abilities/behavior/ModularAbilityBehavior.h"', None),
            ("mechanics/abilities/modules/AbilityModule.cpp",
             '#include "mechanics/abilities/behavior/AbilityCommandBehavior.h"',
             'tier "modules" of mechanics must not include tier "commands"'),
            ("core/structure/KeyFactory.cpp", '#include "core/debug/Logger.h"', None),
            ("core/structure/Key.h", '#include "core/debug/Logger.h"',
             'tier "keys" of core must not include tier "log"'),
            # A folder that no tier holds yet is placed in the table when it is made.
            ("battlefield/game/newpart/Thing.h", '#include "battlefield/game/map/Node.h"',
             "no tier of battlefield holds this file"),
        ]
        for file, line, message in cases:
            with self.subTest(file=file, line=line):
                write(self.src, file, "// first line\n" + line + "\n")
                code, output = run(self.src)
                os.remove(os.path.join(self.src, file))
                self.assertEqual(code, 0 if message is None else 1, output)
                if message is not None:
                    self.assertIn(os.path.join(self.src, file) + ":", output)
                    self.assertIn(message, output)
                    if "no tier" not in message:
                        self.assertIn(os.path.join(self.src, file) + ":2: ", output)

    def test_tests_are_not_held_to_the_tiers(self):
        tests = os.path.join(self.root, "tests")
        write(tests, "battlefield/game/map/Lane_test.cpp",
              '#include "battlefield/game/unit/engine/ActorController.h"\n')
        self.assertEqual(run(self.src, "--tests", tests)[0], 0)

    def test_tests_follow_the_order_of_their_folder(self):
        tests = os.path.join(self.root, "tests")
        write(tests, "support/Fixture.h", '#include "platform/Log.h"\n')
        write(tests, "core/Key_test.cpp", '#include "support/Fixture.h"\n#include "core/structure/Key.h"\n')
        self.assertEqual(run(self.src, "--tests", tests)[0], 0)

        write(tests, "core/Db_test.cpp", '#include "data/db/Db.h"\n')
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
        write(tests, "support/Engine.h", '#include "core/structure/Key.h"\n')
        self.assertEqual(run(self.src, "--tests", tests)[0], 1)

    def test_a_missing_folder_is_a_usage_error(self):
        self.assertEqual(run(os.path.join(self.root, "nothing"))[0], 2)


if __name__ == "__main__":
    unittest.main()
