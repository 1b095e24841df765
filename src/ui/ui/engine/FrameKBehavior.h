#pragma once
// FrameKBehavior: the view of a Frame, the base of the window views. A frame's Show and
// Hide set its ObjectEnabled, which the component binding turns into the scene object's
// active flag.

#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "ui/ui/Frame.h"
#include "ui/ui/engine/UIItemKBehavior.h"

namespace kel::ui::engine {

class FrameKBehavior : public UIItemKBehavior {
public:
    FrameKBehavior() = default;

    // The bound frame; none while unbound.
    [[nodiscard]] const FramePtr& Frame() const noexcept { return m_frame; }

    // Makes a Frame with the view's id and binds it; nothing when one is bound.
    void CreateItem() override;
    // Forgets the frame, then the item view's tear-down.
    void RemoveComponent() override;

protected:
    // The item view's binding; false (an error) for a component that is no Frame.
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    FramePtr m_frame;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::FrameKBehavior, "KEL.Lib.UI.Engine.FrameKBehavior")
