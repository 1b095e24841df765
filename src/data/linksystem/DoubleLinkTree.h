#pragma once
// DoubleLinkTree<T>: decides which entries of a prerequisite graph are available: not
// completed, with every predecessor completed (a node without predecessors is available
// until it is completed).
//
// The tree watches two collections that its owner keeps and may change: the completed set
// (a read-only view of the owner's set) and the tree (a sequence of nodes: DoubleLink<T>
// values, pointers to them, or (key, node) entries of a map). Both are read again at each
// UpdateTree; the tree shares their ownership, so neither can vanish under it.

#include <memory>
#include <utility>
#include <vector>

#include "core/extension/collections/ReadOnlySet.h"
#include "data/linksystem/DoubleLink.h"

namespace kel::linksystem {

namespace detail {

template <class T>
const DoubleLink<T>* NodeOf(const DoubleLink<T>& a_node) {
    return &a_node;
}
template <class T, class Pointer>
requires requires(const Pointer& a_pointer) {
    *a_pointer;
}
const DoubleLink<T>* NodeOf(const Pointer& a_pointer) {
    return a_pointer ? NodeOf<T>(*a_pointer) : nullptr;
}
template <class T, class First, class Second>
const DoubleLink<T>* NodeOf(const std::pair<First, Second>& a_entry) {
    return NodeOf<T>(a_entry.second);
}

}  // namespace detail

template <class T, class Tree = std::vector<DoubleLink<T>>>
class DoubleLinkTree {
public:
    using Set = extension::collections::ReadOnlySet<T>;

    // Watches both collections (no tree reads as an empty one) and computes Available at
    // once.
    DoubleLinkTree(Set a_completed, std::shared_ptr<const Tree> a_tree)
        : m_completed(std::move(a_completed)), m_tree(std::move(a_tree)) {
        UpdateTree();
    }

    // The watched completed set.
    [[nodiscard]] const Set& Completed() const noexcept { return m_completed; }
    // The available entries in the tree's order, as of the last UpdateTree.
    [[nodiscard]] const std::vector<T>& Available() const noexcept { return m_available; }

    // Recomputes Available from the completed set and the tree as they are now.
    void UpdateTree() {
        m_available.clear();
        if (m_tree == nullptr) {
            return;
        }
        for (const auto& entry : *m_tree) {
            const DoubleLink<T>* node = detail::NodeOf<T>(entry);
            if (node == nullptr || m_completed.Contains(node->Id())) {
                continue;
            }
            bool available = true;
            for (const T& predecessor : node->Predecessors()) {
                if (!m_completed.Contains(predecessor)) {
                    available = false;
                    break;
                }
            }
            if (available) {
                m_available.push_back(node->Id());
            }
        }
    }

private:
    Set m_completed;
    std::shared_ptr<const Tree> m_tree;
    std::vector<T> m_available;
};

}  // namespace kel::linksystem
