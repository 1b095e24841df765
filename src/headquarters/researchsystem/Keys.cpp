/*
 * Hands out the research key groups, each from a singleton of its own type, so that callers share
 * one instance per group and need not build the keys again.
 */
#include "headquarters/researchsystem/Keys.h"

#include "core/structure/Singleton.h"

namespace vandrel::researchsystem {

const Keys::ResearchTypeKeys& Keys::Type() {
    return kel::structure::Singleton<ResearchTypeKeys>::Instance();
}
const Keys::ResearchCategoryKeys& Keys::Categories() {
    return kel::structure::Singleton<ResearchCategoryKeys>::Instance();
}
const Keys::ResearchKeys& Keys::Research() {
    return kel::structure::Singleton<ResearchKeys>::Instance();
}
const Keys::ResearchUIKeys& Keys::UI() {
    return kel::structure::Singleton<ResearchUIKeys>::Instance();
}

}  // namespace vandrel::researchsystem
