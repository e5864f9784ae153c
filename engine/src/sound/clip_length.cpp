#include "engine/sound/clip_length.h"

#include "engine/sound/wav_length.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t kPageHeader = 27;  // "OggS" up to the segment count
// The last page of a stream is at most this far from its end.
constexpr std::size_t kLastPageReach = 65307;

std::uint64_t Le(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// The sample rate from the Vorbis identification header in the first page, and the sample count
// from the granule position of the last page that ends a packet of sound (the headers' pages hold 0).
std::optional<double> OggVorbisLength(std::ifstream& in) {
    std::vector<unsigned char> head(kPageHeader + 255 + 30);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    if (static_cast<std::size_t>(in.gcount()) < kPageHeader + 1 || std::memcmp(head.data(), "OggS", 4) != 0) return std::nullopt;
    const std::size_t packet = kPageHeader + head[26];
    if (packet + 16 > static_cast<std::size_t>(in.gcount()) || head[packet] != 1 ||
        std::memcmp(head.data() + packet + 1, "vorbis", 6) != 0)
        return std::nullopt;
    const std::uint64_t rate = Le(head.data() + packet + 12, 4);
    if (rate == 0) return std::nullopt;

    in.clear();
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::size_t>(in.tellg());
    const std::size_t from = size > kLastPageReach ? size - kLastPageReach : 0;
    std::vector<unsigned char> tail(size - from);
    in.seekg(static_cast<std::streamoff>(from));
    if (!in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size()))) return std::nullopt;
    for (std::size_t at = tail.size() >= kPageHeader ? tail.size() - kPageHeader + 1 : 0; at-- > 0;) {
        if (std::memcmp(tail.data() + at, "OggS", 4) != 0) continue;
        const auto granule = static_cast<std::int64_t>(Le(tail.data() + at + 6, 8));
        if (granule > 0) return static_cast<double>(granule) / static_cast<double>(rate);
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> ClipLength(const std::filesystem::path& path) {
    if (auto wav = WavLength(path)) return wav;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return OggVorbisLength(in);
}

}  // namespace engine
