#pragma once
// ColorHolderParent: the colour holders of a scene: those on its own object and its
// active descendants, in hierarchy order, collected when it wakes.

#include <cstdint>
#include <vector>

#include "core/basic/TypeName.h"
#include "platform/engine/Behavior.h"
#include "platform/engine/Ref.h"
#include "ui/ui/engine/ColorHolder.h"

namespace kel::ui::engine {

class ColorHolderParent : public platform::Behavior {
public:
    // The holders collected when the behaviour woke; destroyed ones read none.
    [[nodiscard]] const std::vector<platform::Ref<ColorHolder>>& ColorHolders() const noexcept {
        return m_colorHolders;
    }
    // How many holder parents have woken in this process (a scene of colours loaded, or a
    // parent activated); a table that found none searches again once this has changed.
    [[nodiscard]] static std::uint64_t Wakes() noexcept { return s_wakes; }

protected:
    void Awake() override;

private:
    static inline std::uint64_t s_wakes = 0;  // main thread only
    std::vector<platform::Ref<ColorHolder>> m_colorHolders;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::ColorHolderParent, "KEL.Lib.UI.Engine.ColorHolderParent")
