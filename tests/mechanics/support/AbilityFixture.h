#pragma once
// Abilities for the mechanics' tests: modules that answer what the test tells them, record
// their calls in a shared trace and queue the action of their id found in an in-memory action
// access (the stub actions of the battlefield's harness), and abilities made of them.
//
// - TestModule: a module of no target kind; "Execute <id>" in the trace, then, when its action
//   access holds an action under "Test.<id>", that action pushed onto the ability's sequence
//   (Wait); it answers its result. Its stats are int stats (IntStats), plus "Ability.Main" when
//   made main.
// - ActorTestModule and NodeTestModule take unit, respectively node, targets.
// - MakeAbility<Kind>(id): an ability with a command of the kind (none: no command).

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battlefield/game/actionsystem/ActionAccess.h"
#include "battlefield/game/actionsystem/ActionPlayMode.h"
#include "battlefield/game/actionsystem/ActionSequenceSystem.h"
#include "battlefield/game/target/NodeTargetReceiver.h"
#include "battlefield/support/CraftingFixture.h"
#include "core/basic/KObject.h"
#include "core/basic/SignalizingProperty.h"
#include "core/stats/Stat.h"
#include "core/stats/StatInt.h"
#include "core/structure/Key.h"
#include "mechanics/abilities/Ability.h"
#include "mechanics/abilities/behavior/Keys.h"
#include "mechanics/abilities/behavior/ModularAbilityBehavior.h"
#include "mechanics/abilities/modules/AbilityModule.h"
#include "mechanics/actions/WatchedActorTargetReceiver.h"

namespace mechanicstest {

using Trace = std::shared_ptr<std::vector<std::string>>;

class TestModule : public kel::game::capability::modules::AbilityModule {
public:
    TestModule(kel::structure::Key a_id, bool a_result, Trace a_trace)
        : AbilityModule(std::move(a_id)), m_result(a_result), m_trace(std::move(a_trace)) {}

    void Init(
        const std::shared_ptr<kel::game::capability::behavior::ModularAbilityBehavior>& a_parent,
        const std::shared_ptr<kel::game::actionsystem::ActionSequence>& a_sequence) override {
        AbilityModule::Init(a_parent, a_sequence);
        record("Init");
    }
    bool Execute() override {
        record("Execute");
        const kel::structure::Key id("Test." + Id().FullPath());
        if (actionAccess() != nullptr && actionAccess()->Actions().Find(id) != nullptr) {
            actionSequence()->Push(
                kel::game::actionsystem::ActionSequenceSystem::FindAction(actionAccess(), id),
                kel::game::actionsystem::ActionPlayMode::Wait);
        }
        return m_result;
    }

    void SetResult(bool a_result) noexcept { m_result = a_result; }
    // The parent's and the owner's view of the module.
    [[nodiscard]] std::shared_ptr<kel::game::capability::Ability> AbilityOf() const {
        return ability();
    }
    [[nodiscard]] kel::game::unit::ActorPtr Source() const { return sourceActor(); }

protected:
    void record(const char* a_call) const {
        if (m_trace != nullptr) {
            m_trace->push_back(std::string(a_call) + " " + Id().FullPath());
        }
    }

private:
    bool m_result;
    Trace m_trace;
};

class ActorTestModule : public TestModule,
                        public kel::game::actionsystem::WatchedActorTargetReceiver {
public:
    using TestModule::TestModule;
    bool Execute() override { return TestModule::Execute() && TargetActor() != nullptr; }
};

class NodeTestModule : public TestModule, public kel::game::target::NodeTargetReceiver {
public:
    using TestModule::TestModule;
};

// Adds int stats (and "Ability.Main" = true when asked) to the module; gives the module.
template <class M>
std::shared_ptr<M> WithStats(std::shared_ptr<M> a_module, const battlefieldtest::IntStats& a_stats,
                             bool a_main = false) {
    for (const auto& [key, value] : a_stats) {
        a_module->AddStat(std::make_shared<kel::stats::StatInt>(kel::structure::Key(key), value));
    }
    if (a_main) {
        a_module->AddStat(std::make_shared<kel::stats::Stat<bool>>(
            kel::game::capability::behavior::Keys::Stat().AbilityMain, true));
    }
    return a_module;
}

template <class M = TestModule>
std::shared_ptr<M> MakeModule(const char* a_id, bool a_result = true, Trace a_trace = nullptr,
                              const battlefieldtest::IntStats& a_stats = {}, bool a_main = false) {
    return WithStats(
        kel::basic::KObject::Make<M>(kel::structure::Key(a_id), a_result, std::move(a_trace)),
        a_stats, a_main);
}

// An ability of the id with a command of the kind.
template <class Kind>
std::shared_ptr<kel::game::capability::Ability> MakeAbility(const char* a_id) {
    auto ability = kel::basic::KObject::Make<kel::game::capability::Ability>(
        kel::structure::Key(a_id), nullptr);
    (void)kel::basic::KObject::Make<Kind>(ability);
    return ability;
}

// The ability's command as its kind; none when it is of another kind.
template <class Kind>
Kind* CommandOf(const kel::game::capability::Ability& a_ability) {
    return dynamic_cast<Kind*>(a_ability.Behavior().get());
}

}  // namespace mechanicstest
