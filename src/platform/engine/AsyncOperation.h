#pragma once
// AsyncOperation: work the engine finishes in a later frame (scene loads and
// unloads, asset loads). It completes once, in the completion phase of a frame
// (never inside the call that started it), as succeeded or failed.

#include <functional>
#include <vector>

namespace platform {

class AsyncOperation {
public:
    using Callback = std::function<void(AsyncOperation&)>;

    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;
    virtual ~AsyncOperation() = default;

    [[nodiscard]] bool IsDone() const noexcept { return m_done; }
    // True when done and the work succeeded.
    [[nodiscard]] bool Succeeded() const noexcept { return m_succeeded; }

    // Runs the callback when the operation completes; at once when it is already done.
    // An exception escaping the callback is reported through the log hook.
    void OnCompleted(Callback a_callback);

private:
    friend class SceneManager;
    friend class AssetCatalogue;

    // Marks the operation done and runs its callbacks in registration order (the engine's
    // completion phase calls this; completing twice does nothing).
    void Complete(bool a_succeeded);
    void Run(const Callback& a_callback);

    bool m_done = false;
    bool m_succeeded = false;
    std::vector<Callback> m_callbacks;
};

}  // namespace platform
