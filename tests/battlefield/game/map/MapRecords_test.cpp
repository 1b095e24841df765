// The map's records: positions on a level, the match's map configuration with its start
// positions, and the tile grid.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "battlefield/game/map/MapConfiguration.h"
#include "battlefield/game/map/Position.h"
#include "battlefield/game/map/TileMap.h"
#include "battlefield/support/MapFixture.h"
#include "support/TestEnvironment.h"

namespace {

using kel::game::map::MapConfiguration;
using kel::game::map::Position;

// Checks the values that describe a map: a match configuration that hands out start positions,
// positions that resolve to a lane or node, and a grid of tiles. Bad input is answered with
// nullptr, nullopt or false, and the configuration and positions also write to the engine log.
// That log outlives a single check, so the tests clear it before they look for a message.
constexpr const char* kCountError =
    "MapConfiguration: MaxPlayerCount and StartPosition count is not equal!";

TEST(MapConfiguration, HandsOutTheStartPositionsInOrderUntilReset) {
    testsupport::ClearEngineLog();
    // Three positions for two players log the error once, yet all three are kept and handed out
    // below.
    MapConfiguration map(2, 100, Position(3, 5, 3),
                         {Position(1, 0, 0), Position(1, 4, 0), Position(0, 2, 1)}, 30.0F);
    EXPECT_EQ(testsupport::EngineLogCount(kCountError), 1U);
    EXPECT_EQ(map.MaxPlayerCount(), 2);
    EXPECT_EQ(map.StartRad(), 100);
    EXPECT_EQ(map.MaxIndexSize(), Position(3, 5, 3));
    EXPECT_EQ(map.RoundTime(), 30.0F);
    EXPECT_FALSE(map.LevelScene().HasValue());
    EXPECT_EQ(MapConfiguration::kMapConfiguration().FullPath(), "MapConfiguration");

    for (const Position& expected : map.StartPositions()) {
        EXPECT_TRUE(map.StartPositionAvailable());
        EXPECT_EQ(map.NextFreeStartPosition(), expected);
    }
    // After the last position the answer is nullopt and a log message; it does not start again at
    // the first until the reset.
    EXPECT_FALSE(map.StartPositionAvailable());
    EXPECT_EQ(map.NextFreeStartPosition(), std::nullopt);
    EXPECT_TRUE(
        testsupport::EngineLogContains("MapConfiguration: all 3 start positions are handed out"));
    map.ResetStartPositions();
    EXPECT_EQ(map.NextFreeStartPosition(), Position(1, 0, 0));
}

TEST(MapConfiguration, AMatchingPlayerCountIsNoError) {
    testsupport::ClearEngineLog();
    const auto map = battlefieldtest::TwoPlayerMapConfiguration();
    EXPECT_FALSE(testsupport::EngineLogContains(kCountError));
    EXPECT_EQ(map->StartPositions().size(), 2U);
}

class PositionTest : public battlefieldtest::MapTest {};

TEST_F(PositionTest, NamesALaneAndANodeOfTheLevelOrNoneWithAnError) {
    const auto& map = LoadMap();
    // Lane 2 and node 4 are the highest indices of the 3 by 5 map.
    const Position inside(2, 4, 1);
    EXPECT_EQ(inside.Lane(map.Level()), map.LaneAt(2));
    EXPECT_EQ(inside.Node(map.Level()), map.NodeAt(2, 4));

    struct Case {
        Position position;
        const char* error;
    };
    // Indices 3 and 5 are the first past the end. Finding the node needs the lane, so a bad lane
    // is reported here too.
    const std::vector<Case> outside = {
        {Position(3, 0, 0), "Position (3, 0, 0) names no lane of the 3 lanes"},
        {Position(-1, 0, 0), "Position (-1, 0, 0) names no lane of the 3 lanes"},
        {Position(1, 5, 0), "Position (1, 5, 0) names no node of the 5 nodes of lane Lane1"},
        {Position(1, -1, 0), "Position (1, -1, 0) names no node of the 5 nodes of lane Lane1"},
    };
    for (const Case& c : outside) {
        SCOPED_TRACE(c.error);
        testsupport::ClearEngineLog();
        EXPECT_EQ(c.position.Node(map.Level()), nullptr);
        EXPECT_TRUE(testsupport::EngineLogContains(c.error));
    }
    // Looking up the lane ignores the node index, even one out of range.
    EXPECT_EQ(Position(1, 7, 0).Lane(map.Level()), map.LaneAt(1));
}

TEST(TileMap, HoldsTilesInsideTheGridOnly) {
    // Width 3 and height 2 make (2, 1) the last cell. An unset cell inside reads as 0, whereas a
    // place outside gives nullopt.
    kel::game::map::TileMap<int> tiles(3, 2);
    EXPECT_TRUE(tiles.Insert(2, 1, 7));
    EXPECT_EQ(tiles.Get(2, 1), 7);
    EXPECT_EQ(tiles.Get(0, 0), 0);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{3, 0}, {0, 2}, {-1, 0}, {0, -1}}) {
        EXPECT_FALSE(tiles.Insert(x, y, 1));
        EXPECT_EQ(tiles.Get(x, y), std::nullopt);
    }
    // A negative width makes an empty grid, so even (0, 0) is outside.
    const kel::game::map::TileMap<int> empty(-2, 4);
    EXPECT_EQ(empty.Get(0, 0), std::nullopt);
}

}  // namespace
