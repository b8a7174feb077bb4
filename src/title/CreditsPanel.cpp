/*
 * Lays a fixed table of credits out as one label per entry inside a scroll list. Build sizes the
 * content from the table's length, so entries can be added or removed with no other change here,
 * and it hands the scroll bar to the title controller when there is one. Opened uses the bar that
 * Build kept to rewind the list.
 */
#include "title/CreditsPanel.h"

#include <iterator>

#include "controls/ControllerManagerTitle.h"
#include "title/TitleScreenScript.h"
#include "title/TitleStyle.h"

namespace kestrune {

namespace {

struct CreditLine {
    const char* text;
    bool heading;
};

// An empty entry is a spacer: it still gets a label and a full row of height.
constexpr CreditLine kCredits[] = {
    {"KESTRUNE", true},
    {"A GAME OF AMERICAN FOOTBALL", false},
    {"", false},
    {"GAME DESIGN", true},
    {"THE KESTRUNE TEAM", false},
    {"", false},
    {"PROGRAMMING", true},
    {"MATCH RULES AND REFEREE", false},
    {"PLAYERS AND COMPUTER COACHES", false},
    {"MENUS, SEASON AND PRESENTATION", false},
    {"THE ENGINE LAYER", false},
    {"", false},
    {"ART", true},
    {"TEAMS, STADIUMS AND UNIFORMS PAINTED BY OUR ART GENERATOR", false},
    {"", false},
    {"MUSIC AND SOUND", true},
    {"MENU MUSIC, CROWD, ANNOUNCER AND FIELD SOUNDS", false},
    {"MADE BY OUR SOUND GENERATOR", false},
    {"", false},
    {"LEAGUE", true},
    {"THIRTY-TWO CLUBS OF THE KESTRUNE LEAGUE", false},
    {"EVERY CLUB, PLAYER AND PLACE IS MADE UP", false},
    {"", false},
    {"BUILT WITH FREE SOFTWARE", true},
    {"WINDOW, INPUT AND SOUND, JSON, COMMAND LINE AND IMAGE LIBRARIES", false},
    {"", false},
    {"THANK YOU FOR PLAYING", true},
};

constexpr float kLineHeight = 34.0f;
constexpr plat::Vector2 kViewSize{700.0f, 400.0f};

}  // namespace

CreditsPanel::CreditsPanel() {
    statusText = "KESTRUNE CREDITS";
    firstControl = FirstControlSelect::None;
}

void CreditsPanel::Build() {
    plat::Object* box = style::Panel(object(), "box", {0.0f, -10.0f}, {760.0f, 440.0f}, style::kPanelStrong);
    const float height = kLineHeight * static_cast<float>(std::size(kCredits));
    const title::ScrollList list = title::MakeScrollList(box, "creditsView", "creditsScroll", {-14.0f, 0.0f}, kViewSize, height);
    plat::Object* content = list.content;
    for (size_t i = 0; i < std::size(kCredits); ++i) {
        const CreditLine& line = kCredits[i];
        // Row centres run down from the top, measured from the content's middle: 27 entries give a
        // height of 27 * 34 = 918, so entry 0 sits at 459 - 17 = 442 and entry 26 at -442.
        style::Label(content, "line" + std::to_string(i), line.text,
                     {0.0f, height / 2.0f - kLineHeight * (static_cast<float>(i) + 0.5f)}, {kViewSize.x, kLineHeight},
                     line.heading ? 22 : style::kBodyFont, plat::TextAnchor::MiddleCenter,
                     line.heading ? style::kAccent : style::kText);
    }
    view = list.view;
    scrollbar = list.bar;
    if (main && main->controller) main->controller->creditsScroll = list.bar;
}

void CreditsPanel::Opened() {
    // 1 is the top end of the bar; before Build there is no bar and nothing happens.
    if (scrollbar) scrollbar->SetValue(1.0f);
}

}  // namespace kestrune
