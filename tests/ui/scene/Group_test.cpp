/*
 * Checks how the enabled flag travels between a group and its children. In a plain Group it goes
 * downwards: setting the group's flag sets every child's. In an ExclusiveGroup it goes sideways:
 * enabling a child disables its siblings, and the group's own flag leaves them alone. Both tests
 * build children with chosen flags, change one flag at a time and compare the whole list, then add
 * a child later to see that it takes part too.
 */
#include "ui/scene/Group.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/basic/KObject.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "ui/scene/ExclusiveGroup.h"

using kel::basic::KObject;
using kel::mvc::KComponent;
using kel::mvc::KComponentPtr;
using kel::structure::Key;

namespace {

// Makes one child per flag, keyed Child0, Child1 and so on. Numbering restarts with each call, so
// a child made later shares the key Child0 with the first one and a group must hold both.
std::vector<KComponentPtr> Children(const std::vector<bool>& a_enabled) {
    std::vector<KComponentPtr> children;
    for (std::size_t i = 0; i < a_enabled.size(); ++i) {
        children.push_back(KObject::Make<KComponent>(Key("Child" + std::to_string(i))));
        children.back()->SetObjectEnabled(a_enabled[i]);
    }
    return children;
}

std::vector<bool> Enabled(const std::vector<KComponentPtr>& a_children) {
    std::vector<bool> enabled;
    for (const KComponentPtr& child : a_children) {
        enabled.push_back(child->ObjectEnabled());
    }
    return enabled;
}

}  // namespace

TEST(Group, EveryChildFollowsTheGroupsFlag) {
    const auto children = Children({true, false, true});
    auto group = KObject::Make<kel::scene::Group>(Key("Panels"), children);
    EXPECT_EQ(group->Children().size(), 3u);
    group->SetObjectEnabled(false);
    EXPECT_EQ(Enabled(children), (std::vector<bool>{false, false, false}));
    group->SetObjectEnabled(true);
    // The group does not remember the earlier mix of true, false, true: the second child, disabled
    // at the start, is enabled as well.
    EXPECT_EQ(Enabled(children), (std::vector<bool>{true, true, true}));

    const auto later = Children({false});
    group->Add(later[0]);
    // The group is already enabled when the child joins, so its flag goes off and on again to give
    // the new child a change to follow.
    group->SetObjectEnabled(false);
    group->SetObjectEnabled(true);
    EXPECT_TRUE(later[0]->ObjectEnabled());
}

TEST(ExclusiveGroup, EnablingOneChildDisablesTheOthersAndTheGroupFlagReachesNone) {
    const auto children = Children({true, false, true});
    auto group = KObject::Make<kel::scene::ExclusiveGroup>(Key("Panels"), children);
    // Two children start out enabled. Enabling the second must switch off both the first and the
    // third.
    children[1]->SetObjectEnabled(true);
    EXPECT_EQ(Enabled(children), (std::vector<bool>{false, true, false}));
    group->SetObjectEnabled(false);
    EXPECT_EQ(Enabled(children), (std::vector<bool>{false, true, false}));
    // Disabling the one enabled child is allowed and leaves none enabled; no sibling takes its
    // place.
    children[1]->SetObjectEnabled(false);
    EXPECT_EQ(Enabled(children), (std::vector<bool>{false, false, false}));

    const auto later = Children({false});
    group->Add(later[0]);
    // The first child is enabled so that the added one has something to switch off. If Add did not
    // connect the new child, the first would stay enabled.
    children[0]->SetObjectEnabled(true);
    later[0]->SetObjectEnabled(true);
    EXPECT_EQ(Enabled(children), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(later[0]->ObjectEnabled());
}
