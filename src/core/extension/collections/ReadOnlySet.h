#pragma once
// ReadOnlySet<T>: a read-only view of a set. It answers every question from the wrapped
// set, so changes made to that set elsewhere show through; the changing operations do
// nothing (Add and Remove answer false) and raise no error.

#include <cstddef>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/basic/TypeName.h"

namespace kel::extension::collections {

template <class T, class Hash = std::hash<T>, class Equal = std::equal_to<T>>
class ReadOnlySet {
public:
    using Set = std::unordered_set<T, Hash, Equal>;
    using const_iterator = typename Set::const_iterator;

    // A view of the set (an empty set when none is given).
    explicit ReadOnlySet(std::shared_ptr<const Set> a_set)
        : m_set(a_set != nullptr ? std::move(a_set) : std::make_shared<const Set>()) {}

    [[nodiscard]] bool Contains(const T& a_item) const { return m_set->contains(a_item); }
    [[nodiscard]] std::size_t Count() const noexcept { return m_set->size(); }
    [[nodiscard]] static constexpr bool IsReadOnly() noexcept { return true; }
    // Copies the elements into the array from the index on (the array grows as needed).
    void CopyTo(std::vector<T>& a_array, std::size_t a_index) const {
        if (a_array.size() < a_index + m_set->size()) {
            a_array.resize(a_index + m_set->size());
        }
        for (const T& item : *m_set) {
            a_array[a_index++] = item;
        }
    }
    [[nodiscard]] const_iterator begin() const { return m_set->begin(); }
    [[nodiscard]] const_iterator end() const { return m_set->end(); }

    // Set comparisons against any collection of T (duplicates in it count once).
    template <class Range>
    [[nodiscard]] bool IsSubsetOf(const Range& a_other) const {
        const Set other = distinct(a_other);
        return containsAll(other, *m_set);
    }
    template <class Range>
    [[nodiscard]] bool IsSupersetOf(const Range& a_other) const {
        return containsAll(*m_set, distinct(a_other));
    }
    template <class Range>
    [[nodiscard]] bool IsProperSubsetOf(const Range& a_other) const {
        const Set other = distinct(a_other);
        return other.size() > m_set->size() && containsAll(other, *m_set);
    }
    template <class Range>
    [[nodiscard]] bool IsProperSupersetOf(const Range& a_other) const {
        const Set other = distinct(a_other);
        return m_set->size() > other.size() && containsAll(*m_set, other);
    }
    template <class Range>
    [[nodiscard]] bool Overlaps(const Range& a_other) const {
        for (const T& item : a_other) {
            if (m_set->contains(item)) {
                return true;
            }
        }
        return false;
    }
    template <class Range>
    [[nodiscard]] bool SetEquals(const Range& a_other) const {
        const Set other = distinct(a_other);
        return other.size() == m_set->size() && containsAll(*m_set, other);
    }

    // The changing operations: nothing happens.
    bool Add(const T&) { return false; }
    bool Remove(const T&) { return false; }
    void Clear() {}
    template <class Range>
    void UnionWith(const Range&) {}
    template <class Range>
    void IntersectWith(const Range&) {}
    template <class Range>
    void ExceptWith(const Range&) {}
    template <class Range>
    void SymmetricExceptWith(const Range&) {}

private:
    template <class Range>
    static Set distinct(const Range& a_range) {
        return Set(std::begin(a_range), std::end(a_range));
    }
    static bool containsAll(const Set& a_whole, const Set& a_part) {
        for (const T& item : a_part) {
            if (!a_whole.contains(item)) {
                return false;
            }
        }
        return true;
    }

    std::shared_ptr<const Set> m_set;
};

}  // namespace kel::extension::collections
