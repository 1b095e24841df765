#pragma once
// ForwardingInputSystem: the base of an input system placed in front of a player's real one (a
// check, a recorder). It passes every query on and repeats the inner system's "Completed" as
// its own, so a round system given the decorators passes turns as with the real ones. Every
// command goes through forward with the call that passes it on to Inner(): the default runs
// it at once, a guard decides around it. A derived class may also take a command whole by
// overriding it.

#include <cstdint>
#include <functional>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/KObject.h"
#include "core/basic/Signal.h"
#include "core/structure/Key.h"
#include "mechanics/input/IInputSystem.h"

namespace kel::match {

class ForwardingInputSystem : public basic::KObject, public game::input::IInputSystem {
public:
    [[nodiscard]] const game::input::IInputSystemPtr& Inner() const noexcept { return m_inner; }

    [[nodiscard]] game::map::Lane* CurrentLane() const override { return m_inner->CurrentLane(); }
    [[nodiscard]] game::map::Node* CurrentNode() const override { return m_inner->CurrentNode(); }
    [[nodiscard]] game::map::NodeSlot* CurrentNodeSlot() const override {
        return m_inner->CurrentNodeSlot();
    }
    [[nodiscard]] game::unit::engine::ActorController* CurrentActorController() const override {
        return m_inner->CurrentActorController();
    }
    [[nodiscard]] game::unit::ActorPtr CurrentActor() const override {
        return m_inner->CurrentActor();
    }
    [[nodiscard]] game::unit::FactionPtr Player() const override { return m_inner->Player(); }
    [[nodiscard]] std::int32_t CurrentAction() const override { return m_inner->CurrentAction(); }
    [[nodiscard]] bool CanChangeUnit() const override { return m_inner->CanChangeUnit(); }
    [[nodiscard]] bool CanPerformAction(std::int32_t a_count) const override {
        return m_inner->CanPerformAction(a_count);
    }
    [[nodiscard]] bool CanControlUnit(const game::unit::ActorPtr& a_actor) const override {
        return m_inner->CanControlUnit(a_actor);
    }
    [[nodiscard]] game::map::Node* FindNextNode(const structure::Key& a_direction) const override {
        return m_inner->FindNextNode(a_direction);
    }

    void Activate() override {
        forward(InputCommand::Activate, [this] { m_inner->Activate(); });
    }
    void Deactivate() override {
        forward(InputCommand::Deactivate, [this] { m_inner->Deactivate(); });
    }
    void ResetActions() override {
        forward(InputCommand::ResetActions, [this] { m_inner->ResetActions(); });
    }
    void JumpToNode(game::map::NodeSlot* a_nodeSlot) override {
        forward(InputCommand::JumpToNode, [&] { m_inner->JumpToNode(a_nodeSlot); });
    }
    void SelectNextNode(const structure::Key& a_direction) override {
        forward(InputCommand::SelectNextNode, [&] { m_inner->SelectNextNode(a_direction); });
    }
    void SelectNextUnit(const structure::Key& a_direction) override {
        forward(InputCommand::SelectNextUnit, [&] { m_inner->SelectNextUnit(a_direction); });
    }
    void BuildHero() override {
        forward(InputCommand::BuildHero, [this] { m_inner->BuildHero(); });
    }
    void BuildUnit(const structure::Key& a_unitType) override {
        forward(InputCommand::BuildUnit, [&] { m_inner->BuildUnit(a_unitType); });
    }
    void PerformAbility(const game::capability::AbilityPtr& a_ability) override {
        forward(InputCommand::PerformAbility, [&] { m_inner->PerformAbility(a_ability); });
    }
    void GenerateRad(std::int32_t a_rad) override {
        forward(InputCommand::GenerateRad, [&] { m_inner->GenerateRad(a_rad); });
    }
    void Attack(const game::crafting::WeaponPtr& a_weapon,
                const game::unit::ActorPtr& a_targetActor) override {
        // Passed through one reference, so that std::function holds it without allocating.
        const auto attack = [&] { m_inner->Attack(a_weapon, a_targetActor); };
        forward(InputCommand::Attack, [&attack] { attack(); });
    }
    void Move(const game::map::Path& a_path) override {
        forward(InputCommand::Move, [&] { m_inner->Move(a_path); });
    }
    void MoveAll() override {
        forward(InputCommand::MoveAll, [this] { m_inner->MoveAll(); });
    }
    void LevelUpUnit() override {
        forward(InputCommand::LevelUpUnit, [this] { m_inner->LevelUpUnit(); });
    }
    void SkipAction() override {
        forward(InputCommand::SkipAction, [this] { m_inner->SkipAction(); });
    }

protected:
    // The commands, in the order of the input interface.
    enum class InputCommand {
        Activate,
        Deactivate,
        ResetActions,
        JumpToNode,
        SelectNextNode,
        SelectNextUnit,
        BuildHero,
        BuildUnit,
        PerformAbility,
        GenerateRad,
        Attack,
        Move,
        MoveAll,
        LevelUpUnit,
        SkipAction,
    };

    explicit ForwardingInputSystem(game::input::IInputSystemPtr a_inner);

    // Runs a command: a_pass passes it on to the inner system. The default passes it on. Every
    // a_pass captures at most two words, so a command allocates nothing on its way.
    virtual void forward(InputCommand /*a_command*/, const std::function<void()>& a_pass) {
        a_pass();
    }

    // Connects to the inner system's "Completed".
    void PostConstruct() override;
    // Runs when the inner system emits "Completed"; the default repeats it.
    virtual void onInnerCompleted() { emitCompleted(); }
    // Emits this system's "Completed".
    void emitCompleted() { m_completed.Emit(); }

private:
    void onInnerCompletedSlot(const basic::BasicSignalParameterPtr& a_parameter);

    game::input::IInputSystemPtr m_inner;
    basic::Signal m_completed{this};
};

}  // namespace kel::match
