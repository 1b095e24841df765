#pragma once
// DoubleLink<T>: one node of a prerequisite graph: its id, the entries that follow it
// (Successors) and the entries it needs (Predecessors). Each list is a copy of the
// sequence given at construction with duplicates merged (the first place kept); nothing
// changes a node afterwards, so nodes are shared and copied freely.

#include <algorithm>
#include <utility>
#include <vector>

namespace kel::linksystem {

template <class T>
class DoubleLink {
public:
    template <class Successors = std::vector<T>, class Predecessors = std::vector<T>>
    DoubleLink(T a_id, const Successors& a_successors, const Predecessors& a_predecessors)
        : m_id(std::move(a_id)),
          m_successors(distinct(a_successors)),
          m_predecessors(distinct(a_predecessors)) {}
    // A node without links.
    explicit DoubleLink(T a_id) : m_id(std::move(a_id)) {}

    [[nodiscard]] const T& Id() const noexcept { return m_id; }
    // The distinct successors, in the order first given.
    [[nodiscard]] const std::vector<T>& Successors() const noexcept { return m_successors; }
    // The distinct predecessors, in the order first given.
    [[nodiscard]] const std::vector<T>& Predecessors() const noexcept { return m_predecessors; }
    // True when the entry is among the successors.
    [[nodiscard]] bool HasSuccessor(const T& a_entry) const {
        return std::find(m_successors.begin(), m_successors.end(), a_entry) != m_successors.end();
    }
    // True when the entry is among the predecessors.
    [[nodiscard]] bool HasPredecessor(const T& a_entry) const {
        return std::find(m_predecessors.begin(), m_predecessors.end(), a_entry) !=
               m_predecessors.end();
    }

private:
    template <class Sequence>
    static std::vector<T> distinct(const Sequence& a_sequence) {
        std::vector<T> entries;
        for (const auto& entry : a_sequence) {
            if (std::find(entries.begin(), entries.end(), entry) == entries.end()) {
                entries.push_back(entry);
            }
        }
        return entries;
    }

    T m_id;
    std::vector<T> m_successors;
    std::vector<T> m_predecessors;
};

}  // namespace kel::linksystem
