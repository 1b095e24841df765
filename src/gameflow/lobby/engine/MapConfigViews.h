#pragma once
// The views of the older match set-up.
//
// MapConfigFrameKBehavior: the frame's binding, then, in this order, the select-map button,
// map label, find-players and invite-friend buttons, add-AI and add-human buttons, start
// button, the player-button part, the start part, the status label, the player list frame
// and the scroll area show their parts of the set-up. Letting the frame go unbinds them.
//
// MapConfigNetworkFrameKBehavior: the same for the network set-up, whose scene data gives no
// views of the select-map, add-AI and add-human buttons.

#include <vector>

#include "core/basic/TypeName.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "gameflow/lobby/MapConfigFrame.h"
#include "platform/engine/Ref.h"
#include "ui/ui/engine/FrameKBehavior.h"

namespace vandrel::lobby::engine {

class MapConfigFrameKBehavior : public kel::ui::engine::FrameKBehavior {
public:
    enum Part : int {
        SelectMapButton,
        MapLabel,
        FindPlayersButton,
        InviteFriendButton,
        AddAIButton,
        AddHumanButton,
        StartGameButton,
        ConfigButtonsParent,
        StartGameParent,
        LoadingIndicator,
        PlayerConfigListFrame,
        ScrollArea,
        PartCount
    };
    void SetPartView(Part a_part, kel::mvc::engine::KComponentKBehavior* a_view) {
        m_parts[a_part] = a_view;
    }
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    [[nodiscard]] static std::vector<kel::mvc::KComponentPtr> parts(const MapConfigFrame& a_frame);

    platform::Ref<kel::mvc::engine::KComponentKBehavior> m_parts[PartCount];
    MapConfigFramePtr m_frame;
};

class MapConfigNetworkFrameKBehavior : public MapConfigFrameKBehavior {};

}  // namespace vandrel::lobby::engine

KEL_TYPE_NAME(vandrel::lobby::engine::MapConfigFrameKBehavior,
              "KEL.Game.Vandrel.Lobby.Engine.MapConfigFrameKBehavior")
KEL_TYPE_NAME(vandrel::lobby::engine::MapConfigNetworkFrameKBehavior,
              "KEL.Game.Vandrel.Lobby.Engine.MapConfigNetworkFrameKBehavior")
