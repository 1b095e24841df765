/*
 * Draws a rectangle in one of three ways, as a plain panel, a labelled placeholder or an image,
 * after reducing it to the fill amount.
 */
#include "platform/engine/ui/ImageWidget.h"

#include <algorithm>

namespace platform {

void ImageWidget::SetFillAmount(float a_amount) noexcept {
    // NaN fails the comparison and so ends at 0 with the negatives; 1.5 becomes 1.
    m_fillAmount = a_amount >= 0.0F ? std::min(a_amount, 1.0F) : 0.0F;
}

void ImageWidget::Draw(Renderer& a_renderer, const Rect& a_rect, float a_alpha,
                       float a_scale) const {
    // The stored amount counts for filled images alone, so a simple image with amount 0 is still
    // drawn whole.
    const float fill = m_type == ImageType::Filled ? m_fillAmount : 1.0F;
    if (fill <= 0.0F) {
        return;
    }
    Rect shown = a_rect;
    shown.width *= fill;
    if (m_sprite == nullptr) {
        a_renderer.DrawRect(shown, Faded(GetColor(), a_alpha), RectStyle::Filled);
    } else if (!m_sprite->HasPixels() && !m_sprite->HasFile()) {
        a_renderer.DrawRect(shown, Faded(kPlaceholderColor, a_alpha), RectStyle::Filled);
        a_renderer.DrawRect(shown, Faded(kPlaceholderOutline, a_alpha), RectStyle::Outline);
        TextBlock label;
        TextRun run;
        run.text = m_sprite->Name();
        run.color = Faded(kPlaceholderOutline, a_alpha);
        run.size = 12;
        label.runs.push_back(std::move(run));
        label.bestFit = true;
        label.scale = a_scale;
        label.horizontal = HorizontalAlignment::Center;
        label.vertical = VerticalAlignment::Middle;
        a_renderer.DrawText(shown, label);
    } else {
        // Takes the full rectangle and the fill separately; passing the narrowed one would apply
        // the fill twice.
        a_renderer.DrawImage(a_rect, m_sprite, Faded(GetColor(), a_alpha), fill);
    }
}

}  // namespace platform
