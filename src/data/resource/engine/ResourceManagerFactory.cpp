/*
 * Makes resource managers by runtime type and remembers the views made for them, so that they can
 * be unbound in one go. createBehavior adds each view the base gives it to m_foundBehaviors, and
 * RemoveComponentsOfCreated empties that list again. Find just asks the view table and records
 * nothing.
 */
#include "data/resource/engine/ResourceManagerFactory.h"

#include <string>
#include <utility>

#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/debug/Logger.h"
#include "core/structure/Key.h"
#include "data/resource/FontResourceManager.h"
#include "data/resource/ImageResourceManager.h"
#include "data/resource/PropertyResourceManager.h"
#include "data/resource/TemplateResourceManager.h"

namespace kel::resource::engine {

using basic::IncrementalIdPtr;
using mvc::KComponentPtr;
using mvc::engine::KComponentKBehavior;

namespace {

// The type's own name: the last part of its dotted full name.
std::string ShortName(const RuntimeType& a_type) {
    const std::string& full = a_type.FullName();
    // For A.B.Foo the last dot is at 3, so the text from 4 on, Foo, is returned; a name without a
    // dot is returned whole.
    const std::size_t dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

}  // namespace

KComponentKBehavior* ResourceManagerFactory::Find(const IncrementalIdPtr& a_id) {
    return ComponentKBehaviorDB() != nullptr ? ComponentKBehaviorDB()->Find(a_id) : nullptr;
}

void ResourceManagerFactory::RemoveComponentsOfCreated() {
    // The list is moved out first, so a view added while RemoveComponent runs goes into the
    // emptied member and waits for the next call instead of disturbing this loop.
    const std::vector<platform::Ref<KComponentKBehavior>> found = std::move(m_foundBehaviors);
    m_foundBehaviors.clear();
    for (const platform::Ref<KComponentKBehavior>& view : found) {
        if (KComponentKBehavior* live = view.Get()) {
            live->RemoveComponent();
        }
    }
}

KComponentPtr ResourceManagerFactory::create(const RuntimeType& a_type,
                                             const IncrementalIdPtr& a_id) {
    if (a_id != nullptr) {
        if (a_type == RuntimeType::Of<PropertyResourceManager>()) {
            return basic::KObject::Make<PropertyResourceManager>(a_id->Id());
        }
        if (a_type == RuntimeType::Of<TemplateResourceManager>()) {
            return basic::KObject::Make<TemplateResourceManager>(a_id->Id());
        }
        if (a_type == RuntimeType::Of<ImageResourceManager>()) {
            return basic::KObject::Make<ImageResourceManager>(a_id->Id());
        }
        if (a_type == RuntimeType::Of<FontResourceManager>()) {
            return basic::KObject::Make<FontResourceManager>(a_id->Id());
        }
    }
    // Reached by a null id as well as by a type that equals none of the four above, so the message
    // uses a default-made key when there is no id.
    debug::Logger::Error(
        tag(), Format("ResourceManagerFactory cant create type {0} of {1} id", ShortName(a_type),
                      a_id != nullptr ? a_id->Id() : structure::Key()));
    return nullptr;
}

KComponentKBehavior* ResourceManagerFactory::createBehavior(const IncrementalIdPtr& a_id,
                                                            const KComponentPtr& a_component) {
    KComponentKBehavior* view = ComponentFactory::createBehavior(a_id, a_component);
    if (view != nullptr) {
        m_foundBehaviors.emplace_back(view);
    }
    return view;
}

}  // namespace kel::resource::engine
