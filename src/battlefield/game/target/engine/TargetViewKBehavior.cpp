/*
 * Binds a target view and its three parts to a template's widgets and moves the widget with the
 * target on screen. The derived kinds call initComponent first and RemoveComponent last, and use
 * bindPart, unbindPart and refuse for their own parts. The view is held from a successful cast
 * until unbinding, and Update does nothing without it.
 */
#include "battlefield/game/target/engine/TargetViewKBehavior.h"

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace kel::game::target::engine {

void TargetViewKBehavior::bindPart(mvc::engine::KComponentKBehavior* a_view,
                                   const mvc::KComponentPtr& a_part) {
    // A null part returns before the removal below, so the child view keeps whatever it was
    // showing.
    if (a_view == nullptr || a_part == nullptr) {
        return;
    }
    if (a_view->KComponent() != nullptr) {
        a_view->RemoveComponent();
    }
    a_view->SetComponent(a_part);
}

// The result is always false, so an initComponent can log and fail in a single return statement.
bool TargetViewKBehavior::refuse(const mvc::KComponent& a_component, const char* a_kind) const {
    debug::Logger::Error(k_TargetViewKBehavior(),
                         Format("cant set component of {0} with {1}; it is no {2}",
                                Type().ObjectName(), a_component.Type().ObjectName(), a_kind));
    return false;
}

void TargetViewKBehavior::unbindPart(mvc::engine::KComponentKBehavior* a_view) {
    if (a_view != nullptr) {
        a_view->RemoveComponent();
    }
}

bool TargetViewKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!KComponentKBehavior::initComponent(a_component)) {
        return false;
    }
    // Looked up once per binding. A widget without a rectangle still binds, but Update then leaves
    // it unplaced.
    m_rectTransform = Object().GetBehavior<platform::RectTransform>();
    m_targetView = std::dynamic_pointer_cast<target::TargetView>(a_component);
    if (m_targetView == nullptr) {
        return refuse(*a_component, "TargetView");
    }
    bindPart(m_overView.Get(), m_targetView->OverView());
    bindPart(m_detailView.Get(), m_targetView->DetailView());
    bindPart(m_selectionButtonKBehavior.Get(), m_targetView->SelectionButton());
    return true;
}

void TargetViewKBehavior::RemoveComponent() {
    unbindPart(m_overView.Get());
    unbindPart(m_detailView.Get());
    unbindPart(m_selectionButtonKBehavior.Get());
    m_targetView = nullptr;
    KComponentKBehavior::RemoveComponent();
}

void TargetViewKBehavior::Update() {
    platform::RectTransform* rect = m_rectTransform.Get();
    // Fetched every frame, so a change of main camera takes effect on the next step.
    const platform::Camera* camera = platform::Engine::Current().MainCamera();
    if (m_targetView == nullptr || rect == nullptr || camera == nullptr) {
        return;
    }
    const platform::Vector3 screen = camera->WorldToScreenPoint(m_targetView->Position());
    // The depth is dropped: a screen point of (640, 360, 12) places the rectangle at (640, 360).
    rect->SetScreenPosition(platform::Vector2{screen.x, screen.y});
}

}  // namespace kel::game::target::engine
