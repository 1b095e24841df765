#pragma once
// ComponentKBehaviorFinder: a snapshot of component views by their id, either of the
// views on one scene object and its descendants (the local search) or of the views of
// all loaded scenes (the global search, used when no scene object was given or it is
// gone). Only views on objects active in the hierarchy count, in the engine's search
// order; a later view with an equal id replaces the earlier one in the table, at the
// earlier one's place. The table changes only on UpdateContent (at construction, when
// called, or by Find on an empty table); views made or activated later are not seen
// until then. Destroyed views read as none.
//
// Make finders with KObject::Make<ComponentKBehaviorFinder>(sceneObject or nothing).

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "core/basic/IncrementalId.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/Signal.h"
#include "core/basic/TypeName.h"
#include "core/mvc/engine/IComponentKBehaviorDB.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace kel::mvc::engine {

class ComponentKBehaviorFinder : public basic::KObject, public IComponentKBehaviorDB {
public:
    // One found view under its id.
    struct Entry {
        structure::Key id;
        platform::Ref<KComponentKBehavior> view;
    };

    // A finder over the scene object's subtree (none: over all loaded scenes); fills its
    // table at once.
    explicit ComponentKBehaviorFinder(platform::SceneObject* a_parent = nullptr);

    // The class-wide type key "ComponentKBehaviorFinder" (the tag of its warnings).
    static const structure::Key& k_ComponentKBehaviorFinder() {
        return structure::StaticKey<"ComponentKBehaviorFinder">();
    }

    // Type key "ComponentKBehaviorFinder" without object name; made once and kept.
    [[nodiscard]] basic::MetaType Type() const override;

    // Fills the table anew. The local search emits "ChangedSignal" only when it found a
    // view; the global search emits in any case.
    void UpdateContent();
    // The view under the id's key, refreshing an empty table first; none, with the warning
    // "ComponentKBehavior for Key {0} not found", when there is none (or it was destroyed).
    [[nodiscard]] KComponentKBehavior* Find(const basic::IncrementalIdPtr& a_id) override;

    // The table, in table order.
    [[nodiscard]] const std::vector<Entry>& Components() const noexcept { return m_components; }
    // The view under the key in the table; none when absent or destroyed. Nothing is logged.
    [[nodiscard]] KComponentKBehavior* Component(const structure::Key& a_id) const;

private:
    void enter(KComponentKBehavior* a_view);

    std::vector<Entry> m_components;
    std::unordered_map<structure::Key, std::size_t, structure::KeyHasher> m_index;
    basic::Signal m_onChanged;
    platform::Ref<platform::SceneObject> m_parent;
};

using ComponentKBehaviorFinderPtr = std::shared_ptr<ComponentKBehaviorFinder>;

}  // namespace kel::mvc::engine

KEL_TYPE_NAME(kel::mvc::engine::ComponentKBehaviorFinder,
              "KEL.Lib.Mvc.Engine.ComponentKBehaviorFinder")
