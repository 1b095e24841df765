/*
 * Builds the scenes of the game's suites: a control scene with a button, five state labels and a
 * dialog, a configurator scene with factories and two entities, and plain scenes with just the
 * component. ControlScene creates the widgets, gives them to ControlSceneScript, which binds the
 * models when it starts, and gives the same widgets to the test component, so that both work on
 * one set of objects. ConfiguratorScene wires the factories first and hands the entities to its
 * suite last. The finished list is made once and then shared.
 */
#include "selftest/scenes/GameSuiteScenes.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battlefield/game/crafting/engine/ConfiguratorFactory.h"
#include "battlefield/game/crafting/engine/CraftingKBehavior.h"
#include "battlefield/game/crafting/engine/EquipmentConfiguratorKBehavior.h"
#include "battlefield/game/crafting/engine/EquipmentStatSetFactory.h"
#include "battlefield/game/crafting/engine/MockEquipmentFactory.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "core/structure/KeyHolderWriter.h"
#include "platform/engine/Template.h"
#include "core/basic/KObjectBehavior.h"
#include "core/basic/SlotDelegate.h"
#include "core/structure/Key.h"
#include "platform/engine/Behavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/TextWidget.h"
#include "selftest/scenes/SceneWidgets.h"
#include "selftest/suites/GameSuites.h"
#include "ui/ui/ApplyRevertDialog.h"
#include "ui/ui/Button.h"
#include "ui/ui/ButtonSignalParamter.h"
#include "ui/ui/Keys.h"
#include "ui/ui/engine/ButtonKBehavior.h"
#include "ui/ui/engine/DialogKBehavior.h"
#include "ui/ui/engine/TextButtonKBehavior.h"

namespace vandrel::testing {
namespace {

using kel::structure::Key;
using kel::testing::ComponentScene;
using kel::testing::SuiteScene;
using kel::testing::scenewidgets::Text;
using kel::testing::scenewidgets::Widget;
using platform::SceneObject;

// The scripts of the control scene: at start they bind the mechanic button and the dialog (and
// show it); each state the button reaches is written into the label of that state, and a
// release of the dialog's apply or revert button hides the dialog.
class ControlSceneScript : public platform::Behavior {
public:
    // Set by ControlScene right after the script is added. Start uses button and dialog without a
    // test, so both must be set before it runs.
    platform::Ref<kel::ui::engine::ButtonKBehavior> button;
    // The labels of the states "Entered", "Pressed", "Released", "Clicked" and "Exited".
    platform::Ref<platform::TextWidget> labels[5];
    platform::Ref<kel::ui::engine::ApplyRevertDialogKBehavior> dialog;

protected:
    // Binds the models first and connects the slots afterwards, for the button and then for the
    // dialog. m_subscriber is the receiving side of each connection made here, which lets
    // OnDestroy end them with one call.
    void Start() override {
        // The order is that of labels: a state's index here is the index of the label it is
        // written to, so "Released", at index 2, goes to labels[2].
        static const char* const kStates[] = {"Entered", "Pressed", "Released", "Clicked",
                                              "Exited"};
        button.Get()->SetComponent(kel::basic::KObject::Make<kel::ui::Button>(Key("Mechanic")));
        // The references are copied into a local array so that the slot can capture them by value
        // and need not reach through this script.
        platform::Ref<platform::TextWidget> shown[5];
        for (int i = 0; i < 5; ++i) {
            shown[i] = labels[i];
        }
        button.Get()->Connect(
            m_subscriber.get(), kel::ui::Keys::Signal::Input().State,
            kel::basic::SlotDelegate(
                kel::basic::SlotGuard(m_subscriber.get()),
                [shown](const kel::basic::BasicSignalParameterPtr& a_parameter) {
                    // The slot receives the base type, and only a button parameter carries the
                    // state; with another type the cast gives null and the slot does nothing.
                    const auto* input =
                        dynamic_cast<const kel::ui::ButtonSignalParamter*>(a_parameter.get());
                    if (input == nullptr) {
                        return;
                    }
                    // The state's name is the full path of the signal inside the parameter, and
                    // the same text is what the label shows. A state that is not in kStates
                    // changes no label.
                    const std::string state = input->Signal().FullPath();
                    for (int i = 0; i < 5; ++i) {
                        if (state == kStates[i]) {
                            // The label is looked up again at each signal, and one that is gone is
                            // skipped. Labels are not cleared, so a label keeps its text once its
                            // state has been reached.
                            if (platform::TextWidget* text = shown[i].Get()) {
                                text->SetText(state);
                            }
                        }
                    }
                }));

        const auto model = kel::basic::KObject::Make<kel::ui::ApplyRevertDialog>(Key("Dialog"));
        // The view gets its model before Show, so the dialog is already bound when it is told to
        // appear.
        dialog.Get()->SetComponent(model);
        model->Show();
        // The slot below is connected to the dialog's own buttons. It holds the model weakly so
        // that it does not keep the dialog alive, and if the model is gone, lock gives null and
        // nothing is hidden.
        const std::weak_ptr<kel::ui::ApplyRevertDialog> watched = model;
        const auto hide = kel::basic::SlotDelegate(
            kel::basic::SlotGuard(m_subscriber.get()),
            [watched](const kel::basic::BasicSignalParameterPtr&) {
                if (const auto shownDialog = watched.lock()) {
                    shownDialog->Hide();
                }
            });
        const Key& released = kel::ui::Keys::Signal::Input().Released;
        // One slot serves both buttons, since both only hide the dialog. The close button gets no
        // connection here.
        model->ApplyButton()->Connect(m_subscriber.get(), released, hide);
        model->RevertButton()->Connect(m_subscriber.get(), released, hide);
    }
    // Ends the connections made in Start through the subscriber they share.
    void OnDestroy() override { m_subscriber->DisconnectEstablishedConnections(); }

private:
    // Made together with the script, so it exists before Start. The slots name it as their guard
    // as well as their subscriber.
    const std::shared_ptr<kel::basic::KObjectBehavior::DefaultKObject> m_subscriber =
        std::make_shared<kel::basic::KObjectBehavior::DefaultKObject>();
};

// Each widget is stored twice, in the script that drives it and in the controls the test looks at.
// The test component is added at the end, when the set of controls is complete.
void ControlScene(SceneObject& a_component) {
    SceneObject& canvas = kel::testing::scenewidgets::Child(a_component, "Canvas");
    canvas.AddBehavior<platform::Canvas>()->SetScaleMode(
        platform::CanvasScaleMode::ConstantPixelSize);
    // Added before the widgets exist; its references are filled in below as each widget is made.
    auto* script = canvas.AddBehavior<ControlSceneScript>();
    TestControlSystemTest::Controls controls;

    SceneObject& button = Widget(canvas, "MechanicButton", {300.0F, 500.0F}, {160.0F, 40.0F}, true);
    script->button = button.AddBehavior<kel::ui::engine::ButtonKBehavior>();
    controls.MechanicButton = &button;
    // Points at the fields of controls so that the loop can fill them by index. This array, names
    // and the script's kStates must keep the same order, or a state would be written to another
    // state's label.
    platform::TextWidget** labels[] = {
        &controls.MechanicButtonStateEntered, &controls.MechanicButtonStatePressed,
        &controls.MechanicButtonStateReleased, &controls.MechanicButtonStateClicked,
        &controls.MechanicButtonStateExited};
    const char* const names[] = {"MechanicButtonStateEntered", "MechanicButtonStatePressed",
                                 "MechanicButtonStateReleased", "MechanicButtonStateClicked",
                                 "MechanicButtonStateExited"};
    // Puts the labels in one column, 40 pixels apart: 600, 560, 520, 480 and 440. As a label is 30
    // pixels high, 10 pixels stay free between neighbours.
    for (int i = 0; i < 5; ++i) {
        *labels[i] = &Text(canvas, names[i], {600.0F, 600.0F - 40.0F * static_cast<float>(i)});
        script->labels[i] = *labels[i];
    }

    SceneObject& dialog = Widget(canvas, "Dialog", {1300.0F, 500.0F}, {400.0F, 240.0F}, true);
    auto* dialogView = dialog.AddBehavior<kel::ui::engine::ApplyRevertDialogKBehavior>();
    // The dialog's buttons are placed from its centre, not from the screen corner. With the dialog
    // at 1300, 500 the offset 180, 100 puts the close button at 1480, 600; the apply and revert
    // buttons come to 1200, 420 and 1400, 420. A test that clicks at screen points depends on
    // these sums.
    SceneObject& close = Widget(dialog, "CloseButton", {180.0F, 100.0F}, {30.0F, 30.0F}, false);
    dialogView->SetCloseButton(close.AddBehavior<kel::ui::engine::ButtonKBehavior>());
    SceneObject& apply = Widget(dialog, "ApplyButton", {-100.0F, -80.0F}, {120.0F, 40.0F}, false);
    dialogView->SetApplyButton(apply.AddBehavior<kel::ui::engine::TextButtonKBehavior>());
    SceneObject& revert = Widget(dialog, "RevertButton", {100.0F, -80.0F}, {120.0F, 40.0F}, false);
    dialogView->SetRevertButton(revert.AddBehavior<kel::ui::engine::TextButtonKBehavior>());
    script->dialog = dialogView;
    controls.Dialog = dialogView;
    controls.DialogCloseButton = &close;
    controls.DialogApplyButton = &apply;
    controls.DialogRevertButton = &revert;

    // controls is handed over only now, after its last field has been set above.
    a_component.AddBehavior<TestControlSystemTest>()->SetControls(controls);
}

// T follows from the argument, so the way a value is written picks the property's type: 1 gives a
// Property<int>, and the const list of keys gives a Property<std::vector<Key>>, since passing by
// value drops the const.
template <class T>
kel::basic::IPropertyPtr Value(const char* a_key, T a_value) {
    return std::make_shared<kel::basic::Property<T>>(Key(a_key), std::move(a_value));
}

// The template's function adds a CraftingKBehavior to the root object it is given, so the views of
// both entities differ only in their name.
std::shared_ptr<platform::Template> CraftingView(const char* a_name) {
    return std::make_shared<platform::Template>(a_name, [](SceneObject& a_root) {
        a_root.AddBehavior<kel::game::crafting::engine::CraftingKBehavior>();
    });
}

// The configurator manual test's scene: the configurator factory on the suite's object, the
// configurator's view below it (its id "EquipmentConfigurator") with the stand-in equipment
// factory and the part factory, and the entities: the machine gun, a weapon with an ammunition
// slot, and the bullet part that fits it.
void ConfiguratorScene(SceneObject& a_component) {
    using Suite = TestArmatusEquipmentConfigurationManualTest;
    // The alias above hides nothing yet: the Suite template of this file is declared further down,
    // and inside this function Suite means the test component.
    a_component.AddBehavior<kel::game::crafting::engine::ConfiguratorFactory>();
    SceneObject& view = kel::testing::scenewidgets::Child(a_component, "EquipmentConfigurator");
    view.AddBehavior<kel::structure::KeyHolderWriter>(Key("EquipmentConfigurator"));
    auto* configurator = view.AddBehavior<kel::game::crafting::engine::EquipmentConfiguratorKBehavior>();
    auto* equipment = kel::testing::scenewidgets::Child(view, "EquipmentFactory")
                          .AddBehavior<kel::game::crafting::engine::MockEquipmentFactory>();
    // Both factories get the same resource key, taken from the suite, so they and the test agree
    // on one template.
    equipment->SetResourceKey(Suite::s_equipmentTemplateKey());
    auto* parts = kel::testing::scenewidgets::Child(view, "PartFactory")
                      .AddBehavior<kel::game::crafting::engine::EquipmentStatSetFactory>();
    parts->SetResourceKey(Suite::s_equipmentTemplateKey());
    // The third factory is passed as null; this scene sets up only equipment and parts.
    configurator->SetFactories(equipment, parts, nullptr);

    // The weapon's slot and the bullet carry this same list under "Slot.Resource", and that common
    // key is what makes the bullet fit. Changing it for one of them alone would part the two.
    const std::vector<Key> ammunition{Key("Part.Weapon.Ammunition")};
    // An entity is made of two property collections and a view: the first collection holds the
    // type and the slot, the second the values, here Range 3 for the weapon and Damage.Light 2 for
    // the bullet.
    kel::testing::FactorySuiteEntity weapon{
        kel::basic::PropertyCollection{Value("Equipment.Type", 1),  // Weapon
                                       Value("Slot.Resource", ammunition)},
        kel::basic::PropertyCollection{Value("Range", 3)}, CraftingView("WeaponMGView")};
    kel::testing::FactorySuiteEntity bullet{
        kel::basic::PropertyCollection{Value("EquipmentStatSetKeys.Type", 0),  // Part
                                       Value("Slot.Resource", ammunition)},
        kel::basic::PropertyCollection{Value("Damage.Light", 2)}, CraftingView("FireBulletView")};
    // The suite is added after the factories and the view are wired, and the entities are moved
    // into it.
    a_component.AddBehavior<Suite>()->SetEntities(std::move(weapon), std::move(bullet));
}

// For suites that need nothing on their object but the component itself.
template <class T>
SuiteScene Suite(const char* a_group, const char* a_name) {
    return ComponentScene(a_group, a_name,
                          [](SceneObject& a_component) { a_component.AddBehavior<T>(); });
}

}  // namespace

const std::vector<SuiteScene>& GameSuiteScenes() {
    // Scenes with widgets or entities pass their own fill function to ComponentScene, the others
    // use Suite. The list is made once and kept, so the reference stays valid.
    static const std::vector<SuiteScene>* s_scenes = new std::vector<SuiteScene>{
        ComponentScene("GameControlTests", "TestControlSystemTest", ControlScene),
        Suite<TestAmatusEquipmentSystemTest>("GameEquipmentTests",
                                             "TestAmatusEquipmentSystemTest"),
        Suite<TestUnitConfigurationUnitTest>("GameEquipmentTests",
                                             "TestUnitConfigurationUnitTest"),
        ComponentScene("GameManualTests", "TestArmatusEquipmentConfigurationManualTest",
                       ConfiguratorScene),
    };
    return *s_scenes;
}

// Kept out of GameSuiteScenes, so a caller that runs the whole list does not meet it; each call
// makes a new scene description.
SuiteScene EquipmentConfigurationSuiteScene() {
    return Suite<TestEquipmentConfigurationSystemTest>("GameEquipmentTests",
                                                       "TestEquipmentConfigurationSystemTest");
}

}  // namespace vandrel::testing
