// The ability and its modular command: what the ability registers, its command, owning (the
// command first, then the filter chain), the merge of the modules' stats, and executing every
// module and playing only when all succeeded, with instant and delayed actions.

#include "mechanics/abilities/Ability.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/actionsystem/ActionAccess.h"
#include "battlefield/support/ActionStubs.h"
#include "battlefield/support/MapFixture.h"
#include "core/basic/KObject.h"
#include "core/stats/StatInt.h"
#include "core/structure/Key.h"
#include "mechanics/abilities/behavior/AbilityCommandBehavior.h"
#include "mechanics/abilities/behavior/ModularAbilityBehavior.h"
#include "mechanics/abilities/behavior/OneActorTargetAbilityBehavior.h"
#include "mechanics/abilities/behavior/SelfTargetAbilityBehavior.h"
#include "mechanics/abilities/target/AllowAllTargetFilter.h"
#include "mechanics/abilities/target/FriendActorTargetFilter.h"
#include "mechanics/support/AbilityFixture.h"
#include "support/EngineTest.h"

namespace {

using battlefieldtest::StubAction;
using battlefieldtest::StubTiming;
using kel::basic::KObject;
using kel::game::capability::Ability;
using kel::game::capability::behavior::AbilityCommandBehavior;
using kel::game::capability::behavior::ModularAbilityBehavior;
using kel::game::capability::behavior::SelfTargetAbilityBehavior;
using kel::structure::Key;
using mechanicstest::MakeAbility;
using mechanicstest::MakeModule;
using mechanicstest::TestModule;

// Takes abilities through their whole use: a command is made for the ability, modules are added
// and pass their stats and ids up, owning initialises the command and its modules, and executing
// runs the modules and then plays the command's action sequence. The modules are test doubles that
// append lines such as "Init A" and "Execute A" to a shared trace, which shows both the order and
// the number of calls. The execution tests own the ability before executing it and, where they
// build it through the fixture, empty the trace in between, so that only the execution is seen.
// Stub actions count how often they were played.
std::vector<std::string> StatIds(const kel::stats::StatSet& a_set) {
    std::vector<std::string> ids;
    for (const auto& stat : a_set.Stats()) {
        ids.push_back(stat->Id().FullPath());
    }
    return ids;
}

// The value -1000 stands for a stat that is missing or not an integer, so that a failed lookup
// cannot pass for a real 0.
std::int32_t IntStatValue(const kel::basic::KObject& a_holder, const char* a_key) {
    // The cast gives null both for a null property and for one of another type, so one check
    // covers both.
    const auto stat = std::dynamic_pointer_cast<kel::stats::StatInt>(a_holder.Property(Key(a_key)));
    return stat != nullptr ? stat->Value() : -1000;
}

}  // namespace

TEST(Ability, RegistersNameCostsAndAPlainRangeAndHasNoCommandOfItsOwn) {
    // Made directly and not through MakeAbility, which would give it a command.
    auto ability = KObject::Make<Ability>(Key("Heal"), nullptr);
    EXPECT_EQ(StatIds(*ability), (std::vector<std::string>{"Action", "RadCost"}))
        << "Action and RadCost are stats, in that order";
    EXPECT_TRUE(ability->HasProperty(Key("Name")));
    // Range is found as a property but is not in the stat list above, so code that walks the stats
    // does not meet it.
    EXPECT_TRUE(ability->HasProperty(Key("Range")));
    EXPECT_EQ(ability->Name(), "");
    EXPECT_EQ(ability->ActionCost(), 0);
    EXPECT_EQ(ability->RadCost(), 0);
    EXPECT_EQ(ability->Range(), 0);

    // Without a command both calls answer false; neither needs the caller to check for a command
    // first.
    EXPECT_EQ(ability->Behavior(), nullptr);
    EXPECT_FALSE(ability->CanExecute());
    EXPECT_FALSE(ability->Execute());
    // Owned without a command: the owner and the filters are still set.
    auto filter = std::make_shared<kel::game::target::FriendActorTargetFilter>();
    // Set before owning, because it is Own that hands the owner on to the filters.
    ability->SetTargetFilter(filter);
    const auto owner = battlefieldtest::MakeActor("Owner");
    ability->Own(owner);
    EXPECT_EQ(ability->Owner(), owner);
    EXPECT_EQ(filter->Owner(), owner);
}

// The link runs both ways: the ability holds the command as its behavior, and the command leads
// back to the ability. The command starts with the ability's id, which a main module may later
// replace.
TEST(Ability, MakingACommandMakesItTheAbilitysBehaviorUnderItsIdAndExecutable) {
    auto ability = MakeAbility<SelfTargetAbilityBehavior>("Heal");
    const auto& command = ability->Behavior();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->Id(), Key("Heal"));
    EXPECT_EQ(command->Ability(), ability);
    EXPECT_TRUE(command->CanExecute());
    EXPECT_TRUE(ability->CanExecute());
    // The sequence has a fixed id that does not follow the ability's id.
    EXPECT_EQ(command->ActionSequence()->Id(), Key("AbilityCommandBehaviorActionSequence"));
}

namespace {

// A module that, like the repair and modifier modules, puts a filter of its own in front of the
// ability's chain at Init.
class FilteringModule : public TestModule {
public:
    using TestModule::TestModule;
    // The base runs first and receives the parent, before the ability is asked for below.
    void Init(const std::shared_ptr<ModularAbilityBehavior>& a_parent,
              const std::shared_ptr<kel::game::actionsystem::ActionSequence>& a_sequence) override {
        TestModule::Init(a_parent, a_sequence);
        auto front = std::make_shared<kel::game::target::FriendActorTargetFilter>();
        // Has to come before the new filter is set: afterwards TargetFilter() would return the new
        // filter itself, which would then decorate itself.
        front->Decorate(AbilityOf()->TargetFilter());
        AbilityOf()->SetTargetFilter(front);
    }
};

}  // namespace

// If the filters got their owner before the command was initialised, the filter the module adds at
// Init would be left without one.
TEST(Ability, OwnInitialisesTheCommandFirstSoFiltersItsModulesAddGetTheOwnerToo) {
    auto trace = std::make_shared<std::vector<std::string>>();
    auto ability = MakeAbility<SelfTargetAbilityBehavior>("Shield");
    auto* command = mechanicstest::CommandOf<ModularAbilityBehavior>(*ability);
    auto inner = std::make_shared<kel::game::target::AllowAllTargetFilter>();
    // Present before the module's Init, so that the new filter has something to decorate.
    ability->SetTargetFilter(inner);
    auto module = MakeModule<FilteringModule>("M", true, trace);
    command->AddAbilityModule(module);
    const auto owner = battlefieldtest::MakeActor("Owner");

    ability->Own(owner);
    // Owning initialises the module exactly once.
    EXPECT_EQ(*trace, std::vector<std::string>{"Init M"});
    EXPECT_EQ(command->Actor(), owner);
    EXPECT_EQ(module->Source(), owner);
    ASSERT_NE(ability->TargetFilter(), inner) << "the module's filter heads the chain";
    EXPECT_EQ(ability->TargetFilter()->Owner(), owner);
    // The owner reaches the inner filter through the one that now decorates it.
    EXPECT_EQ(inner->Owner(), owner);
}

// Action is 1 + 2 = 3 and RadCost is 5 from one module alone. Damage, which the ability does not
// register itself, appears on it as 4 + 3 = 7.
TEST(ModularAbilityBehavior, CostsAreTheModulesSumsAndAModuleWithoutStatsAddsNothing) {
    auto trace = std::make_shared<std::vector<std::string>>();
    auto ability = MakeAbility<SelfTargetAbilityBehavior>("Strike");
    auto* command = mechanicstest::CommandOf<ModularAbilityBehavior>(*ability);
    command->AddAbilityModule(MakeModule("A", true, trace, {{"Action", 1}}));
    command->AddAbilityModule(MakeModule("B", true, trace, {{"Action", 2}, {"Damage", 4}}));
    command->AddAbilityModule(MakeModule("C", true, trace, {{"RadCost", 5}, {"Damage", 3}}));
    command->AddAbilityModule(MakeModule("Bare", true, trace));
    EXPECT_EQ(ability->ActionCost(), 3);
    EXPECT_EQ(ability->RadCost(), 5);
    EXPECT_EQ(IntStatValue(*ability, "Damage"), 7) << "another key: a stat over the modules'";
    // Four modules were added, but only the three with stats count as sets.
    EXPECT_EQ(ability->Sets().size(), 3u) << "the module without stats is no stat set";
    // The bare module is still a module: it is initialised and executed like the others below.
    ASSERT_EQ(command->Modules().size(), 4u);

    ability->Own(battlefieldtest::MakeActor("Owner"));
    EXPECT_TRUE(ability->Execute());
    // All modules are initialised, in the order added, before the first one executes.
    EXPECT_EQ(*trace,
              (std::vector<std::string>{"Init A", "Init B", "Init C", "Init Bare", "Execute A",
                                        "Execute B", "Execute C", "Execute Bare"}));
}

// Each module is clamped to the range the ability has so far, and its result then becomes the
// ability's range. With 3 then 5, the second is cut to 3. With 5 then 3, the second already fits
// and the ability drops to 3, while the first module keeps its 5.
TEST(ModularAbilityBehavior, RangeIsTheLastModulesClampedToAPositiveAbilityRange) {
    struct Case {
        // At least two per row, as the failure messages read the first two.
        std::vector<std::int32_t> ranges;
        std::vector<std::int32_t> moduleRanges;  // after adding
        std::int32_t abilityRange;
    };
    const std::vector<Case> cases = {
        {{3, 5}, {3, 3}, 3},  // the second is clamped to the first
        {{5, 3}, {5, 3}, 3},  // no module changed
        {{0, 4}, {0, 4}, 4},  // a range of 0 clamps nothing
        {{2, 2}, {2, 2}, 2},
    };
    for (const Case& c : cases) {
        auto ability = MakeAbility<SelfTargetAbilityBehavior>("Shot");
        auto* command = mechanicstest::CommandOf<ModularAbilityBehavior>(*ability);
        std::vector<std::shared_ptr<TestModule>> modules;
        for (std::size_t i = 0; i < c.ranges.size(); ++i) {
            modules.push_back(MakeModule(("M" + std::to_string(i)).c_str(), true, nullptr,
                                         {{"Range", c.ranges[i]}}));
            // The clamping happens here and changes the module's own stat, which is why the
            // modules are kept for reading back.
            command->AddAbilityModule(modules.back());
        }
        // Read only after all modules are in, so a later module changing an earlier one would
        // show.
        std::vector<std::int32_t> moduleRanges;
        for (const auto& module : modules) {
            moduleRanges.push_back(IntStatValue(*module, "Range"));
        }
        EXPECT_EQ(moduleRanges, c.moduleRanges) << c.ranges[0] << ", " << c.ranges[1];
        EXPECT_EQ(ability->Range(), c.abilityRange) << c.ranges[0] << ", " << c.ranges[1];
    }
}

// A module that is not main leaves the id alone. Among main modules the last one added wins,
// unlike in the generated category, where the first decides.
TEST(ModularAbilityBehavior, AMainModuleGivesTheCommandItsIdAndALaterMainOneReplacesIt) {
    auto ability = MakeAbility<SelfTargetAbilityBehavior>("Ability");
    auto* command = mechanicstest::CommandOf<ModularAbilityBehavior>(*ability);
    command->AddAbilityModule(MakeModule("Plain", true, nullptr, {{"Action", 1}}));
    EXPECT_EQ(command->Id(), Key("Ability"));
    command->AddAbilityModule(MakeModule("First", true, nullptr, {}, true));
    EXPECT_EQ(command->Id(), Key("First"));
    command->AddAbilityModule(MakeModule("Second", true, nullptr, {}, true));
    EXPECT_EQ(command->Id(), Key("Second"));
}

// Execute with the modules' actions in an in-memory action access, instant and delayed.
class AbilityExecution : public testsupport::EngineTest,
                         public ::testing::WithParamInterface<StubTiming> {
protected:
    // An owned ability of modules with the results; each module's access holds its stub.
    std::shared_ptr<Ability> Build(const std::vector<bool>& a_results) {
        auto ability = MakeAbility<SelfTargetAbilityBehavior>("Ability");
        auto* command = mechanicstest::CommandOf<ModularAbilityBehavior>(*ability);
        for (std::size_t i = 0; i < a_results.size(); ++i) {
            const std::string id = "M" + std::to_string(i);
            auto module = MakeModule(id.c_str(), a_results[i], m_trace, {{"Action", 1}});
            // Kept in the fixture as well, so the tests can count plays after the ability has run.
            m_stubs.push_back(KObject::Make<StubAction>(Key("Test." + id), GetParam()));
            // One access for each module, holding only that module's stub, so a play can be traced
            // to its module.
            module->SetActionAccess(std::make_shared<kel::game::actionsystem::ActionAccess>(
                std::vector<kel::game::actionsystem::ActionRef>{m_stubs.back()}));
            m_modules.push_back(module);
            command->AddAbilityModule(module);
        }
        ability->Own(battlefieldtest::MakeActor("Owner"));
        // Drops the Init lines. The vector is emptied and not replaced, because the modules hold
        // the same one.
        m_trace->clear();
        return ability;
    }
    // The sum over the stubs of the last builds; a test that builds more than once has to empty
    // the list in between.
    [[nodiscard]] int Plays() const {
        int plays = 0;
        for (const auto& stub : m_stubs) {
            plays += stub->Count("Play");
        }
        return plays;
    }

    mechanicstest::Trace m_trace = std::make_shared<std::vector<std::string>>();
    std::vector<std::shared_ptr<StubAction>> m_stubs;
    std::vector<std::shared_ptr<TestModule>> m_modules;
};

// A failure does not stop the later modules, but it does stop the sequence: one false among the
// results is enough for Execute to answer false.
TEST_P(AbilityExecution, EveryModuleRunsAfterAFailureAndNothingPlays) {
    struct Case {
        std::vector<bool> results;
    };
    for (const Case& c : std::vector<Case>{{{false, true}}, {{true, false}}, {{false, false}}}) {
        m_trace->clear();
        // Build appends, so stubs from the row before would still be counted in Plays.
        m_stubs.clear();
        m_modules.clear();
        auto ability = Build(c.results);
        EXPECT_FALSE(ability->Execute());
        EXPECT_EQ(*m_trace, (std::vector<std::string>{"Execute M0", "Execute M1"}))
            << "no short-circuit";
        // Gives delayed stubs time to show a play that should not happen; checking at once could
        // miss it.
        StepFrames(4);
        EXPECT_EQ(Plays(), 0) << "a failed execution plays nothing";
        EXPECT_EQ(ability->Behavior()->ActionSequence()->Entries().size(), 2u)
            << "what the modules queued stays until the next execution";
    }
}

TEST_P(AbilityExecution, AllModulesSucceedingPlaysTheirActionsInOrderOnce) {
    auto ability = Build({true, true});
    // Attached before executing, as instant stubs may complete within Execute and the completion
    // would go uncounted.
    battlefieldtest::CompletionCounter done(*ability->Behavior()->ActionSequence());
    EXPECT_TRUE(ability->Execute());
    // The limit ends the wait with a failure if the sequence never completes.
    ASSERT_TRUE(StepUntil([&] { return done.Count() > 0; }, 60));
    EXPECT_EQ(m_stubs[0]->Trace(), "Init Play Completed");
    EXPECT_EQ(m_stubs[1]->Trace(), "Init Play Completed");
    EXPECT_EQ(done.Count(), 1);
    if (GetParam().kind == StubTiming::Kind::Frames) {
        EXPECT_GT(done.Frames().front(), 0) << "the delayed stubs complete in later frames";
    }

    // A second execution starts afresh: the sequence was emptied, not appended to.
    EXPECT_TRUE(ability->Execute());
    // Two entries and not four: those of the first run are gone.
    EXPECT_EQ(ability->Behavior()->ActionSequence()->Entries().size(), 2u);
    ASSERT_TRUE(StepUntil([&] { return done.Count() > 1; }, 60));
    // Two stubs, each played once in each of two executions.
    EXPECT_EQ(Plays(), 4);
}

// The check comes before the modules: the trace holds the Init from owning but no Execute line.
TEST_P(AbilityExecution, AnAbilityThatCannotExecuteRunsNoModule) {
    // This kind of command needs a target actor, and none is set in this test.
    auto ability = MakeAbility<kel::game::capability::behavior::OneActorTargetAbilityBehavior>("A");
    auto* command = mechanicstest::CommandOf<ModularAbilityBehavior>(*ability);
    command->AddAbilityModule(MakeModule("M", true, m_trace));
    ability->Own(battlefieldtest::MakeActor("Owner"));
    // Brings the command's answer up to date before the ability is asked.
    command->EvaluateExecute();  // no target: cannot execute
    EXPECT_FALSE(ability->CanExecute());
    EXPECT_FALSE(ability->Execute());
    EXPECT_EQ(*m_trace, std::vector<std::string>{"Init M"});
}

// Each test runs once for each timing, and the timing's name becomes part of the test's name.
INSTANTIATE_TEST_SUITE_P(Timings, AbilityExecution,
                         ::testing::ValuesIn(battlefieldtest::BothTimings(2)),
                         [](const auto& a_info) { return a_info.param.Name(); });
