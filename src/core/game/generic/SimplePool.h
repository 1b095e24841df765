#pragma once
// SimplePool: a small recycling pool of copies of one template (UI rows that come and go).
// Returned objects are kept inactive under the return parent and handed out again first
// in, first out; handed-out objects go under the default parent when one is set. The pool
// never destroys objects; a queued object destroyed meanwhile (with its scene) is dropped.

#include <deque>
#include <memory>

#include "core/basic/TypeName.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"

namespace kel::game::generic {

class SimplePool {
public:
    SimplePool(std::shared_ptr<const platform::Template> a_template,
               platform::SceneObject* a_returnParent, platform::SceneObject* a_defaultParent);

    // The oldest living queued object, activated, or a new copy of the template (as active
    // as the template makes it); placed under the default parent when one is set, keeping
    // its local placement. None when no copy could be made.
    platform::SceneObject* GetObject();
    // Places the object under the return parent (local placement kept), deactivates it and
    // queues it. None and an object already queued are ignored.
    void ReturnObject(platform::SceneObject* a_object);

private:
    std::shared_ptr<const platform::Template> m_template;
    std::deque<platform::Ref<platform::SceneObject>> m_pool;
    platform::Ref<platform::SceneObject> m_returnParent;
    platform::Ref<platform::SceneObject> m_defaultParent;
};

}  // namespace kel::game::generic

KEL_TYPE_NAME(kel::game::generic::SimplePool, "KEL.Lib.Game.Generic.SimplePool")
