/*
 * Lets the player pick one unit configuration for each unit type slot of a deck's hero and writes
 * the result back as a deck. InitDeckConfiguration must run first: it finds deck and hero, builds
 * the slots and connects the controls. Each slot separates what is chosen (entry), what the deck
 * held at the start (opened) and the live actor on display (shown). Browsing cards changes only
 * shown, the select button copies the browsed configuration to entry, and leaving compares entry
 * with opened to decide which dialog to raise. Actors are borrowed from the unit loader and go
 * back to it when replaced or when the editor is left.
 */
#include "headquarters/decksystem/DeckConfigurationWindow.h"

#include <string>
#include <utility>

#include "battlefield/game/unit/Keys.h"
#include "content/ui/DefaultButtons.h"
#include "content/ui/DefaultDialogs.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/StaticKey.h"
#include "data/analytics/Tracker.h"
#include "ui/scene/SceneRequests.h"
#include "ui/ui/Keys.h"
#include "ui/ui/controls/Keys.h"

namespace vandrel::decksystem {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::SlotDelegate;
using kel::basic::SlotGuard;
using kel::game::configuration::DBInsertDeckConfiguration;
using kel::game::configuration::DBInsertDeckConfigurationPtr;
using kel::game::configuration::UnitConfigurationPtr;
using kel::game::generic::ConfigurationSceneTransfer;
using kel::game::unit::ActorPtr;
using kel::structure::Key;
using kel::structure::StaticKey;

namespace {

constexpr const char* kTag = "DeckConfigurationWindow";

const Key& Released() {
    return kel::ui::Keys::Signal::Input().Released;
}

const Key& CurrentItem() {
    return kel::ui::controls::Keys::ListModel().CurrentItem;
}

// The tracker's name of a configuration: its unit type joined with its name.
Key TrackedUnit(const kel::game::configuration::AbstractUnitConfiguration& a_configuration) {
    return Key(a_configuration.UnitTypeId().FullPath() + a_configuration.ConfigName());
}

// Two empty sides count as equal and one empty side as different; otherwise the ids decide, so two
// separate objects of one configuration are the same.
bool SameConfiguration(const UnitConfigurationPtr& a_left, const UnitConfigurationPtr& a_right) {
    if (a_left == nullptr || a_right == nullptr) {
        return a_left == a_right;
    }
    return a_left->ConfigId() == a_right->ConfigId();
}

}  // namespace

DeckConfigurationWindow::DeckConfigurationWindow(Key a_id)
    : AbstractUnitConfigurationOverview(a_id),
      m_selectUnitButton(KObject::Make<kel::ui::GraphicalTextButton>(
          ChildId(a_id, StaticKey<"SelectUnitButton">()))),
      m_saveConfigurationDialog(KObject::Make<kel::ui::ApplyRevertDialog>(
          ChildId(a_id, StaticKey<"SaveConfigurationDialog">()))),
      m_incompleteConfigurationDialog(
          KObject::Make<kel::ui::ApplyRevertDialog>(StaticKey<"IncompleteConfigurationDialog">())) {
    ui::DefaultButtons::ConfigureSelectButton(*m_selectUnitButton);
    // Off until a browsed card differs from the slot's entry, see evaluateButtonVisibility.
    m_selectUnitButton->SetObjectEnabled(false);
    ui::DefaultDialogs::ConfigureSaveDialog(*m_saveConfigurationDialog);
    ui::DefaultDialogs::ConfigureIncompleteDialog(*m_incompleteConfigurationDialog);
}

// The index keeps the keys apart when a hero supports the same type twice. The type has to stay
// recoverable through NamespaceLess, because InitDeckConfiguration matches deck units to slots
// that way.
Key DeckConfigurationWindow::SlotKey(const Key& a_unitType, int a_index) {
    return Key(a_unitType.FullPath(),
               kel::game::unit::Keys::Type().UnitTypeSlot + Key(std::to_string(a_index)));
}

// Gives one key per supported type, in the hero's order, and an empty list before the hero is
// known.
std::vector<Key> DeckConfigurationWindow::activeFactionUnitTypes() const {
    std::vector<Key> slots;
    if (m_deckHero == nullptr) {
        return slots;
    }
    const auto& types = m_deckHero->SupportedUnitTypes();
    for (std::size_t i = 0; i < types.size(); ++i) {
        slots.push_back(SlotKey(types[i], static_cast<int>(i)));
    }
    return slots;
}

// Runs in a fixed order: deck, hero, slots, actors, then signals and model. Both early returns
// leave the window without slots and without connections.
void DeckConfigurationWindow::InitDeckConfiguration(
    std::shared_ptr<kel::game::configuration::DeckConfigurationDB> a_deckConfigurationDB,
    std::shared_ptr<kel::game::configuration::UnitConfigurationDB> a_unitConfigurationDB,
    std::shared_ptr<kel::game::unit::UnitLoader> a_unitLoader,
    std::shared_ptr<const herosystem::HeroDB> a_heroDB) {
    m_deckConfigurationDB = std::move(a_deckConfigurationDB);
    m_unitConfigurationDB = std::move(a_unitConfigurationDB);
    m_unitLoader = std::move(a_unitLoader);

    const Key& deckKey = StaticKey<"DeckConfiguration">();
    const ConfigurationSceneTransfer* store = ConfigurationSceneTransfer::Instance();
    if (store != nullptr && store->ContainsConfig(deckKey)) {
        m_currentDeckConfig =
            store->RetrieveConfig<kel::game::configuration::DeckConfigurationPtr>(deckKey);
    }
    if (m_currentDeckConfig == nullptr) {
        leaveUnusable(
            "DeckConfigurationWindow: Cant load and save, as ConfigurationSceneTransfer cant find "
            "deck");
        return;
    }
    if (a_heroDB != nullptr) {
        for (const herosystem::HeroPtr& hero : a_heroDB->Heroes()) {
            if (hero != nullptr && hero->Id() == m_currentDeckConfig->Hero()) {
                m_deckHero = hero;
                break;
            }
        }
    }
    if (m_deckHero == nullptr) {
        leaveUnusable(kel::Format("DeckConfigurationWindow cannot find the hero {0} of deck {1}",
                                  m_currentDeckConfig->Hero().Hash(),
                                  m_currentDeckConfig->ConfigName()));
        return;
    }

    const auto& units = m_currentDeckConfig->UnitConfigurations();
    // Marks the deck units already placed. With two slots of one type and two units of it, the
    // first slot takes the first unit and the second slot the other, instead of both showing the
    // same one.
    std::vector<bool> given(units.size(), false);
    for (const Key& slotKey : activeFactionUnitTypes()) {
        Slot slot;
        slot.key = slotKey;
        slot.component = KObject::Make<kel::mvc::KComponent>(slotKey);
        // Slot components start disabled; a slot is enabled when its tab is first opened.
        slot.component->SetObjectEnabled(false);
        m_factionUnitTypeSlots.push_back(slot.component);
        // A deck without units is a new one: each slot counts as open for a choice but has no
        // entry yet, which makes the deck incomplete until all are chosen.
        if (units.empty()) {
            slot.hasEntry = true;
        } else {
            const Key type = slotKey.NamespaceLess();
            for (std::size_t i = 0; i < units.size(); ++i) {
                if (!given[i] && units[i]->UnitTypeId() == type) {
                    given[i] = true;
                    slot.hasEntry = true;
                    slot.entry = units[i];
                    // Kept unchanged from here on, as the measure of whether the player changed
                    // anything.
                    slot.opened = units[i];
                    break;
                }
            }
            // The deck has units but none left for this type. The slot stays without an entry: no
            // card can be chosen for it, and the check on leaving passes over it.
            if (!slot.hasEntry) {
                kel::debug::Logger::Error(
                    kTag,
                    kel::Format("DeckConfigurationWindow does not contain unit type {0}", slotKey));
            }
        }
        m_slots.push_back(std::move(slot));
    }
    for (Slot& slot : m_slots) {
        if (slot.entry != nullptr) {
            showActor(slot.entry, slot);
        }
    }
    // showActor loads each actor into the one stat frame, so after the loop it would still show
    // the last slot's unit though no tab is chosen yet.
    CraftingWindow()->StatFrame()->Load(nullptr);
    m_factionSlotGroup = KObject::Make<kel::scene::ExclusiveGroup>(StaticKey<"SlotsGroup">(),
                                                                   m_factionUnitTypeSlots);

    using Window = DeckConfigurationWindow;
    // Connected before the model is loaded, so that a change of the current item during that load
    // already reaches the handlers.
    const auto& cardView = CraftingWindow()->CardViewFrame();
    cardView->TabList()->Connect(this, CurrentItem(),
                                 SlotDelegate(this, &Window::onUnitTypeTabChangedSlot));
    cardView->CardList()->Connect(this, CurrentItem(),
                                  SlotDelegate(this, &Window::onUnitConfigurationCardChanged));
    createModel();
    cardView->Load(TabModel(), CardModels());

    m_selectUnitButton->Connect(this, Released(),
                                SlotDelegate(this, &Window::onSelectButtonClickedSlot));
    m_saveConfigurationDialog->ApplyButton()->Connect(
        this, Released(), SlotDelegate(this, &Window::onSaveDialogApplySlot));
    m_saveConfigurationDialog->RevertButton()->Connect(
        this, Released(), SlotDelegate(this, &Window::onSaveCancelSlot));
    // Applying here means going on with the editing, so it only closes the dialog; the revert
    // button leaves without saving.
    m_incompleteConfigurationDialog->ApplyButton()->Connect(
        this, Released(), SlotDelegate(SlotGuard(this), [this](const BasicSignalParameterPtr&) {
            m_incompleteConfigurationDialog->Hide();
        }));
    m_incompleteConfigurationDialog->RevertButton()->Connect(
        this, Released(), SlotDelegate(this, &Window::onSaveCancelSlot));
    CraftingWindow()->BackButton()->Connect(this, Released(),
                                            SlotDelegate(this, &Window::onShowSaveDialogSlot));
    m_saveConfigurationDialog->Hide();
    m_incompleteConfigurationDialog->Hide();
    CraftingWindow()->SetMode(crafting::CraftingWindow::ShowMode::Minimal);
}

// Logs the reason and asks for the deck overview in place of this scene. It does not stop the
// caller, which has to return by itself.
void DeckConfigurationWindow::leaveUnusable(const std::string& a_error) {
    kel::debug::Logger::Error(kTag, a_error);
    (void)kel::scene::SceneRequests::Push(StaticKey<"DeckOverview">(), true,
                                          kel::scene::PushMode::Single);
}

DeckConfigurationWindow::Slot* DeckConfigurationWindow::findSlot(const Key& a_key) {
    // Casting the const away is allowed because this overload is called on a non-const window, so
    // the slot itself is not const. The pointer stays valid as long as m_slots does not grow,
    // which happens only in InitDeckConfiguration.
    return const_cast<Slot*>(std::as_const(*this).findSlot(a_key));
}

const DeckConfigurationWindow::Slot* DeckConfigurationWindow::findSlot(const Key& a_key) const {
    for (const Slot& slot : m_slots) {
        if (slot.key == a_key) {
            return &slot;
        }
    }
    return nullptr;
}

// Tabs are matched to slots by id, so a tab's id has to equal the slot key; otherwise this gives
// null, as it does with no tab chosen.
DeckConfigurationWindow::Slot* DeckConfigurationWindow::currentSlot() {
    const auto tab = CraftingWindow()->CardViewFrame()->TabList()->CurrentItem();
    return tab != nullptr ? findSlot(tab->Id()) : nullptr;
}

ActorPtr DeckConfigurationWindow::ShownActor(const Key& a_slot) const {
    const Slot* slot = findSlot(a_slot);
    return slot != nullptr ? slot->shown : nullptr;
}

bool DeckConfigurationWindow::HasEntry(const Key& a_slot) const {
    const Slot* slot = findSlot(a_slot);
    return slot != nullptr && slot->hasEntry;
}

UnitConfigurationPtr DeckConfigurationWindow::Entry(const Key& a_slot) const {
    const Slot* slot = findSlot(a_slot);
    return slot != nullptr ? slot->entry : nullptr;
}

ActorPtr DeckConfigurationWindow::liveActor(const UnitConfigurationPtr& a_configuration,
                                            const Slot& a_slot) const {
    if (m_unitLoader == nullptr || a_configuration == nullptr) {
        return nullptr;
    }
    // The id joins slot key and configuration hash, so the same configuration in two slots gives
    // two separate actors, while asking again for the same slot uses the same id.
    const Key uniqueId(a_slot.key.FullPath() + "." +
                       std::to_string(a_configuration->ConfigId().Hash()));
    return m_unitLoader->CreateOrRetrieve(uniqueId, a_configuration, Key());
}

// Has to run before shown is overwritten, or the borrowed actor would never get back to the
// loader. The pointer is cleared even without a loader.
void DeckConfigurationWindow::returnActor(Slot& a_slot) {
    if (a_slot.shown != nullptr && m_unitLoader != nullptr) {
        m_unitLoader->Return(a_slot.shown);
    }
    a_slot.shown = nullptr;
}

// Swaps the slot's actor and shows its stats. A null configuration or no loader leaves the slot
// empty and loads nothing into the stat frame.
void DeckConfigurationWindow::showActor(const UnitConfigurationPtr& a_configuration, Slot& a_slot) {
    returnActor(a_slot);
    a_slot.shown = liveActor(a_configuration, a_slot);
    CraftingWindow()->StatFrame()->Load(a_slot.shown);
}

ui::control::UnitCardControlPtr DeckConfigurationWindow::cardOf(const Key& a_configId) const {
    for (const auto& card : Cards()) {
        if (card != nullptr && card->Id() == a_configId) {
            return card;
        }
    }
    return nullptr;
}

// Gives the actor on the chosen card, or null when the choice does not count: no tab, no card, a
// disabled card or a slot without an entry. The browse and select handlers both rely on this and
// do nothing on null.
ActorPtr DeckConfigurationWindow::currentActor() const {
    const auto& cardView = CraftingWindow()->CardViewFrame();
    const auto tab = cardView->TabList()->CurrentItem();
    const auto card = std::dynamic_pointer_cast<ui::control::AccessCardControl>(
        cardView->CardList()->CurrentItem());
    if (tab == nullptr || card == nullptr || card->Disabled() || !HasEntry(tab->Id())) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<kel::game::unit::Actor>(card->Payload());
}

// With entry 7 and card 9 shown the button is on; going back to card 7 turns it off. An empty slot
// takes any shown unit. When nothing is shown the button keeps its state.
void DeckConfigurationWindow::evaluateButtonVisibility(const Slot& a_slot) {
    if (a_slot.shown == nullptr || !a_slot.hasEntry) {
        return;
    }
    m_selectUnitButton->SetObjectEnabled(
        a_slot.entry == nullptr ||
        !SameConfiguration(a_slot.entry, a_slot.shown->UnitConfiguration()));
}

// The order matters: the slot being left is put back first, then cards are enabled and blocked by
// what the other slots show, and only then is this slot's card selected.
void DeckConfigurationWindow::onUnitTypeTabChangedSlot(const BasicSignalParameterPtr&) {
    const auto& cardView = CraftingWindow()->CardViewFrame();
    const auto tab = cardView->TabList()->CurrentItem();
    if (tab == nullptr) {
        return;
    }
    m_selectUnitButton->SetObjectEnabled(false);
    // The slot left shows its entry again when the player browsed there without choosing.
    if (Slot* left = findSlot(m_lastUnitType);
        left != nullptr && left->shown != nullptr && left->hasEntry &&
        !SameConfiguration(left->entry, left->shown->UnitConfiguration())) {
        // Without this the browsed configuration would still count as shown and its card would be
        // blocked in the new tab. With entry 7 and 9 browsed, the slot shows 7 again and 9 is
        // free. A slot with no entry becomes empty. The stat frame is left alone, which is why
        // showActor is not used.
        returnActor(*left);
        left->shown = liveActor(left->entry, *left);
    }
    m_lastUnitType = tab->Id();
    Slot* slot = findSlot(m_lastUnitType);
    if (slot == nullptr) {
        return;
    }
    slot->component->SetObjectEnabled(true);
    // A configuration shown in another slot cannot be taken for this one.
    for (const auto& card : Cards()) {
        // Clears the blocks of the previous tab. This slot's own card was among them if the slot
        // showed a unit, and currentActor ignores disabled cards.
        card->SetDisabled(false);
    }
    for (const Slot& other : m_slots) {
        // The current slot is passed over, so its own shown card stays selectable.
        if (&other != slot && other.shown != nullptr && other.shown->UnitConfiguration()) {
            if (const auto card = cardOf(other.shown->UnitConfiguration()->ConfigId())) {
                card->SetDisabled(true);
            }
        }
    }
    if (slot->shown != nullptr && slot->shown->UnitConfiguration() != nullptr) {
        if (const auto card = cardOf(slot->shown->UnitConfiguration()->ConfigId())) {
            cardView->CardList()->Select(card);
        }
    }
    kel::analytics::Tracker::Select(StaticKey<"UnitType">(), tab->Id(),
                                    kel::analytics::Tracker::Priority::Verbose);
    emitChangedSignal();
}

// Browsing only: the slot's shown actor follows the card while its entry stays, so changing the
// tab undoes it. The card's actor supplies the configuration, and the slot shows its own live
// actor made from it.
void DeckConfigurationWindow::onUnitConfigurationCardChanged(const BasicSignalParameterPtr&) {
    const ActorPtr actor = currentActor();
    Slot* slot = currentSlot();
    if (actor == nullptr || slot == nullptr || actor->UnitConfiguration() == nullptr) {
        return;
    }
    showActor(actor->UnitConfiguration(), *slot);
    evaluateButtonVisibility(*slot);
    kel::analytics::Tracker::Select(StaticKey<"Unit">(), TrackedUnit(*actor->UnitConfiguration()),
                                    kel::analytics::Tracker::Priority::Verbose);
    emitChangedSignal();
}

void DeckConfigurationWindow::onSelectButtonClickedSlot(const BasicSignalParameterPtr&) {
    const ActorPtr actor = currentActor();
    Slot* slot = currentSlot();
    if (actor == nullptr || slot == nullptr || actor->UnitConfiguration() == nullptr) {
        return;
    }
    // The choice is kept in the slot only; the deck store is not touched until the save dialog is
    // applied. Entry and browsed card now agree, so the button goes off.
    slot->entry = actor->UnitConfiguration();
    m_selectUnitButton->SetObjectEnabled(false);
    kel::analytics::Tracker::Confirm(StaticKey<"Unit">(), TrackedUnit(*slot->entry),
                                     kel::analytics::Tracker::Priority::Verbose);
}

// Decides how the editor is left. An empty slot open for a choice wins over any change and raises
// the incomplete dialog; otherwise a change raises the save dialog, and an unchanged deck leaves
// at once.
void DeckConfigurationWindow::onShowSaveDialogSlot(const BasicSignalParameterPtr&) {
    bool changed = false;
    for (const Slot& slot : m_slots) {
        if (!slot.hasEntry) {
            continue;
        }
        if (slot.entry == nullptr) {
            m_incompleteConfigurationDialog->Show();
            return;
        }
        // In a new deck opened is null in each slot, so once filled it always counts as changed.
        changed = changed || !SameConfiguration(slot.entry, slot.opened);
    }
    if (changed) {
        m_saveConfigurationDialog->Show();
    } else {
        backToMainMenu();
    }
}

void DeckConfigurationWindow::onSaveDialogApplySlot(const BasicSignalParameterPtr&) {
    m_saveConfigurationDialog->Hide();
    if (m_currentDeckConfig == nullptr || m_deckConfigurationDB == nullptr) {
        kel::debug::Logger::Error(kTag,
                                  "DeckConfigurationWindow has no deck or deck store to "
                                  "save to; the editor stays open");
        return;
    }
    // Collected in slot order, which is the hero's type order; slots without an entry add nothing.
    std::vector<UnitConfigurationPtr> units;
    for (const Slot& slot : m_slots) {
        if (slot.entry != nullptr) {
            units.push_back(slot.entry);
        }
    }
    const DBInsertDeckConfigurationPtr deck = std::make_shared<DBInsertDeckConfiguration>(
        m_currentDeckConfig->ConfigName(), std::move(units));
    // Name, id and hero come from the deck being edited, so only the units differ from it.
    deck->SetConfigId(m_currentDeckConfig->ConfigId());
    deck->SetHero(m_currentDeckConfig->Hero());
    // The store logs a failed write and keeps the deck as it was; the editor stays open.
    if (!m_deckConfigurationDB->WriteConfiguration(deck)) {
        return;
    }
    // Reported only after a successful write, so a failed one leaves no trace as a saved deck.
    kel::analytics::Tracker::Persist(
        StaticKey<"DeckConfiguration">(),
        m_currentDeckConfig->Hero() + Key(m_currentDeckConfig->ConfigName()),
        kel::analytics::Tracker::Priority::Verbose);
    backToMainMenu();
}

// Shared by the revert buttons of both dialogs, so it hides both; the choices are dropped unsaved.
void DeckConfigurationWindow::onSaveCancelSlot(const BasicSignalParameterPtr&) {
    m_saveConfigurationDialog->Hide();
    m_incompleteConfigurationDialog->Hide();
    backToMainMenu();
}

// The shown actors go back to the loader before the scene is replaced. The slots are empty
// afterwards, so running this again returns nothing twice.
void DeckConfigurationWindow::backToMainMenu() {
    for (Slot& slot : m_slots) {
        returnActor(slot);
    }
    (void)kel::scene::SceneRequests::Push(StaticKey<"Main">(), true, kel::scene::PushMode::Single);
}

}  // namespace vandrel::decksystem
