#pragma once
// FontResourceSerialized: the editor record of font settings. Its initial values (size
// 14, anchor MiddleCenter) differ from those of a parameterless FontResource (size 15,
// anchor MiddleLeft).

#include <cstdint>
#include <memory>

#include "data/resource/FontResource.h"
#include "data/resource/engine/ResourceSerialized.h"

namespace kel::resource::engine {

class FontResourceSerialized : public ResourceSerialized<FontResource> {
public:
    // Font settings of the converted id and the record's six values.
    [[nodiscard]] std::shared_ptr<FontResource> Convert() const override {
        return std::make_shared<FontResource>(ResourceId.Convert(), Ascent, Dynamic, FontSize,
                                              LineHeight, FontStyle, TextAnchor);
    }

    std::int32_t Ascent = 1;
    bool Dynamic = false;
    std::int32_t FontSize = 14;
    std::int32_t LineHeight = 1;
    FontResource::FontStyle FontStyle = FontResource::FontStyle::Normal;
    FontResource::TextAnchor TextAnchor = FontResource::TextAnchor::MiddleCenter;
};

}  // namespace kel::resource::engine
