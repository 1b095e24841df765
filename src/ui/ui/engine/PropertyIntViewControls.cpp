/*
 * Switches scene objects on and off from an int property in three ways: by count, by sign or by a
 * table of values. The views share one reader, and when it yields no int a load leaves the objects
 * as they are. Only the switch view remembers a result between loads, namely the object it last
 * activated.
 */
#include "ui/ui/engine/PropertyIntViewControls.h"

#include <optional>

#include "core/basic/Box.h"

namespace kel::ui::engine {

namespace {

// The loaded property's value as an int; none when nothing is loaded or it is no int.
std::optional<int> IntOf(const controls::PropertyViewControlPtr& a_control) {
    if (a_control == nullptr || a_control->LoadedProperty() == nullptr) {
        return std::nullopt;
    }
    const Box value = a_control->LoadedProperty()->ValueObject();
    const int* number = value.As<int>();
    return number != nullptr ? std::optional<int>(*number) : std::nullopt;
}

}  // namespace

void PropertyIntObjectEnablerViewControl::SetSceneObjects(
    const std::vector<platform::SceneObject*>& a_objects) {
    m_sceneObjects.assign(a_objects.begin(), a_objects.end());
}

void PropertyIntObjectEnablerViewControl::loadProperty() {
    const std::optional<int> count = IntOf(PropertyViewControl());
    if (!count) {
        return;
    }
    for (std::size_t i = 0; i < m_sceneObjects.size(); ++i) {
        // With three objects, 2 gives on, on, off, and -1 turns all off. The cast keeps the
        // comparison signed; as an unsigned number -1 would exceed every index.
        platform::SetActive(m_sceneObjects[i], static_cast<int>(i) < *count);
    }
}

void PropertyIntObjectEnablerViewControl::unloadProperty() {
    for (const auto& object : m_sceneObjects) {
        platform::SetActive(object, false);
    }
}

void PropertyIntSignEnablerViewControl::loadProperty() {
    const std::optional<int> value = IntOf(PropertyViewControl());
    if (!value) {
        return;
    }
    // Both are written on each load, so going from 5 to -3 turns plus off as well as minus on.
    platform::SetActive(m_plus, *value > 0);
    platform::SetActive(m_minus, *value < 0);
}

void PropertyIntSignEnablerViewControl::unloadProperty() {
    platform::SetActive(m_plus, false);
    platform::SetActive(m_minus, false);
}

void PropertyIntSwitchViewControl::loadProperty() {
    const std::optional<int> value = IntOf(PropertyViewControl());
    if (!value) {
        return;
    }
    const SceneObjectMap* chosen = nullptr;
    // No break at a match, so a later entry with the same Index wins.
    for (const SceneObjectMap& map : m_maps) {
        if (map.Index == *value) {
            chosen = &map;
        }
    }
    if (chosen == nullptr) {
        return;
    }
    // Skipped when the new value maps to the object already active, which then is not switched off
    // and on again.
    if (!(m_activeObject == chosen->SceneObject)) {
        platform::SetActive(m_activeObject, false);
    }
    m_activeObject = chosen->SceneObject;
    platform::SetActive(m_activeObject, true);
}

void PropertyIntSwitchViewControl::unloadProperty() {
    for (const SceneObjectMap& map : m_maps) {
        platform::SetActive(map.SceneObject, false);
    }
    m_activeObject = nullptr;
}

}  // namespace kel::ui::engine
