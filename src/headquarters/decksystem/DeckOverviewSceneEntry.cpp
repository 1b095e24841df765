/*
 * Makes the deck overview window once the deck list scene has loaded, then shows, hides and
 * unbinds it as the scene does. The window pointer stays null until loading completes, so Show
 * returns at once before that and Hide skips the window's part. The hero detail view is held only
 * between Show and Hide.
 */
#include "headquarters/decksystem/DeckOverviewSceneEntry.h"

#include "content/crafting/CraftingController.h"
#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"
#include "headquarters/base/BaseResourceController.h"

namespace vandrel::decksystem {

using kel::structure::Key;
using kel::structure::StaticKey;

const Key& DeckOverviewSceneEntry::kDeckOverview() {
    return StaticKey<"DeckOverview">();
}

void DeckOverviewSceneEntry::onDeckListSceneLoadedSlot() {
    const auto* crafting = crafting::CraftingController::Instance();
    const auto* base = base::BaseResourceController::Instance();
    // A missing controller passes null for what it would supply, so the window is made in that
    // case too.
    m_deckOverview = kel::basic::KObject::Make<DeckOverviewWindow>(
        StaticKey<"DeckOverviewWindow">(), this,
        crafting != nullptr ? crafting->DeckConfigurationDB() : nullptr,
        crafting != nullptr ? crafting->UnitLoader() : nullptr,
        crafting != nullptr ? crafting->HeroDB() : nullptr,
        crafting != nullptr ? crafting->UnitSpriteRM() : nullptr,
        base != nullptr ? base->BaseStateManager() : nullptr);
    if (auto* view = m_overviewWindowKBehavior.Get()) {
        view->SetComponent(m_deckOverview);
    }
}

void DeckOverviewSceneEntry::Show() {
    if (m_deckOverview == nullptr) {
        return;
    }
    if (auto* heroView = heroDetailWindowView()) {
        if (heroView->KComponent() != nullptr) {
            heroView->RemoveComponent();
        }
        heroView->SetComponent(m_deckOverview->HeroDetailWindow());
    }
    // Set before the next line, which reads the faction back through activeFaction().
    setActiveFaction(storedFaction());
    m_deckOverview->Show(activeFaction());
}

void DeckOverviewSceneEntry::Hide() {
    if (m_deckOverview != nullptr) {
        // Hidden first, while its view is still bound to it.
        m_deckOverview->HeroDetailWindow()->Hide();
    }
    if (auto* heroView = heroDetailWindowView()) {
        heroView->RemoveComponent();
    }
    if (m_deckOverview != nullptr) {
        m_deckOverview->Hide();
    }
}

void DeckOverviewSceneEntry::Unload() {
    // Only the view lets go here; m_deckOverview keeps its pointer to the window.
    if (auto* view = m_overviewWindowKBehavior.Get()) {
        view->RemoveComponent();
    }
}

}  // namespace vandrel::decksystem
