/*
 * Loads what the local lobby needs and binds its frame to the view once everything has arrived.
 * Load folds its steps into one completeable, which the caller gets back, and loadedSlot runs when
 * that completes and fills m_frame. Show and Hide pass through m_frame and do nothing while it is
 * null. The rest of the class works on the abstract frame, so a derived entry can put in another
 * lobby through createConfigFrame.
 */
#include "gameflow/lobby/MissionMapConfigurationSceneEntry.h"

#include <vector>

#include "content/crafting/CraftingController.h"
#include "content/crafting/ResourceSelectors.h"
#include "core/basic/CompleteableCompressor.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/WhenCompleted.h"
#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"
#include "data/resource/Keys.h"
#include "gameflow/lobby/MissionMapConfigFrame.h"
#include "headquarters/decksystem/DeckSelectionSceneEntry.h"
#include "platform/engine/Engine.h"
#include "ui/scene/SceneRequests.h"

namespace vandrel::lobby {

using kel::basic::ICompleteable;
using kel::structure::Key;
using kel::structure::StaticKey;

const Key& MissionMapConfigurationSceneEntry::kMissionMapConfiguration() {
    return StaticKey<"MissionMapConfiguration">();
}

std::shared_ptr<ICompleteable> MissionMapConfigurationSceneEntry::Load() {
    std::vector<std::shared_ptr<ICompleteable>> steps;
    steps.push_back(kel::scene::SceneRequests::Push(
        decksystem::DeckSelectionSceneEntry::kDeckSelection(), true,
        kel::scene::PushMode::Additive));
    // Without a crafting controller the sprites are left out and the pushed scene is the only step
    // waited for.
    if (auto* crafting = crafting::CraftingController::Instance()) {
        const auto& sprites = kel::resource::Keys::Sprite();
        const crafting::UnitBasicResourceSelector selector(
            {{StaticKey<"Unit">(), {sprites.BuildCardSprite, sprites.TypeIcon}}},
            kel::resource::ResourceSelector::UnloadMode::None);
        steps.push_back(crafting->Load(selector));
    }
    m_loading = kel::basic::KObject::Make<kel::basic::CompleteableCompressor>(steps);
    (void)kel::basic::WhenCompleted(m_loading, this,
                                    kel::basic::SlotDelegate(this, &MissionMapConfigurationSceneEntry::loadedSlot));
    return m_loading;
}

void MissionMapConfigurationSceneEntry::loadedSlot(const kel::basic::BasicSignalParameterPtr&) {
    decksystem::DeckSelectionWindowPtr window;
    // The lookup waits for this slot because the pushed scene's entry is needed. If it is not
    // found, the error is logged and the frame is still made, with a null window.
    if (const auto* choice =
            Object().GetEngine().FindObjectOfType<decksystem::DeckSelectionSceneEntry>()) {
        window = choice->DeckSelectionWindow();
    }
    if (window == nullptr) {
        kel::debug::Logger::Error(Id().FullPath(),
                                  "The deck choice is not loaded; no deck can be chosen");
    }
    m_frame = createConfigFrame(window);
    if (auto* view = m_frameView.Get(); view != nullptr && m_frame != nullptr) {
        view->SetComponent(m_frame);
    }
}

std::shared_ptr<AbstractMissionMapConfigFrame> MissionMapConfigurationSceneEntry::createConfigFrame(
    const decksystem::DeckSelectionWindowPtr& a_window) {
    const auto* crafting = crafting::CraftingController::Instance();
    return kel::basic::KObject::Make<MissionMapConfigFrame>(
        StaticKey<"MissionMapConfigFrame">(), a_window,
        crafting != nullptr ? crafting->UnitLoader() : nullptr);
}

void MissionMapConfigurationSceneEntry::Show() {
    // A Show that comes before loadedSlot has made the frame is lost, since loadedSlot does not
    // repeat it: show the scene after Load has completed.
    if (m_frame != nullptr) {
        m_frame->Show();
    }
}

void MissionMapConfigurationSceneEntry::Hide() {
    if (m_frame != nullptr) {
        m_frame->Hide();
    }
}

void MissionMapConfigurationSceneEntry::Unload() {
    // Only the view lets go here; m_frame keeps the frame until the next loadedSlot replaces it.
    if (auto* view = m_frameView.Get()) {
        view->RemoveComponent();
    }
}

}  // namespace vandrel::lobby
