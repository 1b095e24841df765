/*
 * Loads a scene in two stages. Load starts the picture request and the additive scene push, joins
 * them in a compressor and returns a completable of its own. When the joined parts are complete,
 * loadedSlot creates the window, binds it to the view and only then completes what Load returned,
 * so whoever waits on it finds Window() set.
 */
#include "content/herosystem/HeroSelectionSceneEntry.h"

#include <vector>

#include "content/crafting/CraftingController.h"
#include "content/crafting/CraftingUISceneEntry.h"
#include "content/crafting/ResourceSelectors.h"
#include "core/basic/CompleteableCompressor.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/WhenCompleted.h"
#include "core/basic/renderer/ScreenConfig.h"
#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"
#include "ui/scene/SceneRequests.h"

namespace vandrel::herosystem {

using kel::basic::ICompleteable;
using kel::basic::KObject;

const kel::structure::Key& HeroSelectionSceneEntry::kHeroSelection() {
    return kel::structure::StaticKey<"HeroSelection">();
}

std::shared_ptr<ICompleteable> HeroSelectionSceneEntry::Load() {
    kel::scene::SceneRequests::SetActive(kel::basic::renderer::ScreenConfig::Configured(Id()));
    std::vector<std::shared_ptr<ICompleteable>> parts;
    // Without a controller the push is the only part, so the load waits for that alone.
    if (crafting::CraftingController* controller = crafting::CraftingController::Instance()) {
        parts.push_back(controller->Load(crafting::HeroResourceSelector()));
    }
    parts.push_back(kel::scene::SceneRequests::Push(crafting::CraftingUISceneEntry::kCraftingUI(),
                                                    true, kel::scene::PushMode::Additive));
    // This has to exist before WhenCompleted is called: if the parts are already complete,
    // loadedSlot runs during that call and completes m_loaded.
    m_loaded = KObject::Make<kel::basic::StateCompleteable>();
    const std::shared_ptr<ICompleteable> loaded = m_loaded;
    const auto both = KObject::Make<kel::basic::CompleteableCompressor>(parts);
    (void)kel::basic::WhenCompleted(both, this,
                                    kel::basic::SlotDelegate(this, &HeroSelectionSceneEntry::loadedSlot));
    return loaded;
}

void HeroSelectionSceneEntry::loadedSlot(const kel::basic::BasicSignalParameterPtr&) {
    crafting::CraftingController* controller = crafting::CraftingController::Instance();
    m_heroSelectionWindow = KObject::Make<HeroSelectionWindow>(
        kel::structure::StaticKey<"HeroSelectionWindow">(),
        controller != nullptr ? controller->UnitSpriteRM() : nullptr);
    if (auto* view = m_heroSelectionWindowKBehavior.Get()) {
        view->SetComponent(m_heroSelectionWindow);
    } else {
        kel::debug::Logger::Error(kTag, "HeroSelectionSceneEntry has no window view");
    }
    if (m_loaded != nullptr) {
        // The local copy keeps the completable alive while its listeners run, even if one of them
        // starts another Load that replaces m_loaded.
        const auto loaded = m_loaded;
        loaded->SignalizeComplete();
    }
}

// Only the view's binding is released; the entry keeps its window, so Window() still returns it
// afterwards.
void HeroSelectionSceneEntry::Unload() {
    if (auto* view = m_heroSelectionWindowKBehavior.Get()) {
        view->RemoveComponent();
    }
}

void HeroSelectionSceneEntry::Hide() {
    // Hide can come before the load has created the window.
    if (m_heroSelectionWindow != nullptr) {
        m_heroSelectionWindow->Hide();
    }
}

}  // namespace vandrel::herosystem
