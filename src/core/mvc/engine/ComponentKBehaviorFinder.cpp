/*
 * Keeps the found views in a vector, with a hash index from each id to its position there.
 * UpdateContent rebuilds both and emits the changed signal, and Find answers from them through the
 * silent lookup Component. Since the index stores positions, the two containers must change
 * together.
 */
#include "core/mvc/engine/ComponentKBehaviorFinder.h"

#include "core/basic/Format.h"
#include "core/basic/Keys.h"
#include "core/debug/Logger.h"
#include "platform/engine/Engine.h"

namespace kel::mvc::engine {

using structure::Key;

ComponentKBehaviorFinder::ComponentKBehaviorFinder(platform::SceneObject* a_parent)
    : m_onChanged(this), m_parent(a_parent) {
    addSignal(basic::Keys::Signal().ChangedSignal, m_onChanged);
    // Nobody can be connected yet during this first fill, so a listener that wants the content has
    // to connect and call UpdateContent again.
    UpdateContent();
}

basic::MetaType ComponentKBehaviorFinder::Type() const {
    if (!m_type) {
        m_type.emplace(k_ComponentKBehaviorFinder());
    }
    return *m_type;
}

void ComponentKBehaviorFinder::UpdateContent() {
    m_components.clear();
    m_index.clear();
    platform::SceneObject* parent = m_parent.Get();
    if (parent != nullptr) {
        for (KComponentKBehavior* view : parent->GetBehaviorsInChildren<KComponentKBehavior>()) {
            enter(view);
        }
        if (!m_components.empty()) {
            m_onChanged.Emit();
        }
        // A living parent ends the search here even when its subtree holds no view; the global
        // search is not tried instead.
        return;
    }
    if (platform::Engine* engine = platform::Engine::TryCurrent()) {
        for (KComponentKBehavior* view : engine->FindObjectsOfType<KComponentKBehavior>()) {
            enter(view);
        }
    }
    m_onChanged.Emit();
}

KComponentKBehavior* ComponentKBehaviorFinder::Find(const basic::IncrementalIdPtr& a_id) {
    // Entries of destroyed views still count, so a table holding only those is not refreshed.
    if (m_components.empty()) {
        UpdateContent();
    }
    const Key id = a_id != nullptr ? a_id->Id() : Key();
    if (KComponentKBehavior* view = Component(id)) {
        return view;
    }
    debug::Logger::Warning(k_ComponentKBehaviorFinder(),
                           Format("ComponentKBehavior for Key {0} not found", id));
    return nullptr;
}

KComponentKBehavior* ComponentKBehaviorFinder::Component(const Key& a_id) const {
    const auto found = m_index.find(a_id);
    return found != m_index.end() ? m_components[found->second].view.Get() : nullptr;
}

void ComponentKBehaviorFinder::enter(KComponentKBehavior* a_view) {
    const Key id = a_view->Id();
    // emplace leaves a known id alone and gives its old position: ids A, B, A make two entries,
    // with A at position 0 holding the third view.
    const auto [found, added] = m_index.emplace(id, m_components.size());
    if (added) {
        m_components.push_back(Entry{id, a_view});
    } else {
        m_components[found->second].view = a_view;
    }
}

}  // namespace kel::mvc::engine
