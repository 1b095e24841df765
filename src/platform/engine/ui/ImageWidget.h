#pragma once
// ImageWidget: a sprite (or, without one, a plain panel of its colour) over its
// rectangle. A filled image shows only the left fill-amount part of its rectangle. A
// sprite with neither pixels nor an image file is drawn as a placeholder: a magenta
// panel with a dark outline and the sprite's name.

#include <memory>

#include "platform/engine/AssetKinds.h"
#include "platform/engine/ui/Graphic.h"

namespace platform {

enum class ImageType { Simple, Filled };

class ImageWidget final : public Graphic {
public:
    static constexpr Color kPlaceholderColor{1.0F, 0.0F, 1.0F, 1.0F};
    static constexpr Color kPlaceholderOutline{0.2F, 0.0F, 0.2F, 1.0F};

    [[nodiscard]] const std::shared_ptr<const Picture>& Sprite() const noexcept { return m_sprite; }
    void SetSprite(std::shared_ptr<const Picture> a_sprite) { m_sprite = std::move(a_sprite); }
    // Simple when added.
    [[nodiscard]] ImageType Type() const noexcept { return m_type; }
    void SetType(ImageType a_type) noexcept { m_type = a_type; }
    // 1 when added; kept within 0 to 1 (a value that is no number counts as 0).
    [[nodiscard]] float FillAmount() const noexcept { return m_fillAmount; }
    void SetFillAmount(float a_amount) noexcept;

    void Draw(Renderer& a_renderer, const Rect& a_rect, float a_alpha,
              float a_scale) const override;

private:
    std::shared_ptr<const Picture> m_sprite;
    ImageType m_type = ImageType::Simple;
    float m_fillAmount = 1.0F;
};

}  // namespace platform
