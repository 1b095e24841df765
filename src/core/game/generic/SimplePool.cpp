/*
 * Hands out scene objects from a queue of returned ones and instantiates the template only when
 * the queue yields no living object. GetObject takes from the front and ReturnObject appends at
 * the back. The queue holds Refs, so objects destroyed while waiting are noticed when their turn
 * comes.
 */
#include "core/game/generic/SimplePool.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"

namespace kel::game::generic {

SimplePool::SimplePool(std::shared_ptr<const platform::Template> a_template,
                       platform::SceneObject* a_returnParent,
                       platform::SceneObject* a_defaultParent)
    : m_template(std::move(a_template)),
      m_returnParent(a_returnParent),
      m_defaultParent(a_defaultParent) {}

platform::SceneObject* SimplePool::GetObject() {
    platform::SceneObject* object = nullptr;
    // Dead entries are popped on the way: a queue of destroyed, A, B gives A and leaves B.
    while (object == nullptr && !m_pool.empty()) {
        object = m_pool.front().Get();
        m_pool.pop_front();
    }
    if (object != nullptr) {
        object->SetActive(true);
    } else {
        object = platform::Engine::Current().Instantiate(m_template);
        if (object == nullptr) {
            return nullptr;
        }
    }
    // Without a default parent, a recycled object stays under the parent ReturnObject gave it.
    if (platform::SceneObject* parent = m_defaultParent.Get()) {
        object->SetParent(parent, false);
    }
    return object;
}

void SimplePool::ReturnObject(platform::SceneObject* a_object) {
    if (a_object == nullptr) {
        return;
    }
    const platform::Ref<platform::SceneObject> returned = a_object;
    // A second entry for one object would let two callers receive it at once.
    if (std::find(m_pool.begin(), m_pool.end(), returned) != m_pool.end()) {
        return;
    }
    a_object->SetParent(m_returnParent.Get(), false);
    a_object->SetActive(false);
    m_pool.push_back(returned);
}

}  // namespace kel::game::generic
