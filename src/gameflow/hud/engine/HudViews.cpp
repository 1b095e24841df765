/*
 * Connects the HUD's components to their views. The function bar's view borrows four button views
 * from the shared button system while bound and gives them back on removal, so binding and removal
 * must stay in pairs. The window's and the dialog's views instead hand their PartsView base a list
 * of getters, one for each part, and the base works through the list.
 */
#include "gameflow/hud/engine/HudViews.h"

#include <utility>

#include "content/ui/Keys.h"
#include "core/debug/Logger.h"
#include "ui/game/ui/UIButtonSystem.h"
#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::hud::engine {

using kel::game::ui::UIButtonSystem;
using kel::mvc::KComponentPtr;
using kel::ui::engine::BindChild;
using kel::ui::engine::ButtonKBehavior;
using kel::ui::engine::UnbindChild;

bool ButtonFunctionBarKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!KComponentKBehavior::initComponent(a_component)) {
        return false;
    }
    m_bar = std::dynamic_pointer_cast<ButtonFunctionBar>(a_component);
    // A component of another type is refused with m_bar left null, so a later RemoveComponent has
    // nothing to unbind or return.
    if (m_bar == nullptr) {
        return kel::ui::engine::RefuseComponent(*this, *a_component, "ButtonFunctionBar");
    }
    UIButtonSystem* buttons = UIButtonSystem::Instance();
    if (buttons == nullptr) {
        kel::debug::Logger::Error(kTag, "ButtonFunctionBarKBehavior finds no button system");
        return true;
    }
    const auto& circle = vandrel::ui::Keys::Resources().ButtonCircle;
    // All four come from the same template and are alike; only the binding below gives each its
    // role.
    m_buildUnitButton = buttons->Retrieve<ButtonKBehavior>(circle);
    m_abilityButton = buttons->Retrieve<ButtonKBehavior>(circle);
    m_attackButton = buttons->Retrieve<ButtonKBehavior>(circle);
    m_moveButton = buttons->Retrieve<ButtonKBehavior>(circle);
    BindChild(m_buildUnitButton.Get(), m_bar->BuildUnitButton());
    BindChild(m_abilityButton.Get(), m_bar->AbilityButton());
    BindChild(m_attackButton.Get(), m_bar->AttackButton());
    BindChild(m_moveButton.Get(), m_bar->MoveButton());
    // Paired with UnfreezeLayout in RemoveComponent; a new early exit between the two would leave
    // the shared layout frozen.
    buttons->FreezeLayout();
    return true;
}

void ButtonFunctionBarKBehavior::RemoveComponent() {
    // Empties the member first and keeps the bar in a local, which the unbinding below still
    // needs. A second call finds no bar and so returns no button twice and does not unfreeze
    // again.
    const ButtonFunctionBarPtr bar = std::move(m_bar);
    m_bar = nullptr;
    KComponentKBehavior::RemoveComponent();
    if (bar != nullptr) {
        UnbindChild(m_buildUnitButton.Get(), bar->BuildUnitButton());
        UnbindChild(m_abilityButton.Get(), bar->AbilityButton());
        UnbindChild(m_moveButton.Get(), bar->MoveButton());
        UnbindChild(m_attackButton.Get(), bar->AttackButton());
    }
    UIButtonSystem* buttons = UIButtonSystem::Instance();
    if (buttons != nullptr && bar != nullptr) {
        buttons->Return(m_buildUnitButton.Get());
        buttons->Return(m_abilityButton.Get());
        buttons->Return(m_moveButton.Get());
        buttons->Return(m_attackButton.Get());
        buttons->UnfreezeLayout();
    }
    m_buildUnitButton = nullptr;
    m_abilityButton = nullptr;
    m_moveButton = nullptr;
    m_attackButton = nullptr;
}

// The getters must stand in the order of the Part enum, as views are set and read by that index:
// FunctionBar is 4, so the fifth getter gives the function bar. A new part needs an enum value, a
// getter at the same place and a higher count than 12 in the base's arguments.
GameWindowKBehavior::GameWindowKBehavior()
    : PartsView(
          "GameWindow",
          {
              [](const GameWindow& a_window) -> KComponentPtr { return a_window.BackButton(); },
              [](const GameWindow& a_window) -> KComponentPtr { return a_window.StatFrame(); },
              [](const GameWindow& a_window) -> KComponentPtr { return a_window.RadViewFrame(); },
              [](const GameWindow& a_window) -> KComponentPtr { return a_window.ActionBar(); },
              [](const GameWindow& a_window) -> KComponentPtr {
                  return a_window.ButtonFunctionBar();
              },
              [](const GameWindow& a_window) -> KComponentPtr {
                  return a_window.AbilityListFrame();
              },
              [](const GameWindow& a_window) -> KComponentPtr { return a_window.BuildUnitFrame(); },
              [](const GameWindow& a_window) -> KComponentPtr { return a_window.LevelUpButton(); },
              [](const GameWindow& a_window) -> KComponentPtr {
                  return a_window.LevelUpPerformButton();
              },
              [](const GameWindow& a_window) -> KComponentPtr {
                  return a_window.PlayerNameLabel();
              },
              [](const GameWindow& a_window) -> KComponentPtr {
                  return a_window.RoundTimeLeftLabel();
              },
              [](const GameWindow& a_window) -> KComponentPtr { return a_window.NodeUnitList(); },
          }) {}

void GameWindowKBehavior::RemoveComponent() {
    PartsView::RemoveComponent();
    // The call is virtual, so a ButtonFunctionBarKBehavior gives its buttons back here. If it had
    // already done so, its m_bar is null and its own steps are skipped.
    if (auto* bar = View(FunctionBar)) {
        bar->RemoveComponent();
    }
}

GameEndDialogKBehavior::GameEndDialogKBehavior()
    : PartsView("GameEndDialog", {
                                     [](const GameEndDialog& a_dialog) -> KComponentPtr {
                                         return a_dialog.OutcomeList();
                                     },
                                 }) {}

}  // namespace vandrel::hud::engine
