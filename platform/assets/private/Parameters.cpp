/*
 * Works out the parameter references inside a `Data` tree. `Substitute` copies the tree, and
 * `SubstituteIn` goes through the copy depth first, choosing by how each text begins: `=` hands it
 * to `Arithmetic`, `$` swaps in the whole value, and other text has its `${name}` parts filled in.
 * All three routes look names up through `Value`, which reports failures against the `Data` that
 * asked. `Arithmetic` computes while it parses, eating `_rest` from the front, so its methods must
 * run in the order of the text.
 */
#include "platform/assets/private/Parameters.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>

#include "platform/math/Scalar.h"

namespace Platform {
namespace {

// The dot lets `size.y` and `0.5` each come out as one word. The cast is needed because `isalnum`
// is undefined for negative characters.
bool IsNameCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_' || character == '.';
}

/// Works out `+ - * / %`, brackets, `sin` and `cos` (of degrees), `floor` and `abs`, over numbers and parameters.
class Arithmetic {
public:
    // Drops the leading `=`. `_rest` views the source's own text, which must stay unchanged until
    // `Evaluate` is done.
    Arithmetic(const Data& source, const Parameters& parameters)
        : _source(source), _parameters(parameters), _rest(std::string_view(source.text).substr(1)) {}

    double Evaluate() {
        const double value = Sum();
        // Leftover text fails, as the second number in `= 1 2` does, and so does a result such as
        // that of `= 1 / 0`.
        if (Peek() != '\0' || !std::isfinite(value)) {
            Fail();
        }
        return value;
    }

private:
    double Sum() {
        double value = Product();
        while (Peek() == '+' || Peek() == '-') {
            // The comma operator eats the minus before `Product` reads on. Terms add up from the
            // left, so `8 - 2 - 1` goes 8, 6, 5.
            value += Take('+') ? Product() : (Take('-'), -Product());
        }
        return value;
    }

    double Product() {
        double value = Factor();
        while (true) {
            if (Take('*')) {
                value *= Factor();
            } else if (Take('/')) {
                value /= Factor();
            } else if (Take('%')) {
                // `fmod` keeps the sign of the left side: `-7 % 3` is -1.
                value = std::fmod(value, Factor());
            } else {
                return value;
            }
        }
    }

    double Factor() {
        if (Take('-')) {
            return -Factor();
        }
        if (Take('$')) {
            return _parameters.Value(Word(), _source).AsDouble();
        }
        if (Take('(')) {
            const double value = Sum();
            return Take(')') ? value : Fail();
        }
        const std::string_view word = Word();
        double number = 0.;
        // The whole word must be a number, so `2x` is not one. The test for an empty word matters,
        // since `from_chars` stops at the end of an empty range too, and `= 1 +` would pass as 1 +
        // 0.
        if (!word.empty() && std::from_chars(word.begin(), word.end(), number).ptr == word.end()) {
            return number;
        }
        // A function takes a single factor: `sin 30 * 2` is (sin 30) * 2, which is 1.
        return word == "sin"     ? std::sin(Factor() * kRadiansPerDegree)
               : word == "cos"   ? std::cos(Factor() * kRadiansPerDegree)
               : word == "floor" ? std::floor(Factor())
               : word == "abs"   ? std::abs(Factor())
                                 : Fail();
    }

    std::string_view Word() {
        size_t length = 0;
        while (length < _rest.size() && IsNameCharacter(_rest[length])) {
            ++length;
        }
        const std::string_view word = _rest.substr(0, length);
        _rest.remove_prefix(length);
        return word;
    }

    char Peek() {
        while (_rest.starts_with(' ')) {
            _rest.remove_prefix(1);
        }
        return _rest.empty() ? '\0' : _rest.front();
    }

    bool Take(char wanted) {
        const bool isThere = Peek() == wanted;
        // Removes one character or none, as the bool converts to 1 or 0.
        _rest.remove_prefix(isThere);
        return isThere;
    }

    [[noreturn]] double Fail() const { _source.FailExpecting("arithmetic such as = $size.y / 2 + 1"); }

    const Data& _source;
    const Parameters& _parameters;
    std::string_view _rest;
};

}  // namespace

void Parameters::Define(std::string name, Data value) {
    _values.Set(std::move(name), std::move(value));
}

Data Parameters::Substitute(const Data& data) const {
    Data copy = data;
    SubstituteIn(copy);
    return copy;
}

const Data& Parameters::Value(std::string_view name, const Data& asker) const {
    const size_t dot = name.find('.');
    const Data* value = _values.Find(name.substr(0, dot));
    if (!value) {
        asker.Fail(fmt::format("${} is not among this file's `params:`", name.substr(0, dot)));
    }
    if (dot == std::string_view::npos) {
        return *value;
    }
    // For `size.y` the dot is at 4 and the length is 6, so `y` gives axis 1. A longer or unknown
    // suffix gives `npos`, which fails the range check below. A plain number answers for each axis
    // with itself.
    const size_t axis = name.size() == dot + 2 ? std::string_view("xyz").find(name.back()) : std::string_view::npos;
    if (value->kind == Data::Kind::Number && axis != std::string_view::npos) {
        return *value;
    }
    if (!value->isList() || axis >= value->items.size()) {
        asker.Fail(fmt::format("${} has no such part", name));
    }
    return value->items[axis];
}

void Parameters::SubstituteIn(Data& data) const {
    // Items go first, so a value put in place of this text further down is not itself searched for
    // references.
    for (Data& item : data.items) {
        SubstituteIn(item);
    }
    if (data.kind != Data::Kind::Text) {
        return;
    }
    if (data.text.starts_with('=')) {
        data.text = fmt::format("{:.7g}", Arithmetic(data, *this).Evaluate());
        data.kind = Data::Kind::Number;
    } else if (data.text.size() > 1 && data.text[0] == '$' && data.text[1] != '{') {
        Data value = Value(std::string_view(data.text).substr(1), data);
        // The entry keeps its own key: `at: $place` is still `at`, whatever key the parameter was
        // stored under.
        value.key = std::move(data.key);
        data = std::move(value);
    } else {
        size_t start = 0;
        while ((start = data.text.find("${", start)) != std::string::npos) {
            const size_t close = data.text.find('}', start);
            if (close == std::string::npos) {
                data.FailExpecting("a } after each ${");
            }
            const size_t length = close - start;
            const std::string text = Value(data.text.substr(start + 2, length - 2), data).AsText();
            data.text.replace(start, length + 1, text);
            // Goes on behind the inserted text, so a `${` within a value stays as it is.
            start += text.size();
        }
    }
}

}  // namespace Platform
