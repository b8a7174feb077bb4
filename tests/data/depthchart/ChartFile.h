#pragma once
// Depth-chart files laid out byte by byte, independent of the game's writer: the layout the
// save file must keep, with knobs to spoil one thing at a time, and the offset where each
// record ends.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune::test {

inline const std::vector<std::string>& ChartArrayNames() {
    static const std::vector<std::string> names{
        "singleBackPlayers", "shotgunPlayers",   "spreadPlayers",    "iFormPlayers",
        "splitBackPlayers",  "tripsPlayers",     "goallinePlayers",  "fieldGoalPlayers",
        "puntPlayers",       "fgBlockPlayers",   "puntRetPlayers",   "kickoffPlayers",
        "kickRetPlayers",    "kickRetOnsidePlayers", "threeFourPlayers", "fourThreePlayers",
        "nicklePlayers",     "dimePlayers",      "fourFourPlayers",  "fiveThreePlayers",
        "sixTwoPlayers"};
    return names;
}

struct Bytes {
    std::string out;
    std::vector<size_t> recordEnds;

    void B(uint8_t b) { out.push_back(static_cast<char>(b)); }
    void I16(int16_t v) {
        B(static_cast<uint8_t>(static_cast<uint16_t>(v) & 0xFF));
        B(static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8));
    }
    void I32(int32_t v) {
        for (int k = 0; k < 4; ++k) B(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k)));
    }
    void S(std::string_view s) {
        auto n = static_cast<uint32_t>(s.size());
        do {
            uint8_t g = n & 0x7F;
            n >>= 7;
            B(n ? (g | 0x80) : g);
        } while (n);
        out.append(s);
    }
    void EndRecord() { recordEnds.push_back(out.size()); }
};

struct ChartFile {
    std::string library = "Kestrune, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    std::string className = "SGD_DepthChart";
    std::string fileName = "/DepthChart";
    std::vector<std::string> names = ChartArrayNames();
    // One entry per array member; nothing for a null member.
    std::vector<std::optional<std::vector<int16_t>>> arrays;
    // The fileName member refers to the first array instead of holding a string.
    bool fileNameIsArray = false;

    Bytes Build() const {
        Bytes b;
        b.B(0x00);  // header: root 1, header id -1, version 1.0
        b.I32(1);
        b.I32(-1);
        b.I32(1);
        b.I32(0);
        b.EndRecord();
        b.B(0x0C);  // library 2
        b.I32(2);
        b.S(library);
        b.EndRecord();
        b.B(0x05);  // class with members and types
        b.I32(1);
        b.S(className);
        b.I32(static_cast<int32_t>(names.size() + 1));
        b.S("fileName");
        for (const auto& n : names) b.S(n);
        b.B(0x01);                                        // String
        for (size_t i = 0; i < names.size(); ++i) b.B(0x07);  // PrimitiveArray
        for (size_t i = 0; i < names.size(); ++i) b.B(0x07);  // of Int16
        b.I32(2);
        b.EndRecord();
        if (fileNameIsArray) {
            b.B(0x09);
            b.I32(4);
        } else {
            b.B(0x06);
            b.I32(3);
            b.S(fileName);
        }
        b.EndRecord();
        int32_t id = 4;
        for (const auto& a : arrays) {
            if (a) {
                b.B(0x09);
                b.I32(id++);
            } else {
                b.B(0x0A);
            }
            b.EndRecord();
        }
        id = 4;
        for (const auto& a : arrays) {
            if (!a) continue;
            b.B(0x0F);
            b.I32(id++);
            b.I32(static_cast<int32_t>(a->size()));
            b.B(0x07);
            for (int16_t v : *a) b.I16(v);
            b.EndRecord();
        }
        b.B(0x0B);
        b.EndRecord();
        return b;
    }
};

}  // namespace kestrune::test
