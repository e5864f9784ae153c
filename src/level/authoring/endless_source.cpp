#include "level/authoring/endless_source.h"

#include "level/authoring/source_lines.h"
#include "level/authoring/source_settings.h"

#include <fmt/format.h>

#include <cmath>

namespace {

constexpr int kMostSpacing = 1'000'000;

std::optional<float> Number(std::string_view word) {
    const auto v = ParseFloat(word);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

}  // namespace

std::optional<GameNode::EndlessAIs> ParseEndlessAIs(std::string_view text, std::string_view file, std::string& error) {
    GameNode::EndlessAIs rules;
    const auto fail = [&](const SourceLine& line, std::string_view what) {
        error = fmt::format("{}:{}: {}", file, line.number, what);
        return std::nullopt;
    };
    for (const SourceLine& line : SourceLines(text)) {
        const std::string_view head = line.words[0];
        if (head == "enemy") {
            if (line.words.size() != 6) return fail(line, "enemy NAME FROM TO HEALTH DAMAGE");
            GameNode::EndlessAISettings s;
            s.AIName = std::string(line.words[1]);
            const auto from = Number(line.words[2]), to = Number(line.words[3]);
            const auto health = Number(line.words[4]), damage = Number(line.words[5]);
            if (!from || !to || !health || !damage) return fail(line, "bad number");
            if (*from >= *to) return fail(line, "a stretch must end after it starts");
            s.Area = {*from, *to};
            s.HealthMultiplier = *health;
            s.DamageMultiplier = *damage;
            rules.settings.push_back(std::move(s));
        } else if (head == "step") {
            if (line.words.size() != 3) return fail(line, "step TO SPACING");
            const auto to = Number(line.words[1]), spacing = Number(line.words[2]);
            if (!to || !spacing) return fail(line, "bad number");
            // A spacing below one unit would place enemies without end; one past a million is
            // beyond any run (and beyond the whole number it is kept as).
            if (*spacing < 1 || *spacing > kMostSpacing)
                return fail(line, fmt::format("the spacing must be at least 1 and at most {}", kMostSpacing));
            GameNode::EndlessAIMaxPerDistance m;
            m.Area = {0, *to};
            m.MaxCount = static_cast<int>(*spacing);
            rules.maxPerDistance.push_back(m);
        } else {
            return fail(line, fmt::format("unknown line \"{}\"", head));
        }
    }
    return rules;
}
