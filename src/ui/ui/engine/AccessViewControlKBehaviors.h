#pragma once
// The access views, which distribute one object's properties or one entity's linked
// resources to the property and resource-link views below them.
//
// PropertyAccessViewControlKBehavior: binding, after the item view's, makes for every
// property view below it (inactive ones included, in hierarchy order) whose Namespace is
// this view's namespace (every one when this view has none) a PropertyViewControl of the
// child's id, binds the child to it and registers it with the access control under the
// child's property id; then the access control reloads. Unbinding releases its own
// binding, then each child's; the registrations stay with the access control.
//
// ResourceLinksAccessViewControlKBehavior: the same for resource-link views, by their
// resource id, except that children of one id share one view control (made for the first
// of them, or the one the access control holds already). Unbinding releases each child's
// binding first, then its own.

#include <vector>

#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/ItemKBehavior.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolder.h"
#include "platform/engine/Ref.h"
#include "ui/ui/controls/PropertyAccessViewControl.h"
#include "ui/ui/controls/ResourceLinksAccessViewControl.h"
#include "ui/ui/engine/PropertyViewControlKBehavior.h"

namespace kel::ui::engine {

class PropertyAccessViewControlKBehavior : public mvc::engine::ItemKBehavior {
public:
    PropertyAccessViewControlKBehavior() = default;

    [[nodiscard]] const controls::PropertyAccessViewControlPtr& PropertyAccessViewControl()
        const noexcept {
        return m_propertyView;
    }
    void SetNamespaceHolder(structure::KeyHolder* a_holder) { m_namespace = a_holder; }
    // The child views bound at binding, in hierarchy order.
    [[nodiscard]] const std::vector<platform::Ref<AbstractPropertyViewControlKBehavior>>&
    PropertyViews() const noexcept {
        return m_propertyIdControlList;
    }

    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    platform::Ref<structure::KeyHolder> m_namespace;
    controls::PropertyAccessViewControlPtr m_propertyView;
    std::vector<platform::Ref<AbstractPropertyViewControlKBehavior>> m_propertyIdControlList;
};

class ResourceLinksAccessViewControlKBehavior : public mvc::engine::ItemKBehavior {
public:
    ResourceLinksAccessViewControlKBehavior() = default;

    [[nodiscard]] const controls::ResourceLinksAccessViewControlPtr&
    ResourceLinksAccessViewControl() const noexcept {
        return m_resourceLinkView;
    }
    void SetNamespaceHolder(structure::KeyHolder* a_holder) { m_namespace = a_holder; }
    [[nodiscard]] const std::vector<platform::Ref<AbstractResourceLinksViewControlKBehavior>>&
    ResourceLinkViews() const noexcept {
        return m_resourceLinkIdControlList;
    }

    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    platform::Ref<structure::KeyHolder> m_namespace;
    controls::ResourceLinksAccessViewControlPtr m_resourceLinkView;
    std::vector<platform::Ref<AbstractResourceLinksViewControlKBehavior>> m_resourceLinkIdControlList;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::PropertyAccessViewControlKBehavior,
              "KEL.Lib.UI.Engine.PropertyAccessViewControlKBehavior")
KEL_TYPE_NAME(kel::ui::engine::ResourceLinksAccessViewControlKBehavior,
              "KEL.Lib.UI.Engine.ResourceLinksAccessViewControlKBehavior")
