#pragma once

#include <string>
#include <vector>

#include "platform/fields/Data.h"
#include "tools/playtest/Playthrough.h"

namespace Playtest {

/// The words after a command's name. Asking for one that is missing, or is not a number, throws.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}

    size_t count() const { return _words.size(); }
    const std::string& Text(size_t index) const;
    float Number(size_t index) const;
    float Number(size_t index, float fallback) const { return index < count() ? Number(index) : fallback; }

    /// How long to wait: a number of seconds, 30 when it is left out.
    float Patience(size_t index) const { return Number(index, 30.f); }

    /// Which of the choices the word is.
    int Choice(size_t index, const std::vector<std::string>& choices) const;

private:
    std::vector<std::string> _words;
};

/// One command of the script language. Declare it at namespace scope; its name may be two words:
///
///     const Command kWait("wait", [](Playthrough& game, const Arguments& arguments, Data& reply) { ... });
///
/// It adds what it has to say to `reply`, and fails by throwing.
struct Command {
    using Run = void (*)(Playthrough& game, const Arguments& arguments, Platform::Data& reply);

    Command(const std::string& name, Run run);

    /// Runs one line of a script. The reply is null for a line with nothing on it, and has "ok" otherwise.
    static Platform::Data RunLine(Playthrough& game, const std::string& line);
};

/// Runs until the condition holds, or fails with "timed out waiting for <what>".
void Await(Playthrough& game, const std::string& what, float seconds, const std::function<bool()>& condition);

}  // namespace Playtest
