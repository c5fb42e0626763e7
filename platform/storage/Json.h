#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/fields/Data.h"

/// JSON text to and from `Data`. Any thread may use it. For objects, go through their field tables:
///
///     std::string text = Json::Write(WriteFields(TypeOf<Score>(), SelfOf(&score)));
///     ReadFields(Json::Parse(text), TypeOf<Score>(), SelfOf(&score), {.skipsUnknown = true});
namespace Platform::Json {

/// Throws a `DataError` for text that is not JSON.
Data Parse(std::string_view text);

/// What a damaged text that starts one object still holds whole: an object of the members before the damage, as a
/// file that was cut short or hand-edited wrongly has. Nothing when there is no such member, or the text is sound.
///
///     {"consent": "granted", "visits": 3,}   gives   {"consent": "granted", "visits": 3}
std::optional<Data> LeadingMembers(std::string_view text);

enum class Layout { OneLine, Indented };

std::string Write(const Data& data, Layout layout = Layout::OneLine);

/// The most that a JSON file of the data folder may hold. An honest one holds a few kilobytes.
constexpr size_t kLargestFile = 4 << 20;

/// For an optional file that holds one object and that a person may have edited. Hands the object to `read`, which may
/// throw a `DataError`. A file that is unreadable, malformed or larger than `kLargestFile` gets a warning that names
/// it.
void ReadOptional(const std::string& path, const std::function<void(const Data&)>& read);

/// The same, giving what `read` makes of the object, or else a default `T`.
template <class T, class Read>
T LoadOptional(const std::string& path, Read read) {
    T value{};
    ReadOptional(path, [&](const Data& map) { value = read(map); });
    return value;
}

}  // namespace Platform::Json
