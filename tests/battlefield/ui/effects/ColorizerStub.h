#pragma once
// A colorizer for the colour actions' tests: it shows the last colour put on it and counts
// the colours it was given.

#include "platform/engine/Behavior.h"
#include "platform/engine/Color.h"
#include "ui/ui/engine/ColorReceivers.h"

namespace effectstest {

class ColorizerStub : public platform::Behavior, public virtual kel::ui::engine::IColorizerAccess {
public:
    explicit ColorizerStub(platform::Color a_color = {}) : m_color(a_color) {}

    void SetColor(const platform::Color& a_color) override {
        m_color = a_color;
        ++m_sets;
    }
    [[nodiscard]] platform::Color CurrentColor() const override { return m_color; }
    [[nodiscard]] int Sets() const noexcept { return m_sets; }

private:
    platform::Color m_color;
    int m_sets = 0;
};

}  // namespace effectstest
