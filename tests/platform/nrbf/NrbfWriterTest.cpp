/*
 * Checks the writer's output byte by byte against hand-written expectations. Bytes builds the
 * expected strings and Hex turns both sides into text, so that a mismatch can be read. The length
 * prefix test also sends each string through NrbfReader, which ties the two halves together.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"
#include "support/Hex.h"

using namespace kestrune::plat;
using kestrune::test::Hex;

namespace {

// Takes ints because values such as 0xff would be a narrowing error in a list of signed chars.
// Zero bytes are kept, as they are appended one at a time.
std::string Bytes(std::initializer_list<int> bytes) {
    std::string out;
    for (int b : bytes) out.push_back(static_cast<char>(b));
    return out;
}

TEST(NrbfWriter, LengthPrefixIsSevenBitGroupsLowFirst) {
    struct Case {
        size_t length;
        std::string prefix;
    };
    // The lengths straddle the points where the prefix grows, 127 to 128 and 16383 to 16384. For
    // 300 the low seven bits are 0x2c, stored as 0xac with the continue bit, and the remaining 2
    // follows.
    const Case cases[] = {
        {0, Bytes({0x00})},         {1, Bytes({0x01})},         {127, Bytes({0x7f})},
        {128, Bytes({0x80, 0x01})}, {300, Bytes({0xac, 0x02})}, {16383, Bytes({0xff, 0x7f})},
        {16384, Bytes({0x80, 0x80, 0x01})},
    };
    for (const Case& c : cases) {
        NrbfWriter w;
        const std::string text(c.length, 'x');
        w.WriteLengthPrefixedString(text);
        EXPECT_EQ(Hex(w.bytes().substr(0, c.prefix.size())), Hex(c.prefix)) << c.length;
        // The total size rules out stray bytes between the prefix and the text or after it.
        EXPECT_EQ(w.bytes().size(), c.prefix.size() + c.length) << c.length;

        // The reader takes the string back whole.
        NrbfWriter s;
        // The string is object 1 and the header names 1 as root, so Root() is the string itself.
        s.WriteHeader(1);
        s.WriteBinaryObjectString(1, text);
        s.WriteMessageEnd();
        auto doc = NrbfReader::Read(s.bytes());
        ASSERT_TRUE(doc) << c.length << ": " << doc.error();
        EXPECT_EQ(doc->Root()->text, text);
    }
}

TEST(NrbfWriter, RecordsAreLaidOutAsTheFormatSays) {
    NrbfWriter w;
    w.WriteHeader(1);
    w.WriteBinaryLibrary(2, "L");
    const NrbfMember members[] = {{"s", NrbfMemberType::String()},
                                  {"a", NrbfMemberType::PrimitiveArray(NrbfPrimitiveType::Int16)}};
    w.WriteClassWithMembersAndTypes(1, "C", members, 2);
    w.WriteBinaryObjectString(3, "\xc3\xa9");
    w.WriteMemberReference(4);
    // A negative value and one with two different bytes show sign and byte order: -2 becomes fe ff
    // and 258 becomes 02 01.
    const int16_t values[] = {-2, 258};
    w.WriteArraySinglePrimitive(4, values);
    w.WriteObjectNull();
    w.WriteMessageEnd();
    const std::string expected = Bytes({
        0x00, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0,  // header
        0x0c, 2, 0, 0, 0, 1, 'L',                                          // library
        0x05, 1, 0, 0, 0, 1, 'C', 2, 0, 0, 0, 1, 's', 1, 'a',              // class info
        1, 7, 7,                                  // String, PrimitiveArray, then Int16
        2, 0, 0, 0,                               // library id
        0x06, 3, 0, 0, 0, 2, 0xc3, 0xa9,          // string
        0x09, 4, 0, 0, 0,                         // reference
        0x0f, 4, 0, 0, 0, 2, 0, 0, 0, 7, 0xfe, 0xff, 0x02, 0x01,  // Int16 array
        0x0a, 0x0b,                               // null, message end
    });
    EXPECT_EQ(Hex(w.bytes()), Hex(expected));
}

}  // namespace
