#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/Log.h"

namespace platform::sdl {
namespace {

// Sizes beyond these are drawn at these.
constexpr int kSmallestFont = 4;
constexpr int kLargestFont = 256;
// How much best fit shrinks the text per try.
constexpr float kShrinkStep = 0.9F;

Uint8 Channel(float a_value) {
    return static_cast<Uint8>(std::lround(std::clamp(a_value, 0.0F, 1.0F) * 255.0F));
}

SDL_Color ToSdl(Color a_color) {
    return {Channel(a_color.r), Channel(a_color.g), Channel(a_color.b), Channel(a_color.a)};
}

const char* FontFile(bool a_bold, bool a_italic) {
    if (a_bold) {
        return a_italic ? "DejaVuSans-BoldOblique.ttf" : "DejaVuSans-Bold.ttf";
    }
    return a_italic ? "DejaVuSans-Oblique.ttf" : "DejaVuSans.ttf";
}

}  // namespace

// A word (or the blank after it) in one style, measured.
struct SdlRenderer::Piece {
    std::string text;
    const TextRun* run = nullptr;
    TTF_Font* font = nullptr;
    int width = 0;
    int height = 0;
    bool blank = false;
    bool lineBreak = false;
};

SdlRenderer::SdlRenderer(SDL_Renderer* a_renderer, std::string a_fontFolder)
    : m_renderer(a_renderer), m_fontFolder(std::move(a_fontFolder)) {
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    for (auto& [key, font] : m_fonts) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
    for (auto& [picture, texture] : m_textures) {
        SDL_DestroyTexture(texture.texture);
    }
}

TTF_Font* SdlRenderer::font(bool a_bold, bool a_italic, int a_size) {
    const int size = std::clamp(a_size, kSmallestFont, kLargestFont);
    const int style = (a_bold ? 1 : 0) + (a_italic ? 2 : 0);
    const auto found = m_fonts.find({style, size});
    if (found != m_fonts.end()) {
        return found->second;
    }
    const std::string path = m_fontFolder + "/" + FontFile(a_bold, a_italic);
    TTF_Font* opened = TTF_OpenFont(path.c_str(), size);
    if (opened == nullptr) {
        LogError("The font " + path + " cannot be opened: " + TTF_GetError());
    }
    m_fonts[{style, size}] = opened;
    return opened;
}

SDL_Texture* SdlRenderer::texture(const std::shared_ptr<const Picture>& a_picture) {
    Texture& entry = m_textures[a_picture.get()];
    if (entry.texture != nullptr && entry.picture.lock() == a_picture) {
        return entry.texture;
    }
    if (entry.texture != nullptr) {  // a picture that died left its address to this one
        SDL_DestroyTexture(entry.texture);
    }
    entry.picture = a_picture;
    entry.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      a_picture->Width(), a_picture->Height());
    if (entry.texture == nullptr) {
        LogError("The picture " + a_picture->Name() +
                 " cannot be made a texture: " + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(entry.texture, nullptr, a_picture->Pixels().data(), a_picture->Width() * 4);
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return entry.texture;
}

void SdlRenderer::BeginFrame(int a_width, int a_height) {
    (void)a_width;
    m_height = a_height;
    // Textures of pictures that no longer live go.
    for (auto entry = m_textures.begin(); entry != m_textures.end();) {
        if (entry->second.picture.expired()) {
            SDL_DestroyTexture(entry->second.texture);
            entry = m_textures.erase(entry);
        } else {
            ++entry;
        }
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    const SDL_Color clear = ToSdl(kClearColor);
    SDL_SetRenderDrawColor(m_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(m_renderer);
}

void SdlRenderer::SetClip(const std::optional<Rect>& a_clip) {
    if (!a_clip) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    const SDL_Rect clip{static_cast<int>(std::floor(a_clip->x)),
                        static_cast<int>(std::floor(static_cast<float>(m_height) - a_clip->Top())),
                        static_cast<int>(std::ceil(a_clip->width)),
                        static_cast<int>(std::ceil(a_clip->height))};
    SDL_RenderSetClipRect(m_renderer, &clip);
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
    const float edge = std::min({2.0F, a_rect.width * 0.5F, a_rect.height * 0.5F});
    fillSdlRect(a_rect.x, top, a_rect.width, edge);
    fillSdlRect(a_rect.x, top + a_rect.height - edge, a_rect.width, edge);
    fillSdlRect(a_rect.x, top + edge, edge, a_rect.height - 2 * edge);
    fillSdlRect(a_rect.Right() - edge, top + edge, edge, a_rect.height - 2 * edge);
}

void SdlRenderer::DrawImage(const Rect& a_rect, const std::shared_ptr<const Picture>& a_picture,
                            Color a_tint, float a_fill) {
    if (a_picture == nullptr || !a_picture->HasPixels()) {
        return;
    }
    SDL_Texture* made = texture(a_picture);
    if (made == nullptr) {
        return;
    }
    const float fill = std::clamp(a_fill, 0.0F, 1.0F);
    const SDL_Color tint = ToSdl(a_tint);
    SDL_SetTextureColorMod(made, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(made, tint.a);
    const SDL_Rect source{0, 0,
                          std::max(1, static_cast<int>(std::lround(a_picture->Width() * fill))),
                          a_picture->Height()};
    const SDL_FRect target{a_rect.x, static_cast<float>(m_height) - a_rect.Top(),
                           a_rect.width * fill, a_rect.height};
    SDL_RenderCopyF(m_renderer, made, &source, &target);
}

void SdlRenderer::DrawText(const Rect& a_rect, const TextBlock& a_text) {
    // Split the runs into words, blanks and line breaks, at a scale of their sizes.
    const auto measure = [&](float a_scale) {
        std::vector<Piece> pieces;
        for (const TextRun& run : a_text.runs) {
            TTF_Font* face =
                font(run.bold, run.italic,
                     static_cast<int>(std::lround(static_cast<float>(run.size) * a_scale)));
            if (face == nullptr) {
                continue;
            }
            std::string_view rest = run.text;
            while (!rest.empty()) {
                Piece piece;
                piece.run = &run;
                piece.font = face;
                if (rest.front() == '\n') {
                    piece.lineBreak = true;
                    rest.remove_prefix(1);
                } else {
                    piece.blank = rest.front() == ' ';
                    std::size_t end = 0;
                    while (end < rest.size() && rest[end] != '\n' &&
                           (rest[end] == ' ') == piece.blank) {
                        ++end;
                    }
                    piece.text.assign(rest.substr(0, end));
                    rest.remove_prefix(end);
                    TTF_SizeUTF8(face, piece.text.c_str(), &piece.width, &piece.height);
                }
                piece.height = std::max(piece.height, TTF_FontLineSkip(face));
                pieces.push_back(std::move(piece));
            }
        }
        return pieces;
    };
    // Break into lines of the rectangle's width.
    struct Line {
        std::vector<const Piece*> pieces;
        int width = 0;
        int height = 0;
    };
    const auto lay = [&](const std::vector<Piece>& a_pieces, bool& a_fits) {
        std::vector<Line> lines(1);
        a_fits = true;
        for (const Piece& piece : a_pieces) {
            Line* line = &lines.back();
            if (piece.lineBreak) {
                line->height = std::max(line->height, piece.height);
                lines.emplace_back();
                continue;
            }
            if (!piece.blank && line->width > 0 &&
                static_cast<float>(line->width + piece.width) > a_rect.width) {
                while (!line->pieces.empty() && line->pieces.back()->blank) {
                    line->width -= line->pieces.back()->width;
                    line->pieces.pop_back();
                }
                lines.emplace_back();
                line = &lines.back();
            }
            if (piece.blank && line->pieces.empty() && lines.size() > 1) {
                continue;  // no blanks at the start of a wrapped line
            }
            a_fits = a_fits && static_cast<float>(piece.width) <= a_rect.width;
            line->pieces.push_back(&piece);
            line->width += piece.width;
            line->height = std::max(line->height, piece.height);
        }
        return lines;
    };
    const auto heightOf = [&](const std::vector<Line>& a_lines) {
        float height = 0.0F;
        for (std::size_t i = 0; i < a_lines.size(); ++i) {
            height += static_cast<float>(a_lines[i].height) *
                      (i + 1 < a_lines.size() ? a_text.lineSpacing : 1.0F);
        }
        return height;
    };

    float scale = 1.0F;
    std::vector<Piece> pieces = measure(scale);
    bool fits = true;
    std::vector<Line> lines = lay(pieces, fits);
    while (a_text.bestFit && (!fits || heightOf(lines) > a_rect.height) && scale > 0.05F) {
        scale *= kShrinkStep;
        pieces = measure(scale);
        lines = lay(pieces, fits);
    }

    const float top = static_cast<float>(m_height) - a_rect.Top();
    const float height = heightOf(lines);
    float y = top;
    if (a_text.vertical == VerticalAlignment::Middle) {
        y += (a_rect.height - height) * 0.5F;
    } else if (a_text.vertical == VerticalAlignment::Bottom) {
        y += a_rect.height - height;
    }
    for (const Line& line : lines) {
        float x = a_rect.x;
        if (a_text.horizontal == HorizontalAlignment::Center) {
            x += (a_rect.width - static_cast<float>(line.width)) * 0.5F;
        } else if (a_text.horizontal == HorizontalAlignment::Right) {
            x += a_rect.width - static_cast<float>(line.width);
        }
        for (const Piece* piece : line.pieces) {
            if (!piece->blank && !piece->text.empty()) {
                const SDL_Color color = ToSdl(piece->run->color);
                SDL_Surface* surface = TTF_RenderUTF8_Blended(piece->font, piece->text.c_str(),
                                                              {color.r, color.g, color.b, 255});
                SDL_Texture* glyphs = surface != nullptr
                                          ? SDL_CreateTextureFromSurface(m_renderer, surface)
                                          : nullptr;
                if (glyphs != nullptr) {
                    SDL_SetTextureAlphaMod(glyphs, color.a);
                    const SDL_FRect target{x, y + static_cast<float>(line.height - surface->h),
                                           static_cast<float>(surface->w),
                                           static_cast<float>(surface->h)};
                    SDL_RenderCopyF(m_renderer, glyphs, nullptr, &target);
                    SDL_DestroyTexture(glyphs);
                }
                SDL_FreeSurface(surface);
            }
            x += static_cast<float>(piece->width);
        }
        y += static_cast<float>(line.height) * a_text.lineSpacing;
    }
}

void SdlRenderer::DrawLine(const std::vector<Vector2>& a_points, float a_width, Color a_color) {
    const SDL_Color color = ToSdl(a_color);
    const float half = std::max(a_width, 1.0F) * 0.5F;
    const auto vertex = [&](Vector2 a_point) {
        return SDL_Vertex{{a_point.x, static_cast<float>(m_height) - a_point.y}, color, {0, 0}};
    };
    for (std::size_t i = 0; i + 1 < a_points.size(); ++i) {
        const Vector2 from = a_points[i];
        const Vector2 to = a_points[i + 1];
        const float length = std::hypot(to.x - from.x, to.y - from.y);
        if (length <= 0.0F) {
            continue;
        }
        const Vector2 side{-(to.y - from.y) / length * half, (to.x - from.x) / length * half};
        const SDL_Vertex corners[] = {vertex(from + side), vertex(from - side), vertex(to - side),
                                      vertex(to + side)};
        const int indices[] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(m_renderer, nullptr, corners, 4, indices, 6);
    }
}

}  // namespace platform::sdl
