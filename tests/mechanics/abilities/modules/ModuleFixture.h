#pragma once
// The ability modules' tests: live units of two sides on the map (UnitSceneTest's loader, so
// their controllers are found through their side), plain units without a view, an in-memory
// action access of stub actions, abilities of the command kinds with modules, and readable
// forms of what a module queued. Parametrised by the stub timing: the access's actions and
// the units' hit actions complete at once or frames later.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battlefield/game/actionsystem/ActionAccess.h"
#include "battlefield/game/target/ActorTargetFilter.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/support/ActionStubs.h"
#include "battlefield/support/MapFixture.h"
#include "battlefield/support/UnitSceneFixture.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "data/resource/ResourceLinks.h"
#include "mechanics/abilities/Ability.h"
#include "mechanics/abilities/behavior/ModularAbilityBehavior.h"
#include "mechanics/abilities/modules/AbilityModule.h"
#include "mechanics/support/AbilityFixture.h"

namespace mechanicstest {

// A module of kind T with int stats, in the order given.
template <class T>
std::shared_ptr<T> ModuleOf(const char* a_id, const battlefieldtest::IntStats& a_stats = {}) {
    return WithStats(kel::basic::KObject::Make<T>(kel::structure::Key(a_id)), a_stats);
}

class ModuleTest : public battlefieldtest::UnitSceneTest,
                   public ::testing::WithParamInterface<battlefieldtest::StubTiming> {
protected:
    ModuleTest();

    [[nodiscard]] battlefieldtest::StubTiming Timing() const { return GetParam(); }

    // A live unit of the side (Vuzu.Bestia: armour 2, a controller with a hit stub) in the slot.
    kel::game::unit::ActorPtr LiveUnit(const char* a_id,
                                       const std::shared_ptr<battlefieldtest::TestFaction>& a_side,
                                       int a_lane, int a_node, int a_slot);
    // A unit of the side without a view, with the armour, in the slot (none: in no slot).
    kel::game::unit::ActorPtr PlainUnit(const char* a_id,
                                        const std::shared_ptr<battlefieldtest::TestFaction>& a_side,
                                        std::int32_t a_armor,
                                        kel::game::map::NodeSlot* a_slot = nullptr);

    // An ability of the configuration id with a command of kind B, the filter chain (none
    // allowed) and the modules (each given the action access), owned by the owner; held by it
    // (added through AddAbility) when asked.
    template <class B>
    std::shared_ptr<kel::game::capability::Ability> MakeAbility(
        const char* a_configId,
        std::initializer_list<kel::game::capability::modules::AbilityModulePtr> a_modules,
        const kel::game::unit::ActorPtr& a_owner,
        std::shared_ptr<kel::game::target::ActorTargetFilter> a_filter = nullptr,
        bool a_held = false) {
        auto ability = kel::basic::KObject::Make<kel::game::capability::Ability>(
            kel::structure::Key(a_configId),
            kel::basic::KObject::Make<kel::resource::ResourceLinks>(
                kel::structure::Key(a_configId)));
        auto behavior = kel::basic::KObject::Make<B>(ability);
        ability->SetTargetFilter(std::move(a_filter));
        follow(*ability);
        for (const auto& module : a_modules) {
            module->SetActionAccess(m_access);
            behavior->AddAbilityModule(module);
        }
        if (a_held) {
            EXPECT_TRUE(a_owner->AddAbility(ability));
        } else {
            ability->Own(a_owner);
        }
        return ability;
    }

    // Gives the ability's unit command, respectively node command, the target; its answer
    // (false also for a command of another kind).
    [[nodiscard]] static bool Aim(const kel::game::capability::Ability& a_ability,
                                  const kel::game::unit::ActorPtr& a_target);
    [[nodiscard]] static bool Aim(const kel::game::capability::Ability& a_ability,
                                  kel::game::map::Node* a_node);

    // The entries queued on the ability's sequence, each as "<action id>@<target id>" (an aimed
    // action) or "<action id>" (a unit's hit action, aimed at its unit already), with "~" after
    // the id for a non-waiting entry.
    [[nodiscard]] static std::vector<std::string> Entries(
        const kel::game::capability::Ability& a_ability);
    // How often the ability's sequence completed.
    [[nodiscard]] int Completions(const kel::game::capability::Ability& a_ability) const;
    // Steps frames until the ability's sequence completed the number of times; false when it
    // did not in time.
    [[nodiscard]] bool PlayedOut(const kel::game::capability::Ability& a_ability, int a_times = 1);
    // True for the delayed timing, whose plays end frames after the execution.
    [[nodiscard]] bool Delayed() const {
        return Timing().kind != battlefieldtest::StubTiming::Kind::Instant;
    }

    // The access's stub of the id.
    [[nodiscard]] battlefieldtest::StubAction& Stub(const kel::structure::Key& a_id) const;

    std::shared_ptr<battlefieldtest::TestFaction> m_side0;
    std::shared_ptr<battlefieldtest::TestFaction> m_side1;
    std::shared_ptr<kel::game::actionsystem::ActionAccess> m_access;

private:
    // Counts the completions of the ability's sequence.
    void follow(const kel::game::capability::Ability& a_ability);

    std::vector<std::shared_ptr<battlefieldtest::StubAction>> m_stubs;
    std::vector<std::pair<const kel::game::capability::Ability*,
                          std::shared_ptr<battlefieldtest::CompletionCounter>>>
        m_counters;
};

// Allows every unit but the one of the id, and nothing else.
class AllUnitsBut : public kel::game::target::ActorTargetFilter {
public:
    explicit AllUnitsBut(const char* a_refused) : m_refused(a_refused) {}
    [[nodiscard]] bool Allow(const kel::game::target::ITarget* a_target) const override {
        const auto* unit = dynamic_cast<const kel::game::unit::Actor*>(a_target);
        return unit != nullptr && unit->Id() != m_refused;
    }

private:
    kel::structure::Key m_refused;
};

// The action keys of the access.
const kel::structure::Key& StartKey();
const kel::structure::Key& AttackKey();         // "Action.WeaponAttack"
const kel::structure::Key& AbilityAttackKey();  // "Ability.Action.WeaponAttack"
const kel::structure::Key& EffectKey();         // "Ability.Action.ApplyEffect"

}  // namespace mechanicstest
