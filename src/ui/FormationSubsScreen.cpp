// The substitution screen's widgets: a header with the playbook buttons, the formation row, the
// field of eleven icons, the starter card and the bench card.
#include <string>

#include "data/ArtImage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/FormationPlayer.h"
#include "ui/FormationSubs.h"
#include "ui/MatchStyle.h"

namespace kestrune {

namespace {

using plat::TextAnchor;
using plat::Vector2;

constexpr plat::Color kField{0.13f, 0.36f, 0.17f, 1.0f};
constexpr plat::Color kOpaquePanel{0.03f, 0.05f, 0.09f, 1.0f};
constexpr plat::Color kIconRing{0.05f, 0.07f, 0.1f, 1.0f};
constexpr plat::Color kCardBg{0.08f, 0.11f, 0.17f, 0.98f};
// Measured before the field's scaling. Under kFieldScale and kUnstretch an icon comes out 44 *
// 0.88 = 38.72 units in both directions.
constexpr float kIconSize = 44.0f;
constexpr float kCardWidth = 400.0f;
// The icon spots run about 930 units across and 240 down from the top edge; the field shows
// them wider apart in depth, and each icon is scaled back so it stays round.
constexpr plat::Vector2 kSpotsSize{930.0f, 242.0f};
// Applied to kSpotsSize this gives 930 * 0.88 = 818.4 by 242 * 1.9 = 459.8, which just fits the
// 820 by 460 field panel made in Build. The spot area, this scale and the panel size have to
// change together.
constexpr plat::Vector2 kFieldScale{0.88f, 1.9f};
// The y factor is 0.88 / 1.9, about 0.463. A child of the stretched node that carries it ends at
// 1.9 * 0.463 = 0.88 in height, equal to its width scale.
constexpr plat::Vector3 kUnstretch{1.0f, kFieldScale.x / kFieldScale.y, 1.0f};

// Draws one 64 by 64 white disc on the first call and hands the same sprite to later callers.
// White matters: the ring and the centre of an icon share this picture and get their different
// looks from the colour of the image that shows it.
const std::shared_ptr<plat::Sprite>& Disc() {
    static const std::shared_ptr<plat::Sprite> disc =
        std::make_shared<ArtImage>("subsIconDisc", 64, 64, [](std::vector<uint8_t>& rgba, int w, int h) {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // Maps pixel centres to the range -1 to 1, so the disc is symmetric. With w =
                    // 64, x = 0 gives -0.984 and x = 63 gives 0.984.
                    const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(w) * 2.0f - 1.0f;
                    const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(h) * 2.0f - 1.0f;
                    const float d = dx * dx + dy * dy;
                    // The test uses the squared distance, so 0.92 means a radius of about 0.959,
                    // or 30.7 of the 32 pixels. The thin band from there to 1.0 is half
                    // transparent and softens the edge; the corners beyond it are clear.
                    const uint8_t a = d <= 0.92f ? 255 : (d <= 1.0f ? 128 : 0);
                    uint8_t* p = &rgba[static_cast<size_t>((y * w + x) * 4)];
                    p[0] = p[1] = p[2] = 255;
                    p[3] = a;
                }
        })->Sprite();
    return disc;
}

plat::Button* SmallButton(plat::Object* parent, const std::string& name, const std::string& label, Vector2 pos,
                          Vector2 size) {
    return style::MakeButton(parent, name, label, pos, size, style::kSmallFont);
}

// Makes the icons and the single name tag they share, and stores them in the FormationSubs. The
// field passed in must be the node scaled by kFieldScale, because the icons and the tag undo
// exactly that stretch.
void BuildIcons(FormationSubs& s, plat::Object* field) {
    for (int i = 0; i < FormationSubs::kSlots; ++i) {
        plat::Object* o = style::Node(field, "playerIcon" + std::to_string(i), {0.0f, 0.0f}, {kIconSize, kIconSize});
        plat::RectTransform* rt = plat::RectTransform::Of(o);
        // Anchored to the top left corner, so positions count right and down from there, with y
        // negative below the edge. Here the icons are all created at the corner itself.
        rt->anchorMin = rt->anchorMax = {0.0f, 1.0f};
        o->localScale = kUnstretch;
        plat::Image* ring = style::Rect(o, plat::Color::white(), true);
        ring->sprite = Disc();
        auto* b = o->AddComponent<plat::Button>();
        b->targetGraphic = ring;
        style::ControlColours(*b);
        // Set after the shared control colours, so that the dark ring colour is the one that stays
        // as the normal state.
        b->colors.normalColor = kIconRing;
        auto* icon = o->AddComponent<FormationPlayer>();
        icon->trans = rt;
        icon->selectable = b;
        // The centre is 10 units smaller than the icon, which leaves 5 units of the dark ring
        // visible all round.
        plat::Object* centre = style::Node(o, "circleCenter", {0.0f, 0.0f}, {kIconSize - 10.0f, kIconSize - 10.0f});
        icon->circleCenter = style::Rect(centre, plat::Color::white());
        icon->circleCenter->sprite = Disc();
        icon->playerNumber = style::Label(o, "playerNumber", "", {0.0f, 0.0f}, {kIconSize, kIconSize}, style::kSmallFont,
                                          TextAnchor::MiddleCenter, {0.05f, 0.05f, 0.08f, 1.0f});
        // The index equals the place in playerIcons filled below. The two must stay in step for an
        // icon to be found again from its own number.
        icon->iconIndex = i;
        // The captured pointer is a component of the same object as the button, so the two share
        // one lifetime.
        b->onClick.AddListener([icon] { icon->Choose(); });
        s.playerIcons[static_cast<size_t>(i)] = icon;
    }
    plat::Object* tag = style::Node(field, "playerNameParent", {0.0f, 0.0f}, {190.0f, 30.0f});
    plat::RectTransform* rt = plat::RectTransform::Of(tag);
    rt->anchorMin = rt->anchorMax = {0.0f, 1.0f};
    // A pivot below the tag puts its bottom edge 0.9 * 30 = 27 units above the position it is
    // given. An icon reaches 22 units up from its middle, so placing the tag at an icon's position
    // leaves a gap of 5.
    rt->pivot = {0.5f, -0.9f};  // the tag stands above the icon, clear of its number
    tag->localScale = kUnstretch;
    style::Rect(tag, style::kPanelStrong);
    s.playerNameTrans = rt;
    s.playerNameParent = tag;
    s.playerName = style::Label(tag, "playerName", "", {0.0f, 0.0f}, {186.0f, 28.0f}, style::kSmallFont,
                                TextAnchor::MiddleCenter, style::kAccent);
    tag->SetActive(false);
}

// A sideways scrolling strip of the card's 18 rating boxes, with its scroll bar.
void BuildRatings(plat::Object* card, const std::string& prefix, float y,
                  std::array<plat::Ref<plat::Text>, FormationSubs::kCardTexts>& texts, plat::Ref<plat::ScrollView>& view,
                  plat::Ref<plat::Object>& bar) {
    plat::Object* strip = style::Node(card, prefix + "Scroll", {0.0f, y}, {kCardWidth - 20.0f, 70.0f});
    style::Rect(strip, {0.0f, 0.0f, 0.0f, 0.35f}, true);
    auto* sv = strip->AddComponent<plat::ScrollView>();
    sv->vertical = false;
    plat::Object* content = strip->engine().CreateObject("content", strip);
    plat::RectTransform* crt = plat::RectTransform::Of(content);
    // With anchor and pivot in the top left corner the content starts at the strip's left edge,
    // and its extra width runs off to the right.
    crt->anchorMin = crt->anchorMax = crt->pivot = {0.0f, 1.0f};
    // With 18 boxes the width is 5 + 55 * 18 = 995 units against a visible strip of 380, so 615
    // units have to be scrolled. The 55 is a 52 unit box plus 3 units of space.
    crt->sizeDelta = {5.0f + 55.0f * FormationSubs::kCardTexts, 70.0f};
    crt->SetAnchoredPosition({0.0f, 0.0f});
    sv->content = crt;
    // The loop creates the boxes at one spot and sets only anchor and pivot. A position given
    // later therefore means the left edge and the vertical middle of a box.
    for (int k = 0; k < FormationSubs::kCardTexts; ++k) {
        plat::Text* t = style::Label(content, prefix + "Attribute" + std::to_string(k), "", {0.0f, 0.0f}, {52.0f, 50.0f},
                                     style::kSmallFont);
        plat::RectTransform* rt = plat::RectTransform::Of(t->object());
        rt->anchorMin = rt->anchorMax = {0.0f, 1.0f};
        rt->pivot = {0.0f, 0.5f};
        texts[static_cast<size_t>(k)] = t;
    }
    // The strip reaches 35 units below y and the bar 4 units above its own middle, so an offset of
    // 42 leaves 3 units between them.
    plat::Object* barObj = style::Node(card, prefix + "Scrollbar", {0.0f, y - 42.0f}, {kCardWidth - 20.0f, 8.0f});
    style::Rect(barObj, style::kTrack, true);
    auto* sb = barObj->AddComponent<plat::Scrollbar>();
    sb->direction = plat::SliderDirection::LeftToRight;
    plat::Object* handle = style::Node(barObj, "handle", {0.0f, 0.0f}, {60.0f, 8.0f});
    sb->targetGraphic = style::Rect(handle, style::kAccent);
    sb->handleRect = plat::RectTransform::Of(handle);
    sv->horizontalScrollbar = sb;
    // The view and its bar go back through the reference parameters, which lets the starter and
    // the bench card use the same code on their own fields.
    view = sv;
    bar = barObj;
    barObj->SetActive(false);
}

plat::Image* Picture(plat::Object* card, const std::string& name, Vector2 pos, float size) {
    // White is the neutral tint, so a picture put here keeps its own colours. No picture is set
    // yet.
    plat::Image* i = style::Rect(style::Node(card, name, pos, {size, size}), plat::Color::white());
    return i;
}

void BuildStarterCard(FormationSubs& s, plat::Object* root) {
    // The card spans y 34 to 234 and the bench card -323 to 27, which leaves 7 units between them.
    // Both begin at x = 205, 5 units right of the field.
    plat::Object* card = style::Panel(root, "starterCard", {405.0f, 134.0f}, {kCardWidth, 200.0f}, kCardBg);
    s.starterPortrait = Picture(card, "starterPortrait", {-160.0f, 50.0f}, 70.0f);
    s.starterTeamLogo = Picture(card, "starterTeamLogo", {160.0f, 65.0f}, 50.0f);
    s.starterInfo = style::Label(card, "starterInfo", "", {0.0f, 50.0f}, {230.0f, 80.0f}, style::kSmallFont,
                                 TextAnchor::MiddleLeft);
    s.starterPosNum = style::Label(card, "starterPosNum", "", {160.0f, 15.0f}, {90.0f, 40.0f}, style::kBodyFont,
                                   TextAnchor::MiddleCenter, style::kAccent);
    BuildRatings(card, "starter", -45.0f, s.starterAttributes, s.starterScroll, s.starterScrollbar);
    // Sits level with the right end of the scroll bar, whose middle is at -45 - 42 = -87.
    plat::Object* hint = style::Node(card, "scrollBtnImg", {185.0f, -88.0f}, {14.0f, 14.0f});
    s.scrollBtnImg = style::Rect(hint, style::kTextDim);
    // Switches off the image component only; the object that carries it stays active.
    s.scrollBtnImg->SetEnabled(false);
}

void BuildBenchCard(FormationSubs& s, plat::Object* root) {
    plat::Object* card = style::Panel(root, "benchCard", {405.0f, -148.0f}, {kCardWidth, 350.0f}, kCardBg);
    s.fs_benchSection = nullptr;
    s.benchPrev = style::Label(card, "benchPrev", "", {0.0f, 150.0f}, {380.0f, 22.0f}, style::kSmallFont,
                               TextAnchor::MiddleCenter, style::kTextDim);
    s.benchCurrent = style::Label(card, "benchCurrent", "", {0.0f, 127.0f}, {380.0f, 28.0f}, style::kBodyFont,
                                  TextAnchor::MiddleCenter, style::kAccent);
    s.benchNext = style::Label(card, "benchNext", "", {0.0f, 104.0f}, {380.0f, 22.0f}, style::kSmallFont,
                               TextAnchor::MiddleCenter, style::kTextDim);
    s.benchPortrait = Picture(card, "benchPortrait", {-160.0f, 50.0f}, 60.0f);
    s.benchTeamLogo = Picture(card, "benchTeamLogo", {160.0f, 50.0f}, 50.0f);
    s.benchPosNum = style::Label(card, "benchPosNum", "", {0.0f, 50.0f}, {120.0f, 50.0f}, style::kBodyFont);
    BuildRatings(card, "bench", -10.0f, s.benchAttributes, s.benchScroll, s.benchScrollbar);
    // The two cycling buttons hang from one node, so a single SetActive shows or hides them
    // together. The MAKE SUB button belongs to the card and is not affected.
    plat::Object* cycle = style::Node(card, "subCycleBtns", {0.0f, -90.0f}, {kCardWidth, 40.0f});
    s.benchDownBtn = SmallButton(cycle, "benchDownBtn", "NEXT", {-95.0f, 0.0f}, {170.0f, 34.0f});
    s.benchUpBtn = SmallButton(cycle, "benchUpBtn", "PREVIOUS", {95.0f, 0.0f}, {170.0f, 34.0f});
    s.subCycleBtns = cycle;
    // Can only be set once the NEXT button exists, which is why the field is cleared at the top of
    // this method and filled here.
    s.fs_benchSection = s.benchDownBtn.get();
    cycle->SetActive(false);
    s.makeSubBtn = SmallButton(card, "makeSubBtn", "MAKE SUB", {0.0f, -135.0f}, {200.0f, 34.0f});
    // The listeners keep a plain pointer. The FormationSubs sits on the screen object above these
    // buttons, so it is there as long as they are part of that screen.
    FormationSubs* subs = &s;
    s.benchDownBtn->onClick.AddListener([subs] { subs->NextBenchPlayer(); });
    s.benchUpBtn->onClick.AddListener([subs] { subs->PrevBenchPlayer(); });
    s.makeSubBtn->onClick.AddListener([subs] { subs->PerformSubstitution(); });
}

void BuildHeader(FormationSubs& s, plat::Object* root) {
    FormationSubs* subs = &s;
    plat::Object* bar = style::Panel(root, "header", {0.0f, 282.0f}, {1260.0f, 52.0f}, style::kHeaderBar);
    style::Label(bar, "title", "SUBSTITUTIONS", {-500.0f, 0.0f}, {220.0f, 40.0f}, style::kBodyFont,
                 TextAnchor::MiddleLeft, style::kAccent);
    s.offenseBtn = SmallButton(bar, "offenseBtn", "OFFENSE", {-290.0f, 0.0f}, {130.0f, 38.0f});
    s.defenseBtn = SmallButton(bar, "defenseBtn", "DEFENSE", {-150.0f, 0.0f}, {130.0f, 38.0f});
    s.specialBtn = SmallButton(bar, "specialBtn", "SPECIAL", {-10.0f, 0.0f}, {130.0f, 38.0f});
    s.allFormSubs = style::MakeToggle(bar, "allFormSubs", "ALL FORMATIONS", {110.0f, 0.0f}, 150.0f);
    // The box starts off, and the quiet setter keeps this first value from counting as a choice by
    // the player.
    s.allFormSubs->SetIsOnWithoutNotify(false);
    plat::Button* close = SmallButton(bar, "subsCloseButton", "BACK", {545.0f, 0.0f}, {130.0f, 38.0f});
    s.offenseBtn->onClick.AddListener([subs] { subs->SelectOffPlays(); });
    s.defenseBtn->onClick.AddListener([subs] { subs->SelectDefPlays(); });
    s.specialBtn->onClick.AddListener([subs] { subs->SelectSpecialPlays(); });
    close->onClick.AddListener([subs] { subs->Close(); });
    // The first playbook button doubles as the entry point of this window, the counterpart of
    // fs_benchSection on the bench card.
    s.fs_mainWindow = s.offenseBtn.get();

    plat::Object* row = style::Node(root, "formationRow", {-210.0f, 232.0f}, {800.0f, 40.0f});
    s.leftFormBtn = SmallButton(row, "leftFormBtn", "<", {-300.0f, 0.0f}, {56.0f, 36.0f});
    s.rightFormBtn = SmallButton(row, "rightFormBtn", ">", {300.0f, 0.0f}, {56.0f, 36.0f});
    s.formationText = style::Label(row, "formationText", "", {0.0f, 0.0f}, {520.0f, 36.0f}, style::kBodyFont,
                                   TextAnchor::MiddleCenter, style::kText);
    s.leftFormBtn->onClick.AddListener([subs] { subs->SelectPrevFormation(); });
    s.rightFormBtn->onClick.AddListener([subs] { subs->SelectNextFormation(); });
}

}  // namespace

// Builds the whole screen under the parent and returns its component, with the screen left
// inactive. GUIManager adds the onClose handler and a PauseController afterwards, so a different
// caller has to supply its own.
FormationSubs* FormationSubs::Build(plat::Object* parent) {
    plat::Object* screen = style::Fill(parent, "formationSubs");
    style::Rect(screen, style::kDimmer, true);
    auto* s = screen->AddComponent<FormationSubs>();
    // Below the score bug, like the other windows.
    plat::Object* root = style::Panel(screen, "panel", {0.0f, -24.0f}, {1260.0f, 616.0f}, kOpaquePanel);
    BuildHeader(*s, root);
    plat::Object* field = style::Panel(root, "formationField", {-210.0f, -66.0f}, {820.0f, 460.0f}, kField);
    plat::Object* icons = style::Node(field, "icons", {0.0f, 0.0f}, kSpotsSize);
    // The scale sits on this inner node and not on the field panel, so the panel keeps its 820 by
    // 460 size.
    icons->localScale = {kFieldScale.x, kFieldScale.y, 1.0f};
    BuildIcons(*s, icons);
    BuildStarterCard(*s, root);
    BuildBenchCard(*s, root);
    // Both clears come after the cards are built, when the texts, pictures and scroll bars of the
    // cards are already assigned.
    s->ClearStarterData();
    s->ClearBenchData();
    screen->SetActive(false);
    return s;
}

}  // namespace kestrune
