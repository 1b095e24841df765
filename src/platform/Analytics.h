#pragma once
// The engine's analytics service, as the system sees it: screen visits and custom
// events, each with text fields in the order they were added. The service in place at
// start discards every event (there is no network delivery); a host or a test installs
// another one with SetAnalyticsService.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The fields of one event: name and text value, in the order they were added.
using AnalyticsFields = std::vector<std::pair<std::string, std::string>>;

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    // A visit of the named screen, with extra fields.
    virtual void ScreenVisit(std::string_view a_screenName, const AnalyticsFields& a_fields) = 0;
    // A custom event of the given name with its fields.
    virtual void CustomEvent(std::string_view a_eventName, const AnalyticsFields& a_fields) = 0;
};

// The service that receives events now (never null; at start one that discards them).
IAnalyticsService& CurrentAnalyticsService();
// Installs a service (null restores the discarding one); returns the one it replaced.
IAnalyticsService* SetAnalyticsService(IAnalyticsService* a_service);

// Sends a screen visit to the current service.
void AnalyticsScreenVisit(std::string_view a_screenName, const AnalyticsFields& a_fields);
// Sends a custom event to the current service.
void AnalyticsCustomEvent(std::string_view a_eventName, const AnalyticsFields& a_fields);

}  // namespace platform
