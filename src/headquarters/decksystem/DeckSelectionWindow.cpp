/*
 * Lists one faction's decks as rows and opens the hero detail window or the instant buy from a
 * row's buttons. Show goes on to showAfterLoading, at once or when the faction's load completes,
 * and that calls createModel if the faction differs from m_shownFaction. createModel gets its rows
 * from the virtual createDeckEntry, so a derived window can supply other rows, and it keeps them
 * both in the list's model and in m_decks. The button slots hold rows and heroes weakly and look
 * them up at the click.
 */
#include "headquarters/decksystem/DeckSelectionWindow.h"

#include <algorithm>

#include "content/unit/Keys.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/StaticKey.h"
#include "ui/scene/SceneRequests.h"
#include "ui/ui/Keys.h"
#include "ui/ui/UIItemListModel.h"

namespace vandrel::decksystem {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::SlotDelegate;
using kel::basic::SlotGuard;
using kel::game::configuration::DeckConfigurationPtr;
using kel::structure::Key;
using kel::structure::StaticKey;

DeckSelectionWindow::DeckSelectionWindow(
    Key a_id, IDeckListLoader* a_loader,
    std::shared_ptr<kel::game::configuration::DeckConfigurationDB> a_decks,
    kel::game::unit::IUnitLoaderPtr a_unitLoader,
    std::shared_ptr<const herosystem::HeroDB> a_heroDB,
    kel::resource::IResourceManagerPtr a_unitSpriteManager, base::BaseStateManagerPtr a_baseState)
    : Frame(a_id),
      m_deckList(KObject::Make<kel::ui::controls::AbstractListControl>(StaticKey<"DeckList">())),
      m_heroDetailWindow(KObject::Make<herosystem::HeroDetailWindow>(
          StaticKey<"HeroDetailWindow">(), std::move(a_unitSpriteManager))),
      m_insufficientRadDialog(KObject::Make<ui::InsufficientDialog>(
          ChildId(a_id, StaticKey<"InsufficientRadDialog">()))),
      m_loader(a_loader),
      m_deckDB(std::move(a_decks)),
      m_unitLoader(std::move(a_unitLoader)),
      m_heroDB(std::move(a_heroDB)),
      m_baseState(std::move(a_baseState)) {
    // A released select button makes its row the choice ("Selected").
    m_deckList->SetAutoSelect(true);
    m_heroDetailWindow->Hide();
    // The member is read because a_baseState has been moved from by now. Without a headquarters
    // state m_finishDialog stays null, which closeDialogs and the buy slot both test for. The
    // finish dialog shares the window's own not-enough-Rad dialog, so closeDialogs reaches both.
    if (m_baseState != nullptr) {
        m_finishDialog = KObject::Make<ui::InstantFinishDialog>(
            ChildId(a_id, StaticKey<"FinishDialog">()), m_insufficientRadDialog,
            m_baseState->DeckStockManager(), m_baseState);
    }
}

Key DeckSelectionWindow::sceneId() const {
    return StaticKey<"DeckSelection">();
}

void DeckSelectionWindow::Show(const Key& a_faction) {
    if (m_loader == nullptr) {
        showAfterLoading(a_faction);
        return;
    }
    const auto& loaded = m_loader->LoadedFactions();
    if (std::find(loaded.begin(), loaded.end(), a_faction) != loaded.end()) {
        showAfterLoading(a_faction);
        return;
    }
    // The member keeps the load alive while the window waits for it. A null result or one already
    // completed is shown at once, since the Completed signal might then never reach a slot
    // connected afterwards.
    m_pendingLoad = m_loader->LoadFaction(a_faction);
    if (m_pendingLoad == nullptr || m_pendingLoad->Completed()) {
        m_pendingLoad = nullptr;
        showAfterLoading(a_faction);
        return;
    }
    m_pendingLoad->Connect(this, kel::basic::Keys::Signal().Completed,
                           SlotDelegate(SlotGuard(this), [this, a_faction](
                                                             const BasicSignalParameterPtr&) {
                               m_pendingLoad = nullptr;
                               Show(a_faction);
                           }));
}

void DeckSelectionWindow::showAfterLoading(const Key& a_faction) {
    // Without the HasValue test, a first call with the null faction could compare equal to the
    // unset key and leave the list unbuilt. Showing the same faction again keeps its rows as they
    // are.
    if (!m_shownFaction.HasValue() || m_shownFaction != a_faction) {
        createModel(a_faction);
    }
    // The dialogs open only when a row's buy offer asks for them, the hero detail only for a
    // row's hero button.
    closeDialogs();
    Frame::Show();
}

// Finding no hero is a normal result: createModel still makes the deck and its row, with a null
// hero.
herosystem::HeroPtr DeckSelectionWindow::heroOf(const Key& a_heroId) const {
    if (m_heroDB == nullptr) {
        return nullptr;
    }
    for (const herosystem::HeroPtr& hero : m_heroDB->Heroes()) {
        if (hero != nullptr && hero->Id() == a_heroId) {
            return hero;
        }
    }
    return nullptr;
}

// Replaces all rows. With a store holding A of faction X, a null entry, B of faction Y and C of X,
// a call for X gives the rows A and C, and a call for the null faction gives A, B and C.
void DeckSelectionWindow::createModel(const Key& a_faction) {
    m_shownFaction = a_faction;
    m_decks.clear();
    auto model = KObject::Make<kel::ui::UIItemListModel>();
    const auto stocks = m_baseState != nullptr ? m_baseState->DeckStockManager() : nullptr;
    const std::vector<DeckConfigurationPtr> configurations =
        m_deckDB != nullptr ? m_deckDB->DeckConfigurations() : std::vector<DeckConfigurationPtr>{};
    for (const DeckConfigurationPtr& configuration : configurations) {
        if (configuration == nullptr) {
            continue;
        }
        if (a_faction != Key::Null() &&
            unit::Keys::FactionKeys::DeckFaction(*configuration) != a_faction) {
            continue;
        }
        const herosystem::HeroPtr hero = heroOf(configuration->Hero());
        auto deck = std::make_shared<kel::game::unit::Deck>(
            configuration, hero,
            stocks != nullptr ? stocks->Stock(configuration->ConfigId()) : nullptr, m_unitLoader);
        // Load comes after createDeckEntry, so a row has no deck yet while its slots are being
        // connected; the slots have to read the deck when they run.
        deck::DeckEntryPtr row = createDeckEntry(configuration);
        row->Load(deck);
        // If no hero matched, or the hero is gone by the time of the click, lock gives null and
        // the button does nothing.
        const std::weak_ptr<herosystem::Hero> watched = hero;
        row->HeroButton()->Connect(this, kel::ui::Keys::Signal::Input().Released,
                                   SlotDelegate(SlotGuard(this),
                                                [this, watched](const BasicSignalParameterPtr&) {
                                                    if (const auto shown = watched.lock()) {
                                                        onHeroDetailShownSlot(shown);
                                                    }
                                                }));
        (void)model->Append(row);
        // The move empties row, so it has to follow the Append, which needs the pointer too.
        m_decks.push_back(std::move(row));
    }
    // The model is handed over once it is filled. A faction without decks still loads an empty
    // model, so the rows of the faction shown before do not remain.
    m_deckList->Load(model);
}

deck::DeckEntryPtr DeckSelectionWindow::createDeckEntry(const DeckConfigurationPtr& a_configuration) {
    auto row = KObject::Make<deck::DeckEntry>(a_configuration);
    row->SelectionMode();
    // A shared pointer captured in the slot would let the row keep itself alive through its own
    // button.
    const std::weak_ptr<deck::DeckEntry> watched = row;
    row->BuildButton()->Connect(
        this, kel::ui::Keys::Signal::Input().Released,
        SlotDelegate(SlotGuard(this), [this, watched](const BasicSignalParameterPtr&) {
            const auto shown = watched.lock();
            // The click is ignored when the row is gone, when it has no deck loaded, or when the
            // window was made without a headquarters state and so has no finish dialog.
            if (shown == nullptr || shown->Deck() == nullptr || m_finishDialog == nullptr) {
                return;
            }
            m_finishDialog->Show(shown->Deck()->Id(), shown->Deck()->RadBuyCost(),
                                 shown->DeckConfiguration()->ConfigName());
        }));
    return row;
}

void DeckSelectionWindow::onHeroDetailShownSlot(const herosystem::HeroPtr& a_hero) {
    // Loaded before it is shown, so that the window does not open on the hero of an earlier click.
    m_heroDetailWindow->Load(a_hero);
    m_heroDetailWindow->Show();
}

void DeckSelectionWindow::Hide() {
    closeDialogs();
    Frame::Hide();
}

void DeckSelectionWindow::closeDialogs() {
    // The casts bring three different pointer types to Frame for one loop. The null test inside it
    // is needed for the finish dialog, which may not exist.
    for (kel::ui::Frame* shown : {static_cast<kel::ui::Frame*>(m_insufficientRadDialog.get()),
                                  static_cast<kel::ui::Frame*>(m_finishDialog.get()),
                                  static_cast<kel::ui::Frame*>(m_heroDetailWindow.get())}) {
        if (shown != nullptr) {
            shown->Hide();
        }
    }
}

// Unlike Hide, this does not close the dialogs or hide the frame itself. The scene to pop comes
// from the virtual sceneId, so it follows the actual class of the window.
void DeckSelectionWindow::Close() {
    for (const deck::DeckEntryPtr& row : m_decks) {
        row->HideDetails();
    }
    kel::scene::SceneRequests::Pop(sceneId(), kel::scene::PopMode::Hide);
}

}  // namespace vandrel::decksystem
