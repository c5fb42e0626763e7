#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/math/Scalar.h"

namespace Platform {
namespace {

constexpr int kCoarsestLevel = 4;
constexpr float kLargestPainting = 1000.f;  ///< Pixels along the longer side; it fits the atlas at its first size.

int FinestLevelThatFits(int width, int height) {
    return static_cast<int>(std::ceil(std::log2(static_cast<float>(std::max(width, height)) / kLargestPainting)));
}

int ReadBigEndian(std::string_view bytes) {
    int value = 0;
    for (const char byte : bytes) {
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

}  // namespace

Texture::Texture(int width, int height, int finestLevel, int coarsestLevel, Paintbrush paint)
    : _width(width),
      _height(height),
      _finestLevel(finestLevel),
      _coarsestLevel(coarsestLevel),
      _paint(std::move(paint)) {}

std::unique_ptr<Texture> Texture::FromPng(std::string bytes) {
    // The size stands in the header, so a picture that is never drawn is never decoded.
    constexpr size_t kSizeOffset = 16;
    const std::string_view file = bytes;
    const bool hasHeader = file.size() >= kSizeOffset + 8 && file.starts_with("\x89PNG");
    const int width = hasHeader ? ReadBigEndian(file.substr(kSizeOffset, 4)) : 0;
    const int height = hasHeader ? ReadBigEndian(file.substr(kSizeOffset + 4, 4)) : 0;
    if (width <= 0 || height <= 0) {
        throw std::runtime_error("not a PNG picture");
    }
    const int finest = std::max(0, FinestLevelThatFits(width, height));
    bytes.shrink_to_fit();  // Kept for the run; reading a file leaves up to as much room again.
    return std::make_unique<Texture>(width, height, finest, finest + kCoarsestLevel,
                                     [bytes = std::move(bytes)](int level) {
                                         Bitmap bitmap = Bitmap::DecodePng(bytes);
                                         for (; level > 0; --level) {
                                             bitmap = bitmap.Halved();
                                         }
                                         return bitmap;
                                     });
}

std::unique_ptr<Texture> Texture::FromSvg(std::string text) {
    const Bitmap natural = Bitmap::DrawSvg(text);
    const int width = natural.width();
    const int height = natural.height();
    const int finest = FinestLevelThatFits(width, height);
    auto paint = [text = std::move(text), width, height](int level) {
        const auto scaled = [level](int length) { return std::max(1, static_cast<int>(std::ldexp(length, -level))); };
        return Bitmap::DrawSvg(text, scaled(width), scaled(height));
    };
    return std::make_unique<Texture>(width, height, finest, std::max(finest, kCoarsestLevel), std::move(paint));
}

int Texture::LevelFor(float zoom) const {
    constexpr float kTolerance = 0.1f;  // A picture shown a hair larger than a level does not need the next one.
    const float level = std::floor(kTolerance - std::log2(zoom));
    return static_cast<int>(Clamp(level, static_cast<float>(_finestLevel), static_cast<float>(_coarsestLevel)));
}

}  // namespace Platform
