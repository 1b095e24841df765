/*
 * Gives access to the UI key tables, each obtained as a shared instance from Singleton. Callers
 * hold references to a table and use its keys both to register properties and signals and to
 * compare the kinds carried by states.
 */
#include "ui/ui/Keys.h"

#include "core/structure/Singleton.h"

namespace kel::ui {

using structure::Singleton;

// The instance is chosen by type, so a new table needs its own struct; two accessors naming the
// same struct would share one table.
const Keys::RendererKeys& Keys::Renderer() {
    return Singleton<RendererKeys>::Instance();
}
const Keys::ResourceKeys& Keys::Resource() {
    return Singleton<ResourceKeys>::Instance();
}

// The State key here equals the one in the button table, and Button relies on that to hear its own
// property change.
const Keys::Signal::InputKeys& Keys::Signal::Input() {
    return Singleton<InputKeys>::Instance();
}
const Keys::Signal::EditKeys& Keys::Signal::Edit() {
    return Singleton<EditKeys>::Instance();
}
const Keys::Signal::ConfigurableWindowKeys& Keys::Signal::ConfWindow() {
    return Singleton<ConfigurableWindowKeys>::Instance();
}

const Keys::Item::WindowKeys& Keys::Item::Window() {
    return Singleton<WindowKeys>::Instance();
}
const Keys::Item::ButtonKeys& Keys::Item::Button() {
    return Singleton<ButtonKeys>::Instance();
}
const Keys::Item::LabelKeys& Keys::Item::Label() {
    return Singleton<LabelKeys>::Instance();
}
// The MultiLine key's text ends in a blank, so a key made from the text without it is a different
// key.
const Keys::Item::TextInputKeys& Keys::Item::TextInput() {
    return Singleton<TextInputKeys>::Instance();
}
const Keys::Item::SliderKeys& Keys::Item::Slider() {
    return Singleton<SliderKeys>::Instance();
}
const Keys::Item::ToggleKeys& Keys::Item::Toggle() {
    return Singleton<ToggleKeys>::Instance();
}
const Keys::Item::ScrollAreaKeys& Keys::Item::ScrollArea() {
    return Singleton<ScrollAreaKeys>::Instance();
}

}  // namespace kel::ui
