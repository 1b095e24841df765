#pragma once
// GlobalPool: the process-wide Pool, the instance of Singleton<Pool>.

#include "core/structure/Pool.h"
#include "core/structure/Singleton.h"

namespace kel::structure {

class GlobalPool : public Singleton<Pool> {};

}  // namespace kel::structure
