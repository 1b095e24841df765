/*
 * Carries a unit or a design from the scene transfer store into a crafting window, in two stages.
 * Load keeps the hand-over in members and starts the asset and scene loads; onScenesLoadedSlot
 * reads those members once the joined loads complete, builds the window and gives it the unit. The
 * view has to be set through SetWindowView before that moment, or no window is made.
 */
#include "headquarters/crafting/UnitCraftingSceneEntry.h"

#include <vector>

#include "battlefield/game/configuration/DBInsertUnitConfiguration.h"
#include "battlefield/game/configuration/UnitConfiguration.h"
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
#include "platform/engine/SceneObject.h"
#include "ui/scene/SceneRequests.h"

namespace vandrel::crafting {

using kel::basic::ICompleteable;
using kel::game::configuration::AbstractUnitConfiguration;
using kel::structure::Key;
using kel::structure::StaticKey;

const Key& UnitCraftingSceneEntry::kUnitCrafting() {
    return StaticKey<"UnitCrafting">();
}

std::shared_ptr<ICompleteable> UnitCraftingSceneEntry::Load() {
    kel::scene::SceneRequests::SetActive(kUnitCrafting());
    const auto& keys = kel::game::unit::Keys::Configuration();
    const auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance();
    // Both members are cleared first, so a hand-over from an earlier Load cannot reach the window
    // when the store has nothing new.
    m_unit = nullptr;
    m_unitConfiguration = nullptr;
    // The unit key decides the branch by its presence alone: if it is there but holds null, the
    // configuration key is not consulted and both members stay null.
    if (store != nullptr && store->ContainsConfig(keys.TransferredActor)) {
        m_unit = store->RetrieveConfig<kel::game::unit::ActorPtr>(keys.TransferredActor);
        if (m_unit != nullptr) {
            m_unitConfiguration = m_unit->UnitConfiguration();
        }
    } else if (store != nullptr) {
        m_unitConfiguration = store->RetrieveConfig<std::shared_ptr<AbstractUnitConfiguration>>(
            keys.TransferredConfiguration);
    }
    std::vector<std::shared_ptr<ICompleteable>> steps;
    if (auto* crafting = CraftingController::Instance()) {
        const auto& templates = kel::resource::Keys::Template();
        const auto& sprites = kel::resource::Keys::Sprite();
        // Without a configuration the selector is built for an empty unit type key.
        const UnitTypeResourceSelector selector(
            m_unitConfiguration != nullptr ? m_unitConfiguration->UnitTypeId() : Key(),
            {{StaticKey<"Unit">(), {templates.CraftingTemplate, sprites.TypeIcon}},
             {StaticKey<"Equipment">(), {templates.CraftingModel, sprites.CraftingCardSprite}}},
            kel::resource::ResourceSelector::UnloadMode::None);
        steps.push_back(crafting->Load(selector));
    }
    (void)kel::scene::SceneRequests::Push(UnitCraftingBGSceneEntry::kUnitCraftingBG(), false,
                                          kel::scene::PushMode::Additive);
    // Only this push joins the steps. The background push above has its result dropped, so the
    // window does not wait for the background scene.
    steps.push_back(kel::scene::SceneRequests::Push(CraftingUISceneEntry::kCraftingUI(), true,
                                                    kel::scene::PushMode::Additive));
    m_loading = kel::basic::KObject::Make<kel::basic::CompleteableCompressor>(steps);
    (void)kel::basic::WhenCompleted(m_loading, this,
                                    kel::basic::SlotDelegate(this, &UnitCraftingSceneEntry::onScenesLoadedSlot));
    return m_loading;
}

void UnitCraftingSceneEntry::onScenesLoadedSlot(const kel::basic::BasicSignalParameterPtr&) {
    auto* view = m_unitCraftingWindowKBehavior.Get();
    // Keeps a second completion from building another window over the one already bound.
    if (view == nullptr || m_unitCraftingWindow != nullptr) {
        return;
    }
    m_unitCraftingWindow =
        kel::basic::KObject::Make<UnitCraftingWindow>(Key(view->Object().Name()));
    view->SetComponent(m_unitCraftingWindow);
    // A live unit wins because it may be used as it is; the two casts then tell a stored design
    // from a new one. If none matches, the window stays bound but empty.
    if (m_unit != nullptr) {
        m_unitCraftingWindow->UseUnit(m_unit);
    } else if (const auto stored = std::dynamic_pointer_cast<kel::game::configuration::UnitConfiguration>(
                   m_unitConfiguration)) {
        m_unitCraftingWindow->LoadUnit(stored);
    } else if (const auto created =
                   std::dynamic_pointer_cast<kel::game::configuration::DBInsertUnitConfiguration>(
                       m_unitConfiguration)) {
        m_unitCraftingWindow->LoadDefaultUnit(created);
    }
}

void UnitCraftingSceneEntry::Unload() {
    if (auto* view = m_unitCraftingWindowKBehavior.Get()) {
        view->RemoveComponent();
    }
}

}  // namespace vandrel::crafting
