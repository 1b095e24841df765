#pragma once
// HeroDetailWindow: one hero: its detail picture, its name, its description and the cards of
// its unit types (hero type first). Children with plain ids: NameLabel ("NameLabel"),
// DetailText ("DetailText"), DetailImage ("DetailImage") and UnitTypeList
// ("UnitTypeListFrame", with the unit sprite manager given at construction). The texts are
// translated in the namespace "Hero": the name under the hero's key, the description under
// the key joined with "Detail".

#include <memory>

#include "content/herosystem/Hero.h"
#include "content/unit/UnitTypeListFrame.h"
#include "core/structure/Key.h"
#include "data/resource/IResourceManager.h"
#include "ui/ui/Frame.h"
#include "ui/ui/Image.h"
#include "ui/ui/Label.h"

namespace vandrel::herosystem {

class HeroDetailWindow : public kel::ui::Frame {
public:
    HeroDetailWindow(kel::structure::Key a_id,
                     kel::resource::IResourceManagerPtr a_unitSpriteManager);

    // Shows the hero: its "DetailSprite" picture (of any category; the picture shown stays
    // when it has none), its name, its description and its unit types.
    void Load(const HeroPtr& a_hero);
    // Empties the picture, the description and the unit type list.
    void Unload();

    [[nodiscard]] const kel::ui::LabelPtr& NameLabel() const noexcept { return m_nameLabel; }
    [[nodiscard]] const kel::ui::LabelPtr& DetailText() const noexcept { return m_detailText; }
    [[nodiscard]] const kel::ui::ImagePtr& DetailImage() const noexcept { return m_detailImage; }
    [[nodiscard]] const unit::UnitTypeListFramePtr& UnitTypeList() const noexcept {
        return m_unitTypeList;
    }

private:
    kel::ui::LabelPtr m_nameLabel;
    kel::ui::LabelPtr m_detailText;
    kel::ui::ImagePtr m_detailImage;
    unit::UnitTypeListFramePtr m_unitTypeList;
};

using HeroDetailWindowPtr = std::shared_ptr<HeroDetailWindow>;

}  // namespace vandrel::herosystem

KEL_TYPE_NAME(vandrel::herosystem::HeroDetailWindow, "KEL.Game.Vandrel.HeroSystem.HeroDetailWindow")
