#pragma once
// CardListFrameKBehavior: the view of a card list frame: the frame's binding, then the
// overflow symbol's view (optional) is bound to ListOverflowSymbol and the list view (the one
// set, else the first list view among the children) to ListControl; unbinding releases its
// own binding, then the overflow view's and the list view's.

#include "content/ui/viewmodel/CardListFrame.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "platform/engine/Ref.h"
#include "ui/ui/engine/AbstractListControlKBehavior.h"
#include "ui/ui/engine/FrameKBehavior.h"

namespace vandrel::ui::viewmodel::engine {

class CardListFrameKBehavior : public kel::ui::engine::FrameKBehavior {
public:
    CardListFrameKBehavior() = default;

    [[nodiscard]] const CardListFramePtr& CardListFrame() const noexcept { return m_frame; }
    void SetListOverflowSymbol(kel::mvc::engine::KComponentKBehavior* a_view) {
        m_listOverflowSymbol = a_view;
    }
    void SetListControlView(kel::ui::engine::AbstractListControlKBehavior* a_view) {
        m_listControlBehavior = a_view;
    }
    [[nodiscard]] kel::ui::engine::AbstractListControlKBehavior* ListControlView() const noexcept {
        return m_listControlBehavior.Get();
    }

    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override;

private:
    platform::Ref<kel::mvc::engine::KComponentKBehavior> m_listOverflowSymbol;
    platform::Ref<kel::ui::engine::AbstractListControlKBehavior> m_listControlBehavior;
    CardListFramePtr m_frame;
};

}  // namespace vandrel::ui::viewmodel::engine

KEL_TYPE_NAME(vandrel::ui::viewmodel::engine::CardListFrameKBehavior,
              "KEL.Game.Vandrel.UI.ViewModel.Engine.CardListFrameKBehavior")
