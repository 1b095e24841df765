#pragma once
// DeckConfigurationWindow: the deck editor. The deck being edited (a new one after the hero
// selection, or a copy of a stored one) waits under "DeckConfiguration" in the scene transfer
// store; its hero names the unit types the deck holds, one slot per type in the hero's order.
// The editor shows one tab per slot with the player's configurations of the slot's type as
// cards, and the unit shown in each slot (a live unit) on that slot's marker.
//
// Slots: slot i of a hero supporting T0, T1, ... is the key named by Ti's full path under the
// namespace "UnitType.Slot.i" (SlotKey); without its namespace it equals Ti, so a type the hero
// supports twice gives two distinct slots. Each slot has a component (id = the slot key,
// hidden at first) in the exclusive group "SlotsGroup": the tab shown enables its slot's one.
// A stored deck gives each slot the first of its configurations of the slot's type not given to
// an earlier slot; a slot the deck has none for is logged ("DeckConfigurationWindow does not
// contain unit type {0}") and has no entry, so it can be neither chosen nor saved. A new deck's
// slots start empty.
//
// Choosing: a card of the current tab shows its configuration's unit in the slot; the select
// button (id + "SelectUnitButton") is shown while the slot shows another configuration than its
// entry and takes it as the entry. Leaving a tab while browsing shows the slot's entry again. A
// configuration shown in another slot is greyed out and cannot be selected.
//
// Leaving (the crafting window's back button): a slot with an empty entry opens the incomplete
// dialog ("IncompleteConfigurationDialog": correct goes on editing, cancel leaves unsaved);
// otherwise, when any slot's entry differs from what it held when the editor opened, the save
// dialog (id + "SaveConfigurationDialog": save writes the deck, revert leaves unsaved); with
// nothing changed the editor leaves at once. Saving writes one transaction (the deck store's
// WriteConfiguration): a new deck gets its id, an existing one keeps its id, hero and name and
// has its units replaced by the entries in slot order; the deck's stock and a running build are
// not touched. A write that fails (logged by the store) keeps the editor open, so nothing looks
// saved that is not. Leaving returns every shown unit to the pool and pushes "Main"
// (configured, single).
//
// Without a deck in the store ("DeckConfigurationWindow: Cant load and save, as
// ConfigurationSceneTransfer cant find deck") or without the deck's hero among the heroes, the
// editor logs, builds no slot and returns to the deck overview ("DeckOverview", configured,
// single). Make it with KObject::Make, then InitDeckConfiguration.

#include <memory>
#include <string>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/configuration/DeckConfigurationDB.h"
#include "battlefield/game/configuration/UnitConfigurationDB.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/UnitLoader.h"
#include "content/herosystem/Hero.h"
#include "content/herosystem/HeroDB.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "headquarters/crafting/AbstractUnitConfigurationOverview.h"
#include "ui/scene/ExclusiveGroup.h"
#include "ui/ui/ApplyRevertDialog.h"
#include "ui/ui/GraphicalTextButton.h"

namespace vandrel::decksystem {

class DeckConfigurationWindow : public crafting::AbstractUnitConfigurationOverview {
public:
    explicit DeckConfigurationWindow(kel::structure::Key a_id);

    // The key of slot a_index of the unit type (see the class comment).
    [[nodiscard]] static kel::structure::Key SlotKey(const kel::structure::Key& a_unitType,
                                                     int a_index);

    // Keeps the stores and the loader, takes the deck from the scene transfer store and its
    // hero from the list, makes the slots and their entries, builds the tabs and cards and
    // wires the controls (see the class comment); the crafting window goes to Minimal.
    void InitDeckConfiguration(
        std::shared_ptr<kel::game::configuration::DeckConfigurationDB> a_deckConfigurationDB,
        std::shared_ptr<kel::game::configuration::UnitConfigurationDB> a_unitConfigurationDB,
        std::shared_ptr<kel::game::unit::UnitLoader> a_unitLoader,
        std::shared_ptr<const herosystem::HeroDB> a_heroDB);

    [[nodiscard]] const kel::ui::GraphicalTextButtonPtr& SelectUnitButton() const noexcept {
        return m_selectUnitButton;
    }
    [[nodiscard]] const kel::ui::ApplyRevertDialogPtr& SaveConfigurationDialog() const noexcept {
        return m_saveConfigurationDialog;
    }
    [[nodiscard]] const kel::ui::ApplyRevertDialogPtr& IncompleteConfigurationDialog()
        const noexcept {
        return m_incompleteConfigurationDialog;
    }
    // The slot components (the models of the slot markers), in slot order.
    [[nodiscard]] const std::vector<kel::mvc::KComponentPtr>& FactionUnitTypeSlots()
        const noexcept {
        return m_factionUnitTypeSlots;
    }
    // The live unit shown in the slot; none when it shows none.
    [[nodiscard]] kel::game::unit::ActorPtr ShownActor(const kel::structure::Key& a_slot) const;
    // Whether the slot has an entry (a slot the stored deck had no configuration for has none).
    [[nodiscard]] bool HasEntry(const kel::structure::Key& a_slot) const;
    // The configuration chosen for the slot; none while empty or without an entry.
    [[nodiscard]] kel::game::configuration::UnitConfigurationPtr Entry(
        const kel::structure::Key& a_slot) const;
    // The deck being edited; none when the store held none.
    [[nodiscard]] const kel::game::configuration::DeckConfigurationPtr& CurrentDeckConfig()
        const noexcept {
        return m_currentDeckConfig;
    }
    [[nodiscard]] const herosystem::HeroPtr& DeckHero() const noexcept { return m_deckHero; }

protected:
    // The slot keys of the deck's hero; none without a hero.
    [[nodiscard]] std::vector<kel::structure::Key> activeFactionUnitTypes() const override;

private:
    struct Slot {
        kel::structure::Key key;
        kel::mvc::KComponentPtr component;
        bool hasEntry = false;
        kel::game::configuration::UnitConfigurationPtr entry;
        // What the entry held when the editor opened: leaving asks to save when it differs.
        kel::game::configuration::UnitConfigurationPtr opened;
        kel::game::unit::ActorPtr shown;
    };

    [[nodiscard]] Slot* findSlot(const kel::structure::Key& a_key);
    [[nodiscard]] const Slot* findSlot(const kel::structure::Key& a_key) const;
    // The slot of the current tab; none without one.
    [[nodiscard]] Slot* currentSlot();
    void showActor(const kel::game::configuration::UnitConfigurationPtr& a_configuration,
                   Slot& a_slot);
    // A live unit of the configuration for the slot; none when none can be loaded.
    [[nodiscard]] kel::game::unit::ActorPtr liveActor(
        const kel::game::configuration::UnitConfigurationPtr& a_configuration,
        const Slot& a_slot) const;
    void returnActor(Slot& a_slot);
    // The template unit of the current card when a tab and a card are current, the card is not
    // greyed out and the current slot has an entry; none otherwise.
    [[nodiscard]] kel::game::unit::ActorPtr currentActor() const;
    // The card of the configuration among the cards made; none without one.
    [[nodiscard]] ui::control::UnitCardControlPtr cardOf(
        const kel::structure::Key& a_configId) const;
    void evaluateButtonVisibility(const Slot& a_slot);
    // Logs the reason and returns to the deck overview.
    void leaveUnusable(const std::string& a_error);

    void onUnitTypeTabChangedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onUnitConfigurationCardChanged(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onSelectButtonClickedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onShowSaveDialogSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onSaveDialogApplySlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onSaveCancelSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void backToMainMenu();

    kel::ui::GraphicalTextButtonPtr m_selectUnitButton;
    std::shared_ptr<kel::game::configuration::DeckConfigurationDB> m_deckConfigurationDB;
    std::vector<Slot> m_slots;
    std::vector<kel::mvc::KComponentPtr> m_factionUnitTypeSlots;
    kel::scene::ExclusiveGroupPtr m_factionSlotGroup;
    kel::ui::ApplyRevertDialogPtr m_saveConfigurationDialog;
    kel::ui::ApplyRevertDialogPtr m_incompleteConfigurationDialog;
    kel::game::configuration::DeckConfigurationPtr m_currentDeckConfig;
    kel::structure::Key m_lastUnitType;
    herosystem::HeroPtr m_deckHero;
};

using DeckConfigurationWindowPtr = std::shared_ptr<DeckConfigurationWindow>;

}  // namespace vandrel::decksystem

KEL_TYPE_NAME(vandrel::decksystem::DeckConfigurationWindow,
              "KEL.Game.Vandrel.DeckSystem.DeckConfigurationWindow")
