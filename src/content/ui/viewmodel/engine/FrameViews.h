#pragma once
// The views of the card view frame and the stat frame.
//
// CardViewFrameKBehavior: the frame's binding, then the tab list, tab scroll area, card list,
// card scroll area and active tab views are bound to the frame's parts, in this order. A frame
// view without its tab list or card list view logs the error "CardViewFrameKBehavior {0} {1}
// cant find TabList or CardList" (its object's name and its type name) and binds the others.
//
// StatFrameKBehavior: the frame's binding, then the resource view and the header, bonus and
// malus property views are bound to the frame's four view controls. Without a header property
// view it logs "HeaderFrameKBehavior {0} {1} cant find PropertyControlBehavior" the same way.
//
// Both release their own binding first, then their part views.

#include <cstddef>

#include "content/ui/control/engine/ChildViews.h"
#include "content/ui/viewmodel/CardViewFrame.h"
#include "content/ui/viewmodel/StatFrame.h"
#include "core/basic/TypeName.h"
#include "ui/ui/engine/FrameKBehavior.h"

namespace vandrel::ui::viewmodel::engine {

class CardViewFrameKBehavior
    : public control::engine::PartsView<kel::ui::engine::FrameKBehavior, CardViewFrame, 5> {
public:
    // In the order of binding.
    enum Part : std::size_t { TabList, TabScrollArea, CardList, CardScrollArea, ActiveTabControl };

    CardViewFrameKBehavior();

protected:
    void checkParts() override;
};

class StatFrameKBehavior
    : public control::engine::PartsView<kel::ui::engine::FrameKBehavior, StatFrame, 4> {
public:
    // In the order of binding.
    enum Part : std::size_t { Resources, Header, Bonus, Malus };

    StatFrameKBehavior();

protected:
    void checkParts() override;
};

}  // namespace vandrel::ui::viewmodel::engine

// The type names these views print.
KEL_TYPE_NAME(vandrel::ui::viewmodel::engine::CardViewFrameKBehavior, "CardViewModel")
KEL_TYPE_NAME(vandrel::ui::viewmodel::engine::StatFrameKBehavior, "HeaderFrameKBehavior")
