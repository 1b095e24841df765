#include "platform/engine/render/NullRenderer.h"

namespace platform {

std::string NullRenderer::Call::Text() const {
    std::string joined;
    for (const TextRun& run : text.runs) {
        joined += run.text;
    }
    return joined;
}

void NullRenderer::BeginFrame(int a_width, int a_height) {
    m_calls.clear();
    m_clip.reset();
    m_width = a_width;
    m_height = a_height;
}

void NullRenderer::DrawRect(const Rect& a_rect, Color a_color, RectStyle a_style) {
    Call& call = m_calls.emplace_back();
    call.kind = Kind::Rect;
    call.rect = a_rect;
    call.color = a_color;
    call.style = a_style;
    call.clip = m_clip;
}

void NullRenderer::DrawImage(const Rect& a_rect, const std::shared_ptr<const Picture>& a_picture,
                             Color a_tint, float a_fill) {
    Call& call = m_calls.emplace_back();
    call.kind = Kind::Image;
    call.rect = a_rect;
    call.color = a_tint;
    call.picture = a_picture;
    call.fill = a_fill;
    call.clip = m_clip;
}

void NullRenderer::DrawText(const Rect& a_rect, const TextBlock& a_text) {
    Call& call = m_calls.emplace_back();
    call.kind = Kind::Text;
    call.rect = a_rect;
    call.text = a_text;
    call.clip = m_clip;
}

void NullRenderer::DrawLine(const std::vector<Vector2>& a_points, float a_width, Color a_color) {
    Call& call = m_calls.emplace_back();
    call.kind = Kind::Line;
    call.points = a_points;
    call.width = a_width;
    call.color = a_color;
    call.clip = m_clip;
}

std::vector<NullRenderer::Call> NullRenderer::CallsOf(Kind a_kind) const {
    std::vector<Call> found;
    for (const Call& call : m_calls) {
        if (call.kind == a_kind) {
            found.push_back(call);
        }
    }
    return found;
}

}  // namespace platform
