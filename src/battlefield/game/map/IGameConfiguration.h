#pragma once
// What the map reads of a match's configuration: the forward direction of each player. The
// match description of the game flow (its game configuration and the player records, which
// are faction configurations) implements these two interfaces; the map sees nothing else.

#include <memory>

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::game::map {

// One player of a match, as the map sees it.
class IPlayerConfiguration {
public:
    virtual ~IPlayerConfiguration() = default;
    // The map direction that is forward for the player: Forward or Backward (Map.Keys).
    [[nodiscard]] virtual structure::Key ForwardDirection() const = 0;

protected:
    IPlayerConfiguration() = default;
    IPlayerConfiguration(const IPlayerConfiguration&) = default;
    IPlayerConfiguration& operator=(const IPlayerConfiguration&) = default;
};

// A match's configuration, as the map sees it.
class IGameConfiguration {
public:
    virtual ~IGameConfiguration() = default;
    // The first player of the configuration's list whose id equals the key; none when there
    // is none.
    [[nodiscard]] virtual std::shared_ptr<const IPlayerConfiguration> Player(
        const structure::Key& a_playerId) const = 0;

protected:
    IGameConfiguration() = default;
    IGameConfiguration(const IGameConfiguration&) = default;
    IGameConfiguration& operator=(const IGameConfiguration&) = default;
};

}  // namespace kel::game::map

KEL_TYPE_NAME(kel::game::map::IPlayerConfiguration, "KEL.Lib.Game.Map.IPlayerConfiguration")
KEL_TYPE_NAME(kel::game::map::IGameConfiguration, "KEL.Lib.Game.Map.IGameConfiguration")
