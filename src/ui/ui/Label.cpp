/*
 * Holds a label's text, layout settings and colour as observable properties. A colour can be set
 * as a value or by name; a name is resolved through ColorTable during the call, and the result
 * then takes the same path as a direct colour.
 */
#include "ui/ui/Label.h"

#include "ui/ui/ColorTable.h"
#include "ui/ui/ItemProperties.h"
#include "ui/ui/Keys.h"

namespace kel::ui {

using structure::Key;

Label::Label(Key a_id) : UIItem(std::move(a_id)) {
    const Keys::Item::LabelKeys& keys = Keys::Item::Label();
    m_text = AddSignalizingProperty(*this, keys.Text, std::string());
    m_lineSpacing = AddSignalizingProperty(*this, keys.LineSpacing, 1.0F);
    m_bestFit = AddSignalizingProperty(*this, keys.BestFit, false);
    m_color = AddSignalizingProperty(*this, Keys::Renderer().Color,
                                     platform::Color{0.0F, 0.0F, 0.0F, 1.0F});
}

std::string Label::Text() const {
    return ValueOr(m_text, std::string());
}

void Label::SetText(const std::string& a_text) {
    SetIfPresent(m_text, a_text);
}

float Label::LineSpacing() const {
    return ValueOr(m_lineSpacing, 1.0F);
}

void Label::SetLineSpacing(float a_lineSpacing) {
    SetIfPresent(m_lineSpacing, a_lineSpacing);
}

bool Label::BestFit() const {
    return ValueOr(m_bestFit, false);
}

void Label::SetBestFit(bool a_bestFit) {
    SetIfPresent(m_bestFit, a_bestFit);
}

// Black repeats the constructor's initial value; keep the two equal so that a missing property
// reads like an unset one.
platform::Color Label::Color() const {
    return ValueOr(m_color, platform::Color{0.0F, 0.0F, 0.0F, 1.0F});
}

void Label::SetColor(const platform::Color& a_color) {
    SetIfPresent(m_color, a_color);
}

// The name is looked up once, here, so a table installed later does not recolour the label until
// the name is set again. SetColor leaves the stored name alone, so ColorKey can differ from the
// colour in use.
void Label::SetColorKey(const Key& a_colorKey) {
    m_colorKey = a_colorKey;
    SetColor(ColorTable::FindColor(a_colorKey));
}

// These are three separate writes, so after the first one the line spacing and best fit still have
// their old values.
void Label::InitText(const std::string& a_text, float a_lineSpacing, bool a_bestFit) {
    SetText(a_text);
    SetLineSpacing(a_lineSpacing);
    SetBestFit(a_bestFit);
}

}  // namespace kel::ui
