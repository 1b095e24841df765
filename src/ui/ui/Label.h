#pragma once
// Label: a text. Properties, in this order: "Text" (""), "LineSpacing" (1), "BestFit"
// (false) and "Color" (a colour value, black (0, 0, 0, 1)). ColorKey is a plain field,
// the name of a colour of the colour table; setting it colours the label.

#include <memory>
#include <string>

#include "core/basic/SignalizingProperty.h"
#include "core/structure/Key.h"
#include "platform/engine/Color.h"
#include "ui/ui/UIItem.h"

namespace kel::ui {

class Label : public UIItem {
public:
    explicit Label(structure::Key a_id);

    [[nodiscard]] std::string Text() const;
    void SetText(const std::string& a_text);
    [[nodiscard]] float LineSpacing() const;
    void SetLineSpacing(float a_lineSpacing);
    [[nodiscard]] bool BestFit() const;
    void SetBestFit(bool a_bestFit);
    [[nodiscard]] platform::Color Color() const;
    void SetColor(const platform::Color& a_color);

    // The colour name last set (none at first).
    [[nodiscard]] const structure::Key& ColorKey() const noexcept { return m_colorKey; }
    // Keeps the name, then sets Color to the colour table's colour for it (grey for a
    // name it does not hold).
    void SetColorKey(const structure::Key& a_colorKey);

    // Sets Text, LineSpacing and BestFit in this order; each emits only when it changes.
    void InitText(const std::string& a_text, float a_lineSpacing, bool a_bestFit);

private:
    basic::SignalizingPropertyPtr<std::string> m_text;
    basic::SignalizingPropertyPtr<float> m_lineSpacing;
    basic::SignalizingPropertyPtr<bool> m_bestFit;
    basic::SignalizingPropertyPtr<platform::Color> m_color;
    structure::Key m_colorKey;
};

using LabelPtr = std::shared_ptr<Label>;

}  // namespace kel::ui

KEL_TYPE_NAME(kel::ui::Label, "KEL.Lib.UI.Label")
