/*
 * Declares one view class per menu frame, each a PartsView over FrameKBehavior with the frame's
 * type and its number of parts as template arguments. A scene builder creates the view and then
 * attaches the child views by Part index, while the constructor supplies the functions that fetch
 * the components in the same order. Adding a part therefore means changing the enumeration, the
 * count and the constructor's list together.
 */
#pragma once
// The views of the menu frames: the frame's binding, then one child view per part, bound in
// the order of the parts.

#include <cstddef>

#include "content/ui/control/engine/ChildViews.h"
#include "core/basic/TypeName.h"
#include "gameflow/menu/MenuFrames.h"
#include "ui/ui/engine/FrameKBehavior.h"

namespace vandrel::menu::engine {

class CampaignSelectionFrameKBehavior
    : public ui::control::engine::PartsView<kel::ui::engine::FrameKBehavior,
                                            CampaignSelectionFrame, 2> {
public:
    // Unscoped and based on std::size_t, so an enumerator converts to an index without a cast:
    // VuzuPlayerButton is 1.
    enum Part : std::size_t { CouncilPlayerButton, VuzuPlayerButton };
    CampaignSelectionFrameKBehavior();
};

class MainMenuFrameKBehavior
    : public ui::control::engine::PartsView<kel::ui::engine::FrameKBehavior, MainMenuFrame, 3> {
public:
    // CampaignButton is 2, the highest index that a count of 3 allows.
    enum Part : std::size_t { MultiplayerButton, CraftingButton, CampaignButton };
    MainMenuFrameKBehavior();
};

class CraftingMenuFrameKBehavior
    : public ui::control::engine::PartsView<kel::ui::engine::FrameKBehavior, CraftingMenuFrame,
                                            3> {
public:
    enum Part : std::size_t {
        DeckOverviewButton,
        UnitConfigurationOverviewButton,
        PartOverviewButton
    };
    CraftingMenuFrameKBehavior();
};

class FactionSelectionFrameKBehavior
    : public ui::control::engine::PartsView<kel::ui::engine::FrameKBehavior,
                                            FactionSelectionFrame, 8> {
public:
    // The enumeration also serves as a parameter type: the scene builder passes a player's frame
    // part and button part to one helper.
    enum Part : std::size_t {
        SelectionFrame,
        Logo,
        CouncilOverviewButton,
        VuzuOverviewButton,
        CouncilPlayer,
        VuzuPlayer,
        CouncilPlayerButton,
        VuzuPlayerButton
    };
    FactionSelectionFrameKBehavior();
};

}  // namespace vandrel::menu::engine

KEL_TYPE_NAME(vandrel::menu::engine::CampaignSelectionFrameKBehavior,
              "KEL.Game.Vandrel.Menu.Engine.CampaignSelectionFrameKBehavior")
KEL_TYPE_NAME(vandrel::menu::engine::MainMenuFrameKBehavior,
              "KEL.Game.Vandrel.Menu.Engine.MainMenuFrameKBehavior")
KEL_TYPE_NAME(vandrel::menu::engine::CraftingMenuFrameKBehavior,
              "KEL.Game.Vandrel.Menu.Engine.CraftingMenuFrameKBehavior")
KEL_TYPE_NAME(vandrel::menu::engine::FactionSelectionFrameKBehavior,
              "KEL.Game.Vandrel.Menu.Engine.FactionSelectionFrameKBehavior")
