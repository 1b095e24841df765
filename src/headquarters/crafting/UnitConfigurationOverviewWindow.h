#pragma once
// UnitConfigurationOverviewWindow: the screen that lists the player's unit configurations of
// the active faction (one tab per unit type, one card per configuration, and at the end of
// every tab the card "NewConfigurationCard") and shows the chosen one as a live unit with its
// stats and abilities.
//
// Actions:
//   new      the new card opens the name dialog ("NewConfigurationDialog") empty; its apply
//            makes a new configuration of the current tab's unit type under the name as typed
//            (no equipment, no abilities), drops the chosen live unit and opens the crafting
//            window;
//   modify   (ModifyButton) opens the crafting window with the chosen live unit;
//   detail   (DetailButton) switches the crafting window between Full and Minimal;
//   delete   (DeleteButton) asks first ("DeleteConfigurationDialog"): the plain question
//            "Configuration.Delete" in "Dialog" when no deck uses the configuration, else
//            "UnitConfiguration.Delete" with {0} = a line break and then each such deck's
//            name followed by a line break, in store order. Confirming removes the card,
//            deletes every such deck with its running build (no refund) and its stock
//            (DeckManager), then the configuration; each of these writes is whole on its own.
//   back     returns the live unit to the pool and pushes "Main" (configured, single).
//
// Opening the crafting window: "TransferredActor" and "TransferedConfiguration" are removed
// from the scene transfer store, then the live unit is stored under the first or, without
// one, the configuration under the second (neither: the error "UnitConfigurationOverviewWindow:
// Cannot find Unit or UnitConfiguration to transfer" and nothing else); the configurator's
// current unit becomes the live unit (none for a new configuration); "UnitConfigurationOverview"
// is popped (UnloadSingle) and "UnitCrafting" pushed (not configured, additive).
//
// The detail, modify and delete buttons are shown while a configuration is chosen. Make it
// with KObject::Make, then InitUnitUnitConfigurationOverviewWindow.

#include <memory>

#include "battlefield/game/configuration/AbstractUnitConfiguration.h"
#include "battlefield/game/configuration/DeckConfigurationDB.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/UnitConfigurator.h"
#include "content/ui/TextInputDialog.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "headquarters/crafting/AbstractUnitConfigurationOverview.h"
#include "headquarters/decksystem/DeckManager.h"
#include "ui/ui/ApplyRevertDialog.h"
#include "ui/ui/GraphicalTextButton.h"
#include "ui/ui/SelectableItem.h"

namespace vandrel::crafting {

class UnitConfigurationOverviewWindow : public AbstractUnitConfigurationOverview {
public:
    explicit UnitConfigurationOverviewWindow(kel::structure::Key a_id);

    // Keeps the stores, the configurator and the loader, wires the controls and builds the
    // tabs and cards (see the class comment); the crafting window goes to Minimal.
    void InitUnitUnitConfigurationOverviewWindow(
        std::shared_ptr<kel::game::configuration::UnitConfigurationDB> a_unitConfigurationDB,
        std::shared_ptr<kel::game::configuration::DeckConfigurationDB> a_deckConfigurationDB,
        decksystem::DeckStockManagerPtr a_deckStockManager,
        kel::game::unit::UnitConfiguratorPtr a_unitConfigurator,
        std::shared_ptr<kel::game::unit::UnitLoader> a_unitLoader);

    [[nodiscard]] const kel::ui::GraphicalTextButtonPtr& DetailButton() const noexcept {
        return m_detailButton;
    }
    [[nodiscard]] const kel::ui::GraphicalTextButtonPtr& ModifyButton() const noexcept {
        return m_modifyButton;
    }
    [[nodiscard]] const kel::ui::GraphicalTextButtonPtr& DeleteButton() const noexcept {
        return m_deleteButton;
    }
    [[nodiscard]] const kel::ui::SelectableItemPtr& NewConfigurationCard() const noexcept {
        return m_newConfigurationCard;
    }
    [[nodiscard]] const ui::TextInputDialogPtr& NewConfigurationDialog() const noexcept {
        return m_newConfigurationDialog;
    }
    [[nodiscard]] const kel::ui::ApplyRevertDialogPtr& DeleteConfigurationDialog()
        const noexcept {
        return m_deleteConfigurationDialog;
    }
    // The chosen configuration, or the newly named one; none at first.
    [[nodiscard]] const std::shared_ptr<kel::game::configuration::AbstractUnitConfiguration>&
    CurrentConfiguration() const noexcept {
        return m_currentConfiguration;
    }
    // The live unit of the chosen configuration; none when none is shown.
    [[nodiscard]] const kel::game::unit::ActorPtr& CurrentActor() const noexcept {
        return m_currentActor;
    }

private:
    void onSlotItemChanged(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onCardItemChanged(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onNewConfigurationDialogApplyButtonClicked(
        const kel::basic::BasicSignalParameterPtr& a_parameter);
    void initCraftingScene(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onDetailButtonClicked(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onDeleteButton(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onDeleteDialogApply(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onBackButtonPressed(const kel::basic::BasicSignalParameterPtr& a_parameter);
    // The live unit, if any, back to the pool and forgotten.
    void returnCurrentActor();
    void showButtons(bool a_shown);
    // The current card of the card list when it is a configuration card; none otherwise.
    [[nodiscard]] ui::control::AccessCardControlPtr currentConfigurationCard() const;
    // The decks whose units include the configuration, in store order.
    [[nodiscard]] std::vector<kel::game::configuration::DeckConfigurationPtr> decksUsing(
        const kel::structure::Key& a_configId) const;

    kel::ui::GraphicalTextButtonPtr m_detailButton;
    kel::ui::GraphicalTextButtonPtr m_modifyButton;
    kel::ui::GraphicalTextButtonPtr m_deleteButton;
    kel::ui::SelectableItemPtr m_newConfigurationCard;
    ui::TextInputDialogPtr m_newConfigurationDialog;
    kel::ui::ApplyRevertDialogPtr m_deleteConfigurationDialog;
    kel::game::unit::UnitConfiguratorPtr m_unitConfigurator;
    kel::game::unit::ActorPtr m_currentActor;
    std::shared_ptr<kel::game::configuration::DeckConfigurationDB> m_deckConfigurationDB;
    std::unique_ptr<decksystem::DeckManager> m_deckManager;
    std::shared_ptr<kel::game::configuration::AbstractUnitConfiguration> m_currentConfiguration;
};

using UnitConfigurationOverviewWindowPtr = std::shared_ptr<UnitConfigurationOverviewWindow>;

}  // namespace vandrel::crafting

KEL_TYPE_NAME(vandrel::crafting::UnitConfigurationOverviewWindow,
              "KEL.Game.Vandrel.Crafting.UnitConfigurationOverviewWindow")
