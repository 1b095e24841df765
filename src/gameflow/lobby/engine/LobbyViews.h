#pragma once
// The views of the lobby.
//
// MissionMapConfigFrameKBehavior: the frame's binding, then the scroll area, start button,
// map name and description labels, both player list frames and both outcome lists show their
// parts of the lobby frame. Letting the frame go unbinds them.
//
// PlayerConfigListFrameKBehavior: the frame's binding, then its list view shows the list
// control.
//
// PlayerConfigListEntryKBehavior: the selectable item's binding, then the name, faction, deck
// cards, both parts and the hero image show theirs; every Colorizer among the object's
// children (collected once, on the first binding) takes the entry's colour now and on every
// change of its "Color".

#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "gameflow/lobby/MissionMapConfigFrame.h"
#include "gameflow/lobby/PlayerConfigListEntry.h"
#include "gameflow/lobby/PlayerConfigListFrame.h"
#include "platform/engine/Ref.h"
#include "ui/ui/engine/Colorizer.h"
#include "ui/ui/engine/FrameKBehavior.h"
#include "ui/ui/engine/SelectableItemKBehavior.h"

namespace vandrel::lobby::engine {

using ViewRef = platform::Ref<kel::mvc::engine::KComponentKBehavior>;

class MissionMapConfigFrameKBehavior : public kel::ui::engine::FrameKBehavior {
public:
    enum Part : int {
        ScrollArea,
        StartGameButton,
        MapNameLabel,
        MapDescriptionLabel,
        PlayerConfigListFrame,
        EnemyConfigListFrame,
        GainList,
        PainList,
        LoadingIndicator,  // the network lobby's status label; unbound for the local lobby
        PartCount
    };
    void SetPartView(Part a_part, kel::mvc::engine::KComponentKBehavior* a_view) {
        m_parts[a_part] = a_view;
    }
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    [[nodiscard]] static std::vector<kel::mvc::KComponentPtr> parts(
        const MissionMapConfigFrame& a_frame);

    ViewRef m_parts[PartCount];
    MissionMapConfigFramePtr m_frame;
};

class PlayerConfigListFrameKBehavior : public kel::ui::engine::FrameKBehavior {
public:
    void SetListView(kel::mvc::engine::KComponentKBehavior* a_view) { m_list = a_view; }
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    ViewRef m_list;
    PlayerConfigListFramePtr m_frame;
};

class PlayerConfigListEntryKBehavior : public kel::ui::engine::SelectableItemKBehavior {
public:
    enum Part : int {
        Name,
        Faction,
        DeckCards,
        SelectDeckParent,
        PlayerAreaParent,
        HeroImage,
        PartCount
    };
    void SetPartView(Part a_part, kel::mvc::engine::KComponentKBehavior* a_view) {
        m_parts[a_part] = a_view;
    }
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    [[nodiscard]] static std::vector<kel::mvc::KComponentPtr> parts(
        const PlayerConfigListEntry& a_entry);
    void colorChangedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void applyColor();

    ViewRef m_parts[PartCount];
    std::vector<platform::Ref<kel::ui::engine::Colorizer>> m_colorizers;
    bool m_collected = false;
    PlayerConfigListEntryPtr m_entry;
};

}  // namespace vandrel::lobby::engine

KEL_TYPE_NAME(vandrel::lobby::engine::MissionMapConfigFrameKBehavior,
              "KEL.Game.Vandrel.Lobby.Engine.MissionMapConfigFrameKBehavior")
KEL_TYPE_NAME(vandrel::lobby::engine::PlayerConfigListFrameKBehavior,
              "KEL.Game.Vandrel.Lobby.Engine.PlayerConfigListFrameKBehavior")
KEL_TYPE_NAME(vandrel::lobby::engine::PlayerConfigListEntryKBehavior,
              "KEL.Game.Vandrel.Lobby.Engine.PlayerConfigListEntryKBehavior")
