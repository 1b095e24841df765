#pragma once
// MapConfiguration: the map of one match as the match set-up declares it: the player count,
// the start Rad, the map's extent, the start positions handed out one per player in list
// order, the seconds per human turn and the level scene. The set-up hands it between scenes
// under kMapConfiguration.

#include <cstdint>
#include <optional>
#include <vector>

#include "battlefield/game/map/Position.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::game::map {

class MapConfiguration {
public:
    // Stores the values (the start positions copied, in order). A player count that differs
    // from the number of start positions is logged as an error; the values are kept.
    MapConfiguration(std::int32_t a_maxPlayerCount, std::int32_t a_startRad,
                     Position a_maxIndexSize, std::vector<Position> a_startPositions,
                     float a_roundTime);

    // The key "MapConfiguration", under which the set-up stores the configuration.
    static const structure::Key& kMapConfiguration() {
        return structure::StaticKey<"MapConfiguration">();
    }

    // The level scene; none until set.
    [[nodiscard]] const structure::Key& LevelScene() const noexcept { return m_levelScene; }
    void SetLevelScene(structure::Key a_scene) { m_levelScene = std::move(a_scene); }
    [[nodiscard]] std::int32_t MaxPlayerCount() const noexcept { return m_maxPlayerCount; }
    // The Rad each faction starts with.
    [[nodiscard]] std::int32_t StartRad() const noexcept { return m_startRad; }
    // The map's extent in lanes, nodes and slots.
    [[nodiscard]] const Position& MaxIndexSize() const noexcept { return m_maxIndexSize; }
    // Seconds per human turn.
    [[nodiscard]] float RoundTime() const noexcept { return m_roundTime; }
    [[nodiscard]] const std::vector<Position>& StartPositions() const noexcept {
        return m_startPositions;
    }

    // The next start position in list order, which then counts as handed out; none, with an
    // error, once every position was handed out.
    [[nodiscard]] std::optional<Position> NextFreeStartPosition();
    // True while a start position is left.
    [[nodiscard]] bool StartPositionAvailable() const noexcept;
    // Hands the positions out from the first again.
    void ResetStartPositions() noexcept { m_usedStartPositions = 0; }

private:
    structure::Key m_levelScene;
    std::int32_t m_maxPlayerCount;
    std::int32_t m_startRad;
    Position m_maxIndexSize;
    float m_roundTime;
    std::vector<Position> m_startPositions;
    std::size_t m_usedStartPositions = 0;
};

}  // namespace kel::game::map

KEL_TYPE_NAME(kel::game::map::MapConfiguration, "KEL.Lib.Game.Map.MapConfiguration")
