/*
 * Drives the headquarters top bar from a repeating timer and two buttons. Each tick reads the
 * platform clock and the state's income cycle and passes them to the time label and the income
 * frame. Collecting goes the other way: collectSlot asks the state to pay out, then ticks so that
 * the bar shows the result. The back button works on the scene stack and the scene transfer store
 * alone. Without a state the clock still runs, and the income parts are skipped.
 */
#include "headquarters/base/BaseUI.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "content/unit/Keys.h"
#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/SlotDelegate.h"
#include "core/game/generic/ConfigurationSceneTransfer.h"
#include "core/structure/StaticKey.h"
#include "platform/Clock.h"
#include "ui/scene/SceneRequests.h"
#include "ui/ui/Keys.h"
#include "ui/ui/UIItem.h"

namespace vandrel::base {

using kel::basic::BasicSignalParameterPtr;
using kel::basic::KObject;
using kel::basic::SlotDelegate;
using kel::structure::Key;
using kel::structure::StaticKey;
using kel::ui::UIItem;

namespace {
constexpr float kTickInterval = 1.0F;  // seconds between ticks
constexpr std::int64_t kTicksPerSecond = 10'000'000;
// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t kDaysToUnixEpoch = 719'162;

template <class T>
std::shared_ptr<T> Child(const Key& a_parent, const Key& a_name) {
    return KObject::Make<T>(UIItem::ChildId(a_parent, a_name));
}

// The date moved by the months, its day held to the last day of the new month.
std::chrono::year_month_day AddMonths(std::chrono::year_month_day a_date,
                                      std::chrono::months a_months) {
    // Adding months keeps the day number, so 31 January plus one month is the invalid date 31
    // February. The code below then takes the last day of that month, 28 or 29.
    const std::chrono::year_month_day moved = a_date + a_months;
    if (moved.ok()) {
        return moved;
    }
    return {
        moved.year(), moved.month(),
        std::chrono::year_month_day_last(moved.year(), std::chrono::month_day_last(moved.month()))
            .day()};
}
}  // namespace

const Key& BaseUI::MissionMapScene() {
    return StaticKey<"MissionMap">();
}

const Key& BaseUI::CampaignSelectionScene() {
    return StaticKey<"CampaignSelection">();
}

// The list is a static handed out by reference, so the begin and end that backSlot takes from
// separate calls belong to the same vector.
const std::vector<BaseUI::ClosedScreen>& BaseUI::ClosedByBack() {
    static const std::vector<ClosedScreen> screens{
        {MissionMapScene(), MissionMapScene()},
        {StaticKey<"ResearchOverview">(), StaticKey<"ResearchOverview">()},
        {StaticKey<"DeckOverview">(), StaticKey<"DeckOverview">()},
        {StaticKey<"HeroDetailWindow">(), StaticKey<"DeckOverview">()},
        {StaticKey<"RadBuyWindow">(), StaticKey<"RadBuyWindow">()},
    };
    return screens;
}

// m_timer is the last member declared and so the first destroyed, while the children its tick uses
// still exist. Keep it last when adding members.
BaseUI::BaseUI(Key a_id, BaseStateManagerPtr a_baseStateManager)
    : KComponent(a_id),
      m_backButton(Child<kel::ui::Button>(a_id, StaticKey<"BackButton">())),
      m_header(Child<kel::ui::Label>(a_id, StaticKey<"Header">())),
      m_dateTime(Child<kel::ui::Label>(a_id, StaticKey<"Time">())),
      m_title(Child<kel::ui::Label>(a_id, StaticKey<"Title">())),
      m_titleIcon(Child<kel::ui::Image>(a_id, StaticKey<"TitleIcon">())),
      m_radViewFrame(Child<ui::BaseRadViewFrame>(a_id, StaticKey<"RadViewFrame">())),
      m_baseStateManager(std::move(a_baseStateManager)),
      m_timer(kTickInterval, SlotDelegate(this, &BaseUI::tickSlot)) {
    m_backButton->Connect(this, kel::ui::Keys::Signal::Input().Released,
                          SlotDelegate(this, &BaseUI::backSlot));
    m_radViewFrame->GenerateDragButton()->Connect(this, kel::basic::Keys::Signal().Confirmed,
                                                  SlotDelegate(this, &BaseUI::collectSlot));
    if (m_baseStateManager != nullptr) {
        m_radViewFrame->Load(m_baseStateManager->RadManager());
    }
    // Fills the bar at once; otherwise it would stay without a time until the timer's first
    // interval has passed.
    Tick();
    m_timer.Start(true);
}

// The order of the steps matters. For 2024-01-31 12:05:09 the years give 5357-01-31, the months
// give 31 April, which is held to 5357-04-30, and the 33 days give 5357-06-02, shown as "5357
// 06-02 12:05:09". Adding the days before the months would end on another date. The time of day is
// left unchanged.
std::string BaseUI::ClockText(std::int64_t a_localTicks) {
    using namespace std::chrono;
    const std::int64_t totalSeconds = a_localTicks / kTicksPerSecond;
    // Whole days are counted from 0001-01-01, while sys_days counts from 1970-01-01, hence the
    // subtraction below: day 719162 becomes day 0 there.
    const std::int64_t dayNumber = totalSeconds / 86400;
    const std::int64_t secondOfDay = totalSeconds % 86400;
    year_month_day date{sys_days{days{dayNumber - kDaysToUnixEpoch}}};
    date = AddMonths(date, years(3333));
    date = AddMonths(date, months(3));
    date = year_month_day{sys_days{date} + days(33)};
    char text[64];
    std::snprintf(text, sizeof(text), "%04d %02u-%02u %02lld:%02lld:%02lld",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<long long>(secondOfDay / 3600),
                  static_cast<long long>(secondOfDay / 60 % 60),
                  static_cast<long long>(secondOfDay % 60));
    return "<mspace=0.3em>" + std::string(text) + "</mspace>";
}

void BaseUI::Tick() {
    m_dateTime->SetText(ClockText(platform::NowTicks()));
    if (m_baseStateManager == nullptr) {
        return;
    }
    const auto& income = m_baseStateManager->RadGenerate();
    const auto& progress = income.Progress();
    if (progress == nullptr) {
        return;
    }
    // A completed cycle stays on offer at each tick until it is collected, since only CollectRad
    // restarts it.
    if (progress->Completed()) {
        m_radViewFrame->ShowGenerate(income.GeneratedRad());
    } else {
        m_radViewFrame->ShowProgress(income.GeneratedRad(), progress->ValueNormalized());
    }
}

void BaseUI::tickSlot(const BasicSignalParameterPtr&) {
    Tick();
}

void BaseUI::collectSlot(const BasicSignalParameterPtr&) {
    if (m_baseStateManager == nullptr) {
        return;
    }
    const auto& progress = m_baseStateManager->RadGenerate().Progress();
    // Checked here as well as in CollectRad, so that an early press returns without an extra tick.
    if (progress == nullptr || !progress->Completed()) {
        return;
    }
    (void)m_baseStateManager->CollectRad();
    // Shows the restarted cycle without waiting for the timer. If the collection failed, the cycle
    // is still complete and is offered again.
    Tick();
}

void BaseUI::backSlot(const BasicSignalParameterPtr&) {
    const Key top = kel::scene::SceneRequests::TopId();
    if (!top.HasValue()) {
        return;
    }
    const auto closed =
        std::find_if(ClosedByBack().begin(), ClosedByBack().end(),
                     [&top](const ClosedScreen& a_screen) { return a_screen.top == top; });
    // The scene popped is the one from the table, not necessarily the top one: with
    // "HeroDetailWindow" on top, "DeckOverview" is popped.
    if (closed != ClosedByBack().end()) {
        kel::scene::SceneRequests::Pop(closed->popped, kel::scene::PopMode::Hide);
        return;
    }
    // The faction entry is removed before the push, so it is already gone when the next scene is
    // requested. If there is no store, the push still goes ahead.
    if (auto* store = kel::game::generic::ConfigurationSceneTransfer::Instance()) {
        store->RemoveConfig(unit::Keys::Faction().Faction);
    }
    (void)kel::scene::SceneRequests::Push(CampaignSelectionScene(), true,
                                          kel::scene::PushMode::Single);
}

}  // namespace vandrel::base
