/*
 * Checks the factories that join models and views, and a container that hides itself by the state
 * of the models it watches. The item factory makes a model for a runtime kind and binds it to a
 * view of the same id, while the control template factory goes the other way and makes a view for
 * a given model. In both directions the scene objects, views and template records are set up
 * before Init is called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "ViewFixture.h"
#include "core/basic/IncrementalId.h"
#include "core/mvc/Item.h"
#include "platform/engine/ui/SliderWidget.h"
#include "platform/engine/ui/TextWidget.h"
#include "ui/ui/Button.h"
#include "ui/ui/Dialog.h"
#include "ui/ui/Draggable.h"
#include "ui/ui/Frame.h"
#include "ui/ui/Image.h"
#include "ui/ui/Label.h"
#include "ui/ui/ScrollArea.h"
#include "ui/ui/Slider.h"
#include "ui/ui/TextInput.h"
#include "ui/ui/Toggle.h"
#include "ui/ui/UIItem.h"
#include "ui/ui/Window.h"
#include "ui/ui/engine/FrameKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"
#include "ui/ui/engine/SliderKBehavior.h"
#include "ui/ui/engine/UIItemControlTemplateFactory.h"
#include "ui/ui/engine/UIItemFactory.h"
#include "ui/ui/engine/VisibilityContainer.h"

namespace {

namespace ui = kel::ui;
namespace views = kel::ui::engine;
using kel::basic::MakeIncrementalId;
using viewtest::Key;
using viewtest::KObject;

class ItemFactoriesTest : public viewtest::ViewTest {};

TEST_F(ItemFactoriesTest, TheItemFactoryMakesExactlyTheLibrarysKinds) {
    platform::SceneObject* object = Engine().CreateObject("Factory", m_canvas);
    auto* factory = object->AddBehavior<views::UIItemFactory>();
    factory->Init();
    const auto id = MakeIncrementalId(Key("Made"));
    struct Case {
        kel::RuntimeType kind;
        bool made;
    };
    // The rows marked false are refused although they are kinds of the same library: a scroll area
    // and a dialog cannot be made by this factory.
    const Case cases[] = {
        {kel::RuntimeType::Of<ui::UIItem>(), true},    {kel::RuntimeType::Of<kel::mvc::Item>(), true},
        {kel::RuntimeType::Of<ui::Label>(), true},     {kel::RuntimeType::Of<ui::Button>(), true},
        {kel::RuntimeType::Of<ui::Draggable>(), true}, {kel::RuntimeType::Of<ui::Image>(), true},
        {kel::RuntimeType::Of<ui::Slider>(), true},    {kel::RuntimeType::Of<ui::Toggle>(), true},
        {kel::RuntimeType::Of<ui::TextInput>(), true}, {kel::RuntimeType::Of<ui::Frame>(), true},
        {kel::RuntimeType::Of<ui::Window>(), true},    {kel::RuntimeType::Of<ui::ScrollArea>(), false},
        {kel::RuntimeType::Of<ui::Dialog>(), false},
    };
    for (const Case& c : cases) {
        // Cleared for each kind, so the counts of exactly one message below belong to this request
        // alone.
        testsupport::ClearEngineLog();
        const kel::mvc::KComponentPtr made = factory->CreateComponent(c.kind, id);
        if (!c.made) {
            EXPECT_EQ(made, nullptr) << c.kind.FullName();
            // A refusal returns null and is reported twice, once under the name ComponentFactory
            // and once under ItemFactory, the second time with the id.
            EXPECT_EQ(LogCount("ComponentFactory cant create type " + c.kind.FullName()), 1U);
            EXPECT_EQ(LogCount("ItemFactory cant create type " + c.kind.FullName() + " of Made id"),
                      1U);
            continue;
        }
        ASSERT_NE(made, nullptr) << c.kind.FullName();
        // For a reference to a polymorphic object typeid gives the dynamic type. A factory that
        // returned a derived or a base kind instead of the requested one would fail here.
        const auto& madeItem = *made;
        EXPECT_EQ(typeid(madeItem), c.kind.Info()) << "exactly the kind asked for";
        EXPECT_EQ(made->Id(), Key("Made"));
    }
}

TEST_F(ItemFactoriesTest, ASliderMadeByTheFactoryIsBoundToTheSliderViewOfItsId) {
    platform::SceneObject* object = Engine().CreateObject("Factory", m_canvas);
    auto* factory = object->AddBehavior<views::UIItemFactory>();
    // The widget lies below the factory's object and carries the name that is later asked for as
    // the id; this is what leads the factory to the view.
    platform::SceneObject* volume = AddWidget("Volume", object);
    // The limit is set on the widget only. Finding 10 in the model afterwards shows that the view
    // passed it on while being bound.
    volume->AddBehavior<platform::SliderWidget>()->SetMaxValue(10.0F);
    auto* view = volume->AddBehavior<views::SliderKBehavior>();
    factory->Init();
    const auto slider = factory->Create<ui::Slider>(MakeIncrementalId(Key("Volume")));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(view->Slider(), slider);
    EXPECT_EQ(slider->MaxValue(), 10.0F) << "initialised by its view";
}

TEST_F(ItemFactoriesTest, TheControlTemplateFactoryShowsLabelsOnly) {
    auto label = AddTemplate("LabelTemplate", [](platform::SceneObject& a_root) {
        a_root.AddBehavior<platform::TextWidget>();
        a_root.AddBehavior<views::LabelKBehavior>();
    });
    auto frame = AddTemplate("FrameTemplate", [](platform::SceneObject& a_root) {
        a_root.AddBehavior<views::FrameKBehavior>();
    });
    platform::SceneObject* object = Engine().CreateObject("Factory", m_canvas);
    auto* factory = object->AddBehavior<views::UIItemControlTemplateFactory>();
    auto* manager =
        Engine()
            .CreateObject("Templates", object)
            ->AddBehavior<kel::resource::engine::TemplateResourceManagerKBehavior>();
    for (const auto& made : {label, frame}) {
        auto record = std::make_shared<kel::resource::engine::TemplateResourceSerialized>();
        // The template's own name serves as its resource id, giving LabelTemplate and
        // FrameTemplate.
        record->ResourceId.Id = Key(made->Name());
        record->Object = made;
        manager->Add(record);
    }
    factory->Init();
    EXPECT_NE(factory->Create(KObject::Make<ui::Label>(Key("Caption"))), nullptr);
    // The frame has a registered template just like the label, so null here comes from the kinds
    // the factory supports and not from a missing template.
    EXPECT_EQ(factory->Create(KObject::Make<ui::Frame>(Key("Panel"))), nullptr);
}

TEST_F(ItemFactoriesTest, AVisibilityContainerShowsWhileAWatchedModelIsEnabled) {
    auto* first = AddView<views::FrameKBehavior>("First");
    auto* second = AddView<views::FrameKBehavior>("Second");
    // This view never gets a model, so the container has to cope with an observed view that has
    // nothing to watch.
    auto* unbound = AddView<views::FrameKBehavior>("Unbound");
    auto a = KObject::Make<ui::Frame>(Key("First"));
    auto b = KObject::Make<ui::Frame>(Key("Second"));
    first->SetComponent(a);
    second->SetComponent(b);
    platform::SceneObject* box = AddWidget("Box");
    platform::SceneObject* empty = AddWidget("Empty");
    // Deactivated before the container is added, so that adding it does not subscribe yet.
    box->SetActive(false);
    auto* container = box->AddBehavior<views::VisibilityContainer>();
    container->SetObserved({unbound, first, second});
    container->SetReplacement(empty);
    a->SetObjectEnabled(false);
    EXPECT_FALSE(container->Subscribed()) << "an inactive container is not subscribed yet";

    // Activation is what subscribes the container. With the first model enabled and the second
    // disabled, the box stays shown and the replacement hidden, since one enabled model is enough.
    box->SetActive(true);
    a->SetObjectEnabled(true);
    b->SetObjectEnabled(false);
    EXPECT_TRUE(box->ActiveSelf());
    EXPECT_FALSE(empty->ActiveSelf());
    a->SetObjectEnabled(false);
    EXPECT_FALSE(box->ActiveSelf()) << "neither watched model is enabled";
    EXPECT_TRUE(empty->ActiveSelf());
    // The box is inactive now through the container's own doing. If that ended the subscription,
    // no model could bring it back, so it must still hear this change.
    b->SetObjectEnabled(true);
    EXPECT_TRUE(box->ActiveSelf()) << "a deactivated container still follows";
    EXPECT_FALSE(empty->ActiveSelf());
}

}  // namespace
