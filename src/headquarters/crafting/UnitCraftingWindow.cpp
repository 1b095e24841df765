/*
 * Runs the crafting of one unit by keeping two units side by side: the configurator's current
 * unit, which carries previews, and the mirrored unit, a loader template that holds only confirmed
 * equipment. Selecting a tab sets a save point for its slot, selecting a card previews its piece
 * on the current unit, and the mount button copies the piece to the mirror. Stat changes are the
 * difference between the two. Leaving a slot without mounting goes back to its save point.
 * InitUnitCraftingWindow has to run before UseUnit, LoadUnit or LoadDefaultUnit, since these work
 * through the objects it stores.
 */
#include "headquarters/crafting/UnitCraftingWindow.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "battlefield/game/crafting/BasicRequirement.h"
#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/crafting/Parameters.h"
#include "battlefield/game/crafting/StatHelper.h"
#include "battlefield/game/crafting/UniqueEquipmentSlotId.h"
#include "battlefield/game/unit/UnitConfigurationHelper.h"
#include "content/ui/DefaultButtons.h"
#include "content/ui/DefaultDialogs.h"
#include "content/unit/Keys.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"
#include "data/analytics/Tracker.h"
#include "data/resource/Keys.h"
#include "data/resource/LoadId.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/engine/AbstractResourceLinkHolderFactory.h"
#include "data/translation/Translator.h"
#include "ui/scene/SceneRequests.h"
#include "ui/ui/Keys.h"
#include "ui/ui/controls/Keys.h"
#include "ui/ui/controls/TabControl.h"

namespace vandrel::crafting {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::SlotDelegate;
using kel::game::crafting::EquipmentPtr;
using kel::game::crafting::SlotIdPtr;
using kel::game::crafting::StatHelper;
using kel::game::unit::ActorPtr;
using kel::game::unit::AbilityPtr;
using kel::structure::Key;
using kel::structure::StaticKey;
using ui::control::EquipmentCardControl;
using ui::control::EquipmentCardControlPtr;

namespace {

const char* const kTag = "UnitCraftingWindow";

const Key& Released() {
    return kel::ui::Keys::Signal::Input().Released;
}

const Key& CurrentItem() {
    return kel::ui::controls::Keys::ListModel().CurrentItem;
}

const Key& Range() {
    return StaticKey<"Range">();
}

constexpr auto kVerbose = kel::analytics::Tracker::Priority::Verbose;

// The key of the equipment's design: its configuration's equipment key, else its entry's.
Key EquipmentKeyOf(const kel::game::crafting::Equipment& a_equipment) {
    if (a_equipment.Configuration() != nullptr) {
        return a_equipment.Configuration()->EquipmentKey();
    }
    return a_equipment.Resources() != nullptr ? a_equipment.Resources()->Category() : Key();
}

// True when the equipment was made from the entry of the category.
bool IsOf(const EquipmentPtr& a_equipment, const Key& a_category) {
    return a_equipment != nullptr && a_equipment->Resources() != nullptr &&
           a_equipment->Resources()->Category() == a_category;
}

// False when the entry's "Parameter" resource names the slots its equipment fits and the slot is
// none of them: such equipment is never made for the slot (screens load the templates of the
// equipment that fits the unit only). True when the entry names no slots: making it decides.
bool MayFit(const kel::resource::ResourceLinks& a_links, const SlotIdPtr& a_slot) {
    const auto parameters = std::dynamic_pointer_cast<kel::resource::PropertyResource>(
        a_links.FindResource(kel::resource::Keys::Entry().Parameter, a_links.Category()));
    if (parameters == nullptr) {
        return true;
    }
    const auto slots = kel::game::crafting::SlotResource(parameters->Properties());
    // A resource without a slot list lets everything through, but a list that is present and empty
    // matches no slot and so rejects the entry.
    return !slots || std::any_of(slots->begin(), slots->end(), [&a_slot](const SlotIdPtr& a_fit) {
        return kel::game::crafting::SlotIdEqual{}(a_fit, a_slot);
    });
}

// The faction whose name begins the key's text ("Vuzu" for "Vuzu.Maw"); none for a key of
// neither faction.
Key FactionOf(const Key& a_key) {
    const std::string& path = a_key.FullPath();
    const auto& factions = unit::Keys::Faction();
    for (const Key* faction : {&factions.Council, &factions.Vuzu}) {
        const std::string& name = faction->FullPath();
        // The name has to be followed by a dot, so "Vuzu.Maw" matches, while "Vuzu" alone (no
        // longer than the name) and "VuzuX.Maw" (an X where the dot belongs) do not.
        if (path.size() > name.size() && path.compare(0, name.size(), name) == 0 &&
            path[name.size()] == '.') {
            return *faction;
        }
    }
    return Key();
}

// True when the equipment of the category is the other faction's: both the unit type and
// the equipment name a faction, and not the same one.
bool OfAnotherFaction(const Key& a_unitType, const Key& a_category) {
    const Key unitFaction = FactionOf(a_unitType);
    const Key equipmentFaction = FactionOf(a_category);
    // A key without a faction on either side gives false, so neutral equipment is offered to both
    // factions and a unit without a faction is offered everything.
    return unitFaction.HasValue() && equipmentFaction.HasValue() &&
           unitFaction != equipmentFaction;
}

}  // namespace

// The crafting window is built around the ability frame, so m_abilityFrame has to stay declared
// before m_craftingWindow: members are initialised in the order of their declaration, not of this
// list.
UnitCraftingWindow::UnitCraftingWindow(Key a_id)
    : Frame(std::move(a_id)),
      m_abilityFrame(
          KObject::Make<capability::EditableAbilityListFrame>(StaticKey<"EditableAbilityListFrame">())),
      m_craftingWindow(KObject::Make<crafting::CraftingWindow>(StaticKey<"CraftingWindow">(),
                                                               m_abilityFrame)),
      m_saveDialog(KObject::Make<kel::ui::ApplyRevertDialog>(StaticKey<"SaveDialog">())),
      m_mountButton(KObject::Make<kel::ui::GraphicalTextButton>(StaticKey<"MountButton">())),
      m_cameraControl(
          KObject::Make<ui::control::CameraCraftingControl>(StaticKey<"CameraControl">())) {
    ui::DefaultDialogs::ConfigureSaveDialog(*m_saveDialog);
    ui::DefaultButtons::ConfigureMountButton(*m_mountButton);
    // There is nothing to mount until a card other than the mounted one is selected;
    // onCardItemChanged enables the button then.
    m_mountButton->SetObjectEnabled(false);
}

void UnitCraftingWindow::InitUnitCraftingWindow(
    kel::game::unit::UnitConfiguratorPtr a_unitConfigurator,
    std::shared_ptr<kel::game::unit::UnitLoader> a_unitLoader,
    kel::game::configuration::UnitConfigurationDBPtr a_unitConfigurationDB,
    kel::game::configuration::UnitConfigurationDBPtr a_defaultUnitConfigurationDB,
    std::shared_ptr<kel::game::crafting::EquipmentConfigurationDB> a_equipmentDB) {
    m_unitConfigurator = std::move(a_unitConfigurator);
    m_unitLoader = std::move(a_unitLoader);
    // Copied rather than moved, because the same parameter is still needed for the set loader
    // further down.
    m_defaultUnitDb = a_defaultUnitConfigurationDB;
    m_equipmentDB = std::move(a_equipmentDB);

    using Window = UnitCraftingWindow;
    if (m_unitConfigurator != nullptr) {
        // This connection is what fills the window: whenever the configurator reports another
        // current unit, tabs, cards, stats and abilities are rebuilt from it.
        m_unitConfigurator->Connect(this, kel::game::crafting::Keys::Equipment().Current,
                                    SlotDelegate(this, &Window::onCurrentUnitChanged));
    }
    const auto& cardView = m_craftingWindow->CardViewFrame();
    cardView->TabList()->Connect(this, CurrentItem(),
                                 SlotDelegate(this, &Window::onSlotItemChanged));
    cardView->CardList()->Connect(this, CurrentItem(),
                                  SlotDelegate(this, &Window::onCardItemChanged));
    m_mountButton->Connect(this, Released(), SlotDelegate(this, &Window::onMountButtonClicked));
    m_craftingWindow->BackButton()->Connect(this, Released(),
                                            SlotDelegate(this, &Window::onBackButtonClicked));
    m_saveDialog->ApplyButton()->Connect(this, Released(),
                                         SlotDelegate(this, &Window::saveUnitConfiguration));
    m_saveDialog->RevertButton()->Connect(
        this, Released(), SlotDelegate(this, &Window::onDialogRevertButtonClicked));
    m_saveDialog->Hide();
    // The persister and the set loader are built from the members, because the configurator and
    // loader parameters have already been moved from.
    m_unitConfigurationPersister = std::make_unique<kel::game::unit::UnitConfigurationPersister>(
        m_unitConfigurator, m_unitLoader, std::move(a_unitConfigurationDB));
    m_unitSetLoader = std::make_unique<UnitSetLoader>(m_unitConfigurator, m_unitLoader,
                                                      std::move(a_defaultUnitConfigurationDB));
    const auto& input = kel::ui::Keys::Signal::Input();
    m_craftingWindow->DragArea()->Connect(this, input.Drag,
                                          SlotDelegate(this, &Window::onCameraOrbitStartedSlot));
    m_craftingWindow->DragArea()->Connect(this, input.DragEnded,
                                          SlotDelegate(this, &Window::onCameraOrbitStoppedSlot));
    m_craftingWindow->SetMode(CraftingWindow::ShowMode::Full);
}

// Starts crafting on an existing unit. The mirror, the cached configuration and the name are set
// before the configurator is told, because onCurrentUnitChanged reads the mirror and the
// configuration to decide which cards are mounted and which equipment is offered. A null unit
// changes nothing.
void UnitCraftingWindow::UseUnit(const ActorPtr& a_unit) {
    if (a_unit == nullptr) {
        return;
    }
    const auto& configuration = a_unit->UnitConfiguration();
    m_mirroredUnit = m_unitLoader != nullptr && configuration != nullptr
                         ? m_unitLoader->Template(configuration, Key())
                         : nullptr;
    m_cachedUnitConfiguration = configuration;
    m_configName = configuration != nullptr ? configuration->ConfigName() : std::string();
    // Taken before any editing, so that the revert button can give the unit back the abilities it
    // came with.
    m_storedAbilities = a_unit->Abilities();
    a_unit->SetName(Key(m_configName));
    if (m_unitConfigurator != nullptr && m_unitConfigurator->Current() != a_unit) {
        m_unitConfigurator->UseUnit(a_unit);  // runs onCurrentUnitChanged
    } else {
        // If the unit is already the current one, UseUnit is not called on the configurator, so
        // the rebuild is started by hand.
        onCurrentUnitChanged(nullptr);
    }
}

// Goes through the loader to get a live unit for a stored design and then follows the same path as
// a handed-over unit. If the loader gives no unit, the window keeps its present state.
void UnitCraftingWindow::LoadUnit(
    const kel::game::configuration::UnitConfigurationPtr& a_configuration) {
    if (m_unitLoader == nullptr || a_configuration == nullptr) {
        return;
    }
    if (const ActorPtr unit =
            m_unitLoader->CreateOrRetrieve(a_configuration->ConfigId(), a_configuration, Key())) {
        UseUnit(unit);
    }
}

// Starts a new design from the default design of its unit type. The default supplies the mirror
// and the equipment set, while the name and the cached configuration come from the new design. The
// mirror and the cached configuration are in place before the default set is loaded, since
// fillSlot reads both as soon as the configurator reports the unit.
void UnitCraftingWindow::LoadDefaultUnit(
    const std::shared_ptr<kel::game::configuration::DBInsertUnitConfiguration>& a_configuration) {
    if (a_configuration == nullptr) {
        return;
    }
    // The flag changes how the screen is left: back keeps an unconfirmed preview, revert restores
    // nothing, and the unit is destroyed instead of returned to the pool.
    m_newUnitMode = true;
    kel::game::configuration::UnitConfigurationPtr defaultConfiguration;
    if (m_defaultUnitDb != nullptr) {
        for (const auto& [id, stored] : m_defaultUnitDb->UnitConfigurations()) {
            // The first default design of the type in the store's order is taken. If there is
            // none, the mirror stays null and no card is marked as mounted.
            if (stored != nullptr && stored->UnitTypeId() == a_configuration->UnitTypeId()) {
                defaultConfiguration = stored;
                break;
            }
        }
    }
    m_mirroredUnit = m_unitLoader != nullptr && defaultConfiguration != nullptr
                         ? m_unitLoader->Template(defaultConfiguration, Key())
                         : nullptr;
    m_cachedUnitConfiguration = a_configuration;
    m_configName = a_configuration->ConfigName();
    if (m_unitSetLoader != nullptr) {
        m_unitSetLoader->LoadDefaultSet(Key(m_configName), a_configuration->UnitTypeId());
    }
    if (m_unitConfigurator != nullptr && m_unitConfigurator->Current() != nullptr) {
        m_unitConfigurator->Current()->SetName(Key(m_configName));
    }
    // The mirror needs the new name too, because the stat frame is loaded from it whenever it
    // exists.
    if (m_mirroredUnit != nullptr) {
        m_mirroredUnit->SetName(Key(m_configName));
    }
}

// Finds the slot by the identity of the tab object. Tabs are made anew for each unit, so a tab
// from an earlier unit, or no tab at all, gives null.
SlotIdPtr UnitCraftingWindow::SlotOf(const kel::ui::UIItemPtr& a_tab) const {
    for (const auto& [tab, slot] : m_activeSlotMap) {
        if (tab == a_tab) {
            return slot;
        }
    }
    return nullptr;
}

// Compares slots by value, not by pointer, since the same slot may be described by different id
// objects. Null means that no listed card is confirmed for the slot.
EquipmentCardControlPtr UnitCraftingWindow::MountedCard(const SlotIdPtr& a_slot) const {
    for (const auto& [slot, card] : m_mountedCardMap) {
        if (kel::game::crafting::SlotIdEqual{}(slot, a_slot)) {
            return card;
        }
    }
    return nullptr;
}

// Replaces the card of a known slot and appends only for a new one. This keeps one entry per slot,
// which MountedCard relies on because it stops at the first match.
void UnitCraftingWindow::setMountedCard(const SlotIdPtr& a_slot,
                                        const EquipmentCardControlPtr& a_card) {
    for (auto& [slot, card] : m_mountedCardMap) {
        if (kel::game::crafting::SlotIdEqual{}(slot, a_slot)) {
            card = a_card;
            return;
        }
    }
    m_mountedCardMap.emplace_back(a_slot, a_card);
}

// Rebuilds the whole screen for the configurator's current unit. State that belongs to the
// previous unit is dropped first, and the new models are filled completely before the card view
// loads them. Without a current unit the old content stays and only an error is logged.
void UnitCraftingWindow::onCurrentUnitChanged(const BasicSignalParameterPtr&) {
    const ActorPtr unit = m_unitConfigurator != nullptr ? m_unitConfigurator->Current() : nullptr;
    if (unit == nullptr) {
        kel::debug::Logger::Error(kTag, "UnitCraftingWindow cannot find current unit");
        return;
    }
    m_activeSlotMap.clear();
    m_mountedCardMap.clear();
    // Cleared so that the next tab change does not try to restore a slot of the unit that was
    // shown before.
    m_lastSavedSlot = nullptr;
    m_currentSelectedCard = nullptr;
    m_tabModel = KObject::Make<kel::ui::UIItemListModel>();
    m_cardModels.clear();

    std::vector<SlotIdPtr> slots = unit->SupportedSlots();
    // Tabs are ordered by the text of the slot id; slots with equal text keep the order in which
    // the unit lists them.
    std::stable_sort(slots.begin(), slots.end(), [](const SlotIdPtr& a_a, const SlotIdPtr& a_b) {
        return a_a->Id().FullPath() < a_b->Id().FullPath();
    });
    for (const SlotIdPtr& slot : slots) {
        auto tab = KObject::Make<kel::ui::controls::TabControl>(slot->Id());
        tab->Label()->SetText(
            kel::translation::Translator::DefaultTranslation(slot->Id(), StaticKey<"Unit">()));
        (void)m_tabModel->Append(tab);
        // Has to be recorded before the card view loads the tabs, because onSlotItemChanged can
        // only find the slot of a selected tab through this map.
        m_activeSlotMap.emplace_back(tab, slot);
        auto cards = KObject::Make<kel::ui::UIItemListModel>();
        fillSlot(unit, slot, cards);
        m_cardModels.emplace_back(tab, cards);
    }
    // Every card has just had a piece of its own made, so those that are not on the unit are
    // hidden before the player sees the list.
    showPartsOnTheUnitOnly();
    m_craftingWindow->CardViewFrame()->Load(m_tabModel, m_cardModels);
    // Stats come from the confirmed state where there is one, while the chosen abilities below
    // come from the live unit.
    const ActorPtr& shown = m_mirroredUnit != nullptr ? m_mirroredUnit : unit;
    m_craftingWindow->StatFrame()->Load(shown);
    m_abilityFrame->SetAbilityCount(shown->AbilityCount());
    m_abilityFrame->Load(unit->Abilities());
}

// Makes one card for each equipment entry that fits the slot. Cheap tests on faction and named
// slots come first; what passes is really created, and the created piece has the last word through
// SupportsSlot. The configurator has to exist, which onCurrentUnitChanged has checked before
// calling. An entry that fails is skipped without stopping the others.
void UnitCraftingWindow::fillSlot(const ActorPtr& a_unit, const SlotIdPtr& a_slot,
                                  const kel::ui::UIItemListModelPtr& a_model) {
    const auto& equipmentModel = m_unitConfigurator->EquipmentModel();
    auto* factory = m_unitConfigurator->EquipmentFactory();
    if (equipmentModel == nullptr) {
        return;
    }
    const EquipmentPtr confirmed = m_mirroredUnit != nullptr ? m_mirroredUnit->Slot(a_slot)
                                                             : nullptr;
    // Without a cached configuration the type is empty, so it names no faction and no entry is
    // dropped for belonging to the other one.
    const Key unitType =
        m_cachedUnitConfiguration != nullptr ? m_cachedUnitConfiguration->UnitTypeId() : Key();
    for (const auto& entry : equipmentModel->Entrys()) {
        const auto& links = entry->Value();
        if (links == nullptr) {
            continue;
        }
        // A unit is offered its own faction's equipment only (what it holds stays listed).
        if (OfAnotherFaction(unitType, links->Category()) && !IsOf(confirmed, links->Category())) {
            continue;
        }
        if (!MayFit(*links, a_slot)) {
            continue;
        }
        // The id is made from the category and the slot, so equipment that fits two slots gets a
        // different card id in each.
        const Key cardId = kel::game::crafting::UniqueEquipmentSlotId::Id(links->Category(), a_slot);
        EquipmentPtr equipment;
        if (factory != nullptr) {
            equipment = factory->Create<kel::game::crafting::Equipment>(
                std::make_shared<kel::resource::LoadId>(cardId, links));
        }
        // Mounting the card's equipment (a preview) has the factory bind a view of its own, the
        // one on the slot: the view made here goes back to the pool, or a second copy of the
        // part would stand under the factory.
        if (const auto* views =
                dynamic_cast<const kel::resource::engine::AbstractResourceLinkHolderFactory*>(
                    factory);
            equipment != nullptr && views != nullptr && views->Pooled()) {
            if (auto* view = views->Find(equipment.get())) {
                view->ReturnToPool();
            }
        }
        if (equipment == nullptr) {
            kel::debug::Logger::Error(
                kTag, kel::Format("UnitCraftingWindow cannot use {0} necessary resources not found",
                                  links->Category()));
            continue;
        }
        // Owner and action are set before the piece is asked about the slot and put on a card, so
        // both already see it as belonging to this unit.
        equipment->Owned(a_unit.get());
        if (const auto requirement = std::dynamic_pointer_cast<kel::game::crafting::BasicRequirement>(
                equipment->Requirement())) {
            requirement->OverrideAction(a_unit->Action());
        }
        if (!equipment->SupportsSlot(a_slot)) {
            // Made only to be asked: its model is hidden, or it would stand on the stage.
            equipment->SetObjectEnabled(false);
            continue;
        }
        auto card = KObject::Make<EquipmentCardControl>(cardId, entry->ModelId(), a_slot);
        card->Load(equipment);
        (void)a_model->Append(card);
        // Compared by category because the piece on the mirror is a different object from the one
        // just made for the card.
        if (IsOf(confirmed, links->Category())) {
            card->SetMounted(true);
            setMountedCard(a_slot, card);
        }
        // The ability belongs to the default configuration of the equipment. When none can be
        // made, the card stays in the list without one.
        if (const AbilityPtr ability = createAbility(EquipmentKeyOf(*equipment))) {
            card->SetAbility(ability);
        }
    }
}

// Shows a card's piece only if that very object sits in its slot; a piece of the same category is
// not enough. All of them are hidden when there is no current unit. Anything that changes what is
// mounted should be followed by this call, or a replaced preview stays visible.
void UnitCraftingWindow::showPartsOnTheUnitOnly() {
    const ActorPtr crafted =
        m_unitConfigurator != nullptr ? m_unitConfigurator->Current() : nullptr;
    for (const auto& [tab, cards] : m_cardModels) {
        for (const auto& item : cards->Values()) {
            const auto card = std::dynamic_pointer_cast<EquipmentCardControl>(item);
            const auto equipment =
                card != nullptr
                    ? std::dynamic_pointer_cast<kel::game::crafting::Equipment>(card->Payload())
                    : nullptr;
            if (equipment != nullptr) {
                equipment->SetObjectEnabled(crafted != nullptr &&
                                            crafted->Slot(card->Slot()) == equipment);
            }
        }
    }
}

// Undoes an unconfirmed preview in the slot last worked on. The slot is confirmed only if the
// configurator really restored it. A null m_lastSavedSlot means there is nothing to undo, which is
// how a finished mount protects itself from being rolled back.
void UnitCraftingWindow::restoreSavePoint() {
    if (m_lastSavedSlot == nullptr || m_unitConfigurator == nullptr) {
        return;
    }
    if (m_unitConfigurator->RestoreSlotSavePoint(m_lastSavedSlot)) {
        m_unitConfigurator->ConfirmSlot(m_lastSavedSlot);
    }
}

// Moves the work to another slot. The preview in the slot being left is undone while
// m_lastSavedSlot still names it; only then is the new slot's save point stored and the member
// changed. In the other order the old slot's preview would stay on the unit.
void UnitCraftingWindow::onSlotItemChanged(const BasicSignalParameterPtr&) {
    const auto& cardView = m_craftingWindow->CardViewFrame();
    const SlotIdPtr slot = SlotOf(cardView->TabList()->CurrentItem());
    if (slot == nullptr) {
        return;
    }
    m_mountButton->SetObjectEnabled(false);
    restoreSavePoint();
    (void)m_unitConfigurator->StoreSlotSavePoint(slot);
    m_lastSavedSlot = slot;
    m_cameraControl->LookAt(slot->Id());
    m_craftingWindow->StatFrame()->UnloadBonus();
    m_craftingWindow->StatFrame()->UnloadMalus();
    m_abilityFrame->Reset();
    // Selecting the confirmed card starts the slot from its real state. A slot without a confirmed
    // card gets no selection here.
    if (const EquipmentCardControlPtr mounted = MountedCard(slot)) {
        cardView->CardList()->Select(mounted);
    }
    showPartsOnTheUnitOnly();
    kel::analytics::Tracker::Select(StaticKey<"Slot">(), slot->Id(), kVerbose);
}

// Splits the effect of a card into gains and losses against the confirmed piece. It expects the
// preview to be on the crafted unit already, because range is compared between the two whole units
// and not between the two pieces.
void UnitCraftingWindow::showStats(const SlotIdPtr& a_slot, const EquipmentPtr& a_equipment) {
    const auto& stats = m_craftingWindow->StatFrame();
    const ActorPtr crafted = m_unitConfigurator->Current();
    const EquipmentPtr confirmed = m_mirroredUnit != nullptr ? m_mirroredUnit->Slot(a_slot)
                                                             : nullptr;
    const std::int32_t rangeChange =
        StatHelper::IntPropertyDiff(Range(), m_mirroredUnit.get(), crafted.get());
    if (confirmed != nullptr) {
        auto bonus = StatHelper::IntDiff(*a_equipment, *confirmed,
                                         [](std::int32_t a_value) { return a_value > 0; });
        // A property of 12 on the card against 15 on the confirmed piece differs by -3 and lands
        // here; Abs then makes it 3, so the frame gets losses as positive numbers.
        auto malus = StatHelper::IntDiff(*a_equipment, *confirmed,
                                         [](std::int32_t a_value) { return a_value < 0; });
        StatHelper::Abs(*malus);
        for (const auto* set : {&bonus, &malus}) {
            // The range difference of the pieces is taken out of both sets, so that only the
            // unit-wide value added below can appear.
            if ((*set)->HasProperty(Range())) {
                (void)(*set)->RemoveProperty(Range());
            }
        }
        if (rangeChange > 0) {
            StatHelper::AddIntPropertyDiff(Range(), m_mirroredUnit.get(), crafted.get(), *bonus);
        } else if (rangeChange < 0) {
            // The units are swapped to keep the loss positive: a range falling from 5 on the
            // mirror to 3 on the crafted unit is added as 2.
            StatHelper::AddIntPropertyDiff(Range(), crafted.get(), m_mirroredUnit.get(), *malus);
        }
        stats->LoadBonus(bonus);
        stats->LoadMalus(malus);
        return;
    }
    // With an empty slot there is nothing to lose, so the piece counts as pure gain. Range is
    // added to a copy, which leaves the card's own equipment alone.
    auto bonus = StatHelper::ShallowCopy(*a_equipment, {Range()});
    StatHelper::AddIntPropertyDiff(Range(), m_mirroredUnit.get(), crafted.get(), *bonus);
    stats->LoadBonus(bonus);
    // Removes the losses that an earlier card may have left in the frame.
    stats->UnloadMalus();
}

// Previews the selected card on the crafted unit and sets up the abilities to match. The mirror is
// not touched, so the change stays provisional until the mount button is clicked. A selection
// without equipment is ignored.
void UnitCraftingWindow::onCardItemChanged(const BasicSignalParameterPtr&) {
    const auto card = std::dynamic_pointer_cast<EquipmentCardControl>(
        m_craftingWindow->CardViewFrame()->CardList()->CurrentItem());
    const auto equipment =
        card != nullptr ? std::dynamic_pointer_cast<kel::game::crafting::Equipment>(card->Payload())
                        : nullptr;
    if (equipment == nullptr || m_unitConfigurator == nullptr) {
        return;
    }
    const SlotIdPtr& slot = card->Slot();
    const ActorPtr crafted = m_unitConfigurator->Current();
    // The preview: the card's piece in place of the slot's (a piece of that equipment in place
    // already stays, so the confirmed part keeps its solid look).
    const Key category = equipment->Resources() != nullptr ? equipment->Resources()->Category()
                                                           : Key();
    if (crafted != nullptr && !IsOf(crafted->Slot(slot), category)) {
        // The slot is emptied before the new piece goes in.
        if (crafted->Slot(slot) != nullptr) {
            (void)m_unitConfigurator->UnmountEquipment(slot);
        }
        // The card's piece was hidden while it was not on the unit. If the mount does not take,
        // showPartsOnTheUnitOnly below hides it again.
        equipment->SetObjectEnabled(true);
        (void)m_unitConfigurator->MountEquipment(slot, equipment);
    }
    showPartsOnTheUnitOnly();
    showStats(slot, equipment);

    // Set again here because a mount clears it: without this, a second mount in the same tab would
    // find no slot and return at once.
    m_lastSavedSlot = SlotOf(m_craftingWindow->CardViewFrame()->TabList()->CurrentItem());
    m_currentSelectedCard = card;
    m_abilityFrame->Unselect();
    m_abilityFrame->RemovePreview();
    const EquipmentCardControlPtr mounted = MountedCard(slot);
    // The confirmed card has nothing to mount, so its ability can be added. Any other card only
    // previews its ability and marks the confirmed card's ability as the one that would go.
    if (card == mounted) {
        m_mountButton->SetObjectEnabled(false);
        m_abilityFrame->RemoveRemoveMarked();
        offerAbility(*card);
    } else {
        m_mountButton->SetObjectEnabled(true);
        m_abilityFrame->RemoveAdd();
        if (const AbilityPtr ability = abilityOf(*card)) {
            m_abilityFrame->PreviewMode(ability);
        }
        if (mounted != nullptr) {
            if (const AbilityPtr ability = abilityOf(*mounted)) {
                m_abilityFrame->MarkForRemoveMode(ability);
            }
        }
    }
    kel::analytics::Tracker::Select(StaticKey<"Equipment">(), EquipmentKeyOf(*equipment),
                                    kVerbose);
}

// Makes the preview permanent: the piece goes onto the mirror, the configurator confirms the slot,
// and the mounted mark moves to the selected card. Nothing happens unless both a slot and a card
// were recorded by an earlier selection.
void UnitCraftingWindow::onMountButtonClicked(const BasicSignalParameterPtr&) {
    if (m_lastSavedSlot == nullptr || m_currentSelectedCard == nullptr ||
        m_unitConfigurator == nullptr) {
        return;
    }
    // Kept in a local because m_lastSavedSlot is cleared before the method ends.
    const SlotIdPtr slot = m_lastSavedSlot;
    const ActorPtr crafted = m_unitConfigurator->Current();
    // Read from the crafted unit rather than from the card: when a piece of the same category was
    // already in place, the preview left it there and the card's own piece was never mounted.
    const EquipmentPtr equipment = crafted != nullptr ? crafted->Slot(slot) : nullptr;
    if (m_mirroredUnit != nullptr) {
        if (const EquipmentPtr old = m_mirroredUnit->Slot(slot)) {
            (void)m_mirroredUnit->Unmount(old, slot);
        }
        if (equipment != nullptr) {
            (void)m_mirroredUnit->Mount(equipment, slot);
            // The crafted unit stays the owner: its Rad cost is what the cards show.
            equipment->Owned(crafted.get());
        }
    }
    m_unitConfigurator->ConfirmSlot(slot);
    // The old mark is removed before the new one is set. If both are the same card, this order
    // leaves it marked.
    if (const EquipmentCardControlPtr previous = MountedCard(slot)) {
        previous->SetMounted(false);
    }
    m_currentSelectedCard->SetMounted(true);
    setMountedCard(slot, m_currentSelectedCard);

    // From here on, neither a tab change nor the back button rolls this slot back.
    m_lastSavedSlot = nullptr;
    m_craftingWindow->StatFrame()->UnloadBonus();
    m_craftingWindow->StatFrame()->UnloadMalus();
    // The replaced card's marked ability leaves the frame before the new card's ability is
    // offered.
    m_abilityFrame->RemoveMarkedAbility();
    offerAbility(*m_currentSelectedCard);
    m_mountButton->SetObjectEnabled(false);
    if (equipment != nullptr) {
        kel::analytics::Tracker::Confirm(StaticKey<"Equipment">(), EquipmentKeyOf(*equipment),
                                         kVerbose);
    }
}

// Decides whether leaving needs a question. The unit first gets the abilities chosen in the frame,
// so that the comparison with the cached design covers them as well as the equipment. If nothing
// differs the overview opens directly; otherwise the save dialog decides.
void UnitCraftingWindow::onBackButtonClicked(const BasicSignalParameterPtr&) {
    // Only an existing design drops an unconfirmed preview here; a new one keeps what is on the
    // unit.
    if (!m_newUnitMode) {
        restoreSavePoint();
    }
    const ActorPtr crafted = m_unitConfigurator != nullptr ? m_unitConfigurator->Current()
                                                           : nullptr;
    if (crafted != nullptr) {
        crafted->ReplaceAbilities(m_abilityFrame->Abilities());
    }
    if (kel::game::unit::UnitConfigurationHelper::Equals(
            crafted, std::dynamic_pointer_cast<kel::game::configuration::UnitConfiguration>(
                         m_cachedUnitConfiguration))) {
        loadUnitOverviewScene();
        return;
    }
    m_saveDialog->Show();
}

void UnitCraftingWindow::saveUnitConfiguration(const BasicSignalParameterPtr&) {
    m_saveDialog->Hide();
    if (m_cachedUnitConfiguration != nullptr) {
        kel::analytics::Tracker::Persist(
            StaticKey<"Unit">(),
            Key(m_cachedUnitConfiguration->UnitTypeId().FullPath() +
                m_cachedUnitConfiguration->ConfigName()),
            kVerbose);
    }
    const ActorPtr crafted = m_unitConfigurator != nullptr ? m_unitConfigurator->Current()
                                                           : nullptr;
    // A refused write (the store logs it and changes nothing) keeps the window and the unit,
    // so the player can try again or revert.
    if (m_unitConfigurationPersister == nullptr ||
        m_unitConfigurationPersister->Save(crafted, m_configName) == nullptr) {
        return;
    }
    loadUnitOverviewScene();
}

void UnitCraftingWindow::onDialogRevertButtonClicked(const BasicSignalParameterPtr&) {
    m_saveDialog->Hide();
    // A new design has no stored state to go back to, and its unit is destroyed on the way out.
    // For an existing one the configuration is restored first and its abilities are put back after
    // that.
    if (!m_newUnitMode && m_unitConfigurator != nullptr) {
        m_unitConfigurator->RestoreConfiguration();
        // Leaving took the frame's abilities; the unit goes back to its pool with its own.
        if (const ActorPtr crafted = m_unitConfigurator->Current()) {
            crafted->ReplaceAbilities(m_storedAbilities);
        }
    }
    loadUnitOverviewScene();
}

// Switches to the orbit camera only if it is not in use yet, so further drag signals do not start
// it again. The window stays in Minimal until the drag ends.
void UnitCraftingWindow::onCameraOrbitStartedSlot(const BasicSignalParameterPtr&) {
    if (m_cameraControl->CurrentCameraId() != ui::control::CameraCraftingControl::k_OrbitCamera()) {
        m_cameraControl->OrbitCamera();
    }
    m_craftingWindow->SetMode(CraftingWindow::ShowMode::Minimal);
}

// Leaves the orbit camera where the player let go and brings the full window back.
void UnitCraftingWindow::onCameraOrbitStoppedSlot(const BasicSignalParameterPtr&) {
    m_cameraControl->FreezeOrbitCamera();
    m_craftingWindow->SetMode(CraftingWindow::ShowMode::Full);
}

// Null when the card has no ability card or its payload is something other than an ability;
// callers take this as "nothing to preview, mark or offer".
AbilityPtr UnitCraftingWindow::abilityOf(const EquipmentCardControl& a_card) {
    return a_card.AbilityCard() != nullptr
               ? std::dynamic_pointer_cast<kel::game::unit::Ability>(a_card.AbilityCard()->Payload())
               : nullptr;
}

void UnitCraftingWindow::offerAbility(const EquipmentCardControl& a_card) {
    if (const AbilityPtr ability = abilityOf(a_card)) {
        m_abilityFrame->AddMode(ability);
    }
}

// Looks for the first default configuration with this equipment key and has the loader make its
// ability. A missing configuration is logged, while a missing loader gives null without a message.
AbilityPtr UnitCraftingWindow::createAbility(const Key& a_equipmentKey) const {
    if (m_equipmentDB != nullptr) {
        for (const auto& configuration : m_equipmentDB->DefaultEquipmentConfigurations()) {
            if (configuration != nullptr && configuration->EquipmentKey() == a_equipmentKey) {
                return m_unitLoader != nullptr ? m_unitLoader->CreateAbility(configuration->ConfigId())
                                               : nullptr;
            }
        }
    }
    kel::debug::Logger::Error(
        Id(), kel::Format("Default equipment configuration for {0} not found", a_equipmentKey));
    return nullptr;
}

// Common way out for saved, reverted and unchanged units. The unit and the mirror's templates are
// given up while the members still refer to them, and only then are the scenes exchanged.
void UnitCraftingWindow::loadUnitOverviewScene() {
    m_cameraControl->LookAtDefault();
    const ActorPtr crafted = m_unitConfigurator != nullptr ? m_unitConfigurator->Current()
                                                           : nullptr;
    if (m_unitLoader != nullptr) {
        // The mirrored unit is the loader's template: mounting changed it, so the templates of
        // its design are built again from what is stored.
        if (m_mirroredUnit != nullptr && m_mirroredUnit->UnitConfiguration() != nullptr) {
            (void)m_unitLoader->DeleteTemplate(m_mirroredUnit->UnitConfiguration()->ConfigId());
        }
        if (crafted != nullptr) {
            // A unit built for a new design is destroyed, even after a successful save; a unit of
            // a stored design goes back to the loader for reuse.
            if (m_newUnitMode) {
                m_unitLoader->Destroy(crafted);
            } else {
                m_unitLoader->Return(crafted);
            }
        }
    }
    // Drops the template just deleted from the loader, so that later handlers do not compare
    // against it.
    m_mirroredUnit = nullptr;
    kel::scene::SceneRequests::Pop(StaticKey<"UnitCrafting">(), kel::scene::PopMode::UnloadSingle);
    (void)kel::scene::SceneRequests::Push(StaticKey<"UnitConfigurationOverview">(), false,
                                          kel::scene::PushMode::Additive);
}

}  // namespace vandrel::crafting
