#pragma once
// UnitTypeListFrame: the unit types of a hero as a list of unit type cards, each showing the
// type's name, category and build card picture (from the unit sprite manager given at
// construction). The c-th type's card has the model id TableId(c) and the id made of the type's
// full path and c + 1 ("Council.Gladius1" for a first card of "Council.Gladius"). A click
// selects a card, a click on the selected card confirms it and unselects.

#include <memory>
#include <vector>

#include "content/ui/viewmodel/CardListFrame.h"
#include "core/structure/Key.h"
#include "data/resource/IResourceManager.h"

namespace vandrel::unit {

class UnitTypeListFrame : public ui::viewmodel::CardListFrame {
public:
    UnitTypeListFrame(kel::structure::Key a_id,
                      kel::resource::IResourceManagerPtr a_imageResourceManager);

    // Shows one card per type key, in the given order, with the list control's automatic
    // selection off (the frame does the selecting).
    void Load(const std::vector<kel::structure::Key>& a_types);

private:
    kel::resource::IResourceManagerPtr m_imageResourceManager;
};

using UnitTypeListFramePtr = std::shared_ptr<UnitTypeListFrame>;

}  // namespace vandrel::unit

KEL_TYPE_NAME(vandrel::unit::UnitTypeListFrame, "KEL.Game.Vandrel.Unit.UnitTypeListFrame")
