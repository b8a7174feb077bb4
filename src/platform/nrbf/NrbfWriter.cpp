#include "platform/nrbf/NrbfWriter.h"

namespace kestrune::plat {

void NrbfWriter::WriteByte(uint8_t value) { out_.push_back(static_cast<char>(value)); }

void NrbfWriter::WriteInt16(int16_t value) {
    const auto u = static_cast<uint16_t>(value);
    WriteByte(static_cast<uint8_t>(u & 0xFF));
    WriteByte(static_cast<uint8_t>(u >> 8));
}

void NrbfWriter::WriteInt32(int32_t value) {
    const auto u = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) WriteByte(static_cast<uint8_t>((u >> shift) & 0xFF));
}

void NrbfWriter::WriteLengthPrefixedString(std::string_view utf8) {
    // The format caps a string at 2^31 - 1 bytes; nothing we store comes near that.
    auto length = static_cast<uint32_t>(utf8.size());
    do {
        uint8_t group = length & 0x7F;
        length >>= 7;
        if (length != 0) group |= 0x80;
        WriteByte(group);
    } while (length != 0);
    out_.append(utf8);
}

void NrbfWriter::WriteHeader(int32_t rootId, int32_t headerId) {
    WriteRecordType(NrbfRecordType::SerializedStreamHeader);
    WriteInt32(rootId);
    WriteInt32(headerId);
    WriteInt32(1);  // major version
    WriteInt32(0);  // minor version
}

void NrbfWriter::WriteBinaryLibrary(int32_t libraryId, std::string_view libraryName) {
    WriteRecordType(NrbfRecordType::BinaryLibrary);
    WriteInt32(libraryId);
    WriteLengthPrefixedString(libraryName);
}

void NrbfWriter::WriteClassWithMembersAndTypes(int32_t objectId, std::string_view className,
                                               std::span<const NrbfMember> members,
                                               int32_t libraryId) {
    WriteRecordType(NrbfRecordType::ClassWithMembersAndTypes);
    WriteInt32(objectId);
    WriteLengthPrefixedString(className);
    WriteInt32(static_cast<int32_t>(members.size()));
    for (const NrbfMember& m : members) WriteLengthPrefixedString(m.name);
    for (const NrbfMember& m : members) WriteByte(static_cast<uint8_t>(m.type.binaryType));
    // The additional information follows all the binary types, in member order.
    for (const NrbfMember& m : members) {
        switch (m.type.binaryType) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                WriteByte(static_cast<uint8_t>(m.type.primitiveType));
                break;
            case NrbfBinaryType::SystemClass:
                WriteLengthPrefixedString(m.type.className);
                break;
            case NrbfBinaryType::Class:
                WriteLengthPrefixedString(m.type.className);
                WriteInt32(m.type.libraryId);
                break;
            default:
                break;
        }
    }
    WriteInt32(libraryId);
}

void NrbfWriter::WriteBinaryObjectString(int32_t objectId, std::string_view value) {
    WriteRecordType(NrbfRecordType::BinaryObjectString);
    WriteInt32(objectId);
    WriteLengthPrefixedString(value);
}

void NrbfWriter::WriteMemberReference(int32_t idRef) {
    WriteRecordType(NrbfRecordType::MemberReference);
    WriteInt32(idRef);
}

void NrbfWriter::WriteObjectNull() { WriteRecordType(NrbfRecordType::ObjectNull); }

void NrbfWriter::WriteArraySinglePrimitive(int32_t objectId, std::span<const int16_t> values) {
    WriteRecordType(NrbfRecordType::ArraySinglePrimitive);
    WriteInt32(objectId);
    WriteInt32(static_cast<int32_t>(values.size()));
    WriteByte(static_cast<uint8_t>(NrbfPrimitiveType::Int16));
    for (int16_t v : values) WriteInt16(v);
}

void NrbfWriter::WriteMessageEnd() { WriteRecordType(NrbfRecordType::MessageEnd); }

}  // namespace kestrune::plat
