#include "platform/engine/VirtualCamera.h"

namespace platform {
namespace {

// One count for the process: only the order of activations matters.
std::uint64_t s_activations = 0;

}  // namespace

void VirtualCamera::OnEnable() {
    m_activationOrder = ++s_activations;
}

}  // namespace platform
