#pragma once
// NullRenderer: a renderer that draws nothing and records the calls of the last frame,
// so tests (and benchmarks) can read what a frame drew, in order, and a host can tell
// whether a frame shows anything new before it draws it for real (ReplayInto).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/render/Renderer.h"

namespace platform {

class NullRenderer final : public Renderer {
public:
    enum class Kind { Rect, Image, Text, Line };
    // One recorded draw call; only the fields of its kind are set.
    struct Call {
        Kind kind = Kind::Rect;
        Rect rect;    // Rect, Image, Text
        Color color;  // Rect, Image (the tint), Line
        RectStyle style = RectStyle::Filled;
        std::shared_ptr<const Picture> picture;  // Image
        float fill = 1.0F;                       // Image
        TextBlock text;                          // Text
        std::vector<Vector2> points;             // Line
        float width = 0.0F;                      // Line
        std::optional<Rect> clip;                // the clip in force
        // The text of all runs, joined (Text).
        [[nodiscard]] std::string Text() const;
        // Pictures compare by identity: their pixels never change.
        friend bool operator==(const Call&, const Call&) = default;
    };

    void BeginFrame(int a_width, int a_height) override;
    void SetClip(const std::optional<Rect>& a_clip) override { m_clip = a_clip; }
    void DrawRect(const Rect& a_rect, Color a_color, RectStyle a_style) override;
    void DrawImage(const Rect& a_rect, const std::shared_ptr<const Picture>& a_picture,
                   Color a_tint, float a_fill) override;
    void DrawText(const Rect& a_rect, const TextBlock& a_text) override;
    void DrawLine(const std::vector<Vector2>& a_points, float a_width, Color a_color) override;
    void EndFrame() override { ++m_framesEnded; }

    // The calls since the last BeginFrame, in order.
    [[nodiscard]] const std::vector<Call>& Calls() const noexcept { return m_calls; }
    // The calls of one kind, in order.
    [[nodiscard]] std::vector<Call> CallsOf(Kind a_kind) const;
    [[nodiscard]] int Width() const noexcept { return m_width; }
    [[nodiscard]] int Height() const noexcept { return m_height; }
    [[nodiscard]] std::int64_t FramesEnded() const noexcept { return m_framesEnded; }
    // Whether the last frames of both are the same picture: the same size and calls.
    [[nodiscard]] bool SameFrameAs(const NullRenderer& a_other) const;
    // Draws the last frame again, through another renderer, as it was drawn here.
    void ReplayInto(Renderer& a_renderer) const;

private:
    Call& record(Kind a_kind);

    std::vector<Call> m_calls;
    std::optional<Rect> m_clip;
    int m_width = 0;
    int m_height = 0;
    std::int64_t m_framesEnded = 0;
};

}  // namespace platform
