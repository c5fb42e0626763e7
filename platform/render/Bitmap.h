#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Pixels in memory: 8-bit RGBA, the top row first, with the colour already multiplied by alpha.
class Bitmap {
public:
    struct Pixel {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;

        bool operator==(const Pixel&) const = default;
    };

    Bitmap() = default;
    /// A transparent picture.
    Bitmap(int width, int height);

    /// These throw when the bytes are not a picture of that kind. An SVG given no size is drawn at its own.
    static Bitmap DecodePng(std::string_view bytes);
    static Bitmap DrawSvg(std::string_view text, int width = 0, int height = 0);

    /// Throws when the file cannot be written.
    void SavePng(const std::string& path) const;

    /// Half as wide and high, rounded up; each pixel is the mean of the four it replaces.
    Bitmap Halved() const;
    void FlipVertically();

    int width() const { return _width; }
    int height() const { return _height; }
    Pixel& At(int x, int y) { return _pixels[y * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[y * _width + x]; }
    Pixel* data() { return _pixels.data(); }
    const Pixel* data() const { return _pixels.data(); }

    bool operator==(const Bitmap&) const = default;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace Platform
