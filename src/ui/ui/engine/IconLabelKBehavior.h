#pragma once
// IconLabelKBehavior: the view of an IconLabel: binding binds its label view to the
// IconLabel's Label and its image view to its Icon (each the one set, else the first among
// its children); unbinding unbinds both after its own.

#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "platform/engine/Ref.h"
#include "ui/ui/controls/IconLabel.h"
#include "ui/ui/engine/ImageKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"
#include "ui/ui/engine/UIItemKBehavior.h"

namespace kel::ui::engine {

class IconLabelKBehavior : public UIItemKBehavior {
public:
    IconLabelKBehavior() = default;

    // The bound icon label; none while unbound.
    [[nodiscard]] const controls::IconLabelPtr& IconLabel() const noexcept { return m_iconLabel; }
    void SetLabelView(LabelKBehavior* a_view) { m_label = a_view; }
    void SetImageView(ImageKBehavior* a_view) { m_image = a_view; }

    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    platform::Ref<LabelKBehavior> m_label;
    platform::Ref<ImageKBehavior> m_image;
    controls::IconLabelPtr m_iconLabel;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::IconLabelKBehavior, "KEL.Lib.UI.Engine.IconLabelKBehavior")
