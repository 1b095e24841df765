#pragma once
// IInputSystem: what the battlefield reads of one player's command interface. The battle
// mechanics own the interface and its implementations (the rule-carrying input system and its
// networked wrapper); this is the part of it the weapon selection reads: the unit in the
// player's cursor slot and the player's side, whose configuration gives the forward direction.

#include <memory>

#include "battlefield/game/unit/Faction.h"
#include "core/basic/TypeName.h"

namespace kel::game::unit {

class Actor;

class IInputSystem {
public:
    virtual ~IInputSystem() = default;

    // The unit in the player's cursor slot, or none.
    [[nodiscard]] virtual std::shared_ptr<Actor> CurrentActor() const = 0;
    // The player's side.
    [[nodiscard]] virtual FactionPtr Player() const = 0;

protected:
    IInputSystem() = default;
    IInputSystem(const IInputSystem&) = default;
    IInputSystem& operator=(const IInputSystem&) = default;
};

}  // namespace kel::game::unit

KEL_TYPE_NAME(kel::game::unit::IInputSystem, "KEL.Lib.Game.Unit.IInputSystem")
