#pragma once
// UIItemFactory: the component factory of the library's UI item models. Asked for a kind it
// compares the kind exactly with UIItem, Item, Label, Button, Draggable, Image, Slider,
// Toggle, TextInput, Frame and Window, in this order, and makes the first that matches with
// the id's key; any other kind goes to the base factory, and when that makes none too, the
// error "ItemFactory cant create type {0} of {1} id" follows the base's own. Composites
// (ScrollArea, SelectableItem, Dialog, TextButton, ...) are a derived factory's to add.

#include "core/basic/IncrementalId.h"
#include "core/basic/KObject.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/ComponentFactory.h"
#include "core/structure/Key.h"

namespace kel::ui::engine {

class UIItemFactory : public mvc::engine::ComponentFactory {
public:
    UIItemFactory() = default;

protected:
    [[nodiscard]] mvc::KComponentPtr create(const RuntimeType& a_type,
                                            const basic::IncrementalIdPtr& a_id) override;

    // The first of the kinds that is exactly the asked one, made with the key; none otherwise.
    template <class... Kinds>
    [[nodiscard]] static mvc::KComponentPtr makeExactly(const RuntimeType& a_type,
                                                        const structure::Key& a_id) {
        mvc::KComponentPtr made;
        (void)((a_type == RuntimeType::Of<Kinds>()
                    ? (made = basic::KObject::Make<Kinds>(a_id), true)
                    : false) ||
               ...);
        return made;
    }
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::UIItemFactory, "KEL.Lib.UI.Engine.UIItemFactory")
