/*
 * Composes a name, a description, a picture and a unit type list into one window, and fills them
 * from a hero or empties them again. Load overwrites what is shown, so one hero can follow another
 * without an Unload in between.
 */
#include "content/herosystem/HeroDetailWindow.h"

#include "content/translation/Keys.h"
#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"
#include "data/resource/Keys.h"
#include "data/translation/Translator.h"

namespace vandrel::herosystem {

using kel::basic::KObject;
using kel::structure::StaticKey;
using kel::translation::Translator;

HeroDetailWindow::HeroDetailWindow(kel::structure::Key a_id,
                                   kel::resource::IResourceManagerPtr a_unitSpriteManager)
    : Frame(std::move(a_id)),
      m_nameLabel(KObject::Make<kel::ui::Label>(StaticKey<"NameLabel">())),
      m_detailText(KObject::Make<kel::ui::Label>(StaticKey<"DetailText">())),
      m_detailImage(KObject::Make<kel::ui::Image>(StaticKey<"DetailImage">())),
      m_unitTypeList(KObject::Make<unit::UnitTypeListFrame>(StaticKey<"UnitTypeListFrame">(),
                                                            std::move(a_unitSpriteManager))) {}

// A null hero leaves the window exactly as it was; clearing it takes Unload.
void HeroDetailWindow::Load(const HeroPtr& a_hero) {
    if (a_hero == nullptr) {
        return;
    }
    if (const auto& links = a_hero->Resources()) {
        // The cast gives null both when no such resource is found and when the resource is not a
        // picture, so one test covers both cases.
        const auto picture =
            std::dynamic_pointer_cast<kel::resource::IResourceOf<platform::Picture>>(
                links->FindResource(kel::resource::Keys::Sprite().DetailSprite));
        if (picture != nullptr) {
            m_detailImage->Load(picture);
        }
    }
    const kel::structure::Key& heroes = translation::Keys::Namespace().Hero;
    m_nameLabel->SetText(Translator::Translation(a_hero->Id(), heroes));
    // The description's key is the hero's key extended by the Detail part, looked up in the same
    // namespace as the name.
    m_detailText->SetText(
        Translator::Translation(a_hero->Id() + translation::Keys::Sub().Detail, heroes));
    m_unitTypeList->Load(a_hero->SupportedUnitTypes());
}

// The name label is not touched here; the next Load with a hero replaces its text.
void HeroDetailWindow::Unload() {
    m_detailImage->Unload();
    m_detailText->SetText("");
    m_unitTypeList->Unload();
}

}  // namespace vandrel::herosystem
