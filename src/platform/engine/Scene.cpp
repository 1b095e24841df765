/*
 * Gives access to a scene's root objects and passes the making of new ones to the engine. The
 * scene owns its roots; callers get plain pointers.
 */
#include "platform/engine/Scene.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace platform {

Scene::Scene(PassKey, Engine& a_engine, std::string a_name, bool a_kept)
    : m_engine(&a_engine), m_name(std::move(a_name)), m_kept(a_kept) {}

// Defined here because destroying the roots needs the full SceneObject type, which the header only
// declares.
Scene::~Scene() = default;

SceneObject* Scene::Root(std::size_t a_index) const noexcept {
    return a_index < m_roots.size() ? m_roots[a_index].get() : nullptr;
}

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> roots;
    roots.reserve(m_roots.size());
    for (const auto& root : m_roots) {
        roots.push_back(root.get());
    }
    return roots;
}

SceneObject* Scene::CreateObject(std::string a_name) {
    return m_engine->MakeObject(std::move(a_name), nullptr, this);
}

}  // namespace platform
