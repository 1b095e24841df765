#pragma once
// FaderKBehavior: cross-fades through its alpha groups. Fade collects, in array order, the
// groups whose scene objects are active; with fewer than two it leaves every alpha as it is.
// Otherwise every collected group's alpha is set to 0 and the first fades in: a fade runs
// linearly over FadeTime seconds (scaled time), a group faded in stays for WaitTime seconds
// and fades out, and then the next collected group (after the last the first) fades in, as
// long as the behaviour runs. Fade runs when the behaviour is enabled with its animate flag
// set; disabling it stops the cycle.

#include <cstddef>
#include <vector>

#include "core/basic/TypeName.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/AlphaGroup.h"
#include "ui/ui/engine/UIItemKBehavior.h"

namespace vandrel::menu::engine {

class FaderKBehavior : public kel::ui::engine::UIItemKBehavior {
public:
    FaderKBehavior() = default;

    // Scene data.
    void SetFadeTime(float a_seconds) noexcept { m_fadeTime = a_seconds; }
    void SetWaitTime(float a_seconds) noexcept { m_waitTime = a_seconds; }
    void SetAnimateWhenEnabled(bool a_animate) noexcept { m_animateWhenEnabled = a_animate; }
    void AddGroup(platform::AlphaGroup* a_group) { m_groups.emplace_back(a_group); }

    [[nodiscard]] float FadeTime() const noexcept { return m_fadeTime; }
    [[nodiscard]] float WaitTime() const noexcept { return m_waitTime; }

    // Starts the cycle over the active groups (see above).
    void Fade();

    // The group fading or shown now; none before a cycle started.
    [[nodiscard]] platform::AlphaGroup* Current() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine fadeTo(std::size_t a_index, float a_target);
    void startFade(std::size_t a_index, float a_target);

    float m_fadeTime = 0.5F;
    float m_waitTime = 3.0F;
    bool m_animateWhenEnabled = false;
    std::vector<platform::Ref<platform::AlphaGroup>> m_groups;
    std::vector<platform::Ref<platform::AlphaGroup>> m_activeGroups;
    std::size_t m_current = 0;
    platform::RoutineHandle m_routine;
};

}  // namespace vandrel::menu::engine

KEL_TYPE_NAME(vandrel::menu::engine::FaderKBehavior, "KEL.Game.Vandrel.Menu.Engine.FaderKBehavior")
