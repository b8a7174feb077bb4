#pragma once
// What the season screens show of the season manager's state. The manager decides; a view only
// draws and forwards its buttons to the manager's operations. Headless runs have no view.
#include <span>
#include <string>

namespace kestrune {

// How the season ended, for the home screen's closing message.
enum class SeasonEnd { None, MissedPlayoffs, LostInPlayoffs, WonFinal };

class FranchiseView {
public:
    virtual ~FranchiseView() = default;

    // The regular-season look: play button, matchup, standings, empty bracket, no message.
    virtual void ResetHomeScreen() {}
    // The user's game of the week and its heading ("WEEK 3", a playoff round's name).
    virtual void ShowMatchup(int /*homeTeam*/, int /*awayTeam*/, const std::string& /*heading*/) {}
    // The standings, best first; each team's record and margin are the manager's arrays.
    virtual void ShowStandings(std::span<const int16_t> /*sortedTeams*/) {}
    // The bracket rounds reached so far (1 to 3), and the final's winner once it is decided.
    virtual void ShowBracket(int /*rounds*/, int /*winner*/) {}
    // The season is over: the next-season button replaces the play button.
    virtual void ShowSeasonOver(SeasonEnd /*how*/) {}
    // Statistics row of team t changed.
    virtual void RefreshStatsRow(int /*team*/) {}
    // The slot's stored season cannot be read; it can only be deleted.
    virtual void ShowDamagedSlot(const std::string& /*reason*/) {}
    // Leave the title scene for the match ("Game"); false: the view has no fader, load directly.
    virtual bool FadeToGame() { return false; }
};

}  // namespace kestrune
