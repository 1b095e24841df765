/*
 * Turns button releases in four menu frames into scene changes, and hands the chosen faction on to
 * later scenes. The constructors make the child components under fixed keys and connect button
 * releases to private slots. Those slots push a scene, replace the current one on the scene stack,
 * or store the faction in the scene transfer store, where the menu scene entries read it back.
 * Only the faction picker keeps a mode between calls: it decides whether a choice is stored or
 * announced through a signal.
 */
#include "gameflow/menu/MenuFrames.h"

#include "content/unit/Keys.h"
#include "core/basic/KObject.h"
#include "core/basic/ReferenceSignalParameter.h"
#include "core/basic/SlotDelegate.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/StaticKey.h"
#include "ui/scene/SceneRequests.h"
#include "ui/scene/SceneStack.h"
#include "ui/ui/Keys.h"

namespace vandrel::menu {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::SlotDelegate;
using kel::scene::PopMode;
using kel::scene::PushMode;
using kel::scene::SceneRequests;
using kel::structure::Key;
using kel::structure::StaticKey;

namespace {

kel::ui::ButtonPtr MakeButton(const Key& a_id) {
    return KObject::Make<kel::ui::Button>(a_id);
}

// Frame is deduced from both the pointer and the slot, so the slot must be declared in the very
// class whose constructor passes this; one inherited from a base class would not deduce.
template <class Frame>
void OnReleased(Frame* a_frame, const kel::ui::ButtonPtr& a_button,
                void (Frame::*a_slot)(const BasicSignalParameterPtr&)) {
    a_button->Connect(a_frame, kel::ui::Keys::Signal::Input().Released,
                      SlotDelegate(a_frame, a_slot));
}

// StoredFaction in the menu scene entries reads the same key back as a Key, so key and value type
// must stay in step on both sides. Without a store the choice is dropped silently.
void StoreFaction(const Key& a_faction) {
    if (auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance()) {
        store->InsertConfig(unit::Keys::Faction().Faction, a_faction);
    }
}

// The result of Replace is discarded and a missing stack is ignored, so callers cannot tell
// whether the scene changed.
void ReplaceScene(const Key& a_id, bool a_configure, const Key& a_toReplace) {
    if (auto* stack = kel::scene::SceneStack::Instance()) {
        (void)stack->Replace(a_id, a_configure, a_toReplace, PopMode::Hide);
    }
}

}  // namespace

const Key& MenuScenes::BaseRoomController() {
    return StaticKey<"BaseRoomController">();
}
// MainMenuSceneEntry takes its own id from here, so the slots and the entry cannot drift apart
// when the string changes.
const Key& MenuScenes::MainMenu() {
    return StaticKey<"MainMenu">();
}
const Key& MenuScenes::CraftingMenu() {
    return StaticKey<"CraftingMenu">();
}
const Key& MenuScenes::MapConfiguration() {
    return StaticKey<"MapConfiguration">();
}
const Key& MenuScenes::DeckOverview() {
    return StaticKey<"DeckOverview">();
}
const Key& MenuScenes::UnitConfigurationOverview() {
    return StaticKey<"UnitConfigurationOverview">();
}

CampaignSelectionFrame::CampaignSelectionFrame()
    : Frame(StaticKey<"CampaignSelectionFrame">()),
      m_councilPlayerButton(MakeButton(StaticKey<"CouncilPlayerButton">())),
      m_vuzuPlayerButton(MakeButton(StaticKey<"VuzuPlayerButton">())) {
    OnReleased(this, m_councilPlayerButton, &CampaignSelectionFrame::councilSlot);
    OnReleased(this, m_vuzuPlayerButton, &CampaignSelectionFrame::vuzuSlot);
}

// The faction is stored before the push, so whatever the push sets off can already read it.
void CampaignSelectionFrame::councilSlot(const BasicSignalParameterPtr&) {
    StoreFaction(unit::Keys::Faction().Council);
    (void)SceneRequests::Push(MenuScenes::BaseRoomController(), true, PushMode::Single);
}

void CampaignSelectionFrame::vuzuSlot(const BasicSignalParameterPtr&) {
    StoreFaction(unit::Keys::Faction().Vuzu);
    (void)SceneRequests::Push(MenuScenes::BaseRoomController(), true, PushMode::Single);
}

MainMenuFrame::MainMenuFrame()
    : Frame(StaticKey<"MainMenuFrame">()),
      m_multiplayerButton(MakeButton(StaticKey<"MultiplayerButton">())),
      m_craftingButton(MakeButton(StaticKey<"CraftingButton">())),
      m_campaignButton(MakeButton(StaticKey<"CampaignButton">())) {
    OnReleased(this, m_multiplayerButton, &MainMenuFrame::multiplayerSlot);
    OnReleased(this, m_craftingButton, &MainMenuFrame::craftingSlot);
    OnReleased(this, m_campaignButton, &MainMenuFrame::campaignSlot);
}

void MainMenuFrame::multiplayerSlot(const BasicSignalParameterPtr&) {
    ReplaceScene(MenuScenes::MapConfiguration(), true, MenuScenes::MainMenu());
}

// CraftingMenuFrame::Close makes the opposite swap, with the configure flag off.
void MainMenuFrame::craftingSlot(const BasicSignalParameterPtr&) {
    ReplaceScene(MenuScenes::CraftingMenu(), true, MenuScenes::MainMenu());
}

// Stores no faction, unlike the campaign selection's slots; what the transfer store holds, for
// instance from SetMainPlayerState, stays as it was.
void MainMenuFrame::campaignSlot(const BasicSignalParameterPtr&) {
    (void)SceneRequests::Push(MenuScenes::BaseRoomController(), true, PushMode::Single);
}

CraftingMenuFrame::CraftingMenuFrame()
    : Frame(StaticKey<"CraftingMenuFrame">()),
      m_deckOverviewButton(MakeButton(StaticKey<"DeckOverviewButton">())),
      m_unitConfigurationOverviewButton(
          MakeButton(StaticKey<"UnitConfigurationOverviewButton">())),
      m_partOverviewButton(MakeButton(StaticKey<"PartOverviewButton">())) {
    OnReleased(this, m_deckOverviewButton, &CraftingMenuFrame::deckOverviewSlot);
    OnReleased(this, m_unitConfigurationOverviewButton,
               &CraftingMenuFrame::unitConfigurationOverviewSlot);
}

// Leaves by swapping scenes; the base class's Close is not called.
void CraftingMenuFrame::Close() {
    ReplaceScene(MenuScenes::MainMenu(), false, MenuScenes::CraftingMenu());
}

void CraftingMenuFrame::deckOverviewSlot(const BasicSignalParameterPtr&) {
    (void)SceneRequests::Push(MenuScenes::DeckOverview(), true, PushMode::Additive);
}

void CraftingMenuFrame::unitConfigurationOverviewSlot(const BasicSignalParameterPtr&) {
    (void)SceneRequests::Push(MenuScenes::UnitConfigurationOverview(), false, PushMode::Single);
}

FactionSelectionFrame::FactionSelectionFrame()
    : Frame(StaticKey<"FactionSelectionFrame">()),
      m_selectionFrame(KObject::Make<kel::ui::Frame>(StaticKey<"SelectionFrame">())),
      m_logo(KObject::Make<kel::mvc::KComponent>(StaticKey<"Logo ">())),
      m_councilOverviewButton(MakeButton(StaticKey<"CouncilOverviewButton">())),
      m_vuzuOverviewButton(MakeButton(StaticKey<"VuzuOverviewButton">())),
      m_councilPlayer(KObject::Make<kel::ui::Frame>(StaticKey<"CouncilPlayer">())),
      m_vuzuPlayer(KObject::Make<kel::ui::Frame>(StaticKey<"VuzuPlayer">())),
      m_councilPlayerButton(MakeButton(StaticKey<"CouncilPlayerButton">())),
      m_vuzuPlayerButton(MakeButton(StaticKey<"VuzuPlayerButton">())),
      m_selected(this) {
    // Registers the signal under its key, while choose emits through the member directly.
    addSignal(k_Selected(), m_selected);
    OnReleased(this, m_councilOverviewButton, &FactionSelectionFrame::councilOverviewSlot);
    OnReleased(this, m_vuzuOverviewButton, &FactionSelectionFrame::vuzuOverviewSlot);
    // Both player buttons share one slot, because pressing either just reopens the choice.
    OnReleased(this, m_councilPlayerButton, &FactionSelectionFrame::playerSlot);
    OnReleased(this, m_vuzuPlayerButton, &FactionSelectionFrame::playerSlot);
}

const Key& FactionSelectionFrame::k_Selected() {
    return StaticKey<"Selected">();
}

void FactionSelectionFrame::Show() {
    SetObjectEnabled(true);
}

// The mode stays set until the next call and is what choose looks at when an overview button is
// released, so it has to be right before the selection frame appears.
void FactionSelectionFrame::ShowSelectionDialog(bool a_mainPlayer) {
    m_mainPlayer = a_mainPlayer;
    Show();
    m_selectionFrame->Show();
}

// Also called from outside a choice, when FactionSelectionSceneEntry::Show finds a stored faction.
// It leaves the mode and CurrentFaction alone and emits nothing.
void FactionSelectionFrame::SetMainPlayerState(const Key& a_faction) {
    m_logo->SetObjectEnabled(false);
    m_selectionFrame->Hide();
    // Only Council is tested for: with Vuzu, council is false, so the Council player frame is
    // disabled and the Vuzu one enabled. An absent key would take the same path, so callers check
    // for a value first.
    const bool council = a_faction == unit::Keys::Faction().Council;
    m_councilPlayer->SetObjectEnabled(council);
    m_vuzuPlayer->SetObjectEnabled(!council);
    StoreFaction(a_faction);
}

void FactionSelectionFrame::choose(const Key& a_faction) {
    if (m_mainPlayer) {
        SetMainPlayerState(a_faction);
        return;
    }
    // Hidden before the emit, so a listener that opens the dialog again does not have it closed
    // behind its back.
    m_selectionFrame->Hide();
    // Set before the emit, so a listener that asks CurrentFaction sees the new choice, which is
    // also the boxed value the signal carries.
    m_currentFaction = a_faction;
    m_selected.Emit(std::make_shared<kel::basic::ReferenceSignalParameter>(
        kel::Box(m_currentFaction), this));
}

void FactionSelectionFrame::councilOverviewSlot(const BasicSignalParameterPtr&) {
    choose(unit::Keys::Faction().Council);
}

void FactionSelectionFrame::vuzuOverviewSlot(const BasicSignalParameterPtr&) {
    choose(unit::Keys::Faction().Vuzu);
}

// Passing true also puts the frame back into main-player mode, even if the dialog was last opened
// for another player. Under any other top scene the release has no effect.
void FactionSelectionFrame::playerSlot(const BasicSignalParameterPtr&) {
    if (SceneRequests::TopId() == MenuScenes::MainMenu()) {
        ShowSelectionDialog(true);
    }
}

}  // namespace vandrel::menu
