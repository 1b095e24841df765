#include "gameflow/hud/engine/HudViews.h"

#include <utility>

#include "content/ui/Keys.h"
#include "core/debug/Logger.h"
#include "ui/game/ui/UIButtonSystem.h"
#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::hud::engine {

using kel::game::ui::UIButtonSystem;
using kel::ui::engine::BindChild;
using kel::ui::engine::ButtonKBehavior;
using kel::ui::engine::UnbindChild;

bool ButtonFunctionBarKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!KComponentKBehavior::initComponent(a_component)) {
        return false;
    }
    m_bar = std::dynamic_pointer_cast<ButtonFunctionBar>(a_component);
    if (m_bar == nullptr) {
        return kel::ui::engine::RefuseComponent(*this, *a_component, "ButtonFunctionBar");
    }
    UIButtonSystem* buttons = UIButtonSystem::Instance();
    if (buttons == nullptr) {
        kel::debug::Logger::Error(kTag, "ButtonFunctionBarKBehavior finds no button system");
        return true;
    }
    const auto& circle = vandrel::ui::Keys::Resources().ButtonCircle;
    m_buildUnitButton = buttons->Retrieve<ButtonKBehavior>(circle);
    m_abilityButton = buttons->Retrieve<ButtonKBehavior>(circle);
    m_attackButton = buttons->Retrieve<ButtonKBehavior>(circle);
    m_moveButton = buttons->Retrieve<ButtonKBehavior>(circle);
    BindChild(m_buildUnitButton.Get(), m_bar->BuildUnitButton());
    BindChild(m_abilityButton.Get(), m_bar->AbilityButton());
    BindChild(m_attackButton.Get(), m_bar->AttackButton());
    BindChild(m_moveButton.Get(), m_bar->MoveButton());
    buttons->FreezeLayout();
    return true;
}

void ButtonFunctionBarKBehavior::RemoveComponent() {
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

std::array<kel::mvc::KComponentPtr, GameWindowKBehavior::kPartCount> GameWindowKBehavior::elements(
    const GameWindow& a_window) {
    return {a_window.BackButton(),       a_window.StatFrame(),
            a_window.RadViewFrame(),     a_window.ActionBar(),
            a_window.ButtonFunctionBar(), a_window.AbilityListFrame(),
            a_window.BuildUnitFrame(),   a_window.LevelUpButton(),
            a_window.LevelUpPerformButton(), a_window.PlayerNameLabel(),
            a_window.RoundTimeLeftLabel(), a_window.NodeUnitList()};
}

bool GameWindowKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!FrameKBehavior::initComponent(a_component)) {
        return false;
    }
    m_window = std::dynamic_pointer_cast<GameWindow>(a_component);
    if (m_window == nullptr) {
        return refuse(a_component, "GameWindow");
    }
    const auto parts = elements(*m_window);
    for (std::size_t i = 0; i < kPartCount; ++i) {
        if (parts[i] != nullptr) {
            BindChild(m_views[i].Get(), parts[i]);
        }
    }
    return true;
}

void GameWindowKBehavior::RemoveComponent() {
    const GameWindowPtr window = std::move(m_window);
    m_window = nullptr;
    FrameKBehavior::RemoveComponent();
    if (window == nullptr) {
        return;
    }
    const auto parts = elements(*window);
    for (std::size_t i = 0; i < kPartCount; ++i) {
        if (parts[i] != nullptr) {
            UnbindChild(m_views[i].Get(), parts[i]);
        }
    }
    if (auto* bar = View(Part::FunctionBar)) {
        bar->RemoveComponent();
    }
}

bool GameEndDialogKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!DialogKBehavior::initComponent(a_component)) {
        return false;
    }
    m_endDialog = std::dynamic_pointer_cast<GameEndDialog>(a_component);
    if (m_endDialog == nullptr) {
        return refuse(a_component, "GameEndDialog");
    }
    BindChild(m_outcomeList.Get(), m_endDialog->OutcomeList());
    return true;
}

void GameEndDialogKBehavior::RemoveComponent() {
    const GameEndDialogPtr dialog = std::move(m_endDialog);
    m_endDialog = nullptr;
    DialogKBehavior::RemoveComponent();
    if (dialog != nullptr) {
        UnbindChild(m_outcomeList.Get(), dialog->OutcomeList());
    }
}

}  // namespace vandrel::hud::engine
