// The maker's cross-promotion plug-in as the game reaches it: readiness, the show rate, and the
// calls the game makes. Its reports come back through PluginAndoidCrossPromo's Invoke operations.
#pragma once

#include <string>

class CrossPromoPlugin {
public:
    virtual ~CrossPromoPlugin() = default;

    virtual void Init(const std::string& videoAddress, const std::string& percentAddress) = 0;
    // How many requests pass between two rate-driven shows.
    virtual int ShowRate() const = 0;
    // A promotion video is downloaded and ready.
    virtual bool IsReadyVideo() const = 0;
    virtual void SetInterTrue() = 0;
    virtual void SetInterFalse() = 0;
    virtual void Load() = 0;
    // Plays the ready video full-screen.
    virtual void Call() = 0;
};
