#pragma once
// WindowKBehavior: the view of a Window and the base of the game's window views. Binding
// binds each child view that is set to the window's part: the header bar's view to
// HeaderBar (and switches the window's Dragable on), the close button's view to
// CloseButton (and switches Closeable on), the title's view to HeaderTitle. A window view
// without a header bar or close button view leaves that switch off. Unbinding unbinds the
// header bar's, the title's and the close button's views, those that are set.

#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "platform/engine/Ref.h"
#include "ui/ui/Window.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/DraggableKBehavior.h"
#include "ui/ui/engine/FrameKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"

namespace kel::ui::engine {

class WindowKBehavior : public FrameKBehavior {
public:
    WindowKBehavior() = default;

    // The bound window; none while unbound.
    [[nodiscard]] const WindowPtr& ConfigurableWindow() const noexcept { return m_window; }

    void SetHeaderBar(DraggableKBehavior* a_view) { m_headerBar = a_view; }
    void SetCloseButton(ButtonKBehavior* a_view) { m_closeButton = a_view; }
    void SetHeaderTitle(LabelKBehavior* a_view) { m_headerTitle = a_view; }
    [[nodiscard]] DraggableKBehavior* HeaderBarView() const noexcept { return m_headerBar.Get(); }
    [[nodiscard]] ButtonKBehavior* CloseButtonView() const noexcept { return m_closeButton.Get(); }
    [[nodiscard]] LabelKBehavior* HeaderTitleView() const noexcept { return m_headerTitle.Get(); }

    // Makes a Window with the view's id and binds it; nothing when one is bound.
    void CreateItem() override;
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    platform::Ref<DraggableKBehavior> m_headerBar;
    platform::Ref<ButtonKBehavior> m_closeButton;
    platform::Ref<LabelKBehavior> m_headerTitle;
    WindowPtr m_window;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::WindowKBehavior, "KEL.Lib.UI.Engine.WindowKBehavior")
