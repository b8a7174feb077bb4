/*
 * Turns one play into coloured image children of a diagram object: the line of scrimmage first,
 * then routes or assignments, then player markers. Draw finds the play's formation layout and
 * hands both to the offensive or defensive painter, which pairs route i with layout spot i. Spots
 * go through ToDiagram from half units to diagram units; lines are then cut at the inner edge by
 * Clip, while markers are pulled inside it by Clamp. Nothing is kept between calls except the
 * rotation sign cached by RollSign.
 */
#include "ui/PlaybookManagerDiagram.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "data/FormationPositions.h"
#include "data/PlayData.h"
#include "data/PlayDataOff.h"
#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace kestrune::playdiagram {

namespace {

// Half units to diagram units; the line of scrimmage sits below the middle, as the offence's
// routes reach further downfield than its backfield lies behind the line.
constexpr float kPerHalfUnitX = 4.2f;
constexpr float kPerHalfUnitZ = 2.6f;
// With these scales the inner box reaches about 23 half units to either side of the ball, 25
// downfield and 11 behind the line.
constexpr float kLineOfScrimmageY = -18.0f;
constexpr float kInset = 3.0f;  // lines stop this far inside the diagram's edge
constexpr float kMarker = 8.0f;
constexpr float kLine = 2.0f;

constexpr plat::Color kField{0.09f, 0.30f, 0.15f, 0.95f};
constexpr plat::Color kScrimmage{1.0f, 1.0f, 1.0f, 0.45f};
constexpr plat::Color kOffence{1.0f, 1.0f, 1.0f, 1.0f};
constexpr plat::Color kDefence{1.0f, 0.36f, 0.30f, 1.0f};
constexpr plat::Color kRoute{1.0f, 0.85f, 0.20f, 1.0f};
constexpr plat::Color kCarrier{1.0f, 0.52f, 0.12f, 1.0f};
constexpr plat::Color kBlock{0.82f, 0.84f, 0.88f, 1.0f};
constexpr plat::Color kRush{1.0f, 0.36f, 0.30f, 1.0f};
constexpr plat::Color kZone{0.35f, 0.62f, 1.0f, 0.28f};
constexpr plat::Color kZoneLine{0.45f, 0.70f, 1.0f, 1.0f};
constexpr plat::Color kMan{0.95f, 0.45f, 0.90f, 1.0f};

// Offensive route kinds and defensive assignment kinds of the play library.
constexpr int kRouteRunner = 0;
constexpr int kRunBlocker = 1;
constexpr int kPassBlocker = 3;
// The defensive numbers overlap the offensive ones: 3 is a pass blocker above but a rusher below,
// so a kind means nothing without its side.
constexpr int kManKind = 1;
constexpr int kZoneKind = 2;
constexpr int kRushKind = 3;

// Reading past the end gives 0, so short data acts as if padded with zeros. An empty offensive
// route becomes kind 0, a runner; an empty defensive assignment matches no case and gets no line.
int16_t At(const std::vector<int16_t>& a, size_t i) { return i < a.size() ? a[i] : 0; }

plat::Image* Piece(plat::Object* diagram, const char* name, plat::Vector2 centre, plat::Vector2 size,
                   plat::Color colour, float degrees = 0.0f) {
    plat::Object* o = diagram->engine().CreateObject(name, diagram);
    auto* rt = plat::RectTransform::Of(o);
    rt->sizeDelta = size;
    o->localPosition = {centre.x, centre.y, 0.0f};
    if (degrees != 0.0f) o->localRotation = plat::Quaternion::Euler(0.0f, 0.0f, degrees);
    auto* image = o->AddComponent<plat::Image>();
    image->color = colour;
    image->raycastTarget = false;  // the play control below takes the click
    return image;
}

// The roll that turns the x axis toward +y for a positive angle, whatever handedness the
// rotation uses.
float RollSign() {
    // Found once by rolling the x axis 90 degrees and looking at which way it ends up pointing.
    static const float sign = (plat::Quaternion::Euler(0.0f, 0.0f, 90.0f) * plat::Vector3{1.0f, 0.0f, 0.0f}).y > 0.0f
                                  ? 1.0f
                                  : -1.0f;
    return sign;
}

// Cuts segment a-b to the diagram's inner box; false when nothing of it lies inside.
bool Clip(plat::Vector2& a, plat::Vector2& b) {
    // Parametric clipping: the kept part of a-b runs from t0 to t1, and each box side narrows that
    // range. From (0, 0) to (200, 0) with xMax 100, the right side gives r = 100 / 200, so t1 =
    // 0.5 and b becomes (100, 0).
    const float xMax = kSize.x * 0.5f - kInset, yMax = kSize.y * 0.5f - kInset;
    float t0 = 0.0f, t1 = 1.0f;
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float p[4] = {-dx, dx, -dy, dy};
    const float q[4] = {a.x + xMax, xMax - a.x, a.y + yMax, yMax - a.y};
    for (int i = 0; i < 4; ++i) {
        // The segment is parallel to this side, so dividing would fail; it is either wholly
        // outside or not limited by this side. A zero-length segment inside the box therefore
        // passes.
        if (p[i] == 0.0f) {
            if (q[i] < 0.0f) return false;
            continue;
        }
        const float r = q[i] / p[i];
        if (p[i] < 0.0f) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    // Both ends are computed from the old a, so it is copied before being overwritten. On a false
    // return a and b stay untouched.
    const plat::Vector2 from = a;
    a = {from.x + t0 * dx, from.y + t0 * dy};
    b = {from.x + t1 * dx, from.y + t1 * dy};
    return true;
}

void Line(plat::Object* diagram, const char* name, plat::Vector2 a, plat::Vector2 b, plat::Color colour) {
    if (!Clip(a, b)) return;
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length < 0.5f) return;
    const float degrees = std::atan2(dy, dx) * plat::Mathf::Rad2Deg * RollSign();
    // The extra length adds half a unit at each end, so consecutive segments overlap at a bend.
    Piece(diagram, name, {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f}, {length + kLine * 0.5f, kLine}, colour, degrees);
}

plat::Vector2 Clamp(plat::Vector2 p) {
    const float xMax = kSize.x * 0.5f - kInset - kMarker * 0.5f;
    const float yMax = kSize.y * 0.5f - kInset - kMarker * 0.5f;
    return {std::clamp(p.x, -xMax, xMax), std::clamp(p.y, -yMax, yMax)};
}

void Polyline(plat::Object* diagram, const std::vector<plat::Vector2>& points, plat::Color colour) {
    for (size_t k = 0; k + 1 < points.size(); ++k) Line(diagram, "route", points[k], points[k + 1], colour);
    if (points.size() < 2) return;
    // An end mark where the path ends on the diagram.
    plat::Vector2 a = points[points.size() - 2], b = points.back();
    // When the last segment leaves the box, the mark sits where it crosses the edge; when that
    // segment is wholly outside, there is no mark.
    if (Clip(a, b)) Piece(diagram, "routeEnd", b, {kLine * 2.5f, kLine * 2.5f}, colour, 45.0f * RollSign());
}

void DrawOffence(plat::Object* diagram, const PlayData& play, const FormationPositions& layout) {
    const auto* off = dynamic_cast<const PlayDataOff*>(&play);
    const bool run = off && off->playType == 1;
    // SIZE_MAX matches no route index, so a play that is not a run has no carrier.
    const size_t carrier = run ? static_cast<size_t>(off->rbIndex) : SIZE_MAX;
    for (size_t i = 0; i < play.routes.size(); ++i) {
        if (!play.routes[i] || !layout.xLocations || !layout.zLocations) continue;
        const std::vector<int16_t>& r = play.routes[i]->route;
        const int s = At(*layout.xLocations, i);
        const plat::Vector2 start = ToDiagram(static_cast<float>(s), static_cast<float>(At(*layout.zLocations, i)));
        // A negative lateral offset runs toward the player's own sideline, whichever side he is on.
        const int m = s > 0 ? -1 : 1;
        std::vector<plat::Vector2> points{start};
        // After the kind, the route holds groups of three: lateral offset, depth and a value not
        // drawn. The offset is relative to the player, the depth is measured from the line. For s
        // = 10 an offset of -4 gives x = 14.
        for (size_t k = 1; k + 1 < r.size(); k += 3)
            points.push_back(ToDiagram(static_cast<float>(s + m * r[k]), static_cast<float>(r[k + 1])));
        const int kind = At(r, 0);
        // One half unit is at least 2.6 diagram units, so a single step in either direction
        // already counts as movement.
        const bool moves = std::any_of(points.begin() + 1, points.end(), [&](plat::Vector2 p) {
            return std::fabs(p.x - start.x) > 0.5f || std::fabs(p.y - start.y) > 0.5f;
        });
        // The carrier is tested before the blocking kinds, so he gets his own colour whatever his
        // route kind.
        if (kind == kRouteRunner || i == carrier) {
            Polyline(diagram, points, i == carrier ? kCarrier : kRoute);
        } else if ((kind == kRunBlocker || kind == kPassBlocker) && !moves) {
            // Holding his spot: a block bar just ahead of him.
            Piece(diagram, "block", {start.x, start.y + kMarker}, {kMarker * 1.4f, kLine}, kBlock);
        } else {
            Polyline(diagram, points, kBlock);
        }
    }
    // Markers come after the routes so they lie over the line starts, and a player without a route
    // still gets one. Both lists are dereferenced unchecked here, relying on the early return in
    // Draw.
    for (size_t i = 0; i < layout.xLocations->size() && i < layout.zLocations->size(); ++i)
        Piece(diagram, "player", Clamp(ToDiagram((*layout.xLocations)[i], (*layout.zLocations)[i])), {kMarker, kMarker},
              kOffence);
}

void DrawDefence(plat::Object* diagram, const PlayData& play, const FormationPositions& layout) {
    for (size_t i = 0; i < play.routes.size(); ++i) {
        if (!play.routes[i] || !layout.xLocations || !layout.zLocations) continue;
        const std::vector<int16_t>& a = play.routes[i]->route;
        const plat::Vector2 start =
            ToDiagram(static_cast<float>(At(*layout.xLocations, i)), static_cast<float>(At(*layout.zLocations, i)));
        switch (At(a, 0)) {
            case kRushKind:
                // The rush target is an absolute spot in half units, neither an offset from the
                // player nor doubled like the zone values.
                Polyline(diagram, {start, ToDiagram(At(a, 1), At(a, 2))}, kRush);
                break;
            case kZoneKind: {
                // Zone corners and home are whole units: twice the half units of the layout.
                float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
                // Four corner pairs sit at indices 1 to 8 in any order, as only their bounding box
                // is used. A corner of (5, 10) doubles to (10, 20) and lands at (42, 34).
                for (size_t k = 1; k + 1 <= 8; k += 2) {
                    const plat::Vector2 p = ToDiagram(At(a, k) * 2.0f, At(a, k + 1) * 2.0f);
                    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
                }
                plat::Vector2 lo = Clamp({x0, y0}), hi = Clamp({x1, y1});
                // A zone lying wholly beyond one edge is clamped to no width or height there, and
                // is left out.
                if (hi.x - lo.x > 1.0f && hi.y - lo.y > 1.0f)
                    Piece(diagram, "zone", {(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f}, {hi.x - lo.x, hi.y - lo.y}, kZone);
                Line(diagram, "zoneHome", start, ToDiagram(At(a, 9) * 2.0f, At(a, 10) * 2.0f), kZoneLine);
                break;
            }
            case kManKind:
                // Man coverage: a short mark toward the line, where his man lines up.
                Line(diagram, "man", start, {start.x, start.y - kMarker * 1.5f}, kMan);
                break;
            default:
                break;
        }
    }
    for (size_t i = 0; i < layout.xLocations->size() && i < layout.zLocations->size(); ++i)
        Piece(diagram, "player", Clamp(ToDiagram((*layout.xLocations)[i], (*layout.zLocations)[i])), {kMarker, kMarker},
              kDefence, 45.0f);
}

}  // namespace

// The ball's spot (0, 0) maps to (0, -18).
plat::Vector2 ToDiagram(float x, float z) { return {x * kPerHalfUnitX, kLineOfScrimmageY + z * kPerHalfUnitZ}; }

// Adds children without removing earlier ones, so a redraw needs an emptied or new object;
// DrawPage destroys the page's old diagrams first.
void Draw(plat::Object* diagram, const PlayData& play, bool offence) {
    auto* field = diagram->GetComponent<plat::Image>();
    if (!field) field = diagram->AddComponent<plat::Image>();
    field->color = kField;
    field->raycastTarget = false;
    Piece(diagram, "lineOfScrimmage", {0.0f, kLineOfScrimmageY}, {kSize.x - 2.0f * kInset, 1.0f}, kScrimmage);
    const FormationPositions* layout = play.GetFormation();
    // Without a layout the diagram keeps just its field and scrimmage line.
    if (!layout || !layout->xLocations || !layout->zLocations) return;
    if (offence) DrawOffence(diagram, play, *layout);
    else DrawDefence(diagram, play, *layout);
}

}  // namespace kestrune::playdiagram
