#pragma once
// MockSliderKBehavior: a slider view whose id a suite sets directly (SetID).

#include <utility>

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "ui/ui/engine/SliderKBehavior.h"

namespace kel::testing {

class MockSliderKBehavior : public ui::engine::SliderKBehavior {
public:
    // Sets the view's id.
    void SetID(structure::Key a_id) { SetId(std::move(a_id)); }
};

}  // namespace kel::testing

KEL_TYPE_NAME(kel::testing::MockSliderKBehavior, "KEL.Lib.Testing.MockSliderKBehavior")
