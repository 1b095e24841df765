/*
 * Brings up the headquarters scene in two stages. Load starts the resources, builds the faction's
 * state and pushes the room and top bar scenes, merging all of it into one completable. When that
 * completes, onLoaded creates the controller and the room and attaches them to the views found in
 * the loaded scenes. Show then loads the room into the controller, which does nothing until
 * onLoaded has run. The small entry for the room scene loads the resources of its own settings.
 */
#include "headquarters/base/BaseRoomSceneEntries.h"

#include <vector>

#include "content/ui/UIResourceController.h"
#include "core/basic/CompleteableCompressor.h"
#include "core/basic/CompletedCompleteable.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/basic/WhenCompleted.h"
#include "core/debug/Logger.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Engine.h"
#include "ui/scene/SceneRequests.h"

namespace vandrel::base {

using kel::basic::ICompleteable;
using kel::basic::KObject;
using kel::structure::Key;
using kel::structure::StaticKey;

// One key serves as the id of the pushed scene and of the room made in onLoaded, so the header
// text is looked up by it too.
BaseRoomControllerSceneEntry::BaseRoomControllerSceneEntry()
    : m_roomId(StaticKey<"Council.Room.Headquarter">()) {}

const Key& BaseRoomControllerSceneEntry::k_BaseRoomController() {
    return StaticKey<"BaseRoomController">();
}

std::shared_ptr<ICompleteable> BaseRoomControllerSceneEntry::Load() {
    // An assigned controller takes precedence; the singleton is the fallback. onLoaded repeats the
    // same choice, so it reads the state from the controller that was asked to build it here.
    BaseResourceController* resources = m_resourceController.Get();
    if (resources == nullptr) {
        resources = BaseResourceController::Instance();
    }
    std::vector<std::shared_ptr<ICompleteable>> steps;
    steps.push_back(ui::UIResourceController::Instance().InitBaseResources());
    // The state is built before either scene is pushed, although it stands later in the list of
    // steps; the list is not the order in which the work starts.
    std::shared_ptr<ICompleteable> state =
        resources != nullptr ? resources->LoadProgressSystem() : nullptr;
    std::shared_ptr<ICompleteable> room =
        kel::scene::SceneRequests::Push(m_roomId, false, kel::scene::PushMode::Additive);
    steps.push_back(kel::scene::SceneRequests::Push(BaseUISceneEntry::k_BaseUI(), true,
                                                    kel::scene::PushMode::Additive));
    steps.push_back(std::move(state));
    steps.push_back(std::move(room));
    // onLoaded hangs on the same completable that the caller receives, so it is tied to the
    // resources, the state and both scenes together.
    auto loaded = KObject::Make<kel::basic::CompleteableCompressor>(steps);
    (void)kel::basic::WhenCompleted(
        loaded, this, kel::basic::SlotDelegate(this, &BaseRoomControllerSceneEntry::onLoaded));
    return loaded;
}

void BaseRoomControllerSceneEntry::onLoaded(const kel::basic::BasicSignalParameterPtr&) {
    // The controller doubles as the mark that setup was done; a further completion keeps the
    // existing controller, room and connections.
    if (m_controller != nullptr) {
        return;
    }
    BaseResourceController* resources = m_resourceController.Get();
    if (resources == nullptr) {
        resources = BaseResourceController::Instance();
    }
    const BaseStateManagerPtr state =
        resources != nullptr ? resources->BaseStateManager() : nullptr;
    // A missing state is logged but does not stop the setup: the controller is made with null, and
    // the room can still be shown.
    if (state == nullptr) {
        kel::debug::Logger::Error("BaseRoomControllerSceneEntry",
                                  "BaseRoomControllerSceneEntry has no headquarters state; the "
                                  "top bar shows no Rad");
    }
    m_controller = KObject::Make<BaseRoomController>(k_BaseRoomController(), state);
    if (auto* view = m_controllerView.Get()) {
        view->SetComponent(m_controller);
    }
    m_room = KObject::Make<BaseRoom>(m_roomId);
    const platform::Engine& engine = platform::Engine::Current();
    // Looked up by type at this point because the view belongs to a scene that Load has only just
    // pushed. Without one the room still exists, but no view is attached to it.
    m_roomView = engine.FindObjectOfType<engine::BaseRoomKBehavior>();
    if (auto* view = m_roomView.Get()) {
        view->SetComponent(m_room);
    } else {
        kel::debug::Logger::Error(
            "BaseRoomControllerSceneEntry",
            kel::Format("BaseRoomControllerSceneEntry finds no room view for {0}", m_roomId));
    }
    // A missing top bar view is passed over without a log entry; its component still exists inside
    // the controller.
    if (auto* bar = engine.FindObjectOfType<engine::BaseUIKBehavior>()) {
        bar->SetComponent(m_controller->BaseUI());
    }
}

void BaseRoomControllerSceneEntry::Show() {
    if (m_controller != nullptr) {
        // Load reads the terminals and the current setting at this moment. Terminals added to the
        // room later get no marker until the next Show.
        m_controller->Load(m_room);
    }
}

const Key& BaseRoomSceneEntry::k_BaseRoom() {
    return StaticKey<"BaseRoom">();
}

std::shared_ptr<ICompleteable> BaseRoomSceneEntry::Load() {
    const engine::BaseRoomKBehavior* view = m_roomView.Get();
    // Without a view the request goes out with an empty list of settings, so the room's resources
    // are still asked for by id.
    return ui::UIResourceController::Instance().InitBaseRoomResources(
        m_id, view != nullptr ? view->BaseRoomSettingIds() : std::vector<Key>{});
}

// Names the top bar's scene; the room controller's entry pushes it by this key.
const Key& BaseUISceneEntry::k_BaseUI() {
    return StaticKey<"BaseUI">();
}

}  // namespace vandrel::base
