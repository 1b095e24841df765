#pragma once
// DetailAbilityListFrame: an ability list whose confirmed card (a second click on the selected
// card) opens the ability detail window: the ability is stored in the scene transfer store
// under "Ability" and the scene "AbilityDetailWindow" is pushed, configured and additive. A
// confirm without an ability (an empty card) stores and opens nothing.

#include <memory>

#include "content/capability/AbilityListFrame.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/structure/Key.h"

namespace vandrel::capability {

class DetailAbilityListFrame : public AbilityListFrame {
public:
    explicit DetailAbilityListFrame(kel::structure::Key a_id);

protected:
    // Stores the selected ability and opens the detail window (see above).
    void onDetailRequested(const kel::basic::BasicSignalParameterPtr& a_parameter);
};

using DetailAbilityListFramePtr = std::shared_ptr<DetailAbilityListFrame>;

}  // namespace vandrel::capability

KEL_TYPE_NAME(vandrel::capability::DetailAbilityListFrame,
              "KEL.Game.Vandrel.Capability.DetailAbilityListFrame")
