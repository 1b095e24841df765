/*
 * Brings up the configuration overview scene in two stages. Load starts the asset load, the
 * additive scenes and the headquarters state, and gathers the completables to wait for into one.
 * When that completes, onScenesLoadedSlot makes the window and binds it to the view, which must
 * have been set through SetWindowView by then. Unload takes the window off the view again.
 */
#include "headquarters/crafting/UnitConfigurationOverviewSceneEntry.h"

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
#include "headquarters/base/BaseResourceController.h"
#include "headquarters/crafting/CraftingSceneEntries.h"
#include "platform/engine/SceneObject.h"
#include "ui/scene/SceneRequests.h"

namespace vandrel::crafting {

using kel::basic::ICompleteable;
using kel::structure::Key;
using kel::structure::StaticKey;

const Key& UnitConfigurationOverviewSceneEntry::kUnitConfigurationOverview() {
    return StaticKey<"UnitConfigurationOverview">();
}

std::shared_ptr<ICompleteable> UnitConfigurationOverviewSceneEntry::Load() {
    kel::scene::SceneRequests::SetActive(kUnitConfigurationOverview());
    const auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    const Key faction = store != nullptr
                            ? store->RetrieveConfig<Key>(kel::game::unit::Keys::Faction().Faction)
                            : Key();
    // Holds what the window has to wait for; a controller that does not exist adds no step, so the
    // load goes on without its part.
    std::vector<std::shared_ptr<ICompleteable>> steps;
    if (auto* crafting = CraftingController::Instance()) {
        const auto& templates = kel::resource::Keys::Template();
        const FactionResourceSelector selector(
            faction, true,
            {{StaticKey<"Unit">(),
              {templates.CraftingTemplate, kel::resource::Keys::Sprite().TypeIcon}},
             {StaticKey<"Equipment">(), {templates.CraftingModel}}},
            kel::resource::ResourceSelector::UnloadMode::None);
        // The surroundings pushed next are not among the steps: their push result is dropped, so
        // the window does not wait for them.
        steps.push_back(crafting->Load(selector));
    }
    (void)kel::scene::SceneRequests::Push(UnitCraftingBGSceneEntry::kUnitCraftingBG(), false,
                                          kel::scene::PushMode::Additive);
    // This push is waited for, so the crafting UI scene is part of what must complete before the
    // window is bound.
    steps.push_back(kel::scene::SceneRequests::Push(CraftingUISceneEntry::kCraftingUI(), true,
                                                    kel::scene::PushMode::Additive));
    if (auto* base = base::BaseResourceController::Instance()) {
        steps.push_back(base->LoadProgressSystem());
    }
    // Kept as a member so that the combined completable lives on with the entry, even if the
    // caller drops the returned pointer.
    m_loading = kel::basic::KObject::Make<kel::basic::CompleteableCompressor>(steps);
    (void)kel::basic::WhenCompleted(m_loading, this,
                                    kel::basic::SlotDelegate(this, &UnitConfigurationOverviewSceneEntry::onScenesLoadedSlot));
    return m_loading;
}

void UnitConfigurationOverviewSceneEntry::onScenesLoadedSlot(
    const kel::basic::BasicSignalParameterPtr&) {
    auto* view = m_unitConfigurationOverviewWindowKBehavior.Get();
    // With no view there is nothing to bind to, and a window that already exists is not replaced
    // by a second one.
    if (view == nullptr || m_unitConfigurationOverviewWindow != nullptr) {
        return;
    }
    m_unitConfigurationOverviewWindow =
        kel::basic::KObject::Make<UnitConfigurationOverviewWindow>(Key(view->Object().Name()));
    view->SetComponent(m_unitConfigurationOverviewWindow);
}

void UnitConfigurationOverviewSceneEntry::Unload() {
    if (auto* view = m_unitConfigurationOverviewWindowKBehavior.Get()) {
        // Only the binding ends here; m_unitConfigurationOverviewWindow keeps its window.
        view->RemoveComponent();
    }
}

}  // namespace vandrel::crafting
