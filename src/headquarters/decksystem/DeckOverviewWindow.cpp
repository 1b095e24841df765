/*
 * Shows the player's decks as rows and lets the player create, edit, build and delete them.
 * Creating and editing put a deck in the scene transfer store and then push the next scene, in
 * that order. Building and deleting happen here, and after each of them evaluateBuildMode() sets
 * the buttons and the building frame from what the deck stock manager reports. A deletion spans
 * two clicks, and m_markedForDelete carries the deck from the question to the answer.
 */
#include "headquarters/decksystem/DeckOverviewWindow.h"

#include <string>
#include <utility>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "content/ui/DefaultDialogs.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/StaticKey.h"
#include "data/analytics/Tracker.h"
#include "data/translation/Translator.h"
#include "ui/scene/SceneRequests.h"
#include "ui/ui/Keys.h"

namespace vandrel::decksystem {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::SlotDelegate;
using kel::basic::SlotGuard;
using kel::game::configuration::DBInsertDeckConfiguration;
using kel::game::configuration::DeckConfigurationPtr;
using kel::game::generic::ConfigurationSceneTransfer;
using kel::structure::Key;
using kel::structure::StaticKey;

namespace {

const Key& Released() {
    return kel::ui::Keys::Signal::Input().Released;
}

// The key the deck being made or edited waits under in the scene transfer store, and the
// editor's scene.
const Key& DeckConfigurationKey() {
    return StaticKey<"DeckConfiguration">();
}

// Takes the deck over by move. Without a store nothing is kept and the call has no effect.
void StoreDeck(std::shared_ptr<DBInsertDeckConfiguration> a_deck) {
    if (ConfigurationSceneTransfer* store = ConfigurationSceneTransfer::Instance()) {
        store->InsertConfig(DeckConfigurationKey(), std::move(a_deck));
    }
}

}  // namespace

// The base class is constructed first, so it gets a copy of a_decks and the deck manager takes the
// pointer by move afterwards. For the same reason FinishDialog() can already be called for the
// building frame. A null a_baseState is allowed: the frame and the deck manager then get a null
// stock manager.
DeckOverviewWindow::DeckOverviewWindow(
    Key a_id, IDeckListLoader* a_loader,
    std::shared_ptr<kel::game::configuration::DeckConfigurationDB> a_decks,
    kel::game::unit::IUnitLoaderPtr a_unitLoader,
    std::shared_ptr<const herosystem::HeroDB> a_heroDB,
    kel::resource::IResourceManagerPtr a_unitSpriteManager, base::BaseStateManagerPtr a_baseState)
    : DeckSelectionWindow(a_id, a_loader, a_decks, std::move(a_unitLoader), std::move(a_heroDB),
                          std::move(a_unitSpriteManager), a_baseState),
      m_buildButton(KObject::Make<kel::ui::Button>(ChildId(a_id, StaticKey<"BuildButton">()))),
      m_buildCancelButton(
          KObject::Make<kel::ui::Button>(ChildId(a_id, StaticKey<"BuildCancel">()))),
      m_newDeckButton(KObject::Make<kel::ui::Button>(ChildId(a_id, StaticKey<"NewDeckButton">()))),
      m_newConfigDialog(
          KObject::Make<ui::TextInputDialog>(ChildId(a_id, StaticKey<"NewConfigDialog">()))),
      m_deleteConfigDialog(
          KObject::Make<kel::ui::ApplyRevertDialog>(ChildId(a_id, StaticKey<"DeleteDialog">()))),
      m_deckBuildingFrame(KObject::Make<decksystem::DeckBuildingFrame>(
          ChildId(a_id, StaticKey<"DeckBuildingFrame">()), FinishDialog(),
          a_baseState != nullptr ? a_baseState->DeckStockManager() : nullptr)),
      m_deckManager(std::make_unique<DeckManager>(
          std::move(a_decks), a_baseState != nullptr ? a_baseState->DeckStockManager() : nullptr)) {
    // Rows are edited here, never chosen.
    DeckList()->SetAutoSelect(false);
    ui::DefaultDialogs::ConfigureAddConfigurationDialog(*m_newConfigDialog);
    ui::DefaultDialogs::ConfigureDeleteDialog(*m_deleteConfigDialog);
    // Hidden until evaluateBuildMode() finds a running build.
    m_deckBuildingFrame->Hide();

    m_newConfigDialog->ApplyButton()->Connect(
        this, Released(), SlotDelegate(this, &DeckOverviewWindow::onNewConfigCreatedSlot));
    m_newConfigDialog->RevertButton()->Connect(
        this, Released(),
        SlotDelegate(SlotGuard(this), [this](const BasicSignalParameterPtr&) {
            m_newConfigDialog->Hide();
        }));
    m_deleteConfigDialog->ApplyButton()->Connect(
        this, Released(), SlotDelegate(this, &DeckOverviewWindow::onDeleteConfirmedSlot));
    m_deleteConfigDialog->RevertButton()->Connect(
        this, Released(),
        SlotDelegate(SlotGuard(this), [this](const BasicSignalParameterPtr&) {
            m_deleteConfigDialog->Hide();
        }));
    m_buildButton->Connect(this, Released(),
                           SlotDelegate(SlotGuard(this), [this](const BasicSignalParameterPtr&) {
                               // Pressing this button starts no build. It only puts the rows into
                               // build mode, and the build starts when the player presses the
                               // build button of one row.
                               deckEntryBuildMode(true);
                               switchBuildButton(false);
                           }));
    m_buildCancelButton->Connect(
        this, Released(), SlotDelegate(SlotGuard(this), [this](const BasicSignalParameterPtr&) {
            // Ends the choosing of a deck and restores the edit rows. A running build is not
            // touched by this button.
            deckEntryBuildMode(false);
            switchBuildButton(true);
        }));
    m_newDeckButton->Connect(this, Released(),
                             SlotDelegate(SlotGuard(this), [this](const BasicSignalParameterPtr&) {
                                 // Every new deck starts from an empty name.
                                 m_newConfigDialog->Input()->SetText(std::string());
                                 m_newConfigDialog->Show();
                             }));
    m_deckBuildingFrame->HeroButton()->Connect(
        this, Released(), SlotDelegate(SlotGuard(this), [this](const BasicSignalParameterPtr&) {
            // The deck is read at the click, not when connecting, because the frame is loaded with
            // another deck for each build. It can be null when the running build matched no row.
            const auto& deck = m_deckBuildingFrame->Deck();
            if (deck != nullptr && deck->Configuration() != nullptr) {
                if (const herosystem::HeroPtr hero = heroOf(deck->Configuration()->Hero())) {
                    onHeroDetailShownSlot(hero);
                }
            }
        }));
}

Key DeckOverviewWindow::sceneId() const {
    return StaticKey<"DeckOverview">();
}

// The base class goes first, since evaluateBuildMode() searches the rows in m_decks for the deck
// being built.
void DeckOverviewWindow::showAfterLoading(const Key& a_faction) {
    DeckSelectionWindow::showAfterLoading(a_faction);
    evaluateBuildMode();
}

deck::DeckEntryPtr DeckOverviewWindow::createDeckEntry(const DeckConfigurationPtr& a_configuration) {
    auto row = KObject::Make<deck::DeckEntry>(a_configuration);
    // The row owns the buttons that hold these slots. A shared pointer captured in them would make
    // the row keep itself alive, so they hold a weak one, and a click for a row that is gone does
    // nothing.
    const std::weak_ptr<deck::DeckEntry> watched = row;
    // Wraps a handler that takes the row, so the edit and delete buttons share the check that the
    // row still exists. The build button has a slot of its own because its handler takes the deck.
    const auto onRow = [this, watched](void (DeckOverviewWindow::*a_slot)(
                                           const deck::DeckEntryPtr&)) {
        return SlotDelegate(SlotGuard(this),
                            [this, watched, a_slot](const BasicSignalParameterPtr&) {
                                if (const auto shown = watched.lock()) {
                                    (this->*a_slot)(shown);
                                }
                            });
    };
    row->EditButton()->Connect(this, Released(), onRow(&DeckOverviewWindow::onDeckEditedClicked));
    row->DeleteButton()->Connect(this, Released(),
                                 onRow(&DeckOverviewWindow::onDeckDeleteClicked));
    row->BuildButton()->Connect(this, Released(),
                                SlotDelegate(SlotGuard(this),
                                             [this, watched](const BasicSignalParameterPtr&) {
                                                 if (const auto shown = watched.lock()) {
                                                     onBuildDeck(shown->Deck());
                                                 }
                                             }));
    row->EditMode();
    return row;
}

void DeckOverviewWindow::deckEntryBuildMode(bool a_on) {
    for (const deck::DeckEntryPtr& row : m_decks) {
        if (a_on) {
            row->BuildMode(false);
        } else {
            row->EditMode();
        }
    }
}

// Exactly one of the two buttons is enabled afterwards. While a build runs both must be off, so
// evaluateBuildMode() sets them itself instead of calling this.
void DeckOverviewWindow::switchBuildButton(bool a_build) {
    m_buildButton->SetObjectEnabled(a_build);
    m_buildCancelButton->SetObjectEnabled(!a_build);
}

void DeckOverviewWindow::onBuildDeck(const kel::game::unit::DeckPtr& a_deck) {
    const base::BaseStateManagerPtr& state = BaseStateManager();
    if (a_deck == nullptr || state == nullptr) {
        return;
    }
    const std::int32_t cost = a_deck->RadBuildCost();
    // Rad equal to the cost is enough: for a cost of 50, a player with 50 goes on to the build,
    // while one with 49 gets the dialog and no build starts.
    if (state->RadManager()->Rad() < cost) {
        (void)InsufficientRadDialog()->Show(cost);
        return;
    }
    // The cost and the build in one transaction: a refused or failed start charges nothing
    // (and is logged by the state).
    if (state->StartBuild(*state->DeckStockManager(), a_deck->Id(), a_deck->BuildDuration(),
                          cost) == nullptr) {
        // Nothing has been switched yet, so the rows stay in build mode and the player can choose
        // again or cancel.
        return;
    }
    // Needed before the next call, whose branch for a running build leaves the rows as they are.
    deckEntryBuildMode(false);
    evaluateBuildMode();
}

// Derives the controls from the stock manager's present state, so it can be called repeatedly.
// With a build running, both buttons are off and the frame is shown. Otherwise, which includes
// having no state manager, the rows return to edit mode, the frame is hidden and only the build
// button is on.
void DeckOverviewWindow::evaluateBuildMode() {
    const base::BaseStateManagerPtr& state = BaseStateManager();
    const auto stocks = state != nullptr ? state->DeckStockManager() : nullptr;
    if (stocks != nullptr && stocks->IsProgressing()) {
        const kel::progresssystem::ProgressPtr build = stocks->CurrentProgress();
        // Connects only when the build is a different one from the build already followed.
        // Repeated calls during one build therefore add no second connection, and a new build
        // first drops the connection to the old one.
        if (build != m_followedBuild) {
            forgetBuild();
            m_followedBuild = build;
            if (build != nullptr) {
                build->Connect(this, kel::basic::Keys::Signal().Completed,
                               SlotDelegate(this, &DeckOverviewWindow::buildCompletedSlot));
            }
        }
        // Stays null when none of the listed rows has the build's id. The frame is shown even then
        // and is loaded with no deck.
        kel::game::unit::DeckPtr built;
        for (const deck::DeckEntryPtr& row : m_decks) {
            if (build != nullptr && row->DeckConfiguration()->ConfigId() == build->Id()) {
                built = row->Deck();
                break;
            }
        }
        m_buildButton->SetObjectEnabled(false);
        m_buildCancelButton->SetObjectEnabled(false);
        m_deckBuildingFrame->Show();
        m_deckBuildingFrame->Load(built);
        return;
    }
    forgetBuild();
    deckEntryBuildMode(false);
    m_deckBuildingFrame->Hide();
    m_buildCancelButton->SetObjectEnabled(false);
    m_buildButton->SetObjectEnabled(true);
}

// Asks the stock manager again instead of assuming that nothing runs: if another build is in
// progress by now, it is followed in turn.
void DeckOverviewWindow::buildCompletedSlot(const BasicSignalParameterPtr&) {
    evaluateBuildMode();
}

// Disconnects with the same receiver, signal and method that evaluateBuildMode() connected, and
// does so before the pointer is cleared, as the call goes through it. Does nothing when no build
// is followed.
void DeckOverviewWindow::forgetBuild() {
    if (m_followedBuild != nullptr) {
        (void)m_followedBuild->Disconnect(this, kel::basic::Keys::Signal().Completed,
                                          SlotDelegate(this, &DeckOverviewWindow::buildCompletedSlot));
        m_followedBuild = nullptr;
    }
}

void DeckOverviewWindow::onNewConfigCreatedSlot(const BasicSignalParameterPtr&) {
    // The new deck has the typed name and no units yet.
    auto deck = std::make_shared<DBInsertDeckConfiguration>(
        m_newConfigDialog->Input()->Text(),
        std::vector<kel::game::configuration::UnitConfigurationPtr>{});
    StoreDeck(std::move(deck));
    m_newConfigDialog->Hide();
    (void)kel::scene::SceneRequests::Push(StaticKey<"HeroSelection">(), true,
                                          kel::scene::PushMode::Single);
}

void DeckOverviewWindow::onDeckEditedClicked(const deck::DeckEntryPtr& a_row) {
    if (a_row->DeckConfiguration() == nullptr) {
        return;
    }
    // The editor gets a copy, so the configuration held by the row does not change while the
    // player edits.
    StoreDeck(std::make_shared<DBInsertDeckConfiguration>(*a_row->DeckConfiguration()));
    (void)kel::scene::SceneRequests::Push(DeckConfigurationKey(), false,
                                          kel::scene::PushMode::Single);
}

void DeckOverviewWindow::onDeckDeleteClicked(const deck::DeckEntryPtr& a_row) {
    // Replaces any deck left from an earlier question. A row without a deck clears the mark and
    // opens no dialog.
    m_markedForDelete = a_row->Deck();
    if (m_markedForDelete == nullptr) {
        return;
    }
    const auto& stock = m_markedForDelete->Stock();
    // The message receives the deck's name and its number of copies in stock, with 0 when the deck
    // has no stock.
    m_deleteConfigDialog->Message()->SetText(kel::translation::Translator::Translation(
        StaticKey<"DeckConfiguration.Delete">(), StaticKey<"Dialog">(),
        std::vector<std::string>{a_row->DeckConfiguration()->ConfigName(),
                                 std::to_string(stock != nullptr ? stock->Count() : 0)}));
    m_deleteConfigDialog->Show();
}

void DeckOverviewWindow::onDeleteConfirmedSlot(const BasicSignalParameterPtr&) {
    // Moved out of the member, so a second confirmation finds no deck and returns. The local
    // pointer keeps the deck alive while its row is removed below.
    const kel::game::unit::DeckPtr deck = std::move(m_markedForDelete);
    m_markedForDelete = nullptr;
    m_deleteConfigDialog->Hide();
    if (deck == nullptr) {
        return;
    }
    const auto& configuration = deck->Configuration();
    const std::string name = configuration != nullptr ? configuration->ConfigName() : "";
    const std::string heroPath = configuration != nullptr ? configuration->Hero().FullPath() : "";
    const auto& stock = deck->Stock();
    // Reported before the deletion, because the key includes the stock count and deleting removes
    // the stock. A hero path "A.B", the name "First" and two copies give "A.B.First.2".
    kel::analytics::Tracker::Remove(
        DeckConfigurationKey(),
        Key(heroPath + "." + name + "." + std::to_string(stock != nullptr ? stock->Count() : 0)),
        kel::analytics::Tracker::Priority::Verbose);
    m_deckManager->Delete(deck->Id());
    const auto& model = DeckList()->Model();
    // The list's model is cleared of the row before m_decks is, since the entry is found by
    // comparing its value with *row. Each loop stops right after its removal, so no iterator is
    // used once its container has changed.
    for (auto row = m_decks.begin(); row != m_decks.end(); ++row) {
        if ((*row)->DeckConfiguration()->ConfigId() == deck->Id()) {
            if (model != nullptr) {
                for (const auto& entry : model->Entrys()) {
                    if (entry->Value() == *row) {
                        (void)model->Remove(entry->ModelId());
                        break;
                    }
                }
            }
            m_decks.erase(row);
            break;
        }
    }
    // The deleted deck may have been the one being built, and its build is then cancelled, so the
    // frame and the buttons have to be set again.
    evaluateBuildMode();
}

void DeckOverviewWindow::Hide() {
    // A running build goes on: only the questions about it close.
    m_newConfigDialog->Hide();
    m_deleteConfigDialog->Hide();
    // Forgets the unanswered question, so a deck marked before hiding cannot be deleted by a later
    // confirmation.
    m_markedForDelete = nullptr;
    m_deckBuildingFrame->CancelDialog()->Hide();
    DeckSelectionWindow::Hide();
}

void DeckOverviewWindow::Close() {
    // Ends build mode on the rows before the base class closes the window.
    deckEntryBuildMode(false);
    DeckSelectionWindow::Close();
}

}  // namespace vandrel::decksystem
