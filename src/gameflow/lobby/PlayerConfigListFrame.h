#pragma once
// PlayerConfigListFrame: one side of a lobby: a list (PlayerListControl, the plain id
// "PlayerListControl") of one PlayerConfigListEntry per player, over a model of its own that
// every Unload replaces by an empty one.

#include <memory>

#include "battlefield/game/unit/IUnitLoader.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "gameflow/configuration/PlayerConfiguration.h"
#include "gameflow/lobby/PlayerConfigListEntry.h"
#include "ui/ui/Frame.h"
#include "ui/ui/UIItemListModel.h"
#include "ui/ui/controls/AbstractListControl.h"

namespace vandrel::lobby {

class PlayerConfigListFrame : public kel::ui::Frame {
public:
    explicit PlayerConfigListFrame(kel::structure::Key a_id);

    // A new entry of the player, loaded and appended.
    PlayerConfigListEntryPtr AddPlayer(const configuration::PlayerConfigurationPtr& a_player,
                                       const kel::game::unit::IUnitLoaderPtr& a_unitLoader);
    // The list emptied, over a new model.
    void Unload();

    [[nodiscard]] const kel::ui::controls::AbstractListControlPtr& PlayerConfigListControl()
        const noexcept {
        return m_playerConfigListControl;
    }

private:
    kel::ui::controls::AbstractListControlPtr m_playerConfigListControl;
    kel::ui::UIItemListModelPtr m_model;
};

using PlayerConfigListFramePtr = std::shared_ptr<PlayerConfigListFrame>;

}  // namespace vandrel::lobby

KEL_TYPE_NAME(vandrel::lobby::PlayerConfigListFrame, "KEL.Game.Vandrel.Lobby.PlayerConfigListFrame")
