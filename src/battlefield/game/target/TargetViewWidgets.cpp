/*
 * Serves one process-wide choice of widgets: Install stores a watched pointer, and Current looks
 * it up afresh at each call, falling back to a built-in plain set when the pointer is empty or its
 * handle has expired. Widgets are handed out as bare components, so SetText and Text reach a label
 * through its property key instead of its class. The plain button and label register their signal
 * and property under the same shared keys in their constructors.
 */
#include "battlefield/game/target/TargetViewWidgets.h"

#include "battlefield/game/target/Keys.h"
#include "core/basic/Liveness.h"
#include "core/basic/Property.h"

namespace kel::game::target {

using structure::Key;

namespace {

class PlainWidgets final : public ITargetViewWidgets {
public:
    [[nodiscard]] mvc::KComponentPtr MakeButton(const Key& a_id) const override {
        return basic::KObject::Make<PlainSelectionButton>(a_id);
    }
    [[nodiscard]] mvc::KComponentPtr MakeLabel(const Key& a_id) const override {
        return basic::KObject::Make<PlainLabel>(a_id);
    }
    [[nodiscard]] mvc::KComponentPtr MakePropertyAccess(const Key& a_id) const override {
        return basic::KObject::Make<PlainPropertyAccess>(a_id);
    }
    void LoadPropertyAccess(mvc::KComponent& a_control,
                            const basic::KObjectPtr& a_object) const override {
        if (auto* control = dynamic_cast<PlainPropertyAccess*>(&a_control)) {
            control->Load(a_object);
        }
    }
    [[nodiscard]] platform::Color FindColor(const Key& /*a_name*/) const override {
        return platform::Color{0.5F, 0.5F, 0.5F, 1.0F};
    }
};

// Allocated once and never destroyed, as every process-wide table.
basic::Watched<const ITargetViewWidgets>& Installed() {
    static auto* s_installed = new basic::Watched<const ITargetViewWidgets>();
    return *s_installed;
}

}  // namespace

void TargetViewWidgets::Install(const ITargetViewWidgets* a_widgets,
                                std::weak_ptr<const void> a_life) {
    Installed() = basic::Watched<const ITargetViewWidgets>(a_widgets, std::move(a_life));
}

const ITargetViewWidgets& TargetViewWidgets::Current() {
    static const auto* s_plain = new PlainWidgets();
    const ITargetViewWidgets* installed = Installed().Get();
    return installed != nullptr ? *installed : *s_plain;
}

namespace {
// The label's text property; none for none or a component without one.
basic::PropertyPtr<std::string> textOf(const mvc::KComponent* a_label) {
    const Key& key = Keys::View().Text;
    if (a_label == nullptr || !a_label->HasProperty(key)) {
        return nullptr;
    }
    return basic::TypedProperty<std::string>(a_label->Property(key));
}
}  // namespace

void TargetViewWidgets::SetText(mvc::KComponent* a_label, const std::string& a_text) {
    if (const basic::PropertyPtr<std::string> text = textOf(a_label)) {
        text->SetValue(a_text);
    }
}

std::string TargetViewWidgets::Text(const mvc::KComponent* a_label) {
    const basic::PropertyPtr<std::string> text = textOf(a_label);
    return text != nullptr ? text->Value() : std::string();
}

PlainSelectionButton::PlainSelectionButton(Key a_id)
    : KComponent(std::move(a_id)), m_released(this) {
    // Registration under the key lets listeners connect without knowing this class.
    addSignal(Keys::View().Released, m_released);
}

void PlainSelectionButton::Release() {
    m_released.Emit();
}

PlainLabel::PlainLabel(Key a_id) : KComponent(std::move(a_id)) {
    KComponent::AddProperty(std::make_shared<basic::SignalizingProperty<std::string>>(
        Keys::View().Text, std::string(), this));
}

}  // namespace kel::game::target
