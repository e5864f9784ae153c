// A sound clip loaded once by name and shared by every source that plays it.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class SoundClip {
public:
    SoundClip(std::string name, std::filesystem::path path, double length)
        : name_(std::move(name)), path_(std::move(path)), length_(length) {}
    virtual ~SoundClip() = default;
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;

    const std::string& name() const { return name_; }
    const std::filesystem::path& path() const { return path_; }
    // Seconds.
    double length() const { return length_; }

private:
    std::string name_;
    std::filesystem::path path_;
    double length_;
};

}  // namespace engine
