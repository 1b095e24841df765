/*
 * Describes two frame views as tables of getters, each fetching one part from the frame model. The
 * shared PartsView base gets the table in the constructor, and checkParts then looks up part views
 * by the Part enum to report the ones that are needed but not set. A missing view is only logged
 * here, so nothing in these checks stops the binding.
 */
#include "content/ui/viewmodel/engine/FrameViews.h"

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "platform/engine/SceneObject.h"

namespace vandrel::ui::viewmodel::engine {

using kel::mvc::KComponentPtr;

namespace {

// "<tag> <object name> <type name> <what>" under the tag.
template <class View>
void LogMissing(const View& a_view, const char* a_tag, const char* a_what) {
    // The tag is passed twice, as the log's tag and as the text's first word. For a card view
    // frame on an object named "Cards" the text reads "CardViewFrameKBehavior Cards CardViewModel
    // cant find TabList or CardList".
    kel::debug::Logger::Error(a_tag, kel::Format("{0} {1} {2} {3}", a_tag, a_view.Object().Name(),
                                                 kel::TypeFullName<View>(), a_what));
}

}  // namespace

// The getters stand in the order of Part, TabList at 0 to ActiveTabControl at 4, and their number
// is the 5 in the base's template arguments; a new part has to change all three together. The
// spelled-out return type turns the differing control pointers into one common type.
CardViewFrameKBehavior::CardViewFrameKBehavior()
    : PartsView(
          "CardViewFrame",
          {
              [](const CardViewFrame& a_frame) -> KComponentPtr { return a_frame.TabList(); },
              [](const CardViewFrame& a_frame) -> KComponentPtr { return a_frame.TabScrollArea(); },
              [](const CardViewFrame& a_frame) -> KComponentPtr { return a_frame.CardList(); },
              [](const CardViewFrame& a_frame) -> KComponentPtr {
                  return a_frame.CardScrollArea();
              },
              [](const CardViewFrame& a_frame) -> KComponentPtr {
                  return a_frame.ActiveTabControl();
              },
          }) {}

void CardViewFrameKBehavior::checkParts() {
    // One message covers both views and doesn't tell which is absent; the scroll areas and the
    // active tab may be missing silently.
    if (partView(TabList) == nullptr || partView(CardList) == nullptr) {
        LogMissing(*this, "CardViewFrameKBehavior", "cant find TabList or CardList");
    }
}

// Part uses shorter names than the getters: Resources is the resource view control, Header the
// stat property one, Bonus and Malus the last two.
StatFrameKBehavior::StatFrameKBehavior()
    : PartsView("StatFrame", {
                                 [](const StatFrame& a_frame) -> KComponentPtr {
                                     return a_frame.ResourceViewControl();
                                 },
                                 [](const StatFrame& a_frame) -> KComponentPtr {
                                     return a_frame.StatPropertyViewControl();
                                 },
                                 [](const StatFrame& a_frame) -> KComponentPtr {
                                     return a_frame.StatBonusPropertyViewControl();
                                 },
                                 [](const StatFrame& a_frame) -> KComponentPtr {
                                     return a_frame.StatMalusPropertyViewControl();
                                 },
                             }) {}

void StatFrameKBehavior::checkParts() {
    if (partView(Header) == nullptr) {
        // The tag equals the type name registered for this view, so the text shows
        // "HeaderFrameKBehavior" both before and after the object's name.
        LogMissing(*this, "HeaderFrameKBehavior", "cant find PropertyControlBehavior");
    }
}

}  // namespace vandrel::ui::viewmodel::engine
