#pragma once
// UnitCraftingWindow: the screen that edits one unit design: the equipment in each of the
// unit's slots and the abilities it carries. The crafted unit is the configurator's current
// unit; the confirmed state is mirrored on a second actor, the design's template (the default
// design's in new-unit mode), so every comparison is made against what is confirmed.
//
// Tabs: one per supported slot of the crafted unit, sorted by the text of the slot keys,
// labelled with the slot key's English text in "Unit". Each tab lists, in the equipment
// model's order, an EquipmentCardControl (id UniqueEquipmentSlotId(entry, slot), model id the
// entry's) for every entry whose equipment fits the slot and is not the other faction's (an
// equipment key beginning "Vuzu." is Vuzu's, "Council." Council's, as are the unit types;
// equipment of neither, and the mirrored unit's own, is always listed); the card of the
// mirrored unit's equipment is marked mounted. An entry the factory cannot make is left out with the error
// "UnitCraftingWindow cannot use {0} necessary resources not found".
//
// The stage shows a card's equipment only while the crafted unit holds it (the equipment's
// ObjectEnabled); equipment made for a slot it does not fit is hidden at once.
//
// Per slot: confirmed (a save point holds the confirmed equipment, MountButton hidden) ->
// previewing (another card chosen: it is mounted on the crafted unit only, bonus and malus
// shown, MountButton shown) -> confirmed again through MountButton (the mirrored unit takes
// it), or the save point is put back when another tab is chosen or the window is left (not in
// new-unit mode). Bonus and malus compare the chosen equipment with the mirrored unit's in the
// slot, except "Range", which compares the whole units (the crafted against the mirrored).
//
// Abilities: the card of the mounted equipment offers its ability (add mode in the editable
// frame), another card previews its own and marks the mounted one's for removal; only
// abilities the player accepted are kept on leaving. An equipment's ability is the one of the
// first default equipment configuration of its key; without one the error "Default equipment
// configuration for {0} not found" (tag the window id) and no ability.
//
// Leaving (the crafting window's back button): when the crafted unit equals the design it
// started from (UnitConfigurationHelper::Equals) the window goes back to the overview at once,
// else SaveDialog asks. Apply saves the unit under ConfigName and leaves; a save the store
// refuses (logged by the store) keeps the window open with the unit as it is, so nothing
// crafted is lost. Revert puts the stored equipment and the unit's own abilities back (not in
// new-unit mode) and leaves.
// Going back looks through the overview camera, destroys the crafted unit in new-unit mode or
// returns it to the pool, drops the loader's templates of the mirrored design (they were
// changed by mounting, and are built again from what is stored), pops "UnitCrafting"
// (UnloadSingle) and pushes "UnitConfigurationOverview" (not configured, additive).
//
// Make it with KObject::Make, then InitUnitCraftingWindow; then UseUnit, LoadUnit or
// LoadDefaultUnit.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battlefield/game/configuration/AbstractUnitConfiguration.h"
#include "battlefield/game/configuration/DBInsertUnitConfiguration.h"
#include "battlefield/game/configuration/UnitConfiguration.h"
#include "battlefield/game/configuration/UnitConfigurationDB.h"
#include "battlefield/game/crafting/Equipment.h"
#include "battlefield/game/crafting/EquipmentConfigurationDB.h"
#include "battlefield/game/crafting/SlotId.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/UnitConfigurationPersister.h"
#include "battlefield/game/unit/UnitConfigurator.h"
#include "battlefield/game/unit/UnitLoader.h"
#include "content/capability/EditableAbilityListFrame.h"
#include "content/crafting/CraftingWindow.h"
#include "content/crafting/UnitSetLoader.h"
#include "content/ui/control/CameraCraftingControl.h"
#include "content/ui/control/EquipmentCardControl.h"
#include "content/ui/viewmodel/CardViewFrame.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "ui/ui/ApplyRevertDialog.h"
#include "ui/ui/Frame.h"
#include "ui/ui/GraphicalTextButton.h"
#include "ui/ui/UIItem.h"
#include "ui/ui/UIItemListModel.h"

namespace vandrel::crafting {

class UnitCraftingWindow : public kel::ui::Frame {
public:
    explicit UnitCraftingWindow(kel::structure::Key a_id);

    // Keeps the configurator, the loader and the stores, wires the controls (see the class
    // comment), makes the persister and the set loader; the crafting window goes to Full.
    void InitUnitCraftingWindow(
        kel::game::unit::UnitConfiguratorPtr a_unitConfigurator,
        std::shared_ptr<kel::game::unit::UnitLoader> a_unitLoader,
        kel::game::configuration::UnitConfigurationDBPtr a_unitConfigurationDB,
        kel::game::configuration::UnitConfigurationDBPtr a_defaultUnitConfigurationDB,
        std::shared_ptr<kel::game::crafting::EquipmentConfigurationDB> a_equipmentDB);

    // Crafts the live unit of a stored design: the mirrored unit is the design's template, the
    // name the design's; the unit becomes the configurator's current unit.
    void UseUnit(const kel::game::unit::ActorPtr& a_unit);
    // Crafts a live unit of the stored design (the pool's, under the design's id); nothing
    // when none can be made.
    void LoadUnit(const kel::game::configuration::UnitConfigurationPtr& a_configuration);
    // New-unit mode: crafts a new unit of the design's type from the type's first default
    // design, mirrored on that design's template, under the design's name (as typed). Without
    // a default design of the type nothing is crafted (logged).
    void LoadDefaultUnit(
        const std::shared_ptr<kel::game::configuration::DBInsertUnitConfiguration>&
            a_configuration);

    [[nodiscard]] const kel::game::unit::UnitConfiguratorPtr& Configurator() const noexcept {
        return m_unitConfigurator;
    }
    [[nodiscard]] const CraftingWindowPtr& CraftingWindow() const noexcept {
        return m_craftingWindow;
    }
    [[nodiscard]] const kel::ui::ApplyRevertDialogPtr& SaveDialog() const noexcept {
        return m_saveDialog;
    }
    [[nodiscard]] const kel::ui::GraphicalTextButtonPtr& MountButton() const noexcept {
        return m_mountButton;
    }
    [[nodiscard]] const ui::control::CameraCraftingControlPtr& CameraControl() const noexcept {
        return m_cameraControl;
    }
    [[nodiscard]] const capability::EditableAbilityListFramePtr& AbilityFrame() const noexcept {
        return m_abilityFrame;
    }
    // The name the unit is saved under.
    [[nodiscard]] const std::string& ConfigName() const noexcept { return m_configName; }
    [[nodiscard]] bool NewUnitMode() const noexcept { return m_newUnitMode; }
    // The actor that carries the confirmed equipment; none before a unit is crafted.
    [[nodiscard]] const kel::game::unit::ActorPtr& MirroredUnit() const noexcept {
        return m_mirroredUnit;
    }
    // The design the crafting started from; none before a unit is crafted.
    [[nodiscard]] const std::shared_ptr<kel::game::configuration::AbstractUnitConfiguration>&
    CachedConfiguration() const noexcept {
        return m_cachedUnitConfiguration;
    }
    // The tabs and their card models of the latest build, in tab order.
    [[nodiscard]] const kel::ui::UIItemListModelPtr& TabModel() const noexcept {
        return m_tabModel;
    }
    [[nodiscard]] const ui::viewmodel::CardViewFrame::CardModels& CardModels() const noexcept {
        return m_cardModels;
    }
    // The slot of a tab of the latest build; none for another item.
    [[nodiscard]] kel::game::crafting::SlotIdPtr SlotOf(const kel::ui::UIItemPtr& a_tab) const;
    // The card marked mounted in the slot; none.
    [[nodiscard]] ui::control::EquipmentCardControlPtr MountedCard(
        const kel::game::crafting::SlotIdPtr& a_slot) const;
    // The slot whose save point is open; none.
    [[nodiscard]] const kel::game::crafting::SlotIdPtr& LastSavedSlot() const noexcept {
        return m_lastSavedSlot;
    }

private:
    using SlotMap = std::vector<std::pair<kel::ui::UIItemPtr, kel::game::crafting::SlotIdPtr>>;
    using MountedCards = std::vector<
        std::pair<kel::game::crafting::SlotIdPtr, ui::control::EquipmentCardControlPtr>>;

    void onCurrentUnitChanged(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onSlotItemChanged(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onCardItemChanged(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onMountButtonClicked(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onBackButtonClicked(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void saveUnitConfiguration(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onDialogRevertButtonClicked(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onCameraOrbitStartedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);
    void onCameraOrbitStoppedSlot(const kel::basic::BasicSignalParameterPtr& a_parameter);

    // The cards of one slot, appended to the model.
    void fillSlot(const kel::game::unit::ActorPtr& a_unit,
                  const kel::game::crafting::SlotIdPtr& a_slot,
                  const kel::ui::UIItemListModelPtr& a_model);
    // Shows the equipment of a card only while the crafted unit holds it: a card's equipment
    // is made for the card (its stats, name and picture), and its model would stand on the
    // stage, in the unit, otherwise.
    void showPartsOnTheUnitOnly();
    // Puts the open save point back and confirms it; nothing without one.
    void restoreSavePoint();
    // Shows the differences of the chosen equipment in the slot.
    void showStats(const kel::game::crafting::SlotIdPtr& a_slot,
                   const kel::game::crafting::EquipmentPtr& a_equipment);
    void offerAbility(const ui::control::EquipmentCardControl& a_card);
    // The ability the card shows; none.
    [[nodiscard]] static kel::game::unit::AbilityPtr abilityOf(
        const ui::control::EquipmentCardControl& a_card);
    [[nodiscard]] kel::game::unit::AbilityPtr createAbility(
        const kel::structure::Key& a_equipmentKey) const;
    void setMountedCard(const kel::game::crafting::SlotIdPtr& a_slot,
                        const ui::control::EquipmentCardControlPtr& a_card);
    void loadUnitOverviewScene();

    kel::game::unit::UnitConfiguratorPtr m_unitConfigurator;
    capability::EditableAbilityListFramePtr m_abilityFrame;
    CraftingWindowPtr m_craftingWindow;
    kel::ui::ApplyRevertDialogPtr m_saveDialog;
    kel::ui::GraphicalTextButtonPtr m_mountButton;
    ui::control::CameraCraftingControlPtr m_cameraControl;
    bool m_newUnitMode = false;
    std::string m_configName;
    kel::game::unit::ActorPtr m_mirroredUnit;
    SlotMap m_activeSlotMap;
    kel::game::crafting::SlotIdPtr m_lastSavedSlot;
    ui::control::EquipmentCardControlPtr m_currentSelectedCard;
    MountedCards m_mountedCardMap;
    std::shared_ptr<kel::game::unit::UnitLoader> m_unitLoader;
    std::unique_ptr<kel::game::unit::UnitConfigurationPersister> m_unitConfigurationPersister;
    std::unique_ptr<UnitSetLoader> m_unitSetLoader;
    kel::game::configuration::UnitConfigurationDBPtr m_defaultUnitDb;
    std::shared_ptr<kel::game::crafting::EquipmentConfigurationDB> m_equipmentDB;
    std::shared_ptr<kel::game::configuration::AbstractUnitConfiguration> m_cachedUnitConfiguration;
    // The abilities the crafted unit came with, put back on revert.
    std::vector<kel::game::unit::AbilityPtr> m_storedAbilities;
    kel::ui::UIItemListModelPtr m_tabModel;
    ui::viewmodel::CardViewFrame::CardModels m_cardModels;
};

using UnitCraftingWindowPtr = std::shared_ptr<UnitCraftingWindow>;

}  // namespace vandrel::crafting

KEL_TYPE_NAME(vandrel::crafting::UnitCraftingWindow,
              "KEL.Game.Vandrel.Crafting.UnitCraftingWindow")
