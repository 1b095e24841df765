/*
 * Makes the sides and units of the battlefield tests and loads their map, whose scene callback
 * fills the handles that the fixture keeps and returns.
 */
#include "MapFixture.h"

#include "battlefield/game/map/Position.h"
#include "battlefield/game/unit/FactionConfiguration.h"
#include "battlefield/game/unit/Keys.h"
#include "core/basic/KObject.h"
#include "platform/engine/Engine.h"

namespace battlefieldtest {

using kel::structure::Key;

std::shared_ptr<TestFaction> MakeFaction(const Key& a_playerId) {
    return kel::basic::KObject::Make<TestFaction>(
        std::make_shared<kel::game::unit::FactionConfiguration>(
            a_playerId, kel::game::unit::Keys::Player().HumanPlayerType, Key(), Key(), Key(),
            kel::game::map::Position(), Key(), nullptr),
        0, nullptr);
}

kel::game::unit::ActorPtr MakeActor(const char* a_name,
                                    const kel::game::unit::FactionPtr& a_faction) {
    auto actor = kel::basic::KObject::Make<kel::game::unit::Actor>(
        Key(a_name), Key(), std::vector<kel::game::crafting::SlotIdPtr>{}, nullptr);
    actor->Own(a_faction);
    // The cast gives null for no faction or one of another kind, so such a unit is entered
    // nowhere; a refused duplicate id is ignored.
    if (auto* side = dynamic_cast<TestFaction*>(a_faction.get())) {
        (void)side->Enter(actor);
    }
    return actor;
}

MapHandles& MapTest::LoadMap(const MapLayout& a_layout, bool a_initLevel) {
    // Captures a copy of the layout and shares the handles, so the callback doesn't depend on the
    // caller's argument outliving this call.
    AddScene("Map", [layout = a_layout, handles = m_handles](platform::Scene& a_scene) {
        BuildMap(a_scene, layout, *handles);
    });
    const auto load = Engine().Scenes().LoadSceneAsync("Map");
    EXPECT_TRUE(StepUntil([&load] { return load->IsDone(); }, 10));
    // Has to follow the load, since the level is reached through handles that the scene callback
    // fills.
    if (a_initLevel) {
        m_handles->Level().Init(m_configuration);
    }
    return *m_handles;
}

}  // namespace battlefieldtest
