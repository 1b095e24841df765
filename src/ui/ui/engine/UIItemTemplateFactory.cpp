/*
 * Turns UI items into bound views by copying object templates. Init fills two maps keyed by
 * run-time class: item class to view class, through initTypes, and view class to template, by
 * probing one copy of each candidate. Create then chains the two lookups, takes a copy from the
 * pool or the engine, finds the view in it and binds the item. Init has to run before Create,
 * since until then no template is registered and Create gives null.
 */
#include "ui/ui/engine/UIItemTemplateFactory.h"

#include <vector>

#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/debug/Logger.h"
#include "core/structure/engine/SceneObjectPoolEntry.h"
#include "data/resource/TemplateResourceManager.h"
#include "platform/engine/Engine.h"

namespace kel::ui::engine {

namespace {

// The tag of every warning of the factory: its type key.
const structure::Key& Tag() {
    return basic::KObjectBehavior::k_type();
}

// The first view on the object or below it whose class is exactly the given one.
UIItemKBehavior* ViewOfClass(const platform::SceneObject& a_object,
                             const std::type_info& a_viewClass) {
    for (UIItemKBehavior* view : a_object.GetBehaviorsInChildren<UIItemKBehavior>(true)) {
        // Comparing typeid values rejects a view of a derived class, which a dynamic_cast would
        // accept.
        if (typeid(*view) == a_viewClass) {
            return view;
        }
    }
    return nullptr;
}

}  // namespace

UIItemTemplateFactory::UIItemTemplateFactory()
    : m_kObject(basic::KObject::Make<basic::KObjectBehavior::DefaultKObject>()) {}

void UIItemTemplateFactory::Init() {
    if (m_initialised) {
        return;
    }
    // Set before the work, so an Init that finds no manager or no template is not repeated by a
    // later call.
    m_initialised = true;
    // Called here rather than in the constructor, where the virtual call would not reach a derived
    // factory's override.
    initTypes();
    if (m_parent.Get() == nullptr) {
        m_parent = &Object();
    }
    // The choice is fixed here: copyOf tests m_pool, so SetPooled after Init changes only the
    // flag. The pool is built on the store, which is declared before it and therefore destroyed
    // after it.
    if (m_pooled) {
        m_poolStore = std::make_unique<structure::Pool>();
        m_pool = std::make_unique<structure::engine::SceneObjectPool>(*m_poolStore, &Object());
    }
    registerTemplates();
}

void UIItemTemplateFactory::registerTemplates() {
    std::vector<std::shared_ptr<const platform::Template>> templates;
    if (m_singleTemplate != nullptr) {
        templates.push_back(m_singleTemplate);
    } else {
        if (m_resourceManager.Get() == nullptr) {
            m_resourceManager =
                Object().GetBehaviorInChildren<resource::engine::TemplateResourceManagerKBehavior>(
                    true);
        }
        resource::engine::TemplateResourceManagerKBehavior* managerView = m_resourceManager.Get();
        if (managerView == nullptr) {
            debug::Logger::Warning(
                Tag(), Format("UIItemTemplateFactory cannot retrieve "
                              "TemplateResourceManagerKBehavior from {0}",
                              Object().Name()));
            return;
        }
        if (managerView->ResourceManager() == nullptr) {
            managerView->SetComponent(basic::KObject::Make<resource::TemplateResourceManager>(
                structure::Key("TemplateResourceManager")));
        }
        if (const auto& manager = managerView->ResourceManager()) {
            for (const auto& resource : manager->TypedResources()) {
                if (resource != nullptr) {
                    // A null Object() is let through, as registerTemplate skips null templates.
                    templates.push_back(resource->Object());
                }
            }
        }
    }
    if (templates.empty()) {
        return;
    }
    // Copies built under an inactive holder never wake, so probing runs no behaviour.
    platform::Engine& engine = GetEngine();
    platform::SceneObject* holder = engine.CreateObject("TemplateProbe", &Object());
    holder->SetActive(false);
    for (const auto& made : templates) {
        registerTemplate(made, *holder);
    }
    // Takes the probes down with their holder, which is why registerTemplate can return early
    // without destroying its own.
    engine.DestroyImmediate(holder);
}

void UIItemTemplateFactory::registerTemplate(
    const std::shared_ptr<const platform::Template>& a_template,
    platform::SceneObject& a_probeHolder) {
    if (a_template == nullptr) {
        return;
    }
    platform::SceneObject* probe = GetEngine().Instantiate(a_template, &a_probeHolder);
    UIItemKBehavior* view =
        probe != nullptr ? probe->GetBehaviorInChildren<UIItemKBehavior>(true) : nullptr;
    if (view == nullptr) {
        debug::Logger::Warning(
            Tag(), Format("AbstractListModelKBehavior cannot retrieve UIItemKBehavior from "
                          "Template {0}",
                          a_template->Name()));
        return;
    }
    const std::type_index viewClass(typeid(*view));
    // emplace keeps an existing entry: if templates A and B both carry view class V, in that
    // order, A stays and B only causes the warning, where entry still refers to A.
    const auto [entry, added] = m_templates.emplace(
        viewClass,
        Registered{a_template, std::make_shared<const structure::engine::SceneObjectId>(a_template)});
    if (!added) {
        debug::Logger::Warning(
            Tag(), Format("UIItemTemplateFactory {0} has a template for {1} already; Template {2} "
                          "is not used",
                          Object().Name(), entry->second.made->Name(), a_template->Name()));
    }
}

UIItemKBehavior* UIItemTemplateFactory::Create(const UIItemPtr& a_item) {
    if (a_item == nullptr) {
        return nullptr;
    }
    const ui::UIItem& item = *a_item;
    // The item's class leads to a view class, and that class to a template. A miss in either step
    // leaves made at the end iterator, so one test covers both, and past it type can be
    // dereferenced.
    const auto type = m_supportedTypes.find(std::type_index(typeid(item)));
    const auto made = type != m_supportedTypes.end()
                          ? m_templates.find(std::type_index(*type->second))
                          : m_templates.end();
    if (made == m_templates.end()) {
        logCannotCreate(a_item);
        return nullptr;
    }
    platform::SceneObject* copy = copyOf(made->second);
    if (copy == nullptr) {
        logCannotCreate(a_item);
        return nullptr;
    }
    // The copy may hold several item views, so the search asks for the class the item was paired
    // with instead of taking the first.
    UIItemKBehavior* view = ViewOfClass(*copy, *type->second);
    if (view != nullptr) {
        view->SetComponent(a_item);
        // Reading the component back is how a refusal shows: a view that did not take the item
        // still holds something else or nothing.
        if (view->KComponent() == a_item) {
            return view;
        }
    }
    debug::Logger::Warning(
        Tag(), Format("AbstractListModelKBehavior cannot retrieve UIItemKBehavior from {0}",
                      copy->Name()));
    discard(*copy);
    logCannotCreate(a_item);
    return nullptr;
}

platform::SceneObject* UIItemTemplateFactory::copyOf(const Registered& a_template) {
    platform::SceneObject* parent = m_parent.Get() != nullptr ? m_parent.Get() : &Object();
    if (m_pool == nullptr) {
        return GetEngine().Instantiate(a_template.made, parent);
    }
    // The pool is asked by the id made once at registration, so repeated requests for one template
    // use the same id.
    structure::engine::SceneObjectPoolEntry* entry = m_pool->Retrieve(a_template.poolId);
    if (entry == nullptr) {
        return nullptr;
    }
    platform::SceneObject& copy = entry->Object();
    // A recycled copy may last have stood under another parent, so it is placed anew on each
    // retrieval.
    copy.SetParent(parent, false);
    return &copy;
}

void UIItemTemplateFactory::discard(platform::SceneObject& a_copy) {
    GetEngine().Destroy(&a_copy);
}

std::shared_ptr<const platform::Template> UIItemTemplateFactory::TemplateOf(
    const std::type_info& a_viewClass) const {
    const auto found = m_templates.find(std::type_index(a_viewClass));
    return found != m_templates.end() ? found->second.made : nullptr;
}

// A class returned here does not promise that Create succeeds, because a template for it may not
// be registered.
const std::type_info* UIItemTemplateFactory::ViewClassOf(const std::type_info& a_itemClass) const {
    const auto found = m_supportedTypes.find(std::type_index(a_itemClass));
    return found != m_supportedTypes.end() ? found->second : nullptr;
}

// Needs a non-null item, which Create ensures by returning early on null.
void UIItemTemplateFactory::logCannotCreate(const UIItemPtr& a_item) const {
    debug::Logger::Warning(Tag(),
                           Format("AbstractListModelKBehavior cannot create UIItemKBehavior for {0}",
                                  a_item->Id()));
}

}  // namespace kel::ui::engine
