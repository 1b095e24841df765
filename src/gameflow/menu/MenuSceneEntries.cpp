/*
 * Ties the menus' scene life cycle to their frames: loading makes a frame and binds it to the
 * view, showing and hiding act on that frame. The view has to be set before Load, since binding
 * happens only there. A stored faction steers two of the entries, letting one skip its menu and
 * the other apply the earlier choice without asking.
 */
#include "gameflow/menu/MenuSceneEntries.h"

#include "content/unit/Keys.h"
#include "core/basic/CompletedCompleteable.h"
#include "core/basic/KObject.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/StaticKey.h"
#include "ui/scene/SceneRequests.h"

namespace vandrel::menu {

using kel::basic::CompletedCompleteable;
using kel::basic::ICompleteable;
using kel::game::generic::ConfigurationSceneTransfer;
using kel::structure::Key;
using kel::structure::StaticKey;

namespace {

// The faction stored under "Faction"; the absent key when none is.
Key StoredFaction() {
    // A missing store and a missing entry give the same absent key, so callers need only HasValue.
    const ConfigurationSceneTransfer* store = ConfigurationSceneTransfer::Instance();
    const Key& key = unit::Keys::Faction().Faction;
    if (store == nullptr || !store->ContainsConfig(key)) {
        return Key();
    }
    return store->RetrieveConfig<Key>(key);
}

}  // namespace

// Each call makes a fresh frame and rebinds the view to it. Without a view the frame is still
// made, just not bound.
template <class FrameT, class ViewT>
void MenuSceneEntry<FrameT, ViewT>::makeFrame() {
    m_frame = kel::basic::KObject::Make<FrameT>();
    if (ViewT* view = m_view.Get()) {
        view->SetComponent(m_frame);
    }
}

const Key& CampaignSelectionSceneEntry::k_CampaignSelection() {
    return StaticKey<"CampaignSelection">();
}

// Unlike the other entries, a repeated Load keeps the frame it already has.
std::shared_ptr<ICompleteable> CampaignSelectionSceneEntry::Load() {
    if (!StoredFaction().HasValue() && m_frame == nullptr) {
        makeFrame();
    }
    return CompletedCompleteable::Make();
}

void CampaignSelectionSceneEntry::Show() {
    // The frame itself records what Load decided: none was made if a faction was already stored,
    // so the store is not read again here.
    if (m_frame != nullptr) {
        m_frame->Show();
        return;
    }
    (void)kel::scene::SceneRequests::Push(MenuScenes::BaseRoomController(), true,
                                          kel::scene::PushMode::Single);
}

const Key& MainMenuSceneEntry::k_MainMenu() {
    return MenuScenes::MainMenu();
}

std::shared_ptr<ICompleteable> MainMenuSceneEntry::Load() {
    makeFrame();
    return CompletedCompleteable::Make();
}

void MainMenuSceneEntry::Show() {
    // Before Load there is no frame, and the call does nothing.
    if (m_frame != nullptr) {
        m_frame->SetObjectEnabled(true);
    }
}

void MainMenuSceneEntry::Hide() {
    if (m_frame != nullptr) {
        m_frame->SetObjectEnabled(false);
    }
}

const Key& CraftingMenuSceneEntry::k_CraftingMenu() {
    return MenuScenes::CraftingMenu();
}

std::shared_ptr<ICompleteable> CraftingMenuSceneEntry::Load() {
    makeFrame();
    return CompletedCompleteable::Make();
}

void CraftingMenuSceneEntry::Show() {
    if (m_frame != nullptr) {
        m_frame->SetObjectEnabled(true);
    }
}

void CraftingMenuSceneEntry::Hide() {
    if (m_frame != nullptr) {
        m_frame->SetObjectEnabled(false);
    }
}

const Key& FactionSelectionSceneEntry::k_FactionSelection() {
    return StaticKey<"FactionSelection">();
}

std::shared_ptr<ICompleteable> FactionSelectionSceneEntry::Load() {
    makeFrame();
    return CompletedCompleteable::Make();
}

void FactionSelectionSceneEntry::Show() {
    if (m_frame == nullptr) {
        return;
    }
    // A local copy, since SetMainPlayerState writes the faction back to the store. On a first
    // visit the key is absent and the dialog opens; once Vuzu is chosen, the next Show applies
    // Vuzu directly.
    const Key faction = StoredFaction();
    if (faction.HasValue()) {
        m_frame->SetMainPlayerState(faction);
    } else {
        m_frame->ShowSelectionDialog(true);
    }
}

// makeFrame is defined in this source file, so other files can link against it only for the pairs
// instantiated here; a new frame and view pair needs its own line.
template class MenuSceneEntry<CampaignSelectionFrame, engine::CampaignSelectionFrameKBehavior>;
template class MenuSceneEntry<MainMenuFrame, engine::MainMenuFrameKBehavior>;
template class MenuSceneEntry<CraftingMenuFrame, engine::CraftingMenuFrameKBehavior>;
template class MenuSceneEntry<FactionSelectionFrame, engine::FactionSelectionFrameKBehavior>;

}  // namespace vandrel::menu
