/*
 * Reads pictures from memory, writes them as PNG, and halves or flips them. Both decoders go
 * through `ToBitmap`, which multiplies the colours by alpha; `SavePng` divides them again on the
 * way out. Failures in reading and writing are thrown as `std::runtime_error`.
 */
#include "platform/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream Open(std::string_view bytes) {
    // The stream reads the bytes in place without copying them, so they must outlive it. SDL
    // returns null for a size of 0.
    Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream) {
        throw std::runtime_error("the picture is empty");
    }
    return stream;
}

Bitmap ToBitmap(const Surface& decoded) {
    // A failed decode arrives here as null and is passed on, so that one check covers both
    // decoding and conversion.
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) {
        throw std::runtime_error(fmt::format("not a readable picture ({})", SDL_GetError()));
    }
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by `pitch`, because a surface may pad them beyond four bytes a pixel.
        const auto* in = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, in += 4) {
            const auto weigh = [in](int channel) {
                // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255,
                // which is 100.
                return static_cast<std::uint8_t>((in[channel] * in[3] + 127) / 255);
            };
            bitmap.At(x, y) = {weigh(0), weigh(1), weigh(2), in[3]};
        }
    }
    return bitmap;
}

}  // namespace

Bitmap::Bitmap(int width, int height) : _width(width), _height(height), _pixels(width * height) {}

Bitmap Bitmap::DecodePng(std::string_view bytes) {
    // The temporary stream lives until the whole expression is done, so it is closed only after
    // decoding.
    return ToBitmap(Surface(IMG_LoadPNG_RW(Open(bytes).get()), SDL_FreeSurface));
}

Bitmap Bitmap::DrawSvg(std::string_view text, int width, int height) {
    return ToBitmap(Surface(IMG_LoadSizedSVG_RW(Open(text).get(), width, height), SDL_FreeSurface));
}

void Bitmap::SavePng(const std::string& path) const {
    // PNG stores colours not multiplied by alpha, so a copy is converted and the bitmap stays as
    // it is.
    std::vector<Pixel> straight = _pixels;
    for (Pixel& pixel : straight) {
        // Alpha 0 would divide by zero, and such a pixel has no colour left to restore.
        if (pixel.a != 0) {
            const auto restore = [&](int value) {
                // Rounding can lose a little: the 100 from above, at alpha 128, comes back as 199.
                // The limit keeps a colour greater than its alpha from wrapping round.
                return static_cast<std::uint8_t>(std::min(255, value * 255 / pixel.a));
            };
            pixel = {restore(pixel.r), restore(pixel.g), restore(pixel.b), pixel.a};
        }
    }
    // The surface borrows the pixels of `straight`, which is declared first and so outlives it.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), _width, _height, 32, _width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("{}: cannot write the picture ({})", path, SDL_GetError()));
    }
}

Bitmap Bitmap::Halved() const {
    // Odd sizes round up: a width of 5 gives 3, and the last column averages column 4 with itself,
    // because `right` is held at the edge.
    Bitmap half((_width + 1) / 2, (_height + 1) / 2);
    for (int y = 0; y < half._height; ++y) {
        const int below = std::min(2 * y + 1, _height - 1);
        for (int x = 0; x < half._width; ++x) {
            const int right = std::min(2 * x + 1, _width - 1);
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                // The 2 rounds the mean of four to the nearest. Since colours are already weighted
                // by alpha, clear pixels don't tint the result.
                return static_cast<std::uint8_t>((At(2 * x, 2 * y).*channel + At(right, 2 * y).*channel +
                                                  At(2 * x, below).*channel + At(right, below).*channel + 2) /
                                                 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

void Bitmap::FlipVertically() {
    // Stopping at half the height keeps rows from being swapped back; with an odd height the
    // middle row stays put.
    for (int y = 0; y < _height / 2; ++y) {
        std::swap_ranges(&At(0, y), &At(0, y) + _width, &At(0, _height - 1 - y));
    }
}

}  // namespace Platform
