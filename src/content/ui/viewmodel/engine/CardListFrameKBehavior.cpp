/*
 * Attaches a card list frame to its views and detaches it again. m_frame links the two directions:
 * a successful cast in initComponent fills it, and RemoveComponent takes from it the parts to
 * release.
 */
#include "content/ui/viewmodel/engine/CardListFrameKBehavior.h"

#include <memory>

#include "platform/engine/SceneObject.h"
#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::ui::viewmodel::engine {

using kel::ui::engine::BindChild;
using kel::ui::engine::UnbindChild;

bool CardListFrameKBehavior::initComponent(const kel::mvc::KComponentPtr& a_component) {
    if (!FrameKBehavior::initComponent(a_component)) {
        return false;
    }
    m_frame = std::dynamic_pointer_cast<viewmodel::CardListFrame>(a_component);
    if (m_frame == nullptr) {
        return refuse(a_component, "CardListFrame");
    }
    // The list view found here is kept in the field, so a later binding reuses it without
    // searching again.
    if (m_listControlBehavior.Get() == nullptr) {
        m_listControlBehavior =
            Object().GetBehaviorInChildren<kel::ui::engine::AbstractListControlKBehavior>(true);
    }
    BindChild(m_listOverflowSymbol.Get(), m_frame->ListOverflowSymbol());
    BindChild(m_listControlBehavior.Get(), m_frame->ListControl());
    return true;
}

void CardListFrameKBehavior::RemoveComponent() {
    // Held locally because the parts are still needed after m_frame is cleared and the base has
    // let go; null when no frame was bound, which skips the unbinding.
    const CardListFramePtr frame = std::move(m_frame);
    m_frame = nullptr;
    FrameKBehavior::RemoveComponent();
    if (frame != nullptr) {
        UnbindChild(m_listOverflowSymbol.Get(), frame->ListOverflowSymbol());
        UnbindChild(m_listControlBehavior.Get(), frame->ListControl());
    }
}

}  // namespace vandrel::ui::viewmodel::engine
