#pragma once

#include <map>
#include <optional>

#include "platform/math/Rect.h"
#include "platform/math/Vector.h"
#include "platform/render/Texture.h"
#include "platform/render/private/Gl.h"

namespace Platform {

/// One large texture that holds every picture and letter in use, packed on shelves as they are first drawn.
class Atlas {
public:
    /// Takes as much room as a screen of that size is likely to fill, the first time. Until then, and at the first
    /// `Place` without it, it takes the least.
    void FitScreen(Vector2Int screen);

    /// Where the picture lies, in texture coordinates with y running from its bottom to its top; null stands for plain
    /// white. Nothing when there is no room left: draw what uses the atlas, `MakeRoom`, and ask again.
    std::optional<Rect> Place(const Texture* texture, int level);

    /// Forgets every picture. If it filled up soon after it was last emptied, it also grows a step.
    void MakeRoom();
    void Bind();

private:
    struct Entry {
        Lifetime lifetime;  ///< Another texture may come to live at the same address.
        Rect area;
    };

    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    void Allocate(int height);
    void Clear();
    std::optional<Rect> Store(const Bitmap& bitmap);
    Shelf* FindShelf(int width, int height);

    std::optional<Gl::Texture> _texture;
    int _height = 0;
    double _clearedAt = 0.;  ///< Unscaled seconds.
    std::map<std::pair<const Texture*, int>, Entry> _entries;
    std::vector<Shelf> _shelves;
    Rect _white;
};

}  // namespace Platform
