// The game's control factories and the views of its cards: which view each card class gets
// (exactly its own class), which stand-alone controls the control factory makes, and what a
// card view shows and lets go.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/crafting/SlotId.h"
#include "content/capability/EditableAbilityCardControl.h"
#include "content/capability/engine/EditableAbilityCardControlKBehavior.h"
#include "content/deck/DeckCard.h"
#include "content/deck/DeckEntry.h"
#include "content/deck/engine/DeckKBehaviors.h"
#include "content/herosystem/HeroCard.h"
#include "content/herosystem/engine/HeroCardControlKBehavior.h"
#include "content/ui/control/AccessCardControl.h"
#include "content/ui/control/CameraCraftingControl.h"
#include "content/ui/control/DragAccessCardControl.h"
#include "content/ui/control/EquipmentCardControl.h"
#include "content/ui/control/MultiButton.h"
#include "content/ui/control/SlotItemManager.h"
#include "content/ui/control/Spec.h"
#include "content/ui/control/Ticker.h"
#include "content/ui/control/UnitCardControls.h"
#include "content/ui/control/engine/AccessCardControlKBehaviors.h"
#include "content/ui/engine/ControlFactories.h"
#include "core/basic/IncrementalId.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/TableId.h"
#include "core/stats/StatSet.h"
#include "data/resource/engine/TemplateResourceManagerKBehavior.h"
#include "data/resource/engine/TemplateResourceSerialized.h"
#include "data/translation/TranslationFixture.h"
#include "support/TestEnvironment.h"
#include "ui/ui/ApplyRevertDialog.h"
#include "ui/ui/Label.h"
#include "ui/ui/SelectableItem.h"
#include "ui/ui/UIItem.h"
#include "ui/ui/controls/IconLabel.h"
#include "ui/ui/controls/TabControl.h"
#include "ui/ui/engine/FrameKBehavior.h"
#include "ui/ui/engine/IconLabelKBehavior.h"
#include "ui/ui/engine/SelectableItemKBehavior.h"
#include "ui/ui/engine/TabControlKBehavior.h"
#include "ui/ui/engine/UIItemKBehavior.h"
#include "ui/ui/engine/ViewFixture.h"

namespace {

namespace cards = vandrel::ui::control;
namespace cardViews = vandrel::ui::control::engine;
using kel::mvc::MakeTableId;
using viewtest::Key;
using viewtest::KObject;

// A card class of its own: its base is listed, it is not.
class OtherCard : public cards::AccessCardControl {
public:
    using AccessCardControl::AccessCardControl;
};

// Counts its fades.
class CountingFader : public platform::Behavior, public cardViews::ICardFader {
public:
    // Counts the call and shows nothing, so a test can tell how often a view asked for a fade.
    void Fade() override { ++fades; }
    int fades = 0;
};

// Adds two helpers to the view fixture: one registers a template for a given view class, the other
// makes a small deck for rows that need one.
class ControlFactoriesTest : public viewtest::ViewTest {
protected:
    // The rows translate their texts when made: an empty translation table is in place.
    ControlFactoriesTest() {
        const std::string source = datatest::DataPath("texts.db");
        datatest::BuildTranslations(source, {});
        const auto image = testsupport::ResourcesFolder() / "DB" / "Translations.db";
        std::filesystem::create_directories(image.parent_path());
        // No overwrite option is given, so copy_file fails if a table already lies at the target.
        // The fixture relies on starting with none there.
        std::filesystem::copy_file(source, image);
    }
    // A template whose root carries the view V, registered with the manager.
    template <class V>
    void AddViewTemplate(kel::resource::engine::TemplateResourceManagerKBehavior& a_manager) {
        // The counter makes each name unique within a test: Template0, Template1 and so on. The
        // name serves twice, for the template and for its resource id, so two views can't end up
        // under the same id.
        const std::string name = "Template" + std::to_string(m_templates++);
        auto made = AddTemplate(name, [](platform::SceneObject& a_root) {
            (void)a_root.AddBehavior<platform::RectTransform>();
            (void)a_root.AddBehavior<V>();
        });
        auto record = std::make_shared<kel::resource::engine::TemplateResourceSerialized>();
        record->ResourceId.Id = Key(name);
        // The record ties the id to the template object, and the manager hands it out from there.
        record->Object = made;
        a_manager.Add(record);
    }
    // A deck with a hero key and no units, enough to build a deck row from.
    static kel::game::configuration::DeckConfigurationPtr Deck() {
        return std::make_shared<kel::game::configuration::DeckConfiguration>(
            Key("Deck.A"), "Alpha", Key("Hero.Nox"),
            std::vector<kel::game::configuration::UnitConfigurationPtr>{});
    }
    int m_templates = 0;
};

// All templates are registered first, then the factory is initialised, then each item of the table
// is given to Create. The view that comes back must have exactly the class listed and already be
// bound to the item.
TEST_F(ControlFactoriesTest, EachCardClassGetsTheViewOfExactlyItsClass) {
    platform::SceneObject* object = Engine().CreateObject("Factory", m_canvas);
    auto* factory = object->AddBehavior<vandrel::ui::engine::VandrelControlUITemplateFactory>();
    // The manager sits on a child of the factory's object.
    auto* manager = Engine()
                        .CreateObject("Templates", object)
                        ->AddBehavior<kel::resource::engine::TemplateResourceManagerKBehavior>();
    AddViewTemplate<kel::ui::engine::TabControlKBehavior>(*manager);
    AddViewTemplate<cardViews::AccessCardControlKBehavior>(*manager);
    AddViewTemplate<cardViews::DragAccessCardControlKBehavior>(*manager);
    AddViewTemplate<kel::ui::engine::UIItemKBehavior>(*manager);
    AddViewTemplate<kel::ui::engine::SelectableItemKBehavior>(*manager);
    AddViewTemplate<cardViews::EquipmentCardControlKBehavior>(*manager);
    AddViewTemplate<vandrel::deck::engine::DeckEntryKBehavior>(*manager);
    AddViewTemplate<vandrel::deck::engine::DeckCardKBehavior>(*manager);
    AddViewTemplate<vandrel::herosystem::engine::HeroCardControlKBehavior>(*manager);
    AddViewTemplate<vandrel::capability::engine::EditableAbilityCardControlKBehavior>(*manager);
    AddViewTemplate<cardViews::UnitTypeCardControlKBehavior>(*manager);
    AddViewTemplate<cardViews::UnitCardControlKBehavior>(*manager);
    AddViewTemplate<kel::ui::engine::IconLabelKBehavior>(*manager);
    // A frame template is registered although the table expects no view for a plain Frame. The
    // missing view therefore can't be put down to a missing template.
    AddViewTemplate<kel::ui::engine::FrameKBehavior>(*manager);
    // Comes after the last template has been added and before the first Create.
    factory->Init();

    // A new card class with a view of its own needs a row here and a template above. A null view
    // means that the factory must give none.
    const struct {
        kel::ui::UIItemPtr item;
        const std::type_info* view;  // none: no view
    } cases[] = {
        {KObject::Make<kel::ui::controls::TabControl>(Key("Tab")),
         &typeid(kel::ui::engine::TabControlKBehavior)},
        {KObject::Make<cards::AccessCardControl>(Key("Card"), MakeTableId(0)),
         &typeid(cardViews::AccessCardControlKBehavior)},
        {KObject::Make<cards::DragAccessCardControl>(Key("Drag"), MakeTableId(0)),
         &typeid(cardViews::DragAccessCardControlKBehavior)},
        {KObject::Make<kel::ui::UIItem>(Key("Item")), &typeid(kel::ui::engine::UIItemKBehavior)},
        {KObject::Make<kel::ui::SelectableItem>(Key("Pick")),
         &typeid(kel::ui::engine::SelectableItemKBehavior)},
        {KObject::Make<cards::EquipmentCardControl>(
             Key("Gear"), MakeTableId(0), kel::game::crafting::MakeSlotId(Key("Slot.Left"))),
         &typeid(cardViews::EquipmentCardControlKBehavior)},
        {KObject::Make<vandrel::deck::DeckEntry>(Deck()),
         &typeid(vandrel::deck::engine::DeckEntryKBehavior)},
        {KObject::Make<vandrel::deck::DeckCard>(Key("DeckCard"), MakeTableId(0)),
         &typeid(vandrel::deck::engine::DeckCardKBehavior)},
        {KObject::Make<vandrel::herosystem::HeroCard>(Key("Hero"), MakeTableId(0)),
         &typeid(vandrel::herosystem::engine::HeroCardControlKBehavior)},
        {KObject::Make<vandrel::capability::EditableAbilityCardControl>(Key("Slot"),
                                                                        MakeTableId(0)),
         &typeid(vandrel::capability::engine::EditableAbilityCardControlKBehavior)},
        {KObject::Make<cards::UnitTypeCardControl>(Key("Type"), MakeTableId(0)),
         &typeid(cardViews::UnitTypeCardControlKBehavior)},
        {KObject::Make<cards::UnitCardControl>(Key("Unit"), MakeTableId(0)),
         &typeid(cardViews::UnitCardControlKBehavior)},
        {KObject::Make<kel::ui::controls::IconLabel>(Key("Icon")),
         &typeid(kel::ui::engine::IconLabelKBehavior)},
        // Not listed: a card class of its own (its base is) and the library's classes.
        {KObject::Make<OtherCard>(Key("Other"), MakeTableId(0)), nullptr},
        {KObject::Make<kel::ui::Label>(Key("Caption")), nullptr},
        {KObject::Make<kel::ui::Frame>(Key("Panel")), nullptr},
    };
    for (const auto& testCase : cases) {
        // typeid on a reference to a polymorphic object gives its actual class, so the trace names
        // the item's own class and not UIItem.
        const auto& item = *testCase.item;
        SCOPED_TRACE(typeid(item).name());
        kel::ui::engine::UIItemKBehavior* view = factory->Create(testCase.item);
        if (testCase.view == nullptr) {
            EXPECT_EQ(view, nullptr);
            // There is no view to look into, so the remaining checks are left out for this row.
            continue;
        }
        ASSERT_NE(view, nullptr);
        // The classes are compared for equality because a cast would be too lenient: the drag
        // card's view derives from the plain card's view and would pass for it.
        EXPECT_EQ(std::type_index(typeid(*view)), std::type_index(*testCase.view));
        // Create also binds the view to the item; the caller doesn't have to call SetComponent.
        EXPECT_EQ(view->KComponent(), testCase.item);
    }
}

// First come the classes the factory can make, including two that its base factories supply; then
// one that none of them can make, to see in which order they give up.
TEST_F(ControlFactoriesTest, TheControlFactoryMakesItsControlsThenAsksTheLibrarysFactories) {
    platform::SceneObject* object = Engine().CreateObject("Factory", m_canvas);
    auto* factory = object->AddBehavior<vandrel::ui::engine::ControlFactory>();
    factory->Init();
    // One id serves for all the controls, so each must come back with the key Made.
    const auto id = kel::basic::MakeIncrementalId(Key("Made"));
    const kel::RuntimeType made[] = {
        kel::RuntimeType::Of<kel::ui::ApplyRevertDialog>(),
        kel::RuntimeType::Of<cards::Spec>(),
        kel::RuntimeType::Of<cards::Ticker>(),
        kel::RuntimeType::Of<cards::MultiButton>(),
        kel::RuntimeType::Of<cards::CameraCraftingControl>(),
        kel::RuntimeType::Of<cards::SlotItemManager>(),
        kel::RuntimeType::Of<kel::ui::Label>(),        // the item factory's
        kel::RuntimeType::Of<kel::mvc::KComponent>(),  // the innermost factory's
    };
    for (const kel::RuntimeType& kind : made) {
        SCOPED_TRACE(kind.FullName());
        const kel::mvc::KComponentPtr component = factory->CreateComponent(kind, id);
        ASSERT_NE(component, nullptr);
        const auto& madeComponent = *component;
        // Checks the exact class: a factory that fell back to a more general component would fail
        // here.
        EXPECT_EQ(typeid(madeComponent), kind.Info());
        EXPECT_EQ(component->Id(), Key("Made"));
    }

    // The count below must hold messages from the next call alone.
    testsupport::ClearEngineLog();
    // A deck row is built from a deck, as Deck() supplies it elsewhere in these tests, so an id is
    // not enough to make one.
    const auto kind = kel::RuntimeType::Of<vandrel::deck::DeckEntry>();
    EXPECT_EQ(factory->CreateComponent(kind, id), nullptr) << "not made from an id alone";
    std::vector<std::string> errors;
    for (const testsupport::LogEntry& entry : testsupport::EngineLog()) {
        const std::string& line = entry.text;
        // Two wordings are accepted, one with the id and one from ComponentFactory without it. A
        // line that fits both is still counted once.
        if (line.find("cant create type " + kind.FullName() + " of Made id") != std::string::npos ||
            line.find("ComponentFactory cant create type " + kind.FullName()) !=
                std::string::npos) {
            // Keeps the text up to the first space, which is the factory's name: "ItemFactory cant
            // create type ..." becomes "ItemFactory".
            errors.push_back(line.substr(0, line.find(' ')));
        }
    }
    // The order shows how the call travels: each factory asks its base first and logs its own
    // error after the base has failed, so the innermost one is heard first.
    EXPECT_EQ(errors,
              (std::vector<std::string>{"ComponentFactory", "ItemFactory", "ControlFactory"}))
        << "the base factories' errors come first";
}

// A card view with its indicators and access views below it, bound to the card.
struct CardView {
    // Held as the plain card's view so that the same checks can run on both kinds; the drag card's
    // view derives from it.
    cardViews::AccessCardControlKBehavior* view = nullptr;
    platform::SceneObject* selection = nullptr;
    platform::SceneObject* disabled = nullptr;
    // Stays null for a plain card, which is how the test knows to skip the drag area check.
    platform::SceneObject* dragArea = nullptr;
};

// Runs the same steps for a plain card and a drag card. The model is changed and the indicators
// are read, first while the view is bound and then after it has let the model go.
TEST_F(ControlFactoriesTest,
       ACardViewShowsSelectionAndDisabledOnChangeAndSwitchesThemOffWhenLetGo) {
    const struct {
        const char* name;
        bool drag;
    } cases[] = {{"card", false}, {"drag card", true}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        CardView card;
        // Both runs share one engine, so their objects get different names: CardP and CardD, each
        // with its parts named after it.
        const std::string name = std::string("Card") + (testCase.drag ? "D" : "P");
        if (testCase.drag) {
            // The drag area can be set through the derived class alone, so the pointer is kept
            // under that type until this is done.
            auto* drag = AddView<cardViews::DragAccessCardControlKBehavior>(name);
            card.dragArea = AddWidget(name + ".Area", &drag->Object());
            drag->SetDragAreaIndicator(card.dragArea);
            card.view = drag;
        } else {
            card.view = AddView<cardViews::AccessCardControlKBehavior>(name);
        }
        card.selection = AddWidget(name + ".Selected", &card.view->Object());
        card.disabled = AddWidget(name + ".Disabled", &card.view->Object());
        // The indicators are handed over before the model is bound.
        card.view->SetSelectionIndicator(card.selection);
        card.view->SetDisabledIndicator(card.disabled);
        (void)AddView<kel::ui::engine::PropertyAccessViewControlKBehavior>(name + ".Props",
                                                                           &card.view->Object());

        cards::AccessCardControlPtr model =
            testCase.drag ? KObject::Make<cards::DragAccessCardControl>(Key(name), MakeTableId(0))
                          : KObject::Make<cards::AccessCardControl>(Key(name), MakeTableId(0));
        // The model is disabled before it is bound and the indicator is switched off by hand, so
        // an indicator seen on after SetComponent could only come from the binding.
        model->SetDisabled(true);
        card.disabled->SetActive(false);
        card.view->SetComponent(model);
        ASSERT_EQ(card.view->KComponent(), model);
        EXPECT_FALSE(card.disabled->ActiveSelf()) << "not shown at binding, only on a change";
        // The test never passed the property view to the card view: it just placed it below the
        // card's object, and the card view has to find it there and bind it to the model's
        // property control.
        ASSERT_NE(card.view->PropertyView(), nullptr);
        EXPECT_EQ(card.view->PropertyView()->KComponent(), model->PropertyControl());

        model->SetSelected(true);
        EXPECT_TRUE(card.selection->ActiveSelf());
        if (card.dragArea != nullptr) {
            EXPECT_TRUE(card.dragArea->ActiveSelf()) << "the drag area follows the selection";
        }
        model->SetSelected(false);
        EXPECT_FALSE(card.selection->ActiveSelf());
        // The model has been disabled since before the binding, so setting true again would be no
        // change. Going through false first makes the change that the view reacts to.
        model->SetDisabled(false);
        model->SetDisabled(true);
        EXPECT_TRUE(card.disabled->ActiveSelf());

        // Selection is switched on again, and disabled is still on from before, so both indicators
        // are lit when the view lets go and both have something to switch off.
        model->SetSelected(true);
        card.view->RemoveComponent();
        EXPECT_FALSE(card.selection->ActiveSelf());
        EXPECT_FALSE(card.disabled->ActiveSelf());
        // The nested property view is released along with the card view.
        EXPECT_EQ(card.view->PropertyView()->KComponent(), nullptr);
        // The model is still alive and changes once more; the indicator must stay as
        // RemoveComponent left it.
        model->SetDisabled(false);
        model->SetDisabled(true);
        EXPECT_FALSE(card.disabled->ActiveSelf()) << "a view let go follows nothing";
    }
}

// The counter is followed through four moments: bound empty gives 0, the first load 1, bound again
// with a payload 2, the next load 3.
TEST_F(ControlFactoriesTest, AFadingCardFadesWhenBoundWithAPayloadAndOnEveryLoad) {
    auto* view = AddView<cardViews::UnitCardControlKBehavior>("Unit");
    auto* fader = view->Object().AddBehavior<CountingFader>();
    // The fader is set before the card is bound, because binding a card that carries a payload
    // asks for a fade at once.
    view->SetFader(fader);
    auto card = KObject::Make<cards::UnitCardControl>(Key("Unit"), MakeTableId(0));
    view->SetComponent(card);
    ASSERT_EQ(view->KComponent(), card);
    EXPECT_EQ(fader->fades, 0) << "an empty card has nothing to fade in";
    card->Load(KObject::Make<kel::stats::StatSet>(Key("Stats.A")));
    EXPECT_EQ(fader->fades, 1);
    view->RemoveComponent();

    // The card kept Stats.A while it had no view, so this binding counts as showing something new.
    view->SetComponent(card);
    ASSERT_EQ(view->KComponent(), card);
    EXPECT_EQ(fader->fades, 2) << "bound while it carries a payload";
    card->Load(KObject::Make<kel::stats::StatSet>(Key("Stats.B")));
    // One more and not two: the view has been bound twice by now, and a subscription left over
    // from the first binding would have raised the count to 4.
    EXPECT_EQ(fader->fades, 3);
}

// Both halves follow the same pattern: part views are handed to the main view, binding the main
// view passes each one its part of the model, and RemoveComponent empties them all.
TEST_F(ControlFactoriesTest, CompositeCardViewsBindTheirPartsAndLetThemGo) {
    // The equipment card: requirements, mounted marker, ability card.
    auto* equipmentView = AddView<cardViews::EquipmentCardControlKBehavior>("Gear");
    auto* requirements = AddView<kel::ui::engine::UIItemKBehavior>("Req", &equipmentView->Object());
    auto* mounted = AddView<kel::ui::engine::UIItemKBehavior>("Mounted", &equipmentView->Object());
    auto* ability =
        AddView<cardViews::AccessCardControlKBehavior>("Ability", &equipmentView->Object());
    // The part views are set before SetComponent, which is the step that gives them their models.
    equipmentView->SetRequirementsIndicator(requirements);
    equipmentView->SetMountedIndicator(mounted);
    equipmentView->SetAbilityCard(ability);
    auto gear = KObject::Make<cards::EquipmentCardControl>(
        Key("Gear"), MakeTableId(0), kel::game::crafting::MakeSlotId(Key("Slot.Left")));
    equipmentView->SetComponent(gear);
    ASSERT_EQ(equipmentView->KComponent(), gear);
    // Each part view must hold the very object that belongs to the card, so a mix-up of two parts
    // of the same class would show.
    EXPECT_EQ(requirements->KComponent(), gear->RequirementsItem());
    EXPECT_EQ(mounted->KComponent(), gear->MountedItem());
    EXPECT_EQ(ability->KComponent(), gear->AbilityCard());
    // Just the main view is told to let go; the three part views have to follow by themselves.
    equipmentView->RemoveComponent();
    EXPECT_EQ(requirements->KComponent(), nullptr);
    EXPECT_EQ(mounted->KComponent(), nullptr);
    EXPECT_EQ(ability->KComponent(), nullptr);

    // The deck row: each part's view gets that part; a part without a view is skipped.
    using Row = vandrel::deck::engine::DeckEntryKBehavior;
    auto* rowView = AddView<Row>("Row");
    // Two of the row's parts get a view here. The others have none, and binding must work all the
    // same.
    auto* name = AddView<kel::ui::engine::UIItemKBehavior>("Row.Name", &rowView->Object());
    auto* count = AddView<kel::ui::engine::UIItemKBehavior>("Row.Count", &rowView->Object());
    rowView->SetPartView(Row::NameLabel, name);
    // The names differ on the two sides: the part AmountLabel of the view takes the row's
    // CountLabel().
    rowView->SetPartView(Row::AmountLabel, count);
    auto row = KObject::Make<vandrel::deck::DeckEntry>(Deck());
    // Binding goes through with the other parts unset, which is the case of a row template that
    // shows fewer parts than the row has.
    rowView->SetComponent(row);
    ASSERT_EQ(rowView->KComponent(), row);
    EXPECT_EQ(name->KComponent(), row->NameLabel());
    EXPECT_EQ(count->KComponent(), row->CountLabel());
    rowView->RemoveComponent();
    // After the row is let go, the part views are empty, though the row and its labels still
    // exist.
    EXPECT_EQ(name->KComponent(), nullptr);
    EXPECT_EQ(count->KComponent(), nullptr);
}

}  // namespace
