// Friends' fuel gifts: the texts of a gift and of a request, the pause before the same friend
// can be sent fuel again, the reminder of a gift waiting, and the gift requests the garage's
// mail shows. Its state belongs to the running engine.
#pragma once

#include "engine/core/clock.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

class FBMail {
public:
    static constexpr std::string_view TitleSend = "Here's a fuel! Let's race!";
    static constexpr std::string_view TitleAsk = " Give a fuel to your friend!";
    static constexpr std::string_view MessageSend = "These friends can help you complete the game";
    static constexpr std::string_view MessageAsk = "I'm out of fuel, could you please send me it?";
    static constexpr std::string_view GiftID = "GiftID";
    // The reminder's name in the progress notification list.
    static constexpr std::string_view fbMailNotification = "fbMailNotification";
    static constexpr int kReminderId = 2;
    static constexpr std::chrono::seconds kReminderDelay = std::chrono::hours{2};
    static constexpr std::chrono::seconds kSendPause = std::chrono::minutes{30};
    static constexpr std::string_view kReminderKey = "Your friend sent you a new fuel energy. Get it and set new records!";

    struct SendRecord {
        std::string id;
        engine::DateTime date;
    };

    // At start-up: the class's one set-up, then the request clean-up on an idle thread.
    static void Init();
    // When the garage opens: asks for the friends' gift requests on an idle thread.
    static void LoadRequests();
    // The requests of the latest finished load (none without an online service).
    static const std::vector<std::string>& Requests();
    static bool RequestsLoading();

    // True when the friend was never sent fuel, or at least 30 minutes ago.
    static bool CanSendToUser(std::string_view id);
    // The friend's last send is now.
    static void SendedTo(std::string_view id);

    // Replaces the stored gift reminder by one firing in 2 hours.
    static void AddNotification();
    static void RemoveNotification();

    static std::vector<std::string>& processingID();
    static std::vector<SendRecord>& lastSendedIds();
};
