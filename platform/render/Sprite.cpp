/*
 * Imports PNG and SVG files as sprites and checks that every loaded sprite has a texture to show.
 */
#include "platform/render/Sprite.h"

#include <fstream>
#include <sstream>

#include "platform/fields/Fields.h"

namespace Platform {
namespace {

template <auto Decode>
std::unique_ptr<Asset> Import(const std::string& file) {
    std::ostringstream bytes;
    // A file that cannot be opened gives no bytes, which `FromPng` refuses.
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return std::make_unique<Sprite>(Decode(std::move(bytes).str()));
}

const Registration<Sprite> kRegistration;
const AssetImporter kPngImporter(".png", Import<Texture::FromPng>);
const AssetImporter kSvgImporter(".svg", Import<Texture::FromSvg>);

}  // namespace

void Sprite::Describe(Fields<Sprite>& fields) {
    fields.Add("_picture", &Sprite::_picture);
    fields.Add("_border", &Sprite::_border);
    fields.Add("_pivot", &Sprite::_pivot);
    fields.Add("_pixelsPerUnit", &Sprite::_pixelsPerUnit);
}

Bounds Sprite::bounds() const {
    // With the default pivot and scale, 200 by 100 pixels span -1 to 1 by -0.5 to 0.5.
    const Vector2 units = size() / _pixelsPerUnit;
    return {{-_pivot * units, 0.f}, {(1.f - _pivot) * units, 0.f}};
}

void Sprite::OnLoaded() {
    // `texture()` follows both pointers unchecked, so neither may be empty after loading.
    if (!_picture || !_picture->_texture) {
        throw std::runtime_error("a sprite starts from a PNG or SVG file: name one under use");
    }
}

}  // namespace Platform
