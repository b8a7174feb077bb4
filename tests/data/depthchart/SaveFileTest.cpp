/*
 * Runs depth chart saving and loading through the save system of a headless engine, using files in
 * its data folder and the captured log as evidence. Most tests follow one path: fill the chart,
 * save a slot or write raw bytes to its file, change the chart so a load has something to restore,
 * then load and compare snapshots. A snapshot alternates side one at even indexes with side two at
 * odd ones, and a load may change side one only. Refused files must leave both the chart and the
 * held record as they were, so the tests set recognisable values before such loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DepthChartFixture.h"
#include "data/PersistentData.h"
#include "data/SGD_DepthChart.h"
#include "support/Hex.h"

using namespace kestrune;
using namespace kestrune::test;

namespace {

// Side one's arrays given values unlike the defaults (and unlike each other).
void FillSideOne(DepthChart& chart, int salt) {
    // Rows stay in 0..52, the range a load accepts. With salt 5, formation 0 gets 5, 8, 11 up to
    // 35, while formation 7 starts at (5 + 49) % 53 = 1. Slot steps add at most 30, so the eleven
    // rows of one array are all different.
    int i = 0;
    for (const auto& f : DepthChart::Formations()) {
        auto& a = chart.*f.sideOne;
        // A formation may have no array yet, and writing its slots would then go through a null
        // pointer. Existing arrays are filled in place, so anyone else holding them sees the new
        // rows.
        if (!a) a = std::make_shared<DepthChart::Starters>();
        for (size_t slot = 0; slot < a->size(); ++slot)
            (*a)[slot] = static_cast<int16_t>((salt + 7 * i + static_cast<int>(slot) * 3) % 53);
        ++i;
    }
}

using SaveFile = DepthChartFixture;

TEST_F(SaveFile, DefaultChartIsWrittenInTheStoredLayout) {
    ASSERT_TRUE(saves->SaveDepthChart("1"));
    auto bytes = t->files.ReadAll(Path("1"));
    ASSERT_TRUE(bytes);
    // Comparing hex text covers every byte and the length, and a mismatch prints in readable form.
    EXPECT_EQ(Hex(*bytes), Hex(DefaultFile().Build().out));
}

TEST_F(SaveFile, SaveThenLoadRestoresSideOneAndLeavesSideTwo) {
    FillSideOne(*chart, 5);
    ASSERT_TRUE(saves->SaveDepthChart("2"));
    const ChartSnapshot saved = Snapshot(*chart);
    // These extra references keep the array objects of the first fill alive, so the end of the
    // test can tell an array refilled in place from one replaced by an equal copy.
    std::vector<DepthChart::StartersRef> held;
    for (const auto& f : DepthChart::Formations()) held.push_back(chart->*f.sideOne);

    // Salt 11 moves each side-one row by 6 modulo 53, so no row can match the saved one by
    // accident and a load that did nothing would show.
    FillSideOne(*chart, 11);
    (*chart->singleBackPlayersP2)[4] = 50;
    (*chart->sixTwoPlayersP2)[10] = 51;
    // Even entries stay as saved. The loop replaces the odd ones with side two as it is now,
    // including the 50 and 51 just set, because those must survive the load.
    ChartSnapshot expected = saved;
    for (size_t i = 1; i < expected.size(); i += 2) expected[i] = Snapshot(*chart)[i];

    ASSERT_TRUE(saves->LoadDepthChart("2"));
    EXPECT_EQ(Snapshot(*chart), expected) << "all 21 side-one arrays back, side two as it was";
    for (size_t i = 0; i < held.size(); ++i)
        EXPECT_EQ(chart->*DepthChart::Formations()[i].sideOne, held[i]) << "loaded in place";
    EXPECT_EQ(saves->GetDepthChart().GetFileName(), "/DepthChart");

    // An empty onside return is saved as a null and loads back empty.
    chart->SetDefaultPlayers(true);
    // The array is emptied before the save and filled again after it, so finding it empty at the
    // end can only come from the null in the file.
    chart->kickRetOnsidePlayers.reset();
    ASSERT_TRUE(saves->SaveDepthChart("2"));
    chart->kickRetOnsidePlayers = std::make_shared<DepthChart::Starters>();
    ASSERT_TRUE(saves->LoadDepthChart("2"));
    EXPECT_FALSE(chart->kickRetOnsidePlayers);
}

TEST_F(SaveFile, LoadingWithoutAFileLogsThePathAndChangesNothing) {
    FillSideOne(*chart, 3);
    const ChartSnapshot before = Snapshot(*chart);
    // Clearing first makes the count of one line below belong to this load alone. That count is
    // asserted before the line is read, since indexing an empty list would be undefined.
    t->log.Clear();
    EXPECT_FALSE(saves->LoadDepthChart("4"));
    ASSERT_EQ(t->log.Lines().size(), 1u);
    EXPECT_EQ(t->log.Lines()[0], "File not found: " + t->files.persistentDataPath() + "/DepthChart4.dat");
    EXPECT_EQ(Snapshot(*chart), before);
}

TEST_F(SaveFile, DeletingASlotRemovesOnlyThatSlotsFile) {
    // The slots share digits on purpose: removing slot 3 by a loose name match could also take 13
    // or 30.
    for (const char* slot : {"1", "3", "13", "30"}) ASSERT_TRUE(saves->SaveDepthChart(slot));
    EXPECT_TRUE(saves->SaveSlotExists(3));
    EXPECT_TRUE(saves->DeleteAllSaveData(3));
    EXPECT_FALSE(t->files.Exists(Path("3")));
    EXPECT_FALSE(saves->SaveSlotExists(3));
    for (int slot : {1, 13, 30}) EXPECT_TRUE(saves->SaveSlotExists(slot)) << slot;
    // The whole folder is compared, so a leftover temporary file would fail the test as well as a
    // missing slot.
    EXPECT_EQ(t->files.ListFiles(t->files.persistentDataPath()),
              (std::vector<std::string>{"DepthChart1.dat", "DepthChart13.dat", "DepthChart30.dat"}));
    EXPECT_FALSE(saves->DeleteAllSaveData(3)) << "nothing left to delete";
}

TEST_F(SaveFile, ReadsAFileFromAnotherValidWriter) {
    // Records a different writer may choose: another library name and ids, the class given
    // first by a decoy instance whose metadata the root reuses through ClassWithId, members in
    // another order, the string and the arrays written after the references to them, one
    // array as a BinaryArray, and a run of nulls.
    const auto& names = ChartArrayNames();
    Bytes b;
    // Header record: the root object has id 40, the header id is -1 and the format version is 1.0.
    // The root id must match the object written after the decoy.
    b.B(0x00); b.I32(40); b.I32(-1); b.I32(1); b.I32(0);
    b.B(0x0C); b.I32(7); b.S("Some.Other.Game, Version=3.1.0.0, Culture=neutral, PublicKeyToken=null");
    // Decoy at id 9: members in reverse order, fileName last; all null.
    b.B(0x05); b.I32(9); b.S("SGD_DepthChart"); b.I32(22);
    // The unsigned index is tested before it is decremented, so the loop runs from the last name
    // down to 0 and stops without wrapping.
    for (size_t i = names.size(); i-- > 0;) b.S(names[i]);
    b.S("fileName");
    // Type codes come in member order: 7, a primitive array, for each array name, then 1, a
    // string, for fileName.
    for (size_t i = 0; i < names.size(); ++i) b.B(0x07);
    b.B(0x01);
    // Each primitive array needs one more code, 7 for Int16. A string needs none, so this loop has
    // no closing byte for fileName.
    for (size_t i = 0; i < names.size(); ++i) b.B(0x07);
    b.I32(7);
    b.B(0x0E); b.I32(22);  // ObjectNullMultiple over all 22 members
    // Root at id 40 through the decoy's metadata: values in the decoy's member order.
    b.B(0x01); b.I32(40); b.I32(9);
    // The values must follow the decoy's reversed order, because this record carries no names of
    // its own. Each reference uses id 100 + i, clear of the ids 7, 9, 40 and 60 used elsewhere.
    for (size_t i = names.size(); i-- > 0;) {
        if (names[i] == "kickRetOnsidePlayers") {
            b.B(0x0A);
        } else {
            b.B(0x09); b.I32(100 + static_cast<int32_t>(i));
        }
    }
    b.B(0x09); b.I32(60);  // fileName, written later
    std::vector<DepthChart::Starters> want(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == "kickRetOnsidePlayers") continue;
        // Values wrap at 53 to stay valid rows: array 20, slot 10 gives (100 + 20) % 53 = 14.
        for (size_t slot = 0; slot < 11; ++slot) want[i][slot] = static_cast<int16_t>((i * 5 + slot * 2) % 53);
        if (i == 0) {  // BinaryArray: single, rank 1, Int16
            b.B(0x07); b.I32(100); b.B(0); b.I32(1); b.I32(11); b.B(0x00); b.B(0x07);
        } else {
            // The compact form holds just the id, the length 11 and the element code, where the
            // general form above also spells out array kind and rank. The rows follow in the same
            // way for both.
            b.B(0x0F); b.I32(100 + static_cast<int32_t>(i)); b.I32(11); b.B(0x07);
        }
        for (int16_t v : want[i]) b.I16(v);
    }
    b.B(0x06); b.I32(60); b.S("/DepthChart");
    b.B(0x0B);
    ASSERT_TRUE(t->files.WriteAll(Path("5"), b.out));

    const ChartSnapshot before = Snapshot(*chart);
    // The last log line is added only when there is one, since back() on an empty list is
    // undefined.
    ASSERT_TRUE(saves->LoadDepthChart("5")) << (t->log.Lines().empty() ? "" : t->log.Lines().back());
    const ChartSnapshot after = Snapshot(*chart);
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == "kickRetOnsidePlayers") {
            EXPECT_TRUE(after[2 * i].empty());
        } else {
            EXPECT_EQ(after[2 * i], std::vector<int16_t>(want[i].begin(), want[i].end())) << names[i];
        }
        EXPECT_EQ(after[2 * i + 1], before[2 * i + 1]) << names[i] << "P2";
    }
}

TEST_F(SaveFile, HostileFilesFailCleanlyAndTouchNothing) {
    struct Case {
        std::string name;
        std::string bytes;
        std::string reason;
    };
    std::vector<Case> cases;
    // Cases are derived from this valid file, with recordEnds giving the offset just after each
    // record, so a cut there leaves whole records and a missing remainder.
    const Bytes good = DefaultFile().Build();
    // Truncated at every record boundary (the last boundary is the whole, valid file).
    for (size_t i = 0; i + 1 < good.recordEnds.size(); ++i)
        cases.push_back({"truncated after record " + std::to_string(i), good.out.substr(0, good.recordEnds[i]),
                         "unexpected end"});
    cases.push_back({"empty file", "", "unexpected end"});
    cases.push_back({"not this format", "hello, depth chart", "no serialization header"});
    {
        ChartFile f = DefaultFile();
        f.arrays[0]->pop_back();
        cases.push_back({"ten rows", f.Build().out, "singleBackPlayers has 10 rows, not 11"});
    }
    {
        ChartFile f = DefaultFile();
        // All twelve rows hold 1, a valid value, so the count is the only thing left to refuse.
        // This array may be absent, but when present it still needs eleven rows.
        f.arrays[13] = std::vector<int16_t>(12, 1);
        cases.push_back({"twelve onside rows", f.Build().out, "kickRetOnsidePlayers has 12 rows"});
    }
    {
        ChartFile f = DefaultFile();
        (*f.arrays[5])[3] = 53;
        cases.push_back({"row 53", f.Build().out, "tripsPlayers has roster row 53 outside 0..52"});
    }
    {
        ChartFile f = DefaultFile();
        (*f.arrays[20])[10] = -1;
        cases.push_back({"row -1", f.Build().out, "sixTwoPlayers has roster row -1"});
    }
    {
        // The length field of the first array record: after its type byte and id.
        const size_t at = good.recordEnds[3 + 21] + 5;
        std::string negative = good.out, huge = good.out;
        // The length is stored low byte first. Four FF bytes read as -1, and FF FF FF 7F reads as
        // 2147483647, far beyond the bytes that follow.
        for (int k = 0; k < 4; ++k) {
            negative[at + static_cast<size_t>(k)] = static_cast<char>(0xFF);
            huge[at + static_cast<size_t>(k)] = static_cast<char>(k == 3 ? 0x7F : 0xFF);
        }
        cases.push_back({"negative length", negative, "negative array length"});
        cases.push_back({"huge length", huge, "array longer than the data"});
    }
    {
        ChartFile f = DefaultFile();
        f.fileNameIsArray = true;
        cases.push_back({"fileName not a string", f.Build().out, "member fileName is not a string"});
    }
    {
        ChartFile f = DefaultFile();
        f.className = "SGD_Settings";
        cases.push_back({"another class", f.Build().out, "does not hold an SGD_DepthChart"});
    }
    {
        ChartFile f = DefaultFile();
        // The altered name has the same length as the real one, so the rest of the layout stays
        // intact and only the name lookup can fail.
        f.names[4] = "splitBackPlayerz";
        cases.push_back({"member missing", f.Build().out, "member splitBackPlayers missing"});
    }
    {
        ChartFile f = DefaultFile();
        // Only the onside return may be null, so the same null in another array has to be refused.
        f.arrays[7].reset();
        cases.push_back({"held array empty", f.Build().out, "member fieldGoalPlayers is empty"});
    }

    // The chart and the record's file name get values that differ from those in the files, so even
    // a partial load before the refusal would be visible.
    FillSideOne(*chart, 9);
    const ChartSnapshot before = Snapshot(*chart);
    saves->GetDepthChart().fileName = "/Kept";
    // Each case overwrites slot 6, and the log is cleared each time so that exactly one line,
    // naming both path and reason, must come from that load.
    for (const Case& c : cases) {
        ASSERT_TRUE(t->files.WriteAll(Path("6"), c.bytes));
        t->log.Clear();
        EXPECT_FALSE(saves->LoadDepthChart("6")) << c.name;
        ASSERT_EQ(t->log.Lines().size(), 1u) << c.name;
        const std::string& line = t->log.Lines()[0];
        EXPECT_NE(line.find(Path("6")), std::string::npos) << c.name << ": " << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << c.name << ": " << line;
        EXPECT_EQ(Snapshot(*chart), before) << c.name;
        EXPECT_EQ(saves->GetDepthChart().GetFileName(), "/Kept") << c.name << ": the record is kept too";
    }
}

TEST_F(SaveFile, AnInterruptedSaveLeavesTheOldFileReadable) {
    FillSideOne(*chart, 1);
    ASSERT_TRUE(saves->SaveDepthChart("7"));
    const ChartSnapshot first = Snapshot(*chart);
    FillSideOne(*chart, 2);
    // The hook stops the save just before the new data would take the old file's name, leaving the
    // salt 1 file in place.
    t->files.beforeRename = [](const std::string&) { return false; };  // the crash
    t->log.Clear();
    EXPECT_FALSE(saves->SaveDepthChart("7"));
    EXPECT_TRUE(t->log.Contains("Failed to save depth chart: " + Path("7")));
    t->files.beforeRename = nullptr;
    // Defaults replace the salt 2 rows, so the match below proves that salt 1 came back from the
    // file.
    chart->SetDefaultPlayers(true);
    ASSERT_TRUE(saves->LoadDepthChart("7"));
    EXPECT_EQ(Snapshot(*chart), first);
}

TEST_F(SaveFile, AStoredFileNameNeverSteersLaterSaves) {
    ChartFile f = DefaultFile();
    f.fileName = "/../../Escaped";
    ASSERT_TRUE(t->files.WriteAll(Path("8"), f.Build().out));
    ASSERT_TRUE(saves->LoadDepthChart("8"));
    EXPECT_EQ(saves->GetDepthChart().GetFileName(), "/../../Escaped") << "kept as stored";
    (*chart->puntPlayers)[0] = 30;
    ASSERT_TRUE(saves->SaveDepthChart("8"));
    EXPECT_EQ(t->files.ListFiles(t->files.persistentDataPath()), (std::vector<std::string>{"DepthChart8.dat"}));
    // The folder listing cannot show a file written outside the folder, so that path is checked
    // separately.
    EXPECT_FALSE(t->files.Exists(t->files.persistentDataPath() + "/../../Escaped8.dat"));
    chart->SetDefaultPlayers(true);
    ASSERT_TRUE(saves->LoadDepthChart("8"));
    EXPECT_EQ((*chart->puntPlayers)[0], 30);
}

TEST_F(SaveFile, TheCurrentSlotComesFromTheMatchSetupRecord) {
    t->log.Clear();
    EXPECT_FALSE(saves->SaveDepthChart()) << "no record yet";
    EXPECT_TRUE(t->log.Contains("no match setup record"));
    // The component supplies the slot text for the calls without an argument. Before it exists the
    // save is refused with a log line.
    auto* pd = t->CreateObject("PersistentData")->AddComponent<PersistentData>();
    pd->saveSlot = "2";
    (*chart->dimePlayers)[5] = 33;
    ASSERT_TRUE(saves->SaveDepthChart());
    EXPECT_TRUE(t->files.Exists(Path("2")));
    chart->SetDefaultPlayers(true);
    ASSERT_TRUE(saves->LoadDepthChart());
    EXPECT_EQ((*chart->dimePlayers)[5], 33);
}

// Whatever a damaged file turns into, a record that is accepted is one play set-up can use.
TEST_F(SaveFile, EveryAcceptedMutationOfAFileHoldsUsableStarters) {
    ChartFile withOnside = DefaultFile();
    withOnside.arrays[13] = std::vector<int16_t>(11, 52);
    const std::string seeds[] = {DefaultFile().Build().out, withOnside.Build().out};
    // A fixed start value gives the same 4000 mutations on each run, so a failure can be repeated.
    uint64_t state = 7;
    auto next = [&state] {
        // The top 31 bits are used because the low bits of a generator with a power-of-two modulus
        // repeat after short periods.
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<size_t>(state >> 33);
    };
    size_t accepted = 0;
    for (int i = 0; i < 4000; ++i) {
        std::string bytes = seeds[i % 2];
        // The count n is drawn once per file, giving one to three changes. About one change in
        // four erases up to four bytes, and erase stops at the end of the string if fewer remain.
        for (int k = 0, n = 1 + static_cast<int>(next() % 3); k < n; ++k) {
            const size_t at = next() % bytes.size();
            if (next() % 4 == 0) {
                bytes.erase(at, 1 + next() % 4);
            } else {
                bytes[at] = static_cast<char>(next());
            }
            // The next round takes a remainder by the size, so the text must not become empty.
            if (bytes.empty()) bytes = "x";
        }
        auto record = SGD_DepthChart::Deserialize(bytes);
        if (!record) {
            EXPECT_FALSE(record.error().empty());
            continue;
        }
        ++accepted;
        // The onside return is placed last, at index 20, so the loop can recognise the one array
        // that may be null by its position.
        const auto arrays = {record->singleBackPlayers, record->shotgunPlayers, record->spreadPlayers,
                             record->iFormPlayers,      record->splitBackPlayers, record->tripsPlayers,
                             record->goallinePlayers,   record->fieldGoalPlayers, record->puntPlayers,
                             record->fgBlockPlayers,    record->puntRetPlayers,  record->kickoffPlayers,
                             record->kickRetPlayers,    record->threeFourPlayers, record->fourThreePlayers,
                             record->nicklePlayers,     record->dimePlayers,     record->fourFourPlayers,
                             record->fiveThreePlayers,  record->sixTwoPlayers,   record->kickRetOnsidePlayers};
        int index = 0;
        for (const auto& a : arrays) {
            if (!a) {
                EXPECT_EQ(index, 20) << "only the onside return may be empty";
            } else {
                for (int16_t row : *a) EXPECT_TRUE(row >= 0 && row <= 52) << row;
            }
            ++index;
        }
    }
    // Without this, a reader that refused every file would pass the loop unnoticed.
    EXPECT_GT(accepted, 0u) << "some changes (a row value, a name byte) keep a file valid";
}

TEST_F(SaveFile, SlotTextsThatAreNotNumbersBuildNoPath) {
    for (const char* slot : {"../1", "1/2", "a", "-1", "1234567890"}) {
        EXPECT_FALSE(saves->FilePath(slot)) << slot;
        EXPECT_FALSE(saves->SaveDepthChart(slot)) << slot;
    }
    EXPECT_FALSE(saves->DeleteAllSaveData(-1));
    EXPECT_TRUE(t->files.ListFiles(t->files.persistentDataPath()).empty());
    EXPECT_EQ(saves->FilePath(""), t->files.persistentDataPath() + "/DepthChart.dat");
}

}  // namespace
