/*
 * Loads what a deck list needs and hands over to the derived entry once that is done. Load joins
 * the faction's resources, the hero detail scene and the headquarters state into one completeable,
 * whose completion runs loadedSlot and through it onDeckListSceneLoadedSlot. LoadFaction can also
 * be called on its own for further factions and adds to the same list of loaded ones.
 */
#include "headquarters/decksystem/AbstractDeckListSceneEntry.h"

#include "battlefield/game/unit/Keys.h"
#include "content/crafting/CraftingController.h"
#include "content/crafting/ResourceSelectors.h"
#include "content/herosystem/HeroDetailWindowSceneEntry.h"
#include "core/basic/CompleteableCompressor.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/WhenCompleted.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/StaticKey.h"
#include "data/resource/Keys.h"
#include "headquarters/base/BaseResourceController.h"
#include "platform/engine/Engine.h"
#include "ui/scene/SceneRequests.h"

namespace vandrel::decksystem {

using kel::basic::ICompleteable;
using kel::structure::Key;
using kel::structure::StaticKey;

Key AbstractDeckListSceneEntry::storedFaction() {
    const auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    // Without a store the result is an empty key, and Load goes on with that as the active
    // faction.
    return store != nullptr ? store->RetrieveConfig<Key>(kel::game::unit::Keys::Faction().Faction)
                            : Key();
}

std::shared_ptr<ICompleteable> AbstractDeckListSceneEntry::Load() {
    m_activeFaction = storedFaction();
    std::vector<std::shared_ptr<ICompleteable>> steps;
    steps.push_back(LoadFaction(m_activeFaction));
    steps.push_back(kel::scene::SceneRequests::Push(
        herosystem::HeroDetailWindowSceneEntry::kHeroDetailWindow(), true,
        kel::scene::PushMode::Additive));
    if (auto* controller = base::BaseResourceController::Instance()) {
        steps.push_back(controller->LoadProgressSystem());
    }
    m_loading = kel::basic::KObject::Make<kel::basic::CompleteableCompressor>(steps);
    (void)kel::basic::WhenCompleted(m_loading, this,
                                    kel::basic::SlotDelegate(this, &AbstractDeckListSceneEntry::loadedSlot));
    return m_loading;
}

void AbstractDeckListSceneEntry::loadedSlot(const kel::basic::BasicSignalParameterPtr&) {
    // The entry is looked up here and not in Load because the pushed scene has to be loaded first.
    // When none is found, the view reference is left as it was and the derived hook still runs.
    if (const auto* heroEntry =
            Object().GetEngine().FindObjectOfType<herosystem::HeroDetailWindowSceneEntry>()) {
        m_heroDetailWindowBehavior = heroEntry->HeroDetailWindow();
        // The deck list decides when the hero detail window shows: hidden until a row's hero
        // is asked for, whatever the shared scene's object shows.
        if (auto* view = m_heroDetailWindowBehavior.Get()) {
            view->SetModelMode(true);
        }
    }
    onDeckListSceneLoadedSlot();
}

std::shared_ptr<ICompleteable> AbstractDeckListSceneEntry::LoadFaction(const Key& a_faction) {
    // Recorded before the controller is looked up, so a faction counts even when null is returned.
    // Asking twice lists it twice: faction A from Load and again from LoadFaction gives A, A.
    m_loadedFactions.push_back(a_faction);
    auto* crafting = crafting::CraftingController::Instance();
    if (crafting == nullptr) {
        return nullptr;
    }
    const auto& sprites = kel::resource::Keys::Sprite();
    const crafting::FactionResourceSelector selector(
        a_faction, true, {{StaticKey<"Unit">(), {sprites.BuildCardSprite, sprites.TypeIcon}}},
        kel::resource::ResourceSelector::UnloadMode::None);
    return crafting->Load(selector);
}

}  // namespace vandrel::decksystem
