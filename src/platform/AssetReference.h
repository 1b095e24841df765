#pragma once
// AssetReference: the handle through which the system loads one engine asset by its
// address. The address is looked up in the running engine's asset catalogue only; it is
// never read as a file path. Loads complete in a later frame, never inside the call.

#include <memory>
#include <string>
#include <utility>

#include "platform/Log.h"
#include "platform/engine/AssetCatalogue.h"
#include "platform/engine/Engine.h"

namespace platform {

class AssetReference {
public:
    explicit AssetReference(std::string a_address) : m_address(std::move(a_address)) {}

    [[nodiscard]] const std::string& Address() const noexcept { return m_address; }

    // True when the running engine's catalogue holds an asset under the address; false
    // when no engine runs.
    [[nodiscard]] bool Validate() const {
        Engine* engine = Engine::TryCurrent();
        return engine != nullptr && engine->Assets().Validate(m_address);
    }

    // Starts (or joins) the load of the asset of kind T; none, with an engine error, when
    // no engine runs.
    template <class T>
    [[nodiscard]] std::shared_ptr<AssetLoad<T>> LoadAssetAsync() const {
        Engine* engine = Engine::TryCurrent();
        if (engine == nullptr) {
            LogError("The asset '" + m_address + "' cannot be loaded: no engine is running");
            return nullptr;
        }
        return engine->Assets().LoadAsync<T>(m_address);
    }

    // Gives one completed load of the asset back to the catalogue; nothing when no engine
    // runs.
    void ReleaseAsset() const {
        if (Engine* engine = Engine::TryCurrent()) {
            engine->Assets().Release(m_address);
        }
    }

private:
    std::string m_address;
};

}  // namespace platform
