#include "platform/render/private/Atlas.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace Platform {
namespace {

constexpr int kSize = 2048;
constexpr int kFirstHeight = kSize / 2;      ///< Enough for a small screen, and 8 MB less.
constexpr int64_t kUsesWorthAFill = 20'000;  ///< About a second of a busy screen.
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

Atlas::Atlas() {
    Allocate(kFirstHeight);
    Clear();
}

void Atlas::MakeRoom() {
    if (_height < kSize && _usesSinceClear < kUsesWorthAFill) {
        Allocate(kSize);
    }
    Clear();
}

void Atlas::Allocate(int height) {
    _height = height;
    Gl::Allocate(_texture.emplace(), GL_RGBA8, kSize, height);
}

void Atlas::Clear() {
    _usesSinceClear = 0;
    _entries.clear();
    _shelves.clear();
    Bitmap white(1, 1);
    white.At(0, 0) = {255, 255, 255, 255};
    const Vector2 middle = Store(white)->center();
    _white = Rect::Between(middle, middle);
}

std::optional<Rect> Atlas::Place(const Texture* texture, int level) {
    ++_usesSinceClear;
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
