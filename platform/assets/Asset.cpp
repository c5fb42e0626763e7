/*
 * Works out an asset's name from its path.
 */
#include "platform/assets/Asset.h"

namespace Platform {

std::string Asset::name() const {
    // Without a slash, rfind returns npos, and adding 1 wraps to 0, which keeps the whole path.
    const std::string file = _path.substr(_path.rfind('/') + 1);
    return file.substr(0, _isImported ? file.rfind('.') : file.size());
}

}  // namespace Platform
