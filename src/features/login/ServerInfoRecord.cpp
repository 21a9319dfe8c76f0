// What the server-list endpoint answers, read as data.
#include "features/login/ServerInfo.h"

#include "core/Value.h"

namespace kestrel {
namespace {

// Accepts the flag as a JSON true, as the text "true" or as a number other than 0.
bool isSet(const Value& flag) {
    return flag.dump() == "true" || flag.text() == "true" || flag.number() != 0;
}

ServerInfo readServerInfo(const Value& record) {
    ServerInfo info;
    // Anything but a table leaves serverlist without a value, which lets the login tell a missing
    // list from an empty one.
    if (record["serverlist"].isTable())
        info.serverlist = record["serverlist"].listOf(ServerEntry::from);
    info.news = record["news"].text();
    info.payurl = record["payurl"].text();
    info.newVersion = {record["newVersion"]["url"].text(), record["newVersion"]["force"].integer()};
    info.updateVersion = record["updateVersion"].text();
    info.updateZip = record["updateZip"].text();
    info.noOpenCDK = isSet(record["noOpenCDK"]);
    return info;
}

} // namespace

// The try covers the whole body, so an exception while reading the fields also gives nothing, just
// like malformed JSON.
std::optional<ServerInfo> ServerInfo::parse(std::string_view text) try {
    Json record = Json::parse(text);
    if (!record.isObject())
        return std::nullopt;
    return readServerInfo(Value(std::move(record)));
} catch (const std::exception&) {
    return std::nullopt;
}

} // namespace kestrel
