#pragma once

#include "engine/io/HttpClient.h"
#include "server/PracticeServer.h"

namespace kestrel {

// Passes everything on to another client. Derive from it to watch or to tamper.
class ForwardingHttp : public HttpClient {
public:
    explicit ForwardingHttp(std::unique_ptr<HttpClient> inner) : inner_(std::move(inner)) {}

    void send(HttpRequest request, Completion completion) override {
        inner_->send(std::move(request), std::move(completion));
    }
    void poll() override { inner_->poll(); }
    bool busy() const override { return inner_->busy(); }
    bool waitUntilIdle(double timeoutSeconds) override { return inner_->waitUntilIdle(timeoutSeconds); }
    void dropPending() override { inner_->dropPending(); }
    void setWakeUp(Callback wakeUp) override { inner_->setWakeUp(std::move(wakeUp)); }

private:
    std::unique_ptr<HttpClient> inner_;
};

// Notes each command that leaves, whichever server it goes to.
class RecordingHttp final : public ForwardingHttp {
public:
    RecordingHttp(std::unique_ptr<HttpClient> inner, std::vector<server::LoggedCommand>& log)
        : ForwardingHttp(std::move(inner)), log_(log) {}

    void send(HttpRequest request, Completion completion) override;

private:
    std::vector<server::LoggedCommand>& log_;
};

// One decoded value of a form; "" when it has none.
std::string formField(std::string_view form, std::string_view key);

} // namespace kestrel
