#include "server/frame/Store.h"

#include "server/frame/Database.h"

namespace kestrel::server {
namespace {

struct Counter {
    static constexpr auto kind = "counter";
    Whole last = 0;
};

void describe(Archive& field, Counter& counter) {
    field("last", counter.last);
}

} // namespace

Store::Store(Database& database) : database_(database) {
    database_.begin();
}

Store::~Store() {
    if (!committed_)
        database_.rollBack();
}

Whole Store::nextNumber(const std::string& counter) {
    return ++open<Counter>(counter).last;
}

void Store::commit() {
    for (const auto& [name, opened] : opened_) {
        if (!opened.document)
            continue;
        if (const Json after = opened.save(); after != opened.before)
            database_.write(name.first, name.second, after.dump());
    }
    database_.commit();
    committed_ = true;
}

std::optional<Json> Store::read(std::string_view kind, std::string_view key) {
    const auto text = database_.read(kind, key);
    return text ? std::optional(Json::parse(*text)) : std::nullopt;
}

std::vector<std::string> Store::keysOf(std::string_view kind) {
    return database_.keys(kind);
}

} // namespace kestrel::server
