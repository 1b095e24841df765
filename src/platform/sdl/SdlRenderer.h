#pragma once
// SdlRenderer: the renderer seam drawn with an SDL renderer: rectangles, pictures (their
// pixels become textures, kept while the picture lives), text set in DejaVu Sans with
// SDL_ttf (word-wrapped, aligned, shrunk for best fit), and thick polylines. Screen
// coordinates (origin bottom-left) are turned into SDL's (origin top-left) here.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace platform::sdl {

class SdlRenderer final : public Renderer {
public:
    // Draws with the SDL renderer (not owned), setting text from the fonts of the folder.
    SdlRenderer(SDL_Renderer* a_renderer, std::string a_fontFolder);
    ~SdlRenderer() override;

    void BeginFrame(int a_width, int a_height) override;
    void SetClip(const std::optional<Rect>& a_clip) override;
    void DrawRect(const Rect& a_rect, Color a_color, RectStyle a_style) override;
    void DrawImage(const Rect& a_rect, const std::shared_ptr<const Picture>& a_picture,
                   Color a_tint, float a_fill) override;
    void DrawText(const Rect& a_rect, const TextBlock& a_text) override;
    void DrawLine(const std::vector<Vector2>& a_points, float a_width, Color a_color) override;
    void EndFrame() override {}

    // The background a frame starts from.
    static constexpr Color kClearColor{0.08F, 0.09F, 0.11F, 1.0F};

private:
    struct Texture {
        std::weak_ptr<const Picture> picture;
        SDL_Texture* texture = nullptr;
    };
    struct Piece;  // a word of text placed on a line

    [[nodiscard]] _TTF_Font* font(bool a_bold, bool a_italic, int a_size);
    [[nodiscard]] SDL_Texture* texture(const std::shared_ptr<const Picture>& a_picture);
    void fillSdlRect(float a_x, float a_y, float a_width, float a_height);

    SDL_Renderer* m_renderer;
    std::string m_fontFolder;
    int m_height = 0;
    std::map<std::pair<int, int>, _TTF_Font*> m_fonts;  // (style, size) -> font; null: failed
    std::map<const Picture*, Texture> m_textures;
};

}  // namespace platform::sdl
