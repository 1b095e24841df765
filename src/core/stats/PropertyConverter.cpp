#include "core/stats/PropertyConverter.h"

#include "core/basic/Format.h"
#include "core/debug/Logger.h"

namespace kel::stats {

using structure::Key;

IStatPtr PropertyConverter::CreateNewEmpty(const IStatPtr& a_stat) {
    const IStat* stat = a_stat.get();
    if (dynamic_cast<const StatInt*>(stat) != nullptr) {
        return std::make_shared<StatInt>(stat->Id(), 0);
    }
    if (dynamic_cast<const StatString*>(stat) != nullptr) {
        return std::make_shared<StatString>(stat->Id(), std::string());
    }
    if (dynamic_cast<const StatKey*>(stat) != nullptr) {
        return std::make_shared<StatKey>(stat->Id(), Key(""));
    }
    if (dynamic_cast<const Stat<bool>*>(stat) != nullptr) {
        return std::make_shared<Stat<bool>>(stat->Id(), false);
    }
    debug::Logger::Error("PropertyConverter",
                         Format("cant create empty for {0}", stat != nullptr ? stat->Id() : Key()));
    return nullptr;
}

}  // namespace kel::stats
