#pragma once
// ExclusiveGroup: a group that keeps at most one child enabled: enabling a child disables
// every other child, in list order; all may be disabled at once. The group's own
// ObjectEnabled does not reach its children.

#include <memory>
#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "ui/scene/Group.h"

namespace kel::scene {

class ExclusiveGroup : public Group {
public:
    ExclusiveGroup(structure::Key a_id, std::vector<mvc::KComponentPtr> a_children);

    // Appends the child and follows its ObjectEnabled.
    void Add(const mvc::KComponentPtr& a_child) override;

protected:
    // Does nothing.
    void onGroupEnabledSlot(const basic::BasicSignalParameterPtr& a_parameter) override;

private:
    void childEnabledSlot(const basic::BasicSignalParameterPtr& a_parameter);
};

using ExclusiveGroupPtr = std::shared_ptr<ExclusiveGroup>;

}  // namespace kel::scene

KEL_TYPE_NAME(kel::scene::ExclusiveGroup, "KEL.Lib.Scene.ExclusiveGroup")
