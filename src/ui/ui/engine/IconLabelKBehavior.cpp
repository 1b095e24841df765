/*
 * Binds an icon label's two parts to a label view and an image view, looking among the children
 * for whichever was not set. The views are kept across unbinding; the icon label is not.
 */
#include "ui/ui/engine/IconLabelKBehavior.h"

#include <memory>

#include "platform/engine/SceneObject.h"
#include "ui/ui/engine/ViewSupport.h"

namespace kel::ui::engine {

bool IconLabelKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!UIItemKBehavior::initComponent(a_component)) {
        return false;
    }
    m_iconLabel = std::dynamic_pointer_cast<controls::IconLabel>(a_component);
    if (m_iconLabel == nullptr) {
        return refuse(a_component, "IconLabel");
    }
    // The searches run only after the type check, so a refused component leaves both references as
    // they were.
    if (m_label.Get() == nullptr) {
        m_label = Object().GetBehaviorInChildren<LabelKBehavior>(true);
    }
    if (m_image.Get() == nullptr) {
        m_image = Object().GetBehaviorInChildren<ImageKBehavior>(true);
    }
    BindChild(m_label.Get(), m_iconLabel->Label());
    BindChild(m_image.Get(), m_iconLabel->Icon());
    return true;
}

void IconLabelKBehavior::RemoveComponent() {
    // Moved to a local so that Label and Icon can still be asked for once the base's tear-down is
    // done.
    const controls::IconLabelPtr iconLabel = std::move(m_iconLabel);
    m_iconLabel = nullptr;
    UIItemKBehavior::RemoveComponent();
    if (iconLabel != nullptr) {
        UnbindChild(m_label.Get(), iconLabel->Label());
        UnbindChild(m_image.Get(), iconLabel->Icon());
    }
}

}  // namespace kel::ui::engine
