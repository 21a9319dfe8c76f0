/*
 * Keeps a transaction's documents in memory beside the JSON they started from, and writes back the
 * ones that differ. The constructor begins the database transaction; commit() ends it, and
 * otherwise the destructor rolls it back.
 */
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

// The counter is a document too, so a rollback takes its numbers back as well.
Whole Store::nextNumber(const std::string& counter) {
    return ++open<Counter>(counter).last;
}

void Store::commit() {
    for (auto& [name, opened] : opened_)
        writeIfChanged(name, opened);
    database_.commit();
    // Set last, so that a throw from a write or from the commit still leads to a rollback.
    committed_ = true;
}

// Written within the transaction, so that a rollback still undoes it.
void Store::writeIfChanged(const Name& name, Opened& opened) {
    // open() adds the entry before it loads, so a load that threw leaves one without a document.
    if (!opened.document)
        return;
    if (Json after = opened.save(); after != opened.before) {
        database_.write(name.first, name.second, after.dump());
        opened.before = std::move(after);
    }
}

std::optional<Json> Store::read(std::string_view kind, std::string_view key) {
    const auto text = database_.read(kind, key);
    return text ? std::optional(Json::parse(*text)) : std::nullopt;
}

std::vector<std::string> Store::keysOf(std::string_view kind, std::string_view prefix, std::size_t most) {
    // The database answers the query, so changes to this kind have to reach it first.
    for (auto opened = opened_.lower_bound({std::string(kind), ""});
         opened != opened_.end() && opened->first.first == kind; ++opened)
        writeIfChanged(opened->first, opened->second);
    return database_.keys(kind, prefix, most);
}

void Store::erase(std::string_view kind, const std::string& key) {
    if (const auto opened = opened_.find({std::string(kind), key}); opened != opened_.end()) {
        // Once out of opened_, it is no longer written by commit(); a later open() starts a new
        // document.
        erased_.push_back(std::move(opened->second.document));
        opened_.erase(opened);
    }
    database_.erase(kind, key);
}

} // namespace kestrel::server
