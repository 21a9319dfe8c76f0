#pragma once

#include <array>
#include <string>

// The pictures and words of the countries and posts, by country index 1 to 8.
namespace kestrel::country {

// The own country page and the palace theft.
std::string pageEmblem(int index);
// The change-country rows and the knockout's bracket.
std::string rowEmblem(int index);
// The bracket's emblem of a country knocked out in that round.
std::string knockedOutEmblem(int index);
// The Central Plains war's emblem of the emperor's country.
std::string mainCountryEmblem(int index);
// The picker's button of a country, with a king or still without.
std::string pickerButton(int index, bool crowned);
// "庶民", "将军" or "国王", translated; "" for another post.
std::string postName(int post);

} // namespace kestrel::country
