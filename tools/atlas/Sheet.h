#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hearthline {

/// Rows of 8-bit pixels, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<std::uint8_t> bytes;

    Picture() = default;
    Picture(int width, int height, int channels);

    static Picture Read(const std::string& path);
    /// Writes it in the game's own format, with the smaller mips that a texture shrinks through if asked.
    void WriteMips(const std::string& path, bool withMipmaps) const;

    std::uint8_t* At(int x, int y) { return &bytes[Offset(x, y)]; }
    const std::uint8_t* At(int x, int y) const { return &bytes[Offset(x, y)]; }

private:
    std::size_t Offset(int x, int y) const;
};

/// Pictures packed side by side into one.
struct Sheet {
    struct Place {
        int x = 0;
        int y = 0;
    };

    Picture picture;
    /// The top left corner of each packed picture, in the order they were given.
    std::vector<Place> places;

    /// Each picture's edge is repeated over `margin` pixels, so that filtering never reaches a neighbour.
    static Sheet Pack(const std::vector<Picture>& pictures, int width, int margin);
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);

}  // namespace hearthline
