/*
 * Builds the pieces that sit among the words of a log record: the speech bubble, the equipment
 * icon and the voice icon, which it also animates. The makers create their node from the log and
 * return it unattached, for the caller to put into a run. They also name it, and playVoiceIcon()
 * relies on those names to find the icon, its wave and its seconds within the record.
 */
#include "features/chat/RecordParts.h"

#include "engine/base/Strings.h"
#include "engine/widgets/Label.h"
#include "ui/UICommon.h"

namespace kestrel {
namespace {

constexpr float narrowest = 95;
constexpr float lowest = 42;
constexpr float widestSpeech = 530;
constexpr float widthPerCharacter = 27;
constexpr float speechLineGap = 4;
constexpr Size bubbleBorder{32, 14};
// The bubble's tail takes this much of its left border.
constexpr float tailWidth = 6;
constexpr Insets bubbleSlices{.left = 22, .top = 26, .right = 14, .bottom = 14};

constexpr int longestShownClip = 20;
constexpr float widthPerSecond = 5;
constexpr float clipMargin = 12;
constexpr Rgb playedColor{104, 104, 104};
constexpr int waveFrames = 3;
constexpr double waveSeconds = 0.5;
constexpr Whole mostWaveSteps = 6;
constexpr Whole millisecondsPerSecond = 1000;

// Frame 0 is the background.
std::string voicePicture(bool played, int frame) {
    // Frames count from 0 and files from 1, so frame 3 of an unplayed clip is img_325_04.png.
    return fmt::format("res/ui/images/img_{}_0{}.png", played ? 326 : 325, frame + 1);
}

} // namespace

NodePtr makeSpeechBubble(const Node& log, const Runs& speech, float room) {
    float length = 0;
    for (const RichTextElement& run : speech)
        length += static_cast<float>(countCharacters(run.text));

    const auto bubble = log.make<Image>("res/ui/images/img_327.png");
    RichText& text = bubble->add<RichText>();
    // The width is first estimated at 27 a character: 10 characters give 270, while 30 give 810,
    // cut to 530 or to what the room allows. `room` must be at least 127, since std::clamp needs
    // an upper bound no lower than 95.
    text.setWidth(
        std::clamp(widthPerCharacter * length, narrowest, std::min(widestSpeech, room - bubbleBorder.width)));
    const Size taken = text.setLineGap(speechLineGap).setGround(Ground::bubble).setRuns(speech).textSize();

    // Sized from the text as laid out, not from the estimate. Text measuring 60 by 20 would give
    // 92 by 34, so the minimums raise the bubble to 95 by 42.
    const Size size{std::max(std::ceil(taken.width) + bubbleBorder.width, narrowest),
                    std::max(std::ceil(taken.height) + bubbleBorder.height, lowest)};
    bubble->setSlices(bubbleSlices).setSize(size).setName("img_bubble");
    // The left offset is (32 + 6) / 2 = 19, of which the tail takes 6, leaving 13 on either side
    // of the text.
    text.setPosition({(bubbleBorder.width + tailWidth) / 2, (size.height + taken.height) / 2 + 1});
    return bubble;
}

NodePtr makeEquipmentIcon(const Node& log) {
    const auto icon = log.make<Image>("res/ui/button2/btn_64.png");
    icon->setName("img_equip");
    return icon;
}

NodePtr makeVoiceIcon(const Node& log, const VoiceClip& clip) {
    // Rounds up to whole seconds and stops at 20: 1000 ms shows 1, 1001 ms shows 2. The icon's
    // width follows the capped number, so it ends at 95 + 5 * 20 = 195.
    const Whole seconds =
        std::min<Whole>((clip.milliseconds - 1) / millisecondsPerSecond + 1, longestShownClip);
    const auto icon = log.make<Image>(voicePicture(false, 0));
    icon->setSlices(bubbleSlices).setName("img_voice");
    icon->setSize({narrowest + widthPerSecond * static_cast<float>(seconds), lowest});
    icon->add<Image>(voicePicture(false, waveFrames))
        .setName("img_wave")
        .dock(anchor::left, {tailWidth + clipMargin / 2, 1});
    Label& duration = icon->add<Label>();
    duration.setText(fmt::format("{}'", seconds)).setFontSize(25);
    duration.setName("lbl_seconds").setColor(UICommon::White).dock(anchor::right, {-clipMargin, 1});
    return icon;
}

void playVoiceIcon(Node& record, const VoiceClip& clip) {
    record.get<Image>("img_voice").setPicture(voicePicture(true, 0));
    record.get("lbl_seconds").setColor(playedColor);

    Image& wave = record.get<Image>("img_wave");
    const auto showFrame = [&wave](int frame) { wave.setPicture(voicePicture(true, frame)); };
    // Two steps for each full second, between 1 and 6: a clip of 2500 ms gets 4, and from 3
    // seconds on the count stays at 6, so the waves run for 3 seconds at most.
    const Whole stepCount =
        std::clamp<Whole>(2 * (clip.milliseconds / millisecondsPerSecond), 1, mostWaveSteps);
    std::vector<Action> steps;
    for (int step = 0; step < stepCount; ++step)
        steps.push_back(
            act::after(waveSeconds, [=] { showFrame((step + waveFrames - 1) % waveFrames + 1); }));
    // Returns to the frame the icon started with, as the last step may have left another: two
    // steps end on frame 1.
    steps.push_back(act::call([=] { showFrame(waveFrames); }));

    showFrame(waveFrames);
    // Without this, a second tap during the animation would leave two sequences changing the same
    // picture.
    wave.stopAllActions();
    wave.run(act::sequence(std::move(steps)));
}

} // namespace kestrel
