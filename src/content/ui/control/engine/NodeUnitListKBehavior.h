#pragma once
// NodeUnitListKBehavior: the view of the node unit list: the component view's binding, then
// each unit view (set in the scene data, one per icon) is bound to its icon, and so is the
// first image view below it (the outer view shows and hides the icon, the image view shows the
// picture and its colour). When the scene data holds another number of unit views than the
// list has icons, it logs "The length of Image and Behaviors are different!" (tag
// "NodeUnitList") and binds none of them.

#include <memory>
#include <vector>

#include "content/ui/control/NodeUnitList.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "platform/engine/Ref.h"
#include "ui/ui/engine/ImageKBehavior.h"

namespace vandrel::ui::control::engine {

class NodeUnitListKBehavior : public kel::mvc::engine::KComponentKBehavior {
public:
    NodeUnitListKBehavior() = default;

    void SetUnits(const std::vector<kel::mvc::engine::KComponentKBehavior*>& a_units);
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    struct Unit {
        platform::Ref<kel::mvc::engine::KComponentKBehavior> view;
        platform::Ref<kel::ui::engine::ImageKBehavior> image;
    };

    std::vector<Unit> m_units;
    NodeUnitListPtr m_list;
    bool m_bound = false;
};

}  // namespace vandrel::ui::control::engine

KEL_TYPE_NAME(vandrel::ui::control::engine::NodeUnitListKBehavior,
              "KEL.Game.Vandrel.UI.Control.Engine.NodeUnitListKBehavior")
