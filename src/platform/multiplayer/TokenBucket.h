#pragma once
// TokenBucket: a message rate as a bucket of up to `burst` messages, refilled at
// `perSecond` messages a second (in thousandths of a message, so slow rates refill
// smoothly). It starts full. The relay limits each client with one; a client keeps its own
// sending within one.

#include <algorithm>
#include <cstdint>

namespace platform::multiplayer {

class TokenBucket {
public:
    TokenBucket() = default;
    // A rate of 0 messages a second is no limit; a burst below 1 is 1.
    TokenBucket(std::uint32_t a_perSecond, std::uint32_t a_burst, std::uint64_t a_nowMilliseconds)
        : m_perSecond(a_perSecond),
          m_capacity(std::max<std::uint64_t>(a_burst, 1) * kUnit),
          m_tokens(m_capacity),
          m_lastRefill(a_nowMilliseconds) {}

    // Takes one message; false (nothing taken) when the bucket holds less than one.
    [[nodiscard]] bool Take(std::uint64_t a_nowMilliseconds) {
        if (m_perSecond == 0) {
            return true;
        }
        if (a_nowMilliseconds > m_lastRefill) {
            // Thousandths of a message per millisecond are messages per second.
            const std::uint64_t elapsed = std::min<std::uint64_t>(a_nowMilliseconds - m_lastRefill,
                                                                  m_capacity / m_perSecond + 1);
            m_tokens = std::min(m_capacity, m_tokens + elapsed * m_perSecond);
            m_lastRefill = a_nowMilliseconds;
        }
        if (m_tokens < kUnit) {
            return false;
        }
        m_tokens -= kUnit;
        return true;
    }

    [[nodiscard]] bool Limited() const noexcept { return m_perSecond != 0; }

private:
    static constexpr std::uint64_t kUnit = 1000;

    std::uint32_t m_perSecond = 0;
    std::uint64_t m_capacity = kUnit;
    std::uint64_t m_tokens = kUnit;
    std::uint64_t m_lastRefill = 0;
};

}  // namespace platform::multiplayer
