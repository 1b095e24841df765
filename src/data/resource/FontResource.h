/*
 * An immutable record of font settings: values enter through a constructor and are only read
 * afterwards, and since IResource forbids copying, holders share one object by pointer.
 */
#pragma once
// FontResource: font settings set up in the engine's editor, as a resource. All values
// are fixed at construction; the parameterless form has no id, ascent 1, not dynamic,
// size 15, line height 1, style Normal and anchor MiddleLeft.

#include <cstdint>
#include <memory>

#include "core/basic/TypeName.h"
#include "data/resource/IResource.h"
#include "data/resource/ResourceId.h"

namespace kel::resource {

// Virtual inheritance keeps a single IResource base should a class combine this with another
// resource interface.
class FontResource : public virtual IResource {
public:
    // The values combine as bits: Bold 1 | Italic 2 gives BoldAndItalic 3.
    enum class FontStyle : int { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
    // Numbered row by row from the upper left, so value / 3 is the row and value % 3 the column:
    // MiddleRight is 5, row 1, column 2.
    enum class TextAnchor : int {
        UpperLeft = 0,
        UpperCenter = 1,
        UpperRight = 2,
        MiddleLeft = 3,
        MiddleCenter = 4,
        MiddleRight = 5,
        LowerLeft = 6,
        LowerCenter = 7,
        LowerRight = 8,
    };

    // Leaves the id null, so callers of ResourceId must expect none; the other values come from
    // the member initializers below.
    FontResource() = default;
    FontResource(ResourceIdPtr a_resourceId, std::int32_t a_ascent, bool a_dynamic,
                 std::int32_t a_fontSize, std::int32_t a_lineHeight, FontStyle a_fontStyle,
                 TextAnchor a_textAnchor)
        : m_resourceId(std::move(a_resourceId)),
          m_ascent(a_ascent),
          m_dynamic(a_dynamic),
          m_fontSize(a_fontSize),
          m_lineHeight(a_lineHeight),
          m_fontStyle(a_fontStyle),
          m_textAnchor(a_textAnchor) {}

    [[nodiscard]] ResourceIdPtr ResourceId() const override { return m_resourceId; }
    [[nodiscard]] std::int32_t Ascent() const noexcept { return m_ascent; }
    [[nodiscard]] bool Dynamic() const noexcept { return m_dynamic; }
    [[nodiscard]] std::int32_t FontSize() const noexcept { return m_fontSize; }
    [[nodiscard]] std::int32_t LineHeight() const noexcept { return m_lineHeight; }
    [[nodiscard]] FontStyle Style() const noexcept { return m_fontStyle; }
    [[nodiscard]] TextAnchor Anchor() const noexcept { return m_textAnchor; }

private:
    ResourceIdPtr m_resourceId;
    // These initializers take effect only in the parameterless form, as the full constructor sets
    // every member.
    std::int32_t m_ascent = 1;
    bool m_dynamic = false;
    std::int32_t m_fontSize = 15;
    std::int32_t m_lineHeight = 1;
    FontStyle m_fontStyle = FontStyle::Normal;
    TextAnchor m_textAnchor = TextAnchor::MiddleLeft;
};

using FontResourcePtr = std::shared_ptr<FontResource>;

}  // namespace kel::resource

KEL_TYPE_NAME(kel::resource::FontResource, "KEL.Lib.Resource.FontResource")
