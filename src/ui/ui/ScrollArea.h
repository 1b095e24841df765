#pragma once
// ScrollArea: a scroll position. Properties, in this order:
// "NormalizedVerticalPosition" (0), "NormalizedHorizontalPosition" (0) and "Scrollable"
// (true); positions are fractions of the scrollable range as the engine counts them.

#include <memory>

#include "core/basic/SignalizingProperty.h"
#include "core/structure/Key.h"
#include "ui/ui/UIItem.h"

namespace kel::ui {

class ScrollArea : public UIItem {
public:
    explicit ScrollArea(structure::Key a_id);

    [[nodiscard]] float NormalizedVerticalPosition() const;
    void SetNormalizedVerticalPosition(float a_position);
    [[nodiscard]] float NormalizedHorizontalPosition() const;
    void SetNormalizedHorizontalPosition(float a_position);
    [[nodiscard]] bool Scrollable() const;
    void SetScrollable(bool a_scrollable);

    // Stores a_x as the vertical and a_y as the horizontal position without a change
    // signal: the view follows the user's scrolling without echoing it to the engine.
    void RawSetScrollPosition(float a_x, float a_y);

private:
    basic::SignalizingPropertyPtr<float> m_vertical;
    basic::SignalizingPropertyPtr<float> m_horizontal;
    basic::SignalizingPropertyPtr<bool> m_scrollable;
};

using ScrollAreaPtr = std::shared_ptr<ScrollArea>;

}  // namespace kel::ui

KEL_TYPE_NAME(kel::ui::ScrollArea, "KEL.Lib.UI.ScrollArea")
