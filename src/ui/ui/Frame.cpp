/*
 * Maps show and hide onto the object-enabled flag; Close goes through the virtual Hide, so a
 * derived Hide also takes effect on closing.
 */
#include "ui/ui/Frame.h"

namespace kel::ui {

Frame::Frame(structure::Key a_id) : UIItem(std::move(a_id)) {}

void Frame::Close() {
    Hide();
}

void Frame::Hide() {
    SetObjectEnabled(false);
}

void Frame::Show() {
    SetObjectEnabled(true);
}

}  // namespace kel::ui
