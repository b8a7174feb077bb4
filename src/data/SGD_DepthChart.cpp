/*
 * Moves the side-one starters of the live DepthChart to and from a .NET binary (NRBF) stream.
 * Saving runs SaveData, then Serialize; loading runs Deserialize, which checks the whole stream
 * before it returns an object, then LoadData. The steps share one order: entry i of kArrays and
 * entry i of DepthChart::Formations() mean the same formation, and the stream's member names come
 * from the latter.
 */
#include "data/SGD_DepthChart.h"

#include <array>
#include <utility>
#include <vector>

#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

namespace kestrune {

namespace {

using Ref = DepthChart::StartersRef SGD_DepthChart::*;

// The order must match DepthChart::Formations(), because the code pairs the two by index; a
// swapped pair would store one formation's starters under another's name. If kFormations grew
// without a new entry here, the last pointers would be null.
const std::array<Ref, DepthChart::kFormations> kArrays{
    &SGD_DepthChart::singleBackPlayers, &SGD_DepthChart::shotgunPlayers,
    &SGD_DepthChart::spreadPlayers,     &SGD_DepthChart::iFormPlayers,
    &SGD_DepthChart::splitBackPlayers,  &SGD_DepthChart::tripsPlayers,
    &SGD_DepthChart::goallinePlayers,   &SGD_DepthChart::fieldGoalPlayers,
    &SGD_DepthChart::puntPlayers,       &SGD_DepthChart::fgBlockPlayers,
    &SGD_DepthChart::puntRetPlayers,    &SGD_DepthChart::kickoffPlayers,
    &SGD_DepthChart::kickRetPlayers,    &SGD_DepthChart::kickRetOnsidePlayers,
    &SGD_DepthChart::threeFourPlayers,  &SGD_DepthChart::fourThreePlayers,
    &SGD_DepthChart::nicklePlayers,     &SGD_DepthChart::dimePlayers,
    &SGD_DepthChart::fourFourPlayers,   &SGD_DepthChart::fiveThreePlayers,
    &SGD_DepthChart::sixTwoPlayers,
};

// Ids as the usual writer hands them out: the root, the library, the string, then the arrays
// in member order.
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kFileNameId = 3;
// Both passes of Serialize count up from here, so a new object with a fixed id has to be numbered
// below it and this value raised.
constexpr int32_t kFirstArrayId = 4;

}  // namespace

SGD_DepthChart::SGD_DepthChart(std::string f) : fileName(std::move(f)) {}

// Copies the references, not the rows: afterwards this object and the chart share their arrays,
// and changes made to those before Serialize also reach the stream. Without a chart the members
// stay as they are.
void SGD_DepthChart::SaveData() {
    DepthChart* chart = DepthChart::self.get();
    if (!chart) return;
    const auto& formations = DepthChart::Formations();
    for (size_t i = 0; i < formations.size(); ++i) this->*kArrays[i] = chart->*formations[i].sideOne;
}

// Copies the rows into the live chart and returns false, changing nothing, when there is no chart.
// An existing array is overwritten in place, so others that hold it see the new starters; a
// missing one is created as a copy, so the chart does not share it with this object.
bool SGD_DepthChart::LoadData() const {
    DepthChart* chart = DepthChart::self.get();
    if (!chart) return false;
    const auto& formations = DepthChart::Formations();
    for (size_t i = 0; i < formations.size(); ++i) {
        const DepthChart::StartersRef& mine = this->*kArrays[i];
        DepthChart::StartersRef& theirs = chart->*formations[i].sideOne;
        if (!mine) {
            // Only an array no layout holds may be empty (Deserialize makes sure of it).
            if (!formations[i].defaults) theirs.reset();
        } else if (!theirs) {
            theirs = std::make_shared<DepthChart::Starters>(*mine);
        } else {
            *theirs = *mine;
        }
    }
    return true;
}

std::string SGD_DepthChart::Serialize() const {
    using plat::NrbfMember;
    using plat::NrbfMemberType;
    using plat::NrbfPrimitiveType;

    const auto& formations = DepthChart::Formations();
    std::vector<NrbfMember> members;
    members.reserve(formations.size() + 1);
    // The values below must follow in exactly this order: the file name first, then one entry per
    // formation.
    members.push_back({"fileName", NrbfMemberType::String()});
    for (const auto& f : formations)
        members.push_back({f.name, NrbfMemberType::PrimitiveArray(NrbfPrimitiveType::Int16)});

    plat::NrbfWriter w;
    w.WriteHeader(kRootId);
    w.WriteBinaryLibrary(kLibraryId, kLibraryName);
    w.WriteClassWithMembersAndTypes(kRootId, kClassName, members, kLibraryId);
    w.WriteBinaryObjectString(kFileNameId, fileName);
    int32_t next = kFirstArrayId;
    // Null arrays take no id. If the second array is null, the first is announced as 4 and the
    // third as 5; the loop below skips the same arrays, so it gives out the same numbers.
    for (Ref r : kArrays) {
        if (this->*r) {
            w.WriteMemberReference(next++);
        } else {
            w.WriteObjectNull();
        }
    }
    next = kFirstArrayId;
    for (Ref r : kArrays)
        if (const auto& a = this->*r) w.WriteArraySinglePrimitive(next++, *a);
    w.WriteMessageEnd();
    return w.Take();
}

// Stops at the first problem with a message that names the member, so a caller gets either a fully
// checked object or an error.
plat::Result<SGD_DepthChart> SGD_DepthChart::Deserialize(std::string_view bytes) {
    auto doc = plat::NrbfReader::Read(bytes);
    if (!doc) {
        return plat::Fail("not a valid serialisation: " + doc.error());
    }
    const plat::NrbfObject* root = doc->Root();
    // The kind is tested before classInfo is read, since the root may be something other than a
    // class.
    if (!root || root->kind != plat::NrbfObject::Kind::Class || root->classInfo->name != kClassName) {
        return plat::Fail(std::string("the file does not hold an ") + kClassName);
    }

    SGD_DepthChart out("");
    const plat::NrbfValue* name = root->Member("fileName");
    if (!name) {
        return plat::Fail("member fileName missing");
    }
    // A null name is accepted and leaves the file name empty.
    if (!name->IsNull()) {
        const plat::NrbfObject* text = doc->Resolve(*name);
        if (!text || text->kind != plat::NrbfObject::Kind::String) {
            return plat::Fail("member fileName is not a string");
        }
        out.fileName = text->text;
    }

    const auto& formations = DepthChart::Formations();
    for (size_t i = 0; i < formations.size(); ++i) {
        const std::string member = formations[i].name;
        // A formation without defaults is one that may lack starters. For it, a null or a
        // zero-length array leaves the member null, and LoadData then clears the chart's array.
        const bool mayBeEmpty = formations[i].defaults == nullptr;
        const plat::NrbfValue* v = root->Member(member);
        if (!v) {
            return plat::Fail("member " + member + " missing");
        }
        if (v->IsNull()) {
            if (mayBeEmpty) continue;
            return plat::Fail("member " + member + " is empty");
        }
        const plat::NrbfObject* array = doc->Resolve(*v);
        auto rows = array ? array->Int16Items() : std::nullopt;
        if (!rows) {
            return plat::Fail("member " + member + " is not an array of Int16");
        }
        if (rows->empty() && mayBeEmpty) continue;
        if (rows->size() != DepthChart::kSlots) {
            return plat::Fail("member " + member + " has " + std::to_string(rows->size()) + " rows, not 11");
        }
        auto starters = std::make_shared<DepthChart::Starters>();
        for (size_t slot = 0; slot < rows->size(); ++slot) {
            const int16_t row = (*rows)[slot];
            // The elements are signed, so negative rows are rejected as well as those past the end
            // of the roster.
            if (row < 0 || row >= DepthChart::kRosterRows) {
                return plat::Fail("member " + member + " has roster row " + std::to_string(row) +
                        " outside 0.." + std::to_string(DepthChart::kRosterRows - 1));
            }
            (*starters)[slot] = row;
        }
        out.*kArrays[i] = std::move(starters);
    }
    return out;
}

}  // namespace kestrune
