#pragma once
// TileMap<T>: a two-dimensional grid of tiles, width x height, every tile T{} at first.

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace kel::game::map {

template <class T>
class TileMap {
public:
    // A grid of the size; a negative extent gives an empty grid.
    TileMap(int a_width, int a_height)
        : m_width(a_width > 0 && a_height > 0 ? a_width : 0),
          m_height(a_width > 0 && a_height > 0 ? a_height : 0),
          m_tiles(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height)) {}

    [[nodiscard]] int Width() const noexcept { return m_width; }
    [[nodiscard]] int Height() const noexcept { return m_height; }

    // The tile at (x, y); none outside the grid.
    [[nodiscard]] std::optional<T> Get(int a_x, int a_y) const {
        if (!inside(a_x, a_y)) {
            return std::nullopt;
        }
        return m_tiles[index(a_x, a_y)];
    }
    // Stores the tile at (x, y); false outside the grid.
    bool Insert(int a_x, int a_y, T a_tile) {
        if (!inside(a_x, a_y)) {
            return false;
        }
        m_tiles[index(a_x, a_y)] = std::move(a_tile);
        return true;
    }

private:
    [[nodiscard]] bool inside(int a_x, int a_y) const noexcept {
        return a_x >= 0 && a_y >= 0 && a_x < m_width && a_y < m_height;
    }
    [[nodiscard]] std::size_t index(int a_x, int a_y) const noexcept {
        return static_cast<std::size_t>(a_y) * static_cast<std::size_t>(m_width) +
               static_cast<std::size_t>(a_x);
    }

    int m_width;
    int m_height;
    std::vector<T> m_tiles;
};

}  // namespace kel::game::map
