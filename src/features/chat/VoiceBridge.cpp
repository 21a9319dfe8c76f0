/*
 * Links the chat to a voice service and keeps the game's music out of the way of recording and
 * playback. Calls go down to the service, and its events come back through the callbacks that
 * init() hands over, which turn them into notices, a sent chat message or a clip to play. A clip
 * of another player passes through downLoadMedia(), onDownloaded() and then play(), with
 * downloads_ holding its file in between.
 */
#include "features/chat/VoiceBridge.h"

#include "core/Sound.h"
#include "engine/Engine.h"
#include "model/User.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr auto backgroundMusic = "bg2";

} // namespace

VoiceBridge::VoiceBridge(Game& game, std::unique_ptr<VoiceService> service, VoiceSettings settings)
    : game_(game), service_(std::move(service)), settings_(std::move(settings)) {}

void VoiceBridge::init() {
    // The flag is set before the key is tested, so the first call settles the matter even when
    // there is no key.
    if (std::exchange(isInited_, true) || settings_.appKey.empty())
        return;
    service_->start(settings_.appKey, settings_.packageId + ".mi",
                    {.onStopTalk = [this](int code) { onStopTalk(code); },
                     .onPlayStart = [this] { onPlayStart(); },
                     .onPlayStop = [this] { onPlayStop(); },
                     .onSendMessage = [this](const std::string& url, Whole ms) { onSendMessage(url, ms); },
                     .onDownloaded = [this](const std::string& url) { onDownloaded(url); }});
}

void VoiceBridge::login() {
    service_->login(game_.user.uid);
    service_->clearAudios();
    playStart_ = false;
    doSend_ = true;
}

void VoiceBridge::startTalk() {
    if (game_.sound.musicOn())
        game_.sound.stopAllGameMusic();
    doSend_ = true;
    service_->startTalk();
}

void VoiceBridge::stopTalk(bool doSend) {
    // Set before the service is told to stop, because onSendMessage() reads it to choose between
    // sending and the cancel notice.
    doSend_ = doSend;
    service_->stopTalk();
}

// A clip's address comes from another player: only one under the service's own is fetched.
void VoiceBridge::downLoadMedia(const std::string& url) {
    const std::string& base = settings_.clipsAddress;
    // Every string starts with an empty one, so an empty base has to be refused by itself. An
    // address equal to the base names no clip.
    if (base.empty() || !url.starts_with(base) || url.size() == base.size())
        return;
    const Path file = clipFile(url);
    // Noted before the download starts, since onDownloaded() plays only addresses it finds here.
    downloads_[url] = file;
    service_->download(url, file);
}

Path VoiceBridge::clipFile(const std::string& url) const {
    return game_.engine.dataDirectory / "voice" / fmt::format("{:016x}.clip", std::hash<std::string>()(url));
}

void VoiceBridge::startMusic() {
    if (game_.sound.musicOn())
        game_.sound.playGameMusic(backgroundMusic);
    else
        game_.sound.stopAllGameMusic();
}

void VoiceBridge::onStopTalk(int code) {
    if (code == clipTooShort)
        game_.messages.show(_TEXT("语音过短"));
    else if (code == noMicrophone)
        game_.messages.show(_TEXT("请开启麦克风"));
    startMusic();
}

void VoiceBridge::onPlayStart() {
    if (game_.sound.musicOn())
        game_.sound.stopAllGameMusic();
    playStart_ = true;
}

void VoiceBridge::onPlayStop() {
    startMusic();
    playStart_ = false;
    game_.contract<ChatContract>().returnPlay();
}

void VoiceBridge::onSendMessage(const std::string& url, Whole milliseconds) {
    if (doSend_)
        game_.contract<ChatContract>().sendVoiceMsg(url, milliseconds);
    else
        game_.messages.show(_TEXT("取消发送"));
}

void VoiceBridge::onDownloaded(const std::string& url) {
    if (const auto found = downloads_.find(url); found != downloads_.end())
        service_->play(found->second);
    downloads_.erase(url);
}

} // namespace kestrel
