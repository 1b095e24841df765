/*
 * Closes a component through a run-time cast to ICloseable; a null pointer fails the cast like any
 * other component.
 */
#include "ui/ui/controls/CloseButton.h"

#include "ui/scene/ICloseable.h"

namespace kel::ui::controls {

bool CloseButton::CloseIfCloseable(const mvc::KComponentPtr& a_component) {
    auto* closeable = dynamic_cast<scene::ICloseable*>(a_component.get());
    if (closeable == nullptr) {
        return false;
    }
    closeable->Close();
    return true;
}

}  // namespace kel::ui::controls
