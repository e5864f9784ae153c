#include "level/authoring/pattern_source.h"

#include "level/authoring/source_lines.h"

#include <fmt/format.h>

namespace {

using Line = SourceLine;

constexpr std::pair<std::string_view, SourceKind> kKinds[] = {
    {"sprite", SourceKind::Sprite},   {"object", SourceKind::Object},   {"collectible", SourceKind::Collectible},
    {"enemy", SourceKind::Enemy},     {"trigger", SourceKind::Trigger}, {"extra", SourceKind::ExtraObject},
};

std::optional<SourceKind> KindOf(std::string_view word) {
    for (const auto& [name, kind] : kKinds)
        if (name == word) return kind;
    return std::nullopt;
}

bool IsNameOnly(SourceKind kind) { return kind == SourceKind::Enemy || kind == SourceKind::ExtraObject; }

bool Fail(std::string& error, std::string_view file, const Line& line, std::string_view what) {
    error = fmt::format("{}:{}: {}", file, line.number, what);
    return false;
}

bool Settings(SourceSettings& settings, const Line& line, std::size_t first, std::string_view file, std::string& error) {
    for (std::size_t i = first; i < line.words.size(); ++i) {
        std::string reason;
        if (!ApplySetting(settings, line.words[i], reason)) return Fail(error, file, line, reason);
    }
    return true;
}

bool Ground(PatternSource& p, const Line& line, std::string_view file, std::string& error) {
    if (line.words.size() < 4) return Fail(error, file, line, "ground needs three control points");
    SourceGround g;
    if (!p.grounds.empty()) g.start = p.grounds.back().start + p.grounds.back().P3;
    engine::Vec2* points[] = {&g.P1, &g.P2, &g.P3};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto v = ParseVec2(line.words[i + 1]);
        if (!v) return Fail(error, file, line, fmt::format("bad control point \"{}\"", line.words[i + 1]));
        *points[i] = *v;
    }
    for (std::size_t i = 4; i < line.words.size(); ++i) {
        const std::string_view w = line.words[i];
        const std::size_t eq = w.find('=');
        const std::string_view key = w.substr(0, eq), value = eq == std::string_view::npos ? "" : w.substr(eq + 1);
        if (key == "at" && ParseVec2(value)) {
            g.start = *ParseVec2(value);
        } else if (key == "elements" && ParseFloat(value)) {
            g.elementNumber = static_cast<int>(*ParseFloat(value));
        } else if (key == "depth" && ParseFloat(value)) {
            g.segmentHeight = *ParseFloat(value);
        } else {
            return Fail(error, file, line, fmt::format("bad ground setting \"{}\"", w));
        }
    }
    p.grounds.push_back(g);
    return true;
}

}  // namespace

std::string_view KindName(SourceKind kind) {
    for (const auto& [name, k] : kKinds)
        if (k == kind) return name;
    return "";
}

const SourceSettings* AuthoringTemplates::Find(SourceKind kind, std::string_view name) const {
    const auto& map = byKind[static_cast<int>(kind)];
    const auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}

std::optional<AuthoringTemplates> ParseTemplates(std::string_view text, std::string_view file, std::string& error) {
    AuthoringTemplates templates;
    for (const Line& line : SourceLines(text)) {
        const auto kind = KindOf(line.words[0]);
        if (!kind) {
            Fail(error, file, line, fmt::format("unknown kind \"{}\"", line.words[0]));
            return std::nullopt;
        }
        if (line.words.size() < 2) {
            Fail(error, file, line, "a template needs a name");
            return std::nullopt;
        }
        SourceSettings settings;
        if (IsNameOnly(*kind) && line.words.size() > 2) {
            Fail(error, file, line, fmt::format("{} templates take no settings", line.words[0]));
            return std::nullopt;
        }
        if (!Settings(settings, line, 2, file, error)) return std::nullopt;
        auto& map = templates.byKind[static_cast<int>(*kind)];
        if (!map.emplace(std::string(line.words[1]), std::move(settings)).second) {
            Fail(error, file, line, fmt::format("{} template \"{}\" declared twice", line.words[0], line.words[1]));
            return std::nullopt;
        }
    }
    return templates;
}

std::optional<PatternSource> ParsePatternSource(std::string_view text, std::string_view file, std::string& error) {
    PatternSource p;
    const std::vector<Line> lines = SourceLines(text);
    if (lines.empty() || lines[0].words[0] != "pattern" || lines[0].words.size() != 2) {
        error = fmt::format("{}:{}: the file must start with \"pattern NAME\"", file, lines.empty() ? 1 : lines[0].number);
        return std::nullopt;
    }
    p.name = std::string(lines[0].words[1]);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const std::string_view head = line.words[0];
        if (head == "random") {
            p.isRandom = true;
            for (std::size_t w = 1; w < line.words.size(); ++w) p.randomNames.emplace_back(line.words[w]);
            continue;
        }
        if (head == "ground") {
            if (!Ground(p, line, file, error)) return std::nullopt;
            continue;
        }
        const auto kind = KindOf(head);
        if (!kind) {
            Fail(error, file, line, fmt::format("unknown line \"{}\"", head));
            return std::nullopt;
        }
        if (line.words.size() < 3) {
            Fail(error, file, line, fmt::format("{} needs a template and a position", head));
            return std::nullopt;
        }
        SourceChild child;
        child.kind = *kind;
        child.templateName = std::string(line.words[1]);
        child.line = line.number;
        const auto position = ParseVec2(line.words[2]);
        if (!position) {
            Fail(error, file, line, fmt::format("bad position \"{}\"", line.words[2]));
            return std::nullopt;
        }
        child.position = *position;
        if (*kind == SourceKind::ExtraObject && line.words.size() > 3) {
            Fail(error, file, line, "extra lines take no settings");
            return std::nullopt;
        }
        if (!Settings(child.settings, line, 3, file, error)) return std::nullopt;
        if (line.indented) {
            if (*kind != SourceKind::Sprite || p.children.empty() || p.children.back().kind != SourceKind::Object) {
                Fail(error, file, line, "only sprites can be attached, under an object line");
                return std::nullopt;
            }
            p.children.back().attached.push_back(std::move(child));
        } else {
            p.children.push_back(std::move(child));
        }
    }
    if (p.isRandom && (!p.grounds.empty() || !p.children.empty())) {
        error = fmt::format("{}: a random pattern has no content of its own", file);
        return std::nullopt;
    }
    return p;
}

std::optional<std::vector<std::string>> ParseLevelOrder(std::string_view text, std::string_view file, std::string& error) {
    std::vector<std::string> names;
    for (const Line& line : SourceLines(text)) {
        if (line.words.size() != 1) {
            Fail(error, file, line, "one pattern name per line");
            return std::nullopt;
        }
        names.emplace_back(line.words[0]);
    }
    return names;
}
