#pragma once
// TextButtonKBehavior: the view of a TextButton: a button view that binds its label view to
// the button's Label and paints the button in its colour key with the colorizers of its own
// and its active descendant objects (collected at binding).
//
// The colour rule: while the button's Color is not Key::Null(), every colorizer, in the
// order collected, changes to it; Key::Null() leaves the widgets' colours as they are. A
// button without a colour key takes the key of the colour key holder when one is set.
// Unbinding unbinds the label view too.

#include <vector>

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/structure/KeyHolder.h"
#include "platform/engine/Ref.h"
#include "ui/ui/TextButton.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/Colorizer.h"
#include "ui/ui/engine/LabelKBehavior.h"

namespace kel::ui::engine {

class TextButtonKBehavior : public ButtonKBehavior {
public:
    TextButtonKBehavior() = default;

    // The bound text button; none while unbound.
    [[nodiscard]] const TextButtonPtr& TextButton() const noexcept { return m_textButton; }
    // The label view (the one set, else the first among the object's children).
    [[nodiscard]] LabelKBehavior* LabelView() const noexcept { return m_label.Get(); }
    void SetLabelView(LabelKBehavior* a_label) { m_label = a_label; }
    // The holder of the default colour key.
    void SetColorKeyHolder(structure::KeyHolder* a_holder) { m_colorKey = a_holder; }
    // The colorizers collected at binding.
    [[nodiscard]] const std::vector<platform::Ref<Colorizer>>& Colorizers() const noexcept {
        return m_colorizers;
    }

    // The button's unbinding, then the label view's.
    void RemoveComponent() override;

protected:
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;

private:
    void colorSlot(const basic::BasicSignalParameterPtr& a_parameter);
    void colorRule();

    platform::Ref<structure::KeyHolder> m_colorKey;
    platform::Ref<LabelKBehavior> m_label;
    TextButtonPtr m_textButton;
    std::vector<platform::Ref<Colorizer>> m_colorizers;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::TextButtonKBehavior, "KEL.Lib.UI.Engine.TextButtonKBehavior")
