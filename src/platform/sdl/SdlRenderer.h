#pragma once
// SdlRenderer: the renderer seam drawn with an SDL renderer: rectangles, pictures (their
// pixels, or the pixels of their image file read through SDL_image, become textures, kept
// while the picture lives), text, and thick polylines. Screen coordinates (origin
// bottom-left) are turned into SDL's (origin top-left) here.
//
// Text is drawn as the platform lays it out (LayOutText), clipped to its rectangle: each
// segment's glyphs are rendered once by the shared font library (FontFace::Render) into a
// white texture, remembered by its text, face, pixel size and cell width, and tinted with
// the run's colour when drawn, so unchanged or recoloured text costs one copy a segment.
// Textures of text not drawn for a while go (two generations of kTextCapacity segments).

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::sdl {

class SdlRenderer final : public Renderer {
public:
    // Text segments whose textures a generation holds.
    static constexpr std::size_t kTextCapacity = 2048;

    // Draws with the SDL renderer (not owned).
    explicit SdlRenderer(SDL_Renderer* a_renderer);
    ~SdlRenderer() override;

    void BeginFrame(int a_width, int a_height) override;
    void SetClip(const std::optional<Rect>& a_clip) override;
    void DrawRect(const Rect& a_rect, Color a_color, RectStyle a_style) override;
    void DrawImage(const Rect& a_rect, const std::shared_ptr<const Picture>& a_picture,
                   Color a_tint, float a_fill) override;
    void DrawText(const Rect& a_rect, const TextBlock& a_text) override;
    void DrawLine(const std::vector<Vector2>& a_points, float a_width, Color a_color) override;
    void EndFrame() override {}

    // How many text segments have a texture now, and how many were rendered since the start
    // (both for tests and benchmarks: a screen drawn again renders nothing new).
    [[nodiscard]] std::size_t TextTextures() const noexcept;
    [[nodiscard]] std::int64_t TextRendered() const noexcept { return m_textRendered; }

    // The background a frame starts from.
    static constexpr Color kClearColor{0.08F, 0.09F, 0.11F, 1.0F};

private:
    struct Texture {
        std::weak_ptr<const Picture> picture;
        SDL_Texture* texture = nullptr;  // null: it could not be made (said once)
    };
    // A text segment's texture and where its pen starts and its baseline lie in it.
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int left = 0;
        int baseline = 0;
    };
    struct TextKey {
        std::string text;
        int style = 0;
        int size = 0;  // sixteenths of a pixel
        int cell = 0;  // thousandths of an em
        friend bool operator==(const TextKey&, const TextKey&) = default;
    };
    struct TextKeyHash {
        std::size_t operator()(const TextKey& a_key) const noexcept;
    };
    using TextTable = std::unordered_map<TextKey, TextTexture, TextKeyHash>;

    [[nodiscard]] SDL_Texture* texture(const std::shared_ptr<const Picture>& a_picture);
    [[nodiscard]] const TextTexture& textTexture(TextKey a_key);
    void fillSdlRect(float a_x, float a_y, float a_width, float a_height);
    void applyClip(const std::optional<Rect>& a_clip);
    static void destroy(TextTable& a_table);

    SDL_Renderer* m_renderer;
    int m_height = 0;
    std::optional<Rect> m_clip;
    std::map<const Picture*, Texture> m_textures;
    TextTable m_text;
    TextTable m_olderText;
    std::int64_t m_textRendered = 0;
};

}  // namespace platform::sdl
