#pragma once

#include "core/Numbers.h"
#include "server/frame/Archive.h"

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

    // The keys of the documents of one kind that earlier transactions stored.
    template <class Document>
    std::vector<std::string> keys() {
        return keysOf(Document::kind);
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

    std::optional<Json> read(std::string_view kind, std::string_view key);
    std::vector<std::string> keysOf(std::string_view kind);

    Database& database_;
    std::map<std::pair<std::string, std::string>, Opened> opened_;
    bool committed_ = false;
};

} // namespace kestrel::server
