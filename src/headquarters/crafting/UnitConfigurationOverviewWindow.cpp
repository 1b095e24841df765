/*
 * Runs the screen on which the player picks a unit configuration, inspects it, and modifies,
 * creates or deletes one. The init method takes the services, connects the buttons, dialogs and
 * lists, and then builds and loads the tabs. Selecting a card sets the state the actions share:
 * m_currentConfiguration and m_currentActor, the unit obtained from the loader for it. A newly
 * named configuration has no actor. initCraftingScene hands one of the two to the crafting scene
 * through the transfer store, and returnCurrentActor gives the actor back to the loader when the
 * choice changes or the screen is left.
 */
#include "headquarters/crafting/UnitConfigurationOverviewWindow.h"

#include <string>
#include <utility>
#include <vector>

#include "battlefield/game/configuration/DBInsertUnitConfiguration.h"
#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/unit/Keys.h"
#include "content/ui/DefaultButtons.h"
#include "content/ui/DefaultDialogs.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/StaticKey.h"
#include "data/analytics/Tracker.h"
#include "data/translation/Translator.h"
#include "ui/scene/SceneRequests.h"
#include "ui/ui/Keys.h"
#include "ui/ui/controls/Keys.h"

namespace vandrel::crafting {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::SlotDelegate;
using kel::basic::SlotGuard;
using kel::game::configuration::AbstractUnitConfiguration;
using kel::game::configuration::DBInsertUnitConfiguration;
using kel::game::configuration::DeckConfigurationPtr;
using kel::game::configuration::UnitConfiguration;
using kel::game::generic::ConfigurationSceneTransfer;
using kel::structure::Key;
using kel::structure::StaticKey;
using ui::control::AccessCardControl;
using ui::control::AccessCardControlPtr;

namespace {

const Key& Released() {
    return kel::ui::Keys::Signal::Input().Released;
}

const Key& CurrentItem() {
    return kel::ui::controls::Keys::ListModel().CurrentItem;
}

// The tracker's name of a configuration: its unit type joined with its name.
Key TrackedUnit(const AbstractUnitConfiguration& a_configuration) {
    // The parts are joined without a separator: a type path "Walker" and the name "Alpha" give
    // "WalkerAlpha".
    return Key(a_configuration.UnitTypeId().FullPath() + a_configuration.ConfigName());
}

}  // namespace

UnitConfigurationOverviewWindow::UnitConfigurationOverviewWindow(Key a_id)
    : AbstractUnitConfigurationOverview(a_id),
      m_detailButton(
          KObject::Make<kel::ui::GraphicalTextButton>(ChildId(a_id, StaticKey<"DetailButton">()))),
      m_modifyButton(
          KObject::Make<kel::ui::GraphicalTextButton>(ChildId(a_id, StaticKey<"ModifyButton">()))),
      m_deleteButton(
          KObject::Make<kel::ui::GraphicalTextButton>(ChildId(a_id, StaticKey<"DeleteButton">()))),
      m_newConfigurationCard(
          KObject::Make<kel::ui::SelectableItem>(StaticKey<"NewConfigurationCard">())),
      m_newConfigurationDialog(
          KObject::Make<ui::TextInputDialog>(StaticKey<"NewConfigurationDialog">())),
      m_deleteConfigurationDialog(
          KObject::Make<kel::ui::ApplyRevertDialog>(StaticKey<"DeleteConfigurationDialog">())) {
    ui::DefaultButtons::ConfigureDetailButton(*m_detailButton);
    ui::DefaultButtons::ConfigureModifyButton(*m_modifyButton);
    ui::DefaultButtons::ConfigureDeleteButton(*m_deleteButton);
    // No configuration is chosen yet, so the three action buttons start disabled;
    // onCardItemChanged enables them.
    showButtons(false);
}

// Has to run once the window exists and before it is used, since the handlers, the deck manager
// and the models all come from here. The store and the loader are assigned before createModel,
// which reads both.
void UnitConfigurationOverviewWindow::InitUnitUnitConfigurationOverviewWindow(
    std::shared_ptr<kel::game::configuration::UnitConfigurationDB> a_unitConfigurationDB,
    std::shared_ptr<kel::game::configuration::DeckConfigurationDB> a_deckConfigurationDB,
    decksystem::DeckStockManagerPtr a_deckStockManager,
    kel::game::unit::UnitConfiguratorPtr a_unitConfigurator,
    std::shared_ptr<kel::game::unit::UnitLoader> a_unitLoader) {
    m_unitConfigurationDB = std::move(a_unitConfigurationDB);
    // Copied, not moved: the same store is passed on to the deck manager in the next statement,
    // while decksUsing reads it through this member.
    m_deckConfigurationDB = a_deckConfigurationDB;
    m_deckManager = std::make_unique<decksystem::DeckManager>(std::move(a_deckConfigurationDB),
                                                              std::move(a_deckStockManager));
    m_unitConfigurator = std::move(a_unitConfigurator);
    m_unitLoader = std::move(a_unitLoader);

    using Window = UnitConfigurationOverviewWindow;
    m_modifyButton->Connect(this, Released(), SlotDelegate(this, &Window::initCraftingScene));
    m_detailButton->Connect(this, Released(), SlotDelegate(this, &Window::onDetailButtonClicked));
    m_deleteButton->Connect(this, Released(), SlotDelegate(this, &Window::onDeleteButton));
    ui::DefaultDialogs::ConfigureAddConfigurationDialog(*m_newConfigurationDialog);
    m_newConfigurationDialog->ApplyButton()->Connect(
        this, Released(), SlotDelegate(this, &Window::onNewConfigurationDialogApplyButtonClicked));
    m_newConfigurationDialog->RevertButton()->Connect(
        this, Released(), SlotDelegate(SlotGuard(this), [this](const BasicSignalParameterPtr&) {
            m_newConfigurationDialog->Hide();
        }));
    ui::DefaultDialogs::ConfigureDeleteDialog(*m_deleteConfigurationDialog);
    m_deleteConfigurationDialog->ApplyButton()->Connect(
        this, Released(), SlotDelegate(this, &Window::onDeleteDialogApply));
    m_deleteConfigurationDialog->RevertButton()->Connect(
        this, Released(), SlotDelegate(SlotGuard(this), [this](const BasicSignalParameterPtr&) {
            m_deleteConfigurationDialog->Hide();
        }));
    m_newConfigurationCard->SelectButton()->Connect(
        this, Released(), SlotDelegate(SlotGuard(this), [this](const BasicSignalParameterPtr&) {
            // The dialog opens empty: its field's view is shared by every screen's name
            // dialog and still holds the name typed last.
            m_newConfigurationDialog->Input()->SetText(std::string());
            m_newConfigurationDialog->Show();
        }));
    const auto& cardView = CraftingWindow()->CardViewFrame();
    CraftingWindow()->BackButton()->Connect(this, Released(),
                                            SlotDelegate(this, &Window::onBackButtonPressed));
    // Both list connections are made before the card view is loaded, so a selection made during
    // the load already reaches the handlers.
    cardView->TabList()->Connect(this, CurrentItem(),
                                 SlotDelegate(this, &Window::onSlotItemChanged));
    cardView->CardList()->Connect(this, CurrentItem(),
                                  SlotDelegate(this, &Window::onCardItemChanged));

    createModel();
    // One card object is shared by all tabs and appended after the configurations, so a type
    // without configurations still offers it. Being one object, it can be recognised by pointer in
    // onSlotItemChanged.
    for (const auto& [tab, cards] : CardModels()) {
        (void)cards->Append(m_newConfigurationCard);
    }
    cardView->Load(TabModel(), CardModels());
    CraftingWindow()->SetMode(CraftingWindow::ShowMode::Minimal);
}

void UnitConfigurationOverviewWindow::showButtons(bool a_shown) {
    for (const auto* button : {&m_detailButton, &m_modifyButton, &m_deleteButton}) {
        (*button)->SetObjectEnabled(a_shown);
    }
}

// Gives the selected card only if it carries a unit. The new-configuration card is a plain
// SelectableItem and fails the first cast; a card whose template unit could not be loaded fails
// the second. Callers treat null as "no configuration selected".
AccessCardControlPtr UnitConfigurationOverviewWindow::currentConfigurationCard() const {
    auto card = std::dynamic_pointer_cast<AccessCardControl>(
        CraftingWindow()->CardViewFrame()->CardList()->CurrentItem());
    if (card == nullptr ||
        std::dynamic_pointer_cast<kel::game::unit::Actor>(card->Payload()) == nullptr) {
        return nullptr;
    }
    return card;
}

// Lists the decks that hold the configuration, in store order; without a deck store the list is
// empty. Both the delete warning and the deletion itself use it, so they follow the same rule.
std::vector<DeckConfigurationPtr> UnitConfigurationOverviewWindow::decksUsing(
    const Key& a_configId) const {
    std::vector<DeckConfigurationPtr> decks;
    if (m_deckConfigurationDB == nullptr) {
        return decks;
    }
    for (const auto& deck : m_deckConfigurationDB->DeckConfigurations()) {
        if (deck == nullptr) {
            continue;
        }
        for (const auto& unit : deck->UnitConfigurations()) {
            if (unit != nullptr && unit->ConfigId() == a_configId) {
                decks.push_back(deck);
                // One match is enough: a deck whose units have the ids a, a, b is listed once for
                // a, not twice.
                break;
            }
        }
    }
    return decks;
}

// Gives the actor back to the loader and forgets it. Calling it with no actor is harmless, so
// callers need not check first. It must run before m_currentActor is overwritten, or the loader
// never gets the previous actor back.
void UnitConfigurationOverviewWindow::returnCurrentActor() {
    if (m_currentActor != nullptr && m_unitLoader != nullptr) {
        m_unitLoader->Return(m_currentActor);
    }
    m_currentActor = nullptr;
}

void UnitConfigurationOverviewWindow::onSlotItemChanged(const BasicSignalParameterPtr&) {
    const auto& cardView = CraftingWindow()->CardViewFrame();
    // Carries the choice across a tab change: if the tab's card list contains the chosen
    // configuration, its card is selected again. If not, m_currentConfiguration stays as it was
    // and this method selects nothing.
    if (m_currentConfiguration != nullptr) {
        if (const auto& model = cardView->CardList()->Model()) {
            for (const auto& card : model->Values()) {
                // The new-configuration card is left out by pointer, so it is not taken for a
                // configuration even if the ids were equal.
                if (card != nullptr && card != m_newConfigurationCard &&
                    card->Id() == m_currentConfiguration->ConfigId()) {
                    cardView->CardList()->Select(card);
                    break;
                }
            }
        }
    }
    if (const auto tab = cardView->TabList()->CurrentItem()) {
        kel::analytics::Tracker::Select(StaticKey<"UnitType">(), tab->Id(),
                                        kel::analytics::Tracker::Priority::Verbose);
    }
}

void UnitConfigurationOverviewWindow::onCardItemChanged(const BasicSignalParameterPtr&) {
    const AccessCardControlPtr card = currentConfigurationCard();
    // Selecting the new-configuration card ends here and leaves the previous configuration, its
    // actor and the enabled buttons in place. That is why the delete handlers also check the
    // current card and not just m_currentConfiguration.
    if (card == nullptr) {
        return;
    }
    const auto unit = std::dynamic_pointer_cast<kel::game::unit::Actor>(card->Payload());
    const auto& configuration = unit->UnitConfiguration();
    if (configuration == nullptr) {
        return;
    }
    m_currentConfiguration = configuration;
    // The old actor goes back before the loader is asked for the next one, whose pointer takes its
    // place.
    returnCurrentActor();
    if (m_unitLoader != nullptr) {
        m_currentActor =
            m_unitLoader->CreateOrRetrieve(configuration->ConfigId(), configuration, Key());
    }
    // If the loader gave no actor, the card's own template unit fills the stat and ability frames,
    // so the details still match the selected card.
    const auto& shown = m_currentActor != nullptr ? m_currentActor : unit;
    CraftingWindow()->StatFrame()->Load(shown);
    AbilityListFrame()->Load(shown->Abilities());
    showButtons(true);
    kel::analytics::Tracker::Select(StaticKey<"Unit">(), TrackedUnit(*configuration),
                                    kel::analytics::Tracker::Priority::Verbose);
}

void UnitConfigurationOverviewWindow::onNewConfigurationDialogApplyButtonClicked(
    const BasicSignalParameterPtr& a_parameter) {
    const auto tab = CraftingWindow()->CardViewFrame()->TabList()->CurrentItem();
    // The tab decides the new configuration's unit type, so without a selected tab none can be
    // made.
    if (tab == nullptr) {
        return;
    }
    // Starts with no equipment and an empty key list. The type is the tab's id without its
    // namespace, the form in which createModel compares types. Nothing is written to the
    // configuration store here; the object is only handed on.
    m_currentConfiguration = std::make_shared<DBInsertUnitConfiguration>(
        m_newConfigurationDialog->Input()->Text(), tab->Id().NamespaceLess(),
        AbstractUnitConfiguration::EquipmentIds{}, std::vector<Key>{});
    // Needed before initCraftingScene, which prefers an actor over a configuration: with the
    // previously selected actor still set, that unit would be transferred and not the new
    // configuration.
    returnCurrentActor();
    m_newConfigurationDialog->Hide();
    initCraftingScene(a_parameter);
}

// Serves both the modify button and the new-configuration dialog. What is handed over depends on
// the shared state, in the order actor, newly created configuration, stored configuration.
void UnitConfigurationOverviewWindow::initCraftingScene(const BasicSignalParameterPtr&) {
    const auto& keys = kel::game::unit::Keys::Configuration();
    ConfigurationSceneTransfer* store = ConfigurationSceneTransfer::Instance();
    if (store != nullptr) {
        // Both entries are cleared first because just one is written below; otherwise one left
        // from an earlier visit could stand beside it. They stay cleared when the method stops at
        // the error.
        store->RemoveConfig(keys.TransferredActor);
        store->RemoveConfig(keys.TransferredConfiguration);
    }
    const auto stored = std::dynamic_pointer_cast<UnitConfiguration>(m_currentConfiguration);
    const auto created = std::dynamic_pointer_cast<DBInsertUnitConfiguration>(m_currentConfiguration);
    // Reached when nothing is chosen or the choice is of neither handled kind; the scene is then
    // not changed.
    if (m_currentActor == nullptr && stored == nullptr && created == nullptr) {
        kel::debug::Logger::Error(
            Id(), "UnitConfigurationOverviewWindow: Cannot find Unit or UnitConfiguration to "
                  "transfer");
        return;
    }
    if (store != nullptr) {
        // An existing actor already carries its configuration, so it goes alone. It is not
        // returned to the loader here, because the transfer store now hands it to the next scene.
        if (m_currentActor != nullptr) {
            store->InsertConfig(keys.TransferredActor, m_currentActor);
        } else if (created != nullptr) {
            store->InsertConfig(keys.TransferredConfiguration, created);
        } else {
            store->InsertConfig(keys.TransferredConfiguration, stored);
        }
    }
    // For a new configuration m_currentActor is null, so a configurator still holding another unit
    // is given null. If it already has the same actor, it is left alone.
    if (m_unitConfigurator != nullptr && m_unitConfigurator->Current() != m_currentActor) {
        m_unitConfigurator->UseUnit(m_currentActor);
    }
    // This scene alone is popped, and the crafting scene is then added to those that remain.
    kel::scene::SceneRequests::Pop(StaticKey<"UnitConfigurationOverview">(),
                                   kel::scene::PopMode::UnloadSingle);
    (void)kel::scene::SceneRequests::Push(StaticKey<"UnitCrafting">(), false,
                                          kel::scene::PushMode::Additive);
}

void UnitConfigurationOverviewWindow::onDetailButtonClicked(const BasicSignalParameterPtr&) {
    if (m_currentConfiguration == nullptr) {
        return;
    }
    // Works as a toggle: Full becomes Minimal, and any other mode becomes Full.
    CraftingWindow()->SetMode(CraftingWindow()->Mode() == CraftingWindow::ShowMode::Full
                                  ? CraftingWindow::ShowMode::Minimal
                                  : CraftingWindow::ShowMode::Full);
}

void UnitConfigurationOverviewWindow::onDeleteButton(const BasicSignalParameterPtr&) {
    // The second check matters when the new-configuration card is selected: a configuration may
    // still be chosen from before, but it is not the one the player has selected.
    if (m_currentConfiguration == nullptr || currentConfigurationCard() == nullptr) {
        return;
    }
    const auto decks = decksUsing(m_currentConfiguration->ConfigId());
    std::string message;
    if (decks.empty()) {
        message = kel::translation::Translator::Translation(StaticKey<"Configuration.Delete">(),
                                                            StaticKey<"Dialog">());
    } else {
        // The names form one block that is passed as the text's single argument: decks "A" and "B"
        // give "\nA\nB\n".
        std::string list = "\n";
        for (const auto& deck : decks) {
            list += deck->ConfigName() + "\n";
        }
        message = kel::translation::Translator::Translation(
            StaticKey<"UnitConfiguration.Delete">(), StaticKey<"Dialog">(),
            std::vector<std::string>{list});
    }
    m_deleteConfigurationDialog->Message()->SetText(message);
    // Nothing is deleted yet; onDeleteDialogApply does that once the player confirms.
    m_deleteConfigurationDialog->Show();
}

void UnitConfigurationOverviewWindow::onDeleteDialogApply(const BasicSignalParameterPtr&) {
    // Hidden before the checks, so the dialog closes whichever way the method ends.
    m_deleteConfigurationDialog->Hide();
    const AccessCardControlPtr card = currentConfigurationCard();
    if (m_currentConfiguration == nullptr || card == nullptr) {
        return;
    }
    // A second owner, since m_currentConfiguration is cleared at the end while the tracker call
    // still needs the object.
    const auto configuration = m_currentConfiguration;
    const Key configId = configuration->ConfigId();
    // The decks are looked up afresh, not taken from the warning. decksUsing returns its own list,
    // so deleting from the deck store does not disturb this loop.
    for (const auto& deck : decksUsing(configId)) {
        m_deckManager->Delete(deck->ConfigId());
    }
    // A configuration the store could not delete (logged there) keeps its card and stays
    // chosen, so the screen shows what is stored.
    if (m_unitConfigurationDB == nullptr ||
        !m_unitConfigurationDB->DeleteConfiguration(configId)) {
        return;
    }
    // Removal needs the entry's model id, which the card does not give, so the entry is searched
    // by card pointer. The new-configuration card and the other configurations stay in the model.
    if (const auto& model = CraftingWindow()->CardViewFrame()->CardList()->Model()) {
        for (const auto& entry : model->Entrys()) {
            if (entry->Value() == card) {
                (void)model->Remove(entry->ModelId());
                // Stops at once, because the removal changes the model whose entries are being
                // walked.
                break;
            }
        }
    }
    // Nothing stays chosen: a deleted configuration can be neither modified nor deleted again.
    if (m_currentActor != nullptr) {
        kel::analytics::Tracker::Remove(StaticKey<"Unit">(), TrackedUnit(*configuration),
                                        kel::analytics::Tracker::Priority::Verbose);
        // Comes after the tracker call and before the choice is cleared, so the loader has the
        // actor back when the screen returns to its state without a selection.
        returnCurrentActor();
    }
    m_currentConfiguration = nullptr;
    // Matches the cleared choice; selecting another configuration card enables the buttons again.
    showButtons(false);
}

void UnitConfigurationOverviewWindow::onBackButtonPressed(const BasicSignalParameterPtr&) {
    // The actor goes back to the loader before the request that replaces this screen with the main
    // scene.
    returnCurrentActor();
    (void)kel::scene::SceneRequests::Push(StaticKey<"Main">(), true, kel::scene::PushMode::Single);
}

}  // namespace vandrel::crafting
