#pragma once

#include "platform/assets/Asset.h"

namespace Platform {

/// The content of a `.bytes` file under `assets/`, as it is.
class TextAsset final : public Asset {
public:
    explicit TextAsset(std::string bytes) : _bytes(std::move(bytes)) {}

    const std::string& bytes() const { return _bytes; }

private:
    std::string _bytes;
};

}  // namespace Platform
