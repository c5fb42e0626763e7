#include "platform/render/private/Atlas.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace Platform {
namespace {

constexpr int kSize = 2048;
constexpr int kLeastHeight = kSize / 2;  ///< Enough for a small screen, and 8 MB less than the whole.
constexpr int kGrowth = kSize / 4;       ///< 4 MB.
/// A busy screen shows pictures and letters at several levels, and shelves leave gaps: at 1280x720 the home screen
/// needs more than 2048x1024 and less than 2048x1536.
constexpr int64_t kTexelsPerScreenPixel = 3;
/// Filling up again within this long of being emptied means that the screen needs more room: clearing at every
/// frame would paint every picture anew. Counted in time, not in pictures, since tools draw only now and then.
constexpr double kSecondsWorthAFill = 1.;
constexpr int kShelfStep = 16;  ///< Shelves come in multiples of this height, so that similar pictures share one.

/// With its edge pixels repeated all round, so that smooth filtering never reads a neighbour.
Bitmap Padded(const Bitmap& bitmap) {
    Bitmap padded(bitmap.width() + 2, bitmap.height() + 2);
    for (int y = 0; y < padded.height(); ++y) {
        for (int x = 0; x < padded.width(); ++x) {
            padded.At(x, y) = bitmap.At(Clamp(x - 1, 0, bitmap.width() - 1), Clamp(y - 1, 0, bitmap.height() - 1));
        }
    }
    return padded;
}

}  // namespace

// Sized once before anything is drawn, since a texture that has been drawn from lives on in the driver for a while
// after it is deleted, and growing then holds the old and the new at once.
void Atlas::FitScreen(Vector2Int screen) {
    if (!_texture) {
        const int64_t texels = kTexelsPerScreenPixel * screen.x * screen.y;
        const auto steps = static_cast<int>((texels / kSize + kGrowth - 1) / kGrowth);
        Allocate(Clamp(steps * kGrowth, kLeastHeight, kSize));
        Clear();
    }
}

void Atlas::MakeRoom() {
    if (_height < kSize && Clock::unscaledTime() - _clearedAt < kSecondsWorthAFill) {
        Allocate(_height + kGrowth);
    }
    Clear();
}

void Atlas::Bind() {
    FitScreen({});
    glBindTexture(GL_TEXTURE_2D, *_texture);
}

void Atlas::Allocate(int height) {
    _height = height;
    Gl::Allocate(_texture.emplace(), GL_RGBA8, kSize, height);
}

void Atlas::Clear() {
    _clearedAt = Clock::unscaledTime();
    _entries.clear();
    _shelves.clear();
    Bitmap white(1, 1);
    white.At(0, 0) = {255, 255, 255, 255};
    const Vector2 middle = Store(white)->center();
    _white = Rect::Between(middle, middle);
}

std::optional<Rect> Atlas::Place(const Texture* texture, int level) {
    if (!texture) {
        return _white;
    }
    Entry& entry = _entries[{texture, level}];
    if (entry.lifetime != texture->lifetime()) {
        std::optional<Rect> area = _white;  // What a damaged picture shows, after one error.
        RunGuarded(texture, [&] { area = Store(texture->Paint(level)); });
        if (!area) {
            return std::nullopt;
        }
        entry = {texture->lifetime(), *area};
    }
    return entry.area;
}

std::optional<Rect> Atlas::Store(const Bitmap& bitmap) {
    const Bitmap padded = Padded(bitmap);
    Shelf* shelf = FindShelf(padded.width(), (padded.height() + kShelfStep - 1) / kShelfStep * kShelfStep);
    if (!shelf) {
        return std::nullopt;
    }
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, shelf->usedWidth, shelf->y, padded.width(), padded.height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, padded.data());
    const Vector2 topLeft = Vector2{shelf->usedWidth + 1, shelf->y + 1} / Vector2{kSize, _height};
    const Vector2 size = Vector2{bitmap.width(), bitmap.height()} / Vector2{kSize, _height};
    shelf->usedWidth += padded.width();
    return Rect{topLeft.x, topLeft.y + size.y, size.x, -size.y};
}

Atlas::Shelf* Atlas::FindShelf(int width, int height) {
    for (Shelf& shelf : _shelves) {
        if (shelf.height >= height && shelf.height < 2 * height && shelf.usedWidth + width <= kSize) {
            return &shelf;
        }
    }
    const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    return top + height <= _height ? &_shelves.emplace_back(Shelf{top, height}) : nullptr;
}

}  // namespace Platform
