/*
 * Draws a pointer line towards a slot's description and reveals the texts once the line is full. A
 * single routine does the drawing, and both entry points restart it.
 */
#include "content/ui/control/engine/SlotDescriptionKBehavior.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace vandrel::ui::control::engine {

void SlotDescriptionKBehavior::SetTexts(platform::TextWidget* a_name, platform::TextWidget* a_type,
                                        platform::TextWidget* a_detail) {
    m_texts[0] = a_name;
    m_texts[1] = a_type;
    m_texts[2] = a_detail;
}

void SlotDescriptionKBehavior::InitAndStart(const std::vector<std::string>& a_texts) {
    // Texts go by position: name, type, detail. With fewer than three, the remaining widgets keep
    // their text; extra ones are ignored.
    for (std::size_t i = 0; i < 3 && i < a_texts.size(); ++i) {
        if (platform::TextWidget* text = m_texts[i].Get()) {
            text->SetText(a_texts[i]);
        }
    }
    restart();
}

void SlotDescriptionKBehavior::Start() {
    restart();
}

void SlotDescriptionKBehavior::Update() {
    // Copies the parent's position on each update; without a parent the object stays where it is.
    if (const platform::SceneObject* parent = Object().Parent()) {
        Object().SetPosition(parent->Position());
    }
}

void SlotDescriptionKBehavior::restart() {
    // Stops a drawing still under way, so two routines never fill the same line.
    if (IsRoutineRunning(m_routine)) {
        StopRoutine(m_routine);
    }
    m_routine = StartRoutine(drawPointer());
}

void SlotDescriptionKBehavior::showTexts(bool a_shown) {
    for (const auto& text : m_texts) {
        if (platform::TextWidget* widget = text.Get()) {
            widget->Object().SetActive(a_shown);
        }
    }
}

platform::Routine SlotDescriptionKBehavior::drawPointer() {
    showTexts(false);
    if (platform::ImageWidget* line = m_lineImage.Get()) {
        line->SetFillAmount(0.0F);
    }
    // DrawSpeed is a duration: at 2 with a delta of 0.02, each pass adds 0.01, about 100 passes in
    // all. The texts appear one fixed step after the line fills.
    for (float t = 0.0F;;) {
        if (t >= 1.0F) {
            showTexts(true);
            co_return;
        }
        // A draw time of 0 or less draws the line at once.
        t += DrawSpeed > 0.0F ? GetEngine().Time().DeltaTime() / DrawSpeed : 1.0F;
        if (platform::ImageWidget* line = m_lineImage.Get()) {
            line->SetFillAmount(t > 1.0F ? 1.0F : t);
        }
        co_yield platform::WaitForFixedStep{};
    }
}

}  // namespace vandrel::ui::control::engine
