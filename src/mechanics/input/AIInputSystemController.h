#pragma once
// AIInputSystemController: plays the turns of a computer player through that player's input
// system, with the commands a human would give. PerformTurn decides the mode from the distance
// of the nearest enemy in the hero's lane (an enemy 1 to 2 nodes away: Defend, otherwise
// Attack), then runs Defend (a hero with armour below 5 steps aside, else it shoots the best
// target on every point), Fill (builds the dearest unit cheaper than the Rad while the own
// units' Rad value per node is below 10; the hero's left-over points become Rad) and Advance
// (every unit attacks the best target in reach, else steps one node forward, else skips), and
// deactivates the player when the round system still has it active. No random numbers: the
// same battle gives the same commands.
//
// The loops that run on a unit's points never trust a command: when one did not lower the
// unit's points, the controller skips a point, and when that did not lower them either, it
// leaves the loop. So a turn ends after at most the points of the side, a few commands per
// unit and a constant, whatever the input system refuses.
//
// Make it with KObject::Make<AIInputSystemController>(input system, round system, level).

#include <cstdint>
#include <functional>
#include <memory>

#include "battlefield/game/configuration/UnitConfiguration.h"
#include "battlefield/game/map/Level.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "mechanics/input/IInputSystem.h"
#include "mechanics/input/RoundSystem.h"
#include "platform/engine/Ref.h"

namespace kel::game::input {

class AIInputSystemController : public basic::KObject {
public:
    enum class Mode : std::int32_t { Defend = 0, Attack = 1 };

    AIInputSystemController(IInputSystemPtr a_controlled, RoundSystemPtr a_roundSystem,
                            map::Level* a_level);

    [[nodiscard]] basic::MetaType Type() const override {
        return basic::MetaType(structure::StaticKey<"AIInputSystemController">());
    }

    // Plays the whole turn; returns when it is over.
    void PerformTurn();

    [[nodiscard]] const IInputSystemPtr& Controlled() const noexcept { return m_controlled; }
    // The mode of the current (or last) turn.
    [[nodiscard]] Mode CurrentMode() const noexcept { return m_mode; }

private:
    // The side's hero; none before it is built.
    [[nodiscard]] unit::ActorPtr hero() const;
    // The side's forward map direction.
    [[nodiscard]] structure::Key forwardDirection() const;
    // Runs the command for the unit; when it did not lower the unit's points, skips a point.
    // False when the points are still not lower: the loop must end.
    bool spend(const unit::Actor& a_unit, const std::function<void()>& a_command);
    // Moves the unit on the cursor one node in the map direction, to the neighbour's first
    // free slot, then jumps the cursor to that slot. Nothing without a neighbour with a free
    // slot.
    void moveOneNode(const structure::Key& a_direction);

    void defend(unit::Actor& a_hero);
    void escape(unit::Actor& a_hero);
    void fill(unit::Actor& a_hero);
    void advance();
    // The built units' Rad cost per node of the map (nodes of the first lane x lanes).
    [[nodiscard]] float unitMapDensity() const;
    // The configuration of the dearest unit cheaper than the Rad (the last of equally dear
    // ones); none when nothing is affordable.
    [[nodiscard]] configuration::UnitConfigurationPtr chooseUnit() const;

    IInputSystemPtr m_controlled;
    RoundSystemPtr m_roundSystem;
    platform::Ref<map::Level> m_level;
    Mode m_mode = Mode::Attack;
    std::int32_t m_defendRange = 2;
    std::int32_t m_heroEscapeArmorLimit = 5;
    float m_minimalUnitMapDensity = 10.0F;
};

using AIInputSystemControllerPtr = std::shared_ptr<AIInputSystemController>;

}  // namespace kel::game::input

KEL_TYPE_NAME(kel::game::input::AIInputSystemController,
              "KEL.Lib.Game.Input.AIInputSystemController")
