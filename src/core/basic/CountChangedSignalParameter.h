#pragma once
// CountChangedSignalParameter<T>: the argument of a change in the number of items of a
// collection: the items that were added, or that were removed.

#include <vector>

#include "core/basic/BasicSignalParameter.h"

namespace kel::basic {

template <class T>
class CountChangedSignalParameter : public BasicSignalParameter {
public:
    CountChangedSignalParameter(std::vector<T> a_changed, bool a_added, ISignalPublisher* a_sender)
        : BasicSignalParameter(a_sender), m_changed(std::move(a_changed)), m_added(a_added) {}

    // The items that were added or removed.
    [[nodiscard]] const std::vector<T>& Changed() const noexcept { return m_changed; }
    // True when the items were added.
    [[nodiscard]] bool Added() const noexcept { return m_added; }
    // True when the items were removed.
    [[nodiscard]] bool Removed() const noexcept { return !m_added; }

private:
    std::vector<T> m_changed;
    bool m_added;
};

}  // namespace kel::basic
