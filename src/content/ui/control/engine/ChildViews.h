#pragma once
// The child views of a composite's view, one per named part of its model, set in the scene
// data.
//
// ChildViews: Bind gives each set view the model's part (in the order of the parts); Unbind
// takes each part back from the view that shows it. Parts without a view are skipped.
//
// PartsView<Base, Model, N>: a view of Base that shows a Model and binds its N parts after
// Base's binding (checkParts runs just before, so a view can name a part it cannot do
// without); letting the model go releases Base's binding first, then the parts.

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

template <class Base, class Model, std::size_t N>
class PartsView : public Base {
public:
    // The view of the part (an index of the derived view's Part).
    void SetPartView(std::size_t a_part, kel::mvc::engine::KComponentKBehavior* a_view) {
        m_parts.Set(a_part, a_view);
    }
    [[nodiscard]] const std::shared_ptr<Model>& Shown() const noexcept { return m_model; }

    void RemoveComponent() override {
        const std::shared_ptr<Model> model = std::move(m_model);
        m_model = nullptr;
        Base::RemoveComponent();
        if (model != nullptr) {
            m_parts.Unbind(*model);
        }
    }

protected:
    PartsView(const char* a_kind, const typename ChildViews<Model, N>::Part (&a_parts)[N])
        : m_kind(a_kind), m_parts(toArray(a_parts)) {}

    [[nodiscard]] bool initComponent(const kel::mvc::KComponentPtr& a_component) override {
        if (!Base::initComponent(a_component)) {
            return false;
        }
        m_model = std::dynamic_pointer_cast<Model>(a_component);
        if (m_model == nullptr) {
            return this->refuse(a_component, m_kind);
        }
        checkParts();
        m_parts.Bind(*m_model);
        return true;
    }
    // Runs before the parts are bound.
    virtual void checkParts() {}
    [[nodiscard]] kel::mvc::engine::KComponentKBehavior* partView(std::size_t a_part) const {
        return m_parts.Get(a_part);
    }

private:
    static std::array<typename ChildViews<Model, N>::Part, N> toArray(
        const typename ChildViews<Model, N>::Part (&a_parts)[N]) {
        std::array<typename ChildViews<Model, N>::Part, N> parts{};
        for (std::size_t i = 0; i < N; ++i) {
            parts[i] = a_parts[i];
        }
        return parts;
    }

    const char* m_kind;
    ChildViews<Model, N> m_parts;
    std::shared_ptr<Model> m_model;
};

}  // namespace vandrel::ui::control::engine
