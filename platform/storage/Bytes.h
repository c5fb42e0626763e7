#pragma once

#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace Platform {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from files as they lie in memory");

/// Appends a little-endian number. Name its type, so that the width shows: `AppendBytes<int32_t>(bytes, count)`.
template <class Number>
void AppendBytes(std::string& bytes, std::type_identity_t<Number> value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

/// Walks through little-endian binary data, and throws std::runtime_error rather than read past its end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : _rest(bytes) {}

    std::string_view Take(size_t count) {
        if (count > _rest.size()) {
            throw std::runtime_error("the data ends too early");
        }
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return taken;
    }

    template <class Number>
    Number Read() {
        Number value;
        std::memcpy(&value, Take(sizeof(value)).data(), sizeof(value));
        return value;
    }

private:
    std::string_view _rest;
};

}  // namespace Platform
