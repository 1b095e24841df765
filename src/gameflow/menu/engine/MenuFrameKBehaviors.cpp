/*
 * Each constructor hands PartsView the frame's name and a list of functions that fetch the frame's
 * parts as KComponentPtr. A function's position in the list is its link to the part, as no part
 * names are passed along, so the list has to follow the Part enumeration of the same class, which
 * the scene builders use to set the views. A changed order would still compile, since the
 * functions of a list share one signature, but would pair a view with another part's component.
 */
#include "gameflow/menu/engine/MenuFrameKBehaviors.h"

namespace vandrel::menu::engine {

using kel::mvc::KComponentPtr;

// Position 0 answers to Part::CouncilPlayerButton and position 1 to Part::VuzuPlayerButton.
CampaignSelectionFrameKBehavior::CampaignSelectionFrameKBehavior()
    : PartsView("CampaignSelectionFrame",
                {
                    [](const CampaignSelectionFrame& a_frame) -> KComponentPtr {
                        return a_frame.CouncilPlayerButton();
                    },
                    [](const CampaignSelectionFrame& a_frame) -> KComponentPtr {
                        return a_frame.VuzuPlayerButton();
                    },
                }) {}

// The order is that of Part, not that of the layout: the scene builder creates the campaign button
// first, yet it is entry 2 here.
MainMenuFrameKBehavior::MainMenuFrameKBehavior()
    : PartsView("MainMenuFrame",
                {
                    [](const MainMenuFrame& a_frame) -> KComponentPtr {
                        return a_frame.MultiplayerButton();
                    },
                    [](const MainMenuFrame& a_frame) -> KComponentPtr {
                        return a_frame.CraftingButton();
                    },
                    [](const MainMenuFrame& a_frame) -> KComponentPtr {
                        return a_frame.CampaignButton();
                    },
                }) {}

// The length has to agree with the 3 in the base's template arguments, one function for each
// overview button.
CraftingMenuFrameKBehavior::CraftingMenuFrameKBehavior()
    : PartsView("CraftingMenuFrame",
                {
                    [](const CraftingMenuFrame& a_frame) -> KComponentPtr {
                        return a_frame.DeckOverviewButton();
                    },
                    [](const CraftingMenuFrame& a_frame) -> KComponentPtr {
                        return a_frame.UnitConfigurationOverviewButton();
                    },
                    [](const CraftingMenuFrame& a_frame) -> KComponentPtr {
                        return a_frame.PartOverviewButton();
                    },
                }) {}

// Frames come ahead of the buttons they hold: the selection frame is 0 and its overview buttons
// are 2 and 3, the player frames are 4 and 5 and their buttons 6 and 7.
FactionSelectionFrameKBehavior::FactionSelectionFrameKBehavior()
    : PartsView("FactionSelectionFrame",
                {
                    [](const FactionSelectionFrame& a_frame) -> KComponentPtr {
                        return a_frame.SelectionFrame();
                    },
                    [](const FactionSelectionFrame& a_frame) -> KComponentPtr {
                        return a_frame.Logo();
                    },
                    [](const FactionSelectionFrame& a_frame) -> KComponentPtr {
                        return a_frame.CouncilOverviewButton();
                    },
                    [](const FactionSelectionFrame& a_frame) -> KComponentPtr {
                        return a_frame.VuzuOverviewButton();
                    },
                    [](const FactionSelectionFrame& a_frame) -> KComponentPtr {
                        return a_frame.CouncilPlayer();
                    },
                    [](const FactionSelectionFrame& a_frame) -> KComponentPtr {
                        return a_frame.VuzuPlayer();
                    },
                    [](const FactionSelectionFrame& a_frame) -> KComponentPtr {
                        return a_frame.CouncilPlayerButton();
                    },
                    [](const FactionSelectionFrame& a_frame) -> KComponentPtr {
                        return a_frame.VuzuPlayerButton();
                    },
                }) {}

}  // namespace vandrel::menu::engine
