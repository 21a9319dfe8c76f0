#pragma once

#include "core/Numbers.h"
#include "server/frame/Archive.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace kestrel::server {

class Database;

// One transaction. It hands out documents: structs with a `describe` (see Archive) and a unique
// `static constexpr auto kind`. Change them freely; all are written by commit(), or none is.
class Store {
public:
    explicit Store(Database& database);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // A document that was never stored starts from its defaults. The reference lasts as long as the store.
    template <class Document>
    Document& open(const std::string& key = "") {
        Opened& opened = opened_[{Document::kind, key}];
        if (!opened.document) {
            auto document = std::make_shared<Document>();
            if (std::optional<Json> stored = read(Document::kind, key)) {
                Archive::load(*stored, *document);
                opened.before = std::move(*stored);
            } else {
                opened.before = Archive::save(*document);
            }
            opened.save = [&current = *document] { return Archive::save(current); };
            opened.document = std::move(document);
        }
        return *static_cast<Document*>(opened.document.get());
    }

    template <class Document>
    Document& open(Whole key) {
        return open<Document>(std::to_string(key));
    }

    // The keys of the documents of one kind that begin with the prefix, in order, at most `most` of them.
    // What this transaction has changed counts.
    template <class Document>
    std::vector<std::string> keys(std::string_view prefix = "", std::size_t most = SIZE_MAX) {
        return keysOf(Document::kind, prefix, most);
    }

    // As if it had never been stored. A reference to it stays valid, but is written no more.
    template <class Document>
    void erase(const std::string& key) {
        erase(Document::kind, key);
    }

    // 1, 2, 3, ... for each name.
    Whole nextNumber(const std::string& counter);

    void commit();

private:
    struct Opened {
        std::shared_ptr<void> document;
        std::function<Json()> save;
        Json before;
    };

    using Name = std::pair<std::string, std::string>;

    std::optional<Json> read(std::string_view kind, std::string_view key);
    std::vector<std::string> keysOf(std::string_view kind, std::string_view prefix, std::size_t most);
    void erase(std::string_view kind, const std::string& key);
    void writeIfChanged(const Name& name, Opened& opened);

    Database& database_;
    std::map<Name, Opened> opened_;
    // What was erased, for the references that may still point to it.
    std::vector<std::shared_ptr<void>> erased_;
    bool committed_ = false;
};

} // namespace kestrel::server
