#pragma once
// Colorizers: the colorizers a colour action colours (scene data), each watched: one whose
// scene object is gone is passed over. A colorizer is a behaviour implementing
// IColorizerAccess (ui/ui/engine/ColorReceivers.h); anything else is refused when set.

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/engine/Behavior.h"
#include "platform/engine/Ref.h"
#include "ui/ui/engine/ColorReceivers.h"

namespace kel::ui::effects {

class Colorizers {
public:
    // Keeps the colorizers that are behaviours, in order.
    void Set(const std::vector<engine::IColorizerAccess*>& a_colorizers);
    // The living ones, in order.
    [[nodiscard]] std::vector<engine::IColorizerAccess*> Live() const;
    // How many were kept, living or not.
    [[nodiscard]] std::size_t Size() const noexcept { return m_entries.size(); }
    // The one kept at the index; none once gone (or past the end).
    [[nodiscard]] engine::IColorizerAccess* At(std::size_t a_index) const;

private:
    std::vector<std::pair<platform::Ref<platform::Behavior>, engine::IColorizerAccess*>> m_entries;
};

}  // namespace kel::ui::effects
