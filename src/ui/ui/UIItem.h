#pragma once
// UIItem: the model of one widget. An Item with three more signalizing properties,
// registered in this order: "Size" (2D vector, zero), "Opacity" (1) and "Visible" (true);
// each change is also repeated on ChangedSignal. Views mirror the properties onto the
// engine's widget and write the user's input back through them.
//
// A composite item makes its children in its constructor and owns them; a child's id is
// the parent's id joined with the child's name (ChildId), the name alone when the
// parent's id is empty. Make items with KObject::Make<T>(id).

#include <memory>

#include "core/basic/SignalizingProperty.h"
#include "core/mvc/Item.h"
#include "core/structure/Key.h"
#include "platform/engine/Vector.h"

namespace kel::ui {

class UIItem : public mvc::Item {
public:
    explicit UIItem(structure::Key a_id);

    // The id of a child named a_name of the item a_parent: parent + name (Key joining).
    [[nodiscard]] static structure::Key ChildId(const structure::Key& a_parent,
                                                const structure::Key& a_name);

    [[nodiscard]] platform::Vector2 Size() const;
    // Sets "Size"; a change emits.
    void SetSize(const platform::Vector2& a_size);
    [[nodiscard]] float Opacity() const;
    // Sets "Opacity"; a change emits.
    void SetOpacity(float a_opacity);
    [[nodiscard]] bool Visible() const;
    // Sets "Visible"; a change emits.
    void SetVisible(bool a_visible);
    // Sets Size, Opacity and Visible in this order; each emits only when it changes.
    void InitRenderer(const platform::Vector2& a_size, float a_opacity, bool a_visible);

private:
    basic::SignalizingPropertyPtr<platform::Vector2> m_size;
    basic::SignalizingPropertyPtr<float> m_opacity;
    basic::SignalizingPropertyPtr<bool> m_visible;
};

using UIItemPtr = std::shared_ptr<UIItem>;

}  // namespace kel::ui

KEL_TYPE_NAME(kel::ui::UIItem, "KEL.Lib.UI.UIItem")
