/*
 * Brings up the deck editor scene and holds back its window until what it depends on is there.
 * Load collects the completable steps, joins them into one and hooks onScenesLoadedSlot to the
 * result, which is also what the caller gets to wait on. The slot then makes the window and hands
 * it to the view, so SetWindowView has to be called before the loading completes.
 */
#include "headquarters/decksystem/DeckConfigurationSceneEntry.h"

#include <vector>

#include "battlefield/game/unit/Keys.h"
#include "content/crafting/CraftingController.h"
#include "content/crafting/CraftingUISceneEntry.h"
#include "content/crafting/ResourceSelectors.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/WhenCompleted.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/StaticKey.h"
#include "data/resource/Keys.h"
#include "headquarters/crafting/CraftingSceneEntries.h"
#include "ui/scene/SceneRequests.h"

namespace vandrel::decksystem {

using kel::basic::ICompleteable;
using kel::structure::Key;
using kel::structure::StaticKey;

const Key& DeckConfigurationSceneEntry::kDeckConfiguration() {
    return StaticKey<"DeckConfiguration">();
}

std::shared_ptr<ICompleteable> DeckConfigurationSceneEntry::Load() {
    kel::scene::SceneRequests::SetActive(kDeckConfiguration());
    const auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    // With no transfer store the faction is an empty key, and the load goes on with that.
    const Key faction = store != nullptr
                            ? store->RetrieveConfig<Key>(kel::game::unit::Keys::Faction().Faction)
                            : Key();
    std::vector<std::shared_ptr<ICompleteable>> steps;
    // Without a crafting controller this step is left out, and completion then depends on the
    // pushed UI scene alone.
    if (auto* controller = crafting::CraftingController::Instance()) {
        const auto& templates = kel::resource::Keys::Template();
        const auto& sprites = kel::resource::Keys::Sprite();
        const crafting::FactionResourceSelector selector(
            faction, true,
            {{StaticKey<"Unit">(),
              {templates.CraftingTemplate, sprites.BuildCardSprite, sprites.TypeIcon}},
             {StaticKey<"Equipment">(), {templates.CraftingModel}}},
            kel::resource::ResourceSelector::UnloadMode::None);
        steps.push_back(controller->Load(selector));
    }
    (void)kel::scene::SceneRequests::Push(crafting::UnitCraftingBGSceneEntry::kUnitCraftingBG(),
                                          false, kel::scene::PushMode::Additive);
    // Only this push joins the steps; the result of the background push is dropped, so the editor
    // does not wait for the background.
    steps.push_back(kel::scene::SceneRequests::Push(crafting::CraftingUISceneEntry::kCraftingUI(),
                                                    true, kel::scene::PushMode::Additive));
    // Held in a member as well as returned, so the joined step lives on even if the caller drops
    // its pointer.
    m_loading = kel::basic::KObject::Make<kel::basic::CompleteableCompressor>(steps);
    (void)kel::basic::WhenCompleted(m_loading, this,
                                    kel::basic::SlotDelegate(this, &DeckConfigurationSceneEntry::onScenesLoadedSlot));
    return m_loading;
}

void DeckConfigurationSceneEntry::onScenesLoadedSlot(const kel::basic::BasicSignalParameterPtr&) {
    auto* view = m_deckConfigurationWindowKBehavior.Get();
    // Without a view there is nothing to bind to, and an existing window is kept, so a further
    // completion does not build a second editor over the player's choices.
    if (view == nullptr || m_window != nullptr) {
        return;
    }
    m_window = kel::basic::KObject::Make<DeckConfigurationWindow>(kDeckConfiguration());
    view->SetComponent(m_window);
}

void DeckConfigurationSceneEntry::Unload() {
    // Only the binding to the view ends here; m_window keeps its pointer.
    if (auto* view = m_deckConfigurationWindowKBehavior.Get()) {
        view->RemoveComponent();
    }
}

}  // namespace vandrel::decksystem
