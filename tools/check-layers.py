#!/usr/bin/env python3
"""Checks the layer rule: a folder never includes a header of a higher subsystem, and inside a
subsystem that declares tiers (TIERS) a file never includes a header of a higher tier.

Usage: check-layers.py [SOURCE_DIR] [--tests TESTS_DIR]

SOURCE_DIR (default "src") holds one folder per subsystem. A file under
SOURCE_DIR/<folder> may include headers of its own folder and of the folders
before it in LAYERS; nothing includes "app" or "tools". With --tests, every
file under TESTS_DIR/<folder> is held to the same order (the tests of a folder
see that folder and the folders below it; "support" is open to every test).
Some sub-folders may be included only from a few places (RESTRICTED): the SDL
host in platform/sdl is for the game ("app") and for its own code and tests; the ENet
transport in platform/multiplayer/enet for the game, the tools (the relay) and itself.

Inside a subsystem of TIERS, every source file sits on one tier and may include headers of
its own tier and the tiers below it; the few includes that go against that order, each for a
reason written next to it, are listed in AGAINST_THE_ORDER. A file that no tier holds is a
breach too, so a new folder is placed in the table when it is made. Tests are not held to the
tiers: they build their fixtures from every tier of their folder.

Every breach is printed as "file:line: message"; the exit status is 1 when there
is one, 2 when a folder is missing, 0 otherwise.
"""

import argparse
import fnmatch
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

# The tiers inside a subsystem, lowest first: (name, places). Paths are relative to the
# subsystem's folder. A place ending in "/" is a folder and holds its files and the folders
# below it that no longer place names; any other place names files: "a/B" the header and the
# source of B, "a/B.cpp" that one file, and a place with a wildcard ("*/Keys") every file it
# matches. A file is held by its file place (a name before a wildcard) before any folder.
# Keep in step with the tiers written in docs/DESIGN.md (core, data), docs/ui.md,
# docs/battlefield.md and docs/mechanics.md.
TIERS = {
    "core": [
        ("helpers", ["structure/external/", "basic/TypeName", "basic/Text", "basic/Box",
                     "basic/Format", "basic/Liveness", "basic/PropertyConversion"]),
        ("keys", ["structure/Key", "structure/StaticKey", "structure/KeyFactory"]),
        ("log", ["debug/"]),
        ("key tables", ["structure/Singleton", "structure/Installed", "*/Keys",
                        "basic/GamePadKeys"]),
        ("object model", ["basic/"]),
        ("on the object model", ["structure/", "basic/IdKObjectBehavior", "basic/engine/",
                                 "basic/filemanagement/", "basic/renderer/", "serialization/"]),
        ("components", ["mvc/"]),
        ("stats", ["stats/"]),
        ("component views", ["mvc/engine/"]),
        ("extensions", ["extension/", "event/", "game/"]),
    ],
    "data": [
        ("db", ["db/"]),
        ("db/basic", ["db/basic/"]),
        ("db/sqlite", ["db/sqlite/"]),
        ("db/exension", ["db/exension/"]),
        ("db/generic", ["db/generic/"]),
        ("services", ["linksystem/", "translation/", "progresssystem/", "analytics/"]),
        ("resource", ["resource/"]),
        ("db/resource", ["db/resource/"]),
        ("resource/engine", ["resource/engine/"]),
    ],
    "ui": [
        ("key tables", ["ui/Keys", "ui/controls/Keys", "scene/ICloseable", "scene/Keys"]),
        ("items", ["ui/ItemProperties", "ui/SignalFollowing", "ui/UIItem", "ui/ColorTable"]),
        ("value widgets", ["ui/Label", "ui/Image", "ui/Slider", "ui/TextInput", "ui/Toggle",
                           "ui/ScrollArea"]),
        ("buttons", ["ui/ButtonSignalParamter", "ui/ButtonState", "ui/Button", "ui/TextButton",
                     "ui/GraphicalTextButton", "ui/SelectableItem", "ui/Draggable",
                     "ui/TouchEventRecognizer"]),
        ("windows", ["ui/Frame", "ui/Window", "ui/Dialog", "ui/ApplyRevertDialog"]),
        ("item lists", ["ui/UIItemListModel"]),
        ("controls", ["ui/controls/"]),
        ("UI services", ["game/ui/"]),
        ("groups and the scene stack", ["scene/"]),
        ("battle effect seams", ["ui/engine/ICameraEffectCleanup", "ui/engine/ICameraShake",
                                 "ui/engine/IMeshDestroyer"]),
        ("scene views", ["scene/engine/"]),
        ("colours", ["ui/engine/ColorReceivers", "ui/engine/ColorDB", "ui/engine/ColorHolder", "ui/engine/ColorHolderParent",
                     "ui/engine/IColorReceiver", "ui/engine/Colorizer",
                     "ui/engine/ImageColorizer", "ui/engine/RichTextColorizer",
                     "ui/engine/ColorReceiverColorizer", "ui/engine/Colorizers.cpp"]),
        ("item views", ["ui/engine/ViewSupport", "ui/engine/UIItemKBehavior",
                        "ui/engine/FrameKBehavior"]),
        ("value views", ["ui/engine/LabelKBehavior", "ui/engine/LabelColorizer",
                         "ui/engine/ImageKBehavior", "ui/engine/SliderKBehavior",
                         "ui/engine/TextInputKBehavior", "ui/engine/ToggleKBehavior",
                         "ui/engine/ScrollAreaKBehavior"]),
        ("button views", ["ui/engine/ButtonKBehavior", "ui/engine/DraggableKBehavior",
                          "ui/engine/TextButtonKBehavior", "ui/engine/GraphicalTextButtonKBehavior",
                          "ui/engine/CloseButtonKBehavior", "ui/engine/DragButtonControlKBehavior"]),
        ("window views", ["ui/engine/WindowKBehavior", "ui/engine/DialogKBehavior",
                          "ui/engine/SelectableItemKBehavior",
                          "ui/engine/TouchEventRecognizerKBehavior"]),
        ("UI services over the views", ["game/ui/UIMessageSystem", "game/ui/UIDialogSystem",
                                        "game/ui/UIButtonSystem"]),
        ("item factories", ["ui/engine/UIItemTemplateFactory", "ui/engine/UIItemControlTemplateFactory",
                            "ui/engine/UIItemFactory", "ui/engine/VisibilityContainer"]),
        ("control views", ["ui/engine/AbstractListControlKBehavior", "ui/engine/TabControlKBehavior",
                           "ui/engine/TabListControlKBehavior", "ui/engine/IconLabelKBehavior",
                           "ui/engine/*ViewControl*"]),
        ("battle effects", ["ui/engine/"]),
    ],
    "battlefield": [
        ("contracts", ["game/BehaviorLink", "game/target/ITarget", "game/target/ITargetFilter",
                       "game/target/ITargetReceiver", "game/target/ITransformHolder"]),
        ("crafting", ["game/crafting/"]),
        ("configuration", ["game/configuration/"]),
        ("actionsystem", ["game/actionsystem/"]),
        ("actionsystem/engine", ["game/actionsystem/engine/"]),
        ("crafting/engine", ["game/crafting/engine/"]),
        ("mvc", ["mvc/"]),
        ("ui effects, audio and cutscenes", ["ui/", "audio/", "cutscene/"]),
        ("map", ["game/map/", "game/map/engine/NodeViewKBehavior"]),
        ("unit", ["game/unit/"]),
        ("unit/engine", ["game/unit/engine/", "game/unit/UnitLoader.cpp"]),
        ("map queries and moves", ["game/map/MapHelper*", "game/map/NodeSelectionSystem",
                                   "game/map/NodeTransitionSystem",
                                   "game/map/NodeSlotTransitionAction.cpp",
                                   "game/actionsystem/combat/"]),
        ("map/engine", ["game/map/engine/"]),
        ("target", ["game/target/"]),
        ("target/engine", ["game/target/engine/"]),
        ("weapon selection", ["game/unit/WeaponSelectionSystem"]),
    ],
    "mechanics": [
        ("actions", ["actions/"]),
        ("actions/engine", ["actions/engine/"]),
        ("key tables and filters", ["abilities/Keys.h", "abilities/behavior/Keys",
                                    "abilities/target/"]),
        ("ability", ["abilities/Ability"]),
        ("modules", ["abilities/modules/"]),
        ("commands", ["abilities/behavior/"]),
        ("ability tables", ["abilities/", "abilities/db/"]),
        ("ability views", ["abilities/engine/"]),
        ("input", ["input/"]),
        ("match", ["match/"]),
        ("network", ["network/"]),
        ("start-up", ["StartLibrary"]),
    ],
}

# Includes that go against the tiers, and why they stand: (subsystem, file, included header),
# both relative to the subsystem's folder; the file may be a pattern.
AGAINST_THE_ORDER = [
    # The key factory logs its collision in the log's form; only its source sees the log.
    ("core", "structure/KeyFactory.cpp", "debug/Logger.h"),
    # Node::ContainsEnemy asks the sides of the units in the node.
    ("battlefield", "game/map/Node.cpp", "game/unit/Actor.h"),
    ("battlefield", "game/map/Node.cpp", "game/unit/Faction.h"),
    # The ability owns its command: Own initialises it, Execute runs it.
    ("mechanics", "abilities/Ability.cpp", "abilities/behavior/AbilityCommandBehavior.h"),
    # A module watches the command that holds it.
    ("mechanics", "abilities/modules/*.cpp", "abilities/behavior/ModularAbilityBehavior.h"),
]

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


def tier_of(subsystem, path):
    """The index of the tier of `subsystem` that holds `path` (relative to the subsystem's
    folder, "/"-separated), or None."""
    stem = os.path.splitext(path)[0]
    exact = pattern = folder = None
    longest = -1
    for index, (_, places) in enumerate(TIERS[subsystem]):
        for place in places:
            if place.endswith("/"):
                if path.startswith(place) and len(place) > longest:
                    folder, longest = index, len(place)
            elif any(sign in place for sign in "*?["):
                if pattern is None and fnmatch.fnmatchcase(stem, place):
                    pattern = index
            elif place in (stem, path):
                exact = index
    for found in (exact, pattern, folder):
        if found is not None:
            return found
    return None


def against_the_order(subsystem, own, other):
    return any(entry[0] == subsystem and fnmatch.fnmatchcase(own, entry[1]) and other == entry[2]
               for entry in AGAINST_THE_ORDER)


def tier_breach(own_path, other_path):
    """The reason why the file at `own_path` may not include `other_path` (both below their
    roots) by the tiers of their subsystem, or None."""
    own_parts = own_path.split(os.sep)
    other_parts = other_path.split(os.sep) if other_path is not None else []
    subsystem = own_parts[0]
    if subsystem not in TIERS or len(other_parts) < 2 or other_parts[0] != subsystem:
        return None
    own = "/".join(own_parts[1:])
    other = "/".join(other_parts[1:])
    own_tier = tier_of(subsystem, own)
    other_tier = tier_of(subsystem, other)
    if own_tier is None or other_tier is None or other_tier <= own_tier:
        return None
    if against_the_order(subsystem, own, other):
        return None
    tiers = TIERS[subsystem]
    return (f'tier "{tiers[own_tier][0]}" of {subsystem} must not include tier '
            f'"{tiers[other_tier][0]}", a higher one')


def check_tree(tree, roots, tiered):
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
                own_path = os.path.relpath(path, tree)
                if tiered and folder in TIERS and tier_of(
                        folder, "/".join(own_path.split(os.sep)[1:])) is None:
                    failures.append(f"{path}:1: no tier of {folder} holds this file")
                with open(path, encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        header = match.group(1) or match.group(2)
                        quoted = match.group(1) is not None
                        other_path = included_path(header, path, roots, quoted)
                        other = other_path.split(os.sep)[0] if other_path is not None else None
                        reason = (breach(folder, other)
                                  or restricted_breach(own_path, other_path)
                                  or (tier_breach(own_path, other_path) if tiered else None))
                        if reason:
                            failures.append(f"{path}:{number}: includes \"{header}\": {reason}")
    return failures


def main(arguments):
    parser = argparse.ArgumentParser(description="Checks that no folder includes a higher one.")
    parser.add_argument("source", nargs="?", default="src", help="the source folder (src)")
    parser.add_argument("--tests", help="also check this tests folder against the same order")
    options = parser.parse_args(arguments)

    trees = [(options.source, [options.source], True)]
    if options.tests:
        trees.append((options.tests, [options.tests, options.source], False))
    for tree, _, _ in trees:
        if not os.path.isdir(tree):
            print(f"check-layers: no folder {tree}", file=sys.stderr)
            return 2

    failures = []
    for tree, roots, tiered in trees:
        failures += check_tree(tree, roots, tiered)
    for failure in failures:
        print(failure)
    if failures:
        print(f"check-layers: {len(failures)} include(s) against the layer order", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
