#pragma once
// MapConfigurationSceneEntry: the entry of the scene "MapConfiguration", the older match
// set-up reached from the main menu. Load makes the local set-up (MapConfigFrame), which finds
// the faction choice in the "FactionSelection" scene and the deck choice window in the
// "DeckSelection" scene once they have loaded, binds it to its view, connects its
// find-players and invite-friend buttons to onNetworkGameStarted and loads the units'
// "BuildCardSprite" and "TypeIcon" through the crafting controller.
//
// Show turns the network mode off and shows the local set-up; Hide hides the network set-up
// in network mode, else the local one. onNetworkGameStarted turns the network mode on, makes
// the network set-up (MapConfigNetworkFrame, over the seat handed by SetSeat, else the
// game's) the first time and binds it, hands it the local set-up's players, shows it and
// hides the local one. Unload unbinds both from their views.

#include <memory>
#include <optional>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/ICompleteable.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "gameflow/lobby/MapConfigFrame.h"
#include "gameflow/lobby/MapConfigNetworkFrame.h"
#include "platform/engine/Ref.h"
#include "ui/scene/AbstractSceneEntry.h"
#include "ui/ui/engine/FrameKBehavior.h"

namespace vandrel::lobby {

class MapConfigurationSceneEntry : public kel::scene::AbstractSceneEntry {
public:
    // "MapConfiguration".
    static const kel::structure::Key& kMapConfiguration();

    [[nodiscard]] kel::structure::Key Id() const override { return kMapConfiguration(); }
    std::shared_ptr<kel::basic::ICompleteable> Load() override;
    void Show() override;
    void Hide() override;
    void Unload() override;
    // Switches to the network set-up (see above).
    void onNetworkGameStarted(const kel::basic::BasicSignalParameterPtr& a_parameter);

    void SetFrameViews(kel::ui::engine::FrameKBehavior* a_local,
                       kel::ui::engine::FrameKBehavior* a_network) {
        m_frameView = a_local;
        m_networkFrameView = a_network;
    }
    // The seat of the network set-up; without one it takes the game's.
    void SetSeat(NetworkLobbySeat a_seat) { m_seat = std::move(a_seat); }

    // The local set-up; none before Load.
    [[nodiscard]] const MapConfigFramePtr& Frame() const noexcept { return m_frame; }
    // The network set-up; none before the first switch to it.
    [[nodiscard]] const MapConfigNetworkFramePtr& NetworkFrame() const noexcept {
        return m_networkFrame;
    }
    [[nodiscard]] bool NetworkMode() const noexcept { return m_networkMode; }

private:
    // A set-up finding the deck choice window of the "DeckSelection" scene.
    template <class FrameT, class... Seat>
    std::shared_ptr<FrameT> makeFrame(const kel::structure::Key& a_id, Seat&&... a_seat);

    platform::Ref<kel::ui::engine::FrameKBehavior> m_frameView;
    platform::Ref<kel::ui::engine::FrameKBehavior> m_networkFrameView;
    MapConfigFramePtr m_frame;
    MapConfigNetworkFramePtr m_networkFrame;
    std::optional<NetworkLobbySeat> m_seat;
    std::shared_ptr<kel::basic::ICompleteable> m_loading;
    bool m_networkMode = false;
};

}  // namespace vandrel::lobby

KEL_TYPE_NAME(vandrel::lobby::MapConfigurationSceneEntry,
              "KEL.Game.Vandrel.Lobby.MapConfigurationSceneEntry")
