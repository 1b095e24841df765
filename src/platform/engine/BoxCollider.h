#pragma once
// BoxCollider: the box shape of a physics part (headless: only its size is kept; nothing
// collides).

#include "platform/engine/Behavior.h"
#include "platform/engine/Vector.h"

namespace platform {

class BoxCollider final : public Behavior {
public:
    [[nodiscard]] Vector3 Size() const noexcept { return m_size; }
    void SetSize(Vector3 a_size) noexcept { m_size = a_size; }

private:
    Vector3 m_size = Vector3::One();
};

}  // namespace platform
