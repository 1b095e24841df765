#pragma once
// DeckOverviewWindow: the headquarters screen in which the player manages the decks of the
// active faction: the deck list of DeckSelectionWindow with rows in edit mode, and the build
// controls: BuildButton (id + "BuildButton"), BuildCancelButton (id + "BuildCancel"),
// NewDeckButton (id + "NewDeckButton"), the new-deck dialog (id + "NewConfigDialog"), the
// delete dialog (id + "DeleteDialog") and the deck building frame (id + "DeckBuildingFrame",
// hidden at first).
//
// The build controls have three states:
//   idle      build button shown, build-cancel hidden, rows in edit mode, frame hidden
//   choosing  (build button) rows show their build offers, build-cancel shown, build hidden
//   building  (a deck build runs) frame shown with the deck built, both build buttons hidden,
//             rows in edit mode
// A row's build offer starts one build of its deck (the build cost charged and the build
// started in one transaction of the headquarters state); with too little Rad the not-enough-
// Rad dialog opens with the cost and nothing changes. The build's completion, successful or
// cancelled, returns the controls to idle.
//
// New deck: the new-deck dialog's apply stores a new deck configuration with the typed name
// (taken as typed) under "DeckConfiguration" in the scene transfer store and opens
// "HeroSelection"; edit stores a copy of the row's configuration there and opens
// "DeckConfiguration". Delete asks first ("DeckConfiguration.Delete" in "Dialog" with the
// name and the stock count); confirming deletes the deck with its build and stock
// (DeckManager) and removes its row.

#include <memory>

#include "content/ui/TextInputDialog.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "headquarters/decksystem/DeckBuildingFrame.h"
#include "headquarters/decksystem/DeckManager.h"
#include "headquarters/decksystem/DeckSelectionWindow.h"
#include "ui/ui/ApplyRevertDialog.h"
#include "ui/ui/Button.h"

namespace vandrel::decksystem {

class DeckOverviewWindow : public DeckSelectionWindow {
public:
    DeckOverviewWindow(kel::structure::Key a_id, IDeckListLoader* a_loader,
                       std::shared_ptr<kel::game::configuration::DeckConfigurationDB> a_decks,
                       kel::game::unit::IUnitLoaderPtr a_unitLoader,
                       std::shared_ptr<const herosystem::HeroDB> a_heroDB,
                       kel::resource::IResourceManagerPtr a_unitSpriteManager,
                       base::BaseStateManagerPtr a_baseState);
    // Rows back to edit mode and collapsed, then "DeckOverview" popped as hidden.
    void Close() override;
    // Closes the new-deck, delete (forgetting the deck marked for it) and build-cancel dialogs,
    // then hides as the deck list does; a running build goes on.
    void Hide() override;

    [[nodiscard]] const kel::ui::ButtonPtr& BuildButton() const noexcept { return m_buildButton; }
    [[nodiscard]] const kel::ui::ButtonPtr& BuildCancelButton() const noexcept {
        return m_buildCancelButton;
    }
    [[nodiscard]] const kel::ui::ButtonPtr& NewDeckButton() const noexcept {
        return m_newDeckButton;
    }
    [[nodiscard]] const ui::TextInputDialogPtr& NewConfigDialog() const noexcept {
        return m_newConfigDialog;
    }
    [[nodiscard]] const kel::ui::ApplyRevertDialogPtr& DeleteConfigDialog() const noexcept {
        return m_deleteConfigDialog;
    }
    [[nodiscard]] const DeckBuildingFramePtr& DeckBuildingFrame() const noexcept {
        return m_deckBuildingFrame;
    }
    // The deck waiting for the delete confirmation; none otherwise.
    [[nodiscard]] const kel::game::unit::DeckPtr& MarkedForDelete() const noexcept {
        return m_markedForDelete;
    }

protected:
    [[nodiscard]] kel::structure::Key sceneId() const override;
    // The deck list's showing, then the build controls follow the deck stock.
    void showAfterLoading(const kel::structure::Key& a_faction) override;
    // A row in edit mode whose edit, delete and build buttons the window handles.
    deck::DeckEntryPtr createDeckEntry(
        const kel::game::configuration::DeckConfigurationPtr& a_configuration) override;

private:
    void deckEntryBuildMode(bool a_on);
    void switchBuildButton(bool a_build);
    void onBuildDeck(const kel::game::unit::DeckPtr& a_deck);
    void evaluateBuildMode();
    void onDeckEditedClicked(const deck::DeckEntryPtr& a_row);
    void onDeckDeleteClicked(const deck::DeckEntryPtr& a_row);
    void onNewConfigCreatedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onDeleteConfirmedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void buildCompletedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    // Stops following the build's completion.
    void forgetBuild();

    kel::ui::ButtonPtr m_buildButton;
    kel::ui::ButtonPtr m_buildCancelButton;
    kel::ui::ButtonPtr m_newDeckButton;
    ui::TextInputDialogPtr m_newConfigDialog;
    kel::ui::ApplyRevertDialogPtr m_deleteConfigDialog;
    DeckBuildingFramePtr m_deckBuildingFrame;
    std::unique_ptr<DeckManager> m_deckManager;
    kel::game::unit::DeckPtr m_markedForDelete;
    kel::progresssystem::ProgressPtr m_followedBuild;
};

using DeckOverviewWindowPtr = std::shared_ptr<DeckOverviewWindow>;

}  // namespace vandrel::decksystem

KEL_TYPE_NAME(vandrel::decksystem::DeckOverviewWindow,
              "KEL.Game.Vandrel.DeckSystem.DeckOverviewWindow")
