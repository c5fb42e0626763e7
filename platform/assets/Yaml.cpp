/*
 * Turns YAML text into a tree of `Data`, with file and line kept on the values for later errors.
 * The parser calls `DataBuilder` with events: a start event opens a list or map on the `_open`
 * stack, scalars go to the innermost one through `Add`, and an end event closes it and adds it to
 * the one around it. What is added while nothing is open becomes the document. Only the first
 * document of a text is read.
 */
#include "platform/assets/Yaml.h"

#include <fmt/core.h>
#include <yaml-cpp/anchor.h>
#include <yaml-cpp/emitterstyle.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace Platform {
namespace {

// A number must use up the whole text: `12` is one, while `12px` stops at the `p` and stays text,
// as does a number too large for a double.
Data::Kind KindOfPlain(const std::string& text) {
    if (text == "true" || text == "false") {
        return Data::Kind::Bool;
    }
    double number = 0.;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc{} && stop == end ? Data::Kind::Number : Data::Kind::Text;
}

/// Builds `Data` straight from the parser's events, which takes half the time of going through the library's tree.
class DataBuilder final : public YAML::EventHandler {
public:
    explicit DataBuilder(const std::string& fileName) : _file(std::make_shared<std::string>(fileName)) {
        // Stands when the text holds no value, so that errors still have a file and line to name.
        _document = {.file = _file, .line = 1};
    }

    Data TakeDocument() { return std::move(_document); }

private:
    struct Open {
        Data data;
        YAML::anchor_t anchor;
        std::optional<Data> key;  ///< Of a map, while its value is awaited.
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Make(Data::Kind::Null, mark), anchor); }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // An anchor is recorded when its value is complete, so an alias inside that same value
        // does not find it yet.
        if (!_anchored.contains(anchor)) {
            Make(Data::Kind::Null, mark).Fail("a value cannot contain itself");
        }
        Add(_anchored[anchor], YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        // `?` is the library's tag for a plain scalar. A quoted `"12"` has another tag and stays
        // text.
        Data data = Make(tag == "?" ? KindOfPlain(text) : Data::Kind::Text, mark);
        data.text = text;
        Add(std::move(data), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        _open.push_back({Make(Data::Kind::List, mark), anchor});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        _open.push_back({Make(Data::Kind::Map, mark), anchor});
    }

    Data Make(Data::Kind kind, const YAML::Mark& mark) const {
        // The library counts lines from zero.
        return {.kind = kind, .file = _file, .line = mark.line + 1};
    }

    void Close() {
        Open closed = std::move(_open.back());
        _open.pop_back();
        Add(std::move(closed.data), closed.anchor);
    }

    void Add(Data data, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) {
            _anchored[anchor] = data;
        }
        if (_open.empty()) {
            _document = std::move(data);
            return;
        }
        Open& holder = _open.back();
        if (holder.data.isList()) {
            data.key.clear();
            holder.data.items.push_back(std::move(data));
        } else if (holder.key) {
            data.key = std::move(holder.key->text);
            data.line = holder.key->line;
            holder.data.items.push_back(std::move(data));
            holder.key.reset();
        } else if (holder.data.Find(data.AsText())) {
            data.Fail(fmt::format("{} is given twice", data.text));
        } else {
            holder.key = std::move(data);
        }
    }

    std::shared_ptr<const std::string> _file;
    std::vector<Open> _open;
    std::map<YAML::anchor_t, Data> _anchored;
    Data _document;
};

}  // namespace

Data ParseYaml(const std::string& text, const std::string& fileName) {
    DataBuilder builder(fileName);
    std::istringstream stream(text);
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
    return builder.TakeDocument();
}

Data ReadYamlFile(const std::string& path) {
    std::ostringstream text;
    // Inserting a stream buffer that yields no characters sets the fail bit, so a missing and an
    // empty file both end here.
    if (!(text << std::ifstream(path).rdbuf())) {
        throw DataError(path + ": there is no such file, or nothing in it");
    }
    return ParseYaml(text.str(), path);
}

}  // namespace Platform
