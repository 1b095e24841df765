#pragma once
// AssetCatalogue: the engine's assets by address, loaded asynchronously.
//
// An address names one asset of one kind. A load never completes inside the call
// that starts it: it completes in the completion phase of a later frame (the load
// latency, one frame by default), loads completing in request order. A missing
// address, or an asset of another kind than asked for, completes as failed with
// none. A second load of the same address and kind while the first is under way
// starts nothing new and gives the same operation.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "platform/engine/Asset.h"
#include "platform/engine/AsyncOperation.h"

namespace platform {

class Engine;

// The load of one asset, as an asset of any kind.
class AssetLoadOperation : public AsyncOperation {
public:
    [[nodiscard]] const std::string& Address() const noexcept { return m_address; }
    // The loaded asset; none until done, and none when the load failed.
    [[nodiscard]] const std::shared_ptr<Asset>& UntypedResult() const noexcept { return m_asset; }

protected:
    explicit AssetLoadOperation(std::string a_address) : m_address(std::move(a_address)) {}

private:
    friend class AssetCatalogue;
    [[nodiscard]] virtual bool Accepts(const Asset& a_asset) const = 0;

    std::string m_address;
    std::shared_ptr<Asset> m_asset;
};

// The load of one asset of kind T.
template <class T>
class AssetLoad final : public AssetLoadOperation {
public:
    explicit AssetLoad(std::string a_address) : AssetLoadOperation(std::move(a_address)) {}
    // The loaded asset; none until done, and none when the load failed.
    [[nodiscard]] std::shared_ptr<T> Result() const {
        return std::static_pointer_cast<T>(UntypedResult());
    }

private:
    [[nodiscard]] bool Accepts(const Asset& a_asset) const override {
        return dynamic_cast<const T*>(&a_asset) != nullptr;
    }
};

class AssetCatalogue {
public:
    explicit AssetCatalogue(Engine& a_engine) : m_engine(a_engine) {}
    AssetCatalogue(const AssetCatalogue&) = delete;
    AssetCatalogue& operator=(const AssetCatalogue&) = delete;

    // Puts an asset under an address; refused (engine error, false) for an empty address,
    // an address already taken or a missing asset.
    bool Add(std::string a_address, std::shared_ptr<Asset> a_asset);
    // True when an asset exists under the address.
    [[nodiscard]] bool Validate(std::string_view a_address) const;

    // Starts (or joins) the load of the asset of kind T under the address.
    template <class T>
    std::shared_ptr<AssetLoad<T>> LoadAsync(std::string a_address) {
        auto operation = Start(std::move(a_address), std::type_index(typeid(T)),
                               [](std::string a_for) -> std::shared_ptr<AssetLoadOperation> {
                                   return std::make_shared<AssetLoad<T>>(std::move(a_for));
                               });
        return std::static_pointer_cast<AssetLoad<T>>(operation);
    }

    // Gives one completed load of the address back; an address without a loaded asset logs an
    // engine warning and changes nothing.
    void Release(std::string_view a_address);
    // How many completed loads of the address have not been released.
    [[nodiscard]] int ReferenceCount(std::string_view a_address) const;
    // How many loads were started (joined loads not counted).
    [[nodiscard]] int StartedLoads() const noexcept { return m_startedLoads; }

    // Frames from a request to its completion (at least 1, the default).
    void SetLoadLatency(int a_frames);
    [[nodiscard]] int LoadLatency() const noexcept { return m_latency; }

private:
    using Maker = std::shared_ptr<AssetLoadOperation> (*)(std::string);
    using InFlightKey = std::pair<std::string, std::type_index>;

    std::shared_ptr<AssetLoadOperation> Start(std::string a_address, std::type_index a_kind,
                                              Maker a_make);
    void Finish(const std::shared_ptr<AssetLoadOperation>& a_operation, std::type_index a_kind);

    Engine& m_engine;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> m_assets;
    std::map<InFlightKey, std::shared_ptr<AssetLoadOperation>> m_inFlight;
    std::map<std::string, int, std::less<>> m_references;
    int m_startedLoads = 0;
    int m_latency = 1;
    std::int64_t m_lastDueFrame = 0;
};

}  // namespace platform
