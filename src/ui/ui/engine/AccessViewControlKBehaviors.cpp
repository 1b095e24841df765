/*
 * Binds the child views found below an access view to controls and registers those controls with
 * the access control. Both initComponent methods follow one path: the base binding, a cast that
 * refuses a wrong component, a pass over the children filtered by InNamespace, and one Reload
 * after the pass. They differ in whether children share a control and in the order of unbinding.
 * The lists of bound children are filled in initComponent and emptied by UnbindAll in
 * RemoveComponent.
 */
#include "ui/ui/engine/AccessViewControlKBehaviors.h"

#include <memory>

#include "core/basic/KObject.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/engine/ViewSupport.h"

namespace kel::ui::engine {

namespace {

// Whether a child of the namespace belongs to an access view of the holder's namespace.
bool InNamespace(const platform::Ref<structure::KeyHolder>& a_holder,
                 const structure::Key& a_childNamespace) {
    const structure::KeyHolder* holder = a_holder.Get();
    return holder == nullptr || holder->Key() == a_childNamespace;
}

// Children whose view no longer exists are skipped; the clear lets the next binding start from an
// empty list.
template <class V>
void UnbindAll(std::vector<platform::Ref<V>>& a_children) {
    for (const auto& child : a_children) {
        if (V* view = child.Get()) {
            view->RemoveComponent();
        }
    }
    a_children.clear();
}

}  // namespace

bool PropertyAccessViewControlKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!ItemKBehavior::initComponent(a_component)) {
        return false;
    }
    m_propertyView = std::dynamic_pointer_cast<controls::PropertyAccessViewControl>(a_component);
    if (m_propertyView == nullptr) {
        return RefuseComponent(*this, *a_component, "PropertyAccessViewControl");
    }
    for (AbstractPropertyViewControlKBehavior* child :
         Object().GetBehaviorsInChildren<AbstractPropertyViewControlKBehavior>(true)) {
        if (!InNamespace(m_namespace, child->Namespace())) {
            continue;
        }
        // Each child gets a control of its own, even when two children name the same property id.
        auto control = basic::KObject::Make<controls::PropertyViewControl>(child->Id());
        child->SetComponent(control);
        m_propertyView->Add(child->PropertyId(), control);
        m_propertyIdControlList.emplace_back(child);
    }
    // Runs after the loop, so the controls of all accepted children are registered by then.
    m_propertyView->Reload();
    return true;
}

void PropertyAccessViewControlKBehavior::RemoveComponent() {
    m_propertyView = nullptr;
    ItemKBehavior::RemoveComponent();
    UnbindAll(m_propertyIdControlList);
}

bool ResourceLinksAccessViewControlKBehavior::initComponent(
    const mvc::KComponentPtr& a_component) {
    if (!ItemKBehavior::initComponent(a_component)) {
        return false;
    }
    m_resourceLinkView =
        std::dynamic_pointer_cast<controls::ResourceLinksAccessViewControl>(a_component);
    if (m_resourceLinkView == nullptr) {
        return RefuseComponent(*this, *a_component, "ResourceLinksAccessViewControl");
    }
    for (AbstractResourceLinksViewControlKBehavior* child :
         Object().GetBehaviorsInChildren<AbstractResourceLinksViewControlKBehavior>(true)) {
        if (!InNamespace(m_namespace, child->Namespace())) {
            continue;
        }
        const structure::Key id = child->ResourceIdKey();
        // For two children with resource id X, the first adds a control built with its own Id; the
        // second finds it there, and both are bound to the same one.
        if (!m_resourceLinkView->ResourceLinksViews().Contains(id)) {
            m_resourceLinkView->Add(
                id, basic::KObject::Make<controls::ResourceLinksViewControl>(child->Id()));
        }
        if (const auto* control = m_resourceLinkView->ResourceLinksViews().FindShared(id)) {
            child->SetComponent(*control);
        }
        m_resourceLinkIdControlList.emplace_back(child);
    }
    m_resourceLinkView->Reload();
    return true;
}

void ResourceLinksAccessViewControlKBehavior::RemoveComponent() {
    // Children are released while ResourceLinksAccessViewControl still returns the access control;
    // the property view above clears its pointer first.
    UnbindAll(m_resourceLinkIdControlList);
    m_resourceLinkView = nullptr;
    ItemKBehavior::RemoveComponent();
}

}  // namespace kel::ui::engine
