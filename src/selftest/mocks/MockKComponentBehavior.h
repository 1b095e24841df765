#pragma once
// MockKComponentBehavior: a component view whose id a suite sets directly (SetID), so a
// suite can make views with a chosen id without a key holder.

#include <utility>

#include "core/basic/TypeName.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/Key.h"

namespace kel::testing {

class MockKComponentBehavior : public mvc::engine::KComponentKBehavior {
public:
    // Sets the view's id.
    void SetID(structure::Key a_id) { SetId(std::move(a_id)); }
};

}  // namespace kel::testing

KEL_TYPE_NAME(kel::testing::MockKComponentBehavior, "KEL.Lib.Testing.MockKComponentBehavior")
