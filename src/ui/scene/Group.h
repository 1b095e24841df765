#pragma once
// Group: components that follow the group's own ObjectEnabled: every change of it is set
// on each child, in the order the children were added. ExclusiveGroup keeps at most one
// child enabled instead. Make groups with KObject::Make: the children given are added
// (through the virtual Add) right after construction.

#include <memory>
#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"

namespace kel::scene {

class Group : public mvc::KComponent {
public:
    Group(structure::Key a_id, std::vector<mvc::KComponentPtr> a_children);

    // Appends the child.
    virtual void Add(const mvc::KComponentPtr& a_child);

    // The children in the order added.
    [[nodiscard]] const std::vector<mvc::KComponentPtr>& Children() const noexcept {
        return m_children;
    }

protected:
    void PostConstruct() override;
    // Sets every child's ObjectEnabled to the group's, in list order.
    virtual void onGroupEnabledSlot(const basic::BasicSignalParameterPtr& a_parameter);

    std::vector<mvc::KComponentPtr> m_children;

private:
    std::vector<mvc::KComponentPtr> m_given;  // the constructor's children, until added
};

using GroupPtr = std::shared_ptr<Group>;

}  // namespace kel::scene

KEL_TYPE_NAME(kel::scene::Group, "KEL.Lib.Scene.Group")
