#pragma once
// IconLabel: a text with an icon in one colour: the children Label (id + "Label") and
// Icon (id + "Icon"), and "Color", the colour name they share (Key::Null() at first).

#include <memory>
#include <string>

#include "core/basic/SignalizingProperty.h"
#include "core/structure/Key.h"
#include "ui/ui/Image.h"
#include "ui/ui/Label.h"
#include "ui/ui/UIItem.h"

namespace kel::ui::controls {

class IconLabel : public UIItem {
public:
    explicit IconLabel(structure::Key a_id);

    // The label shows the text, the icon the picture (none clears it).
    void Load(const std::string& a_text, const SpriteResourcePtr& a_sprite);
    // The label shows "", the icon nothing.
    void Unload();

    [[nodiscard]] const LabelPtr& Label() const noexcept { return m_label; }
    [[nodiscard]] const ImagePtr& Icon() const noexcept { return m_icon; }
    [[nodiscard]] structure::Key Color() const;
    // Sets the own Color, the label's ColorKey and the icon's Color to the name.
    void SetColor(const structure::Key& a_color);

private:
    LabelPtr m_label;
    ImagePtr m_icon;
    basic::SignalizingPropertyPtr<structure::Key> m_color;
};

using IconLabelPtr = std::shared_ptr<IconLabel>;

}  // namespace kel::ui::controls

KEL_TYPE_NAME(kel::ui::controls::IconLabel, "KEL.Lib.UI.Controls.IconLabel")
