/*
 * Reads a notice by recursive descent over a single position that moves only forwards. notice
 * reads the list, run one entry, and the smaller methods its arguments, down to accept, word and
 * take, which move the position. The first mismatch throws through refuse, so a caller gets the
 * whole list or nothing.
 */
#include "core/NoticeText.h"

#include "core/Numbers.h"
#include "engine/base/Error.h"

#include <algorithm>

namespace kestrel {

namespace {

constexpr std::size_t longestNotice = 65'535;
constexpr std::size_t mostRuns = 1000;
constexpr int largestFont = 200;
constexpr int widestOutline = 20;
constexpr int largestByte = 255;

bool isDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

// The dot lets word read a decimal number in one piece. A minus sign ends a word.
bool isWordLetter(char letter) {
    return isDigit(letter) || (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
           letter == '_' || letter == '.';
}

class Parser {
public:
    explicit Parser(std::string_view written) : written_(written) {}

    std::vector<NoticeRun> notice() {
        std::vector<NoticeRun> runs;
        expect("{");
        while (!accept("}")) {
            // Tested before the next run is read, so exactly 1000 runs still pass.
            if (runs.size() == mostRuns)
                refuse("fewer runs");
            runs.push_back(run());
            // The closing brace is also tried at the top of the loop, so an empty list and a comma
            // after the last run are both accepted.
            if (!accept(",")) {
                expect("}");
                break;
            }
        }
        skipBlanks();
        if (!rest().empty())
            refuse("the end");
        return runs;
    }

private:
    NoticeRun run() {
        const std::string_view constructor = word();
        if (constructor != "RTE" && constructor != "RTE2")
            refuse("RTE or RTE2");
        expect("(");
        NoticeRun run{.text = quoted()};
        if (nextArgument())
            run.size = number(1, largestFont);
        // The opacity is read but dropped, as a run has no place for it.
        if (nextArgument())
            run.colour = colour().first;
        // RTE2 gets an outline even without arguments for it, made of the defaults. RTE with a
        // fourth argument fails at the closing bracket.
        if (constructor == "RTE2")
            run.outline = outline();
        expect(")");
        return run;
    }

    NoticeOutline outline() {
        NoticeOutline outline;
        if (nextArgument())
            outline.size = number(0, widestOutline);
        if (nextArgument())
            std::tie(outline.colour, outline.opacity) = colour();
        return outline;
    }

    // False for a missing argument and for nil, but nil is consumed. RTE("a", nil, rgb(1, 2, 3))
    // therefore keeps the size 25 and still reads the colour.
    bool nextArgument() { return accept(",") && !accept("nil"); }

    // With its opacity.
    std::pair<Rgb, std::uint8_t> colour() {
        // Both {1, 2, 3} and a named call are accepted; the name is read and ignored.
        const bool braced = accept("{");
        if (!braced) {
            word();
            expect("(");
        }
        Rgb rgb;
        rgb.red = component();
        expect(",");
        rgb.green = component();
        expect(",");
        rgb.blue = component();
        const std::uint8_t opacity = accept(",") ? component() : largestByte;
        expect(braced ? "}" : ")");
        return {rgb, opacity};
    }

    std::uint8_t component() { return static_cast<std::uint8_t>(number(0, largestByte)); }

    int number(int lowest, int highest) {
        const auto value = parseNumber(word());
        // The range is tested before the cast drops a fraction: as a font size 12.9 becomes 12,
        // while 200.5 is refused.
        if (!value || *value < lowest || *value > highest)
            refuse(fmt::format("a number from {} to {}", lowest, highest));
        return static_cast<int>(*value);
    }

    std::string quoted() {
        skipBlanks();
        const char quote = take();
        if (quote != '"' && quote != '\'')
            refuse("a quoted text");
        std::string text;
        // Only the opening kind of quote ends the text. An escaped quote is consumed by escaped
        // and never reaches this comparison, and a text without an end throws in take.
        for (char letter = take(); letter != quote; letter = take())
            text += letter == '\\' ? escaped() : letter;
        return text;
    }

    char escaped() {
        const char letter = take();
        if (!isDigit(letter))
            return letter == 'n' ? '\n' : letter == 'r' ? '\r' : letter == 't' ? '\t' : letter;
        // A byte, as up to three decimal digits.
        int code = letter - '0';
        for (int digits = 1; digits < 3 && !rest().empty() && isDigit(rest().front()); ++digits)
            code = code * 10 + (take() - '0');
        // Three digits can reach 999, so this comes before the narrowing. "\0651" takes 065, the
        // letter A, and leaves the 1 as text.
        if (code > largestByte)
            refuse("a byte");
        return static_cast<char>(code);
    }

    // May return an empty word without failing; run and number refuse it by what they check next.
    std::string_view word() {
        skipBlanks();
        const std::size_t start = position_;
        while (!rest().empty() && isWordLetter(rest().front()))
            ++position_;
        return written_.substr(start, position_ - start);
    }

    bool accept(std::string_view token) {
        // Blanks are skipped even when the token is missing, so an error from expect names the
        // byte where the unexpected text begins.
        skipBlanks();
        const bool found = rest().starts_with(token);
        if (found)
            position_ += token.size();
        return found;
    }

    void expect(std::string_view token) {
        if (!accept(token))
            refuse(fmt::format("\"{}\"", token));
    }

    char take() {
        if (rest().empty())
            refuse("more");
        return written_[position_++];
    }

    void skipBlanks() {
        // At the end the search returns npos. The minimum brings it back to the size, since substr
        // in rest throws for any position beyond that.
        position_ = std::min(written_.find_first_not_of(" \t\r\n", position_), written_.size());
    }
    std::string_view rest() const { return written_.substr(position_); }

    [[noreturn]] void refuse(std::string_view expected) const {
        throw Error("Unreadable notice: expected {} at byte {}", expected, position_);
    }

    // Only a view, so the text must outlive the parser. The runs own copies of their texts.
    std::string_view written_;
    std::size_t position_ = 0;
};

} // namespace

std::vector<NoticeRun> parseNoticeText(std::string_view written) {
    // Refused by size before any parsing, which bounds the work for one notice.
    if (written.size() > longestNotice)
        throw Error("Unreadable notice: {} bytes are too many", written.size());
    return Parser(written).notice();
}

} // namespace kestrel
