/*
 * Cuts content text into lines, records and fields, and turns fields into integers or colours.
 * Records is the way in for table files: it runs SplitLines, then SplitFields, then trims each
 * field, leaving ParseInt and ParseRgb to the caller. What the splitting and trimming methods
 * return are views into the caller's text, so that text must outlive them.
 */
#include "data/ContentText.h"

#include <charconv>

namespace kestrune {

std::vector<std::string_view> ContentText::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        const size_t lf = text.find('\n', start);
        if (lf == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, lf - start));
        start = lf + 1;
    }
}

// Neighbouring stars keep an empty field between them, so columns hold their place: "a**b" gives
// "a", "" and "b". An empty line gives one empty field.
std::vector<std::string_view> ContentText::SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        const size_t star = line.find('*', start);
        if (star == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, star - start));
        start = star + 1;
    }
}

namespace {

std::string_view Trim(std::string_view text, std::string_view set) {
    const size_t first = text.find_first_not_of(set);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(set);
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string_view ContentText::TrimSpaceTab(std::string_view text) { return Trim(text, " \t"); }

std::string_view ContentText::TrimWhiteSpace(std::string_view text) {
    return Trim(text, " \t\r\n\v\f");
}

std::optional<int> ContentText::ParseInt(std::string_view text) {
    text = TrimWhiteSpace(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // "+-5" and a lone "+" are not numbers.
        if (text.empty() || text.front() == '-') return std::nullopt;
    }
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars accepts neither a leading plus nor leading white space, hence the steps above. It
    // stops at the first character that doesn't fit, so "12x" leaves ptr short of end and is
    // refused; overflow sets ec.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<Rgb> ContentText::ParseRgb(std::string_view r, std::string_view g,
                                         std::string_view b) {
    const std::optional<int> v[3] = {ParseInt(r), ParseInt(g), ParseInt(b)};
    // Checked before the casts below, so 256 is refused instead of wrapping to 0.
    for (const auto& c : v)
        if (!c || *c < 0 || *c > 255) return std::nullopt;
    return Rgb{static_cast<uint8_t>(*v[0]), static_cast<uint8_t>(*v[1]),
               static_cast<uint8_t>(*v[2])};
}

std::string ContentText::ToUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::vector<ContentText::Record> ContentText::Records(std::string_view text) {
    std::vector<Record> out;
    const std::vector<std::string_view> lines = SplitLines(text);
    // n counts from the top of the file, headers included, so the first item line is reported as
    // 2.
    for (size_t n = 2; n < lines.size(); ++n) {
        std::vector<std::string_view> f = SplitFields(lines[n]);
        for (auto& part : f) part = TrimWhiteSpace(part);
        // A lone carriage return counts as blank after trimming, but a line holding just "*" has
        // two empty fields and stays a record.
        if (f.size() == 1 && f[0].empty()) continue;
        out.push_back({n, lines[n], std::move(f)});
    }
    return out;
}

}  // namespace kestrune
