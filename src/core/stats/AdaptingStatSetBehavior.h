#pragma once
// AdaptingStatSetBehavior: the work of an AdaptingStatSetStrategy, as a plain object:
// the strategy calls UpdateStats whenever an object it listens to changes.

namespace kel::stats {

class AdaptingStatSetStrategy;

class AdaptingStatSetBehavior {
public:
    virtual ~AdaptingStatSetBehavior() = default;
    AdaptingStatSetBehavior(const AdaptingStatSetBehavior&) = delete;
    AdaptingStatSetBehavior& operator=(const AdaptingStatSetBehavior&) = delete;

    // Stores the strategy the behaviour belongs to.
    void SetStrategy(AdaptingStatSetStrategy* a_strategy) noexcept {
        m_statSetStrategy = a_strategy;
    }
    // Runs once the strategy took the behaviour; does nothing by default.
    virtual void Init() {}
    // Recomputes the strategy's stats.
    virtual void UpdateStats() = 0;

protected:
    AdaptingStatSetBehavior() = default;

    // The strategy the behaviour belongs to (a back reference), or none.
    AdaptingStatSetStrategy* m_statSetStrategy = nullptr;
};

}  // namespace kel::stats
