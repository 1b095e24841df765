#pragma once
// DoubleLink<T>: one node of a prerequisite graph: its id, the entries that follow it
// (Successors) and the entries it needs (Predecessors), each a read-only set made from a
// copy of the sequence given at construction (duplicates merged). Nothing changes a node
// afterwards, so copies share their sets.

#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/extension/collections/ReadOnlySet.h"

namespace kel::linksystem {

template <class T>
class DoubleLink {
public:
    using Set = extension::collections::ReadOnlySet<T>;

    template <class Successors = std::vector<T>, class Predecessors = std::vector<T>>
    DoubleLink(T a_id, const Successors& a_successors, const Predecessors& a_predecessors)
        : m_id(std::move(a_id)),
          m_successors(copy(a_successors)),
          m_predecessors(copy(a_predecessors)) {}
    // A node without links.
    explicit DoubleLink(T a_id) : DoubleLink(std::move(a_id), std::vector<T>(), std::vector<T>()) {}

    [[nodiscard]] const T& Id() const noexcept { return m_id; }
    [[nodiscard]] const Set& Successors() const noexcept { return m_successors; }
    [[nodiscard]] const Set& Predecessors() const noexcept { return m_predecessors; }

private:
    template <class Sequence>
    static Set copy(const Sequence& a_sequence) {
        return Set(std::make_shared<const typename Set::Set>(std::begin(a_sequence),
                                                             std::end(a_sequence)));
    }

    T m_id;
    Set m_successors;
    Set m_predecessors;
};

}  // namespace kel::linksystem
