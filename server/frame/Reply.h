#pragma once

#include "server/frame/Archive.h"

#include <functional>

namespace kestrel::server {

// A record: Record{{"bag", 60}, {"name", name}}.
using Record = Json::Object;

// A positional list of anything an Archive can write.
template <class... Elements>
Json list(const Elements&... elements) {
    return Json::Array{Archive::save(elements)...};
}

// The payload of a command that did what was asked: [1, ...].
template <class... Elements>
Json done(const Elements&... elements) {
    return list(1, elements...);
}

template <class Range, class Writer>
Json listOf(const Range& range, Writer write) {
    Json::Array elements;
    for (const auto& element : range)
        elements.push_back(Archive::save(std::invoke(write, element)));
    return elements;
}

// "3,1,4"
template <class Numbers>
std::string commaList(const Numbers& numbers) {
    std::string text;
    for (const auto number : numbers)
        text += (text.empty() ? "" : ",") + std::to_string(number);
    return text;
}

// Ends a command with this payload and undoes all that it changed.
struct Refusal {
    Json payload;
};

// Makes a payload as loose as the protocol allows: a record's numbers become text, an empty list "{}".
// Every reply passes through here, so handlers write plain JSON.
void loosen(Json& payload);

} // namespace kestrel::server
