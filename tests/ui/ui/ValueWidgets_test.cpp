// Label, Image, Slider, TextInput, Toggle and ScrollArea.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/basic/KObject.h"
#include "core/basic/Signal.h"
#include "core/structure/Key.h"
#include "data/resource/ImageResource.h"
#include "data/resource/ResourceId.h"
#include "platform/engine/Color.h"
#include "support/TestEnvironment.h"
#include "ui/UITestSupport.h"
#include "ui/ui/ColorTable.h"
#include "ui/ui/Image.h"
#include "ui/ui/Label.h"
#include "ui/ui/ScrollArea.h"
#include "ui/ui/Slider.h"
#include "ui/ui/TextInput.h"
#include "ui/ui/Toggle.h"

using kel::basic::KObject;
using kel::structure::Key;
using platform::Color;

namespace {

// The colour a label takes when its colour name cannot be resolved, whether no table is installed,
// the table lacks the name or the table is gone.
const Color kGrey{0.5F, 0.5F, 0.5F, 1.0F};

// A colour table of one colour.
struct OneColorTable : kel::ui::IColorTable {
    Key name;
    Color color;
    // Handed over together with the raw table pointer at installation. Resetting it marks the
    // table as gone although the object itself is still on the test's stack.
    std::shared_ptr<const char> life = std::make_shared<const char>('\0');

    [[nodiscard]] Color FindColor(const Key& a_name) const override {
        // A name other than the one held goes to the shared fallback, so asking for Blue gives the
        // same grey as having no table.
        return a_name == name ? color : kel::ui::ColorTable::Missing(a_name);
    }
};

// The id is made from the kind first and the name second but prints the other way round, as in
// Gladius.Icon.
kel::ui::SpriteResourcePtr Sprite(const char* a_name) {
    return std::make_shared<kel::resource::ImageResource>(
        kel::resource::MakeResourceId(Key("Icon"), Key(a_name)), nullptr);
}

}  // namespace

TEST(Label, StartsEmptyBlackAndColoursItselfByName) {
    auto label = KObject::Make<kel::ui::Label>(Key("Label"));
    EXPECT_EQ(label->Text(), "");
    EXPECT_EQ(label->LineSpacing(), 1.0F);
    EXPECT_FALSE(label->BestFit());
    EXPECT_EQ(label->Color(), (Color{0.0F, 0.0F, 0.0F, 1.0F}));
    EXPECT_FALSE(label->ColorKey().HasValue());

    // Empties the log so that the single message counted below can only come from the next
    // SetColorKey.
    testsupport::ClearEngineLog();
    label->SetColorKey(Key("Red"));
    // The key is kept even though its colour was not found, so a later lookup can still use the
    // name.
    EXPECT_EQ(label->ColorKey(), Key("Red"));
    EXPECT_EQ(label->Color(), kGrey);
    EXPECT_EQ(testsupport::EngineLogCount("ColorDB cannot find Color Red"), 1u);

    OneColorTable table;
    table.name = Key("Red");
    table.color = Color{1.0F, 0.0F, 0.0F, 1.0F};
    // Declared after the table and therefore destroyed before it, so the installation ends while
    // the table still exists.
    const kel::ui::InstalledColorTable::Scope installed({&table, table.life});
    // The label already holds this key, yet its colour goes from grey to the table's red. Setting
    // an equal key must therefore look the colour up again and not return early.
    label->SetColorKey(Key("Red"));
    EXPECT_EQ(label->Color(), table.color);
    label->SetColorKey(Key("Blue"));
    EXPECT_EQ(label->Color(), kGrey);
    EXPECT_EQ(label->ColorKey(), Key("Blue"));

    table.life.reset();  // a table that went away is not asked
    // Red is the name this table does know, so a grey result shows that the table was not
    // consulted.
    label->SetColorKey(Key("Red"));
    EXPECT_EQ(label->Color(), kGrey);
}

TEST(Image, LoadSetsTheIdThenTheResourceAndNoneUnloads) {
    auto image = KObject::Make<kel::ui::Image>(Key("Image"));
    EXPECT_EQ(image->Color(), Key::Null());
    EXPECT_EQ(image->Fill(), 1.0F);
    auto listener = uitest::MakeListener();
    listener->Listen(*image, {Key("ResourceId"), Key("ImageResource")});

    // Unloading an image that holds nothing is silent.
    image->Unload();
    EXPECT_TRUE(listener->heard.empty());

    const auto sprite = Sprite("Gladius");
    image->Load(sprite);
    // A listener that reacts to ImageResource can rely on the id being set already, because
    // ResourceId is emitted first.
    EXPECT_EQ(listener->Keys(), (std::vector<std::string>{"ResourceId", "ImageResource"}));
    EXPECT_EQ(image->Resource(), sprite);
    EXPECT_EQ(image->ResourceId()->ToString(), "Gladius.Icon");

    listener->Clear();
    // Loading null clears both values and reports them in the same order as a real load, unlike
    // the silent Unload of an empty image above.
    image->Load(nullptr);
    EXPECT_EQ(listener->Keys(), (std::vector<std::string>{"ResourceId", "ImageResource"}));
    EXPECT_EQ(image->Resource(), nullptr);
    EXPECT_EQ(image->ResourceId(), nullptr);
}

// The slider's properties come into being in InitSlider. Until then the setters have nothing to
// write to, and the getters answer with the fallbacks 0, 0 and 1 for value, minimum and maximum.
TEST(Slider, BeforeInitItReadsFallbacksAndIgnoresSets) {
    auto slider = KObject::Make<kel::ui::Slider>(Key("Slider"));
    slider->SetValue(4.0F);
    slider->SetMaxValue(9.0F);
    EXPECT_EQ(slider->Value(), 0.0F);
    EXPECT_EQ(slider->MinValue(), 0.0F);
    EXPECT_EQ(slider->MaxValue(), 1.0F);
    EXPECT_EQ(slider->NormalizedValue(), 0.0F);
    EXPECT_FALSE(slider->WholeNumbers());
    EXPECT_FALSE(slider->HasProperty(Key("Value")));
}

TEST(Slider, TheNormalizedValueFollowsValueAndRangeWithoutClamping) {
    // The steps share one slider, so each starts from the state the previous one left and their
    // order matters. The normalized value is (value - min) / (max - min): with value 5 and range 0
    // to 20 it is 0.25, and with value 30 it is 1.5, as nothing is clamped. A direct set changes
    // the normalized value alone and lasts until value or range next changes. When min and max are
    // both 20 the result is 0.
    struct Step {
        const char* what;
        const char* set;  // "Value", "MinValue", "MaxValue" or "NormalizedValue"
        float to;
        float normalized;
        float value;
    } steps[] = {
        {"a wider range", "MaxValue", 20.0F, 0.25F, 5.0F},
        {"a direct set", "NormalizedValue", 0.9F, 0.9F, 5.0F},
        {"the next value", "Value", 10.0F, 0.5F, 10.0F},
        {"above the range", "Value", 30.0F, 1.5F, 30.0F},
        {"below the range", "Value", -10.0F, -0.5F, -10.0F},
        {"an empty range", "MinValue", 20.0F, 0.0F, -10.0F},
        {"the value on it", "Value", 20.0F, 0.0F, 20.0F},
    };
    auto slider = KObject::Make<kel::ui::Slider>(Key("Slider"));
    slider->InitSlider(5.0F, 0.0F, 10.0F, false);
    EXPECT_EQ(slider->NormalizedValue(), 0.5F);
    for (const Step& step : steps) {
        auto listener = uitest::MakeListener();
        listener->Listen(*slider, Key("NormalizedValue"));
        const std::string set = step.set;
        if (set == "Value") {
            slider->SetValue(step.to);
        } else if (set == "MinValue") {
            slider->SetMinValue(step.to);
        } else if (set == "MaxValue") {
            slider->SetMaxValue(step.to);
        } else {
            slider->SetNormalizedValue(step.to);
        }
        EXPECT_EQ(slider->NormalizedValue(), step.normalized) << step.what;
        EXPECT_EQ(slider->Value(), step.value) << step.what;
        // An empty range would otherwise divide by zero, and an infinity or NaN would reach
        // whatever reads the normalized value.
        EXPECT_TRUE(std::isfinite(slider->NormalizedValue())) << step.what;
    }
    // On an empty range a recomputation that changes nothing emits nothing.
    auto listener = uitest::MakeListener();
    listener->Listen(*slider, Key("NormalizedValue"));
    // The maximum is set to the 20 it already has, then the value moves from 20 to 21. With the
    // minimum also at 20 the normalized value stays 0 both times.
    slider->SetMaxValue(20.0F);
    slider->SetValue(21.0F);
    EXPECT_EQ(listener->Count("NormalizedValue"), 0u);
}

TEST(Slider, ASecondInitSetsTheValuesOfTheSameProperties) {
    auto slider = KObject::Make<kel::ui::Slider>(Key("Slider"));
    slider->InitSlider(1.0F, 0.0F, 4.0F, false);
    // Kept to show that the second init reuses this very property object, so anything connected to
    // it stays connected.
    const auto value = slider->Property(Key("Value"));
    // With the log emptied first, a complaint about registering a property twice would show up in
    // the final check.
    testsupport::ClearEngineLog();
    slider->InitSlider(3.0F, 2.0F, 6.0F, true);
    EXPECT_EQ(slider->Property(Key("Value")), value);
    EXPECT_EQ(slider->Value(), 3.0F);
    EXPECT_TRUE(slider->WholeNumbers());
    // (3 - 2) / (6 - 2) = 0.25, so the normalized value is worked out from the new range and not
    // from the old one.
    EXPECT_EQ(slider->NormalizedValue(), 0.25F);
    EXPECT_TRUE(testsupport::EngineLog().empty());
}

TEST(TextInput, RelaysTheViewsEditEndOnceAndMakesItsPropertiesAtInit) {
    auto input = KObject::Make<kel::ui::TextInput>(Key("Input"));
    auto listener = uitest::MakeListener();
    // The Ended signal exists before InitTextInput, so a listener may connect early, whereas text
    // set at this stage is dropped.
    EXPECT_TRUE(listener->Listen(*input, Key("Ended")));
    input->SetText("lost");
    EXPECT_EQ(input->Text(), "");
    EXPECT_EQ(input->CaretWidth(), 1);
    EXPECT_EQ(input->CaretBlinkRate(), 1.0F);
    EXPECT_FALSE(input->MultiLine());

    kel::basic::Signal editEnded;
    input->InitTextInput("Name", 12, 2, 0.5F, true, true, &editEnded, nullptr);
    EXPECT_EQ(input->Text(), "Name");
    EXPECT_EQ(input->ChracterLimit(), 12);
    EXPECT_EQ(input->CaretWidth(), 2);
    EXPECT_TRUE(input->ReadOnly());
    EXPECT_TRUE(input->MultiLine());
    EXPECT_TRUE(input->HasProperty(Key("MultiLine ")));
    // From outside, MultiLine can be read as a property but not set: the write is refused and the
    // call returns false.
    EXPECT_FALSE(input->TrySetProperty(Key("MultiLine "), kel::Box(false)));

    const auto argument = std::make_shared<const kel::basic::BasicSignalParameter>(nullptr);
    editEnded.Emit(argument);
    ASSERT_EQ(listener->Count("Ended"), 1u);
    // Compares pointers, so the view's argument must be passed on as the same object and not
    // rebuilt.
    EXPECT_EQ(listener->Last("Ended"), argument);

    // Both flags are false this time, yet MultiLine stays true: it keeps the value from the first
    // init while the text is replaced.
    input->InitTextInput("Other", 3, 1, 1.0F, false, false, &editEnded, nullptr);
    EXPECT_EQ(input->Text(), "Other");
    EXPECT_TRUE(input->MultiLine());
    editEnded.Emit(argument);
    // The same signal was given to both inits. The count goes from 1 to 2, where a second
    // connection would have made it 3.
    EXPECT_EQ(listener->Count("Ended"), 2u);
}

TEST(Toggle, IsOnExistsAfterInit) {
    auto toggle = KObject::Make<kel::ui::Toggle>(Key("Toggle"));
    // Dropped, because the IsOn property does not exist before InitToggle.
    toggle->SetIsOn(true);
    EXPECT_FALSE(toggle->IsOn());
    toggle->InitToggle(true);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(toggle->HasProperty(kel::ui::Toggle::k_Keys().IsOn));
}

TEST(ScrollArea, ARawScrollStoresSilentlySoAnEqualSetEmitsNothing) {
    auto area = KObject::Make<kel::ui::ScrollArea>(Key("Area"));
    EXPECT_TRUE(area->Scrollable());
    auto listener = uitest::MakeListener();
    listener->Listen(*area, {Key("NormalizedVerticalPosition"), Key("NormalizedHorizontalPosition"),
                             Key("ChangedSignal")});
    // Takes the vertical position first and the horizontal one second, and stores both without
    // emitting.
    area->RawSetScrollPosition(0.3F, 0.7F);
    EXPECT_EQ(area->NormalizedVerticalPosition(), 0.3F);
    EXPECT_EQ(area->NormalizedHorizontalPosition(), 0.7F);
    // Equals the value stored by the raw call, so the setter sees no change and stays silent. This
    // keeps a position that came in through the raw call from being announced when it is written
    // back.
    area->SetNormalizedVerticalPosition(0.3F);
    EXPECT_TRUE(listener->heard.empty());
    area->SetNormalizedVerticalPosition(0.4F);
    EXPECT_EQ(listener->Count("NormalizedVerticalPosition"), 1u);
}
