#include "content/ui/viewmodel/engine/FrameViews.h"

#include <memory>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "platform/engine/SceneObject.h"

namespace vandrel::ui::viewmodel::engine {

using kel::mvc::KComponentPtr;

namespace {

// "<tag> <object name> <type name> <what>" under the tag.
template <class View>
void LogMissing(const View& a_view, const char* a_tag, const char* a_what) {
    kel::debug::Logger::Error(a_tag, kel::Format("{0} {1} {2} {3}", a_tag, a_view.Object().Name(),
                                                 kel::TypeFullName<View>(), a_what));
}

}  // namespace

CardViewFrameKBehavior::CardViewFrameKBehavior()
    : m_parts({
          [](const CardViewFrame& a_frame) -> KComponentPtr { return a_frame.TabList(); },
          [](const CardViewFrame& a_frame) -> KComponentPtr { return a_frame.TabScrollArea(); },
          [](const CardViewFrame& a_frame) -> KComponentPtr { return a_frame.CardList(); },
          [](const CardViewFrame& a_frame) -> KComponentPtr { return a_frame.CardScrollArea(); },
          [](const CardViewFrame& a_frame) -> KComponentPtr { return a_frame.ActiveTabControl(); },
      }) {}

bool CardViewFrameKBehavior::initComponent(const KComponentPtr& a_component) {
    if (!FrameKBehavior::initComponent(a_component)) {
        return false;
    }
    m_frame = std::dynamic_pointer_cast<CardViewFrame>(a_component);
    if (m_frame == nullptr) {
        return refuse(a_component, "CardViewFrame");
    }
    if (m_parts.Get(TabList) == nullptr || m_parts.Get(CardList) == nullptr) {
        LogMissing(*this, "CardViewFrameKBehavior", "cant find TabList or CardList");
    }
    m_parts.Bind(*m_frame);
    return true;
}

void CardViewFrameKBehavior::RemoveComponent() {
    const CardViewFramePtr frame = std::move(m_frame);
    m_frame = nullptr;
    FrameKBehavior::RemoveComponent();
    if (frame != nullptr) {
        m_parts.Unbind(*frame);
    }
}

StatFrameKBehavior::StatFrameKBehavior()
    : m_parts({
          [](const StatFrame& a_frame) -> KComponentPtr { return a_frame.ResourceViewControl(); },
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

bool StatFrameKBehavior::initComponent(const KComponentPtr& a_component) {
    if (!FrameKBehavior::initComponent(a_component)) {
        return false;
    }
    m_frame = std::dynamic_pointer_cast<StatFrame>(a_component);
    if (m_frame == nullptr) {
        return refuse(a_component, "StatFrame");
    }
    if (m_parts.Get(Header) == nullptr) {
        LogMissing(*this, "HeaderFrameKBehavior", "cant find PropertyControlBehavior");
    }
    m_parts.Bind(*m_frame);
    return true;
}

void StatFrameKBehavior::RemoveComponent() {
    const StatFramePtr frame = std::move(m_frame);
    m_frame = nullptr;
    FrameKBehavior::RemoveComponent();
    if (frame != nullptr) {
        m_parts.Unbind(*frame);
    }
}

}  // namespace vandrel::ui::viewmodel::engine
