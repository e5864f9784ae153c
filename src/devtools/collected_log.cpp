/*
 * Gathers log lines into one string and remembers where each message begins and ends in it, so
 * that a console can filter the messages and save them. Add keeps the string and the line list in
 * step, and Clear empties both together.
 */
#include "devtools/collected_log.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

namespace {

bool ContainsAnyCase(std::string_view text, std::string_view piece) {
    if (piece.empty()) return true;
    // tolower is undefined for a negative char, hence the cast to unsigned first.
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return std::search(text.begin(), text.end(), piece.begin(), piece.end(),
                       [&lower](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

}  // namespace

void CollectedLog::Add(LogType type, std::string_view message) {
    const std::string_view name = LogTypeName(type);
    // Line break, name and ": ". For a three-letter name that is 6, which leaves 9994 characters
    // for the message.
    const std::size_t prefix = 1 + name.size() + 2;
    if (prefix + message.size() > kMaxCharacters) message = message.substr(0, kMaxCharacters - prefix);
    if (s_.size() + prefix + message.size() > kMaxCharacters) Clear();
    s_ += '\n';
    s_ += name;
    s_ += ": ";
    const std::size_t begin = s_.size();
    s_ += message;
    // Offsets rather than views, because s_ may move its buffer as it grows.
    lines_.push_back({type, begin, s_.size()});
}

void CollectedLog::Clear() {
    s_.clear();
    lines_.clear();
}

std::string_view CollectedLog::message(const Line& line) const {
    return std::string_view(s_).substr(line.begin, line.end - line.begin);
}

bool CollectedLog::Passes(const Line& line, const Filter& filter) const {
    return filter.shown[static_cast<std::size_t>(line.type)] && ContainsAnyCase(message(line), filter.text);
}

bool CollectedLog::Save(const std::filesystem::path& file) const {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::trunc);
    for (const Line& line : lines_) out << LogTypeName(line.type) << ": " << message(line) << '\n';
    // Flushing first brings a failed write into the stream's state. A folder that could not be
    // made shows there too, as the file then fails to open.
    out.flush();
    if (!out) {
        engine::Log::Warning("cannot save the console to \"{}\"", file.string());
        return false;
    }
    return true;
}
