/*
 * Binds the views on and below a container's scene object to the container's children with
 * matching ids. initComponent makes a finder and listens to its changed signal, and each emission
 * runs linkComponents over the finder's table. When a child view is itself a container view,
 * binding it runs the same steps one level down.
 */
#include "core/mvc/engine/ContainerKBehavior.h"

#include <memory>

#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "platform/engine/SceneObject.h"

namespace kel::mvc::engine {

using basic::BasicSignalParameterPtr;
using basic::SlotDelegate;

const ContainerPtr& ContainerKBehavior::Container() const {
    if (m_container == nullptr) {
        // The cast of a null component gives null, so while the view is unbound each call repeats
        // the cast and gives none.
        m_container = std::dynamic_pointer_cast<mvc::Container>(KComponent());
    }
    return m_container;
}

const std::vector<ComponentKBehaviorFinder::Entry>* ContainerKBehavior::Content() const {
    return m_finder != nullptr ? &m_finder->Components() : nullptr;
}

void ContainerKBehavior::RemoveComponent() {
    m_container = nullptr;
    KComponentKBehavior::RemoveComponent();
}

bool ContainerKBehavior::initComponent(const KComponentPtr& a_component) {
    // The kind is checked before the base steps, so a component that is no Container is refused
    // before it is connected to anything.
    m_container = std::dynamic_pointer_cast<mvc::Container>(a_component);
    if (m_container == nullptr) {
        debug::Logger::Error(k_KComponentKBehavior(),
                             Format("cant set component of {0} with {1}; it is no Container",
                                    Type().ObjectName(), a_component->Type().ObjectName()));
        return false;
    }
    if (!KComponentKBehavior::initComponent(a_component)) {
        return false;
    }
    m_finder = basic::KObject::Make<ComponentKBehaviorFinder>(&Object());
    (void)m_finder->Connect(this, basic::Keys::Signal().ChangedSignal,
                            SlotDelegate::Member<&ContainerKBehavior::onContentChanged>(this));
    // The finder filled its table when it was made, but before the connection existed; this second
    // pass emits the signal that links the views.
    m_finder->UpdateContent();
    return true;
}

void ContainerKBehavior::onContentChanged(const BasicSignalParameterPtr& /*a_parameter*/) {
    linkComponents();
}

void ContainerKBehavior::linkComponents() {
    if (KComponent() == nullptr || m_finder == nullptr || m_container == nullptr) {
        return;
    }
    // A copy: binding a view may run code that refreshes the finder.
    const std::vector<ComponentKBehaviorFinder::Entry> content = m_finder->Components();
    for (const ComponentKBehaviorFinder::Entry& entry : content) {
        KComponentKBehavior* view = entry.view.Get();
        // Binding an earlier entry may have destroyed this view, which the copied table still
        // lists.
        if (view == nullptr) {
            continue;
        }
        if (const KComponentPtr child = m_container->Component(entry.id)) {
            // A view that is bound already keeps its component: SetComponent then logs an error
            // and returns.
            view->SetComponent(child);
        } else {
            debug::Logger::Warning(
                Object().Name(),
                Format("Container {0} has no Component with Key {1}", Object().Name(), entry.id));
        }
    }
}

}  // namespace kel::mvc::engine
