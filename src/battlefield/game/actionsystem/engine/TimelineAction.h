#pragma once
// TimelineAction: an action that plays a timeline asset on the timeline player of its scene
// object. Init, once, takes the player, gives it the asset, follows its stop report (each
// stop completes the action) and lists the asset's output bindings by stream name and its
// output tracks by track name, as keys. Play starts the player; the action completes when
// playback stops, and can be played again after that.
//
// Without a player on the object, Init logs an error and the action never plays. A stream
// name or a track name used twice in one asset is an error of the scene data: it is logged
// and the first one kept.

#include <cstdint>
#include <memory>
#include <utility>

#include "battlefield/game/actionsystem/IActionTargetAccess.h"
#include "battlefield/game/actionsystem/engine/ActionKBehavior.h"
#include "core/basic/OrderedKeyTable.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "platform/engine/AssetKinds.h"
#include "platform/engine/EngineObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TimelinePlayer.h"

namespace kel::game::actionsystem::engine {

class TimelineAction : public ActionKBehavior {
public:
    TimelineAction() = default;

    void Init() override;
    // Starts the timeline player.
    void Play() override;

    // Scene value: the timeline to play.
    void SetTimelineAsset(std::shared_ptr<const platform::TimelineAsset> a_asset) {
        m_timlineAsset = std::move(a_asset);
    }
    [[nodiscard]] const std::shared_ptr<const platform::TimelineAsset>& TimelineAsset() const {
        return m_timlineAsset;
    }
    // The player taken at Init; none before.
    [[nodiscard]] platform::TimelinePlayer* Director() const { return m_director.Get(); }
    // The output bindings by stream name (the value is the stream name), filled at Init.
    [[nodiscard]] const basic::OrderedKeyTable<std::string>& AvailableBindings() const noexcept {
        return m_availableBindings;
    }
    // The output tracks by track name, filled at Init.
    [[nodiscard]] const basic::OrderedKeyTable<platform::TimelineTrack>& AvailableTracks()
        const noexcept {
        return m_availableTracks;
    }

protected:
    // Binds the output of that stream name to the object; the error "Action {0} has no
    // binding {1}" ({0} and the tag: the scene object's name) when the timeline has none.
    void setBinding(const structure::Key& a_id,
                    const platform::Ref<platform::EngineObject>& a_object);
    // setBinding of every track's key to its target.
    void setBindings(const ActionTracks& a_tracks);
    // True once Init ran.
    [[nodiscard]] bool initialized() const noexcept { return m_initialized; }

    void OnDestroy() override;

private:
    std::shared_ptr<const platform::TimelineAsset> m_timlineAsset;
    platform::Ref<platform::TimelinePlayer> m_director;
    basic::OrderedKeyTable<std::string> m_availableBindings;
    basic::OrderedKeyTable<platform::TimelineTrack> m_availableTracks;
    std::uint64_t m_stopListener = 0;
    bool m_initialized = false;
};

}  // namespace kel::game::actionsystem::engine

KEL_TYPE_NAME(kel::game::actionsystem::engine::TimelineAction,
              "KEL.Lib.Game.ActionSystem.Engine.TimelineAction")
