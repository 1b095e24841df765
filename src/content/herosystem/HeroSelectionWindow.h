#pragma once
// HeroSelectionWindow: where the player chooses the hero of a new deck. A hero detail window
// with a select button (id + "SelectButton", the standard select look, hidden until a card has
// been current) and the shared crafting window ("CraftingWindow", its card browser without tabs
// and its active tab, HUD and drag area hidden; the window's unit type list takes the place of
// its ability frame). The browser's card list shows one hero card per hero of the faction
// stored under "Faction" in the scene transfer store; a card keeps as model id its hero's
// position in the whole hero list.
//
// A current card shows its hero in the stat frame and in the window (shown); no current card
// empties and hides them. The select button hands the current card's hero to the deck
// configuration waiting under "DeckConfiguration" in the store and opens the scene
// "DeckConfiguration" (unconfigured, single); the crafting window's back button opens the
// configured "Main" (single).

#include <memory>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "content/crafting/CraftingWindow.h"
#include "content/herosystem/HeroDB.h"
#include "content/herosystem/HeroDetailWindow.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/structure/Key.h"
#include "data/resource/IResourceManager.h"
#include "ui/ui/GraphicalTextButton.h"
#include "ui/ui/UIItemListModel.h"

namespace vandrel::herosystem {

class HeroSelectionWindow : public HeroDetailWindow {
public:
    HeroSelectionWindow(kel::structure::Key a_id,
                        kel::resource::IResourceManagerPtr a_unitSpriteManager);

    // Keeps the hero list and shows the cards of the chosen faction's heroes (see above); then
    // hides and shows the stat frame.
    void Init(std::shared_ptr<const HeroDB> a_heroDB);

    [[nodiscard]] const kel::ui::GraphicalTextButtonPtr& SelectButton() const noexcept {
        return m_selectButton;
    }
    [[nodiscard]] const crafting::CraftingWindowPtr& CraftingWindow() const noexcept {
        return m_craftingWindow;
    }

private:
    void itemChangedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void selectSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void backSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);

    kel::ui::GraphicalTextButtonPtr m_selectButton;
    crafting::CraftingWindowPtr m_craftingWindow;
    kel::ui::UIItemListModelPtr m_heroCardModel;
    std::shared_ptr<const HeroDB> m_heroDB;
};

using HeroSelectionWindowPtr = std::shared_ptr<HeroSelectionWindow>;

}  // namespace vandrel::herosystem

KEL_TYPE_NAME(vandrel::herosystem::HeroSelectionWindow,
              "KEL.Game.Vandrel.HeroSystem.HeroSelectionWindow")
