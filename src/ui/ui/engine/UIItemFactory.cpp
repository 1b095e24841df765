/*
 * Creates UI models by exact runtime type, trying its own list before the base factory and logging
 * an error when both fail. The result is then null, so callers must check it.
 */
#include "ui/ui/engine/UIItemFactory.h"

#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "core/debug/Logger.h"
#include "core/mvc/Item.h"
#include "ui/ui/Button.h"
#include "ui/ui/Draggable.h"
#include "ui/ui/Frame.h"
#include "ui/ui/Image.h"
#include "ui/ui/Label.h"
#include "ui/ui/Slider.h"
#include "ui/ui/TextInput.h"
#include "ui/ui/Toggle.h"
#include "ui/ui/UIItem.h"
#include "ui/ui/Window.h"

namespace kel::ui::engine {

mvc::KComponentPtr UIItemFactory::create(const RuntimeType& a_type,
                                         const basic::IncrementalIdPtr& a_id) {
    // The listed kinds are built from the id's key, so a null id skips them and goes to the base
    // factory.
    if (a_id != nullptr) {
        if (mvc::KComponentPtr made =
                makeExactly<ui::UIItem, mvc::Item, ui::Label, ui::Button, ui::Draggable, ui::Image,
                            ui::Slider, ui::Toggle, ui::TextInput, ui::Frame, ui::Window>(
                    a_type, a_id->Id())) {
            return made;
        }
    }
    if (mvc::KComponentPtr made = ComponentFactory::create(a_type, a_id)) {
        return made;
    }
    // A null id is logged as a default key instead of being dereferenced.
    debug::Logger::Error(tag(), Format("ItemFactory cant create type {0} of {1} id",
                                       a_type.FullName(),
                                       a_id != nullptr ? a_id->Id() : structure::Key()));
    return nullptr;
}

}  // namespace kel::ui::engine
