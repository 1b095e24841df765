#pragma once
// ChildViews: the child views of a composite's view, one per named part of its model, set in
// the scene data. Bind gives each set view the model's part (in the order of the parts);
// Unbind takes each part back from the view that shows it. Parts without a view are skipped.

#include <array>
#include <cstddef>
#include <memory>

#include "core/mvc/KComponent.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "platform/engine/Ref.h"
#include "ui/ui/engine/ViewSupport.h"

namespace vandrel::ui::control::engine {

template <class Model, std::size_t N>
class ChildViews {
public:
    using Part = kel::mvc::KComponentPtr (*)(const Model&);

    explicit ChildViews(const std::array<Part, N>& a_parts) : m_parts(a_parts) {}

    void Set(std::size_t a_index, kel::mvc::engine::KComponentKBehavior* a_view) {
        if (a_index < N) {
            m_views[a_index] = a_view;
        }
    }
    [[nodiscard]] kel::mvc::engine::KComponentKBehavior* Get(std::size_t a_index) const {
        return a_index < N ? m_views[a_index].Get() : nullptr;
    }
    void Bind(const Model& a_model) const {
        for (std::size_t i = 0; i < N; ++i) {
            kel::ui::engine::BindChild(m_views[i].Get(), m_parts[i](a_model));
        }
    }
    void Unbind(const Model& a_model) const {
        for (std::size_t i = 0; i < N; ++i) {
            kel::ui::engine::UnbindChild(m_views[i].Get(), m_parts[i](a_model));
        }
    }

private:
    std::array<Part, N> m_parts;
    std::array<platform::Ref<kel::mvc::engine::KComponentKBehavior>, N> m_views{};
};

}  // namespace vandrel::ui::control::engine
