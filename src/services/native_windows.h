// A yes/no question put to the player by the desktop's side of the game. The dialog itself is
// whatever the game registers as the platform dialog (an in-game modal window); this object lives
// until the dialog reports yes or no.
#pragma once

#include <functional>
#include <memory>
#include <string>

struct NativeDialog {
    std::string title;
    std::string message;
    std::string yesButton = "Yes";
    std::string noButton = "No";
    std::string urlString;
};

namespace Vantiro::Native {

class Windows : public std::enable_shared_from_this<Windows> {
public:
    // How a platform dialog ended; only yes and no answer the question.
    enum class Completion { Yes, No, Dismissed };
    using PlatformDialog = std::function<void(const NativeDialog&, std::function<void(Completion)>)>;

    // Shows a dialog and reports each completion; set once by the game, empty in bare tests.
    static inline PlatformDialog platformDialog;

    Windows(std::string title, std::string message, std::string yes = "Yes", std::string no = "No");

    // Keeps itself alive until the answer.
    void Show(std::function<void()> onYes, std::function<void()> onNo);
    void OnYes();
    void OnNo();

    std::string r_title;
    std::string r_message;
    std::string r_yes;
    std::string r_no;

private:
    void OnCompletion(Completion completion);

    std::function<void()> _onYes;
    std::function<void()> _onNo;
    // Held while subscribed to the dialog's completion.
    std::shared_ptr<Windows> subscribed_;
};

}  // namespace Vantiro::Native
