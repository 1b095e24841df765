/*
 * Pairs each colorizer's interface pointer with a watched reference to the same object as a
 * behaviour. The raw pointer can't tell that its object is gone, so Live and At test the reference
 * before handing it out.
 */
#include "battlefield/ui/effects/Colorizers.h"

namespace kel::ui::effects {

void Colorizers::Set(const std::vector<engine::IColorizerAccess*>& a_colorizers) {
    m_entries.clear();
    for (engine::IColorizerAccess* colorizer : a_colorizers) {
        // A null pointer fails the cast too, so it takes no slot.
        if (auto* behaviour = dynamic_cast<platform::Behavior*>(colorizer)) {
            m_entries.emplace_back(behaviour, colorizer);
        }
    }
}

std::vector<engine::IColorizerAccess*> Colorizers::Live() const {
    std::vector<engine::IColorizerAccess*> live;
    for (const auto& [behaviour, colorizer] : m_entries) {
        if (behaviour.Get() != nullptr) {
            live.push_back(colorizer);
        }
    }
    return live;
}

engine::IColorizerAccess* Colorizers::At(std::size_t a_index) const {
    // Gone entries keep their slots, so an index stays valid until the next Set.
    if (a_index >= m_entries.size() || m_entries[a_index].first.Get() == nullptr) {
        return nullptr;
    }
    return m_entries[a_index].second;
}

}  // namespace kel::ui::effects
