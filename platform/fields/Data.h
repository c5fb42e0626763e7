#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// What is wrong with a data file, as "file:line: what is wrong".
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A tree of values as YAML or JSON holds them, each of which knows where it was written.
struct Data {
    enum class Kind { Null, Bool, Number, Text, List, Map };

    Kind kind = Kind::Null;
    std::string text;         ///< A single value as it is spelled, whatever its kind.
    std::vector<Data> items;  ///< Of a list or a map, in order.
    std::string key;          ///< Its name in the map that holds it.
    std::shared_ptr<const std::string> file;
    int line = 0;

    static Data Bool(bool value);
    static Data Integer(int64_t value);

    /// Null for a value that is not finite.
    static Data Number(float value);
    static Data Number(double value);
    static Data Text(std::string value);
    static Data List(std::vector<Data> items = {});
    static Data Map();

    bool isNull() const { return kind == Kind::Null; }
    bool isList() const { return kind == Kind::List; }
    bool isMap() const { return kind == Kind::Map; }
    bool isScalar() const { return !isNull() && !isList() && !isMap(); }

    /// A map's entry; null when there is none.
    const Data* Find(std::string_view name) const;

    /// Adds or replaces a map's entry, and returns the map.
    Data& Set(std::string name, Data value);

    // Each of these throws a `DataError` for a value of another kind. A text that spells such a value will do.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;
    const std::vector<Data>& AsList() const;
    const std::vector<Data>& AsMap() const;

    /// Which of the names it is, counting from 0. Any other value throws a `DataError` that lists them.
    int AsChoice(const std::vector<std::string>& names) const;

    /// Throws a `DataError` that starts with this value's file and line.
    [[noreturn]] void Fail(std::string_view message) const;

    /// Fails with "expected <what>, found ...".
    [[noreturn]] void FailExpecting(std::string_view what) const;
};

}  // namespace Platform
