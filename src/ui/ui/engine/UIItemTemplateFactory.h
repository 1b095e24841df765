#pragma once
// UIItemTemplateFactory: makes the view of a UI item from an object template. It knows, for
// each item class, the view class that shows it (initTypes, which derived factories fill),
// and for each view class the template that carries such a view; Create(item) takes a copy
// of that template (from its pool when pooled, else a new one) under Parent and binds the
// item to the copy's view.
//
// Classes match exactly, by their run-time type: an item of a class derived from a
// registered one is not made unless its own class is registered too.
//
// The templates are the single template when one is set, else those of the template
// resource manager (set, else the first among the factory's children), in its order.
// Init finds each template's view class by building one copy under an inactive holder
// (so none of its behaviours wakes) and destroying it again. Every failure is a warning
// tagged "KObjectBehavior" and a null result.

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "core/basic/IKELObject.h"
#include "core/basic/KObjectBehavior.h"
#include "core/basic/TypeName.h"
#include "core/structure/Pool.h"
#include "core/structure/engine/SceneObjectId.h"
#include "core/structure/engine/SceneObjectPool.h"
#include "data/resource/engine/TemplateResourceManagerKBehavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "ui/ui/UIItem.h"
#include "ui/ui/engine/UIItemKBehavior.h"

namespace kel::ui::engine {

class UIItemTemplateFactory : public basic::KObjectBehavior {
public:
    UIItemTemplateFactory();

    // The carried DefaultKObject; never none.
    [[nodiscard]] std::shared_ptr<basic::IKELObject> KObject() const override { return m_kObject; }

    // Prepares the factory once: initTypes, Parent (the factory's own object when unset), the
    // pool (when pooled), then the templates' view classes. Later calls do nothing.
    void Init();
    // The view of a copy of the template for the item's class, bound to the item; none (a
    // warning) when the class or its view class has no template, the copy holds no such
    // view, or the view refused the item (the copy is then destroyed).
    UIItemKBehavior* Create(const UIItemPtr& a_item);

    [[nodiscard]] bool Initialised() const noexcept { return m_initialised; }
    // The object new views are placed under; none until set or Init.
    [[nodiscard]] platform::SceneObject* Parent() const noexcept { return m_parent.Get(); }
    void SetParent(platform::SceneObject* a_parent) { m_parent = a_parent; }
    // The only template used, when set.
    void SetSingleTemplate(std::shared_ptr<const platform::Template> a_template) {
        m_singleTemplate = std::move(a_template);
    }
    // The manager view whose templates are used (without a single template).
    void SetResourceManager(resource::engine::TemplateResourceManagerKBehavior* a_manager) {
        m_resourceManager = a_manager;
    }
    // Recycle the copies: a copy given back to its pool (its pool entry's ReturnToPool) is
    // handed out again by a later Create of the same template.
    [[nodiscard]] bool Pooled() const noexcept { return m_pooled; }
    void SetPooled(bool a_pooled) noexcept { m_pooled = a_pooled; }

    // The template registered for the view class; none when there is none.
    [[nodiscard]] std::shared_ptr<const platform::Template> TemplateOf(
        const std::type_info& a_viewClass) const;
    // The view class registered for the item class; none when there is none.
    [[nodiscard]] const std::type_info* ViewClassOf(const std::type_info& a_itemClass) const;

protected:
    // Registers the item and view class pairs; this class registers none.
    virtual void initTypes() {}
    // Lets items of exactly class Item be shown by views of exactly class View; false when
    // the item class has a view class already (which stays).
    template <class Item, class View>
    bool addType() {
        static_assert(std::is_base_of_v<ui::UIItem, Item> && std::is_base_of_v<UIItemKBehavior, View>);
        return m_supportedTypes.emplace(std::type_index(typeid(Item)), &typeid(View)).second;
    }

private:
    struct Registered {
        std::shared_ptr<const platform::Template> made;
        structure::engine::SceneObjectIdPtr poolId;
    };

    void registerTemplates();
    void registerTemplate(const std::shared_ptr<const platform::Template>& a_template,
                          platform::SceneObject& a_probeHolder);
    // A new copy of the registered template under Parent, from the pool when pooled.
    [[nodiscard]] platform::SceneObject* copyOf(const Registered& a_template);
    // Gives the copy back to its pool, or destroys it when it has none.
    void discard(platform::SceneObject& a_copy);
    void logCannotCreate(const UIItemPtr& a_item) const;

    const std::shared_ptr<basic::KObjectBehavior::DefaultKObject> m_kObject;
    platform::Ref<platform::SceneObject> m_parent;
    std::shared_ptr<const platform::Template> m_singleTemplate;
    platform::Ref<resource::engine::TemplateResourceManagerKBehavior> m_resourceManager;
    bool m_pooled = false;
    bool m_initialised = false;
    std::unordered_map<std::type_index, const std::type_info*> m_supportedTypes;
    std::unordered_map<std::type_index, Registered> m_templates;
    std::unique_ptr<structure::Pool> m_poolStore;
    std::unique_ptr<structure::engine::SceneObjectPool> m_pool;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::UIItemTemplateFactory, "KEL.Lib.UI.Engine.UIItemTemplateFactory")
