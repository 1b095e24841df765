/*
 * Routes events to whichever service the atomic slot holds, falling back to a discarding one while
 * it is null. The slot owns nothing, so an installed service must stay alive until it is replaced.
 */
#include "platform/Analytics.h"

#include <atomic>

namespace platform {
namespace {

class DiscardingService final : public IAnalyticsService {
public:
    void ScreenVisit(std::string_view, const AnalyticsFields&) override {}
    void CustomEvent(std::string_view, const AnalyticsFields&) override {}
};

IAnalyticsService& Discarding() {
    static DiscardingService* s_service = new DiscardingService();  // lives for the process
    return *s_service;
}

std::atomic<IAnalyticsService*>& ServiceSlot() {
    static std::atomic<IAnalyticsService*> s_service{nullptr};
    return s_service;
}

}  // namespace

IAnalyticsService& CurrentAnalyticsService() {
    // Loaded once, so the null test and the dereference see the same pointer even if another
    // thread swaps the service.
    IAnalyticsService* service = ServiceSlot().load();
    return service != nullptr ? *service : Discarding();
}

IAnalyticsService* SetAnalyticsService(IAnalyticsService* a_service) {
    // Read before the store and through the fallback, so a first install returns the discarding
    // service, not null.
    IAnalyticsService* previous = &CurrentAnalyticsService();
    ServiceSlot().store(a_service);
    return previous;
}

void AnalyticsScreenVisit(std::string_view a_screenName, const AnalyticsFields& a_fields) {
    CurrentAnalyticsService().ScreenVisit(a_screenName, a_fields);
}

void AnalyticsCustomEvent(std::string_view a_eventName, const AnalyticsFields& a_fields) {
    CurrentAnalyticsService().CustomEvent(a_eventName, a_fields);
}

}  // namespace platform
