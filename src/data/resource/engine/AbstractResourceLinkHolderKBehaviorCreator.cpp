/*
 * Turns an entity's id into a view and keeps a list of the views it made. Find by id looks up the
 * template in the id's links, then calls create directly or hands it to the pool as the maker, so
 * a view is listed once, when it is instantiated, and not again on reuse. Entries leave the list
 * through the ObjectDestroyed slot or through prune.
 */
#include "data/resource/engine/AbstractResourceLinkHolderKBehaviorCreator.h"

#include <algorithm>

#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "core/mvc/Keys.h"
#include "core/structure/KeyHolder.h"
#include "core/structure/KeyHolderWriter.h"
#include "data/resource/IResource.h"
#include "platform/engine/Engine.h"

namespace kel::resource::engine {
namespace {

constexpr const char* kTag = "AbstractResourceLinkHolderKBehaviorCreator";

}  // namespace

AbstractResourceLinkHolderKBehaviorCreator::AbstractResourceLinkHolderKBehaviorCreator(
    structure::Key a_resourceKey, platform::SceneObject* a_target, bool a_usePooling)
    : m_target(a_target),
      m_resourceKey(std::move(a_resourceKey)),
      m_signalReceiver(basic::KObject::Make<basic::KObjectBehavior::DefaultKObject>()) {
    if (a_usePooling) {
        m_pool = std::make_unique<structure::Pool>();
    }
}

mvc::engine::KComponentKBehavior* AbstractResourceLinkHolderKBehaviorCreator::Find(
    const basic::IncrementalIdPtr& a_id) {
    const auto* loadId = dynamic_cast<const LoadId*>(a_id.get());
    if (loadId == nullptr || loadId->Resources() == nullptr) {
        return nullptr;
    }
    const IResourcePtr resource = loadId->Resources()->FindResource(m_resourceKey);
    // A missing resource and one that carries no template both give null here and end without a
    // log; an unloaded template is reported below.
    const auto* carrier = dynamic_cast<const IResourceOf<platform::Template>*>(resource.get());
    if (carrier == nullptr) {
        return nullptr;
    }
    const std::shared_ptr<platform::Template> templateObject = carrier->Object();
    if (templateObject == nullptr) {
        debug::Logger::Error(
            kTag, Format("AbstractResourceLinkHolderKBehaviorCreator has no template loaded for "
                         "{0} of id {1}",
                         m_resourceKey, loadId->Id()));
        return nullptr;
    }
    prune();
    if (m_pool == nullptr) {
        return create(*templateObject, *loadId);
    }
    // The maker captures a local by reference and loadId as a raw pointer, so it is valid only
    // while this call runs and must not be stored.
    structure::IPoolEntry* entry =
        m_pool->Retrieve(resource->ResourceId(), [this, &templateObject, loadId] {
            return static_cast<structure::IPoolEntry*>(create(*templateObject, *loadId));
        });
    // IPoolEntry is a virtual base of the view, so a static_cast cannot lead back down from it.
    return dynamic_cast<AbstractResourceLinkHolderKBehavior*>(entry);
}

AbstractResourceLinkHolderKBehavior* AbstractResourceLinkHolderKBehaviorCreator::create(
    const platform::Template& a_template, const LoadId& a_id) {
    platform::SceneObject* instance = platform::Engine::Current().Instantiate(a_template, Target());
    if (instance == nullptr) {
        return nullptr;
    }
    // A key holder that the template brings along is kept; otherwise the instance gets a
    // KeyHolderWriter made with the entity's id.
    if (instance->GetBehavior<structure::KeyHolder>() == nullptr) {
        instance->AddBehavior<structure::KeyHolderWriter>(a_id.Id());
    }
    auto* view = instance->GetBehavior<AbstractResourceLinkHolderKBehavior>();
    if (view == nullptr) {
        debug::Logger::Error(
            kTag, Format("AbstractResourceLinkHolderKBehaviorCreator cant create without and "
                         "LoadId from id {0}",
                         a_id.Id()));
        return nullptr;
    }
    // The slot captures this Ref instead of a raw view pointer, and the same Ref is pushed into
    // the list below, so the slot can erase the entry by comparison.
    const platform::Ref<AbstractResourceLinkHolderKBehavior> listed(view);
    (void)view->Connect(m_signalReceiver.get(), mvc::Keys::Component().ObjectDestroyed,
                        basic::SlotDelegate(basic::SlotGuard(m_signalReceiver),
                                            [this, listed](const basic::BasicSignalParameterPtr&) {
                                                std::erase(m_components, listed);
                                            }));
    m_components.push_back(listed);
    return view;
}

AbstractResourceLinkHolderKBehavior* AbstractResourceLinkHolderKBehaviorCreator::Find(
    const mvc::KComponent* a_component) {
    // Without this check a null argument would match the first listed view that has no component
    // bound.
    if (a_component == nullptr) {
        return nullptr;
    }
    for (const auto& listed : m_components) {
        AbstractResourceLinkHolderKBehavior* view = listed.Get();
        if (view != nullptr && view->KComponent().get() == a_component) {
            return view;
        }
    }
    return nullptr;
}

void AbstractResourceLinkHolderKBehaviorCreator::SetPooled(bool a_pooled) {
    if (a_pooled) {
        // Switching on twice keeps the existing pool and its queues. Views made while pooling was
        // off are not entered into the new pool.
        if (m_pool == nullptr) {
            m_pool = std::make_unique<structure::Pool>();
        }
        return;
    }
    for (const auto& listed : m_components) {
        if (AbstractResourceLinkHolderKBehavior* view = listed.Get()) {
            view->ForgetPool();
        }
    }
    m_pool.reset();
}

std::vector<AbstractResourceLinkHolderKBehavior*>
AbstractResourceLinkHolderKBehaviorCreator::Components() {
    // Pruning first keeps null pointers out of the result: with three listed views of which one
    // was destroyed, two are returned.
    prune();
    std::vector<AbstractResourceLinkHolderKBehavior*> views;
    views.reserve(m_components.size());
    for (const auto& listed : m_components) {
        views.push_back(listed.Get());
    }
    return views;
}

void AbstractResourceLinkHolderKBehaviorCreator::prune() {
    std::erase_if(m_components,
                  [](const platform::Ref<AbstractResourceLinkHolderKBehavior>& a_listed) {
                      return a_listed.Get() == nullptr;
                  });
}

}  // namespace kel::resource::engine
