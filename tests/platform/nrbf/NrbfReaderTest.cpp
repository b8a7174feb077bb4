/*
 * Runs byte streams through NrbfReader::Read and checks either the document that comes back or the
 * reason given for refusing it. The valid samples pass through ReadOk, after which a test starts
 * at Root(), picks values with Member and follows references with Resolve; scalar values stay as
 * raw bytes, which the RawInt helpers decode. Broken streams are built in place with the Stream
 * builder, or cut from a valid sample, and go to Read directly, so that the error text can be
 * examined. The tests share no state.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "NrbfStreams.h"
#include "platform/nrbf/NrbfReader.h"

using namespace kestrune;
using namespace kestrune::plat;
using test::Stream;

namespace {

// Rebuilds the number from its low-first bytes, starting at the top byte: 2A 00 00 00 gives 42.
// Using at() makes a raw value shorter than four bytes throw, which fails the test instead of
// reading past the end.
int32_t RawInt32(const NrbfValue& v) {
    uint32_t u = 0;
    for (int i = 3; i >= 0; --i) u = (u << 8) | static_cast<uint8_t>(v.raw.at(static_cast<size_t>(i)));
    return static_cast<int32_t>(u);
}

// The casts to uint8_t matter where char is signed: for F9 FF the low byte would otherwise widen
// to a negative int and its sign bits would swamp the high byte. As written, 0xF9 | 0xFF00 is
// 0xFFF9, which is -7.
int16_t RawInt16(const NrbfValue& v) {
    return static_cast<int16_t>(static_cast<uint8_t>(v.raw.at(0)) | (static_cast<uint8_t>(v.raw.at(1)) << 8));
}

// A refusal is recorded as a non-fatal failure and an empty document is returned, so the calling
// test carries on. That is why the tests that use the document assert Root() before they look at
// any member.
NrbfDocument ReadOk(const std::string& bytes) {
    auto doc = NrbfReader::Read(bytes);
    EXPECT_TRUE(doc) << doc.error();
    return doc ? std::move(doc).value() : NrbfDocument{};
}

// Members are looked up by name and dereferenced at once, so a name the reader lost would be a
// null dereference here rather than a tidy failure; the names must match those in RichSample.
TEST(NrbfReader, ResolvesEveryMemberKindOfTheRichSample) {
    const NrbfDocument doc = ReadOk(test::RichSample());
    const NrbfObject* root = doc.Root();
    ASSERT_TRUE(root);
    ASSERT_EQ(root->kind, NrbfObject::Kind::Class);
    EXPECT_EQ(root->classInfo->name, "Sample");
    EXPECT_EQ(root->classInfo->libraryName, "Lib");

    // The string is written inline with id 3, yet it is reached through Resolve like any other
    // object. The pointer is kept because the first list item has to lead to the same one.
    const NrbfObject* name = doc.Resolve(*root->Member("name"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text, "abc");
    EXPECT_EQ(RawInt32(*root->Member("count")), 42);

    const NrbfObject* items = doc.Resolve(*root->Member("items"));
    ASSERT_TRUE(items) << "a reference to an array written after its holder";
    EXPECT_EQ(items->Int16Items(), (std::vector<int16_t>{1, -2, 3}));

    const NrbfObject* child = doc.Resolve(*root->Member("child"));
    const NrbfObject* other = doc.Resolve(*root->Member("other"));
    ASSERT_TRUE(child && other);
    EXPECT_EQ(RawInt16(*child->Member("v")), -7);
    EXPECT_EQ(other->classInfo, child->classInfo) << "ClassWithId shares the earlier metadata";
    EXPECT_EQ(RawInt16(*other->Member("v")), 8);

    const NrbfObject* list = doc.Resolve(*root->Member("list"));
    ASSERT_TRUE(list);
    // Three records make four items: a reference, a null run that counts for two, and a boxed
    // Int32, so 1 + 2 + 1.
    ASSERT_EQ(list->items.size(), 4u);
    EXPECT_EQ(doc.Resolve(list->items[0]), name) << "one string object, reached twice";
    EXPECT_TRUE(list->items[1].IsNull());
    EXPECT_TRUE(list->items[2].IsNull()) << "a null run of two";
    EXPECT_EQ(RawInt32(list->items[3]), 9);
    // An unknown name gives a null pointer, which is distinct from a member that exists and holds
    // null.
    EXPECT_EQ(root->Member("missing"), nullptr);
}

TEST(NrbfReader, AcceptsUntypedAndSystemClassesBinaryArraysAndLateLibraries) {
    const NrbfDocument doc = ReadOk(test::LooseSample());
    const NrbfObject* root = doc.Root();
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->classInfo->systemClass);
    // The root's record kind carries no type list, so each of its values arrives as a record of
    // its own and there is nothing to store here.
    EXPECT_TRUE(root->classInfo->memberTypes.empty());
    EXPECT_EQ(doc.Resolve(*root->Member("text"))->text, "late text");

    const NrbfObject* box = doc.Resolve(*root->Member("box"));
    ASSERT_TRUE(box);
    // The library record sits between the values of "text" and "box" and must not use up a member
    // slot; if it did, "box" and all the members after it would shift by one.
    EXPECT_EQ(box->classInfo->libraryName, "Other.Lib") << "library written inside the member list";
    double x = 0;
    // The size has to be asserted first because memcpy takes eight bytes regardless. The sample
    // writes the low word 0 and then 0x3FF00000, which is 1.0 when read on a little-endian
    // machine.
    ASSERT_EQ(box->Member("x")->raw.size(), sizeof x);
    std::memcpy(&x, box->Member("x")->raw.data(), sizeof x);
    EXPECT_EQ(x, 1.0);
    EXPECT_TRUE(box->Member("y")->IsNull());

    const NrbfObject* grid = doc.Resolve(*root->Member("grid"));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->lengths, (std::vector<int32_t>{2, 3}));
    // The count is the product of the lengths, 2 x 3. Int16Items gives nothing here because the
    // elements are Int32 and there are two dimensions.
    EXPECT_EQ(grid->itemCount, 6u);
    EXPECT_FALSE(grid->Int16Items()) << "not a one-dimensional Int16 array";

    const NrbfObject* jag = doc.Resolve(*root->Member("jag"));
    ASSERT_TRUE(jag);
    EXPECT_EQ(jag->lowerBounds, (std::vector<int32_t>{1}));
    // The lower bound is kept apart and does not pad the vector: items[0] is the element whose
    // index in the stream is 1.
    ASSERT_EQ(jag->items.size(), 3u);
    EXPECT_EQ(doc.Resolve(jag->items[0])->Int16Items(), (std::vector<int16_t>{5, 6}))
        << "a BinaryArray of one dimension reads like ArraySinglePrimitive";
    // One ObjectNullMultiple record with a count of 2 fills both places after the inner array.
    EXPECT_TRUE(jag->items[1].IsNull() && jag->items[2].IsNull());

    const NrbfObject* words = doc.Resolve(*root->Member("words"));
    ASSERT_TRUE(words);
    // The text stays as UTF-8 bytes, five of them for three characters.
    EXPECT_EQ(doc.Resolve(words->items[0])->text, "\xC3\xA9t\xC3\xA9");
    // The third word is a reference to id 7, so both lookups must yield the same object and not an
    // equal copy.
    EXPECT_EQ(doc.Resolve(words->items[2]), doc.Resolve(words->items[0]));

    // A Decimal travels as a length-prefixed string and its raw bytes keep the prefix: 06 for the
    // six characters of -12.50. A Char has no prefix, just its UTF-8 bytes, three in this case.
    EXPECT_EQ(root->Member("dec")->raw, std::string("\x06-12.50"));
    EXPECT_EQ(root->Member("ch")->raw, std::string("\xE2\x82\xAC"));
    const NrbfObject* pair = doc.Resolve(*root->Member("late"));
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->classInfo->name, "System.Pair");
    EXPECT_EQ(pair->Member("k")->raw, std::string("\x01"));
}

// The class is written without member types, so its values are records and a null run may stand
// for several of them. A run of 3 covers a, b and c, and the string record must then land on d.
TEST(NrbfReader, NullRunsFillClassMembers) {
    Stream s;
    s.Header(1).Library(2, "L");
    s.ClassInfo(NrbfRecordType::ClassWithMembers, 1, "C", {"a", "b", "c", "d"}).I32(2);
    s.R(NrbfRecordType::ObjectNullMultiple256).B(3);
    s.R(NrbfRecordType::BinaryObjectString).I32(3).S("d");
    s.End();
    const NrbfDocument doc = ReadOk(s.bytes());
    const NrbfObject* root = doc.Root();
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->Member("a")->IsNull() && root->Member("b")->IsNull() && root->Member("c")->IsNull());
    EXPECT_EQ(doc.Resolve(*root->Member("d"))->text, "d");
}

// A class "C" (id 1, library 2) whose one member "m" of the given binary type is followed by
// the given value bytes.
std::string OneMember(const std::function<void(Stream&)>& typeAndValue) {
    // The callback has to write, in this order, the type byte, any extra type information, the
    // library id 2 and the value. A case that is refused earlier may stop earlier, as the one for
    // binary type 8 does. The message end is added afterwards in all cases.
    Stream s;
    s.Header(1).Library(2, "L");
    s.ClassInfo(NrbfRecordType::ClassWithMembersAndTypes, 1, "C", {"m"});
    typeAndValue(s);
    return s.End().bytes();
}

TEST(NrbfReader, RefusesMalformedStreamsWithAReason) {
    // The name labels a failure, and the reason is a fragment that must occur somewhere in the
    // error text, not the whole message.
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    // The builder methods return a reference to the temporary Stream. The lambda's plain auto
    // return type makes the result a value, moved out before that temporary is destroyed, so that
    // cases can go on chaining records onto it.
    auto header = [](int32_t root) { return std::move(Stream{}.Header(root)); };
    std::string rich = test::RichSample();
    // Each class has one member, and the next class record is written as its value, so every turn
    // of the loop goes one level deeper. The ids follow the loop counter to stay distinct, and
    // kMaxDepth + 1 levels are one more than the limit. The closing null fills the innermost
    // member.
    std::string deep = [] {
        Stream s;
        s.Header(1).Library(2, "L");
        for (int i = 1; i <= NrbfReader::kMaxDepth + 1; ++i) {
            s.ClassInfo(NrbfRecordType::ClassWithMembers, i, "N", {"next"}).I32(2);
        }
        s.R(NrbfRecordType::ObjectNull);
        return s.End().bytes();
    }();
    // Many streams stop right after the bad field without a message end; as their expected reason
    // is not "unexpected end", the reader must report the fault before it asks for more bytes. The
    // string lengths sit around a limit: FF FF FF FF 07 decodes to 0x7FFFFFFF, a valid length that
    // then runs out of data, while 08 as the fifth byte sets bit 31 and the length itself is
    // refused. The huge counts come with almost no data behind them, so they must be rejected by
    // comparison and not by trying to fill them.
    const Case cases[] = {
        {"empty input", "", "unexpected end"},
        {"no header", Stream{}.R(NrbfRecordType::MessageEnd).bytes(), "no serialization header"},
        {"version 2", Stream{}.B(0).I32(1).I32(-1).I32(2).I32(0).End().bytes(), "version"},
        {"no message end", rich.substr(0, rich.size() - 1), "unexpected end"},
        {"data after the end", rich + "x", "after the message end"},
        {"unknown record", header(1).B(99).bytes(), "unexpected record 99"},
        {"method call", header(0).R(NrbfRecordType::MethodCall).bytes(), "method"},
        {"root missing", header(5).R(NrbfRecordType::BinaryObjectString).I32(1).S("x").End().bytes(),
         "root object 5 missing"},
        {"duplicate id",
         header(1).R(NrbfRecordType::BinaryObjectString).I32(1).S("x")
             .R(NrbfRecordType::BinaryObjectString).I32(1).S("y").End().bytes(),
         "used twice"},
        {"object id 0", header(0).R(NrbfRecordType::BinaryObjectString).I32(0).S("x").End().bytes(), "id 0"},
        {"dangling reference",
         OneMember([](Stream& s) { s.T(NrbfBinaryType::Object).I32(2).R(NrbfRecordType::MemberReference).I32(9); }),
         "missing object 9"},
        {"reference to id 0",
         OneMember([](Stream& s) { s.T(NrbfBinaryType::Object).I32(2).R(NrbfRecordType::MemberReference).I32(0); }),
         "non-positive"},
        {"metadata not seen", header(1).R(NrbfRecordType::ClassWithId).I32(1).I32(7).End().bytes(),
         "metadata 7"},
        {"library not defined",
         header(1).ClassInfo(NrbfRecordType::ClassWithMembers, 1, "C", {}).I32(4).End().bytes(),
         "library 4"},
        {"library defined twice", header(1).Library(2, "a").Library(2, "b").bytes(), "used twice"},
        {"six-byte string length",
         header(1).R(NrbfRecordType::BinaryObjectString).I32(1).B(0x80).B(0x80).B(0x80).B(0x80).B(0x80).B(0).bytes(),
         "string length"},
        {"string length past 2^31",
         header(1).R(NrbfRecordType::BinaryObjectString).I32(1).B(0xff).B(0xff).B(0xff).B(0xff).B(0x08).bytes(),
         "string length"},
        {"string longer than the data",
         header(1).R(NrbfRecordType::BinaryObjectString).I32(1).B(0xff).B(0xff).B(0xff).B(0xff).B(0x07).bytes(),
         "unexpected end"},
        {"negative member count", header(1).R(NrbfRecordType::ClassWithMembers).I32(1).S("C").I32(-1).bytes(),
         "negative member count"},
        {"huge member count", header(1).R(NrbfRecordType::ClassWithMembers).I32(1).S("C").I32(0x7fffffff).bytes(),
         "member count longer"},
        {"negative array length",
         header(1).R(NrbfRecordType::ArraySinglePrimitive).I32(1).I32(-11).P(NrbfPrimitiveType::Int16).bytes(),
         "negative array length"},
        {"huge primitive array",
         header(1).R(NrbfRecordType::ArraySinglePrimitive).I32(1).I32(0x7fffffff).P(NrbfPrimitiveType::Int16).I16(1).bytes(),
         "longer than the data"},
        {"huge object array of nulls",
         header(1).R(NrbfRecordType::ArraySingleObject).I32(1).I32(0x7fffffff)
             .R(NrbfRecordType::ObjectNullMultiple).I32(0x7fffffff).End().bytes(),
         "too many values"},
        {"huge rectangular array",
         header(1).R(NrbfRecordType::BinaryArray).I32(1).B(2).I32(3).I32(0x7fffffff).I32(0x7fffffff).I32(0x7fffffff)
             .T(NrbfBinaryType::Object).bytes(),
         "larger than the data"},
        {"array rank 0", header(1).R(NrbfRecordType::BinaryArray).I32(1).B(0).I32(0).bytes(), "rank"},
        {"bad array type", header(1).R(NrbfRecordType::BinaryArray).I32(1).B(6).I32(1).bytes(), "array type"},
        {"null run past the items",
         header(1).R(NrbfRecordType::ArraySingleObject).I32(1).I32(2).R(NrbfRecordType::ObjectNullMultiple256).B(3).End().bytes(),
         "past the last item"},
        {"null run past the members",
         OneMember([](Stream& s) { s.T(NrbfBinaryType::Object).I32(2).R(NrbfRecordType::ObjectNullMultiple256).B(2); }),
         "past the last member"},
        {"empty null run",
         header(1).R(NrbfRecordType::ArraySingleObject).I32(1).I32(1).R(NrbfRecordType::ObjectNullMultiple).I32(0).End().bytes(),
         "null run"},
        {"primitive type Null",
         OneMember([](Stream& s) { s.T(NrbfBinaryType::Primitive).P(NrbfPrimitiveType::Null).I32(2); }),
         "bad primitive type 17"},
        {"primitive type String",
         header(1).R(NrbfRecordType::ArraySinglePrimitive).I32(1).I32(0).P(NrbfPrimitiveType::String).End().bytes(),
         "bad primitive type 18"},
        {"binary type 8", OneMember([](Stream& s) { s.B(8); }), "bad binary type 8"},
        {"bad UTF-8 char",
         OneMember([](Stream& s) {
             // C3 opens a two-byte sequence, but 28 does not have the 10xxxxxx form of a
             // continuation byte.
             s.T(NrbfBinaryType::Primitive).P(NrbfPrimitiveType::Char).I32(2).B(0xC3).B(0x28);
         }),
         "UTF-8"},
        {"nesting too deep", deep, "nested too deeply"},
        {"message end as a member",
         OneMember([](Stream& s) { s.T(NrbfBinaryType::Object).I32(2).R(NrbfRecordType::MessageEnd); }),
         "unexpected record 11"},
    };
    // These are EXPECT checks, so one wrong case does not hide the ones after it.
    for (const Case& c : cases) {
        auto doc = NrbfReader::Read(c.bytes);
        const std::string& error = doc.error();
        EXPECT_FALSE(doc) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": got \"" << error << "\"";
        // Whatever the reason, the message must also say where in the stream the reader stopped.
        EXPECT_NE(error.find("at byte"), std::string::npos) << c.name;
    }
}

// Cuts each sample at every length from 0 up to one byte short of the whole. The longest cut lacks
// just the message end byte, so even a stream with all its objects present must be refused.
TEST(NrbfReader, EveryTruncationOfAValidStreamIsRefused) {
    for (const std::string& sample : {test::RichSample(), test::LooseSample(), test::ChartLikeSample()}) {
        // Shows that the whole sample is accepted; without this, refusing its prefixes would prove
        // nothing.
        ReadOk(sample);
        for (size_t n = 0; n < sample.size(); ++n) {
            auto doc = NrbfReader::Read(std::string_view(sample).substr(0, n));
            EXPECT_FALSE(doc) << n;
            EXPECT_FALSE(doc.error().empty());
        }
    }
}

}  // namespace
