/*
 * Turns a widget's text and style into a laid-out block, and maps between characters and screen
 * points. Runs supplies the styled text, PlaceIn lays it out and scrolls it to the caret, and Draw
 * renders that block and then the caret. CaretRect and CharNearest read the same result, so they
 * agree with the scroll that is drawn.
 */
#include "platform/engine/ui/TextWidget.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RichTextMarkup.h"

namespace platform {

std::optional<Rect> PlacedText::CaretRect(std::size_t a_index, float a_width) const {
    if (layout == nullptr || layout->lines.empty()) {
        return std::nullopt;
    }
    const TextLayout::Caret caret = layout->CaretAt(a_index);
    const TextLine& line = layout->lines[caret.line];
    // Layout units run down from the top while screen y runs up, so y is the line's bottom edge.
    // With the top at 200, a line at 20 of height 10, no scroll and scale 2, it is 200 - 60 = 140.
    return Rect{rect.x + (caret.x - block.scroll.x) * scale,
                rect.Top() - (line.top + line.height - block.scroll.y) * scale, a_width * scale,
                line.height * scale};
}

std::size_t PlacedText::CharNearest(Vector2 a_point) const {
    if (layout == nullptr) {
        return 0;
    }
    // The inverse of CaretRect's mapping: pixels to units from the top-left corner, then the
    // scroll added back.
    return layout->CharNearest({(a_point.x - rect.x) / scale + block.scroll.x,
                                (rect.Top() - a_point.y) / scale + block.scroll.y});
}

TextRun TextGraphic::BaseRun() const {
    TextRun run;
    run.color = GetColor();
    run.size = m_fontSize;
    return run;
}

PlacedText TextGraphic::PlaceIn(const Rect& a_rect, float a_scale) const {
    PlacedText placed;
    placed.rect = a_rect;
    // The scale is a divisor here and in CharNearest, so it must stay above 0.
    placed.scale = a_scale > 0.0F ? a_scale : 1.0F;
    TextBlock& block = placed.block;
    block.runs = Runs();
    block.lineSpacing = m_lineSpacing;
    block.bestFit = m_bestFit;
    block.horizontal = m_horizontal;
    block.vertical = m_vertical;
    block.wrap = m_wordWrap;
    block.scale = placed.scale;
    if (m_caret) {
        // The caret may stand on a line below the box, which must stay in the layout for the
        // scroll to reach it.
        block.truncate = false;
        if (block.runs.empty()) {
            block.runs.push_back(BaseRun());  // an empty line for the caret to stand on
        }
    }
    if (block.runs.empty()) {
        // The layout stays null here; users of PlacedText must check for that.
        return placed;
    }
    placed.layout = LayOutTextIn(block, a_rect);
    if (m_caret && !placed.layout->lines.empty()) {
        // Moved as little as keeps the caret's line and the caret inside the box.
        const Vector2 box{a_rect.width / placed.scale, a_rect.height / placed.scale};
        const TextLayout::Caret caret = placed.layout->CaretAt(m_caret->index);
        const TextLine& line = placed.layout->lines[caret.line];
        const float right = caret.x + m_caret->width;
        // In a box 100 wide, a caret at 118 of width 2 ends at 120 and scrolls the text by 20. A
        // caret left of the box gives a negative scroll, and one inside gives 0.
        block.scroll.x = right > box.x ? right - box.x : std::min(caret.x, 0.0F);
        const float bottom = line.top + line.height;
        block.scroll.y = bottom > box.y ? bottom - box.y : std::min(line.top, 0.0F);
    }
    return placed;
}

PlacedText TextGraphic::Place() const {
    return PlaceIn(RectTransform::ScreenRectOf(Object()), RectTransform::ScaleOf(Object()));
}

void TextGraphic::Draw(Renderer& a_renderer, const Rect& a_rect, float a_alpha,
                       float a_scale) const {
    PlacedText placed = PlaceIn(a_rect, a_scale);
    if (placed.layout == nullptr) {
        return;
    }
    for (TextRun& run : placed.block.runs) {
        // Fades the placed copy only; the widget's own colour stays as set.
        run.color = Faded(run.color, a_alpha);
    }
    a_renderer.DrawText(a_rect, placed.block);
    if (!m_caret || !m_caret->shown) {
        return;
    }
    if (const std::optional<Rect> caret = placed.CaretRect(m_caret->index, m_caret->width)) {
        // A caret partly outside the rectangle is cut to it, and one wholly outside is not drawn.
        const Rect shown = caret->Intersect(a_rect);
        if (shown.width > 0.0F && shown.height > 0.0F) {
            a_renderer.DrawRect(shown, Faded(GetColor(), a_alpha), RectStyle::Filled);
        }
    }
}

std::vector<TextRun> TextWidget::Runs() const {
    // No runs means no layout, so empty text draws nothing unless a caret makes PlaceIn add an
    // empty run.
    if (Text().empty()) {
        return {};
    }
    TextRun run = BaseRun();
    run.text = Text();
    return {std::move(run)};
}

std::vector<TextRun> RichTextWidget::Runs() const {
    return ParseRichText(Text(), BaseRun());
}

}  // namespace platform
