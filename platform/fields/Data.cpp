/*
 * Represents data as a tree of scalars, lists and maps. A scalar keeps its spelling, and is parsed
 * only when one of the `As` methods asks for a type. A map is a list of items that each carry
 * their own key, which keeps their order. A conversion that fails throws a `DataError`, with the
 * file and line where they are known.
 */
#include "platform/fields/Data.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Platform {
namespace {

template <class Number>
Number Parse(const Data& data, std::string_view what) {
    Number value{};
    const char* end = data.text.data() + data.text.size();
    const auto [stop, error] = std::from_chars(data.text.data(), end, value);
    // The whole text must be used up: "12abc" fails, and so does "1.5" as a whole number.
    // `from_chars` accepts "inf" and "nan", so these are refused separately.
    if (!data.isScalar() || error != std::errc{} || stop != end || !std::isfinite(value)) {
        data.FailExpecting(what);
    }
    return value;
}

template <class Number>
Data Spell(Number value) {
    return std::isfinite(value) ? Data{Data::Kind::Number, fmt::format("{}", value)} : Data{};
}

}  // namespace

Data Data::Bool(bool value) {
    return {Kind::Bool, value ? "true" : "false"};
}

Data Data::Integer(int64_t value) {
    return Spell(value);
}

// Kept apart from the double version because of the spelling: 0.1f gives "0.1", but widened to a
// double it would give "0.10000000149011612".
Data Data::Number(float value) {
    return Spell(value);
}

Data Data::Number(double value) {
    return Spell(value);
}

Data Data::Text(std::string value) {
    return {Kind::Text, std::move(value)};
}

Data Data::List(std::vector<Data> items) {
    return {.kind = Kind::List, .items = std::move(items)};
}

Data Data::Map() {
    return {Kind::Map};
}

const Data* Data::Find(std::string_view name) const {
    // The result points into `items`, so adding to them can leave it dangling.
    for (const Data& item : items) {
        if (item.key == name) {
            return &item;
        }
    }
    return nullptr;
}

Data& Data::Set(std::string name, Data value) {
    value.key = std::move(name);
    // A name already present has its value replaced in place, so names set this way stay unique
    // and keep their position.
    for (Data& item : items) {
        if (item.key == value.key) {
            item = std::move(value);
            return *this;
        }
    }
    items.push_back(std::move(value));
    return *this;
}

bool Data::AsBool() const {
    if (text != "true" && text != "false") {
        FailExpecting("true or false");
    }
    return text == "true";
}

int Data::AsInt() const {
    return Parse<int>(*this, "a whole number");
}

int64_t Data::AsInt64() const {
    return Parse<int64_t>(*this, "a whole number");
}

float Data::AsFloat() const {
    return Parse<float>(*this, "a number");
}

double Data::AsDouble() const {
    return Parse<double>(*this, "a number");
}

const std::string& Data::AsText() const {
    if (!isScalar()) {
        FailExpecting("a text");
    }
    return text;
}

const std::vector<Data>& Data::AsList() const {
    if (!isList()) {
        FailExpecting("a list");
    }
    return items;
}

const std::vector<Data>& Data::AsMap() const {
    if (!isMap()) {
        FailExpecting("a map of names and values");
    }
    return items;
}

int Data::AsChoice(const std::vector<std::string>& names) const {
    // Gives the position in `names`: with "Low" and "High", "High" is 1. Case matters.
    const auto found = std::ranges::find(names, text);
    if (found == names.end()) {
        FailExpecting(fmt::format("one of {}", fmt::join(names, ", ")));
    }
    return static_cast<int>(found - names.begin());
}

// Always throws; the conversions count on not getting control back.
void Data::Fail(std::string_view message) const {
    throw DataError(file ? fmt::format("{}:{}: {}", *file, line, message) : std::string(message));
}

void Data::FailExpecting(std::string_view what) const {
    const std::string found = isNull()   ? "nothing"
                              : isList() ? fmt::format("a list of {}", items.size())
                              : isMap()  ? "a map"
                                         : fmt::format("\"{}\"", text);
    // Reads, for example: expected a number for speed, found "fast".
    Fail(fmt::format("expected {}{}{}, found {}", what, key.empty() ? "" : " for ", key, found));
}

}  // namespace Platform
