#pragma once
// CloseButtonKBehavior: a button view that closes a configured component when its button is
// released: when it wakes it makes a Button named after its scene object and binds it (a
// button bound before stays); on every release of the bound button, the closeable
// component's view's component is closed when it is an ICloseable (a frame, a window, a
// scene object closeable). Without a closeable view, or with another kind of component, a
// release does nothing.

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "platform/engine/Ref.h"
#include "ui/ui/engine/ButtonKBehavior.h"

namespace kel::ui::engine {

class CloseButtonKBehavior : public ButtonKBehavior {
public:
    CloseButtonKBehavior() = default;

    // The view whose component the button closes.
    [[nodiscard]] mvc::engine::KComponentKBehavior* CloseableComponent() const noexcept {
        return m_closeableComponent.Get();
    }
    void SetCloseableComponent(mvc::engine::KComponentKBehavior* a_view) {
        m_closeableComponent = a_view;
    }

protected:
    void Awake() override;
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    void releasedSlot(const basic::BasicSignalParameterPtr& a_parameter);

    platform::Ref<mvc::engine::KComponentKBehavior> m_closeableComponent;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::CloseButtonKBehavior, "KEL.Lib.UI.Engine.CloseButtonKBehavior")
