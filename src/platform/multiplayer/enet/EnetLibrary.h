#pragma once
// ENet's process-wide set-up, counted: the first holder initializes it, the last one
// ends it.

namespace platform::multiplayer {

class EnetLibrary {
public:
    EnetLibrary();
    ~EnetLibrary();
    EnetLibrary(const EnetLibrary&) = delete;
    EnetLibrary& operator=(const EnetLibrary&) = delete;

    // Whether ENet could be initialized.
    bool Ready() const { return m_ready; }

private:
    bool m_ready = false;
};

}  // namespace platform::multiplayer
