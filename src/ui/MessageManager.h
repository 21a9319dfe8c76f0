#pragma once

#include "engine/base/Lifetime.h"
#include "engine/widgets/RichTextElement.h"
#include "model/Props.h"
#include "ui/BroadcastBanner.h"
#include "ui/Colors.h"

namespace kestrel {

struct Game;

// Short texts that need no answer: toasts, float texts, the item pop-up and the broadcast banner.
class MessageManager {
public:
    struct Message {
        std::string message;
        Rgb color = UICommon::Green;
    };

    explicit MessageManager(Game& game) : game_(game), banner_(game) {}

    // A toast. An empty text shows nothing.
    void show(const std::string& text, Rgb color = UICommon::White, double seconds = 1);
    // Removes every toast, then toasts the list, `delay` seconds apart.
    void showMessageDelay(const std::vector<Message>& list, double delay = 0);
    // Toasts each attribute that differs.
    void showEquipChange(const PropTable& before, const PropTable& after);
    void purgeMessages();

    // A text that rises from a control.
    void showMessageNode(const Node& node, const std::string& text, Rgb color = UICommon::Green,
                         float size = 35);
    void showImage(int itemId);
    void showSystemBroadcast(Runs elements) { banner_.enqueue(std::move(elements)); }

    // With the text of each toast.
    Signal<const std::string&> toasted;

private:
    Node& toastBackground();
    void stackToasts(Node& background);
    void showInTurn(const std::vector<Message>& list, double delay);

    Game& game_;
    std::shared_ptr<Node> background_;
    BroadcastBanner banner_;
};

} // namespace kestrel
