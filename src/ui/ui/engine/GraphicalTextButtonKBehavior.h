#pragma once
// GraphicalTextButtonKBehavior: the view of a GraphicalTextButton: a text button view that
// also binds its image view to the button's Icon, and unbinds it with the rest.

#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "platform/engine/Ref.h"
#include "ui/ui/GraphicalTextButton.h"
#include "ui/ui/engine/ImageKBehavior.h"
#include "ui/ui/engine/TextButtonKBehavior.h"

namespace kel::ui::engine {

class GraphicalTextButtonKBehavior : public TextButtonKBehavior {
public:
    GraphicalTextButtonKBehavior() = default;

    // The bound button; none while unbound.
    [[nodiscard]] const GraphicalTextButtonPtr& GraphicalButton() const noexcept {
        return m_graphicalButton;
    }
    // The icon's view (the one set, else the first among the object's children).
    [[nodiscard]] ImageKBehavior* IconView() const noexcept { return m_icon.Get(); }
    void SetIconView(ImageKBehavior* a_icon) { m_icon = a_icon; }

    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    platform::Ref<ImageKBehavior> m_icon;
    GraphicalTextButtonPtr m_graphicalButton;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::GraphicalTextButtonKBehavior,
              "KEL.Lib.UI.Engine.GraphicalTextButtonKBehavior")
