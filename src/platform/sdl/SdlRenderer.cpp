/*
 * Turns the engine's drawing calls into SDL render calls, flipping y with the height that
 * BeginFrame stores, so BeginFrame has to come before any drawing. Pictures and text segments go
 * through two caches of textures: a lookup makes what is missing, and the drawing method then
 * tints the texture and copies it to the target. The caches own their textures and free them when
 * a picture has died, when the text tables rotate, or in the destructor. The clip last given to
 * SetClip is kept, so that DrawText can narrow SDL's clip for itself and put it back.
 */
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "platform/Log.h"
#include "platform/engine/text/FontLibrary.h"
#include "platform/engine/text/TextLayout.h"

namespace platform::sdl {
namespace {

Uint8 Channel(float a_value) {
    // Clamping first keeps the cast in range: 1.7 gives 255, -0.2 gives 0, and 0.5 becomes 127.5,
    // rounded to 128.
    return static_cast<Uint8>(std::lround(std::clamp(a_value, 0.0F, 1.0F) * 255.0F));
}

SDL_Color ToSdl(Color a_color) {
    return {Channel(a_color.r), Channel(a_color.g), Channel(a_color.b), Channel(a_color.a)};
}

// The pixels of a surface as RGBA rows from the top, in a texture of the renderer.
SDL_Texture* TextureOf(SDL_Renderer* a_renderer, SDL_Surface* a_surface) {
    // The conversion makes a new surface, freed below; a_surface stays the caller's to free. Null
    // comes back when either step fails.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(a_surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) {
        return nullptr;
    }
    SDL_Texture* made = SDL_CreateTextureFromSurface(a_renderer, rgba);
    SDL_FreeSurface(rgba);
    return made;
}

}  // namespace

std::size_t SdlRenderer::TextKeyHash::operator()(const TextKey& a_key) const noexcept {
    // Equal keys give equal hashes because just the four compared fields go in. The multipliers
    // spread the small size and cell numbers over the high bits, so that the same text at nearby
    // sizes lands apart.
    std::size_t hash = std::hash<std::string_view>{}(a_key.text);
    hash ^= static_cast<std::size_t>(a_key.size) * 0x9E3779B97F4A7C15ULL;
    hash ^= static_cast<std::size_t>(a_key.cell) * 0xC2B2AE3D27D4EB4FULL + a_key.style;
    return hash;
}

SdlRenderer::SdlRenderer(SDL_Renderer* a_renderer) : m_renderer(a_renderer) {
    // Without blending, the alpha of filled rectangles and lines would be ignored.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    // The SDL renderer must still exist here: destroying it frees its textures too, and the
    // pointers held in these tables would dangle.
    for (auto& [picture, texture] : m_textures) {
        if (texture.texture != nullptr) {
            SDL_DestroyTexture(texture.texture);
        }
    }
    destroy(m_text);
    destroy(m_olderText);
}

void SdlRenderer::destroy(TextTable& a_table) {
    for (auto& [key, text] : a_table) {
        if (text.texture != nullptr) {
            SDL_DestroyTexture(text.texture);
        }
    }
    a_table.clear();
}

std::size_t SdlRenderer::TextTextures() const noexcept {
    return m_text.size() + m_olderText.size();
}

SDL_Texture* SdlRenderer::texture(const std::shared_ptr<const Picture>& a_picture) {
    const auto found = m_textures.find(a_picture.get());
    // The address alone proves nothing, since a new picture can be allocated where a dead one was;
    // the weak pointer must still lead to this very picture. A hit may hold a null texture: an
    // earlier failure then returns at once, with no second load or log line.
    if (found != m_textures.end() && found->second.picture.lock() == a_picture) {
        return found->second.texture;
    }
    Texture& entry = m_textures[a_picture.get()];
    if (entry.texture != nullptr) {  // a picture that died left its address to this one
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    // Stored before loading, so that a failure is remembered for as long as the picture lives.
    entry.picture = a_picture;
    if (a_picture->HasPixels()) {
        entry.texture =
            SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                              a_picture->Width(), a_picture->Height());
        if (entry.texture != nullptr) {
            // The last argument is the length of a row in bytes, four for each RGBA pixel.
            SDL_UpdateTexture(entry.texture, nullptr, a_picture->Pixels().data(),
                              a_picture->Width() * 4);
        }
    } else if (SDL_Surface* loaded = IMG_Load(a_picture->File().c_str())) {
        entry.texture = TextureOf(m_renderer, loaded);
        SDL_FreeSurface(loaded);
    } else {
        LogError("The picture " + a_picture->Name() + " cannot be read from " +
                 a_picture->File().string() + ": " + IMG_GetError());
        return nullptr;
    }
    if (entry.texture == nullptr) {
        LogError("The picture " + a_picture->Name() +
                 " cannot be made a texture: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return entry.texture;
}

const SdlRenderer::TextTexture& SdlRenderer::textTexture(TextKey a_key) {
    if (const auto found = m_text.find(a_key); found != m_text.end()) {
        return found->second;
    }
    TextTexture made;
    if (const auto older = m_olderText.find(a_key); older != m_olderText.end()) {
        // The handle changes tables: erasing the old entry without destroying its texture leaves
        // one owner, and keeps the texture out of reach of the rotation below.
        made = older->second;
        m_olderText.erase(older);
    } else {
        const FontFace* face = FontLibrary::Shared().Face(static_cast<FontStyle>(a_key.style));
        if (face != nullptr) {
            const TextCoverage coverage =
                face->Render(a_key.text, static_cast<float>(a_key.size) / 16.0F,
                             static_cast<float>(a_key.cell) / 1000.0F);
            ++m_textRendered;
            if (coverage.width > 0 && coverage.height > 0) {
                // A coverage of 128 becomes 0x80FFFFFF: white, about half opaque.
                std::vector<Uint32> pixels(coverage.alpha.size());
                for (std::size_t i = 0; i < pixels.size(); ++i) {
                    // White, the coverage as alpha: the colour comes from the tint.
                    pixels[i] = 0x00FFFFFFU | (static_cast<Uint32>(coverage.alpha[i]) << 24U);
                }
                made.texture =
                    SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STATIC, coverage.width, coverage.height);
                if (made.texture != nullptr) {
                    SDL_UpdateTexture(made.texture, nullptr, pixels.data(), coverage.width * 4);
                    SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
                }
                made.width = coverage.width;
                made.height = coverage.height;
                made.left = coverage.left;
                made.baseline = coverage.baseline;
            }
        }
    }
    // A full table becomes the older one, and what was left in the older one is destroyed. Text
    // still in use was moved to the newer table when it was asked for, so it survives; text not
    // asked for during a whole generation goes. Each table thus holds at most kTextCapacity
    // entries.
    if (m_text.size() >= kTextCapacity) {
        destroy(m_olderText);
        m_olderText = std::exchange(m_text, {});
    }
    // Entries without a texture (no face, or no ink) are kept too, so they are not tried again
    // each time. Use the returned reference before asking for other text, as a later call may
    // destroy its texture.
    return m_text.emplace(std::move(a_key), made).first->second;
}

void SdlRenderer::BeginFrame(int a_width, int a_height) {
    (void)a_width;
    m_height = a_height;
    // Textures of pictures that no longer live go.
    for (auto entry = m_textures.begin(); entry != m_textures.end();) {
        if (entry->second.picture.expired()) {
            if (entry->second.texture != nullptr) {
                SDL_DestroyTexture(entry->second.texture);
            }
            entry = m_textures.erase(entry);
        } else {
            ++entry;
        }
    }
    m_clip.reset();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    const SDL_Color clear = ToSdl(kClearColor);
    SDL_SetRenderDrawColor(m_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(m_renderer);
}

// Sets SDL's clip alone and leaves m_clip as it is, which lets DrawText use a narrower clip for a
// while.
void SdlRenderer::applyClip(const std::optional<Rect>& a_clip) {
    if (!a_clip) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    // The pixels whose centres lie inside, at least none.
    const int left = static_cast<int>(std::lround(a_clip->x));
    const int right = static_cast<int>(std::lround(a_clip->Right()));
    // The upper edge in engine coordinates becomes the smaller y: at height 720, a clip from y 100
    // to 150 spans rows 570 to 620. Rounding the edges, not the size, makes clips that share an
    // edge meet without a gap.
    const int top = static_cast<int>(std::lround(static_cast<float>(m_height) - a_clip->Top()));
    const int bottom = static_cast<int>(std::lround(static_cast<float>(m_height) - a_clip->y));
    const SDL_Rect clip{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    SDL_RenderSetClipRect(m_renderer, &clip);
}

void SdlRenderer::SetClip(const std::optional<Rect>& a_clip) {
    m_clip = a_clip;
    applyClip(a_clip);
}

void SdlRenderer::fillSdlRect(float a_x, float a_y, float a_width, float a_height) {
    const SDL_FRect rect{a_x, a_y, a_width, a_height};
    SDL_RenderFillRectF(m_renderer, &rect);
}

void SdlRenderer::DrawRect(const Rect& a_rect, Color a_color, RectStyle a_style) {
    const SDL_Color color = ToSdl(a_color);
    SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
    const float top = static_cast<float>(m_height) - a_rect.Top();
    if (a_style == RectStyle::Filled) {
        fillSdlRect(a_rect.x, top, a_rect.width, a_rect.height);
        return;
    }
    // At most half of the shorter side, so the strips never overlap and a translucent colour is
    // not blended twice. A 3 by 10 rectangle gets edges of 1.5, and its side strips are 7 high,
    // between the top and bottom ones.
    const float edge = std::min({2.0F, a_rect.width * 0.5F, a_rect.height * 0.5F});
    fillSdlRect(a_rect.x, top, a_rect.width, edge);
    fillSdlRect(a_rect.x, top + a_rect.height - edge, a_rect.width, edge);
    fillSdlRect(a_rect.x, top + edge, edge, a_rect.height - 2 * edge);
    fillSdlRect(a_rect.Right() - edge, top + edge, edge, a_rect.height - 2 * edge);
}

void SdlRenderer::DrawImage(const Rect& a_rect, const std::shared_ptr<const Picture>& a_picture,
                            Color a_tint, float a_fill) {
    if (a_picture == nullptr || (!a_picture->HasPixels() && !a_picture->HasFile())) {
        return;
    }
    const float fill = std::clamp(a_fill, 0.0F, 1.0F);
    SDL_Texture* made = texture(a_picture);
    if (made == nullptr) {  // a file that cannot be read shows as a placeholder
        DrawRect({a_rect.x, a_rect.y, a_rect.width * fill, a_rect.height},
                 {1.0F, 0.0F, 1.0F, a_tint.a}, RectStyle::Filled);
        return;
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(made, nullptr, nullptr, &width, &height);
    const SDL_Color tint = ToSdl(a_tint);
    // The tint stays on the texture, which is shared by all draws of this picture, so it is set
    // before each copy.
    SDL_SetTextureColorMod(made, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(made, tint.a);
    // Source and target are cut by the same share, so the picture is revealed from the left and
    // not squeezed: a fill of 0.25 on a texture 200 wide copies its first 50 columns into a
    // quarter of the target.
    const SDL_Rect source{0, 0, std::max(1, static_cast<int>(std::lround(width * fill))), height};
    const SDL_FRect target{a_rect.x, static_cast<float>(m_height) - a_rect.Top(),
                           a_rect.width * fill, a_rect.height};
    SDL_RenderCopyF(m_renderer, made, &source, &target);
}

void SdlRenderer::DrawText(const Rect& a_rect, const TextBlock& a_text) {
    const std::optional<Rect> clip = m_clip ? m_clip->Intersect(a_rect) : a_rect;
    // Written as negations so that a NaN size is turned away too; hidden text is not laid out at
    // all.
    if (!(clip->width > 0.0F) || !(clip->height > 0.0F)) {
        return;
    }
    const std::shared_ptr<const TextLayout> layout = LayOutTextIn(a_text, a_rect);
    const float scale = a_text.scale > 0.0F && std::isfinite(a_text.scale) ? a_text.scale : 1.0F;
    applyClip(clip);
    const float top = static_cast<float>(m_height) - a_rect.Top();
    for (const TextLine& line : layout->lines) {
        // Scroll is taken off in layout units, before scaling: with top 100, line top 20, baseline
        // 15, scroll 10 and scale 2, the baseline is 100 + 25 * 2 = 150. Rounding puts the glyph
        // texture on whole pixels, where it is copied without resampling.
        const float baseline =
            std::round(top + (line.top + line.baseline - a_text.scroll.y) * scale);
        for (const TextSegment& segment : line.segments) {
            const TextRun& run = a_text.runs[segment.run];
            const float cell = std::isfinite(run.monospace) ? std::max(run.monospace, 0.0F) : 0.0F;
            // Whole numbers make the key comparable and let nearly equal sizes share a texture:
            // 12.3 pixels becomes 197 sixteenths and is rendered at 12.3125.
            const TextTexture& glyphs = textTexture(
                {segment.text, static_cast<int>(StyleOf(run.bold, run.italic)),
                 static_cast<int>(std::lround(segment.size * scale * 16.0F)),
                 static_cast<int>(std::lround(cell * 1000.0F))});
            if (glyphs.texture == nullptr) {
                continue;
            }
            const SDL_Color color = ToSdl(run.color);
            SDL_SetTextureColorMod(glyphs.texture, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(glyphs.texture, color.a);
            const float pen = std::round(a_rect.x + (segment.x - a_text.scroll.x) * scale);
            const SDL_FRect target{pen + static_cast<float>(glyphs.left),
                                   baseline - static_cast<float>(glyphs.baseline),
                                   static_cast<float>(glyphs.width),
                                   static_cast<float>(glyphs.height)};
            SDL_RenderCopyF(m_renderer, glyphs.texture, nullptr, &target);
        }
    }
    // Back to the caller's clip, or to none, for the drawing that follows.
    applyClip(m_clip);
}

void SdlRenderer::DrawLine(const std::vector<Vector2>& a_points, float a_width, Color a_color) {
    const SDL_Color color = ToSdl(a_color);
    const float half = std::max(a_width, 1.0F) * 0.5F;
    const auto vertex = [&](Vector2 a_point) {
        return SDL_Vertex{{a_point.x, static_cast<float>(m_height) - a_point.y}, color, {0, 0}};
    };
    // Comparing i + 1 keeps an empty list from wrapping below zero; fewer than two points draw
    // nothing.
    for (std::size_t i = 0; i + 1 < a_points.size(); ++i) {
        const Vector2 from = a_points[i];
        const Vector2 to = a_points[i + 1];
        const float length = std::hypot(to.x - from.x, to.y - from.y);
        // Repeated points have no direction, and the division below would be by zero.
        if (length <= 0.0F) {
            continue;
        }
        // The segment's normal, half the line width long: from (0, 0) to (10, 0) at width 4 it is
        // (0, 2), so the corners lie at y 2 and -2. It is worked out in engine coordinates; vertex
        // flips y afterwards.
        const Vector2 side{-(to.y - from.y) / length * half, (to.x - from.x) / length * half};
        const SDL_Vertex corners[] = {vertex(from + side), vertex(from - side), vertex(to - side),
                                      vertex(to + side)};
        // Two triangles that share the diagonal from corner 0 to corner 2.
        const int indices[] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(m_renderer, nullptr, corners, 4, indices, 6);
    }
}

}  // namespace platform::sdl
