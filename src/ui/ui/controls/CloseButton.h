#pragma once
// The model side of a close button: its view makes a Button named after its scene object
// and, when the button is released, closes the component it is configured with, when
// that component is closeable (an ICloseable such as a Frame).

#include "core/mvc/KComponent.h"

namespace kel::ui::controls {

struct CloseButton {
    // Calls Close() on the component when it is an ICloseable; true when it did. None and
    // other components are left alone (false).
    static bool CloseIfCloseable(const mvc::KComponentPtr& a_component);
};

}  // namespace kel::ui::controls
