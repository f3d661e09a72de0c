#include "tools/vesko-arena/ArenaOptions.h"

#include <charconv>
#include <sstream>
#include <thread>

namespace vesko::arena {
namespace {

template <class Number>
bool parseNumber(const std::string& text, Number& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

std::vector<std::string> splitCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, ',')) parts.push_back(part);
    return parts;
}

} // namespace

std::optional<SeatPolicy> parseSeatPolicy(const std::string& text) {
    SeatPolicy policy;
    policy.name = text;
    if (text == "random") return policy;
    if (text == "greedy") {
        policy.kind = SeatPolicy::Kind::Greedy;
        return policy;
    }
    for (const char* prefix : {"mcts:", "mcts-zero:"}) {
        const std::string p(prefix);
        if (text.size() == p.size() + 1 && text.compare(0, p.size(), p) == 0 && text.back() >= '0' && text.back() <= '2') {
            policy.kind = SeatPolicy::Kind::Mcts;
            policy.difficulty = static_cast<unsigned int>(text.back() - '0');
            policy.zeroReward = p == "mcts-zero:";
            return policy;
        }
    }
    return std::nullopt;
}

std::optional<ArenaOptions> parseArenaOptions(const std::vector<std::string>& arguments, std::string& error) {
    ArenaOptions options;
    options.jobs = std::max(1u, std::thread::hardware_concurrency() / 4);
    std::vector<std::string> seats = {"mcts:1", "random", "random", "random"};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                error = a + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string v;
        if (a == "--iterations-only") {
            options.iterationsOnly = true;
        } else if (a == "--json") {
            options.json = true;
        } else if (a == "--seats") {
            if (!value(v)) return std::nullopt;
            seats = splitCommas(v);
            if (seats.size() != 4) {
                error = "--seats needs four policies separated by commas";
                return std::nullopt;
            }
        } else if (a == "--games") {
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, options.games) || options.games == 0) {
                error = "--games needs a positive number";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, options.seed)) {
                error = "--seed needs a number";
                return std::nullopt;
            }
        } else if (a == "--jobs") {
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, options.jobs) || options.jobs == 0 || options.jobs > 256) {
                error = "--jobs needs a number from 1 to 256";
                return std::nullopt;
            }
        } else if (a == "--rate") {
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, options.rate) || !(options.rate > 0.0) || options.rate > 1e6) {
                error = "--rate needs a positive number of iterations per millisecond";
                return std::nullopt;
            }
        } else {
            error = "unknown argument: " + a;
            return std::nullopt;
        }
    }
    for (std::size_t s = 0; s < 4; ++s) {
        auto policy = parseSeatPolicy(seats[s]);
        if (!policy) {
            error = "unknown seat policy: " + seats[s];
            return std::nullopt;
        }
        options.seats[s] = *policy;
    }
    return options;
}

const char* arenaUsage() {
    return "usage: vesko-arena [--seats P,P,P,P] [--games N] [--seed S] [--jobs J]\n"
           "                   [--iterations-only] [--rate R] [--json]\n"
           "  P: mcts:0 | mcts:1 | mcts:2 (difficulty), mcts-zero:D (all-zero reward), random, greedy\n"
           "  --iterations-only  bound each search by min(1000, time limit x R) iterations, not the clock\n"
           "  --rate R           iterations per millisecond for --iterations-only (default 20)\n";
}

} // namespace vesko::arena
