/*
 * Makes the deck choice window when the deck list loads are done and joins it to two views. The
 * window view is bound once, in the load slot, and released in Unload; the shared hero detail view
 * is bound in Show and released in Hide. Before the load slot has run there is no window, so Show
 * does nothing.
 */
#include "headquarters/decksystem/DeckSelectionSceneEntry.h"

#include "content/crafting/CraftingController.h"
#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"
#include "headquarters/base/BaseResourceController.h"

namespace vandrel::decksystem {

using kel::structure::Key;
using kel::structure::StaticKey;

const Key& DeckSelectionSceneEntry::kDeckSelection() {
    return StaticKey<"DeckSelection">();
}

// A missing controller gives null arguments instead of stopping here: without a deck store the
// window lists no decks, and without a headquarters state it has no finish dialog.
void DeckSelectionSceneEntry::onDeckListSceneLoadedSlot() {
    const auto* crafting = crafting::CraftingController::Instance();
    const auto* base = base::BaseResourceController::Instance();
    m_deckSelection = kel::basic::KObject::Make<decksystem::DeckSelectionWindow>(
        StaticKey<"DeckSelectionWindow">(), this,
        crafting != nullptr ? crafting->DeckConfigurationDB() : nullptr,
        crafting != nullptr ? crafting->UnitLoader() : nullptr,
        crafting != nullptr ? crafting->HeroDB() : nullptr,
        crafting != nullptr ? crafting->UnitSpriteRM() : nullptr,
        base != nullptr ? base->BaseStateManager() : nullptr);
    if (auto* view = m_selectionWindowKBehavior.Get()) {
        view->SetComponent(m_deckSelection);
    }
}

void DeckSelectionSceneEntry::Show() {
    if (m_deckSelection == nullptr) {
        return;
    }
    if (auto* heroView = heroDetailWindowView()) {
        if (heroView->KComponent() != nullptr) {
            heroView->RemoveComponent();
        }
        heroView->SetComponent(m_deckSelection->HeroDetailWindow());
    }
}

void DeckSelectionSceneEntry::Hide() {
    // The hero detail view is let go even when no window was made.
    if (auto* heroView = heroDetailWindowView()) {
        heroView->RemoveComponent();
    }
    if (m_deckSelection != nullptr) {
        m_deckSelection->Hide();
    }
}

void DeckSelectionSceneEntry::Unload() {
    if (auto* view = m_selectionWindowKBehavior.Get()) {
        view->RemoveComponent();
    }
}

}  // namespace vandrel::decksystem
