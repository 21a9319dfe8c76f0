/*
 * Runs the voice bridge against a fake voice service, so that no recording or network is needed.
 * The fake notes the keys, downloads and playbacks it is asked for and keeps the callbacks it was
 * given. Tests call the bridge as the game would, then fire those callbacks by hand and look at
 * the fake's notes or the chat page.
 */
#include "features/chat/VoiceBridge.h"
#include "tests/journeys/ChatJourney.h"

namespace kestrel::chatting {
namespace {

struct Service final : VoiceService {
    void start(const std::string& appKey, const std::string&, Events given) override {
        keys.push_back(appKey);
        // Kept so that a test can report a finished download, recording or upload at a moment of
        // its choosing.
        events = std::move(given);
    }
    void login(Whole) override {}
    void clearAudios() override {}
    void startTalk() override {}
    void stopTalk() override {}
    void play(const Path& file) override { played.push_back(file); }
    void stopPlay() override {}
    void download(const std::string& url, const Path& file) override { fetched.emplace_back(url, file); }

    std::vector<std::string> keys;
    Events events;
    std::vector<Path> played;
    std::vector<std::pair<std::string, Path>> fetched;
};

struct Voice : testing::Test {
    Voice() { enterChat(player); }

    VoiceBridge& bridge(VoiceSettings settings = {"key", "app", "https://clips.example/"}) {
        auto made = std::make_unique<Service>();
        // The bridge takes ownership below, so this plain pointer is valid only as long as that
        // bridge lives. A further call replaces the bridge, after which references from earlier
        // calls must not be used.
        service = made.get();
        made_ = std::make_shared<VoiceBridge>(player.game(), std::move(made), std::move(settings));
        made_->init();
        return *made_;
    }

    Driver player;
    Service* service = nullptr;

private:
    // Declared after player, so it is destroyed first, while the game it was built on still
    // exists.
    std::shared_ptr<VoiceBridge> made_;
};

TEST_F(Voice, StartsOnceAndNeverWithoutAKey) {
    VoiceBridge& voice = bridge();
    // The helper has already called init, so this second call must not add another key.
    voice.init();
    EXPECT_EQ(service->keys, std::vector<std::string>{"key"});
    bridge({});
    EXPECT_TRUE(service->keys.empty());
}

TEST_F(Voice, FetchesOnlyTheServicesClipsAndPlaysThemFromAFileOfItsOwn) {
    VoiceBridge& voice = bridge();
    for (const char* foreign :
         {"https://elsewhere.example/clip", "file:///etc/passwd", "https://clips.example/"})
        voice.downLoadMedia(foreign);
    EXPECT_TRUE(service->fetched.empty());

    voice.downLoadMedia("https://clips.example/a/../../b");
    ASSERT_THAT(service->fetched, SizeIs(1));
    const Path file = service->fetched[0].second;
    // The dots in the address do not move the file out of the voice folder.
    EXPECT_EQ(file.parent_path(), player.engine().dataDirectory / "voice");
    // Only the address that was asked for starts playback; news of another clip is ignored.
    service->events.onDownloaded("https://clips.example/other");
    EXPECT_TRUE(service->played.empty());
    service->events.onDownloaded("https://clips.example/a/../../b");
    EXPECT_EQ(service->played, std::vector{file});
}

TEST_F(Voice, ACancelledOrFailedRecordingSendsNothing) {
    VoiceBridge& voice = bridge();
    voice.startTalk();
    voice.stopTalk(false);
    service->events.onSendMessage("https://clips.example/1", 3000);
    EXPECT_TRUE(player.toasted("Sending cancelled"));
    service->events.onStopTalk(VoiceBridge::clipTooShort);
    EXPECT_TRUE(player.toasted("Too short"));
    service->events.onStopTalk(VoiceBridge::noMicrophone);
    EXPECT_TRUE(player.toasted("microphone"));
    // Settling gives a message sent by mistake time to come back before its absence is checked.
    player.settle();
    EXPECT_FALSE(player.isShown("img_voice"));

    voice.startTalk();
    voice.stopTalk(true);
    service->events.onSendMessage("https://clips.example/2", 3000);
    player.settle();
    EXPECT_TRUE(player.isShown("img_voice")) << "the clip came back from the chat server";
}

} // namespace
} // namespace kestrel::chatting
