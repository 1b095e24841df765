/*
 * Holds what an image shows as four observable properties. Load and Unload write the resource and
 * its id as a pair, and the accessors go through ValueOr and SetIfPresent, which tolerate a
 * property that does not exist.
 */
#include "ui/ui/Image.h"

#include "ui/ui/ItemProperties.h"
#include "ui/ui/Keys.h"

namespace kel::ui {

using structure::Key;

Image::Image(Key a_id) : UIItem(std::move(a_id)) {
    const Keys::ResourceKeys& keys = Keys::Resource();
    const Keys::RendererKeys& renderer = Keys::Renderer();
    m_resourceId = AddSignalizingProperty(*this, keys.ResourceId, resource::ResourceIdPtr());
    m_imageResource = AddSignalizingProperty(*this, keys.ImageResource, SpriteResourcePtr());
    m_color = AddSignalizingProperty(*this, renderer.Color, Key::Null());
    m_fill = AddSignalizingProperty(*this, renderer.Fill, 1.0F);
}

void Image::Load(const SpriteResourcePtr& a_imageResource) {
    if (a_imageResource == nullptr) {
        Unload();
        return;
    }
    // Between these two writes the id is already new while the resource is still the old one, so
    // the pair matches only once ImageResource has been set.
    SetIfPresent(m_resourceId, a_imageResource->ResourceId());
    SetIfPresent(m_imageResource, a_imageResource);
}

void Image::Unload() {
    SetIfPresent(m_resourceId, resource::ResourceIdPtr());
    SetIfPresent(m_imageResource, SpriteResourcePtr());
}

// The fallbacks in the getters equal the initial values given in the constructor, so a missing
// property reads like an untouched one; change both together.
SpriteResourcePtr Image::Resource() const {
    return ValueOr(m_imageResource, SpriteResourcePtr());
}

resource::ResourceIdPtr Image::ResourceId() const {
    return ValueOr(m_resourceId, resource::ResourceIdPtr());
}

Key Image::Color() const {
    return ValueOr(m_color, Key::Null());
}

void Image::SetColor(const Key& a_color) {
    SetIfPresent(m_color, a_color);
}

float Image::Fill() const {
    return ValueOr(m_fill, 1.0F);
}

void Image::SetFill(float a_fill) {
    SetIfPresent(m_fill, a_fill);
}

}  // namespace kel::ui
