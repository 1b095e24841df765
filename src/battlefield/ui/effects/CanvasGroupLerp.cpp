/*
 * Runs a fade as a routine that counts its own alpha past the end value, while the group gets a
 * clamped copy through a helper that tolerates a group lost midway.
 */
#include "battlefield/ui/effects/CanvasGroupLerp.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"

namespace kel::ui::effects {
namespace {

void Write(platform::AlphaGroup* a_group, float a_alpha) {
    if (a_group != nullptr) {
        a_group->SetAlpha(std::clamp(a_alpha, 0.0F, 1.0F));
    }
}

}  // namespace

void CanvasGroupLerp::Play() {
    platform::AlphaGroup* group = m_group.Get();
    if (group == nullptr || !Object().ActiveInHierarchy() ||
        !group->Object().ActiveInHierarchy() || !(m_speed > 0.0F)) {
        Skip();
        return;
    }
    m_initAlpha = group->Alpha();
    (void)StartRoutine(fade());
}

platform::Routine CanvasGroupLerp::fade() {
    float alpha = m_fadeIn ? 0.0F : 1.0F;
    Write(m_group.Get(), alpha);
    // With a step length of 0.25 a fade-in writes 0 and 0.25 inside Play, then 0.5, 0.75, 1 and
    // 1.25 (shown as 1); the sixth pass fails this test and completes.
    while (m_fadeIn ? alpha <= 1.0F : alpha >= 0.0F) {
        alpha += m_fadeIn ? stepLength() : -stepLength();
        Write(m_group.Get(), alpha);
        co_yield platform::WaitForFixedStep{};
    }
    complete();
}

void CanvasGroupLerp::Skip() {
    Write(m_group.Get(), m_fadeIn ? 1.0F : 0.0F);
    Stop();
}

void CanvasGroupLerp::ResetIt() {
    if (m_initAlpha >= 0.0F) {
        Write(m_group.Get(), m_initAlpha);
    }
}

}  // namespace kel::ui::effects
