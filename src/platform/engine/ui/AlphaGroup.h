#pragma once
// AlphaGroup: fades a whole widget subtree. The effective alpha of a graphic is the
// product of the alphas of the enabled groups on its object and its ancestors, its
// widget renderer's alpha and its colour's alpha. A group that does not block the
// pointer lets pointer events pass through every graphic of its subtree to what lies
// behind.

#include "platform/engine/Behavior.h"

namespace platform {

class AlphaGroup final : public Behavior {
public:
    // 1 when added.
    [[nodiscard]] float Alpha() const noexcept { return m_alpha; }
    void SetAlpha(float a_alpha) noexcept { m_alpha = a_alpha; }
    // True when added.
    [[nodiscard]] bool BlocksPointer() const noexcept { return m_blocksPointer; }
    void SetBlocksPointer(bool a_blocks) noexcept { m_blocksPointer = a_blocks; }

private:
    float m_alpha = 1.0F;
    bool m_blocksPointer = true;
};

}  // namespace platform
