#pragma once
// AbstractUnitConfigurationOverview: the base of the two screens that list the player's unit
// configurations (the configuration overview and the deck editor). It carries the shared
// crafting window ("CraftingWindow"), whose ability frame is the overview's detail ability
// list (the plain id "DetailAbilityListFrame").
//
// createModel builds one tab per unit type of the active faction (activeFactionUnitTypes), in
// order, labelled with the type's English name in the namespace "Unit", each with a card model
// of the configurations of that type in the store's order; a configuration has one card, made
// by createAndInsertUnitConfigurationCard the first time, that every tab showing it shares. A
// configuration of another faction's type is in no tab; a type without configurations has an
// empty card model. The subclass loads the card browser with what createModel gives.
//
// Make it with KObject::Make; the subclass sets the unit loader and the configuration store in
// its initialisation.

#include <memory>
#include <vector>

#include "battlefield/game/configuration/UnitConfiguration.h"
#include "battlefield/game/configuration/UnitConfigurationDB.h"
#include "battlefield/game/unit/UnitLoader.h"
#include "content/capability/DetailAbilityListFrame.h"
#include "content/crafting/CraftingWindow.h"
#include "content/ui/control/UnitCardControls.h"
#include "content/ui/viewmodel/CardViewFrame.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "ui/ui/Frame.h"
#include "ui/ui/UIItemListModel.h"

namespace vandrel::crafting {

class AbstractUnitConfigurationOverview : public kel::ui::Frame {
public:
    explicit AbstractUnitConfigurationOverview(kel::structure::Key a_id);

    [[nodiscard]] const CraftingWindowPtr& CraftingWindow() const noexcept {
        return m_craftingWindow;
    }
    [[nodiscard]] const capability::DetailAbilityListFramePtr& AbilityListFrame() const noexcept {
        return m_abilityListFrame;
    }
    // Every configuration card made, in the order made.
    [[nodiscard]] const std::vector<ui::control::UnitCardControlPtr>& Cards() const noexcept {
        return m_cards;
    }
    [[nodiscard]] const kel::ui::UIItemListModelPtr& TabModel() const noexcept {
        return m_tabModel;
    }
    // The card model of each tab, by the tab item (what createModel built last).
    [[nodiscard]] const ui::viewmodel::CardViewFrame::CardModels& CardModels() const noexcept {
        return m_unitConfigModel;
    }

protected:
    // The unit types whose tabs are shown: those of the faction stored under "Faction" in the
    // scene transfer store (Council's for "Council", Vuzu's for any other key).
    [[nodiscard]] virtual std::vector<kel::structure::Key> activeFactionUnitTypes() const;

    // Builds the tab model and the tabs' card models anew (see above).
    void createModel();
    // A unit card of the configuration (id = its configuration id, model id = its unit table
    // id) loaded with the configuration's template unit, kept among the cards and inserted
    // into the model at the column; the card.
    ui::control::UnitCardControlPtr createAndInsertUnitConfigurationCard(
        const kel::game::configuration::UnitConfigurationPtr& a_configuration,
        const kel::ui::UIItemListModelPtr& a_model, int a_index);

    std::shared_ptr<kel::game::unit::UnitLoader> m_unitLoader;
    std::shared_ptr<kel::game::configuration::UnitConfigurationDB> m_unitConfigurationDB;

private:
    capability::DetailAbilityListFramePtr m_abilityListFrame;
    CraftingWindowPtr m_craftingWindow;
    std::vector<ui::control::UnitCardControlPtr> m_cards;
    kel::ui::UIItemListModelPtr m_tabModel;
    ui::viewmodel::CardViewFrame::CardModels m_unitConfigModel;
};

using AbstractUnitConfigurationOverviewPtr = std::shared_ptr<AbstractUnitConfigurationOverview>;

}  // namespace vandrel::crafting

KEL_TYPE_NAME(vandrel::crafting::AbstractUnitConfigurationOverview,
              "KEL.Game.Vandrel.Crafting.AbstractUnitConfigurationOverview")
