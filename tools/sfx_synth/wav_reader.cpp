#include "wav_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

bool ReadWav(const std::filesystem::path& path, std::vector<float>& stereo) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return false;
    int channels = 1;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::uint32_t size;
        std::memcpy(&size, bytes.data() + at + 4, 4);
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0) {
            std::uint16_t c;
            std::memcpy(&c, bytes.data() + at + 10, 2);
            channels = c;
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            const std::size_t count = std::min<std::size_t>(size, bytes.size() - at - 8) / 2;
            const char* p = bytes.data() + at + 8;
            for (std::size_t i = 0; i < count; i += static_cast<std::size_t>(channels)) {
                std::int16_t l, r;
                std::memcpy(&l, p + i * 2, 2);
                std::memcpy(&r, p + (i + (channels > 1 ? 1 : 0)) * 2, 2);
                stereo.push_back(l / 32768.0f);
                stereo.push_back(r / 32768.0f);
            }
            return true;
        }
        at += 8 + size + (size & 1);
    }
    return false;
}
