// The ability: its stats in order, its command, owning and executing.

#include "mechanics/abilities/Ability.h"

#include <gtest/gtest.h>

#include "core/basic/KObject.h"

TEST(Ability, Builds) {
    auto ability = kel::basic::KObject::Make<kel::game::capability::Ability>(
        kel::structure::Key("A"), nullptr);
    EXPECT_EQ(ability->ActionCost(), 0);
}
