#pragma once
// Container: a component that holds child components by their Id. Each child is also a
// signalizing property of the container under the child's Id (owner: the container),
// so a container view can find and bind the views of its children. Children are never
// removed. A change inside a child is not repeated on the container's "ChangedSignal".

#include <memory>
#include <unordered_map>

#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"

namespace kel::mvc {

class Container : public KComponent {
public:
    // An empty container.
    explicit Container(structure::Key a_id);

    // Enters the child under its Id and adds it as a property of that key. Throws
    // std::invalid_argument, changing nothing, for no child or a child whose Id is held
    // already; a property key that is taken (a child named "Enabled") keeps the child in
    // the table without the property, after KObject's warning.
    void Add(const KComponentPtr& a_component);
    // True when a child is held under the id.
    [[nodiscard]] bool HasComponent(const structure::Key& a_id) const;
    // The child under the id; none, silently, when none is held.
    [[nodiscard]] KComponentPtr Component(const structure::Key& a_id) const;

private:
    std::unordered_map<structure::Key, KComponentPtr, structure::KeyHasher> m_content;
};

using ContainerPtr = std::shared_ptr<Container>;

}  // namespace kel::mvc

KEL_TYPE_NAME(kel::mvc::Container, "KEL.Lib.Mvc.Container")
