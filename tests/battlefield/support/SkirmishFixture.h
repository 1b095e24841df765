#pragma once
// What the lane entry, weapon selection and skirmish tests share: lane 1 laid out along x,
// stats for an entry of the equipment list model (the gun of UnitSceneFixture.h has none), an
// input system that reads its current unit from a function, and the battlefield camera with
// an overview rig.

#include <functional>
#include <memory>
#include <utility>

#include "battlefield/game/map/Level.h"
#include "battlefield/game/map/engine/CameraModeSystem.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Faction.h"
#include "battlefield/game/unit/IInputSystem.h"
#include "battlefield/support/CraftingFixture.h"
#include "battlefield/support/MapFixture.h"
#include "core/basic/Property.h"
#include "core/structure/Key.h"
#include "data/resource/Keys.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceLinksListModel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace battlefieldtest {

// Lane 1 runs along x, three units a node, its entry nodes one step beyond its ends.
inline void LayOutLane1(const MapHandles& a_map) {
    for (int node = 0; node < 5; ++node) {
        a_map.NodeAt(1, node)->Object().SetPosition({3.0F * static_cast<float>(node), 0.0F, 0.0F});
    }
    a_map.BeginEntry(1)->Object().SetPosition({-3.0F, 0.0F, 0.0F});
    a_map.EndEntry(1)->Object().SetPosition({15.0F, 0.0F, 0.0F});
}

// Adds the int stats to the "Stat" resource of the model's entry of the category, so that the
// equipment made from it from now on carries them. False without such an entry.
inline bool AddEntryStats(const kel::resource::ResourceLinksListModelPtr& a_model,
                          const char* a_category, const IntStats& a_stats) {
    for (const auto& entry : a_model->Entrys()) {
        const auto& links = entry->Value();
        if (!(links->Category() == kel::structure::Key(a_category))) {
            continue;
        }
        const auto stats = std::dynamic_pointer_cast<kel::resource::PropertyResource>(
            links->FindResource(kel::resource::Keys::Entry().Stat, links->Category()));
        if (stats == nullptr) {
            return false;
        }
        for (const auto& [key, value] : a_stats) {
            (void)stats->Properties().AddProperty(
                std::make_shared<kel::basic::Property<std::int32_t>>(kel::structure::Key(key),
                                                                     value));
        }
        return true;
    }
    return false;
}

// A player whose current unit a function gives.
class TestInput : public kel::game::unit::IInputSystem {
public:
    TestInput(std::function<kel::game::unit::ActorPtr()> a_current,
              kel::game::unit::FactionPtr a_player)
        : m_current(std::move(a_current)), m_player(std::move(a_player)) {}
    [[nodiscard]] kel::game::unit::ActorPtr CurrentActor() const override { return m_current(); }
    [[nodiscard]] kel::game::unit::FactionPtr Player() const override { return m_player; }

private:
    std::function<kel::game::unit::ActorPtr()> m_current;
    kel::game::unit::FactionPtr m_player;
};

// The camera system of the level, with an overview rig.
inline kel::game::map::engine::CameraModeSystem* MakeCameras(kel::game::map::Level& a_level) {
    platform::Engine& engine = platform::Engine::Current();
    auto* cameras =
        engine.CreateObject("Cameras")->AddBehavior<kel::game::map::engine::CameraModeSystem>();
    cameras->SetOverviewCameraParent(engine.CreateObject("OverviewRig"));
    cameras->Init(&a_level);
    return cameras;
}

}  // namespace battlefieldtest
