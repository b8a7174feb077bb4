/*
 * Plays one computer match in its own engine and turns what is left at the end into a result,
 * text, JSON and running totals. Options are resolved against the loaded team list, written to the
 * match record and handed to the scene; the constructor then runs the loading frame and starts the
 * match. After that RunFrame advances it one engine frame at a time until the game is over, a
 * signal asks for a stop or no play has begun for too long. Finish reads scores, box scores and
 * play log while the engine still lives. The stop flag and the saved signal handlers are shared by
 * the whole process.
 */
#include "scenes/HeadlessMatch.h"

#include <signal.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>

#include <nlohmann/json.hpp>

#include "data/AssetManager.h"
#include "data/ContentBootstrap.h"
#include "data/PersistentData.h"
#include "data/TeamAssetManager.h"
#include "data/TeamAttributes.h"
#include "match/BallScript.h"
#include "match/MatchManager.h"
#include "match/MatchSetup.h"
#include "match/MatchStatsManager.h"
#include "match/PlayLog.h"
#include "match/PlayManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/Services.h"
#include "match/players/PlayerAI.h"
#include "match/players/PlayersManager.h"
#include "scenes/GameScene.h"
#include "ui/GUIManager.h"

namespace kestrune {

namespace {

// The seed is the one setting that varies between callers: a match passes its own, while the
// engines made just to read the team list pass 0.
plat::EngineOptions QuietOptions(uint64_t seed) {
    plat::EngineOptions o;
    o.headless = true;
    o.seed = seed;
    o.logToStderr = false;
    o.keepLogLines = false;  // no one reads a headless match's debug lines
    o.persistentSettings = false;
    return o;
}

// A world position is finite when every local position and rotation up its chain is: no world
// transform needs computing. v - v is exactly 0 for a finite v and NaN for an infinite or NaN
// one, so sums without branches, four numbers at a time, answer for every chain at once.
using Float4 = float __attribute__((vector_size(16)));

// Walks from the object itself up to its root and adds to the caller's probe without resetting it,
// so one probe can gather many chains. This rests on ordinary IEEE arithmetic: built with an
// option that lets the compiler assume finite numbers, v - v could be folded to 0 and the check
// would find nothing.
void AddChain(const plat::Object& o, Float4& probe) {
    for (const plat::Object* p = &o; p; p = p->parent()) {
        const plat::Vector3 l = p->localPosition;
        const plat::Quaternion r = p->localRotation;
        // The position has three numbers, so the fourth lane is padded with 0, which adds nothing.
        // An infinite x gives inf - inf = NaN in lane 0, and no later addition can turn that lane
        // back into a number.
        const Float4 position{l.x, l.y, l.z, 0.0f};
        const Float4 rotation{r.x, r.y, r.z, r.w};
        probe += (position - position) + (rotation - rotation);
    }
}

}  // namespace

// The players and the ball, read through their handles, never copied: a copy of each would
// count its life token up and down every frame.
bool AnyPoseNotFinite(const PlayersManager& players, const BallScript* ball) {
    Float4 probe{};
    for (int i = 0; i < PlayersManager::kSlots; ++i)
        for (const plat::Object* o : {players.curUserPlayers[i].get(), players.curCompPlayers[i].get()})
            if (o) AddChain(*o, probe);
    if (ball) AddChain(*ball->Transform(), probe);
    // NaN compares unequal to 0, so one spoiled lane makes the bracket false and the answer true.
    // With finite input the four lanes are exactly 0, so no tolerance is needed.
    return !(probe[0] == 0.0f && probe[1] == 0.0f && probe[2] == 0.0f && probe[3] == 0.0f);
}

namespace {

// %a writes the float in hexadecimal, so no bit is lost to decimal rounding and two values that
// differ in the last bit give different text. Widening to double is exact. The semicolon keeps
// neighbouring numbers apart.
void AppendBits(std::string& s, float f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%a;", static_cast<double>(f));
    s += buf;
}

// Text that goes into the match hash, starting for example "21-17 q4;". Order, separators and the
// choice of fields are all part of the hash: changing one changes the hash of matches that played
// out the same. Missing statistics and empty player slots are left out without a placeholder, and
// of a player's position only x and z count.
std::string FinalState(const MatchManager& mm, const MatchStatsManager* stats, const PlayersManager& players) {
    std::string s = std::to_string(mm.userScore) + "-" + std::to_string(mm.compScore) + " q" +
                    std::to_string(mm.quarter) + ";";
    AppendBits(s, mm.clockTimer);
    AppendBits(s, mm.ballOn);
    if (stats)
        for (int v : {stats->uPassYards, stats->uRushYards, stats->cPassYards, stats->cRushYards, stats->uSacks,
                      stats->cSacks, stats->uTurnovers, stats->cTurnovers})
            s += std::to_string(v) + ";";
    for (int i = 0; i < PlayersManager::kSlots; ++i)
        for (const plat::Ref<plat::Object>& o : {players.curUserPlayers[i], players.curCompPlayers[i]})
            if (o) {
                const plat::Vector3 p = o->position();
                AppendBits(s, p.x);
                AppendBits(s, p.z);
            }
    return s;
}

// Fills everything in the box but the four team totals, which FillResult sets. Without team assets
// the names stay empty, and without a roster the lines have no name or position; the numbers are
// there either way. Lines are appended, so the box must come in with no players.
void FillTeam(TeamBox& box, int index, int score, const TeamStats& sheet, const TeamAttributes* roster,
              const TeamAssetManager* teams) {
    box.index = index;
    box.score = score;
    if (teams) {
        box.name = teams->LoadTeamCity(index) + " " + teams->LoadTeamName(index);
        box.abbrev = teams->LoadTeamAbbrev(index);
    }
    for (int row = 0; row < TeamStats::kRows; ++row) {
        PlayerBoxLine l;
        l.row = row;
        const auto get = [&](const TeamStats::Column& c) { return TeamStats::Get(c, row); };
        l.rushes = get(sheet.rushes);
        l.rushYards = get(sheet.rushYards);
        l.receptions = get(sheet.receptions);
        l.recYards = get(sheet.recYards);
        l.tds = get(sheet.tds);
        l.drops = get(sheet.drops);
        l.tackles = get(sheet.tackles);
        l.sacks = get(sheet.sacks);
        l.knockDowns = get(sheet.knockDowns);
        l.ints = get(sheet.ints);
        l.fumRec = get(sheet.fumRec);
        l.qbComp = get(sheet.qbComp);
        l.qbAtt = get(sheet.qbAtt);
        l.qbPassYards = get(sheet.qbPassYards);
        l.qbTds = get(sheet.qbTds);
        l.qbInts = get(sheet.qbInts);
        // The test is for nonzero, not positive, so a row whose one entry is -2 rushing yards is
        // kept. A counter added to the line must be added here too, or a player with nothing else
        // would be dropped.
        const bool any = l.rushes || l.rushYards || l.receptions || l.recYards || l.tds || l.drops || l.tackles ||
                         l.sacks || l.knockDowns || l.ints || l.fumRec || l.qbComp || l.qbAtt || l.qbPassYards ||
                         l.qbTds || l.qbInts;
        if (!any) continue;
        // The row is also the index into the roster's lists, so statistics and roster must number
        // the players alike.
        if (roster) {
            l.name = roster->playerName[static_cast<size_t>(row)];
            l.position = roster->position[static_cast<size_t>(row)];
        }
        box.players.push_back(std::move(l));
    }
}

// The JSON library reads a braced list as an object when its elements are pairs that start with a
// string. One entry of another shape would turn the whole value into an array.
nlohmann::json PlayerJson(const PlayerBoxLine& l) {
    return {{"row", l.row},           {"name", l.name},
            {"position", l.position}, {"rushes", l.rushes},
            {"rushYards", l.rushYards}, {"receptions", l.receptions},
            {"recYards", l.recYards}, {"tds", l.tds},
            {"drops", l.drops},       {"tackles", l.tackles},
            {"sacks", l.sacks},       {"knockDowns", l.knockDowns},
            {"ints", l.ints},         {"fumRec", l.fumRec},
            {"qbComp", l.qbComp},     {"qbAtt", l.qbAtt},
            {"qbPassYards", l.qbPassYards}, {"qbTds", l.qbTds},
            {"qbInts", l.qbInts}};
}

nlohmann::json TeamJson(const TeamBox& t) {
    // Made an array explicitly, so a team with no lines gives [] and not null.
    nlohmann::json players = nlohmann::json::array();
    for (const PlayerBoxLine& l : t.players) players.push_back(PlayerJson(l));
    return {{"index", t.index},         {"name", t.name},           {"abbrev", t.abbrev},
            {"score", t.score},         {"passYards", t.passYards}, {"rushYards", t.rushYards},
            {"sacks", t.sacks},         {"turnovers", t.turnovers}, {"players", players}};
}

// Written by the signal handler and read by the match loop, possibly on another thread, hence
// atomic.
std::atomic<bool> stopAsked{false};
// There is one saved handler per signal, so two StopSignals must not live at the same time: the
// second would save AskToStop as the handling to go back to.
struct sigaction previousInt, previousTerm;

// Runs inside a signal handler, where little is allowed: no allocation, locking or printing. It
// therefore just sets the flag, and RunFrame acts on it.
void AskToStop(int) { stopAsked.store(true); }

}  // namespace

StopSignals::StopSignals() {
    // Cleared before the handlers go in, so a request from an earlier run does not stop this one
    // and a signal that arrives during set-up is not wiped out.
    stopAsked.store(false);
    struct sigaction ask = {};
    ask.sa_handler = AskToStop;
    sigemptyset(&ask.sa_mask);
    // Writes go on after the handler; the next signal is the default one again.
    ask.sa_flags = SA_RESTART | SA_RESETHAND;
    // The reset after one use applies to each signal separately: after a first SIGINT, a second
    // one has its default effect, while a first SIGTERM still just asks.
    sigaction(SIGINT, &ask, &previousInt);
    sigaction(SIGTERM, &ask, &previousTerm);
}

// Puts the saved handlers back but leaves the flag as it is, so Requested still answers true after
// the guard has gone, until the next StopSignals clears it.
StopSignals::~StopSignals() {
    sigaction(SIGINT, &previousInt, nullptr);
    sigaction(SIGTERM, &previousTerm, nullptr);
}

// Relaxed order is enough because no other data is passed along with the flag; a frame may see it
// slightly late.
bool StopSignals::Requested() { return stopAsked.load(std::memory_order_relaxed); }

// Uses a temporary engine, gone on return, so the count is copied out while the assets still
// exist. The answer is 0 when there is no asset manager or team list.
int HeadlessTeamCount() {
    plat::Engine engine(QuietOptions(0));
    ContentBootstrap::Ensure(engine);
    engine.RunFrame();
    const TeamAssetManager* teams =
        AssetManager::instance ? AssetManager::instance->teamAssetManager.get() : nullptr;
    return teams ? static_cast<int>(teams->teamAssets.size()) : 0;
}

plat::Result<HeadlessMatchOptions> ResolveHeadlessOptions(const HeadlessMatchOptions& options) {
    plat::Engine engine(QuietOptions(0));
    const ContentBootstrap* content = ContentBootstrap::Ensure(engine);
    engine.RunFrame();
    HeadlessMatchOptions o = options;
    // Replaces both numbers in the copy, home first, so with two bad teams the message is about
    // the home one. The caller's options are not changed.
    for (int* team : {&o.home, &o.away}) {
        plat::Result<int> index = content->TeamIndex(*team);
        if (!index) return plat::Fail(index.error());
        *team = *index;
    }
    const TeamAssetManager* teams = AssetManager::instance ? AssetManager::instance->teamAssetManager.get() : nullptr;
    // The check comes after the translation because it tests loaded indices, not the numbers asked
    // for. With no team list the count is 0 and the home team is refused.
    if (plat::Status ok = CheckHeadlessOptions(o, teams ? static_cast<int>(teams->teamAssets.size()) : 0); !ok)
        return plat::Fail(ok.error());
    return o;
}

// Reports the first fault found, in the order home, away, quarters, difficulty. With 4 teams, home
// 4 gives "unknown team 4 (teams are 0 to 3)". The same team on both sides is accepted.
plat::Status CheckHeadlessOptions(const HeadlessMatchOptions& o, int teamCount) {
    const std::string teams = teamCount > 0 ? " (teams are 0 to " + std::to_string(teamCount - 1) + ")"
                                            : " (no teams could be read)";
    if (o.home < 0 || o.home >= teamCount) return plat::Fail("unknown team " + std::to_string(o.home) + teams);
    if (o.away < 0 || o.away >= teamCount) return plat::Fail("unknown team " + std::to_string(o.away) + teams);
    if (o.quarters < 0 || o.quarters > 3)
        return plat::Fail("quarters must be 0 to 3 (0: 3-minute quarters, Q: Q x 5 minutes), not " +
                          std::to_string(o.quarters));
    if (o.difficulty < 1 || o.difficulty > 10)
        return plat::Fail("difficulty must be 1 (hardest) to 10 (easiest), not " + std::to_string(o.difficulty));
    return plat::Ok();
}

void PrepareComputerMatch(plat::Engine& engine, const HeadlessMatchOptions& o) {
    PrepareMatch(engine, o, QuickMatchType::AIVsAI);
}

// The home team takes the user side even when the computer plays both, which is why the results
// read the user's score and statistics as the home team's.
void PrepareMatch(plat::Engine& engine, const HeadlessMatchOptions& o, QuickMatchType kind) {
    const MatchSetup setup{.userTeamIndex = o.home,
                           .compTeamIndex = o.away,
                           .userIsHome = true,
                           .difficulty = o.difficulty,
                           .quarterLength = o.quarters,
                           .kind = kind};
    // An existing record is reused and overwritten. It is written as well as passing the set-up
    // along, because the scene takes the passed set-up for the next load alone and reads the
    // record at later ones.
    PersistentData* record = PersistentData::pd.get();
    if (!record) record = engine.CreateObject("PersistentData")->AddComponent<PersistentData>();
    setup.WriteTo(*record);
    record->gameType = GameType::QuickMatch;
    RegisterGameScene(engine, {.heatMap = o.heatMap, .setup = setup});
    // Must follow the registration, which gives the scene its options. The load itself happens in
    // the next engine frame.
    engine.LoadScene(kGameScene);
}

// The raw pointers are borrowed from objects that the engine's scene holds, so they are good only
// while the engine lives. They stay null when the constructor gives up early, and Finish relies on
// that.
struct HeadlessMatch::State {
    explicit State(const HeadlessMatchOptions& o) : options(o), engine(QuietOptions(o.seed)) {}
    HeadlessMatchOptions options;
    plat::Engine engine;
    HeadlessMatchResult r;
    MatchManager* mm = nullptr;
    GUIManager* gui = nullptr;
    PlayersManager* players = nullptr;
    PlayManager* play = nullptr;
    BallScript* ball = nullptr;
    const plat::NullAudioBackend* sounds = nullptr;
    const PlayLog* playLog = nullptr;
    // How many of the back end's started clips have already been copied to the result.
    size_t soundsTaken = 0;
    long stallFrames = 0;
    long sinceSnap = 0;
    bool wasActive = false;
    bool running = false;

    // Copies the clips started since the last call and labels them with the current length of the
    // play log. With 12 entries logged they get play 12, the thirteenth play. It has to run after
    // each frame: called less often, it would give clips of an earlier play a later number.
    void TakeSounds() {
        if (!sounds) return;
        const int at = playLog ? static_cast<int>(playLog->entries.size()) : 0;
        for (; soundsTaken < sounds->started().size(); ++soundsTaken) {
            const plat::NullAudioBackend::Started& s = sounds->started()[soundsTaken];
            r.clips.push_back({at, s.time, s.source, s.clip});
        }
    }
    void FillResult();
};

HeadlessMatch::HeadlessMatch(const HeadlessMatchOptions& o) : s_(std::make_unique<State>(o)) {
    State& s = *s_;
    s.r.seed = o.seed;
    // A computer match played for its result reports to no one: its analytics event stays in
    // memory instead of joining the player's own in the data folder.
    s.engine.Use<plat::Services>().SetAnalytics(std::make_unique<plat::RecordingAnalytics>());
    // Nobody plays: no keyboard, pad or touch to read.
    s.engine.Use<plat::InputSystem>().SetUnattended(true);
    ContentBootstrap::Ensure(s.engine);
    PrepareComputerMatch(s.engine, o);
    s.engine.RunFrame();  // the load, its creation and start callbacks

    // Returning here leaves running false and the match pointers null, so RunFrame answers false
    // at once and Finish hands back the seed and the reason without reading a scene. Only the
    // first of the faults is reported.
    if (const MatchContentFaults* faults = MatchContentFaults::instance.get(); faults && !faults->faults.empty()) {
        s.r.stopReason = faults->faults.front();
        s.r.contentFault = true;
        return;
    }
    s.mm = MatchManager::instance.get();
    s.gui = GUIManager::self.get();
    // The match manager may exist here while its players or plays do not, so mm alone does not
    // prove that the match was built; Finish therefore tests players as well.
    if (!s.mm || !s.gui || !s.mm->playersManager || !s.mm->playManager) {
        s.r.stopReason = "the Game scene did not build its match";
        return;
    }
    s.players = s.mm->playersManager.get();
    s.play = s.mm->playManager.get();
    s.ball = s.mm->ballScript.get();
    s.gui->StartAIVsAIGame();  // the matchup window's button
    // With another audio back end the cast gives null, and TakeSounds then does nothing.
    auto* sounds = dynamic_cast<plat::NullAudioBackend*>(&s.engine.Use<plat::AudioSystem>().backend());
    if (sounds) sounds->recordStarted = o.recordSounds;
    s.sounds = sounds;
    s.playLog = s.mm->playLog.get();
    s.TakeSounds();
    const double frameSeconds = 1.0 / 60.0;
    // Turns the limit into frames of 1/60 s: the default 600 s is about 36000 frames. Game time is
    // what counts, not how long the computer takes.
    s.stallFrames = static_cast<long>(o.stallSeconds / frameSeconds);
    s.running = !s.gui->gameIsOver;
}

HeadlessMatch::~HeadlessMatch() = default;

plat::Engine& HeadlessMatch::engine() { return s_->engine; }

bool HeadlessMatch::RunFrame() {
    State& s = *s_;
    if (!s.running) return false;
    // Tested before the engine runs, so a stopped match gains no further frame and its result
    // shows the state after the last full one.
    if (StopSignals::Requested()) {
        s.r.interrupted = true;
        s.r.stopReason = "stopped by a signal";
        s.running = false;
        return false;
    }
    s.engine.RunFrame();
    ++s.r.frames;
    s.TakeSounds();
    if (AnyPoseNotFinite(*s.players, s.ball)) ++s.r.nanFrames;
    // A snap is the change from inactive to active, so the count runs from one snap to the next
    // and includes the play itself. A play that never ends therefore also reaches the limit, as
    // does a match whose first snap never comes.
    if (s.play->playActive && !s.wasActive) {
        s.sinceSnap = 0;
    } else if (++s.sinceSnap > s.stallFrames) {
        s.r.stopReason = "no play was snapped for " + std::to_string(static_cast<int>(s.options.stallSeconds)) +
                         " s of game time (quarter " + std::to_string(s.mm->quarter) + ")";
        s.running = false;
        return false;
    }
    s.wasActive = s.play->playActive;
    s.running = !s.gui->gameIsOver;
    return s.running;
}

// Needs the match, window and player pointers, which the constructor sets together after its
// checks. The statistics and the play log may be missing; their parts of the result then keep
// their defaults.
void HeadlessMatch::State::FillResult() {
    r.finished = gui->gameIsOver;
    r.steps = static_cast<long>(engine.time.stepCount());
    r.gameSeconds = engine.time.time();
    r.quarter = mm->quarter;
    r.hungPlays = mm->hungPlays;
    r.levelExtensions = mm->levelExtensions;
    r.endedBySafetyNet = mm->matchEndedBySafetyNet;

    const TeamAssetManager* teams =
        AssetManager::instance ? AssetManager::instance->teamAssetManager.get() : nullptr;
    const MatchStatsManager* stats = mm->matchStatsManager.get();
    // Stands in for missing statistics: its rows are zero, so no player line is kept, but the team
    // still gets its name and score.
    static const TeamStats kEmpty;
    FillTeam(r.home, options.home, mm->userScore, stats ? stats->userTeamStats : kEmpty, players->userTeamAtt.get(),
             teams);
    FillTeam(r.away, options.away, mm->compScore, stats ? stats->compTeamStats : kEmpty, players->compTeamAtt.get(),
             teams);
    if (stats) {
        r.home.passYards = stats->uPassYards;
        r.home.rushYards = stats->uRushYards;
        r.home.sacks = stats->uSacks;
        r.home.turnovers = stats->uTurnovers;
        r.away.passYards = stats->cPassYards;
        r.away.rushYards = stats->cRushYards;
        r.away.sacks = stats->cSacks;
        r.away.turnovers = stats->cTurnovers;
    }
    if (PlayLog* log = mm->playLog.get()) {
        for (const PlayLogEntry& e : log->entries) r.playLog.push_back(e.Line());
        r.playEntries = log->entries;
        r.plays = static_cast<int>(log->entries.size());
        // The final state goes in beside the log, so a difference in the last positions or the
        // clock can show even when the logged plays agree.
        r.hash = log->Hash(FinalState(*mm, stats, *players));
        // Comes last because it reads both team boxes, which must already hold their lines and
        // totals.
        r.tally = TallyMatch(log->entries, r.home, r.away);
    }
}

// Can be called in mid-match, and the result is then marked unfinished. Call it once: the result
// is moved out, and filling it again would append to lists that have been emptied.
HeadlessMatchResult HeadlessMatch::Finish() {
    State& s = *s_;
    if (s.mm && s.players) s.FillResult();
    s.running = false;
    return std::move(s.r);
}

HeadlessMatchResult PlayHeadlessMatch(const HeadlessMatchOptions& o) {
    HeadlessMatch match(o);
    while (match.RunFrame()) {
    }
    return match.Finish();
}

// Only the numbers go through the fixed buffer; source and clip are joined as strings, so their
// length does not matter.
std::string ClipLine(const HeadlessClip& c) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "play %d | %.2f s | ", c.play, c.time);
    return buf + c.source + " | " + c.clip;
}

// Pads to 16 digits, so texts have equal length and compare as the numbers do: 255 gives
// "00000000000000ff".
std::string HashText(uint64_t h) {
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

// The player lines leave out drops, knockDowns and fumRec, which the JSON does give. The widths
// pad short names to line up the columns but do not cut long ones.
std::string MatchText(const HeadlessMatchResult& r) {
    std::string s;
    char buf[256];
    std::snprintf(buf, sizeof buf, "Seed %llu: %s %d, %s %d%s\n", static_cast<unsigned long long>(r.seed),
                  r.home.name.c_str(), r.home.score, r.away.name.c_str(), r.away.score,
                  r.finished ? " (final)" : " (not finished)");
    s += buf;
    if (!r.finished) s += "  stopped: " + r.stopReason + "\n";
    std::snprintf(buf, sizeof buf, "  plays %d, hung plays %d, level extensions %d, steps %ld, game time %.0f s\n",
                  r.plays, r.hungPlays, r.levelExtensions, r.steps, r.gameSeconds);
    s += buf;
    for (const TeamBox* t : {&r.home, &r.away}) {
        std::snprintf(buf, sizeof buf, "  %-4s pass %d yd, rush %d yd, sacks %d, turnovers %d\n", t->abbrev.c_str(),
                      t->passYards, t->rushYards, t->sacks, t->turnovers);
        s += buf;
        for (const PlayerBoxLine& l : t->players) {
            std::snprintf(buf, sizeof buf,
                          "    %-20s %-3s pass %d/%d %d yd %d td %d int | rush %d %d yd | rec %d %d yd | td %d | "
                          "tkl %d sck %d int %d\n",
                          l.name.c_str(), l.position.c_str(), l.qbComp, l.qbAtt, l.qbPassYards, l.qbTds, l.qbInts,
                          l.rushes, l.rushYards, l.receptions, l.recYards, l.tds, l.tackles, l.sacks, l.ints);
            s += buf;
        }
    }
    return s;
}

// The hash is written as text because many JSON readers hold numbers as doubles, which are exact
// only up to 2^53.
nlohmann::json MatchJson(const HeadlessMatchResult& r) {
    return {{"seed", r.seed},
            {"finished", r.finished},
            {"stopReason", r.stopReason},
            {"home", TeamJson(r.home)},
            {"away", TeamJson(r.away)},
            {"quarter", r.quarter},
            {"plays", r.plays},
            {"hungPlays", r.hungPlays},
            {"levelExtensions", r.levelExtensions},
            {"endedBySafetyNet", r.endedBySafetyNet},
            {"nanFrames", r.nanFrames},
            {"steps", r.steps},
            {"gameSeconds", r.gameSeconds},
            {"hash", HashText(r.hash)}};
}

// An unfinished match counts with the score it stopped at: one halted at 7-3 adds a home win and
// ten points. Wins and ties therefore add up to matches, not to finished.
void MatchTotals::Add(const HeadlessMatchResult& r) {
    ++matches;
    finished += r.finished ? 1 : 0;
    homeWins += r.home.score > r.away.score ? 1 : 0;
    awayWins += r.away.score > r.home.score ? 1 : 0;
    ties += r.home.score == r.away.score ? 1 : 0;
    hungPlays += r.hungPlays;
    nanFrames += r.nanFrames;
    plays += r.plays;
    homePoints += r.home.score;
    awayPoints += r.away.score;
    tallies.Add(r.tally);
    // Keeps the first unfinished match and ignores later ones. Neither Json nor Text prints its
    // seed and reason, so a caller reads them from the fields.
    if (!r.finished && !anyUnfinished) {
        anyUnfinished = true;
        unfinishedSeed = r.seed;
        unfinishedReason = r.stopReason;
    }
}

nlohmann::json MatchTotals::Json() const {
    return {{"matches", matches},       {"finished", finished},     {"homeWins", homeWins},
            {"awayWins", awayWins},     {"ties", ties},             {"homePoints", homePoints},
            {"awayPoints", awayPoints}, {"plays", plays},           {"hungPlays", hungPlays},
            {"nanFrames", nanFrames},   {"averages", tallies.Json()}};
}

std::string MatchTotals::Text() const {
    char buf[320];
    std::snprintf(buf, sizeof buf,
                  "Totals: %ld matches, %ld finished; home wins %ld, away wins %ld, ties %ld; points %ld-%ld; "
                  "plays %ld, hung plays %ld, frames with NaN %ld\n",
                  matches, finished, homeWins, awayWins, ties, homePoints, awayPoints, plays, hungPlays, nanFrames);
    return buf + tallies.Text();
}

namespace {
// Goes through the same Add as a running total, so a stored list and matches added one by one in
// that order give the same sums.
MatchTotals TotalsOf(const std::vector<HeadlessMatchResult>& results) {
    MatchTotals t;
    for (const HeadlessMatchResult& r : results) t.Add(r);
    return t;
}
}  // namespace

nlohmann::json TotalsJson(const std::vector<HeadlessMatchResult>& results) { return TotalsOf(results).Json(); }

std::string TotalsText(const std::vector<HeadlessMatchResult>& results) { return TotalsOf(results).Text(); }

}  // namespace kestrune
