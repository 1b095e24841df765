#pragma once
// ISignalDisconnectable: an object that can tear down every connection it takes part in.

namespace kel::basic {

class ISignalDisconnectable {
public:
    virtual ~ISignalDisconnectable() = default;

    // Tears down every connection the object takes part in.
    virtual void DisconnectEstablishedConnections() = 0;

protected:
    ISignalDisconnectable() = default;
    ISignalDisconnectable(const ISignalDisconnectable&) = default;
    ISignalDisconnectable& operator=(const ISignalDisconnectable&) = default;
};

}  // namespace kel::basic
