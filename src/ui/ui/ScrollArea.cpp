/*
 * Holds a scroll area's two positions and its scrollable flag as observable properties. The
 * accessors dereference the properties directly, without the null handling of ValueOr and
 * SetIfPresent, which works because the constructor creates all three.
 */
#include "ui/ui/ScrollArea.h"

#include "core/basic/Box.h"
#include "ui/ui/ItemProperties.h"
#include "ui/ui/Keys.h"

namespace kel::ui {

ScrollArea::ScrollArea(structure::Key a_id) : UIItem(std::move(a_id)) {
    const Keys::Item::ScrollAreaKeys& keys = Keys::Item::ScrollArea();
    m_vertical = AddSignalizingProperty(*this, keys.NormalizedVerticalPosition, 0.0F);
    m_horizontal = AddSignalizingProperty(*this, keys.NormalizedHorizontalPosition, 0.0F);
    m_scrollable = AddSignalizingProperty(*this, keys.Scrollable, true);
}

float ScrollArea::NormalizedVerticalPosition() const {
    return m_vertical->Value();
}

// The position is passed on as given, with no clamping here, so a caller that works in other units
// has to normalize first.
void ScrollArea::SetNormalizedVerticalPosition(float a_position) {
    m_vertical->SetValue(a_position);
}

float ScrollArea::NormalizedHorizontalPosition() const {
    return m_horizontal->Value();
}

void ScrollArea::SetNormalizedHorizontalPosition(float a_position) {
    m_horizontal->SetValue(a_position);
}

bool ScrollArea::Scrollable() const {
    return m_scrollable->Value();
}

// Only stores the flag. The position setters do not consult it, so positions can still be changed
// from code while it is false.
void ScrollArea::SetScrollable(bool a_scrollable) {
    m_scrollable->SetValue(a_scrollable);
}

void ScrollArea::RawSetScrollPosition(float a_x, float a_y) {
    m_vertical->RawTrySetValue(Box(a_x));
    m_horizontal->RawTrySetValue(Box(a_y));
}

}  // namespace kel::ui
