/*
 * Keeps the draw calls of one frame as data instead of painting them. BeginFrame empties the list,
 * SetClip only changes the current clip, and each draw method goes through record, which stamps
 * that clip on the new call. Comparing, filtering and replaying then work from the list alone.
 */
#include "platform/engine/render/NullRenderer.h"

namespace platform {

std::string NullRenderer::Call::Text() const {
    std::string joined;
    for (const TextRun& run : text.runs) {
        joined += run.text;
    }
    return joined;
}

// The clip is dropped too, so one left over from the last frame cannot reach this one. The count
// of ended frames carries on.
void NullRenderer::BeginFrame(int a_width, int a_height) {
    m_calls.clear();
    m_clip.reset();
    m_width = a_width;
    m_height = a_height;
}

// The reference points into m_calls and holds only until the next call is recorded, so callers
// fill it in at once.
NullRenderer::Call& NullRenderer::record(Kind a_kind) {
    Call& call = m_calls.emplace_back();
    call.kind = a_kind;
    call.clip = m_clip;
    return call;
}

void NullRenderer::DrawRect(const Rect& a_rect, Color a_color, RectStyle a_style) {
    Call& call = record(Kind::Rect);
    call.rect = a_rect;
    call.color = a_color;
    call.style = a_style;
}

void NullRenderer::DrawImage(const Rect& a_rect, const std::shared_ptr<const Picture>& a_picture,
                             Color a_tint, float a_fill) {
    Call& call = record(Kind::Image);
    call.rect = a_rect;
    call.color = a_tint;
    call.picture = a_picture;
    call.fill = a_fill;
}

void NullRenderer::DrawText(const Rect& a_rect, const TextBlock& a_text) {
    Call& call = record(Kind::Text);
    call.rect = a_rect;
    call.text = a_text;
}

void NullRenderer::DrawLine(const std::vector<Vector2>& a_points, float a_width, Color a_color) {
    Call& call = record(Kind::Line);
    call.points = a_points;
    call.width = a_width;
    call.color = a_color;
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

// A clip set with no draw call after it leaves no trace here, since clips are compared only as
// part of the calls.
bool NullRenderer::SameFrameAs(const NullRenderer& a_other) const {
    return m_width == a_other.m_width && m_height == a_other.m_height && m_calls == a_other.m_calls;
}

void NullRenderer::ReplayInto(Renderer& a_renderer) const {
    a_renderer.BeginFrame(m_width, m_height);
    std::optional<Rect> clip;
    for (const Call& call : m_calls) {
        // SetClip is sent only on a change, starting from no clip: calls clipped none, A, A, none
        // give two SetClip calls.
        if (call.clip != clip) {
            clip = call.clip;
            a_renderer.SetClip(clip);
        }
        switch (call.kind) {
            case Kind::Rect:
                a_renderer.DrawRect(call.rect, call.color, call.style);
                break;
            case Kind::Image:
                a_renderer.DrawImage(call.rect, call.picture, call.color, call.fill);
                break;
            case Kind::Text:
                a_renderer.DrawText(call.rect, call.text);
                break;
            case Kind::Line:
                a_renderer.DrawLine(call.points, call.width, call.color);
                break;
        }
    }
    a_renderer.EndFrame();
}

}  // namespace platform
