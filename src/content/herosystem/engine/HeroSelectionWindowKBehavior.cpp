/*
 * Extends the detail view with a select button borrowed from the button system and with the
 * crafting window's view. Binding runs from the detail part to the button, then the crafting view,
 * and ends by initialising the window with the heroes. RemoveComponent first silences the window,
 * then releases the detail part and the two extra views, and finally gives the button back. Each
 * successful retrieval therefore has to be matched by a removal.
 */
#include "content/herosystem/engine/HeroSelectionWindowKBehavior.h"

#include <memory>

#include "content/ui/Keys.h"
#include "core/debug/Logger.h"
#include "platform/engine/Engine.h"
#include "ui/game/ui/UIButtonSystem.h"
#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::herosystem::engine {

using kel::game::ui::UIButtonSystem;
using kel::ui::engine::BindChild;
using kel::ui::engine::BindChildAsModel;
using kel::ui::engine::UnbindChild;

bool HeroSelectionWindowKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!HeroDetailWindowKBehavior::initComponent(a_component)) {
        return false;
    }
    m_heroSelectionWindow = std::dynamic_pointer_cast<HeroSelectionWindow>(a_component);
    if (m_heroSelectionWindow == nullptr) {
        return refuse(a_component, "HeroSelectionWindow");
    }
    UIButtonSystem* buttons = UIButtonSystem::Instance();
    // Without a button system the result is null as well, so one check below covers both a missing
    // system and a failed retrieval.
    m_selectButton = buttons != nullptr ? buttons->Retrieve<kel::ui::engine::ButtonKBehavior>(
                                              ui::Keys::Resources().ButtonCircle)
                                        : nullptr;
    if (m_selectButton.Get() == nullptr) {
        kel::debug::Logger::Error(kTag, "HeroSelectionWindowKBehavior got no select button");
    }
    // The window decides whether the button shows (hidden until a hero is chosen), whatever
    // the pooled view showed before.
    BindChildAsModel(m_selectButton.Get(), m_heroSelectionWindow->SelectButton());

    m_craftingController = crafting::CraftingController::Instance();
    m_craftingWindow = GetEngine().FindObjectOfType<crafting::engine::CraftingWindowKBehavior>();
    if (m_craftingWindow.Get() == nullptr) {
        kel::debug::Logger::Error(kTag,
                                  "HeroSelectionWindowKBehavior finds no crafting window view");
    }
    BindChild(m_craftingWindow.Get(), m_heroSelectionWindow->CraftingWindow());

    crafting::CraftingController* controller = m_craftingController.Get();
    // The controller is initialised before its HeroDB is read below. Without a controller the
    // window is still initialised, but with a null database.
    if (controller != nullptr) {
        controller->Init();
    }
    // Comes last, so the button and crafting views have been through their binding before the
    // window starts working with the heroes.
    m_heroSelectionWindow->Init(controller != nullptr ? controller->HeroDB() : nullptr);
    return true;
}

void HeroSelectionWindowKBehavior::RemoveComponent() {
    const HeroSelectionWindowPtr window = std::move(m_heroSelectionWindow);
    m_heroSelectionWindow = nullptr;
    if (window != nullptr) {
        // The window's connections end before anything is unbound, so the steps below no longer
        // reach it through them.
        window->DisconnectEstablishedConnections();
    }
    HeroDetailWindowKBehavior::RemoveComponent();
    if (window != nullptr) {
        // Unbinding needs the window's own children, hence the local pointer; the button is
        // unbound before it is returned, so it does not go back still tied to this window.
        UnbindChild(m_craftingWindow.Get(), window->CraftingWindow());
        UnbindChild(m_selectButton.Get(), window->SelectButton());
    }
    if (auto* button = m_selectButton.Get()) {
        if (UIButtonSystem* buttons = UIButtonSystem::Instance()) {
            buttons->Return(button);
        }
    }
    // Dropping the reference makes SelectButtonView give none and keeps a repeated RemoveComponent
    // from returning the same button twice.
    m_selectButton = nullptr;
    m_craftingWindow = nullptr;
}

}  // namespace vandrel::herosystem::engine
