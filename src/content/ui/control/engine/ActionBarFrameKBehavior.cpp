/*
 * Shows an action bar's points as pip objects taken from a pool. A change of the maximum runs
 * rebuild, which replaces the objects and ends in evaluate; a change of the current or cancelable
 * count runs evaluate alone, which only marks the present objects again. Both read the bar afresh
 * instead of the signal's parameter, and both do nothing once the bar is released. The order of
 * the object list matters, since marker i belongs to object i.
 */
#include "content/ui/control/engine/ActionBarFrameKBehavior.h"

#include "core/basic/SlotDelegate.h"
#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::ui::control::engine {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::SlotDelegate;

namespace {

// The pip behaviour on the copy; none when it has none.
IActionPip* PipOf(platform::SceneObject& a_object) {
    // IActionPip is not itself a behaviour type, so each behaviour is tried with a cast; the first
    // that fits is used.
    for (auto* behavior : a_object.GetBehaviors<platform::Behavior>()) {
        if (auto* pip = dynamic_cast<IActionPip*>(behavior)) {
            return pip;
        }
    }
    return nullptr;
}

}  // namespace

bool ActionBarFrameKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!FrameKBehavior::initComponent(a_component)) {
        return false;
    }
    m_actionBar = std::dynamic_pointer_cast<ActionBarFrame>(a_component);
    if (m_actionBar == nullptr) {
        return refuse(a_component, "ActionBarFrame");
    }
    // The pool is made at the first binding that has a template and kept for later ones; setting
    // another template does not make a new pool. With no pool, rebuild returns at once and no pips
    // appear.
    if (!m_actionPool && m_actionTemplate != nullptr) {
        m_actionPool.emplace(m_actionTemplate, &Object(), nullptr);
    }
    kel::ui::engine::BindChild(m_actionDescription.Get(), m_actionBar->ActionDescriptionLabel());
    (void)m_actionBar->Connect(this, ActionBarFrame::k_MaxAction(),
                               SlotDelegate(this, &ActionBarFrameKBehavior::maxSlot));
    (void)m_actionBar->Connect(this, ActionBarFrame::k_CurrentAction(),
                               SlotDelegate(this, &ActionBarFrameKBehavior::countSlot));
    (void)m_actionBar->Connect(this, ActionBarFrame::k_CancelableAction(),
                               SlotDelegate(this, &ActionBarFrameKBehavior::countSlot));
    rebuild();
    return true;
}

void ActionBarFrameKBehavior::RemoveComponent() {
    const std::shared_ptr<ActionBarFrame> bar = std::move(m_actionBar);
    m_actionBar = nullptr;
    FrameKBehavior::RemoveComponent();
    if (bar != nullptr) {
        kel::ui::engine::UnbindChild(m_actionDescription.Get(), bar->ActionDescriptionLabel());
    }
}

void ActionBarFrameKBehavior::maxSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    rebuild();
}

void ActionBarFrameKBehavior::countSlot(const BasicSignalParameterPtr& /*a_parameter*/) {
    evaluate();
}

void ActionBarFrameKBehavior::rebuild() {
    if (m_actionBar == nullptr || !m_actionPool) {
        return;
    }
    // The old pips go back before new ones are taken, so the pool can hand the same objects out
    // again.
    for (const auto& pip : m_actionObjects) {
        m_actionPool->ReturnObject(pip.Get());
    }
    m_actionObjects.clear();
    for (int i = 0; i < m_actionBar->MaxActions(); ++i) {
        platform::SceneObject* object = m_actionPool->GetObject();
        // When the pool gives no object the list simply ends short of the maximum, which evaluate
        // allows for.
        if (object == nullptr) {
            break;
        }
        // The normal marker is only a starting state, replaced by evaluate below. An object
        // without a pip behaviour is still placed and listed, so it takes up an index.
        if (IActionPip* pip = PipOf(*object)) {
            pip->SetButtons(m_actionBar->CancelButton(), m_actionBar->SkipButton());
            pip->ShowPip(ActionPip::Normal);
        }
        m_actionObjects.emplace_back(object);
        (void)object->SetParent(
            m_actionListParent.Get() != nullptr ? m_actionListParent.Get() : &Object(), false);
    }
    evaluate();
}

void ActionBarFrameKBehavior::evaluate() {
    if (m_actionBar == nullptr) {
        return;
    }
    const std::vector<ActionPip> markers = m_actionBar->Pips();
    // Stops at the shorter list: with 5 markers but only 3 objects, indices 0 to 2 are marked. An
    // object that is gone is skipped without shifting the markers after it.
    for (std::size_t i = 0; i < markers.size() && i < m_actionObjects.size(); ++i) {
        if (platform::SceneObject* object = m_actionObjects[i].Get()) {
            if (IActionPip* pip = PipOf(*object)) {
                pip->ShowPip(markers[i]);
            }
        }
    }
}

}  // namespace vandrel::ui::control::engine
