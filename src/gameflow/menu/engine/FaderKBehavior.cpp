/*
 * Cycles the alpha of the collected groups with one coroutine. Fade picks the groups and starts
 * fadeTo, which then walks m_activeGroups by itself and keeps m_current in step for Current. Since
 * the routine indexes that list across its yields, it has to be stopped before the list is
 * replaced.
 */
#include "gameflow/menu/engine/FaderKBehavior.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace vandrel::menu::engine {

void FaderKBehavior::OnEnable() {
    if (m_animateWhenEnabled) {
        Fade();
    }
}

void FaderKBehavior::OnDisable() {
    StopRoutine(m_routine);
    m_routine = {};
}

void FaderKBehavior::Fade() {
    std::vector<platform::Ref<platform::AlphaGroup>> active;
    for (const auto& group : m_groups) {
        platform::AlphaGroup* alive = group.Get();
        if (alive != nullptr && alive->Object().ActiveInHierarchy()) {
            active.emplace_back(alive);
        }
    }
    // Tested before anything is touched, so a cycle that is already running goes on when fewer
    // than two groups are active.
    if (active.size() < 2) {
        return;
    }
    StopRoutine(m_routine);
    m_activeGroups = std::move(active);
    for (const auto& group : m_activeGroups) {
        group.Get()->SetAlpha(0.0F);
    }
    startFade(0, 1.0F);
}

platform::AlphaGroup* FaderKBehavior::Current() const {
    return m_current < m_activeGroups.size() ? m_activeGroups[m_current].Get() : nullptr;
}

void FaderKBehavior::startFade(std::size_t a_index, float a_target) {
    m_current = a_index;
    m_routine = StartRoutine(fadeTo(a_index, a_target));
}

platform::Routine FaderKBehavior::fadeTo(std::size_t a_index, float a_target) {
    for (;;) {
        platform::AlphaGroup* group = m_activeGroups[a_index].Get();
        if (group == nullptr) {
            co_return;
        }
        const float from = group->Alpha();
        const double start = GetEngine().Time().Time();
        for (;;) {
            const double elapsed = GetEngine().Time().Time() - start;
            // A fade time of 0 gives t = 1 at once and avoids the division; with 0.5 and 0.125
            // seconds elapsed, t is 0.25.
            const float t =
                m_fadeTime > 0.0F
                    ? std::clamp(static_cast<float>(elapsed / m_fadeTime), 0.0F, 1.0F)
                    : 1.0F;
            // Looked up again after each yield, as the group may be gone by then; that ends the
            // whole cycle instead of moving on to the next group.
            group = m_activeGroups[a_index].Get();
            if (group == nullptr) {
                co_return;
            }
            group->SetAlpha(from + (a_target - from) * t);
            if (t >= 1.0F) {
                break;
            }
            co_yield platform::WaitForEndOfFrame{};
        }
        if (a_target >= 1.0F) {
            co_yield platform::WaitForSeconds{m_waitTime};
            a_target = 0.0F;
        } else {
            // With three groups, index 2 is followed by (2 + 1) % 3 = 0.
            a_index = (a_index + 1) % m_activeGroups.size();
            m_current = a_index;
            a_target = 1.0F;
        }
    }
}

}  // namespace vandrel::menu::engine
