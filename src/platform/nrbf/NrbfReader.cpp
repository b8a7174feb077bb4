#include "platform/nrbf/NrbfReader.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace kestrune::plat {

namespace {

bool IsObjectRecord(uint8_t type) {
    switch (static_cast<NrbfRecordType>(type)) {
        case NrbfRecordType::ClassWithId:
        case NrbfRecordType::SystemClassWithMembers:
        case NrbfRecordType::ClassWithMembers:
        case NrbfRecordType::SystemClassWithMembersAndTypes:
        case NrbfRecordType::ClassWithMembersAndTypes:
        case NrbfRecordType::BinaryObjectString:
        case NrbfRecordType::BinaryArray:
        case NrbfRecordType::ArraySinglePrimitive:
        case NrbfRecordType::ArraySingleObject:
        case NrbfRecordType::ArraySingleString: return true;
        default: return false;
    }
}

class Parser {
public:
    explicit Parser(std::string_view in) : in_(in) {}

    bool Run(NrbfDocument& doc);
    std::string error;

private:
    struct DepthGuard {
        explicit DepthGuard(int& d) : depth(d) { ++depth; }
        ~DepthGuard() { --depth; }
        int& depth;
    };

    size_t Left() const { return in_.size() - pos_; }
    bool Fail(const std::string& what) {
        if (error.empty()) error = what + " at byte " + std::to_string(pos_);
        return false;
    }

    bool Take(size_t n, std::string_view& out);
    bool Byte(uint8_t& out);
    bool Int32(int32_t& out);
    bool Count(int32_t& out, const char* what);
    bool String(std::string& out);
    bool Primitive(NrbfPrimitiveType type, std::string& raw);
    bool PrimitiveType(NrbfPrimitiveType& out);
    bool MemberType(NrbfBinaryType binary, NrbfMemberType& out);
    bool Charge(size_t values);

    bool Library();
    bool ObjectRecord(uint8_t type, int32_t& id);
    bool ClassRecord(NrbfRecordType type, NrbfObject& obj);
    bool ArrayRecord(NrbfRecordType type, NrbfObject& obj);
    bool RecordValue(NrbfValue& out, size_t& extraNulls);
    bool Members(const NrbfClassInfo& info, std::vector<NrbfValue>& out);
    bool RecordItems(size_t count, std::vector<NrbfValue>& out);
    bool PrimitiveItems(NrbfPrimitiveType type, size_t count, NrbfObject& obj);
    bool Register(NrbfObject&& obj);

    std::string_view in_;
    size_t pos_ = 0;
    size_t values_ = 0;
    int depth_ = 0;
    NrbfDocument* doc_ = nullptr;
    std::unordered_map<int32_t, std::shared_ptr<const NrbfClassInfo>> metadata_;
    std::vector<int32_t> references_;
};

bool Parser::Take(size_t n, std::string_view& out) {
    if (n > Left()) return Fail("unexpected end of data");
    out = in_.substr(pos_, n);
    pos_ += n;
    return true;
}

bool Parser::Byte(uint8_t& out) {
    std::string_view b;
    if (!Take(1, b)) return false;
    out = static_cast<uint8_t>(b[0]);
    return true;
}

bool Parser::Int32(int32_t& out) {
    std::string_view b;
    if (!Take(4, b)) return false;
    uint32_t u = 0;
    for (int i = 3; i >= 0; --i) u = (u << 8) | static_cast<uint8_t>(b[static_cast<size_t>(i)]);
    out = static_cast<int32_t>(u);
    return true;
}

bool Parser::Count(int32_t& out, const char* what) {
    if (!Int32(out)) return false;
    if (out < 0) return Fail(std::string("negative ") + what);
    return true;
}

bool Parser::String(std::string& out) {
    uint32_t length = 0;
    for (int i = 0;; ++i) {
        uint8_t b = 0;
        if (!Byte(b)) return false;
        if (i == 4 && b > 0x07) return Fail("string length beyond 2^31 - 1");
        length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
        if (!(b & 0x80)) break;
        if (i == 4) return Fail("string length longer than five bytes");
    }
    std::string_view text;
    if (!Take(length, text)) return false;
    out.assign(text);
    return true;
}

bool Parser::PrimitiveType(NrbfPrimitiveType& out) {
    uint8_t b = 0;
    if (!Byte(b)) return false;
    out = static_cast<NrbfPrimitiveType>(b);
    if (!NrbfIsValuePrimitive(out)) return Fail("bad primitive type " + std::to_string(b));
    return true;
}

bool Parser::Primitive(NrbfPrimitiveType type, std::string& raw) {
    const size_t start = pos_;
    std::string_view bytes;
    if (int size = NrbfPrimitiveSize(type); size > 0) {
        if (!Take(static_cast<size_t>(size), bytes)) return false;
    } else if (type == NrbfPrimitiveType::Char) {
        uint8_t lead = 0;
        if (!Byte(lead)) return false;
        size_t more = lead < 0x80 ? 0 : (lead >= 0xC2 && lead <= 0xDF) ? 1
                    : (lead >= 0xE0 && lead <= 0xEF) ? 2 : (lead >= 0xF0 && lead <= 0xF4) ? 3 : 9;
        if (more == 9) return Fail("bad UTF-8 character");
        for (size_t i = 0; i < more; ++i) {
            uint8_t c = 0;
            if (!Byte(c)) return false;
            if ((c & 0xC0) != 0x80) return Fail("bad UTF-8 character");
        }
    } else {  // Decimal: its text
        std::string text;
        if (!String(text)) return false;
    }
    raw.assign(in_.substr(start, pos_ - start));
    return true;
}

bool Parser::MemberType(NrbfBinaryType binary, NrbfMemberType& out) {
    out = {};
    out.binaryType = binary;
    switch (binary) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray:
            return PrimitiveType(out.primitiveType);
        case NrbfBinaryType::SystemClass:
            return String(out.className);
        case NrbfBinaryType::Class:
            return String(out.className) && Int32(out.libraryId);
        case NrbfBinaryType::String:
        case NrbfBinaryType::Object:
        case NrbfBinaryType::ObjectArray:
        case NrbfBinaryType::StringArray:
            return true;
    }
    return Fail("bad binary type " + std::to_string(static_cast<int>(binary)));
}

bool Parser::Charge(size_t values) {
    if (values > NrbfReader::kMaxValues - values_) return Fail("too many values");
    values_ += values;
    return true;
}

bool Parser::Library() {
    int32_t id = 0;
    std::string name;
    if (!Int32(id) || !String(name)) return false;
    if (!doc_->libraries.emplace(id, std::move(name)).second)
        return Fail("library id " + std::to_string(id) + " used twice");
    return true;
}

bool Parser::Register(NrbfObject&& obj) {
    const int32_t id = obj.id;
    if (id == 0) return Fail("object id 0");
    if (!doc_->objects.emplace(id, std::move(obj)).second)
        return Fail("object id " + std::to_string(id) + " used twice");
    return true;
}

bool Parser::RecordValue(NrbfValue& out, size_t& extraNulls) {
    out = {};
    extraNulls = 0;
    for (;;) {
        uint8_t type = 0;
        if (!Byte(type)) return false;
        switch (static_cast<NrbfRecordType>(type)) {
            case NrbfRecordType::BinaryLibrary:
                if (!Library()) return false;
                continue;  // a library may precede the record it serves
            case NrbfRecordType::ObjectNull:
                return true;
            case NrbfRecordType::ObjectNullMultiple256: {
                uint8_t n = 0;
                if (!Byte(n)) return false;
                if (n == 0) return Fail("empty null run");
                extraNulls = n - 1u;
                return true;
            }
            case NrbfRecordType::ObjectNullMultiple: {
                int32_t n = 0;
                if (!Int32(n)) return false;
                if (n <= 0) return Fail("empty or negative null run");
                extraNulls = static_cast<size_t>(n) - 1;
                return true;
            }
            case NrbfRecordType::MemberReference:
                out.kind = NrbfValue::Kind::Reference;
                if (!Int32(out.objectId)) return false;
                if (out.objectId <= 0) return Fail("reference to a non-positive id");
                references_.push_back(out.objectId);
                return true;
            case NrbfRecordType::MemberPrimitiveTyped:
                out.kind = NrbfValue::Kind::Primitive;
                return PrimitiveType(out.primitiveType) && Primitive(out.primitiveType, out.raw);
            default:
                if (!IsObjectRecord(type)) return Fail("unexpected record " + std::to_string(type));
                out.kind = NrbfValue::Kind::Reference;
                return ObjectRecord(type, out.objectId);
        }
    }
}

bool Parser::Members(const NrbfClassInfo& info, std::vector<NrbfValue>& out) {
    const size_t count = info.memberNames.size();
    if (!Charge(count)) return false;
    out.resize(count);
    size_t nulls = 0;
    for (size_t i = 0; i < count; ++i) {
        NrbfValue& v = out[i];
        if (!info.memberTypes.empty() && info.memberTypes[i].binaryType == NrbfBinaryType::Primitive) {
            if (nulls) return Fail("null run over a primitive member");
            v.kind = NrbfValue::Kind::Primitive;
            v.primitiveType = info.memberTypes[i].primitiveType;
            if (!Primitive(v.primitiveType, v.raw)) return false;
        } else if (nulls) {
            --nulls;  // a run of nulls fills the members that follow
        } else {
            if (!RecordValue(v, nulls)) return false;
            if (nulls > count - i - 1) return Fail("null run past the last member");
        }
    }
    return true;
}

bool Parser::RecordItems(size_t count, std::vector<NrbfValue>& out) {
    if (!Charge(count)) return false;
    // Grown as items arrive: a long array that breaks off early costs nothing.
    out.clear();
    out.reserve(std::min(count, Left()));
    while (out.size() < count) {
        NrbfValue v;
        size_t nulls = 0;
        if (!RecordValue(v, nulls)) return false;
        if (nulls > count - out.size() - 1) return Fail("null run past the last item");
        out.push_back(std::move(v));
        out.resize(out.size() + nulls);
    }
    return true;
}

bool Parser::PrimitiveItems(NrbfPrimitiveType type, size_t count, NrbfObject& obj) {
    obj.kind = NrbfObject::Kind::PrimitiveArray;
    obj.itemType = type;
    obj.itemCount = count;
    const size_t start = pos_;
    if (int size = NrbfPrimitiveSize(type); size > 0) {
        // Checked before reading, so a huge length costs nothing.
        if (count > Left() / static_cast<size_t>(size)) return Fail("array longer than the data");
        pos_ += count * static_cast<size_t>(size);
    } else {
        if (count > Left()) return Fail("array longer than the data");
        std::string item;
        for (size_t i = 0; i < count; ++i)
            if (!Primitive(type, item)) return false;
    }
    obj.raw.assign(in_.substr(start, pos_ - start));
    return true;
}

bool Parser::ClassRecord(NrbfRecordType type, NrbfObject& obj) {
    obj.kind = NrbfObject::Kind::Class;
    if (type == NrbfRecordType::ClassWithId) {
        int32_t metadataId = 0;
        if (!Int32(obj.id) || !Int32(metadataId)) return false;
        auto it = metadata_.find(metadataId);
        if (it == metadata_.end()) return Fail("class metadata " + std::to_string(metadataId) + " not seen before");
        obj.classInfo = it->second;
        return Members(*obj.classInfo, obj.members);
    }

    auto info = std::make_shared<NrbfClassInfo>();
    int32_t memberCount = 0;
    if (!Int32(obj.id) || !String(info->name) || !Count(memberCount, "member count")) return false;
    // Every member name takes at least one byte.
    if (static_cast<size_t>(memberCount) > Left()) return Fail("member count longer than the data");
    info->memberNames.resize(static_cast<size_t>(memberCount));
    for (std::string& name : info->memberNames)
        if (!String(name)) return false;

    const bool typed = type == NrbfRecordType::ClassWithMembersAndTypes ||
                       type == NrbfRecordType::SystemClassWithMembersAndTypes;
    if (typed) {
        std::string_view binaryTypes;
        if (!Take(static_cast<size_t>(memberCount), binaryTypes)) return false;
        info->memberTypes.resize(static_cast<size_t>(memberCount));
        for (size_t i = 0; i < binaryTypes.size(); ++i) {
            const auto b = static_cast<uint8_t>(binaryTypes[i]);
            if (b > static_cast<uint8_t>(NrbfBinaryType::PrimitiveArray))
                return Fail("bad binary type " + std::to_string(b));
            if (!MemberType(static_cast<NrbfBinaryType>(b), info->memberTypes[i])) return false;
        }
    }

    info->systemClass = type == NrbfRecordType::SystemClassWithMembers ||
                        type == NrbfRecordType::SystemClassWithMembersAndTypes;
    if (!info->systemClass) {
        if (!Int32(info->libraryId)) return false;
        auto lib = doc_->libraries.find(info->libraryId);
        if (lib == doc_->libraries.end())
            return Fail("library " + std::to_string(info->libraryId) + " not defined before its class");
        info->libraryName = lib->second;
    }
    if (metadata_.count(obj.id)) return Fail("object id " + std::to_string(obj.id) + " used twice");
    obj.classInfo = info;
    metadata_.emplace(obj.id, info);
    return Members(*info, obj.members);
}

bool Parser::ArrayRecord(NrbfRecordType type, NrbfObject& obj) {
    int32_t length = 0;
    if (type != NrbfRecordType::BinaryArray) {
        if (!Int32(obj.id) || !Count(length, "array length")) return false;
        obj.arrayType = NrbfArrayType::Single;
        obj.lengths = {length};
        obj.lowerBounds = {0};
        if (type == NrbfRecordType::ArraySinglePrimitive) {
            NrbfPrimitiveType item{};
            return PrimitiveType(item) && PrimitiveItems(item, static_cast<size_t>(length), obj);
        }
        obj.kind = NrbfObject::Kind::ObjectArray;
        return RecordItems(static_cast<size_t>(length), obj.items);
    }

    uint8_t arrayType = 0;
    int32_t rank = 0;
    if (!Int32(obj.id) || !Byte(arrayType) || !Int32(rank)) return false;
    if (arrayType > static_cast<uint8_t>(NrbfArrayType::RectangularOffset))
        return Fail("bad array type " + std::to_string(arrayType));
    obj.arrayType = static_cast<NrbfArrayType>(arrayType);
    if (rank < 1 || rank > 32) return Fail("bad array rank " + std::to_string(rank));
    const bool offset = obj.arrayType == NrbfArrayType::SingleOffset ||
                        obj.arrayType == NrbfArrayType::JaggedOffset ||
                        obj.arrayType == NrbfArrayType::RectangularOffset;
    obj.lengths.resize(static_cast<size_t>(rank));
    obj.lowerBounds.assign(static_cast<size_t>(rank), 0);
    size_t total = 1;
    for (int32_t& n : obj.lengths) {
        if (!Count(n, "array length")) return false;
        // Items take at least one byte or one counted value each, so a product past either
        // bound can never be read.
        if (n != 0 && total > (NrbfReader::kMaxValues + Left()) / static_cast<size_t>(n))
            return Fail("array larger than the data");
        total *= static_cast<size_t>(n);
    }
    if (offset)
        for (int32_t& b : obj.lowerBounds)
            if (!Int32(b)) return false;

    uint8_t binary = 0;
    if (!Byte(binary)) return false;
    if (binary > static_cast<uint8_t>(NrbfBinaryType::PrimitiveArray))
        return Fail("bad binary type " + std::to_string(binary));
    NrbfMemberType itemType;
    if (!MemberType(static_cast<NrbfBinaryType>(binary), itemType)) return false;
    if (itemType.binaryType == NrbfBinaryType::Primitive)
        return PrimitiveItems(itemType.primitiveType, total, obj);
    obj.kind = NrbfObject::Kind::ObjectArray;
    return RecordItems(total, obj.items);
}

bool Parser::ObjectRecord(uint8_t type, int32_t& id) {
    DepthGuard guard(depth_);
    if (depth_ > NrbfReader::kMaxDepth) return Fail("records nested too deeply");
    NrbfObject obj;
    const auto record = static_cast<NrbfRecordType>(type);
    bool ok = false;
    switch (record) {
        case NrbfRecordType::BinaryObjectString:
            obj.kind = NrbfObject::Kind::String;
            ok = Int32(obj.id) && String(obj.text);
            break;
        case NrbfRecordType::BinaryArray:
        case NrbfRecordType::ArraySinglePrimitive:
        case NrbfRecordType::ArraySingleObject:
        case NrbfRecordType::ArraySingleString:
            ok = ArrayRecord(record, obj);
            break;
        default:
            ok = ClassRecord(record, obj);
            break;
    }
    if (!ok) return false;
    id = obj.id;
    return Register(std::move(obj));
}

bool Parser::Run(NrbfDocument& doc) {
    doc_ = &doc;
    uint8_t type = 0;
    int32_t headerId = 0, major = 0, minor = 0;
    if (!Byte(type)) return false;
    if (type != static_cast<uint8_t>(NrbfRecordType::SerializedStreamHeader))
        return Fail("no serialization header");
    if (!Int32(doc.rootId) || !Int32(headerId) || !Int32(major) || !Int32(minor)) return false;
    if (major != 1 || minor != 0)
        return Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));

    for (;;) {
        if (!Byte(type)) return false;
        const auto record = static_cast<NrbfRecordType>(type);
        if (record == NrbfRecordType::MessageEnd) break;
        if (record == NrbfRecordType::BinaryLibrary) {
            if (!Library()) return false;
        } else if (IsObjectRecord(type)) {
            int32_t id = 0;
            if (!ObjectRecord(type, id)) return false;
        } else if (record == NrbfRecordType::MethodCall || record == NrbfRecordType::MethodReturn) {
            return Fail("remote method records are not supported");
        } else {
            return Fail("unexpected record " + std::to_string(type));
        }
    }
    if (Left() != 0) return Fail("data after the message end");
    if (!doc.Find(doc.rootId)) return Fail("root object " + std::to_string(doc.rootId) + " missing");
    for (int32_t id : references_)
        if (!doc.Find(id)) return Fail("reference to missing object " + std::to_string(id));
    return true;
}

}  // namespace

Result<NrbfDocument> NrbfReader::Read(std::string_view bytes) {
    NrbfDocument doc;
    Parser parser(bytes);
    if (!parser.Run(doc)) return Error{parser.error};
    return doc;
}

}  // namespace kestrune::plat
