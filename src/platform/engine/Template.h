#pragma once
// Template: a named builder of a subtree of scene objects (what an editor would have
// saved as a reusable object). Engine::Instantiate makes a fresh root named after the
// template under a parent and lets the builder fill it in: children, behaviours, the
// values an editor would have set, the root's local placement and active flag. No
// behaviour callback runs until the builder has returned.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Asset.h"

namespace platform {

class SceneObject;

using TemplateBuilder = std::function<void(SceneObject& a_root)>;

class Template final : public Asset {
public:
    Template(std::string a_name, TemplateBuilder a_builder)
        : Asset(std::move(a_name)), m_builder(std::move(a_builder)) {}

    // Runs the builder on a fresh root (nothing for a template without a builder).
    void Build(SceneObject& a_root) const {
        if (m_builder) {
            m_builder(a_root);
        }
    }

private:
    TemplateBuilder m_builder;
};

}  // namespace platform
