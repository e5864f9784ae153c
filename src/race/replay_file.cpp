#include "race/replay_file.h"

#include "engine/core/fnv1a.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

namespace replay_file {
namespace {

// Bounds that no real race comes near; a file beyond them is damaged.
constexpr std::size_t kMaxText = 1 << 20;
constexpr std::uint64_t kMaxEntries = 1 << 12;
constexpr std::uint64_t kMaxFrames = 1ull << 24;
constexpr int kMaxSide = 1 << 15;
// A frame may stall for long (a window dragged, the machine asleep), never for years.
constexpr double kMaxFrameStep = 1e7;
constexpr std::size_t kHeaderFixed = 8 + 2 + 1 + 4 + 8;

std::uint64_t Checksum(std::string_view bytes) {
    engine::Fnv1a64 hash;
    hash.Add(bytes);
    return hash.value;
}

class Writer {
public:
    std::string bytes;

    template <typename T>
    void Fixed(T value) {
        using U = std::make_unsigned_t<std::conditional_t<std::is_floating_point_v<T>,
                                                          std::conditional_t<sizeof(T) == 4, std::int32_t, std::int64_t>, T>>;
        const U bits = std::bit_cast<U>(value);
        for (std::size_t i = 0; i < sizeof(U); ++i) bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
    }
    void Var(std::uint64_t value) {
        while (value >= 0x80) {
            bytes.push_back(static_cast<char>((value & 0x7f) | 0x80));
            value >>= 7;
        }
        bytes.push_back(static_cast<char>(value));
    }
    void Signed(std::int64_t value) { Var((static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63)); }
    void Text(std::string_view text) {
        Var(text.size());
        bytes.append(text);
    }
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}
    bool ok() const { return ok_; }
    bool done() const { return rest_.empty(); }
    std::size_t left() const { return rest_.size(); }

    template <typename T>
    T Fixed() {
        using U = std::make_unsigned_t<std::conditional_t<std::is_floating_point_v<T>,
                                                          std::conditional_t<sizeof(T) == 4, std::int32_t, std::int64_t>, T>>;
        if (!Need(sizeof(U))) return T{};
        U bits = 0;
        for (std::size_t i = 0; i < sizeof(U); ++i) bits |= static_cast<U>(static_cast<unsigned char>(rest_[i])) << (8 * i);
        rest_.remove_prefix(sizeof(U));
        return std::bit_cast<T>(bits);
    }
    std::uint64_t Var() {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (!Need(1)) return 0;
            const auto byte = static_cast<unsigned char>(rest_[0]);
            rest_.remove_prefix(1);
            value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
            if (!(byte & 0x80)) return value;
        }
        ok_ = false;
        return 0;
    }
    std::int64_t Signed() {
        const std::uint64_t v = Var();
        return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
    }
    std::string Text() {
        const std::uint64_t size = Var();
        if (size > kMaxText || !Need(size)) {
            ok_ = false;
            return {};
        }
        std::string text(rest_.substr(0, size));
        rest_.remove_prefix(size);
        return text;
    }
    // A count of items of at least `itemBytes` each: never more than the bytes left can hold.
    std::uint64_t Count(std::uint64_t max, std::size_t itemBytes) {
        const std::uint64_t n = Var();
        if (n > max || n > rest_.size() / itemBytes) ok_ = false;
        return ok_ ? n : 0;
    }
    void Check(bool condition) { ok_ = ok_ && condition; }

private:
    bool Need(std::size_t n) {
        if (rest_.size() < n) ok_ = false;
        return ok_;
    }
    std::string_view rest_;
    bool ok_ = true;
};

bool Finite(double v) { return std::isfinite(v); }

// Each frame as the gap from the one before: inputs are in the order they came.
void WriteInputs(Writer& w, const std::vector<ReplayInput>& inputs, std::int64_t frame) {
    w.Var(inputs.size());
    for (const ReplayInput& in : inputs) {
        w.Var(static_cast<std::uint64_t>(in.frame - frame));
        frame = in.frame;
        w.Fixed(static_cast<std::uint8_t>(in.phase));
        w.Fixed(static_cast<std::uint8_t>(in.action));
        w.Var(in.arg);
    }
}

void ReadInputs(Reader& in, std::vector<ReplayInput>& inputs, std::int64_t frame, std::int64_t lastFrame) {
    const std::uint64_t count = in.Count(kMaxFrames, 4);
    inputs.clear();
    inputs.reserve(count);
    for (std::uint64_t i = 0; i < count && in.ok(); ++i) {
        const std::uint64_t gap = in.Var();
        in.Check(gap <= static_cast<std::uint64_t>(lastFrame - frame));
        frame += static_cast<std::int64_t>(gap);
        const auto phase = in.Fixed<std::uint8_t>();
        const auto action = in.Fixed<std::uint8_t>();
        const std::uint64_t arg = in.Var();
        in.Check(phase <= static_cast<std::uint8_t>(engine::FramePhase::EndOfFrame) && action < kRaceActionCount &&
                 arg <= 1);
        inputs.push_back({frame, static_cast<engine::FramePhase>(phase), static_cast<RaceAction>(action),
                          static_cast<std::uint32_t>(arg)});
    }
}

void WriteBody(Writer& w, const ReplayRecord& r) {
    w.Var(r.seeds.size());
    w.bytes.append(reinterpret_cast<const char*>(r.seeds.data()), r.seeds.size());
    w.Fixed(static_cast<std::uint8_t>(r.endless));
    w.Text(r.label);
    w.Var(static_cast<std::uint64_t>(r.location));
    w.Var(static_cast<std::uint64_t>(r.vehicle));
    w.Var(static_cast<std::uint64_t>(r.screenWidth));
    w.Var(static_cast<std::uint64_t>(r.screenHeight));
    const engine::Time& t = r.start.time;
    w.Fixed(t.timeScale);
    w.Fixed(t.deltaTime);
    w.Fixed(t.unscaledDeltaTime);
    w.Fixed(t.time);
    w.Fixed(t.unscaledTime);
    w.Fixed(t.realtimeSinceStartup);
    w.Fixed(t.fixedDeltaTime);
    w.Fixed(t.maximumDeltaTime);
    w.Fixed(t.frameCount);
    w.Signed(t.targetFrameRate);
    w.Fixed(r.start.fixedAccumulator);
    w.Fixed(r.start.lastRealTime);
    w.Fixed(r.wallClockNs);
    w.Signed(r.distance);
    w.Var(r.progress.size());
    for (const auto& [key, value] : r.progress) {
        w.Text(key);
        if (const auto* text = std::get_if<std::string>(&value)) {
            w.Var(0);
            w.Text(*text);
        } else {
            w.Var(1);
            w.Signed(std::get<std::int64_t>(value));
        }
    }
    // A frame's step as the change of its bits from the one before: a steady clock is a byte or
    // two a frame.
    w.Var(r.frameSteps.size());
    std::int64_t previous = 0;
    for (double step : r.frameSteps) {
        // Wrapping, as the reader adds it back: any two doubles have a difference.
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(step);
        w.Signed(static_cast<std::int64_t>(bits - static_cast<std::uint64_t>(previous)));
        previous = static_cast<std::int64_t>(bits);
    }
    WriteInputs(w, r.inputs, t.frameCount);
    WriteInputs(w, r.marks, t.frameCount);
    w.Var(r.ghost.size());
    for (const GhostSample& g : r.ghost) {
        w.Fixed(g.x);
        w.Fixed(g.y);
        w.Fixed(g.angle);
    }
}

bool ReadBody(Reader& in, ReplayRecord& r) {
    // Another build's seed source is laid out otherwise: its seeds are no use here.
    in.Check(in.Var() == r.seeds.size());
    for (std::uint8_t& byte : r.seeds) byte = in.Fixed<std::uint8_t>();
    const auto endless = in.Fixed<std::uint8_t>();
    in.Check(endless <= 1);
    r.endless = endless == 1;
    r.label = in.Text();
    const std::uint64_t location = in.Var(), vehicle = in.Var(), width = in.Var(), height = in.Var();
    in.Check(location <= 9 && vehicle < 64 && width >= 1 && width <= kMaxSide && height >= 1 && height <= kMaxSide);
    r.location = static_cast<int>(location);
    r.vehicle = static_cast<int>(vehicle);
    r.screenWidth = static_cast<int>(width);
    r.screenHeight = static_cast<int>(height);
    engine::Time& t = r.start.time;
    t.timeScale = in.Fixed<float>();
    t.deltaTime = in.Fixed<float>();
    t.unscaledDeltaTime = in.Fixed<float>();
    t.time = in.Fixed<double>();
    t.unscaledTime = in.Fixed<double>();
    t.realtimeSinceStartup = in.Fixed<double>();
    t.fixedDeltaTime = in.Fixed<float>();
    t.maximumDeltaTime = in.Fixed<float>();
    t.frameCount = in.Fixed<std::int64_t>();
    const std::int64_t target = in.Signed();
    in.Check(target >= -1 && target <= 1000);
    t.targetFrameRate = static_cast<int>(target);
    r.start.fixedAccumulator = in.Fixed<double>();
    r.start.lastRealTime = in.Fixed<double>();
    in.Check(Finite(t.timeScale) && t.timeScale >= 0 && Finite(t.deltaTime) && Finite(t.unscaledDeltaTime) &&
             Finite(t.time) && Finite(t.unscaledTime) && Finite(t.realtimeSinceStartup) && t.fixedDeltaTime > 0 &&
             t.fixedDeltaTime <= 1 && t.maximumDeltaTime > 0 && t.maximumDeltaTime <= 10 && t.frameCount >= 0 &&
             t.frameCount < (std::int64_t{1} << 48) && Finite(r.start.fixedAccumulator) && Finite(r.start.lastRealTime));
    r.wallClockNs = in.Fixed<std::int64_t>();
    const std::int64_t distance = in.Signed();
    in.Check(distance >= 0 && distance <= std::numeric_limits<int>::max());
    r.distance = static_cast<int>(distance);
    if (!in.ok()) return false;

    const std::uint64_t entries = in.Count(kMaxEntries, 3);
    r.progress.clear();
    for (std::uint64_t i = 0; i < entries && in.ok(); ++i) {
        std::string key = in.Text();
        const std::uint64_t kind = in.Var();
        in.Check(kind <= 1);
        if (kind == 0) r.progress.emplace_back(std::move(key), in.Text());
        else r.progress.emplace_back(std::move(key), in.Signed());
    }

    const std::uint64_t frames = in.Count(kMaxFrames, 1);
    r.frameSteps.clear();
    r.frameSteps.reserve(frames);
    std::int64_t bits = 0;
    for (std::uint64_t i = 0; i < frames && in.ok(); ++i) {
        // Wrapping: a damaged file may add anything; the check below refuses what it makes.
        bits = static_cast<std::int64_t>(static_cast<std::uint64_t>(bits) + static_cast<std::uint64_t>(in.Signed()));
        const double step = std::bit_cast<double>(bits);
        in.Check(Finite(step) && step >= 0 && step <= kMaxFrameStep);
        r.frameSteps.push_back(step);
    }

    const std::int64_t lastFrame = t.frameCount + static_cast<std::int64_t>(frames);
    ReadInputs(in, r.inputs, t.frameCount, lastFrame);
    ReadInputs(in, r.marks, t.frameCount, lastFrame);
    for (const ReplayInput& input : r.inputs) in.Check(!IsRaceMark(input.action));
    for (const ReplayInput& mark : r.marks) in.Check(IsRaceMark(mark.action));

    const std::uint64_t samples = in.Count(kMaxFrames, 12);
    r.ghost.clear();
    r.ghost.reserve(samples);
    for (std::uint64_t i = 0; i < samples && in.ok(); ++i) {
        GhostSample g{in.Fixed<float>(), in.Fixed<float>(), in.Fixed<float>()};
        in.Check(Finite(g.x) && Finite(g.y) && Finite(g.angle));
        r.ghost.push_back(g);
    }
    return in.ok() && in.done();
}

}  // namespace

std::string Encode(const ReplayRecord& record) {
    Writer body;
    WriteBody(body, record);
    Writer file;
    file.bytes.append(kMagic);
    file.Fixed(kFormatVersion);
    const std::string_view version = std::string_view(record.gameVersion).substr(0, 255);
    file.Fixed(static_cast<std::uint8_t>(version.size()));
    file.bytes.append(version);
    file.Fixed(static_cast<std::uint32_t>(body.bytes.size()));
    file.Fixed(Checksum(body.bytes));
    file.bytes += body.bytes;
    return std::move(file.bytes);
}

bool Decode(std::string_view bytes, std::string_view gameVersion, ReplayRecord& record, std::string& refusal) {
    if (bytes.substr(0, kMagic.size()) != kMagic) {
        refusal = "this is not a Dustrun replay";
        return false;
    }
    if (bytes.size() < kHeaderFixed) {
        refusal = "this replay is damaged (its header is cut short)";
        return false;
    }
    Reader header(bytes.substr(kMagic.size()));
    const auto format = header.Fixed<std::uint16_t>();
    if (format != kFormatVersion) {
        refusal = fmt::format("this replay has format {}; this game plays format {} only", format, kFormatVersion);
        return false;
    }
    const auto versionSize = header.Fixed<std::uint8_t>();
    if (header.left() < versionSize) {
        refusal = "this replay is damaged (its header is cut short)";
        return false;
    }
    const std::string_view afterSize = bytes.substr(kMagic.size() + 3);
    const std::string_view version = afterSize.substr(0, versionSize);
    if (version != gameVersion) {
        refusal = fmt::format("this replay was recorded by Dustrun {}; it plays only in that version (this is {})",
                              std::string(version), std::string(gameVersion));
        return false;
    }
    Reader rest(afterSize.substr(versionSize));
    const auto length = rest.Fixed<std::uint32_t>();
    const auto checksum = rest.Fixed<std::uint64_t>();
    if (!rest.ok() || rest.left() != length) {
        refusal = "this replay is damaged (it is cut short or has bytes past its end)";
        return false;
    }
    const std::string_view body = afterSize.substr(versionSize + 12);
    if (Checksum(body) != checksum) {
        refusal = "this replay is damaged (its checksum does not match)";
        return false;
    }
    ReplayRecord read;
    Reader in(body);
    if (!ReadBody(in, read)) {
        refusal = "this replay is damaged (a field holds what no race records)";
        return false;
    }
    read.gameVersion = std::string(version);
    record = std::move(read);
    return true;
}

}  // namespace replay_file
