#pragma once
// The property views of an int property (its value read as a 32-bit integer; a value of
// another kind changes nothing):
// - PropertyIntObjectEnablerViewControl: all its objects inactive, then the first N active
//   for the value N (all for more, none for 0 or less); nothing loaded: all inactive.
// - PropertyIntSignEnablerViewControl: the plus object active for a positive value, the
//   minus object for a negative one, neither for 0 or nothing loaded.
// - PropertyIntSwitchViewControl: the object of the last map entry whose Index is the value
//   becomes active and the one active before inactive; a value without an entry changes
//   nothing; nothing loaded: every mapped object inactive.

#include <vector>

#include "core/basic/TypeName.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "ui/ui/engine/PropertyViewControlKBehavior.h"

namespace kel::ui::engine {

class PropertyIntObjectEnablerViewControl : public AbstractPropertyViewControlKBehavior {
public:
    void SetSceneObjects(const std::vector<platform::SceneObject*>& a_objects);

protected:
    void loadProperty() override;
    void unloadProperty() override;

private:
    std::vector<platform::Ref<platform::SceneObject>> m_sceneObjects;
};

class PropertyIntSignEnablerViewControl : public AbstractPropertyViewControlKBehavior {
public:
    void SetPlus(platform::SceneObject* a_plus) { m_plus = a_plus; }
    void SetMinus(platform::SceneObject* a_minus) { m_minus = a_minus; }

protected:
    void loadProperty() override;
    void unloadProperty() override;

private:
    platform::Ref<platform::SceneObject> m_plus;
    platform::Ref<platform::SceneObject> m_minus;
};

class PropertyIntSwitchViewControl : public AbstractPropertyViewControlKBehavior {
public:
    struct SceneObjectMap {
        int Index = 0;
        platform::Ref<platform::SceneObject> SceneObject;
    };

    void SetSceneObjectMaps(std::vector<SceneObjectMap> a_maps) { m_maps = std::move(a_maps); }
    [[nodiscard]] platform::SceneObject* ActiveObject() const noexcept {
        return m_activeObject.Get();
    }

protected:
    void loadProperty() override;
    void unloadProperty() override;

private:
    std::vector<SceneObjectMap> m_maps;
    platform::Ref<platform::SceneObject> m_activeObject;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::PropertyIntObjectEnablerViewControl,
              "KEL.Lib.UI.Engine.PropertyIntObjectEnablerViewControl")
KEL_TYPE_NAME(kel::ui::engine::PropertyIntSignEnablerViewControl,
              "KEL.Lib.UI.Engine.PropertyIntSignEnablerViewControl")
KEL_TYPE_NAME(kel::ui::engine::PropertyIntSwitchViewControl,
              "KEL.Lib.UI.Engine.PropertyIntSwitchViewControl")
