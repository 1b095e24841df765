#pragma once
// IGameUIController: what the match controller calls of the in-game UI. The in-game UI
// controller implements it; the match controller initialises it once the match is made, starts
// it with the first turn, and ends the match when it emits Completed (Basic.Keys.Signal) on
// its publisher: a hero died, the player left, or, in a network match, the other player left.

#include "core/basic/ISignalPublisher.h"
#include "mechanics/input/RoundSystem.h"

namespace kel::game::map {
class Level;
}

namespace vandrel::level {

class IGameUIController {
public:
    virtual ~IGameUIController() = default;
    // The match to show and drive: its level and its turns.
    virtual void Init(kel::game::map::Level* a_level,
                      const kel::game::input::RoundSystemPtr& a_roundSystem) = 0;
    // The first turn has begun (the round system's active player).
    virtual void StartGame() = 0;
    // The publisher of Completed.
    [[nodiscard]] virtual kel::basic::ISignalPublisher& Publisher() = 0;
    // The other player of a network match left it (or his connection dropped): the match ends
    // as won by this device's player, with its end dialog and Completed. Nothing once ended.
    virtual void OtherPlayerLeft() {}
    // Whether the match ended because this device's player left it (the back button).
    [[nodiscard]] virtual bool PlayerLeft() const { return false; }

protected:
    IGameUIController() = default;
    IGameUIController(const IGameUIController&) = default;
    IGameUIController& operator=(const IGameUIController&) = default;
};

}  // namespace vandrel::level
