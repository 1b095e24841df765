#pragma once
// TargetViewWidgets: what target views need of the UI framework's widgets and colour table,
// which sit above this layer. A view asks the installed widgets for its selection button (a
// component that emits "Released" when the pointer is released over it), its labels
// (components with a text property "Text"), its property-access control (shows the
// properties of one object) and for named colours. The UI layer installs its own (Install);
// until then, and once the installed one is gone, the plain stand-ins below serve, so the
// battlefield runs headless without the UI: components with that signal and that property,
// a control that only remembers the object, and grey for every colour name.

#include <memory>
#include <string>

#include "core/basic/KObject.h"
#include "core/basic/Signal.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "platform/engine/Color.h"

namespace kel::game::target {

class ITargetViewWidgets {
public:
    virtual ~ITargetViewWidgets() = default;
    // A selection button with the id: a component emitting "Released".
    [[nodiscard]] virtual mvc::KComponentPtr MakeButton(const structure::Key& a_id) const = 0;
    // A label with the id: a component with a text property "Text".
    [[nodiscard]] virtual mvc::KComponentPtr MakeLabel(const structure::Key& a_id) const = 0;
    // A property-access control with the id.
    [[nodiscard]] virtual mvc::KComponentPtr MakePropertyAccess(
        const structure::Key& a_id) const = 0;
    // Lets the control made by MakePropertyAccess show the object's properties.
    virtual void LoadPropertyAccess(mvc::KComponent& a_control,
                                    const basic::KObjectPtr& a_object) const = 0;
    // The colour of the name in the colour table.
    [[nodiscard]] virtual platform::Color FindColor(const structure::Key& a_name) const = 0;

protected:
    ITargetViewWidgets() = default;
    ITargetViewWidgets(const ITargetViewWidgets&) = default;
    ITargetViewWidgets& operator=(const ITargetViewWidgets&) = default;
};

class TargetViewWidgets {
public:
    // Installs the widgets views ask from now on; watched through the handle and forgotten
    // once it expires. None uninstalls.
    static void Install(const ITargetViewWidgets* a_widgets, std::weak_ptr<const void> a_life);
    // The installed widgets, else the plain stand-ins.
    [[nodiscard]] static const ITargetViewWidgets& Current();

    // Sets a label's "Text"; nothing for none or a component without that text property.
    static void SetText(mvc::KComponent* a_label, const std::string& a_text);
    // A label's "Text"; empty for none or a component without that text property.
    [[nodiscard]] static std::string Text(const mvc::KComponent* a_label);
};

// The stand-in selection button: Release() emits "Released" (Sender the button), as the
// UI's button does when its view reports the pointer's release.
class PlainSelectionButton : public mvc::KComponent {
public:
    explicit PlainSelectionButton(structure::Key a_id);
    void Release();

private:
    basic::Signal m_released;
};

// The stand-in label: the signalizing text property "Text" ("").
class PlainLabel : public mvc::KComponent {
public:
    explicit PlainLabel(structure::Key a_id);
};

// The stand-in property-access control: remembers the object it was given last (watched).
class PlainPropertyAccess : public mvc::KComponent {
public:
    explicit PlainPropertyAccess(structure::Key a_id) : KComponent(std::move(a_id)) {}
    void Load(const basic::KObjectPtr& a_object) { m_loaded = a_object; }
    // The object loaded last; none before or once it is gone.
    [[nodiscard]] basic::KObjectPtr Loaded() const { return m_loaded.lock(); }

private:
    std::weak_ptr<basic::KObject> m_loaded;
};

}  // namespace kel::game::target

KEL_TYPE_NAME(kel::game::target::ITargetViewWidgets, "KEL.Lib.Game.Target.ITargetViewWidgets")
KEL_TYPE_NAME(kel::game::target::PlainSelectionButton, "KEL.Lib.Game.Target.PlainSelectionButton")
KEL_TYPE_NAME(kel::game::target::PlainLabel, "KEL.Lib.Game.Target.PlainLabel")
KEL_TYPE_NAME(kel::game::target::PlainPropertyAccess, "KEL.Lib.Game.Target.PlainPropertyAccess")
