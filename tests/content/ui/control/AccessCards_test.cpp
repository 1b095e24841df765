// The access cards: a card shows its payload's properties and resource links and keeps the
// pictures of an earlier payload when the new one has none; its children have the ids the views
// find them by; an equipment card shows its mounted state and its ability.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battlefield/game/crafting/SlotId.h"
#include "content/ui/control/AccessCardControl.h"
#include "content/ui/control/DragAccessCardControl.h"
#include "content/ui/control/EquipmentCardControl.h"
#include "core/basic/KObject.h"
#include "core/basic/Property.h"
#include "core/mvc/KComponent.h"
#include "core/mvc/TableId.h"
#include "core/structure/Key.h"
#include "data/resource/IResourceLinkHolder.h"
#include "data/resource/ResourceLinks.h"
#include "mechanics/abilities/Ability.h"
#include "ui/UITestSupport.h"
#include "ui/ui/Keys.h"

namespace {

using kel::basic::KObject;
using kel::mvc::MakeTableId;
using kel::structure::Key;
using vandrel::ui::control::AccessCardControl;
using vandrel::ui::control::DragAccessCardControl;
using vandrel::ui::control::EquipmentCardControl;

// A payload with a "Name" and, when given, resource links.
class Payload : public kel::mvc::KComponent, public kel::resource::IResourceLinkHolder {
public:
    // The links may be null, which makes a payload that is a link holder but has nothing to hold.
    // The "Name" property takes the id's path as its value, so "Pictured" is named "Pictured".
    Payload(Key a_id, kel::resource::ResourceLinksPtr a_links)
        : KComponent(a_id), m_links(std::move(a_links)) {
        AddProperty(
            std::make_shared<kel::basic::Property<std::string>>(Key("Name"), a_id.FullPath()));
    }
    [[nodiscard]] kel::resource::ResourceLinksPtr Resources() const override { return m_links; }

private:
    kel::resource::ResourceLinksPtr m_links;
};

TEST(AccessCardControl, APayloadWithoutLinksChangesThePropertiesAndKeepsTheEarlierPictures) {
    // The column 2 is checked again at the very end, to show that loading and unloading leave the
    // card's place in the table alone.
    auto card = KObject::Make<AccessCardControl>(Key("Card"), MakeTableId(2));
    const auto links = KObject::Make<kel::resource::ResourceLinks>(Key("Council.Gladius"));
    const auto pictured = KObject::Make<Payload>(Key("Pictured"), links);
    // A bare component is no link holder at all, so the card finds no pictures to take from it.
    const auto plain = KObject::Make<kel::mvc::KComponent>(Key("Plain"));

    EXPECT_TRUE(card->IsEmpty());
    card->Load(pictured);
    EXPECT_EQ(card->Payload(), pictured);
    // The card passes the links on to one child and the payload itself to the other, and the two
    // are checked separately because they part ways with the next payload.
    EXPECT_EQ(card->ResourceLinksControl()->LoadedResourceLinks(), links);
    EXPECT_EQ(card->PropertyControl()->LoadedPropertyAccess(), pictured);

    card->Load(plain);
    EXPECT_EQ(card->Payload(), plain);
    EXPECT_EQ(card->PropertyControl()->LoadedPropertyAccess(), plain);
    // The properties moved on to the new payload while the links are still those of "Pictured".
    // Clearing them on each load would break this.
    EXPECT_EQ(card->ResourceLinksControl()->LoadedResourceLinks(), links);

    // Unlike loading a payload without links, unloading clears the pictures too.
    card->Unload();
    EXPECT_TRUE(card->IsEmpty());
    EXPECT_EQ(card->PropertyControl()->LoadedPropertyAccess(), nullptr);
    EXPECT_EQ(card->ResourceLinksControl()->LoadedResourceLinks(), nullptr);

    // Loading none is an unload: the card never claims to be empty while showing a payload.
    card->Load(pictured);
    // The card is filled again first, because on an empty card this call could do nothing and the
    // checks would still pass.
    card->Load(nullptr);
    EXPECT_TRUE(card->IsEmpty());
    EXPECT_EQ(card->PropertyControl()->LoadedPropertyAccess(), nullptr);
    EXPECT_EQ(card->ModelId()->Column(), 2);
}

TEST(AccessCardControl, DisabledSignalsOnlyItsChanges) {
    auto card = KObject::Make<DragAccessCardControl>(Key("Card"), MakeTableId(0));
    const auto listener = uitest::MakeListener();
    // The listener is attached before the first change; if this failed, the count below would say
    // nothing, so the check is fatal.
    ASSERT_TRUE(listener->Listen(*card, kel::ui::Keys::Item::Button().Disabled));
    EXPECT_FALSE(card->Disabled());
    card->SetDisabled(false);
    card->SetDisabled(true);
    card->SetDisabled(true);
    card->SetDisabled(false);
    // Of the four calls two change the value. The first sets the false it has already, the second
    // signals, the third repeats true, and the fourth signals the way back.
    EXPECT_EQ(listener->Count("Disabled"), 2U);
}

TEST(AccessCardControl, ChildrenHaveTheIdsTheirViewsFindThemBy) {
    auto drag = KObject::Make<DragAccessCardControl>(Key("Deck.Card"), MakeTableId(0));
    auto equipment = KObject::Make<EquipmentCardControl>(
        Key("Gear"), MakeTableId(4), kel::game::crafting::MakeSlotId(Key("Slot.Left")));
    // The table holds raw pointers, which stay valid because both cards live until the end of the
    // test. Children of the drag card put the card's id in front, as in "Deck.Card.DragButton";
    // the two items of the equipment card have fixed ids, and its ability card takes over the
    // card's id "Gear".
    const struct {
        const kel::mvc::KComponent* child;
        const char* id;
    } cases[] = {
        {drag->SelectButton().get(), "Deck.Card.SelectionButton"},
        {drag->PropertyControl().get(), "Deck.Card.PropertyAccess"},
        {drag->ResourceLinksControl().get(), "Deck.Card.ResourceAccess"},
        {drag->DragButton().get(), "Deck.Card.DragButton"},
        {equipment->RequirementsItem().get(), "RequirementsItem"},
        {equipment->MountedItem().get(), "MountedItem"},
        {equipment->AbilityCard().get(), "Gear"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(testCase.child->Id().FullPath(), testCase.id);
    }
    // The ability card shares the table id as well as the name, so both point to the same place in
    // the table.
    EXPECT_EQ(equipment->AbilityCard()->ModelId(), equipment->ModelId());
    EXPECT_EQ(equipment->Slot()->Id(), Key("Slot.Left"));
}

TEST(EquipmentCardControl, ShowsItsRequirementsUntilMountedAndItsAbilityOnceGiven) {
    auto card = KObject::Make<EquipmentCardControl>(
        Key("Gear"), MakeTableId(0), kel::game::crafting::MakeSlotId(Key("Slot.Left")));
    // The three states are joined into one string so that each check also covers the parts that
    // must be hidden. The lambda captures by reference and reads the card anew at each call; the
    // space after "requirements" and "mounted" belongs to the expected text.
    const auto shown = [&] {
        return std::string(card->RequirementsItem()->ObjectEnabled() ? "requirements " : "") +
               (card->MountedItem()->ObjectEnabled() ? "mounted " : "") +
               (card->AbilityCard()->ObjectEnabled() ? "ability" : "");
    };
    EXPECT_EQ(shown(), "requirements ");
    card->SetMounted(true);
    EXPECT_EQ(shown(), "mounted ");
    // Unmounting has to bring the requirements back, not just hide the mounted item.
    card->SetMounted(false);
    EXPECT_EQ(shown(), "requirements ");

    const auto ability = KObject::Make<kel::game::capability::Ability>(Key("Burst"), nullptr);
    card->SetAbility(ability);
    // The ability appears next to the requirements and does not replace them.
    EXPECT_EQ(shown(), "requirements ability");
    EXPECT_EQ(card->AbilityCard()->Payload(), ability);
    // The ability went to the inner card alone; the equipment card has still not been given a
    // payload of its own.
    EXPECT_TRUE(card->IsEmpty());
}

}  // namespace
