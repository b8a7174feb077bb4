/*
 * Turns controller text into an AnimatorController in a single pass, one line at a time. Run
 * splits a line into tokens, and Statement picks a reader by the first word. Most readers write
 * straight into controller_, but clips gather in clips_ because later pose lines still add to
 * them, and they are handed over just before Finish. References are looked up as they are read, so
 * parameters, clips, layers and states must be declared above the lines that use them. The first
 * failure ends the parse, and no partly built controller is returned.
 */
#include "platform/animation/ControllerLoader.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/core/Files.h"

namespace kestrune::plat {

namespace {

// Limits that keep any text playable: the animator advances every clip each step, so a clip
// far shorter than a step, or a speed far above any the game sets, would fire its events and
// loop its passes thousands of times a frame.
constexpr float kMinClipLength = 0.02f;  // one physics step
// Several range messages below spell these limits out as text, such as "0.02..600", so a changed
// constant needs its message changed too.
constexpr float kMaxClipLength = 600.0f;
constexpr float kMaxStateSpeed = 10.0f;
constexpr float kMaxDuration = 60.0f;   // transition durations, seconds
constexpr float kMaxExitTime = 100.0f;  // normalised: passes of the source state
constexpr float kMaxVelocity = 100.0f;  // root motion, units a second
constexpr float kMaxPosition = 100.0f;  // attachment poses
// The count is tested after each push, so 64 events pass and the 65th is refused.
constexpr size_t kMaxEventsPerClip = 64;
constexpr size_t kMaxKeys = 256;  // per root motion or curve
constexpr size_t kMaxWord = 200;

// A short quote of input for a message (appended piecewise: g++ 12 warns falsely on the
// one-expression form).
std::string Q(std::string_view s) {
    std::string out(1, '"');
    out += Excerpt(s);
    out += '"';
    return out;
}

// The quoted flag keeps names apart from keywords: "loop" in quotes is a name, while a bare loop
// can be a clip item.
struct Token {
    std::string text;
    bool quoted = false;
};

// Splits one line into tokens; '#' outside quotes ends it. False on an unclosed quote.
bool Tokenize(std::string_view line, std::vector<Token>& out) {
    out.clear();
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // Treating a carriage return as blank lets text with CRLF line ends parse the same way.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            // Quoted text runs to the next quote on the same line, with no escapes, so it may hold
            // spaces or '#' and may be empty.
            const size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) return false;
            out.push_back({std::string(line.substr(i + 1, end - i - 1)), true});
            i = end + 1;
        } else {
            // A bare word also ends at '#' or a quote, so ab"c d" gives two tokens, ab and c d.
            // Its first character is not a delimiter, so end moves past i and the loop advances.
            size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r' &&
                   line[end] != '#' && line[end] != '"')
                ++end;
            out.push_back({std::string(line.substr(i, end - i)), false});
            i = end;
        }
    }
    return true;
}

// A finite number ("nan" and "inf" are not).
std::optional<float> Number(std::string_view s) {
    // from_chars takes a minus sign but not a plus, so a leading plus is dropped first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    float v = 0.0f;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The pointer test demands that the whole text was used, so "1.5s" is refused. Empty text
    // fails through the error code, and isfinite is needed because from_chars itself accepts "nan"
    // and "inf".
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Both ends are included.
bool Within(float v, float lo, float hi) { return v >= lo && v <= hi; }

std::optional<int> Integer(std::string_view s) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // "2.5" stops at the dot and is refused, and a value too large for int fails through the error
    // code.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

// "A:B" -> A, B.
bool SplitPair(std::string_view s, char sep, std::string_view& a, std::string_view& b) {
    // Splits at the first separator: "1:2:3" gives "1" and "2:3", and the number check on the
    // second half then refuses it. Both halves are views into s.
    const size_t at = s.find(sep);
    if (at == std::string_view::npos) return false;
    a = s.substr(0, at);
    b = s.substr(at + 1);
    return true;
}

// Holds the state of one parse. Run moves the clips out and never resets its counters, so a Parser
// is good for one Run.
class Parser {
public:
    Parser(std::string_view text, std::string_view source)
        : text_(text), source_(source), controller_(std::make_shared<AnimatorController>()) {}

    ControllerLoader::Result Run() {
        size_t start = 0;
        // With <= an empty text still gets one pass, and text ending in a newline gets a last
        // empty line, which adds nothing. When no newline is left, end is the text size and start
        // moves one past it, which ends the loop.
        while (start <= text_.size()) {
            size_t end = text_.find('\n', start);
            if (end == std::string_view::npos) end = text_.size();
            // Counted before anything can fail, blank and comment lines included, so messages give
            // line numbers that start at 1.
            ++line_;
            if (!Tokenize(text_.substr(start, end - start), tokens_)) return Fail(Where() + "a quote is not closed");
            // Runs before the statement is read, so the limit holds for names, numbers and quoted
            // text alike: 200 characters pass, 201 do not.
            for (const Token& t : tokens_)
                if (t.text.size() > kMaxWord)
                    return Fail(Where() + Q(t.text) + " is longer than " + std::to_string(kMaxWord) + " characters");
            if (!tokens_.empty()) {
                // Blank and comment lines are left out of this count, so they may stand above the
                // controller line.
                ++statements_;
                // The position is put in front here, once, so the statement readers return bare
                // messages.
                if (Status read = Statement(); !read) return Fail(Where() + read.error());
            }
            start = end + 1;
        }
        // Must wait until the last line has been read, since a pose line may extend a clip
        // declared much earlier. It must also come before Finish, so that the controller has its
        // clips by then.
        for (AnimationClip& c : clips_) controller_->AddClip(std::move(c));
        if (Status finished = controller_->Finish(); !finished.ok())
            return Fail(std::string(source_) + ": " + finished.error());
        return std::shared_ptr<const AnimatorController>(controller_);
    }

private:
    std::string Where() const { return Excerpt(source_, 300) + ":" + std::to_string(line_) + ": "; }
    const std::string& At(size_t i) const { return tokens_[i].text; }
    // An index past the end gives false, so callers may ask about the next token without checking
    // the size first.
    bool Keyword(size_t i, std::string_view k) const {
        return i < tokens_.size() && !tokens_[i].quoted && tokens_[i].text == k;
    }

    Status Statement() {
        const std::string& head = At(0);
        // Token 0 exists because Run skips lines without tokens.
        if (tokens_[0].quoted) return Fail("a line must start with a keyword");
        if (head == "controller") return ControllerLine();
        if (head == "parameter") return ParameterLine();
        if (head == "attachment") return AttachmentLine();
        if (head == "clip") return ClipLine();
        if (head == "pose") return PoseLine();
        if (head == "layer") return LayerLine();
        if (head == "state") return StateLine();
        if (head == "entry") return EntryLine();
        if (head == "transition") return TransitionLine();
        return Fail("unknown keyword " + Q(head));
    }

    Status ControllerLine() {
        if (tokens_.size() != 2) return Fail("controller takes one name");
        // The assignment below replaces the whole controller, so anything read earlier would be
        // lost. Run has already counted this statement, hence the test against 1 and not 0.
        if (statements_ > 1) return Fail("controller must be the first statement");
        *controller_ = AnimatorController(At(1));
        return {};
    }

    Status ParameterLine() {
        if (tokens_.size() < 3 || tokens_.size() > 4) return Fail("parameter takes a type, a name and a default");
        AnimatorParameterType type;
        const std::string& t = At(1);
        if (t == "float") type = AnimatorParameterType::Float;
        else if (t == "int") type = AnimatorParameterType::Int;
        else if (t == "bool") type = AnimatorParameterType::Bool;
        else if (t == "trigger") type = AnimatorParameterType::Trigger;
        else return Fail("unknown parameter type " + Q(t));
        const std::string& name = At(2);
        if (controller_->FindParameter(std::string_view(name)) >= 0)
            return Fail("parameter " + Q(name) + " is declared twice");
        // Defaults travel as float whatever the type: true becomes 1, and a missing default is 0.
        float def = 0.0f;
        if (tokens_.size() == 4) {
            const std::string& d = At(3);
            if (type == AnimatorParameterType::Bool && (d == "true" || d == "false")) {
                def = d == "true" ? 1.0f : 0.0f;
            } else if (type == AnimatorParameterType::Int) {
                // Read as an integer and not as a number, so 2.5 is refused rather than cut to 2.
                auto v = Integer(d);
                if (!v) return Fail("the default of " + Q(name) + " is not a whole number");
                def = static_cast<float>(*v);
            } else if (type == AnimatorParameterType::Float) {
                auto v = Number(d);
                if (!v) return Fail("the default of " + Q(name) + " is not a number");
                def = *v;
            } else {
                return Fail("the default of " + Q(name) + " must be true or false");
            }
        }
        controller_->AddParameter(name, type, def);
        return {};
    }

    // X Y Z [PITCH YAW ROLL] from token `from` to the end of the line.
    Status Pose(size_t from, Vector3& position, Quaternion& rotation) {
        // Both callers have checked that at least `from` tokens exist, so this unsigned
        // subtraction cannot wrap. "attachment hand 0 1 0" has 5 tokens and from is 2, which
        // leaves 3 values and no rotation.
        const size_t n = tokens_.size() - from;
        if (n != 3 && n != 6) return Fail("a pose is X Y Z, optionally followed by PITCH YAW ROLL");
        // Angles that are not given stay 0.
        float v[6] = {0, 0, 0, 0, 0, 0};
        for (size_t i = 0; i < n; ++i) {
            auto x = Number(At(from + i));
            if (!x) return Fail(Q(At(from + i)) + " is not a number");
            // Just the first three values are bounded; the angles need only be finite.
            if (i < 3 && !Within(*x, -kMaxPosition, kMaxPosition))
                return Fail("a pose lies within " + std::to_string(static_cast<int>(kMaxPosition)) + " units");
            v[i] = *x;
        }
        position = {v[0], v[1], v[2]};
        rotation = Quaternion::Euler(v[3], v[4], v[5]);
        return {};
    }

    Status AttachmentLine() {
        if (tokens_.size() < 2) return Fail("attachment takes a name");
        Vector3 p;
        Quaternion r;
        // Read before the controller is touched, so a bad pose adds no attachment.
        if (Status read = Pose(2, p, r); !read) return read;
        controller_->AddAttachment(At(1), p, r);
        return {};
    }

    // These words end a key list in motion and curve. A new clip item must be added here as well,
    // or those loops would take its keyword for a malformed key.
    bool ClipKeyword(size_t i) const {
        return Keyword(i, "loop") || Keyword(i, "motion") || Keyword(i, "velocity") || Keyword(i, "event") ||
               Keyword(i, "curve");
    }

    // Walks the items with i, each branch stepping over the tokens it used. The clip stays local
    // until the line has been read to its end, so a failed line leaves nothing in clips_.
    Status ClipLine() {
        if (tokens_.size() < 3) return Fail("clip takes a name and a length");
        AnimationClip clip;
        clip.name = At(1);
        if (FindClip(clip.name)) return Fail("clip " + Q(clip.name) + " is declared twice");
        auto length = Number(At(2));
        if (!length || !(*length > 0.0f)) return Fail("the length of clip " + Q(clip.name) + " must be above 0");
        // A length of 0.01 passes the test above but fails here, so the two cases get different
        // messages.
        if (!Within(*length, kMinClipLength, kMaxClipLength))
            return Fail("the length of clip " + Q(clip.name) + " lies in 0.02..600 seconds");
        clip.length = *length;
        size_t i = 3;
        while (i < tokens_.size()) {
            if (Keyword(i, "loop")) {
                clip.loop = true;
                ++i;
            } else if (Keyword(i, "velocity")) {
                // velocity and motion both fill rootMotion, so a clip can have one of them, once.
                if (!clip.rootMotion.empty()) return Fail("clip " + Q(clip.name) + " has two root motions");
                if (i + 1 >= tokens_.size()) return Fail("velocity takes X,Z");
                // A fixed velocity is stored as a single key, with no blend parameter named.
                RootMotionKey key;
                if (Status read = Planar(At(i + 1), key.velocity); !read) return read;
                clip.rootMotion.push_back(key);
                i += 2;
            } else if (Keyword(i, "motion")) {
                if (!clip.rootMotion.empty()) return Fail("clip " + Q(clip.name) + " has two root motions");
                // Asks for one token after the parameter, which may turn out to be the next item's
                // keyword. "motion Speed loop" gets past this test, reads no key and fails below.
                if (i + 2 >= tokens_.size()) return Fail("motion takes a parameter and keys BLEND:X,Z");
                clip.blendParameter = At(i + 1);
                i += 2;
                // "motion Speed 0:0,0 1:0,4" gives two keys: blend 0 standing still, and blend 1
                // moving at 4 along z.
                while (i < tokens_.size() && !ClipKeyword(i)) {
                    std::string_view b, xz;
                    if (!SplitPair(At(i), ':', b, xz)) return Fail(Q(At(i)) + " is not a key BLEND:X,Z");
                    auto blend = Number(b);
                    if (!blend) return Fail(Q(At(i)) + " is not a key BLEND:X,Z");
                    RootMotionKey key;
                    key.blend = *blend;
                    if (Status read = Planar(xz, key.velocity); !read) return read;
                    clip.rootMotion.push_back(key);
                    // Tested inside the loop, so the list stops growing at the first key over the
                    // limit.
                    if (clip.rootMotion.size() > kMaxKeys)
                        return Fail("clip " + Q(clip.name) + " has too many motion keys");
                    ++i;
                }
                if (clip.rootMotion.empty()) return Fail("motion needs at least one key BLEND:X,Z");
            } else if (Keyword(i, "event")) {
                if (i + 2 >= tokens_.size()) return Fail("event takes a time and an operation");
                auto time = Number(At(i + 1));
                if (!time) return Fail(Q(At(i + 1)) + " is not an event time");
                AnimationEvent e;
                e.time = *time;
                std::string_view op = At(i + 2);
                // "Step(2)" has 7 characters with the bracket at 4, so one character is taken from
                // position 5: the argument is 2 and the function is "Step". Without a bracket the
                // whole token is the function and intParameter keeps its default.
                const size_t open = op.find('(');
                if (open != std::string_view::npos) {
                    // Once the last character is known to be ')', it lies after the opening
                    // bracket, so the length computed below cannot go under 0. "Step()" leaves
                    // empty text, which Integer refuses.
                    if (op.back() != ')') return Fail(Q(At(i + 2)) + " is not OPERATION(INT)");
                    auto arg = Integer(op.substr(open + 1, op.size() - open - 2));
                    if (!arg) return Fail(Q(At(i + 2)) + " is not OPERATION(INT)");
                    e.intParameter = *arg;
                    op = op.substr(0, open);
                }
                e.function = std::string(op);
                clip.events.push_back(std::move(e));
                if (clip.events.size() > kMaxEventsPerClip)
                    return Fail("clip " + Q(clip.name) + " has more than " + std::to_string(kMaxEventsPerClip) +
                                " events");
                i += 3;
            } else if (Keyword(i, "curve")) {
                if (i + 2 >= tokens_.size()) return Fail("curve takes a parameter and keys TIME:VALUE");
                // Unlike root motion, a clip may have several curves, each with its own keys up to
                // the next clip keyword.
                FloatCurve curve;
                curve.parameter = At(i + 1);
                i += 2;
                while (i < tokens_.size() && !ClipKeyword(i)) {
                    std::string_view t, v;
                    if (!SplitPair(At(i), ':', t, v)) return Fail(Q(At(i)) + " is not a key TIME:VALUE");
                    auto tt = Number(t);
                    auto vv = Number(v);
                    if (!tt || !vv) return Fail(Q(At(i)) + " is not a key TIME:VALUE");
                    curve.keys.push_back({*tt, *vv});
                    if (curve.keys.size() > kMaxKeys)
                        return Fail("clip " + Q(clip.name) + " has a curve with too many keys");
                    ++i;
                }
                if (curve.keys.empty()) return Fail("curve needs at least one key TIME:VALUE");
                clip.curves.push_back(std::move(curve));
            } else {
                // A quoted keyword ends up here too, since Keyword does not match quoted tokens.
                return Fail("unknown clip item " + Q(At(i)));
            }
        }
        clips_.push_back(std::move(clip));
        return {};
    }

    // "X,Z" -> (X, 0, Z).
    Status Planar(std::string_view s, Vector3& out) {
        std::string_view a, b;
        // The second half is read only when the first one parsed, so b is never used unless the
        // split worked. The pair must be one token: a bare "0, 4" would arrive as two.
        auto x = SplitPair(s, ',', a, b) ? Number(a) : std::nullopt;
        auto z = x ? Number(b) : std::nullopt;
        if (!x || !z) {
            return Fail(Q(s) + " is not a velocity X,Z");
        }
        if (!Within(*x, -kMaxVelocity, kMaxVelocity) || !Within(*z, -kMaxVelocity, kMaxVelocity))
            return Fail("a root-motion velocity lies within 100 units a second");
        out = {*x, 0.0f, *z};
        return {};
    }

    Status PoseLine() {
        if (tokens_.size() < 3) return Fail("pose takes a clip, an attachment point and a pose");
        // The pointer leads into clips_ and holds for this statement, which adds no clip.
        AnimationClip* clip = FindClip(At(1));
        if (!clip) return Fail("unknown clip " + Q(At(1)));
        AttachmentPose pose;
        pose.attachment = At(2);
        if (Status read = Pose(3, pose.localPosition, pose.localRotation); !read) return read;
        // One pose for each attachment in a clip; a second one is an error and does not replace
        // the first.
        for (const AttachmentPose& p : clip->poses)
            if (p.attachment == pose.attachment)
                return Fail("clip " + Q(clip->name) + " has two poses of " + Q(pose.attachment));
        clip->poses.push_back(std::move(pose));
        return {};
    }

    // Returns a pointer into the vector, or null for an unknown name. A later clip line may move
    // the elements, so the pointer must not be kept across statements.
    AnimationClip* FindClip(std::string_view name) {
        for (AnimationClip& c : clips_)
            if (c.name == name) return &c;
        return nullptr;
    }

    Status LayerLine() {
        // The count includes the keyword: a name alone makes 2 tokens, a name with a weight makes
        // 4.
        if (tokens_.size() != 2 && tokens_.size() != 4) return Fail("layer takes a name and optionally weight W");
        float weight = 1.0f;
        if (tokens_.size() == 4) {
            if (!Keyword(2, "weight")) return Fail("unknown layer item " + Q(At(2)));
            auto w = Number(At(3));
            if (!w || *w < 0.0f || *w > 1.0f) return Fail("a layer weight lies in 0..1");
            weight = *w;
        }
        if (controller_->FindLayer(At(1)) >= 0) return Fail("layer " + Q(At(1)) + " is declared twice");
        // Later state, entry and transition lines go to this layer. As a repeated name is refused
        // above, a layer cannot be reopened further down.
        layer_ = controller_->AddLayer(At(1), weight);
        return {};
    }

    Status StateLine() {
        // layer_ is -1 until the first layer line.
        if (layer_ < 0) return Fail("a state must follow a layer");
        if (tokens_.size() < 2) return Fail("state takes a name");
        const std::string& name = At(1);
        // A bare any is the wildcard source in transitions. A state may still be named "any" in
        // quotes, and a transition from it must then quote the name as well.
        if (name == "any" && !tokens_[1].quoted) return Fail("\"any\" is not a state name");
        if (controller_->FindState(layer_, name) >= 0) return Fail("state " + Q(name) + " is declared twice");
        std::string clip = name;
        float speed = 1.0f;
        // Items come in pairs of keyword and value, hence the step of 2.
        for (size_t i = 2; i < tokens_.size(); i += 2) {
            if (i + 1 >= tokens_.size()) return Fail(Q(At(i)) + " needs a value");
            if (Keyword(i, "clip")) {
                clip = At(i + 1);
            } else if (Keyword(i, "speed")) {
                auto s = Number(At(i + 1));
                // Speed 0 is allowed.
                if (!s || !Within(*s, 0.0f, kMaxStateSpeed)) return Fail("a state speed lies in 0..10");
                speed = *s;
            } else {
                return Fail("unknown state item " + Q(At(i)));
            }
        }
        // Checked after the items, since a clip item may have replaced the default. Without one,
        // the state's own name has to be a declared clip.
        if (!FindClip(clip)) return Fail("unknown clip " + Q(clip));
        controller_->AddState(layer_, name, clip, speed);
        return {};
    }

    Status EntryLine() {
        if (layer_ < 0) return Fail("entry must follow a layer");
        if (tokens_.size() != 2) return Fail("entry takes a state");
        // The lookup sees just the states read so far, so entry goes below the state it names.
        const int s = controller_->FindState(layer_, At(1));
        if (s < 0) return Fail("unknown state " + Q(At(1)));
        controller_->SetEntryState(layer_, s);
        return {};
    }

    // Reads the options that stand before "when". The transition is added in one of two places: at
    // the end of this method, or in Conditions when the line has a "when".
    Status TransitionLine() {
        if (layer_ < 0) return Fail("a transition must follow a layer");
        if (tokens_.size() < 3) return Fail("transition takes a source (or any) and a destination");
        AnimatorTransition t;
        if (Keyword(1, "any")) {
            t.from = AnimatorTransition::kAnyState;
        } else {
            t.from = controller_->FindState(layer_, At(1));
            if (t.from < 0) return Fail("unknown state " + Q(At(1)));
        }
        t.to = controller_->FindState(layer_, At(2));
        if (t.to < 0) return Fail("unknown state " + Q(At(2)));
        size_t i = 3;
        while (i < tokens_.size()) {
            // self and interrupt take no value, so they step by one and skip the number reading
            // below.
            if (Keyword(i, "self")) {
                t.canTransitionToSelf = true;
                ++i;
                continue;
            }
            if (Keyword(i, "interrupt")) {
                t.interrupts = true;
                ++i;
                continue;
            }
            // The rest of the line belongs to Conditions, so an option placed after "when" is not
            // read as an option.
            if (Keyword(i, "when")) return Conditions(i + 1, t);
            if (i + 1 >= tokens_.size()) return Fail(Q(At(i)) + " needs a value");
            // The value is read before the keyword is matched, so an unknown item with a word
            // after it is reported as a bad number.
            auto v = Number(At(i + 1));
            if (!v) return Fail(Q(At(i + 1)) + " is not a number");
            if (Keyword(i, "exit")) {
                if (!Within(*v, 0.0f, kMaxExitTime)) return Fail("an exit time lies in 0..100");
                // A separate flag tells "exit 0" apart from a transition without an exit time.
                t.hasExitTime = true;
                t.exitTime = *v;
            } else if (Keyword(i, "duration")) {
                if (!Within(*v, 0.0f, kMaxDuration)) return Fail("a transition duration lies in 0..60 seconds");
                t.duration = *v;
            } else if (Keyword(i, "offset")) {
                if (!Within(*v, 0.0f, 1.0f)) return Fail("a transition offset lies in 0..1");
                t.offset = *v;
            } else {
                return Fail("unknown transition item " + Q(At(i)));
            }
            i += 2;
        }
        controller_->AddTransition(layer_, std::move(t));
        return {};
    }

    // Writes mode only when op is one of the four comparisons, so a false result leaves the
    // caller's condition as it was.
    static bool Comparison(std::string_view op, ConditionMode& mode) {
        if (op == ">") mode = ConditionMode::Greater;
        else if (op == "<") mode = ConditionMode::Less;
        else if (op == "==") mode = ConditionMode::Equals;
        else if (op == "!=") mode = ConditionMode::NotEqual;
        else return false;
        return true;
    }

    // Reads conditions joined by "and" to the end of the line, then adds the transition. For
    // "Speed > 2 and !Grounded" the first pass takes three tokens, the next token must be "and",
    // and the second pass takes one and ends the loop.
    Status Conditions(size_t i, AnimatorTransition& t) {
        for (;;) {
            if (i >= tokens_.size()) return Fail("a condition is missing after \"when\" or \"and\"");
            AnimatorCondition c;
            std::string name = At(i);
            // A quoted name that starts with '!' is taken literally. This form is tried before
            // comparisons, so in "!P > 3" the ">" is met where "and" is expected and the line
            // fails.
            if (!tokens_[i].quoted && !name.empty() && name.front() == '!') {
                c.mode = ConditionMode::IfNot;
                c.parameter = name.substr(1);
                ++i;
            } else if (i + 1 < tokens_.size() && Comparison(At(i + 1), c.mode)) {
                const std::string& op = At(i + 1);
                // Without this test a comparison at the end of the line would read past the last
                // token.
                if (i + 2 >= tokens_.size()) return Fail("comparison " + Q(op) + " needs a value");
                auto v = Number(At(i + 2));
                if (!v) return Fail(Q(At(i + 2)) + " is not a number");
                c.parameter = name;
                c.threshold = *v;
                i += 3;
            } else {
                c.mode = ConditionMode::If;
                c.parameter = name;
                ++i;
            }
            // All three forms meet here, so a parameter must be declared above the transition that
            // tests it.
            if (controller_->FindParameter(std::string_view(c.parameter)) < 0)
                return Fail("unknown parameter " + Q(c.parameter));
            t.conditions.push_back(std::move(c));
            if (i >= tokens_.size()) break;
            if (!Keyword(i, "and")) return Fail("conditions are joined by \"and\", not " + Q(At(i)));
            // If nothing follows "and", the check at the top of the loop reports it.
            ++i;
        }
        controller_->AddTransition(layer_, std::move(t));
        return {};
    }

    // Views of the caller's text and source name, which must outlive the Parser.
    std::string_view text_;
    std::string_view source_;
    std::shared_ptr<AnimatorController> controller_;
    // Refilled for each line, so references taken through At do not outlast the statement.
    std::vector<Token> tokens_;
    std::vector<AnimationClip> clips_;  // handed to the controller at the end, poses included
    int line_ = 0;
    int statements_ = 0;
    int layer_ = -1;
};

}  // namespace

ControllerLoader::Result ControllerLoader::Parse(std::string_view text, std::string_view sourceName) {
    return Parser(text, sourceName).Run();
}

// A failed read returns its own error unchanged. Otherwise the path doubles as the source name, so
// parse messages point at the file.
ControllerLoader::Result ControllerLoader::Load(const Files& files, const std::string& path) {
    auto text = files.Read(path, Files::kTextLimit);
    if (!text) return Fail(text.error());
    return Parse(*text, path);
}

// Only joins the path; it does not check that the file exists.
std::string ControllerLoader::ContentPath(const Files& files, std::string_view fileName) {
    return files.ContentFolder() + "/animation/" + std::string(fileName);
}

}  // namespace kestrune::plat
