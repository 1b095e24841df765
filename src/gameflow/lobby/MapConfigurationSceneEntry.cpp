/*
 * Owns the local and the network set-up of one scene and decides which of them is shown. Load
 * builds the local one at once, while the unit sprites may still be loading, and the network one
 * is built on the first press of a network button. m_networkMode records which set-up is active,
 * so that Hide reaches the right one. Both are built by makeFrame, which lets them look up the
 * deck window of another scene when they need it.
 */
#include "gameflow/lobby/MapConfigurationSceneEntry.h"

#include <utility>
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
#include "gameflow/lobby/LobbyRoom.h"
#include "gameflow/menu/MenuSceneEntries.h"
#include "headquarters/decksystem/DeckSelectionSceneEntry.h"
#include "platform/engine/Engine.h"
#include "ui/scene/SceneRequests.h"
#include "ui/ui/Keys.h"

namespace vandrel::lobby {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::ICompleteable;
using kel::basic::SlotDelegate;
using kel::structure::Key;
using kel::structure::StaticKey;

const Key& MapConfigurationSceneEntry::kMapConfiguration() {
    return StaticKey<"MapConfiguration">();
}

std::shared_ptr<ICompleteable> MapConfigurationSceneEntry::Load() {
    // A repeated Load returns the first completeable, so the set-up and its button connections are
    // made only once.
    if (m_loading != nullptr) {
        return m_loading;
    }
    std::vector<std::shared_ptr<ICompleteable>> steps;
    // Without a crafting controller there is no step to wait for, but the set-up is still built.
    if (auto* crafting = crafting::CraftingController::Instance()) {
        const auto& sprites = kel::resource::Keys::Sprite();
        const crafting::UnitBasicResourceSelector selector(
            {{StaticKey<"Unit">(), {sprites.BuildCardSprite, sprites.TypeIcon}}},
            kel::resource::ResourceSelector::UnloadMode::None);
        steps.push_back(crafting->Load(selector));
    }
    m_loading = kel::basic::KObject::Make<kel::basic::CompleteableCompressor>(steps);
    m_frame = makeFrame<MapConfigFrame>(StaticKey<"MapConfigFrame">());
    // The lookup runs at each use, since the other scene may load later than this one. Until then
    // it gives nullptr.
    m_frame->SetFactionChoice([engine = &Object().GetEngine()]() -> menu::FactionSelectionFramePtr {
        const auto* entry = engine->FindObjectOfType<menu::FactionSelectionSceneEntry>();
        return entry != nullptr ? entry->Frame() : nullptr;
    });
    // Both buttons lead to the same slot; once one has switched the mode, the other has no further
    // effect.
    for (const auto& button : {m_frame->FindPlayersButton(), m_frame->InviteFriendButton()}) {
        button->Connect(this, kel::ui::Keys::Signal::Input().Released,
                        SlotDelegate(this, &MapConfigurationSceneEntry::onNetworkGameStarted));
    }
    if (auto* view = m_frameView.Get()) {
        view->SetComponent(m_frame);
    }
    return m_loading;
}

// The constructor gets nullptr as the deck window and SetDeckChoice supplies the lookup instead.
// The trailing arguments go to the constructor unchanged: none for the local set-up, the seat for
// the network one.
template <class FrameT, class... Seat>
std::shared_ptr<FrameT> MapConfigurationSceneEntry::makeFrame(const Key& a_id, Seat&&... a_seat) {
    const auto* crafting = crafting::CraftingController::Instance();
    auto frame = kel::basic::KObject::Make<FrameT>(
        a_id, nullptr, crafting != nullptr ? crafting->UnitLoader() : nullptr,
        std::forward<Seat>(a_seat)...);
    frame->SetDeckChoice([engine = &Object().GetEngine()]() -> decksystem::DeckSelectionWindowPtr {
        const auto* entry = engine->FindObjectOfType<decksystem::DeckSelectionSceneEntry>();
        return entry != nullptr ? entry->DeckSelectionWindow() : nullptr;
    });
    return frame;
}

void MapConfigurationSceneEntry::Show() {
    m_networkMode = false;
    if (m_frame != nullptr) {
        m_frame->Show();
    }
}

void MapConfigurationSceneEntry::Hide() {
    if (m_networkMode && m_networkFrame != nullptr) {
        m_networkFrame->Hide();
    } else if (m_frame != nullptr) {
        m_frame->Hide();
    }
}

void MapConfigurationSceneEntry::onNetworkGameStarted(const BasicSignalParameterPtr&) {
    if (m_frame == nullptr || m_networkMode) {
        return;
    }
    m_networkMode = true;
    if (m_networkFrame == nullptr) {
        // The seat is read only when the frame is made, so SetSeat has to be called before the
        // first switch.
        m_networkFrame = makeFrame<MapConfigNetworkFrame>(
            StaticKey<"MapConfigNetworkFrame">(),
            m_seat.has_value() ? *m_seat : GameLobbySeat(Id().FullPath().c_str()));
        if (auto* view = m_networkFrameView.Get()) {
            view->SetComponent(m_networkFrame);
        }
    }
    // Init precedes Show so that the local player is listed before a room can be reported. It runs
    // on every switch, as the local players may have changed in between.
    m_networkFrame->Init(m_frame->PlayerConfigurations());
    m_networkFrame->Show();
    // Hides the local frame directly; this entry's own Hide would now pick the network one.
    m_frame->Hide();
}

// Unbinds the views filled by Load and onNetworkGameStarted and passes over a view that was not
// set.
void MapConfigurationSceneEntry::Unload() {
    for (auto* view : {m_frameView.Get(), m_networkFrameView.Get()}) {
        if (view != nullptr) {
            view->RemoveComponent();
        }
    }
}

}  // namespace vandrel::lobby
