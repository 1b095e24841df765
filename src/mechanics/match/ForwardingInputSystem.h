#pragma once
// ForwardingInputSystem: the base of an input system placed in front of a player's real one (a
// check, a recorder). It passes every query on and repeats the inner system's "Completed" as
// its own, so a round system given the decorators passes turns as with the real ones; the
// commands are the derived class's, which passes them on through Inner().

#include <cstdint>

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

protected:
    explicit ForwardingInputSystem(game::input::IInputSystemPtr a_inner);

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
