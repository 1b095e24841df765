#pragma once
// Colorizer: a behaviour beside a widget that applies a named colour of the ColorDB to it,
// optionally in a shade (the name joined with the shade holder's key: Red in the shade Dark
// is Red.Dark) and optionally following later changes of that colour in the table.
//
// ChangeColor(name) applies the table's colour for the name (grey, with the table's error,
// for a name it does not hold). A colorizer that registers for changes keeps at most one
// registration, for its current name: changing to another name ends the one before, and
// asking for the same name again applies the colour again without registering twice.
// SetColor applies a colour value directly and leaves the name and the registration.

#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolder.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "ui/ui/engine/ColorReceivers.h"

namespace kel::ui::engine {

class Colorizer : public mvc::engine::KComponentKBehavior, public IColorizerAccess {
public:
    // Applies the colour named by the key (in the shade, when one is set).
    void ChangeColor(const structure::Key& a_color);
    // Applies the colour value.
    void SetColor(const platform::Color& a_color) override;
    // The base tear-down, which ends the registration too.
    void RemoveComponent() override;
    // The colour the target shows now.
    [[nodiscard]] platform::Color CurrentColor() const override = 0;

    // The colour name applied last; none before the first ChangeColor.
    [[nodiscard]] const structure::Key& ColorKey() const noexcept { return m_color; }
    // The holder of the shade's key; none: no shade.
    void SetShadeKeyHolder(structure::KeyHolder* a_holder) { m_shadeKeyHolder = a_holder; }
    // Whether the colorizer follows later changes of its colour in the table.
    [[nodiscard]] bool RegisterForChanges() const noexcept { return m_registerForChanges; }
    void SetRegisterForChanges(bool a_register) noexcept { m_registerForChanges = a_register; }

protected:
    Colorizer() = default;
    // Puts the colour on the target.
    virtual void applyColor(const platform::Color& a_color) = 0;

private:
    void tableColorChanged(const basic::BasicSignalParameterPtr& a_parameter);
    void lookUpAndApply();

    platform::Ref<structure::KeyHolder> m_shadeKeyHolder;
    structure::Key m_color;
    bool m_registerForChanges = false;
    bool m_registered = false;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::Colorizer, "KEL.Lib.UI.Engine.Colorizer")
