#pragma once
// AdaptingStatSetStrategy: an adapting stat set whose recomputation is done by a
// separate behaviour object, which it owns.

#include <memory>

#include "core/basic/BasicSignalParameter.h"
#include "core/stats/AbstractAdaptingStatSet.h"
#include "core/stats/AdaptingStatSetBehavior.h"
#include "core/structure/Key.h"

namespace kel::stats {

class AdaptingStatSetStrategy : public AbstractAdaptingStatSet {
public:
    // Takes the behaviour, makes itself the behaviour's strategy, then runs its Init().
    AdaptingStatSetStrategy(structure::Key a_id,
                            std::unique_ptr<AdaptingStatSetBehavior> a_behavior);

    // The behaviour doing the work.
    [[nodiscard]] AdaptingStatSetBehavior* Behavior() const noexcept { return m_behavior.get(); }

protected:
    // Runs the behaviour's UpdateStats (the argument is not passed on).
    void updateStats(const basic::BasicSignalParameterPtr& a_parameter) override;

private:
    std::unique_ptr<AdaptingStatSetBehavior> m_behavior;
};

}  // namespace kel::stats

KEL_TYPE_NAME(kel::stats::AdaptingStatSetStrategy, "KEL.Lib.Stats.AdaptingStatSetStrategy")
