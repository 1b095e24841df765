#pragma once
// AITurnQueue: plays the computer players' turns of a match. Whenever the round system's
// "ActivePlayer" changes to a player with a controller, that controller plays the turn; Start
// activates the first player and plays its turn when it is a computer player (the first
// activation emits no change).
//
// A turn that comes due while another computer turn is being played (the last command of one
// computer player activates the next) is queued and played when the turn under way returns,
// so a chain of computer players plays one turn after another instead of nesting each turn in
// the previous one's last command. A turn that comes due during a human player's command is
// played at once, inside that command, as before. A queued turn is played only when its
// player is still the active one.
//
// Make it with KObject::Make<AITurnQueue>(round system).

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/structure/StaticKey.h"
#include "mechanics/input/AIInputSystemController.h"
#include "mechanics/input/RoundSystem.h"

namespace kel::game::input {

class AITurnQueue : public basic::KObject {
public:
    explicit AITurnQueue(RoundSystemPtr a_roundSystem);

    [[nodiscard]] basic::MetaType Type() const override {
        return basic::MetaType(structure::StaticKey<"AITurnQueue">());
    }

    // Lets the controller play its player's turns; false for none or a player that has one.
    bool Add(const AIInputSystemControllerPtr& a_controller);
    // Activates the round system's first player and plays its turn when it is a computer
    // player.
    void Start();

    // True while a computer turn is being played.
    [[nodiscard]] bool Playing() const noexcept { return m_playing; }
    // The computer turns played so far.
    [[nodiscard]] std::size_t PlayedTurns() const noexcept { return m_playedTurns; }

protected:
    void PostConstruct() override;

private:
    [[nodiscard]] AIInputSystemControllerPtr controllerOf(const IInputSystemPtr& a_input) const;
    // Queues the active player's turn when it has a controller, and plays the queue unless a
    // turn is under way.
    void turnDue();
    void onActivePlayerChangedSlot(const basic::BasicSignalParameterPtr& a_parameter);

    RoundSystemPtr m_roundSystem;
    std::vector<AIInputSystemControllerPtr> m_controllers;
    std::deque<AIInputSystemControllerPtr> m_due;
    bool m_playing = false;
    std::size_t m_playedTurns = 0;
};

using AITurnQueuePtr = std::shared_ptr<AITurnQueue>;

}  // namespace kel::game::input

KEL_TYPE_NAME(kel::game::input::AITurnQueue, "KEL.Lib.Game.Input.AITurnQueue")
