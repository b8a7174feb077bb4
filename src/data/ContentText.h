#pragma once
// The small text rules every content and mod file of the game shares: lines split at line
// feeds only, fields at "*", fields trimmed of tabs and spaces, and integers parsed strictly
// so a malformed file is reported instead of read as zeros.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Rgb.h"

namespace kestrune {

class ContentText {
public:
    // Lines separated by line feeds; a carriage return stays part of its line. A trailing
    // line feed gives a last, empty line.
    static std::vector<std::string_view> SplitLines(std::string_view text);
    // Fields separated by "*", untrimmed.
    static std::vector<std::string_view> SplitFields(std::string_view line);
    // One item line of a table file: its line number (from 0), its text and its fields trimmed
    // of white space.
    struct Record {
        size_t line;
        std::string_view text;
        std::vector<std::string_view> fields;
    };
    // The item lines of a table file: every line after the two header lines but blank ones.
    static std::vector<Record> Records(std::string_view text);
    // Removes tab and space characters at both ends (nothing else).
    static std::string_view TrimSpaceTab(std::string_view text);
    // Removes all white space at both ends (tabs, spaces, CR, LF, vertical tab, form feed).
    static std::string_view TrimWhiteSpace(std::string_view text);
    // A signed decimal integer with optional surrounding white space; nothing when the text
    // is empty, holds anything else or does not fit an int.
    static std::optional<int> ParseInt(std::string_view text);
    // Three channels, each an integer 0 to 255 (trimmed of white space).
    static std::optional<Rgb> ParseRgb(std::string_view r, std::string_view g, std::string_view b);
    // ASCII upper case; other bytes unchanged.
    static std::string ToUpper(std::string_view text);
};

}  // namespace kestrune
