#pragma once
// The text widgets: TextGraphic holds what both kinds show (text, colour, font size,
// line spacing, best fit, alignment); TextWidget shows its text as it stands,
// RichTextWidget reads the markup of RichTextMarkup.h in it. The backend lays the text
// out in the widget's rectangle (see TextBlock).

#include <string>
#include <vector>

#include "platform/engine/render/Renderer.h"
#include "platform/engine/ui/Graphic.h"

namespace platform {

class TextGraphic : public Graphic {
public:
    [[nodiscard]] const std::string& Text() const noexcept { return m_text; }
    void SetText(std::string a_text) { m_text = std::move(a_text); }
    // 14 pixels when added; sizes below 1 are taken as 1.
    [[nodiscard]] int FontSize() const noexcept { return m_fontSize; }
    void SetFontSize(int a_size) noexcept { m_fontSize = a_size < 1 ? 1 : a_size; }
    // Lines are line spacing times the font size apart (1 when added).
    [[nodiscard]] float LineSpacing() const noexcept { return m_lineSpacing; }
    void SetLineSpacing(float a_spacing) noexcept { m_lineSpacing = a_spacing; }
    // With best fit the text shrinks until it fits the rectangle (off when added).
    [[nodiscard]] bool BestFit() const noexcept { return m_bestFit; }
    void SetBestFit(bool a_bestFit) noexcept { m_bestFit = a_bestFit; }
    // Left and top when added.
    [[nodiscard]] HorizontalAlignment Horizontal() const noexcept { return m_horizontal; }
    [[nodiscard]] VerticalAlignment Vertical() const noexcept { return m_vertical; }
    void SetAlignment(HorizontalAlignment a_horizontal, VerticalAlignment a_vertical) noexcept {
        m_horizontal = a_horizontal;
        m_vertical = a_vertical;
    }

    // The runs the widget shows, in its colour.
    [[nodiscard]] virtual std::vector<TextRun> Runs() const = 0;
    void Draw(Renderer& a_renderer, const Rect& a_rect, float a_alpha) const override;

protected:
    TextGraphic() = default;
    // The widget's own style: its colour and font size, neither bold nor italic.
    [[nodiscard]] TextRun BaseRun() const;

private:
    std::string m_text;
    int m_fontSize = 14;
    float m_lineSpacing = 1.0F;
    bool m_bestFit = false;
    HorizontalAlignment m_horizontal = HorizontalAlignment::Left;
    VerticalAlignment m_vertical = VerticalAlignment::Top;
};

class TextWidget final : public TextGraphic {
public:
    [[nodiscard]] std::vector<TextRun> Runs() const override;
};

class RichTextWidget final : public TextGraphic {
public:
    [[nodiscard]] std::vector<TextRun> Runs() const override;
};

}  // namespace platform
