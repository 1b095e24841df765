#pragma once
// RadGenerate: the Rad income cycle of a headquarters: every completed cycle of its progress
// (type "RadGain", 30 s) pays GeneratedRad once it is collected (BaseStateManager::CollectRad).

#include <cstdint>

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/progresssystem/Progress.h"

namespace vandrel::base {

class RadGenerate {
public:
    RadGenerate(kel::structure::Key a_id, std::int32_t a_generatedRad,
                kel::progresssystem::ProgressPtr a_progress)
        : m_id(std::move(a_id)), m_generatedRad(a_generatedRad), m_progress(std::move(a_progress)) {}

    [[nodiscard]] const kel::structure::Key& Id() const noexcept { return m_id; }
    [[nodiscard]] std::int32_t GeneratedRad() const noexcept { return m_generatedRad; }
    [[nodiscard]] const kel::progresssystem::ProgressPtr& Progress() const noexcept {
        return m_progress;
    }

private:
    kel::structure::Key m_id;
    std::int32_t m_generatedRad;
    kel::progresssystem::ProgressPtr m_progress;
};

}  // namespace vandrel::base

KEL_TYPE_NAME(vandrel::base::RadGenerate, "KEL.Game.Vandrel.Base.RadGenerate")
