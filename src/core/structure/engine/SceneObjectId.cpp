/*
 * Builds pool ids whose identity is the template's address; the name feeds only the base key.
 */
#include "core/structure/engine/SceneObjectId.h"

#include <functional>
#include <string>
#include <utility>

namespace kel::structure::engine {

namespace {
structure::Key NameKey(const std::shared_ptr<const platform::Template>& a_template) {
    return structure::Key(a_template != nullptr ? a_template->Name() : std::string());
}
}  // namespace

// NameKey reads a_template before the move empties it, because the base is initialised ahead of
// the member.
SceneObjectId::SceneObjectId(std::shared_ptr<const platform::Template> a_template)
    : basic::IncrementalId(NameKey(a_template)), m_sceneObject(std::move(a_template)) {}

bool SceneObjectId::Equals(const basic::IncrementalId* a_other) const {
    const auto* other = dynamic_cast<const SceneObjectId*>(a_other);
    return other != nullptr && other->m_sceneObject == m_sceneObject;
}

// Hashes the same pointer that Equals compares, so equal ids hash alike.
std::size_t SceneObjectId::GetHashCode() const {
    return std::hash<const platform::Template*>()(m_sceneObject.get());
}

}  // namespace kel::structure::engine
