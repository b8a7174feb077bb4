#pragma once
// Hand-laid MS-NRBF streams for the reader's tests: a byte builder and a few valid samples
// that between them use every record kind the reader accepts.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/nrbf/NrbfWriter.h"

namespace kestrune::test {

using plat::NrbfBinaryType;
using plat::NrbfPrimitiveType;
using plat::NrbfRecordType;

struct Stream {
    plat::NrbfWriter w;

    Stream& B(uint8_t b) {
        w.WriteByte(b);
        return *this;
    }
    Stream& I16(int16_t v) {
        w.WriteInt16(v);
        return *this;
    }
    Stream& I32(int32_t v) {
        w.WriteInt32(v);
        return *this;
    }
    Stream& S(std::string_view s) {
        w.WriteLengthPrefixedString(s);
        return *this;
    }
    Stream& R(NrbfRecordType t) { return B(static_cast<uint8_t>(t)); }
    Stream& T(NrbfBinaryType t) { return B(static_cast<uint8_t>(t)); }
    Stream& P(NrbfPrimitiveType t) { return B(static_cast<uint8_t>(t)); }
    Stream& Header(int32_t root) {
        w.WriteHeader(root);
        return *this;
    }
    Stream& Library(int32_t id, std::string_view name) {
        w.WriteBinaryLibrary(id, name);
        return *this;
    }
    Stream& End() {
        w.WriteMessageEnd();
        return *this;
    }
    // Class record head: id, name, member names (the caller adds types and library).
    Stream& ClassInfo(NrbfRecordType t, int32_t id, std::string_view name,
                      const std::vector<std::string>& members) {
        R(t).I32(id).S(name).I32(static_cast<int32_t>(members.size()));
        for (const auto& m : members) S(m);
        return *this;
    }
    std::string bytes() const { return w.bytes(); }
};

// Root class "Sample" in library "Lib" with members of every binary type: an inline string, a
// primitive, a reference to an array written later, an inline class, a ClassWithId instance of
// it, and an object array with a shared string, a null run and a boxed primitive.
inline std::string RichSample() {
    Stream s;
    s.Header(1).Library(2, "Lib");
    s.ClassInfo(NrbfRecordType::ClassWithMembersAndTypes, 1, "Sample",
                {"name", "count", "items", "child", "other", "list"});
    s.T(NrbfBinaryType::String).T(NrbfBinaryType::Primitive).T(NrbfBinaryType::PrimitiveArray)
        .T(NrbfBinaryType::Class).T(NrbfBinaryType::Object).T(NrbfBinaryType::ObjectArray);
    s.P(NrbfPrimitiveType::Int32).P(NrbfPrimitiveType::Int16).S("Child").I32(2);
    s.I32(2);
    // name
    s.R(NrbfRecordType::BinaryObjectString).I32(3).S("abc");
    // count
    s.I32(42);
    // items
    s.R(NrbfRecordType::MemberReference).I32(4);
    // child: inline class with one Int16 member
    s.ClassInfo(NrbfRecordType::ClassWithMembersAndTypes, 5, "Child", {"v"});
    s.T(NrbfBinaryType::Primitive).P(NrbfPrimitiveType::Int16).I32(2).I16(-7);
    // other: a second Child through its metadata
    s.R(NrbfRecordType::ClassWithId).I32(6).I32(5).I16(8);
    // list
    s.R(NrbfRecordType::MemberReference).I32(7);
    // Later top-level objects.
    s.R(NrbfRecordType::ArraySinglePrimitive).I32(4).I32(3).P(NrbfPrimitiveType::Int16);
    s.I16(1).I16(-2).I16(3);
    s.R(NrbfRecordType::ArraySingleObject).I32(7).I32(4);
    s.R(NrbfRecordType::MemberReference).I32(3);
    s.R(NrbfRecordType::ObjectNullMultiple256).B(2);
    s.R(NrbfRecordType::MemberPrimitiveTyped).P(NrbfPrimitiveType::Int32).I32(9);
    s.End();
    return s.bytes();
}

// The shape of a saved depth chart: a string and 21 Int16 arrays of eleven, one of them null.
inline std::string ChartLikeSample() {
    std::vector<plat::NrbfMember> members{{"fileName", plat::NrbfMemberType::String()}};
    for (int i = 0; i < 21; ++i)
        members.push_back({"a" + std::to_string(i),
                           plat::NrbfMemberType::PrimitiveArray(NrbfPrimitiveType::Int16)});
    plat::NrbfWriter w;
    w.WriteHeader(1);
    w.WriteBinaryLibrary(2, "Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    w.WriteClassWithMembersAndTypes(1, "Chart", members, 2);
    w.WriteBinaryObjectString(3, "/Chart");
    int32_t id = 4;
    for (int i = 0; i < 21; ++i) {
        if (i == 13) {
            w.WriteObjectNull();
        } else {
            w.WriteMemberReference(id++);
        }
    }
    id = 4;
    for (int i = 0; i < 21; ++i) {
        if (i == 13) continue;
        std::vector<int16_t> rows;
        for (int16_t k = 0; k < 11; ++k) rows.push_back(static_cast<int16_t>(i + k));
        w.WriteArraySinglePrimitive(id++, rows);
    }
    w.WriteMessageEnd();
    return w.Take();
}

// Untyped and system class records, a BinaryArray of each kind, strings arrays, Char and
// Decimal values, and a library written in the middle of a member list.
inline std::string LooseSample() {
    Stream s;
    s.Header(1);
    s.ClassInfo(NrbfRecordType::SystemClassWithMembers, 1, "System.Holder",
                {"text", "box", "grid", "jag", "words", "dec", "ch", "late"});
    s.R(NrbfRecordType::MemberReference).I32(20);  // text: defined at the end
    s.R(NrbfRecordType::BinaryLibrary).I32(30).S("Other.Lib");
    s.ClassInfo(NrbfRecordType::ClassWithMembers, 2, "Box", {"x", "y"}).I32(30);
    s.R(NrbfRecordType::MemberPrimitiveTyped).P(NrbfPrimitiveType::Double).I32(0).I32(0x3FF00000);
    s.R(NrbfRecordType::ObjectNull);
    // grid: 2 x 3 Int32, rectangular
    s.R(NrbfRecordType::BinaryArray).I32(3).B(2).I32(2).I32(2).I32(3);
    s.T(NrbfBinaryType::Primitive).P(NrbfPrimitiveType::Int32);
    for (int i = 0; i < 6; ++i) s.I32(i * 10);
    // jag: an array of Int16 arrays, with an offset lower bound of 1
    s.R(NrbfRecordType::BinaryArray).I32(4).B(4).I32(1).I32(3).I32(1);
    s.T(NrbfBinaryType::PrimitiveArray).P(NrbfPrimitiveType::Int16);
    s.R(NrbfRecordType::BinaryArray).I32(5).B(0).I32(1).I32(2);
    s.T(NrbfBinaryType::Primitive).P(NrbfPrimitiveType::Int16).I16(5).I16(6);
    s.R(NrbfRecordType::ObjectNullMultiple).I32(2);
    // words
    s.R(NrbfRecordType::ArraySingleString).I32(6).I32(3);
    s.R(NrbfRecordType::BinaryObjectString).I32(7).S("\xC3\xA9t\xC3\xA9");
    s.R(NrbfRecordType::ObjectNull);
    s.R(NrbfRecordType::MemberReference).I32(7);
    s.R(NrbfRecordType::MemberPrimitiveTyped).P(NrbfPrimitiveType::Decimal).S("-12.50");
    s.R(NrbfRecordType::MemberPrimitiveTyped).P(NrbfPrimitiveType::Char).B(0xE2).B(0x82).B(0xAC);
    // late: an inline system class
    s.ClassInfo(NrbfRecordType::SystemClassWithMembersAndTypes, 8, "System.Pair", {"k", "v"});
    s.T(NrbfBinaryType::Primitive).T(NrbfBinaryType::SystemClass).P(NrbfPrimitiveType::Boolean).S("System.Object");
    s.B(1).R(NrbfRecordType::ObjectNull);
    s.R(NrbfRecordType::BinaryObjectString).I32(20).S("late text");
    s.End();
    return s.bytes();
}

}  // namespace kestrune::test
