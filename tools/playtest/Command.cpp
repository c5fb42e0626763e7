/*
 * Keeps the table of script commands and runs script lines against it. Command objects enter
 * themselves by name when they are constructed. A line is split into words, matched to a command,
 * and run with the remaining words as arguments. Anything thrown on the way becomes an error in
 * the reply, so commands and argument readers report failure just by throwing.
 */
#include "tools/playtest/Command.h"

#include <fmt/format.h>

#include <algorithm>
#include <iomanip>
#include <map>
#include <sstream>

namespace Playtest {

using Platform::Data;

namespace {

// The table is built on first use, because commands in other files register during static
// initialisation, whose order between files is not fixed.
std::map<std::string, Command::Run>& Commands() {
    static std::map<std::string, Command::Run> commands;
    return commands;
}

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    // A quoted part is one word, and # ends the line only where a word would begin: `write a.txt
    // "b # c" # note` gives write, a.txt and b # c.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) {
        words.push_back(word);
    }
    return words;
}

void Dispatch(Playthrough& game, const std::vector<std::string>& words, Data& reply) {
    // Two words are tried before one, so a longer name wins. `wait 5` looks for "wait 5", then
    // finds "wait" with 5 as its argument. There must be at least one word.
    for (auto nameEnd = words.begin() + (words.size() > 1 ? 2 : 1); nameEnd != words.begin(); --nameEnd) {
        const auto command = Commands().find(fmt::format("{}", fmt::join(words.begin(), nameEnd, " ")));
        if (command != Commands().end()) {
            game.engine();
            command->second(game, Arguments({nameEnd, words.end()}), reply);
            return;
        }
    }
    std::string known;
    for (const auto& [name, run] : Commands()) {
        known += (known.empty() ? "" : ", ") + name;
    }
    throw std::invalid_argument("unknown command; there are " + known);
}

}  // namespace

const std::string& Arguments::Text(size_t index) const {
    if (index >= count()) {
        // Indexes count from 0, but the message counts from 1.
        throw std::invalid_argument(fmt::format("argument {} is missing", index + 1));
    }
    return _words[index];
}

float Arguments::Number(size_t index) const {
    return Data::Text(Text(index)).AsFloat();
}

int Arguments::Choice(size_t index, const std::vector<std::string>& choices) const {
    return Data::Text(Text(index)).AsChoice(choices);
}

Command::Command(const std::string& name, Run run) {
    // A second command of the same name replaces the first.
    Commands()[name] = run;
}

Data Command::RunLine(Playthrough& game, const std::string& line) {
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty()) {
        return {};
    }
    Data reply = Data::Map().Set("ok", Data::Bool(true));
    try {
        Dispatch(game, words, reply);
    } catch (const std::exception& failure) {
        // What the command added to the reply before it threw stays there beside the error.
        reply.Set("ok", Data::Bool(false)).Set("error", Data::Text(line + ": " + failure.what()));
    }
    return reply;
}

void Await(Playthrough& game, const std::string& what, float seconds, const std::function<bool()>& condition) {
    if (!game.RunUntil(condition, seconds)) {
        throw std::runtime_error("timed out waiting for " + what);
    }
}

}  // namespace Playtest
