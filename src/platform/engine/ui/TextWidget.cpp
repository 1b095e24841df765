#include "platform/engine/ui/TextWidget.h"

#include "platform/engine/ui/RichTextMarkup.h"

namespace platform {

TextRun TextGraphic::BaseRun() const {
    TextRun run;
    run.color = GetColor();
    run.size = m_fontSize;
    return run;
}

void TextGraphic::Draw(Renderer& a_renderer, const Rect& a_rect, float a_alpha) const {
    TextBlock block;
    block.runs = Runs();
    if (block.runs.empty()) {
        return;
    }
    for (TextRun& run : block.runs) {
        run.color = Faded(run.color, a_alpha);
    }
    block.lineSpacing = m_lineSpacing;
    block.bestFit = m_bestFit;
    block.horizontal = m_horizontal;
    block.vertical = m_vertical;
    a_renderer.DrawText(a_rect, block);
}

std::vector<TextRun> TextWidget::Runs() const {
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
