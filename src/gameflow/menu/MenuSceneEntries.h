#pragma once
// The scene entries of the menus; each makes its frame on load and binds it to the frame view
// set in the scene data.
//
// CampaignSelectionSceneEntry ("CampaignSelection"): Load makes the frame only while no
// faction is stored under "Faction"; Show shows it, or, with a faction stored, pushes
// "BaseRoomController" (configured, single) at once. Hide and Unload do nothing.
//
// MainMenuSceneEntry ("MainMenu") and CraftingMenuSceneEntry ("CraftingMenu"): Load makes and
// binds the frame; Show and Hide set its ObjectEnabled; Unload does nothing.
//
// FactionSelectionSceneEntry ("FactionSelection"): Load makes and binds the frame; Show applies
// a stored faction as the main player's choice, else opens the choice in main-player mode.
// Hide and Unload do nothing.
//
// Every Load is complete at once.

#include <memory>

#include "core/basic/ICompleteable.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "gameflow/menu/MenuFrames.h"
#include "gameflow/menu/engine/MenuFrameKBehaviors.h"
#include "platform/engine/Ref.h"
#include "ui/scene/AbstractSceneEntry.h"

namespace vandrel::menu {

// An entry of one frame, made by Load and bound to the view of the scene data.
template <class FrameT, class ViewT>
class MenuSceneEntry : public kel::scene::AbstractSceneEntry {
public:
    void SetFrameView(ViewT* a_view) { m_view = a_view; }
    [[nodiscard]] const std::shared_ptr<FrameT>& Frame() const noexcept { return m_frame; }
    void Unload() override {}

protected:
    void makeFrame();

    std::shared_ptr<FrameT> m_frame;
    platform::Ref<ViewT> m_view;
};

class CampaignSelectionSceneEntry
    : public MenuSceneEntry<CampaignSelectionFrame, engine::CampaignSelectionFrameKBehavior> {
public:
    static const kel::structure::Key& k_CampaignSelection();
    [[nodiscard]] kel::structure::Key Id() const override { return k_CampaignSelection(); }
    std::shared_ptr<kel::basic::ICompleteable> Load() override;
    void Show() override;
    void Hide() override {}
};

class MainMenuSceneEntry : public MenuSceneEntry<MainMenuFrame, engine::MainMenuFrameKBehavior> {
public:
    static const kel::structure::Key& k_MainMenu();
    [[nodiscard]] kel::structure::Key Id() const override { return k_MainMenu(); }
    std::shared_ptr<kel::basic::ICompleteable> Load() override;
    void Show() override;
    void Hide() override;
    // The main menu's frame; none before Load.
    [[nodiscard]] const MainMenuFramePtr& MainMenu() const noexcept { return m_frame; }
};

class CraftingMenuSceneEntry
    : public MenuSceneEntry<CraftingMenuFrame, engine::CraftingMenuFrameKBehavior> {
public:
    static const kel::structure::Key& k_CraftingMenu();
    [[nodiscard]] kel::structure::Key Id() const override { return k_CraftingMenu(); }
    std::shared_ptr<kel::basic::ICompleteable> Load() override;
    void Show() override;
    void Hide() override;
};

class FactionSelectionSceneEntry
    : public MenuSceneEntry<FactionSelectionFrame, engine::FactionSelectionFrameKBehavior> {
public:
    static const kel::structure::Key& k_FactionSelection();
    [[nodiscard]] kel::structure::Key Id() const override { return k_FactionSelection(); }
    std::shared_ptr<kel::basic::ICompleteable> Load() override;
    void Show() override;
    void Hide() override {}
};

}  // namespace vandrel::menu

KEL_TYPE_NAME(vandrel::menu::CampaignSelectionSceneEntry,
              "KEL.Game.Vandrel.Menu.CampaignSelectionSceneEntry")
KEL_TYPE_NAME(vandrel::menu::MainMenuSceneEntry, "KEL.Game.Vandrel.Menu.MainMenuSceneEntry")
KEL_TYPE_NAME(vandrel::menu::CraftingMenuSceneEntry, "KEL.Game.Vandrel.Menu.CraftingMenuSceneEntry")
KEL_TYPE_NAME(vandrel::menu::FactionSelectionSceneEntry,
              "KEL.Game.Vandrel.Menu.FactionSelectionSceneEntry")
