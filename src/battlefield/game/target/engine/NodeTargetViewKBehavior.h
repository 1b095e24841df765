#pragma once
// NodeTargetViewKBehavior: the engine side of a node view. It binds the label views and the cube
// view set in the template to the view's labels and cube, and colours the offered node's street
// through the node view (NodeViewKBehavior) among the node's children:
// - "Loaded": that node view is taken, initialised with the template's two materials and
//   loaded (offered);
// - "Selected": selected -> the street is selected, else loaded;
// - "IntermediateNode": intermediate or selected -> selected, else loaded;
// - "Unloaded", and unbinding: the street is deselected.
// Nothing happens to a street before a node view is known. Every frame, after the base step,
// the cube's object is placed at the node's world position.

#include <memory>

#include "battlefield/game/map/engine/NodeViewKBehavior.h"
#include "battlefield/game/target/NodeTargetView.h"
#include "battlefield/game/target/engine/TargetViewKBehavior.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/engine/ItemKBehavior.h"
#include "core/mvc/engine/KComponentKBehavior.h"
#include "platform/engine/Ref.h"

namespace kel::game::target::engine {

class NodeTargetViewKBehavior : public TargetViewKBehavior {
public:
    using MaterialPtr = map::engine::NodeViewKBehavior::MaterialPtr;

    NodeTargetViewKBehavior() = default;

    // Scene data: the label views, the cube view and the street's two materials.
    void SetLabels(mvc::engine::KComponentKBehavior* a_overViewLabel,
                   mvc::engine::KComponentKBehavior* a_detailLabel,
                   mvc::engine::KComponentKBehavior* a_detailDescription);
    void SetCube(mvc::engine::ItemKBehavior* a_cube) { m_cube = a_cube; }
    void SetMaterials(MaterialPtr a_selectedMaterial, MaterialPtr a_loadedMaterial);

    // The street of the loaded node; none before the first "Loaded" or once destroyed.
    [[nodiscard]] map::engine::NodeViewKBehavior* NodeView() const { return m_nodeView.Get(); }

    // Deselects the street, unbinds the labels and the cube, then the base tear-down.
    void RemoveComponent() override;

protected:
    // The base steps; then a node view is required (else an error and false), the labels and
    // the cube are bound and the view's signals followed.
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& a_component) override;
    void Update() override;

private:
    void onLoaded(const basic::BasicSignalParameterPtr& a_parameter);
    void onUnloaded(const basic::BasicSignalParameterPtr& a_parameter);
    void onSelectedChanged(const basic::BasicSignalParameterPtr& a_parameter);
    void onIntermediateNodeChanged(const basic::BasicSignalParameterPtr& a_parameter);
    // Selects the street when the condition holds, else loads it; nothing without a street.
    void showStreet(bool a_selected) const;

    platform::Ref<mvc::engine::KComponentKBehavior> m_overViewLabel;
    platform::Ref<mvc::engine::KComponentKBehavior> m_detailLabel;
    platform::Ref<mvc::engine::KComponentKBehavior> m_detailDescription;
    platform::Ref<mvc::engine::ItemKBehavior> m_cube;
    MaterialPtr m_selectedMaterial;
    MaterialPtr m_loadedMaterial;
    std::shared_ptr<NodeTargetView> m_nodeTargetView;
    platform::Ref<map::engine::NodeViewKBehavior> m_nodeView;
};

}  // namespace kel::game::target::engine

KEL_TYPE_NAME(kel::game::target::engine::NodeTargetViewKBehavior,
              "KEL.Lib.Game.Target.Engine.NodeTargetViewKBehavior")
