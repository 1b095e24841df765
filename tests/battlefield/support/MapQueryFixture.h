#pragma once
// The map query tests' fixture: the fixture map with a side for each player ("Player0" faces
// Forward, "Player1" Backward), units placed in slots, and results as id texts.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/map/Node.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/support/MapFixture.h"
#include "battlefield/support/UnitFixture.h"

namespace battlefieldtest {

class MapQueryTest : public MapTest {
protected:
    // A unit of the side in slot s of node n of lane l, with the action points.
    kel::game::unit::ActorPtr Place(const char* a_name, const kel::game::unit::FactionPtr& a_side,
                                    int a_lane, int a_node, int a_slot,
                                    std::int32_t a_actions = 0) {
        return PlaceUnit(a_name, a_side, Map().SlotAt(a_lane, a_node, a_slot), a_actions);
    }
    kel::game::map::Node* At(int a_lane, int a_node) { return Map().NodeAt(a_lane, a_node); }

    // The ids, in order ("Lane1.Node2", or the unit's name).
    template <class T>
    static std::vector<std::string> Ids(const std::vector<T>& a_entries) {
        std::vector<std::string> ids;
        for (const auto& entry : a_entries) {
            ids.push_back(entry != nullptr ? entry->Id().FullPath() : std::string("none"));
        }
        return ids;
    }
    template <class T>
    static std::string IdOf(const T& a_entry) {
        return a_entry != nullptr ? a_entry->Id().FullPath() : std::string("none");
    }

    std::shared_ptr<TestFaction> player0 = MakeFaction(Player0());
    std::shared_ptr<TestFaction> player1 = MakeFaction(Player1());
};

using Texts = std::vector<std::string>;

}  // namespace battlefieldtest
