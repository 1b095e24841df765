#pragma once
// SlotDescriptionKBehavior: the call-out of an equipment slot: a pointer line (an image whose
// fill amount draws it) and three texts (name, type, detail). When it starts, and on every
// InitAndStart, the texts hide and the line fills over DrawSpeed seconds in fixed steps; then
// the texts show. Once a frame it moves to its parent's world position.

#include <string>
#include <vector>

#include "core/basic/DefaultKObjectBehavior.h"
#include "core/basic/TypeName.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/TextWidget.h"

namespace vandrel::ui::control::engine {

class SlotDescriptionKBehavior : public kel::basic::DefaultKObjectBehavior {
public:
    SlotDescriptionKBehavior() = default;

    // Seconds the line takes to draw.
    float DrawSpeed = 1.5F;
    void SetLine(platform::ImageWidget* a_line) { m_lineImage = a_line; }
    void SetTexts(platform::TextWidget* a_name, platform::TextWidget* a_type,
                  platform::TextWidget* a_detail);

    // The first three texts become the name, type and detail (missing ones are left as they
    // are); the line is drawn again.
    void InitAndStart(const std::vector<std::string>& a_texts);

protected:
    void Start() override;
    void Update() override;

private:
    platform::Routine drawPointer();
    void showTexts(bool a_shown);
    void restart();

    platform::Ref<platform::ImageWidget> m_lineImage;
    platform::Ref<platform::TextWidget> m_texts[3];
    platform::RoutineHandle m_routine;
};

}  // namespace vandrel::ui::control::engine

KEL_TYPE_NAME(vandrel::ui::control::engine::SlotDescriptionKBehavior,
              "KEL.Game.Vandrel.UI.Control.Engine.SlotDescriptionKBehavior")
