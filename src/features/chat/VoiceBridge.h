#pragma once

#include "contracts/chat.h"
#include "engine/base/Files.h"

#include <functional>
#include <memory>

namespace kestrel {

struct Game;

// What the chat needs of a voice service: our own small layer, so that no outside kit reaches into the game.
// The service reports on the main thread, through the events given to start().
class VoiceService {
public:
    struct Events {
        std::function<void(int code)> onStopTalk;
        std::function<void()> onPlayStart;
        std::function<void()> onPlayStop;
        std::function<void(const std::string& url, Whole milliseconds)> onSendMessage;
        // The clip has arrived where it was asked to go.
        std::function<void(const std::string& url)> onDownloaded;
    };

    virtual ~VoiceService() = default;

    virtual void start(const std::string& appKey, const std::string& packageId, Events events) = 0;
    virtual void login(Whole uid) = 0;
    virtual void clearAudios() = 0;
    virtual void startTalk() = 0;
    virtual void stopTalk() = 0;
    virtual void play(const Path& file) = 0;
    virtual void stopPlay() = 0;
    virtual void download(const std::string& url, const Path& file) = 0;
};

// No voice service comes with this build: it records, sends and plays nothing.
class InertVoiceService final : public VoiceService {
public:
    void start(const std::string&, const std::string&, Events) override {}
    void login(Whole) override {}
    void clearAudios() override {}
    void startTalk() override {}
    void stopTalk() override {}
    void play(const Path&) override {}
    void stopPlay() override {}
    void download(const std::string&, const Path&) override {}
};

// Settings of the build, which the voice service's registration of the app would give. Without a key the
// service is never started; without an address no clip is fetched.
struct VoiceSettings {
    std::string appKey;
    std::string packageId;
    // Clips are fetched only from under this address, which ends in "/".
    std::string clipsAddress;
};

// Voice clips in the chat: recording and sending them, and fetching and playing those of others. The music
// pauses while the player talks or listens.
class VoiceBridge final : public ChatVoice {
public:
    static constexpr int clipTooShort = 809;
    static constexpr int noMicrophone = 1000;

    VoiceBridge(Game& game, std::unique_ptr<VoiceService> service, VoiceSettings settings);

    // Starts the service once a process; a later call only logs in again.
    void init();
    void login();
    void startTalk();
    void stopTalk(bool doSend) override;
    void downLoadMedia(const std::string& url) override;
    bool isPlaying() const override { return playStart_; }
    void stopPlay() override { service_->stopPlay(); }
    void startMusic();

private:
    void onStopTalk(int code);
    void onPlayStart();
    void onPlayStop();
    void onSendMessage(const std::string& url, Whole milliseconds);
    void onDownloaded(const std::string& url);
    // Where a clip is kept: a name of ours, never one from the service or the sender.
    Path clipFile(const std::string& url) const;

    Game& game_;
    std::unique_ptr<VoiceService> service_;
    const VoiceSettings settings_;
    bool isInited_ = false;
    bool playStart_ = false;
    bool doSend_ = true;
    std::map<std::string, Path> downloads_;
};

} // namespace kestrel
