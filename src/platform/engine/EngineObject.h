#pragma once
// The identity of every engine object (scene, scene object, behaviour).
//
// Each object holds a slot in one process-wide table; the slot's generation changes
// when the engine destroys the object, so a stored id (and every Ref made from it)
// reads as none from then on, even when the slot is reused. Main thread only.

#include <cstddef>
#include <cstdint>

namespace platform {

// Names one engine object: a slot and the generation the slot had when it was given out.
// The default id names nothing.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

class EngineObject {
public:
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;
    virtual ~EngineObject();

    [[nodiscard]] ObjectId Id() const noexcept { return m_id; }
    // True once the engine has destroyed the object (its handles read none).
    [[nodiscard]] bool IsDestroyed() const noexcept { return m_retired; }

    // The live object named by the id, or null when it was destroyed (or never existed).
    [[nodiscard]] static EngineObject* Find(ObjectId a_id) noexcept;

protected:
    EngineObject();

private:
    friend class Engine;
    friend class SceneManager;
    // Gives the slot up: every id of this object reads as none from now on.
    void Retire() noexcept;

    ObjectId m_id;
    bool m_retired = false;
};

}  // namespace platform
