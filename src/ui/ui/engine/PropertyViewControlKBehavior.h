#pragma once
// The bases of the views that show one property or one linked resource of an object.
//
// AbstractPropertyViewControlKBehavior: bound to a PropertyViewControl, it shows the
// property the control loads (loadProperty) and its empty state when the control unloads
// (unloadProperty), again on every change of the shown property. Its property id and
// optional namespace come from key holders; the optional container is shown while a
// property is loaded (and the optional replacer while none is, only with a container). A
// view without a property id holder logs "PropertyViewControlKBehavior has no property Id".
//
// AbstractResourceLinksViewControlKBehavior: the same for a ResourceLinksViewControl,
// whose ResourceId becomes the id holder's key at binding; without a holder it logs the
// error "ResourceLinksViewControlKBehavior has no Id". It has no replacer.

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolder.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/controls/PropertyViewControl.h"
#include "ui/ui/controls/ResourceLinksViewControl.h"
#include "ui/ui/engine/UIItemKBehavior.h"

namespace kel::ui::engine {

class AbstractPropertyViewControlKBehavior : public UIItemKBehavior {
public:
    // The property id shown; none without a holder.
    [[nodiscard]] structure::Key PropertyId() const;
    // The group the view belongs to; Key::Null() without a holder.
    [[nodiscard]] structure::Key Namespace() const;
    // The bound control; none while unbound.
    [[nodiscard]] const controls::PropertyViewControlPtr& PropertyViewControl() const noexcept {
        return m_propertyViewControl;
    }

    void SetPropertyIdHolder(structure::KeyHolder* a_holder) { m_propertyIdHolder = a_holder; }
    void SetNamespaceHolder(structure::KeyHolder* a_holder) { m_namespace = a_holder; }
    void SetContainer(platform::SceneObject* a_container) { m_container = a_container; }
    void SetReplacer(platform::SceneObject* a_replacer) { m_replacer = a_replacer; }

    void RemoveComponent() override;

protected:
    AbstractPropertyViewControlKBehavior() = default;
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;
    // Shows the loaded property (PropertyViewControl()->LoadedProperty()).
    virtual void loadProperty() = 0;
    // Shows the empty state.
    virtual void unloadProperty() = 0;

private:
    void loadedSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void unloadedSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void changedSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void showContainer(bool a_shown);

    platform::Ref<structure::KeyHolder> m_propertyIdHolder;
    platform::Ref<structure::KeyHolder> m_namespace;
    platform::Ref<platform::SceneObject> m_container;
    platform::Ref<platform::SceneObject> m_replacer;
    controls::PropertyViewControlPtr m_propertyViewControl;
};

class AbstractResourceLinksViewControlKBehavior : public UIItemKBehavior {
public:
    // The resource id shown; none without a holder.
    [[nodiscard]] structure::Key ResourceIdKey() const;
    // The group the view belongs to; Key::Null() without a holder.
    [[nodiscard]] structure::Key Namespace() const;
    [[nodiscard]] const controls::ResourceLinksViewControlPtr& ResourceLinksViewControl()
        const noexcept {
        return m_resourceLinksViewControl;
    }

    void SetIdHolder(structure::KeyHolder* a_holder) { m_idHolder = a_holder; }
    void SetNamespaceHolder(structure::KeyHolder* a_holder) { m_namespace = a_holder; }
    void SetContainer(platform::SceneObject* a_container) { m_container = a_container; }

    void RemoveComponent() override;

protected:
    AbstractResourceLinksViewControlKBehavior() = default;
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;
    // Shows the loaded resource (ResourceLinksViewControl()->LoadedResource()).
    virtual void loadResource() = 0;
    // Shows the empty state.
    virtual void unloadResource() = 0;

private:
    void loadedSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void unloadedSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void changedSlot(const basic::BasicSignalParameterPtr& a_parameter);

    platform::Ref<structure::KeyHolder> m_idHolder;
    platform::Ref<structure::KeyHolder> m_namespace;
    platform::Ref<platform::SceneObject> m_container;
    controls::ResourceLinksViewControlPtr m_resourceLinksViewControl;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::AbstractPropertyViewControlKBehavior,
              "KEL.Lib.UI.Engine.AbstractPropertyViewControlKBehavior")
KEL_TYPE_NAME(kel::ui::engine::AbstractResourceLinksViewControlKBehavior,
              "KEL.Lib.UI.Engine.AbstractResourceLinksViewControlKBehavior")
