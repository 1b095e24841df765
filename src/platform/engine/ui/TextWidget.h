#pragma once
// The text widgets: TextGraphic holds what both kinds show (text, colour, font size,
// line spacing, best fit, word wrapping, alignment); TextWidget shows its text as it
// stands, RichTextWidget reads the markup of RichTextMarkup.h in it. The text is laid out
// in the widget's rectangle by the rules of text/TextLayout.h (sizes in units of the
// canvas) and never drawn outside it.
//
// An input field that edits the text shows its caret here (SetCaret): every line is then
// kept, and the text is moved so that the caret stays inside the rectangle; the caret is
// drawn over the text in the widget's colour, as high as its line.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/render/Renderer.h"
#include "platform/engine/text/TextLayout.h"
#include "platform/engine/ui/Graphic.h"

namespace platform {

// The caret of an input field: before the character of the index (code points of the
// shown text), this many units wide, shown now or not (it blinks).
struct TextCaret {
    std::size_t index = 0;
    float width = 1.0F;
    bool shown = true;

    friend bool operator==(const TextCaret&, const TextCaret&) = default;
};

// Where a text widget's text stands now: its block, its layout, the scroll that keeps the
// caret in view, its rectangle (pixels) and its canvas's scale.
struct PlacedText {
    TextBlock block;
    std::shared_ptr<const TextLayout> layout;
    Rect rect;
    float scale = 1.0F;
    // The screen rectangle of the caret before the character of the index, or none without
    // lines.
    [[nodiscard]] std::optional<Rect> CaretRect(std::size_t a_index, float a_width) const;
    // The caret place nearest to a screen point.
    [[nodiscard]] std::size_t CharNearest(Vector2 a_point) const;
};

class TextGraphic : public Graphic {
public:
    [[nodiscard]] const std::string& Text() const noexcept { return m_text; }
    void SetText(std::string a_text) { m_text = std::move(a_text); }
    // 14 units when added; sizes below 1 are taken as 1.
    [[nodiscard]] int FontSize() const noexcept { return m_fontSize; }
    void SetFontSize(int a_size) noexcept { m_fontSize = a_size < 1 ? 1 : a_size; }
    // Lines are line spacing times their height apart (1 when added).
    [[nodiscard]] float LineSpacing() const noexcept { return m_lineSpacing; }
    void SetLineSpacing(float a_spacing) noexcept { m_lineSpacing = a_spacing; }
    // With best fit the text shrinks until it fits the rectangle (off when added).
    [[nodiscard]] bool BestFit() const noexcept { return m_bestFit; }
    void SetBestFit(bool a_bestFit) noexcept { m_bestFit = a_bestFit; }
    // With word wrapping lines break to fit the width (on when added); without, only at
    // line breaks.
    [[nodiscard]] bool WordWrap() const noexcept { return m_wordWrap; }
    void SetWordWrap(bool a_wrap) noexcept { m_wordWrap = a_wrap; }
    // Left and top when added.
    [[nodiscard]] HorizontalAlignment Horizontal() const noexcept { return m_horizontal; }
    [[nodiscard]] VerticalAlignment Vertical() const noexcept { return m_vertical; }
    void SetAlignment(HorizontalAlignment a_horizontal, VerticalAlignment a_vertical) noexcept {
        m_horizontal = a_horizontal;
        m_vertical = a_vertical;
    }
    // The caret an input field shows in this text; none when added.
    [[nodiscard]] const std::optional<TextCaret>& Caret() const noexcept { return m_caret; }
    void SetCaret(std::optional<TextCaret> a_caret) noexcept { m_caret = a_caret; }

    // The runs the widget shows, in its colour.
    [[nodiscard]] virtual std::vector<TextRun> Runs() const = 0;
    // The text as it stands in a rectangle (pixels) at a scale; Place() in its own.
    [[nodiscard]] PlacedText PlaceIn(const Rect& a_rect, float a_scale) const;
    [[nodiscard]] PlacedText Place() const;
    void Draw(Renderer& a_renderer, const Rect& a_rect, float a_alpha,
              float a_scale) const override;

protected:
    TextGraphic() = default;
    // The widget's own style: its colour and font size, neither bold nor italic.
    [[nodiscard]] TextRun BaseRun() const;

private:
    std::string m_text;
    int m_fontSize = 14;
    float m_lineSpacing = 1.0F;
    bool m_bestFit = false;
    bool m_wordWrap = true;
    HorizontalAlignment m_horizontal = HorizontalAlignment::Left;
    VerticalAlignment m_vertical = VerticalAlignment::Top;
    std::optional<TextCaret> m_caret;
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
