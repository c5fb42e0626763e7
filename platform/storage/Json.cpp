/*
 * Converts between JSON text and Data trees, with the library's ordered value as the step between,
 * so that members keep their order. Parse limits the nesting and turns the library's errors into
 * DataError. LeadingMembers rescues the start of a damaged object by cutting the text and parsing
 * it again, and ReadOptional reads a whole file, logging a warning where it cannot be used.
 */
#include "platform/storage/Json.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace Platform::Json {
namespace {

using Value = nlohmann::ordered_json;

/// Far beyond any honest file, and far short of the stack.
constexpr int kDeepestNesting = 64;

// Numbers are kept as text, so a large integer such as 9007199254740993 is not rounded by a trip
// through double.
Data ToData(const Value& value) {
    if (value.is_structured()) {
        Data data = value.is_array() ? Data::List() : Data::Map();
        for (const auto& item : value.items()) {
            data.items.push_back(ToData(item.value()));
            data.items.back().key = data.isMap() ? item.key() : "";
        }
        return data;
    }
    return value.is_string()    ? Data::Text(value.get<std::string>())
           : value.is_boolean() ? Data::Bool(value.get<bool>())
           : value.is_number()  ? Data{Data::Kind::Number, value.dump()}
                                : Data{};
}

Value FromData(const Data& data) {
    Value value;
    switch (data.kind) {
        case Data::Kind::Null:
            break;
        case Data::Kind::Bool:
            return data.AsBool();
        case Data::Kind::Number:
            // Number text that is not valid JSON goes through double instead.
            return Value::accept(data.text) ? Value::parse(data.text) : Value(data.AsDouble());
        case Data::Kind::Text:
            return data.text;
        case Data::Kind::List:
            // Set before the loop, since an empty list would otherwise be written as null.
            value = Value::array();
            for (const Data& item : data.items) {
                value.push_back(FromData(item));
            }
            break;
        case Data::Kind::Map:
            value = Value::object();
            for (const Data& item : data.items) {
                // If a key occurs twice, the later item replaces the value of the earlier one.
                value[item.key] = FromData(item);
            }
            break;
    }
    return value;
}

// Runs during parsing, so the throw comes before ToData can recurse into the tree. Returning true
// keeps the value; false would drop it.
bool RefuseDeepNesting(int depth, Value::parse_event_t, Value&) {
    if (depth > kDeepestNesting) {
        throw DataError("the JSON is nested too deeply");
    }
    return true;
}

}  // namespace

Data Parse(std::string_view text) {
    try {
        return ToData(Value::parse(text, RefuseDeepNesting));
    } catch (const Value::exception& failure) {
        // Without a space, find gives npos, and adding 1 wraps to 0, which keeps the whole
        // message.
        const std::string_view message = failure.what();  // It starts with the library's own code in brackets.
        throw DataError(std::string(message.substr(message.find(' ') + 1)));
    }
}

// Returns nothing for sound text too, as there is nothing to rescue. From {"a":1,"b":tru it cuts
// at the comma, closes the brace and returns "a" alone.
std::optional<Data> LeadingMembers(std::string_view text) {
    size_t damage = 0;
    try {
        [[maybe_unused]] const Value sound = Value::parse(text, RefuseDeepNesting);
        return std::nullopt;
    } catch (const Value::parse_error& failure) {
        damage = failure.byte;  // Counted from 1, at the first byte that fits no JSON.
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // The last comma between two members of the outer object before the damage: all before it is whole.
    std::optional<size_t> lastComma;
    // At depth 1 the scan is directly inside the outer bracket, so commas of nested values do not
    // count.
    int depth = 0;
    bool isInText = false;
    // `damage` counts from 1, so the scan stops just before the damaged byte: for 10, the last
    // index is 8.
    for (size_t at = 0; at + 1 < damage && at < text.size(); ++at) {
        const char c = text[at];
        if (isInText) {
            // Steps over the escaped character, so that \" does not end the text.
            at += c == '\\' ? 1 : 0;
            isInText = c != '"';
        } else if (c == '"') {
            isInText = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 1) {
            lastComma = at;
        }
    }
    if (!lastComma) {
        return std::nullopt;
    }
    try {
        // The comma is left out because JSON allows none before a closing brace. An outer list
        // fails to parse with this brace and gives nothing.
        Data data = Parse(std::string(text.substr(0, *lastComma)) + "}");
        return data.isMap() ? std::optional<Data>(std::move(data)) : std::nullopt;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

std::string Write(const Data& data, Layout layout) {
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    return FromData(data).dump(layout == Layout::Indented ? 2 : -1, ' ', false, Value::error_handler_t::replace);
}

// A missing file is passed over silently, without calling `read`. A std::runtime_error from `read`
// is logged as well, but whatever it had set by then stays set.
void ReadOptional(const std::string& path, const std::function<void(const Data&)>& read) {
    std::optional<std::string> text;
    try {
        text = Files::Read(path, kLargestFile);
    } catch (const std::runtime_error& failure) {  // It names the file.
        Log::Warning("{}; using the defaults", failure.what());
        return;
    }
    try {
        if (text) {
            const Data data = Parse(*text);
            if (!data.isMap()) {
                data.FailExpecting("one object");
            }
            read(data);
        }
    } catch (const std::runtime_error& failure) {
        Log::Warning("{}: {}; using the defaults", path, failure.what());
    }
}

}  // namespace Platform::Json
