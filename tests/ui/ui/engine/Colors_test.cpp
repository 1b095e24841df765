/*
 * Checks how a colour key becomes a visible colour. Colours enter a table either from holder
 * objects in the scene or by SetColor in code, and colorizers look a key up there and hand the
 * result to an image, a text, a label or a receiver. The table fills itself from the scene when it
 * is asked, so a test can place the holders before or after it first fetches the table. The cases
 * cover which source wins, when the scene is searched again, and which colorizers follow a later
 * change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewFixture.h"
#include "platform/engine/Color.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/ImageWidget.h"
#include "platform/engine/ui/TextWidget.h"
#include "core/structure/KeyHolderWriter.h"
#include "ui/ui/ColorTable.h"
#include "ui/ui/Label.h"
#include "ui/ui/engine/ColorDB.h"
#include "ui/ui/engine/ColorHolder.h"
#include "ui/ui/engine/ColorHolderParent.h"
#include "ui/ui/engine/ColorReceiverColorizer.h"
#include "ui/ui/engine/ImageColorizer.h"
#include "ui/ui/engine/LabelColorizer.h"
#include "ui/ui/engine/LabelKBehavior.h"
#include "ui/ui/engine/RichTextColorizer.h"

namespace {

using kel::ui::engine::ColorDB;
using kel::ui::engine::ColorHolder;
using kel::ui::engine::ColorHolderParent;
using kel::ui::engine::ImageColorizer;
using platform::Color;
using viewtest::Key;
using viewtest::KObject;

constexpr Color kRed{1.0F, 0.0F, 0.0F, 1.0F};
constexpr Color kDarkRed{0.5F, 0.0F, 0.0F, 1.0F};
constexpr Color kBlue{0.0F, 0.0F, 1.0F, 1.0F};
constexpr Color kGrey{0.5F, 0.5F, 0.5F, 1.0F};

// Records every colour it is given.
class Receiver : public platform::Behavior, public kel::ui::engine::IColorReceiver {
public:
    // Appends repeats too, so a test can tell a second call with an equal colour from no call.
    void SetColor(const Color& a_color) override { received.push_back(a_color); }
    std::vector<Color> received;
};

class ColorsTest : public viewtest::ViewTest {
protected:
    // The colours of the scene data: holders below one parent, in this order.
    void AddColors(const std::vector<std::pair<std::string, Color>>& a_colors) {
        platform::SceneObject* parent = Engine().CreateObject("Colors");
        for (const auto& [name, color] : a_colors) {
            // The holders are added first and the parent behaviour last, so the children already
            // stand below the parent when it gets its ColorHolderParent.
            Engine().CreateObject(name, parent)->AddBehavior<ColorHolder>(color);
        }
        parent->AddBehavior<ColorHolderParent>();
    }
    // Loads the scene of the colours ("UIDB"), holding red under "Red".
    void LoadColorScene() {
        // The lambda only describes the scene; its objects come into being when the scene is
        // loaded below.
        AddScene("UIDB", [](platform::Scene& a_scene) {
            platform::SceneObject* parent = a_scene.CreateObject("Colors");
            platform::Engine::Current().CreateObject("Red", parent)->AddBehavior<ColorHolder>(kRed);
            parent->AddBehavior<ColorHolderParent>();
        });
        Engine().Scenes().LoadSceneAsync("UIDB", platform::LoadSceneMode::Additive);
        // The load is asynchronous, so frames must pass before the holders exist. Callers may look
        // colours up as soon as this method returns.
        StepFrames(2);
    }
    ImageColorizer* AddImageColorizer(const std::string& a_name) {
        platform::SceneObject* object = AddWidget(a_name);
        object->AddBehavior<platform::ImageWidget>();
        return object->AddBehavior<ImageColorizer>();
    }
    [[nodiscard]] static Color ImageColor(const ImageColorizer& a_colorizer) {
        // Reads the widget instead of the colorizer's own CurrentColor, so the tests see what is
        // really shown.
        return a_colorizer.Object().GetBehavior<platform::ImageWidget>()->GetColor();
    }
};

TEST_F(ColorsTest, TheTableHoldsTheLaterOfTwoHoldersAndGreyForAnUnknownName) {
    // Red is given twice, first as 1.0 and then as 0.8 in the red channel; the lookup below must
    // return the 0.8 one.
    AddColors({{"Red", kRed}, {"Blue", kBlue}, {"Red", Color{0.8F, 0.0F, 0.0F, 1.0F}}});
    ColorDB& table = *ColorDB::Instance();
    EXPECT_EQ(table.FindColor(Key("Red")), (Color{0.8F, 0.0F, 0.0F, 1.0F}));
    EXPECT_EQ(table.FindColor(Key("Blue")), kBlue);

    EXPECT_EQ(table.FindColor(Key("Purple")), kGrey);
    EXPECT_EQ(LogCount("ColorDB cannot find Color Purple"), 1U);
}

TEST_F(ColorsTest, AColourAskedForBeforeTheColoursLoadedIsNotFrozenGrey) {
    ColorDB& table = *ColorDB::Instance();
    auto label = KObject::Make<kel::ui::Label>(Key("Title"));
    // No holder exists at this point, so the lookup falls back to grey, and the table must not
    // count itself as filled by that.
    label->SetColorKey(Key("Red"));
    EXPECT_EQ(label->Color(), kGrey) << "nothing is loaded yet";
    EXPECT_FALSE(table.Filled());

    LoadColorScene();

    // The key is the same as before, yet setting it again must cause a new lookup; otherwise the
    // label would keep the grey of its first call.
    label->SetColorKey(Key("Red"));
    EXPECT_EQ(label->Color(), kRed) << "the models ask the installed table, which filled itself";
    EXPECT_TRUE(table.Filled());
}

TEST_F(ColorsTest, ALateFillKeepsTheColoursSetInCode) {
    ColorDB& table = *ColorDB::Instance();
    // Red is blue here but red in the holder added next. Between two holders the later wins, while
    // a colour set in code is not overwritten by the fill.
    table.SetColor(Key("Red"), kBlue);
    AddColors({{"Red", kRed}, {"DarkRed", kDarkRed}});

    EXPECT_EQ(table.FindColor(Key("Red")), kBlue) << "set in code before the fill";
    EXPECT_EQ(table.FindColor(Key("DarkRed")), kDarkRed) << "filled from its holder";
    EXPECT_TRUE(table.Filled());
}

TEST_F(ColorsTest, WithoutColoursTheSceneIsSearchedAgainOnlyOnceTheyLoad) {
    ColorDB& table = *ColorDB::Instance();
    // Fifty misses in a row cost one search, so a missing colour does not lead to a walk through
    // the scene on each lookup.
    for (int i = 0; i < 50; ++i) {
        (void)table.FindColor(Key("Red"));
    }
    EXPECT_EQ(table.SceneSearches(), 1U);
    StepFrames(3);
    (void)table.FindColor(Key("Red"));
    EXPECT_EQ(table.SceneSearches(), 1U) << "frames without a scene of colours search nothing";

    // The load permits one more search, which makes 1 + 1 = 2. The last lookup is answered from
    // the filled table and leaves the count at 2.
    LoadColorScene();
    EXPECT_EQ(table.FindColor(Key("Red")), kRed);
    (void)table.FindColor(Key("Red"));
    EXPECT_EQ(table.SceneSearches(), 2U);
}

TEST_F(ColorsTest, AGoneTableIsNoLongerAsked) {
    AddColors({{"Red", kRed}});
    ColorDB* table = ColorDB::Instance();
    EXPECT_EQ(kel::ui::ColorTable::FindColor(Key("Red")), kRed);
    // Destroying the object takes its table behaviour with it. The static lookup must then give
    // the fallback grey, and the local pointer is not used past this line.
    Engine().DestroyImmediate(&table->Object());
    EXPECT_EQ(kel::ui::ColorTable::FindColor(Key("Red")), kGrey);
}

TEST_F(ColorsTest, AShadeJoinsItsKeyToTheName) {
    AddColors({{"Red", kRed}, {"Red.Dark", kDarkRed}});
    ImageColorizer* colorizer = AddImageColorizer("Badge");
    platform::SceneObject* shade = Engine().CreateObject("Shade");
    // The shade holder is set before the colour changes, so the lookup of Red already includes it:
    // Red and Dark are joined by a dot to Red.Dark, which gives the 0.5 red instead of the 1.0
    // one.
    colorizer->SetShadeKeyHolder(shade->AddBehavior<kel::structure::KeyHolderWriter>(Key("Dark")));
    colorizer->ChangeColor(Key("Red"));
    EXPECT_EQ(ImageColor(*colorizer), kDarkRed);
    EXPECT_EQ(colorizer->CurrentColor(), kDarkRed);
}

TEST_F(ColorsTest, ARegisteredColorizerFollowsOnlyItsCurrentColour) {
    AddColors({{"A", kRed}, {"B", kBlue}});
    ColorDB& table = *ColorDB::Instance();
    ImageColorizer* following = AddImageColorizer("Following");
    // Registration is switched on before the first colour is chosen; the second colorizer leaves
    // it off and serves as the comparison.
    following->SetRegisterForChanges(true);
    ImageColorizer* still = AddImageColorizer("Still");
    following->ChangeColor(Key("A"));
    following->ChangeColor(Key("B"));
    // Choosing B again must not add a second connection. The steps A, B, B therefore leave one
    // connection to the table, not two or three.
    following->ChangeColor(Key("B"));
    still->ChangeColor(Key("B"));
    EXPECT_EQ(viewtest::ConnectionsFrom(
                  *following, dynamic_cast<const KObject&>(*table.KObject())), 1U)
        << "one registration, for its current colour";

    // A was the first choice and was given up for B, so this change must pass the colorizer by.
    table.SetColor(Key("A"), kGrey);
    EXPECT_EQ(ImageColor(*following), kBlue) << "no longer registered for A";
    table.SetColor(Key("B"), kDarkRed);
    EXPECT_EQ(ImageColor(*following), kDarkRed);
    EXPECT_EQ(ImageColor(*still), kBlue) << "an unregistered colorizer keeps its colour";
}

TEST_F(ColorsTest, SettingTheHeldValueReappliesNothing) {
    AddColors({{"A", kRed}});
    platform::SceneObject* object = AddWidget("Animated");
    auto* receiver = object->AddBehavior<Receiver>();
    auto* colorizer = object->AddBehavior<kel::ui::engine::ColorReceiverColorizer>();
    colorizer->SetRegisterForChanges(true);
    EXPECT_EQ(colorizer->CurrentColor(), (Color{0.0F, 0.0F, 0.0F, 0.0F}));

    colorizer->ChangeColor(Key("A"));
    // The table already holds this red for A, so the receiver's list stays at one entry. The blue
    // set afterwards is a real change and makes it two.
    ColorDB::Instance()->SetColor(Key("A"), kRed);
    EXPECT_EQ(receiver->received, (std::vector<Color>{kRed})) << "the same value emits nothing";
    ColorDB::Instance()->SetColor(Key("A"), kBlue);
    EXPECT_EQ(receiver->received, (std::vector<Color>{kRed, kBlue}));
    EXPECT_EQ(colorizer->CurrentColor(), kBlue);
}

TEST_F(ColorsTest, TextAndLabelColorizersColourTheirTargets) {
    AddColors({{"Faction", kBlue}});
    platform::SceneObject* text = AddWidget("Name");
    text->AddBehavior<platform::RichTextWidget>();
    auto* textColorizer = text->AddBehavior<kel::ui::engine::RichTextColorizer>();
    textColorizer->ChangeColor(Key("Faction"));
    EXPECT_EQ(text->GetBehavior<platform::RichTextWidget>()->GetColor(), kBlue);

    platform::SceneObject* caption = AddWidget("Caption");
    caption->AddBehavior<platform::TextWidget>();
    auto* view = caption->AddBehavior<kel::ui::engine::LabelKBehavior>();
    auto* labelColorizer = caption->AddBehavior<kel::ui::engine::LabelColorizer>();
    auto label = KObject::Make<kel::ui::Label>(Key("Caption"));
    // The label is bound before ChangeColor, because the colorizer writes into the label model and
    // the text widget gets its colour from there.
    view->SetComponent(label);
    labelColorizer->ChangeColor(Key("Faction"));
    EXPECT_EQ(label->Color(), kBlue) << "the colour goes into the model";
    EXPECT_EQ(caption->GetBehavior<platform::TextWidget>()->GetColor(), kBlue)
        << "and the view shows it";
    EXPECT_EQ(labelColorizer->CurrentColor(), kBlue);
}

}  // namespace
