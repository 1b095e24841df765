#pragma once
// Asset: the base of everything the asset catalogue hands out by address (templates,
// pictures, audio clips, timelines, animation clips, materials, fonts and the
// library's own data assets). Assets are shared and never change after they are made.

#include <string>
#include <utility>

namespace platform {

class Asset {
public:
    explicit Asset(std::string a_name) : m_name(std::move(a_name)) {}
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    [[nodiscard]] const std::string& Name() const noexcept { return m_name; }

private:
    std::string m_name;
};

}  // namespace platform
