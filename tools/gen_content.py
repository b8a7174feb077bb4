#!/usr/bin/env python3
"""Writes Kestrune's built-in league content under content/.

Deterministic: a fixed seed and our own generator (splitmix64), so rerunning it gives
byte-identical files on any Python 3. Standard library only.

    python3 tools/gen_content.py [--out DIR]

Writes content/teams, content/stadiums, content/players and content/README.md; leaves every
other folder of content/ alone. The art itself is painted at start-up by the game from the
recipes written here (src/data/ProceduralArt.cpp), so the committed content stays tiny.
"""

import argparse
import os
import shutil
import struct
import sys

SEED = 0x4B455354  # "KEST"
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kestrune_rng import MASK, Rng  # noqa: E402

ROSTER_SIZE = 53
RATING_MIN, RATING_MAX = 60, 99
TEAM_RATING_MIN, TEAM_RATING_MAX = 71, 99


# --------------------------------------------------------------------------------------------
# Ratings: labels in rating-index order, the roster file's own order, and the overall weights.

RATING_LABELS = ["SPD", "TLB", "FUM", "CAT", "BLK", "THA", "THP", "KAC", "KPW", "BLB", "TCK",
                 "FIT", "AWR", "COV", "HTP", "END", "AGI"]
# Fields 9 to 25 of a roster row.
FILE_RATING_ORDER = ["SPD", "TLB", "FUM", "CAT", "BLK", "THA", "KPW", "KAC", "BLB", "TCK",
                     "THP", "FIT", "AWR", "AGI", "COV", "HTP", "END"]

OVERALL_WEIGHTS = {
    "QB": [("THA", 0.4), ("THP", 0.3), ("AWR", 0.15), ("SPD", 0.07), ("FIT", 0.05),
           ("AGI", 0.03)],
    "RB": [("SPD", 0.2), ("TLB", 0.2), ("AWR", 0.15), ("BLK", 0.15), ("CAT", 0.1),
           ("FUM", 0.07), ("FIT", 0.05), ("AGI", 0.05), ("END", 0.03)],
    "FB": [("BLK", 0.25), ("AWR", 0.2), ("TLB", 0.15), ("SPD", 0.1), ("CAT", 0.1),
           ("FUM", 0.07), ("FIT", 0.05), ("AGI", 0.05), ("END", 0.03)],
    "WR": [("SPD", 0.2), ("CAT", 0.2), ("AWR", 0.2), ("BLK", 0.1), ("END", 0.07),
           ("FIT", 0.07), ("AGI", 0.06), ("FUM", 0.05), ("TLB", 0.05)],
    "TE": [("BLK", 0.3), ("CAT", 0.25), ("AWR", 0.2), ("SPD", 0.1), ("END", 0.05),
           ("FIT", 0.05), ("AGI", 0.02), ("TLB", 0.02), ("FUM", 0.01)],
    "OL": [("BLK", 0.55), ("AWR", 0.25), ("AGI", 0.08), ("FIT", 0.05), ("SPD", 0.05),
           ("END", 0.02)],
    "K": [("KAC", 0.5), ("KPW", 0.37), ("AWR", 0.13)],
    "P": [("KPW", 0.52), ("KAC", 0.33), ("AWR", 0.15)],
    "DL": [("AWR", 0.25), ("TCK", 0.25), ("BLB", 0.2), ("HTP", 0.1), ("SPD", 0.08),
           ("AGI", 0.07), ("FIT", 0.03), ("END", 0.02)],
    "LB": [("AWR", 0.2), ("TCK", 0.2), ("COV", 0.15), ("SPD", 0.12), ("BLB", 0.1),
           ("HTP", 0.1), ("AGI", 0.07), ("FIT", 0.03), ("END", 0.03)],
    "DB": [("AWR", 0.25), ("COV", 0.25), ("SPD", 0.15), ("TCK", 0.1), ("AGI", 0.07),
           ("FIT", 0.05), ("END", 0.05), ("BLB", 0.05), ("HTP", 0.03)],
}


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def overall(ratings, group):
    """The game's overall rating: a single-precision sum in the listed order, half to even."""
    acc = 0.0
    for label, weight in OVERALL_WEIGHTS[group]:
        acc = f32(acc + f32(ratings[label] * f32(weight)))
    return round(acc)  # Python rounds exact halves to even, as the game does


# Rating profiles: A = the player's level q, B = q - 8, C = q - 16, anything else 60..68.
PROFILES = {
    "QB": {"THA": "A", "THP": "A", "AWR": "A", "SPD": "C", "FIT": "B", "AGI": "C", "END": "B"},
    "RB": {"SPD": "A", "TLB": "A", "AGI": "A", "AWR": "B", "BLK": "B", "CAT": "B", "FUM": "B",
           "FIT": "B", "END": "B"},
    "FB": {"BLK": "A", "AWR": "A", "TLB": "B", "SPD": "C", "CAT": "B", "FUM": "B", "FIT": "B",
           "AGI": "C", "END": "B"},
    "WR": {"SPD": "A", "CAT": "A", "AWR": "A", "AGI": "A", "BLK": "C", "END": "B", "FIT": "B",
           "FUM": "B", "TLB": "C"},
    "TE": {"BLK": "A", "CAT": "A", "AWR": "B", "SPD": "C", "END": "B", "FIT": "B", "AGI": "C",
           "TLB": "C", "FUM": "C"},
    "OL": {"BLK": "A", "AWR": "A", "AGI": "C", "FIT": "B", "SPD": "D", "END": "B"},
    "DL": {"TCK": "A", "BLB": "A", "AWR": "A", "HTP": "A", "SPD": "C", "AGI": "C", "FIT": "B",
           "END": "B"},
    "LB": {"TCK": "A", "AWR": "A", "HTP": "A", "COV": "B", "SPD": "B", "BLB": "B", "AGI": "B",
           "FIT": "B", "END": "B"},
    "DB": {"COV": "A", "AWR": "A", "SPD": "A", "AGI": "A", "TCK": "B", "FIT": "B", "END": "B",
           "BLB": "C", "HTP": "C", "CAT": "C"},
    "K": {"KAC": "A", "KPW": "A", "AWR": "B"},
    "P": {"KPW": "A", "KAC": "A", "AWR": "B"},
}
TIER_DROP = {"A": 0, "B": 8, "C": 16}

# Height (inches) and weight (pounds) ranges by profile.
BODY = {
    "QB": ((73, 78), (210, 240)), "RB": ((68, 73), (195, 225)), "FB": ((70, 74), (235, 252)),
    "WR": ((69, 76), (175, 215)), "TE": ((75, 79), (240, 265)), "OL": ((75, 80), (295, 335)),
    "DL": ((74, 79), (265, 315)), "LB": ((72, 76), (225, 255)), "DB": ((69, 74), (180, 210)),
    "K": ((70, 75), (175, 205)), "P": ((72, 77), (190, 225)),
}

# Jersey-number pools by position code, tried in order.
NUMBER_POOLS = {
    "QB": [range(1, 20)], "RB": [range(20, 50)], "WR": [range(80, 90), range(10, 20)],
    "TE": [range(80, 90), range(40, 50)], "OL": [range(50, 80)],
    "DL": [range(90, 100), range(50, 80)], "LB": [range(40, 60), range(90, 100)],
    "DB": [range(20, 50)], "K": [range(1, 20)], "P": [range(1, 20)],
}

# The roster by row, as the default depth charts read it. Each entry: (position code, slot
# label written into field 1, the spot he is rated at, starter or reserve).
STARTER_ROWS = (
    [("QB", "QB", "QB")] +
    [("RB", "RB", "RB"), ("RB", "FB", "FB")] +
    [("WR", "WR%d" % (i + 1), "WR") for i in range(5)] +
    [("TE", "TE", "TE")] +
    [("OL", s, "OL") for s in ("LT", "LG", "C", "RG", "RT")] +
    [("DL", "DL%d" % (i + 1), "DL") for i in range(4)] +
    [("LB", "LB%d" % (i + 1), "LB") for i in range(4)] +
    [("DB", "DB%d" % (i + 1), "DB") for i in range(6)] +
    [("K", "K", "K"), ("P", "P", "P")]
)
# Reserves, rows 30 to 52: at least one backup at every position code.
RESERVE_COUNTS = [("QB", 2), ("RB", 2), ("WR", 2), ("TE", 2), ("OL", 4), ("DL", 3), ("LB", 3),
                  ("DB", 3), ("K", 1), ("P", 1)]

SKIN_TONES = [("Fair", (241, 213, 188)), ("Light", (224, 184, 150)), ("Medium", (198, 148, 108)),
              ("Olive", (170, 122, 82)), ("Brown", (128, 86, 56)), ("Deep", (86, 58, 40))]

FIRST_NAMES = """
Aaron Abel Adrian Alden Alvin Ambrose Amos Anders Andre Ansel Archer Arlo Arvid Asher August
Axel Barrett Basil Beck Bennett Blaine Boone Brady Brennan Brock Bryce Caleb Calvin Camden
Carver Casey Cedric Chance Clay Clement Colby Colt Conrad Corbin Cormac Cyrus Dalton Damon Dane
Darius Davis Deacon Declan Dell Desmond Dexter Dorian Drew Duncan Easton Eli Elias Emery Emmett
Ennis Ezra Felix Fletcher Forrest Gage Garrett Gideon Grady Griffin Hale Harlan Hayes Heath
Holden Hollis Hugo Ike Ira Isaiah Jarvis Jasper Jensen Jonah Jude Kellan Kendrick Kip Knox Lane
Lawson Leland Lionel Lowell Lucas Malik Marcus Marlon Milo Monroe Nash Nolan Odell Orrin Otis
Pierce Quincy Quinn Raleigh Reid Rhett Roman Rowan Royce Rufus Sawyer Silas Solomon Sterling
Tate Thaddeus Tobias Trent Tristan Tyson Vance Wade Walker Warren Weston Wilder Wyatt Xavier
Zane
""".split()

LAST_NAMES = """
Abernathy Aldridge Ashby Atwater Bancroft Barlow Beckett Birchfield Blackwood Blanchard Boswell
Bramwell Brantley Brightwater Brody Burrell Calloway Carrick Castell Chandler Clayborne Coldwell
Copeland Corwin Crandall Crowder Dalby Danforth Darrow Delacroix Dennison Drummond Dunmore
Eastwick Ellery Elwood Emberly Fairbanks Falkner Farrow Fenwick Fielding Fitzroy Flanagan
Forsythe Fulbright Galloway Garrow Gladwell Goodhue Granger Greaves Gresham Halloran Hargrove
Hartwell Haskins Hawthorne Hendry Holloway Huxley Ingram Iverson Jamison Kavanagh Keating
Kendall Kingsley Kirkland Lachance Langston Larkin Latimer Lockhart Lowry Lundgren Macready
Mallory Marchetti Mayfield Merriweather Middleton Montague Moorcroft Mulgrew Navarro Nettleton
Norcross Oakley Okafor Oldham Ormsby Osgood Paddock Pemberton Pendleton Penrose Pickering
Prescott Quarles Radcliffe Rainford Ramsey Redfern Ridley Rockwell Rosales Rutherford Salazar
Sandoval Satterfield Sayers Sheffield Shelby Sinclair Slater Southwell Stafford Stanhope Stroud
Sutherland Talbot Tanner Thackeray Thornbury Tillman Townsend Trask Underhill Vandermeer Varga
Vickers Wainwright Walcott Warrick Westbrook Whitlock Wilder Winslow Woodrow Yardley Yates
Zeller Achebe Boateng Castaneda Dominguez Esposito Fonseca Haddad Ibarra Kowalski Lindqvist
Mbeki Nakamura Okonkwo Petrakis Quintero Rahimi Sorensen Takahashi Udeh Vukovic Wojcik Yilmaz
""".split()

# 32 teams: real cities, invented nicknames (the key), abbreviation, colours, logo emblem.
TEAMS = [
    ("Portland", "Foxhounds", "POR", (178, 58, 38), (28, 32, 40), None, "shield"),
    ("Sacramento", "Sluicemen", "SAC", (196, 152, 40), (24, 56, 40), None, "pick"),
    ("San Antonio", "Stonewalls", "SAN", (120, 118, 112), (150, 30, 40), (232, 226, 214), "tower"),
    ("Omaha", "Harriers", "OMA", (40, 84, 160), (230, 160, 30), None, "wing"),
    ("Boise", "Sawtooths", "BOI", (34, 110, 72), (236, 236, 228), (90, 62, 40), "peaks"),
    ("Anchorage", "Glaciers", "ANC", (96, 168, 210), (20, 40, 80), None, "diamond"),
    ("Memphis", "Tempests", "MEM", (92, 44, 140), (200, 200, 210), None, "bolt"),
    ("Louisville", "Lamplighters", "LOU", (230, 180, 40), (30, 30, 36), (180, 40, 30), "flame"),
    ("Albuquerque", "Sunchasers", "ABQ", (200, 96, 48), (40, 120, 130), None, "peaks"),
    ("Tulsa", "Derricks", "TUL", (30, 30, 34), (220, 120, 30), None, "tower"),
    ("Birmingham", "Ironclads", "BIR", (70, 80, 92), (200, 40, 40), (240, 240, 240), "shield"),
    ("Richmond", "Shipwrights", "RIC", (24, 50, 100), (200, 170, 110), None, "anchor"),
    ("Hartford", "Tinsmiths", "HAR", (150, 160, 170), (20, 90, 60), None, "hexagon"),
    ("Providence", "Tidecallers", "PRV", (20, 120, 140), (240, 200, 90), None, "wave"),
    ("Salt Lake City", "Alpiners", "SLC", (200, 40, 60), (30, 40, 70), (220, 220, 230), "peaks"),
    ("Honolulu", "Breakwaters", "HON", (0, 150, 150), (250, 130, 60), None, "wave"),
    ("Columbus", "Quarrymen", "COL", (110, 70, 40), (220, 200, 150), None, "pick"),
    ("St. Louis", "Voyageurs", "STL", (30, 70, 50), (210, 60, 40), None, "arrow"),
    ("Milwaukee", "Emberjacks", "MIL", (210, 70, 30), (40, 40, 40), (250, 200, 60), "flame"),
    ("Raleigh", "Kestrels", "RAL", (140, 30, 40), (90, 150, 200), None, "wing"),
    ("Norfolk", "Wreckers", "NOR", (40, 40, 40), (170, 200, 50), None, "anchor"),
    ("Spokane", "Ridgebacks", "SPO", (150, 90, 40), (30, 60, 110), None, "chevron"),
    ("El Paso", "Bramblers", "ELP", (120, 150, 50), (110, 40, 80), None, "star"),
    ("Fresno", "Harvesters", "FRE", (230, 150, 40), (60, 100, 40), None, "circle"),
    ("Des Moines", "Gristmillers", "DSM", (160, 120, 60), (120, 30, 30), (240, 230, 200),
     "hexagon"),
    ("Savannah", "Marshlanders", "SAV", (60, 110, 70), (220, 180, 120), None, "circle"),
    ("Reno", "Sagebrushers", "REN", (20, 20, 90), (220, 30, 50), (230, 200, 60), "star"),
    ("Little Rock", "Paddlewheelers", "LRK", (90, 90, 100), (230, 120, 20), None, "chevron"),
    ("Knoxville", "Smokestacks", "KNX", (60, 60, 64), (240, 120, 60), None, "tower"),
    ("Wichita", "Skywrights", "WIC", (70, 130, 200), (240, 240, 240), (30, 50, 90), "arrow"),
    ("Toledo", "Glassblowers", "TOL", (40, 170, 180), (150, 30, 100), None, "diamond"),
    ("Duluth", "Icebreakers", "DUL", (220, 230, 240), (20, 60, 120), None, "bolt"),
]
# Emblems that are not left-right symmetric get a separate right-facing helmet.
ASYMMETRIC_LOGOS = {"wing", "bolt", "arrow", "pick", "flame", "wave"}
HELMET_STRIPES = ["single", "double", "triple", "none"]

STADIUMS = [
    ("FoundryPark", "Foundry Park", (58, 128, 52), (48, 112, 44), "open",
     (150, 40, 30), "BLUEFORGE TOOLS"),
    ("HarborlightField", "Harborlight Field", (54, 120, 58), (46, 104, 50), "open",
     (20, 60, 110), "NORTHWIND COLA"),
    ("CedarHollowBowl", "Cedar Hollow Bowl", (62, 132, 48), (54, 118, 42), "open",
     (90, 60, 30), "TALLPINE LUMBER"),
    ("GraniteRidgeStadium", "Granite Ridge Stadium", (52, 116, 56), (44, 100, 48), "open",
     (70, 70, 80), "RAPIDWAY FREIGHT"),
    ("RiverbendGrounds", "Riverbend Grounds", (60, 126, 60), (50, 110, 52), "open",
     (30, 110, 120), "SUNMEADOW DAIRY"),
    ("PrairieWindDome", "Prairie Wind Dome", (44, 140, 64), (38, 124, 56), "dome",
     (180, 120, 30), "BRIGHTSPARK ENERGY"),
    ("NorthgateColiseum", "Northgate Coliseum", (56, 122, 50), (47, 106, 43), "open",
     (110, 30, 60), "RIDGELINE SNACKS"),
    ("LakeshoreMemorial", "Lakeshore Memorial Stadium", (50, 124, 62), (42, 108, 54), "open",
     (20, 90, 70), "KESTREL AIR"),
]

WHITE = (245, 245, 245)
BLACK = (20, 20, 24)


def luminance(c):
    return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]


def contrast(a, b):
    return abs(luminance(a) - luminance(b))


def number_colour(jersey, options):
    """The first option that stands out on the jersey, else white or black."""
    for c in options:
        if contrast(c, jersey) >= 90:
            return c
    return WHITE if luminance(jersey) < 128 else BLACK


def rgb(c):
    return "%d*%d*%d" % c


# --------------------------------------------------------------------------------------------
# Players.

def make_player(rng, profile, level):
    ratings = {}
    tiers = PROFILES[profile]
    for label in RATING_LABELS:
        tier = tiers.get(label)
        if tier is None or tier == "D":
            value = rng.between(60, 68)
        else:
            value = level - TIER_DROP[tier] + rng.spread(3)
        ratings[label] = max(RATING_MIN, min(RATING_MAX, value))
    (hlo, hhi), (wlo, whi) = BODY[profile]
    return {"ratings": ratings, "height": rng.between(hlo, hhi), "weight": rng.between(wlo, whi)}


def pick_numbers(rng, codes):
    """Jersey numbers 1..99, unique within the team, from each position's usual ranges."""
    taken = set()
    numbers = []
    for code in codes:
        free = [n for pool in NUMBER_POOLS[code] for n in pool if n not in taken]
        if not free:
            free = [n for n in range(1, 100) if n not in taken]
        n = rng.choice(free)
        taken.add(n)
        numbers.append(n)
    return numbers


def build_roster(rng, strength):
    """53 rows: starters by row as the default depth charts read them, then reserves.

    Players of one position are made together and ranked by the overall rating at the spot,
    so every default starter rates at least as high there as any reserve of his position.
    """
    counts = {}
    for code, _, _ in STARTER_ROWS:
        counts[code] = counts.get(code, 0) + 1
    reserves = dict(RESERVE_COUNTS)

    pools = {}
    for code in counts:
        group = []
        for i in range(counts[code] + reserves[code]):
            starter = i < counts[code]
            level = strength + (2 if starter else -6) + rng.spread(3)
            profile = "FB" if code == "RB" and i == 1 else code
            p = make_player(rng, profile, min(level, 96))
            p["code"] = code
            group.append(p)
        pools[code] = group

    rows = [None] * ROSTER_SIZE
    taken = {code: set() for code in pools}
    for r, (code, slot, spot) in enumerate(STARTER_ROWS):
        free = [i for i in range(len(pools[code])) if i not in taken[code]]
        # max keeps the first of equals.
        best = max(free, key=lambda i: overall(pools[code][i]["ratings"], spot))
        taken[code].add(best)
        rows[r] = dict(pools[code][best], slot=slot, spot=spot)
    r = len(STARTER_ROWS)
    for code, n in RESERVE_COUNTS:
        rest = [p for i, p in enumerate(pools[code]) if i not in taken[code]]
        rest.sort(key=lambda p: -overall(p["ratings"], code))
        assert len(rest) == n
        for p in rest:
            rows[r] = dict(p, slot="RES", spot=code)
            r += 1
    assert r == ROSTER_SIZE

    # Names: unique within the team as the match shows them, initial and last name.
    used = set()
    for p in rows:
        while True:
            first, last = rng.choice(FIRST_NAMES), rng.choice(LAST_NAMES)
            if (first[0], last) not in used:
                used.add((first[0], last))
                break
        p["first"], p["last"] = first, last
        p["skin"] = rng.between(1, len(SKIN_TONES))
    for p, n in zip(rows, pick_numbers(rng, [p["code"] for p in rows])):
        p["number"] = n
    return rows


def team_ratings(rows):
    """Overall, offence, defence, special teams: means of the starters' overall ratings at
    their spots (rows 0 to 13, 14 to 27, 28 and 29), rounded half up, kept in 71..99."""
    def mean(lo, hi):
        vals = [overall(rows[r]["ratings"], rows[r]["spot"]) for r in range(lo, hi)]
        return (2 * sum(vals) + len(vals)) // (2 * len(vals))

    def keep(v):
        return max(TEAM_RATING_MIN, min(TEAM_RATING_MAX, v))

    off, dfn, st = keep(mean(0, 14)), keep(mean(14, 28)), keep(mean(28, 30))
    ovr = keep((45 * off + 45 * dfn + 10 * st + 50) // 100)
    return ovr, off, dfn, st


def roster_text(city, nick, rows, ratings):
    lines = ["Kestrune roster*%s %s" % (city, nick),
             "Row*Slot*First*Last*Skin*No*Ht*Wt*Pos*" + "*".join(FILE_RATING_ORDER)]
    for r, p in enumerate(rows):
        fields = [str(r), p["slot"], p["first"], p["last"], str(p["skin"]), str(p["number"]),
                  str(p["height"]), str(p["weight"]), p["code"]]
        fields += [str(p["ratings"][label]) for label in FILE_RATING_ORDER]
        assert len(fields) == 26
        lines.append("*".join(fields))
    lines.append("Team ratings*OVR*OFF*DEF*ST")
    lines.append("*".join(str(v) for v in ratings))
    return "\n".join(lines) + "\n"


# --------------------------------------------------------------------------------------------
# Files.

def uniforms_for(primary, secondary, tertiary):
    """Index 0 Alternate, 1 Away, 2 Home: the season mode dresses hosts in 2 or 0 and
    visitors in 1 or 0."""
    alt_jersey = tertiary if tertiary else secondary
    return [
        ("Alternate", alt_jersey, primary, primary),
        ("Away", WHITE, primary, primary),
        ("Home", primary, secondary, WHITE if luminance(primary) < 150 else secondary),
    ]


def write(path, text, written):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write(text)
    written.append(path)


def generate(out):
    written = []
    for sub in ("teams", "stadiums", "players"):
        shutil.rmtree(os.path.join(out, sub), ignore_errors=True)

    strength_rng = Rng(SEED)
    # Team strengths spread evenly from weak to strong, in a shuffled order.
    strengths = [74 + (18 * i) // (len(TEAMS) - 1) for i in range(len(TEAMS))]
    strength_rng.shuffle(strengths)

    keys = []
    summary = []
    for index, (city, nick, abbr, primary, secondary, tertiary, logo) in enumerate(TEAMS):
        rng = Rng(SEED ^ ((index + 1) * 0x9E3779B97F4A7C15))
        key = nick
        keys.append(key)
        folder = os.path.join(out, "teams", key)
        rows = build_roster(rng, strengths[index])
        ratings = team_ratings(rows)
        summary.append((key, strengths[index], ratings))

        write(os.path.join(folder, "Team Name.txt"), "%s\n%s\n%s\n" % (city, nick, abbr), written)
        write(os.path.join(folder, "Roster.txt"), roster_text(city, nick, rows, ratings), written)

        unis = uniforms_for(primary, secondary, tertiary)
        colour_lines = ["Jersey number colours*%s %s" % (city, nick), "Uniform*R*G*B"]
        for name, jersey, trim, _ in unis:
            colour_lines.append("%s*%s" % (name, rgb(number_colour(jersey, [trim, secondary,
                                                                              primary]))))
        write(os.path.join(folder, "Jersey Number Textures.txt"),
              "\n".join(colour_lines) + "\n", written)

        art = ["Kestrune team art*%s %s" % (city, nick), "Item*Values"]
        art.append("color*primary*" + rgb(primary))
        art.append("color*secondary*" + rgb(secondary))
        if tertiary:
            art.append("color*tertiary*" + rgb(tertiary))
        art.append("logo*" + logo)
        art.append("helmetStripe*" + HELMET_STRIPES[index % len(HELMET_STRIPES)])
        art.append("facemask*" + rgb(rng.choice([(200, 200, 205), BLACK, WHITE, secondary])))
        art.append("helmetRight*%d" % (1 if logo in ASYMMETRIC_LOGOS else 0))
        for name, jersey, trim, pants in unis:
            art.append("uniform*%s*%s*%s*%s" % (name, rgb(jersey), rgb(trim), rgb(pants)))
        write(os.path.join(folder, "Art.txt"), "\n".join(art) + "\n", written)

    lowered = [k.lower() for k in keys]
    assert len(set(lowered)) == len(keys), "team keys must differ ignoring case"
    assert all(k.isascii() and "." not in k for k in keys)
    write(os.path.join(out, "teams", "Teams.txt"), "\n".join(keys) + "\n", written)

    skeys = []
    for key, name, grass, stripe, roof, banner, sponsor in STADIUMS:
        skeys.append(key)
        folder = os.path.join(out, "stadiums", key)
        # No trailing line feed: the whole text is the stadium's name.
        write(os.path.join(folder, "Stadium Name.txt"), name, written)
        art = ["Kestrune stadium art*%s" % name, "Item*Values",
               "grass*" + rgb(grass), "stripe*" + rgb(stripe), "lines*" + rgb((236, 236, 236)),
               "roof*" + roof, "banner*" + rgb(banner) + "*" + rgb(WHITE),
               "sponsor*" + sponsor, "net*" + rgb((230, 230, 230)),
               "screen*" + rgb((18, 22, 30))]
        write(os.path.join(folder, "Art.txt"), "\n".join(art) + "\n", written)
    write(os.path.join(out, "stadiums", "Stadiums.txt"), "\n".join(skeys) + "\n", written)

    skins = ["Kestrune skin tones", "Name*R*G*B"]
    skins += ["%s*%s" % (name, rgb(c)) for name, c in SKIN_TONES]
    write(os.path.join(out, "players", "Skin Tones.txt"), "\n".join(skins) + "\n", written)

    write(os.path.join(out, "README.md"), README, written)
    return written, summary


README = """# Built-in content

Written by `tools/gen_content.py` (deterministic; rerun it rather than editing these files).
Only `animation/` has another source.

- `teams/Teams.txt`: the team keys, one a line, in team-index order (32 teams).
- `teams/<key>/`: one folder per team, named by its key (unique ignoring case, ASCII, no dots).
  - `Team Name.txt`: city, nickname and abbreviation on three lines.
  - `Roster.txt`: two header lines, 53 player rows of 26 `*`-separated fields (row, depth
    slot, first and last name, skin tone from 1, number, height in inches, weight in pounds,
    position code, then the ratings SPD TLB FUM CAT BLK THA KPW KAC BLB TCK THP FIT AWR AGI
    COV HTP END), a caption line, and the team ratings line (overall, offence, defence,
    special teams) on line 56.
  - `Jersey Number Textures.txt`: two header lines, then `Uniform*R*G*B` per uniform.
  - `Art.txt`: the recipe the game paints the team's art from at start-up: two or three
    colours, logo emblem, helmet stripe and face mask, whether a right-facing helmet exists,
    and the three uniforms (index 0 Alternate, 1 Away, 2 Home) with jersey, trim and pants
    colours.
- `stadiums/Stadiums.txt` and `stadiums/<key>/`: `Stadium Name.txt` (the name, no line feed)
  and `Art.txt` (grass, stripe and line colours, roof, banner colours and sponsor, goal nets,
  big screen).
- `players/Skin Tones.txt`: the skin materials; roster skin values count from 1 into it.

Roster rows follow the default depth charts: 0 QB, 1 RB, 2 FB (an RB), 3-7 WR, 8 TE, 9-13 OL
from left tackle to right tackle, 14-17 DL, 18-21 LB, 22-27 DB, 28 K, 29 P, 30-52 reserves.
Each starter rates at least as high at his spot as any reserve of his position. The team
ratings are the means of the starters' overall ratings (offence rows 0-13, defence 14-27,
special teams 28-29, rounded half up), overall = (45 off + 45 def + 10 st + 50) / 100, all
kept within 71..99.

Nicknames and player names are invented; the cities are real places.
"""


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "content"))
    parser.add_argument("--quiet", action="store_true")
    args = parser.parse_args(argv)
    written, summary = generate(os.path.normpath(args.out))
    if not args.quiet:
        size = sum(os.path.getsize(p) for p in written)
        print("wrote %d files, %d bytes" % (len(written), size))
        for key, strength, (ovr, off, dfn, st) in sorted(summary, key=lambda s: -s[2][0]):
            print("  %-14s level %d  OVR %d  OFF %d  DEF %d  ST %d"
                  % (key, strength, ovr, off, dfn, st))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
