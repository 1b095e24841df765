/*
 * Holds the set-up values of a match and deals out its start positions through one cursor,
 * m_usedStartPositions. Positions are not removed when dealt, so setting the cursor back is enough
 * to deal them again.
 */
#include "battlefield/game/map/MapConfiguration.h"

#include <utility>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"

namespace kel::game::map {

namespace {

const char* const kTag = "MapConfiguration";

}  // namespace

MapConfiguration::MapConfiguration(std::int32_t a_maxPlayerCount, std::int32_t a_startRad,
                                   Position a_maxIndexSize, std::vector<Position> a_startPositions,
                                   float a_roundTime)
    : m_maxPlayerCount(a_maxPlayerCount),
      m_startRad(a_startRad),
      m_maxIndexSize(a_maxIndexSize),
      m_roundTime(a_roundTime),
      m_startPositions(std::move(a_startPositions)) {
    // The sign is tested first because the cast would turn -1 into the largest size value. The
    // count comes from the member, as the parameter has been moved from.
    if (a_maxPlayerCount < 0 ||
        static_cast<std::size_t>(a_maxPlayerCount) != m_startPositions.size()) {
        debug::Logger::Error(
            kTag, "MapConfiguration: MaxPlayerCount and StartPosition count is not equal!");
    }
}

std::optional<Position> MapConfiguration::NextFreeStartPosition() {
    if (!StartPositionAvailable()) {
        debug::Logger::Error(kTag,
                             Format("MapConfiguration: all {0} start positions are handed out",
                                    m_startPositions.size()));
        return std::nullopt;
    }
    // With two positions, the calls return entries 0 and 1, and a third gets none.
    return m_startPositions[m_usedStartPositions++];
}

bool MapConfiguration::StartPositionAvailable() const noexcept {
    return m_usedStartPositions < m_startPositions.size();
}

}  // namespace kel::game::map
