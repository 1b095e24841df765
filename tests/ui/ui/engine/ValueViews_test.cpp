/*
 * Checks the views that tie labels, images, sliders, toggles, text inputs and scroll areas to the
 * widgets that show them. Binding settles whose values win; depending on the view this follows
 * from its flags or from whether the item was initialised before. Afterwards the item's setters
 * write into the widget, and the widgets a user can operate write the user's changes back into the
 * item. Such a loop must not echo, so listeners are used to count what the item signals. The last
 * test runs three of these views through binding, unbinding and binding again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ViewFixture.h"
#include "core/basic/Keys.h"
#include "data/resource/ImageResource.h"
#include "data/resource/ResourceId.h"
#include "platform/engine/AssetKinds.h"
#include "platform/engine/Color.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/InputFieldWidget.h"
#include "platform/engine/ui/ScrollViewWidget.h"
#include "platform/engine/ui/SliderWidget.h"
#include "platform/engine/ui/TextWidget.h"
#include "platform/engine/ui/ToggleWidget.h"
#include "ui/UITestSupport.h"
#include "ui/ui/Image.h"
#include "ui/ui/Keys.h"
#include "ui/ui/Label.h"
#include "ui/ui/ScrollArea.h"
#include "ui/ui/Slider.h"
#include "ui/ui/TextInput.h"
#include "ui/ui/Toggle.h"
#include "ui/ui/controls/IconLabel.h"
#include "ui/ui/engine/ColorDB.h"
#include "ui/ui/engine/ColorHolder.h"
#include "ui/ui/engine/ColorHolderParent.h"
#include "ui/ui/engine/IconLabelKBehavior.h"
#include "ui/ui/engine/ImageColorizer.h"
#include "ui/ui/engine/ImageKBehavior.h"
#include "ui/ui/engine/LabelKBehavior.h"
#include "ui/ui/engine/ScrollAreaKBehavior.h"
#include "ui/ui/engine/SliderKBehavior.h"
#include "ui/ui/engine/TextInputKBehavior.h"
#include "ui/ui/engine/ToggleKBehavior.h"

namespace {

namespace ui = kel::ui;
namespace views = kel::ui::engine;
using platform::Color;
using viewtest::Key;
using viewtest::KObject;

// What a label reports when no colour was ever set on it; the table of label cases relies on this
// where the widget's colour is not taken over.
constexpr Color kBlack{0.0F, 0.0F, 0.0F, 1.0F};
// Differs from a label's black and from an image widget's white in red, green and blue, so a
// colour that was copied cannot be mistaken for one that was there from the start.
constexpr Color kWidgetColor{0.2F, 0.4F, 0.6F, 1.0F};

class ValueViewsTest : public viewtest::ViewTest {
protected:
    // Puts the widget on the object ahead of the view, so the view has its widget beside it by the
    // time it is bound.
    template <class W, class V>
    V* AddWidgetView(const std::string& a_name) {
        platform::SceneObject* object = AddWidget(a_name);
        object->AddBehavior<W>();
        return object->AddBehavior<V>();
    }
    // Dereferences without a check, so the view's object must carry a W. The extra template
    // keyword is needed because the type of a_view depends on V.
    template <class W, class V>
    static W& WidgetOf(const V& a_view) {
        return *a_view.Object().template GetBehavior<W>();
    }
    // Each call makes a new picture, even for a name used before, so comparing pointers tells
    // whether a widget shows this very resource.
    static ui::SpriteResourcePtr Sprite(const std::string& a_name) {
        return std::make_shared<kel::resource::ImageResource>(
            kel::resource::MakeResourceId(Key(a_name), Key("Icons")),
            std::make_shared<platform::Picture>(a_name, 4, 4));
    }
};

TEST_F(ValueViewsTest, ALabelBindsInTheDirectionItsFlagsChoose) {
    struct Case {
        const char* what;
        bool initFromBehavior;
        bool modelMode;
        // After binding: the label's and the widget's text, spacing and colour.
        const char* labelText;
        float labelSpacing;
        Color labelColor;
        const char* widgetText;
        float widgetSpacing;
        Color widgetColor;
    };
    // The widget starts with "widget", 2.0 and its own colour, the label with "model", 1.5 and
    // black. Initialising from the widget overwrites all of the label's values. With neither flag
    // only the text goes to the widget, so the two sides disagree afterwards, 1.5 against 2.0 for
    // the spacing. Model mode sends spacing and colour along as well.
    const Case cases[] = {
        {"init from the widget", true, false, "widget", 2.0F, kWidgetColor, "widget", 2.0F,
         kWidgetColor},
        {"the widget takes the text only", false, false, "model", 1.5F, kBlack, "model", 2.0F,
         kWidgetColor},
        {"model mode: the widget takes all but best fit", false, true, "model", 1.5F, kBlack,
         "model", 1.5F, kBlack},
    };
    for (const Case& c : cases) {
        auto* view = AddWidgetView<platform::TextWidget, views::LabelKBehavior>(c.what);
        auto& widget = WidgetOf<platform::TextWidget>(*view);
        widget.SetText("widget");
        widget.SetLineSpacing(2.0F);
        widget.SetBestFit(true);
        widget.SetColor(kWidgetColor);
        view->SetInitFromBehavior(c.initFromBehavior);
        view->SetModelMode(c.modelMode);
        auto label = KObject::Make<ui::Label>(Key(c.what));
        label->InitText("model", 1.5F, false);

        view->SetComponent(label);
        EXPECT_EQ(label->Text(), c.labelText) << c.what;
        EXPECT_EQ(label->LineSpacing(), c.labelSpacing) << c.what;
        EXPECT_TRUE(label->Color() == c.labelColor) << c.what;
        // The label starts with best fit off and the widget with it on, so the label has it on
        // exactly when it was initialised from the widget; that is why the flag itself serves as
        // the expected value.
        EXPECT_EQ(label->BestFit(), c.initFromBehavior) << c.what;
        EXPECT_EQ(widget.Text(), c.widgetText) << c.what;
        EXPECT_EQ(widget.LineSpacing(), c.widgetSpacing) << c.what;
        EXPECT_TRUE(widget.GetColor() == c.widgetColor) << c.what;
        EXPECT_TRUE(widget.BestFit()) << c.what << ": best fit is not written at binding";
    }
}

TEST_F(ValueViewsTest, ALabelsLaterChangesReachTheRichTextWidgetBeforeAPlainOne) {
    platform::SceneObject* object = AddWidget("Title");
    // The plain widget is added first, so the rich-text one cannot be winning just by coming first
    // on the object.
    auto& plain = *object->AddBehavior<platform::TextWidget>();
    auto& rich = *object->AddBehavior<platform::RichTextWidget>();
    auto* view = object->AddBehavior<views::LabelKBehavior>();
    auto label = KObject::Make<ui::Label>(Key("Title"));
    view->SetComponent(label);

    label->SetText("<b>Hello</b>");
    label->SetLineSpacing(1.25F);
    label->SetBestFit(true);
    label->SetColor(kWidgetColor);
    EXPECT_EQ(rich.Text(), "<b>Hello</b>");
    EXPECT_EQ(rich.LineSpacing(), 1.25F);
    EXPECT_TRUE(rich.BestFit());
    EXPECT_TRUE(rich.GetColor() == kWidgetColor);
    EXPECT_EQ(plain.Text(), "") << "the rich-text widget takes every write";
}

TEST_F(ValueViewsTest, AnImageShowsItsResourceAndFillsOnlyAFilledWidget) {
    auto* view = AddWidgetView<platform::ImageWidget, views::ImageKBehavior>("Icon");
    auto& widget = WidgetOf<platform::ImageWidget>(*view);
    widget.SetType(platform::ImageType::Filled);
    auto image = KObject::Make<ui::Image>(Key("Icon"));
    const ui::SpriteResourcePtr sword = Sprite("Sword");
    // Loaded while no view is listening, so the picture can reach the widget only through the
    // binding itself.
    image->Load(sword);
    view->SetComponent(image);
    EXPECT_EQ(widget.Sprite(), sword->Object()) << "binding shows the held resource";

    image->SetFill(0.25F);
    EXPECT_EQ(widget.FillAmount(), 0.25F);
    image->Load(nullptr);
    EXPECT_EQ(widget.Sprite(), nullptr) << "loading none acts as unloading";

    // The type changes while the view is bound, and the view must notice: it looks at the type on
    // each change of Fill. The 0.75 is dropped with a log message and the widget keeps 0.25.
    widget.SetType(platform::ImageType::Simple);
    image->SetFill(0.75F);
    EXPECT_EQ(widget.FillAmount(), 0.25F);
    EXPECT_EQ(LogCount("Image Icon is not in fill mode"), 1U);

    // This widget was never of the filled type, so its fill amount must still be the 1 it started
    // with.
    auto* simple = AddWidgetView<platform::ImageWidget, views::ImageKBehavior>("Simple");
    auto plain = KObject::Make<ui::Image>(Key("Simple"));
    simple->SetComponent(plain);
    plain->SetFill(0.5F);
    EXPECT_EQ(WidgetOf<platform::ImageWidget>(*simple).FillAmount(), 1.0F)
        << "a simple widget does not follow Fill";
}

TEST_F(ValueViewsTest, AnIconLabelViewBindsItsChildViewsAndLetsThemGoWhenUnbound) {
    auto* view = AddView<views::IconLabelKBehavior>("Outcome");
    // The text and the picture each sit on a child object with a view of its own. The children are
    // built before SetComponent, because binding the parent is what binds them to the parts of the
    // model.
    platform::SceneObject* caption = AddWidget("Caption", &view->Object());
    auto& text = *caption->AddBehavior<platform::TextWidget>();
    caption->AddBehavior<views::LabelKBehavior>();
    platform::SceneObject* icon = AddWidget("Badge", &view->Object());
    auto& picture = *icon->AddBehavior<platform::ImageWidget>();
    icon->AddBehavior<views::ImageKBehavior>();
    auto outcome = KObject::Make<ui::controls::IconLabel>(Key("Outcome"));
    view->SetComponent(outcome);

    const ui::SpriteResourcePtr won = Sprite("Won");
    outcome->Load("Victory", won);
    EXPECT_EQ(text.Text(), "Victory");
    EXPECT_EQ(picture.Sprite(), won->Object());

    view->RemoveComponent();
    // The model is still alive and still changes, so the children can stay as they are only if the
    // parent passed the unbinding on to them.
    outcome->Load("Defeat", Sprite("Lost"));
    EXPECT_EQ(text.Text(), "Victory") << "the unbound children no longer follow the model";
    EXPECT_EQ(picture.Sprite(), won->Object());
}

TEST_F(ValueViewsTest, AnImageInModelModeColoursByItsKeyAndPassesOverTheNullKey) {
    platform::SceneObject* colors = Engine().CreateObject("Colors");
    // The colour is found under the name of the object that holds it, so the key Gold below refers
    // to this child.
    Engine().CreateObject("Gold", colors)->AddBehavior<views::ColorHolder>(kWidgetColor);
    colors->AddBehavior<views::ColorHolderParent>();
    // The unnamed image has no colour key. Its widget must stay white and nothing may be logged,
    // because having no key is not a failed lookup.
    for (const bool named : {false, true}) {
        const std::string name = named ? "Named" : "Unnamed";
        platform::SceneObject* object = AddWidget(name);
        auto& widget = *object->AddBehavior<platform::ImageWidget>();
        object->AddBehavior<views::ImageColorizer>();
        auto* view = object->AddBehavior<views::ImageKBehavior>();
        view->SetModelMode(true);
        auto image = KObject::Make<ui::Image>(Key(name));
        if (named) {
            image->SetColor(Key("Gold"));
        }
        // Drops whatever the setup logged, so that the count of 0 speaks for the binding alone.
        testsupport::ClearEngineLog();
        view->SetComponent(image);
        EXPECT_TRUE(widget.GetColor() == (named ? kWidgetColor : Color{1.0F, 1.0F, 1.0F, 1.0F}))
            << name;
        EXPECT_EQ(LogCount("ColorDB cannot find Color"), 0U) << name;
    }
}

TEST_F(ValueViewsTest, ASliderBindsFromItsWidgetAndMirrorsBothWays) {
    auto* view = AddWidgetView<platform::SliderWidget, views::SliderKBehavior>("Volume");
    auto& widget = WidgetOf<platform::SliderWidget>(*view);
    // The maximum is raised before the value is set, so that 3 lies within the range when it is
    // written.
    widget.SetMaxValue(10.0F);
    widget.SetWholeNumbers(true);
    widget.SetValue(3.0F);
    auto slider = KObject::Make<ui::Slider>(Key("Volume"));
    view->SetComponent(slider);
    EXPECT_EQ(slider->Value(), 3.0F);
    EXPECT_EQ(slider->MinValue(), 0.0F);
    EXPECT_EQ(slider->MaxValue(), 10.0F);
    EXPECT_TRUE(slider->WholeNumbers());
    const auto& keys = ui::Keys::Item::Slider();
    EXPECT_EQ(view->Property<float>(keys.Value)->Value(), 3.0F);
    EXPECT_EQ(view->Property<float>(keys.MaxValue)->Value(), 10.0F);
    // The view's own properties are filled at binding too. The normalised value is derived from
    // the others: (3 - 0) / (10 - 0) = 0.3.
    EXPECT_FLOAT_EQ(view->Property<float>(keys.NormalizedValue)->Value(), 0.3F);
    EXPECT_TRUE(view->Property<bool>(keys.WholeNumbers)->Value());

    // The new maximum comes from the model, then 4 from the widget, then 2 from the model again.
    // At the end both sides must derive the same normalised value, 2 / 5 = 0.4.
    slider->SetMaxValue(5.0F);
    EXPECT_EQ(widget.MaxValue(), 5.0F);
    widget.SetValue(4.0F);
    EXPECT_EQ(slider->Value(), 4.0F) << "the widget's change reaches the model";
    slider->SetValue(2.0F);
    EXPECT_EQ(widget.Value(), 2.0F);
    EXPECT_FLOAT_EQ(widget.NormalizedValue(), slider->NormalizedValue());
}

TEST_F(ValueViewsTest, ChangingASlidersRangeKeepsItsValue) {
    struct Case {
        const char* what;
        std::function<void(ui::Slider&)> change;
        float min;
        float max;
    };
    // The value 50 lies inside each new range, so it has to survive while the normalised value
    // moves away from 0.5, for instance to (50 - 30) / (100 - 30), about 0.29, for the higher
    // minimum. A view that carried the old 0.5 over would end at 35, 65 and 100 instead.
    const Case cases[] = {
        {"a lower maximum", [](ui::Slider& a_slider) { a_slider.SetMaxValue(70.0F); }, 0.0F, 70.0F},
        {"a higher minimum", [](ui::Slider& a_slider) { a_slider.SetMinValue(30.0F); }, 30.0F,
         100.0F},
        {"a higher maximum", [](ui::Slider& a_slider) { a_slider.SetMaxValue(200.0F); }, 0.0F,
         200.0F},
    };
    for (const Case& c : cases) {
        auto* view = AddWidgetView<platform::SliderWidget, views::SliderKBehavior>(c.what);
        auto& widget = WidgetOf<platform::SliderWidget>(*view);
        widget.SetMaxValue(100.0F);
        widget.SetWholeNumbers(true);
        widget.SetValue(50.0F);
        auto slider = KObject::Make<ui::Slider>(Key(c.what));
        view->SetComponent(slider);

        c.change(*slider);
        EXPECT_EQ(widget.MinValue(), c.min) << c.what;
        EXPECT_EQ(widget.MaxValue(), c.max) << c.what;
        EXPECT_EQ(widget.Value(), 50.0F) << c.what;
        EXPECT_EQ(slider->Value(), 50.0F) << c.what;
        EXPECT_FLOAT_EQ(widget.NormalizedValue(), slider->NormalizedValue()) << c.what;
    }
}

TEST_F(ValueViewsTest, AToggleBindsFromItsWidgetAndMirrorsBothWays) {
    auto* view = AddWidgetView<platform::ToggleWidget, views::ToggleKBehavior>("Sound");
    auto& widget = WidgetOf<platform::ToggleWidget>(*view);
    widget.SetIsOn(true);
    auto toggle = KObject::Make<ui::Toggle>(Key("Sound"));
    view->SetComponent(toggle);
    EXPECT_TRUE(toggle->IsOn());

    // Listening starts after the binding, so what the binding itself changed is not counted.
    // Setting the toggle writes into the widget, whose change event comes back to the view; if
    // that were taken for a new change, the count would be 2.
    auto listener = uitest::MakeListener();
    listener->Listen(*toggle, ui::Toggle::k_Keys().IsOn);
    toggle->SetIsOn(false);
    EXPECT_FALSE(widget.IsOn());
    EXPECT_EQ(listener->Count("IsOn"), 1U) << "the widget's own change echoes nothing";
    widget.SetIsOn(true);
    EXPECT_TRUE(toggle->IsOn());
}

TEST_F(ValueViewsTest, ATextInputTakesTheFieldOrGivesItItsValues) {
    // Never initialised: the field's values go into the item, whatever the flag.
    auto* fresh = AddWidgetView<platform::InputFieldWidget, views::TextInputKBehavior>("Name");
    auto& field = WidgetOf<platform::InputFieldWidget>(*fresh);
    field.SetText("Ada");
    field.SetCharacterLimit(12);
    field.SetCaretWidth(2);
    field.SetCaretBlinkRate(0.5F);
    // The item is made without any values. Taking them from the field counts as its
    // initialisation, which the second half of the test builds on.
    auto input = KObject::Make<ui::TextInput>(Key("Name"));
    fresh->SetComponent(input);
    EXPECT_EQ(input->Text(), "Ada");
    EXPECT_EQ(input->ChracterLimit(), 12);
    EXPECT_EQ(input->CaretWidth(), 2);
    EXPECT_EQ(input->CaretBlinkRate(), 0.5F);

    input->SetReadOnly(true);
    input->SetText("Grace");
    EXPECT_TRUE(field.ReadOnly());
    EXPECT_EQ(field.Text(), "Grace");

    auto ended = uitest::MakeListener();
    ended->Listen(*input, ui::Keys::Signal::Edit().Ended);
    // Read-only is lifted again before text is typed into the field.
    input->SetReadOnly(false);
    platform::SceneObject& object = fresh->Object();
    // The field has to be selected before it is sent text and keys. The text changes its value and
    // Return ends the editing, which the item signals once.
    Engine().Events().Select(&object);
    Engine().Events().Text("!");
    Engine().Events().KeyDown(platform::InputFieldWidget::kReturnKey);
    EXPECT_EQ(input->Text(), "Grace!") << "typed text reaches the item";
    EXPECT_EQ(ended->Count("Ended"), 1U);

    // Initialised already and the flag clear: the field takes the item's values.
    auto* second = AddWidgetView<platform::InputFieldWidget, views::TextInputKBehavior>("Copy");
    auto& secondField = WidgetOf<platform::InputFieldWidget>(*second);
    secondField.SetText("field");
    // The item is still bound to the first view, and through that binding it is initialised. Its
    // values now win over this field's: "field" gives way to "Grace!", and the limit of 12 that
    // came from the first field is handed on.
    second->SetComponent(input);
    EXPECT_EQ(input->Text(), "Grace!");
    EXPECT_EQ(secondField.Text(), "Grace!");
    EXPECT_EQ(secondField.CharacterLimit(), 12);
}

TEST_F(ValueViewsTest, ScrollingReachesTheModelSilentlyAndTheModelMovesTheWidget) {
    platform::SceneObject* object = AddWidget("List", nullptr, {100.0F, 100.0F});
    auto& widget = *object->AddBehavior<platform::ScrollViewWidget>();
    // The content is larger than the view by 200 in both directions, so there is something to
    // scroll; without that excess a normalised position would have nothing to move.
    platform::SceneObject* content = AddWidget("Content", object, {300.0F, 300.0F});
    widget.SetContent(content->GetBehavior<platform::RectTransform>());
    auto* view = object->AddBehavior<views::ScrollAreaKBehavior>();
    view->SetModelMode(true);
    auto area = KObject::Make<ui::ScrollArea>(Key("List"));
    // Both values are set before the binding, so the checks after it see what the binding itself
    // applies. Scrollable shows up in the widget as being enabled.
    area->SetNormalizedVerticalPosition(0.5F);
    area->SetScrollable(false);
    view->SetComponent(area);
    EXPECT_EQ(widget.VerticalNormalizedPosition(), 0.5F) << "model mode applies the model";
    EXPECT_FALSE(widget.Enabled());
    area->SetScrollable(true);
    EXPECT_TRUE(widget.Enabled());

    auto listener = uitest::MakeListener();
    // Hears the area's general changed signal, so storing the position with the usual notification
    // would leave a trace here.
    listener->Listen(*area, kel::basic::Keys::Signal().ChangedSignal);
    // The first number is the horizontal position and the second the vertical one, so 0.75 has to
    // arrive as vertical.
    widget.SetNormalizedPosition({0.25F, 0.75F});
    EXPECT_EQ(area->NormalizedVerticalPosition(), 0.75F);
    EXPECT_EQ(area->NormalizedHorizontalPosition(), 0.25F);
    EXPECT_TRUE(listener->heard.empty()) << "the user's scrolling is stored silently";

    // Storing silently must not cut the other direction: a change made in the model still moves
    // the widget.
    area->SetNormalizedHorizontalPosition(1.0F);
    EXPECT_EQ(widget.HorizontalNormalizedPosition(), 1.0F);
}

// Each widget view pooled and bound to a second model: its widget keeps its listeners and
// the user's change goes only into the new model.
TEST_F(ValueViewsTest, APooledWidgetViewBoundToASecondModelWritesOnlyIntoIt) {
    using View = views::UIItemKBehavior;
    using Reader = std::function<std::string()>;
    struct Case {
        const char* what;
        std::function<View*(platform::SceneObject&)> make;
        // Binds a fresh model of the id and gives a reader of what the user changes in it.
        std::function<Reader(View&, const char*)> bind;
        // Counts the listeners on the widget's own events, not the view's connections to the
        // model.
        std::function<std::size_t(View&)> listeners;
        std::size_t listening;
        // Acts on the widget's side, as a user would. It must move the widget off the value it has
        // after binding, or the last check of the loop would have no difference to find.
        std::function<void(View&)> userChange;
    };
    const Case cases[] = {
        {"slider",
         [](platform::SceneObject& a_object) -> View* {
             a_object.AddBehavior<platform::SliderWidget>();
             return a_object.AddBehavior<views::SliderKBehavior>();
         },
         [](View& a_view, const char* a_id) -> Reader {
             auto model = KObject::Make<ui::Slider>(Key(a_id));
             a_view.SetComponent(model);
             return [model] { return std::to_string(model->Value()); };
         },
         [](View& a_view) {
             return a_view.Object()
                 .GetBehavior<platform::SliderWidget>()
                 ->OnValueChanged()
                 .ListenerCount();
         },
         1,
         [](View& a_view) {
             a_view.Object().GetBehavior<platform::SliderWidget>()->SetValue(0.5F);
         }},
        {"toggle",
         [](platform::SceneObject& a_object) -> View* {
             a_object.AddBehavior<platform::ToggleWidget>();
             return a_object.AddBehavior<views::ToggleKBehavior>();
         },
         [](View& a_view, const char* a_id) -> Reader {
             auto model = KObject::Make<ui::Toggle>(Key(a_id));
             a_view.SetComponent(model);
             return [model] { return model->IsOn() ? "on" : "off"; };
         },
         [](View& a_view) {
             return a_view.Object()
                 .GetBehavior<platform::ToggleWidget>()
                 ->OnValueChanged()
                 .ListenerCount();
         },
         1,
         [](View& a_view) {
             a_view.Object().GetBehavior<platform::ToggleWidget>()->SetIsOn(true);
         }},
        {"text input",
         [](platform::SceneObject& a_object) -> View* {
             a_object.AddBehavior<platform::InputFieldWidget>();
             return a_object.AddBehavior<views::TextInputKBehavior>();
         },
         [](View& a_view, const char* a_id) -> Reader {
             auto model = KObject::Make<ui::TextInput>(Key(a_id));
             // Created before the binding and captured with the model, so that it lives as long as
             // the reader. The reader's text thus changes when the input's text does and also when
             // an end of editing is signalled.
             auto ended = uitest::MakeListener();
             ended->Listen(*model, ui::Keys::Signal::Edit().Ended);
             a_view.SetComponent(model);
             return [model, ended] {
                 return model->Text() + " ended " + std::to_string(ended->Count("Ended"));
             };
         },
         [](View& a_view) {
             auto* field = a_view.Object().GetBehavior<platform::InputFieldWidget>();
             return field->OnValueChanged().ListenerCount() + field->OnEndEdit().ListenerCount();
         },
         2,  // value changed and end of editing
         [](View& a_view) {
             // Typing raises the value-changed event and Return the end of editing, so one user
             // action goes through both listeners.
             a_view.GetEngine().Events().Select(&a_view.Object());
             a_view.GetEngine().Events().Text("typed");
             a_view.GetEngine().Events().KeyDown(platform::InputFieldWidget::kReturnKey);
         }},
    };
    for (const Case& c : cases) {
        View* view = c.make(*AddWidget(c.what));
        const Reader first = c.bind(*view, "First");
        // Read after the binding, because binding may itself change the model; what counts is that
        // nothing changes from here on.
        const std::string firstBefore = first();
        view->RemoveComponent();
        EXPECT_EQ(c.listeners(*view), 0U) << c.what << ": unbinding takes the listeners back";
        const Reader second = c.bind(*view, "Second");
        const std::string secondBefore = second();
        // The same number as for a single binding. Had the first binding left its listeners
        // behind, the slider would show 2 and the text input 4, and one change by the user would
        // be handled twice.
        EXPECT_EQ(c.listeners(*view), c.listening) << c.what;

        c.userChange(*view);
        EXPECT_EQ(first(), firstBefore) << c.what << ": the former model is left alone";
        EXPECT_NE(second(), secondBefore) << c.what;
    }
}

}  // namespace
