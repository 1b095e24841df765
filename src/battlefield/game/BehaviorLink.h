#pragma once
// BehaviorLink<T>: a stored reference to a behaviour of class T that reads as none once the
// behaviour was destroyed, like platform::Ref<T>, but declarable while T is still incomplete
// (the map's lanes, nodes and slots refer to each other both ways). Everything that reads or
// sets it needs T complete, so such code lives in source files.

#include <vector>

#include "platform/engine/Behavior.h"
#include "platform/engine/Ref.h"

namespace kel::game {

template <class T>
class BehaviorLink {
public:
    BehaviorLink() = default;
    BehaviorLink(T* a_behavior) : m_ref(static_cast<platform::Behavior*>(a_behavior)) {}  // NOLINT

    // The behaviour, or null once it was destroyed (or when none was set).
    [[nodiscard]] T* Get() const noexcept { return static_cast<T*>(m_ref.Get()); }

    friend bool operator==(const BehaviorLink& a_left, const BehaviorLink& a_right) noexcept {
        return a_left.m_ref == a_right.m_ref;
    }

private:
    platform::Ref<platform::Behavior> m_ref;
};

// The behaviours the references name, in order, leaving out those destroyed (R is a
// platform::Ref or a BehaviorLink).
template <class R>
[[nodiscard]] auto LiveBehaviors(const std::vector<R>& a_references) {
    std::vector<decltype(a_references.front().Get())> live;
    live.reserve(a_references.size());
    for (const R& reference : a_references) {
        if (auto* behavior = reference.Get()) {
            live.push_back(behavior);
        }
    }
    return live;
}

}  // namespace kel::game
