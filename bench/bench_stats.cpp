// Stats with a three-level sub-stat tree: a top StatInt with `fan-out` children, each
// with `fan-out` leaves. Reading the top walks the whole tree (combined values are never
// cached); changing one leaf re-emits through its parent to the top, where one listener
// waits. Also the same tree built the way units are: stat sets merged into nested stat
// components.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/stats/StatComponent.h"
#include "core/stats/StatInt.h"
#include "core/stats/StatSet.h"
#include "core/structure/Key.h"

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::SlotDelegate;
using kel::stats::StatComponent;
using kel::stats::StatInt;
using kel::stats::StatSet;
using kel::structure::Key;

namespace {

// Keeps a handle on every stat by level. Leaves are stored child after child, so leaf l of child c
// is at c * fan-out + l.
struct Tree {
    std::shared_ptr<StatInt> top;
    std::vector<std::shared_ptr<StatInt>> children;
    std::vector<std::shared_ptr<StatInt>> leaves;
};

// All stats share one id, and each level has its own base value: 1, 10 and 100. A child gets its
// leaves before it is attached to the top.
Tree MakeTree(int a_fanOut) {
    const Key id("Damage");
    Tree tree{std::make_shared<StatInt>(id, 1), {}, {}};
    for (int c = 0; c < a_fanOut; ++c) {
        auto child = std::make_shared<StatInt>(id, 10);
        for (int l = 0; l < a_fanOut; ++l) {
            auto leaf = std::make_shared<StatInt>(id, 100);
            child->AddSubStat(leaf);
            tree.leaves.push_back(leaf);
        }
        tree.top->AddSubStat(child);
        tree.children.push_back(child);
    }
    return tree;
}

void BM_StatReadThreeLevels(benchmark::State& a_state) {
    const Tree tree = MakeTree(static_cast<int>(a_state.range(0)));
    for (auto _ : a_state) {
        benchmark::DoNotOptimize(tree.top->Value());
    }
    // The size of the tree behind the timing: fan-outs of 2, 4 and 8 give 7, 21 and 73 stats.
    a_state.counters["stats"] = static_cast<double>(1 + tree.children.size() + tree.leaves.size());
}
BENCHMARK(BM_StatReadThreeLevels)->Arg(2)->Arg(4)->Arg(8);

void BM_StatChangeLeafWithListenerAtTop(benchmark::State& a_state) {
    const Tree tree = MakeTree(static_cast<int>(a_state.range(0)));
    int heard = 0;
    tree.top->Connect(nullptr, Key(),
                      SlotDelegate([&heard](const BasicSignalParameterPtr&) { ++heard; }));
    // This is the last leaf of the last child; with a fan-out of 4 it is leaf 15, below child 3.
    // The fan-out must be at least 1 for it to exist.
    const std::shared_ptr<StatInt>& leaf = tree.leaves.back();
    int value = 0;
    for (auto _ : a_state) {
        // Each call passes a value different from the one before, starting with 1 against the
        // initial 100, so no iteration sets the value the leaf already has.
        leaf->SetValue(++value);
    }
    benchmark::DoNotOptimize(heard);
    a_state.counters["stats"] = static_cast<double>(1 + tree.children.size() + tree.leaves.size());
}
BENCHMARK(BM_StatChangeLeafWithListenerAtTop)->Arg(2)->Arg(4)->Arg(8);

// A unit-like component: `fan-out` equipment components, each of `fan-out` part sets
// holding one "Damage" stat; the unit's aggregate is the three-level tree.
struct Unit {
    // The parts and leaves vectors run in parallel: parts[i] is the set that holds leaves[i].
    std::shared_ptr<StatComponent> unit;
    std::vector<std::shared_ptr<StatComponent>> equipment;
    std::vector<std::shared_ptr<StatSet>> parts;
    std::vector<std::shared_ptr<StatInt>> leaves;
};

// Builds from the bottom up: the leaf enters its part, the part its equipment, and the filled
// equipment the unit. The keys number the sets by position, so the first part of the second
// equipment is "Part1.0".
Unit MakeUnit(int a_fanOut) {
    Unit unit{KObject::Make<StatComponent>(Key("Unit")), {}, {}, {}};
    for (int e = 0; e < a_fanOut; ++e) {
        auto equipment = KObject::Make<StatComponent>(Key("Equipment" + std::to_string(e)));
        for (int p = 0; p < a_fanOut; ++p) {
            auto part =
                KObject::Make<StatSet>(Key("Part" + std::to_string(e) + "." + std::to_string(p)));
            auto leaf = std::make_shared<StatInt>(Key("Damage"), 100);
            part->AddStat(leaf);
            equipment->AddStatSet(part);
            unit.parts.push_back(part);
            unit.leaves.push_back(leaf);
        }
        // An equipment component is added through the same call that takes a plain part set one
        // level down; this is what nests the components.
        unit.unit->AddStatSet(equipment);
        unit.equipment.push_back(equipment);
    }
    return unit;
}

void BM_StatComponentRead(benchmark::State& a_state) {
    const Unit unit = MakeUnit(static_cast<int>(a_state.range(0)));
    // The property is looked up once, before the loop, so only reading its value is timed.
    const auto damage = unit.unit->Property<int>(Key("Damage"));
    for (auto _ : a_state) {
        benchmark::DoNotOptimize(damage->Value());
    }
}
BENCHMARK(BM_StatComponentRead)->Arg(2)->Arg(4)->Arg(8);

void BM_StatComponentChangeLeafWithListenerAtTop(benchmark::State& a_state) {
    const Unit unit = MakeUnit(static_cast<int>(a_state.range(0)));
    // The connection is given a raw pointer to this object, so the shared pointer keeps it alive
    // for as long as the leaf is being changed.
    auto listener = KObject::Make<StatSet>(Key("Listener"));
    int heard = 0;
    unit.unit->Connect(listener.get(), Key("Damage"),
                       SlotDelegate([&heard](const BasicSignalParameterPtr&) { ++heard; }));
    const std::shared_ptr<StatInt>& leaf = unit.leaves.back();
    int value = 0;
    for (auto _ : a_state) {
        leaf->SetValue(++value);
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_StatComponentChangeLeafWithListenerAtTop)->Arg(2)->Arg(4)->Arg(8);

}  // namespace

// The library's own main is enough here, since each benchmark builds its stats itself and nothing
// has to be prepared or removed around the run.
BENCHMARK_MAIN();
