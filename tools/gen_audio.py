#!/usr/bin/env python3
"""Writes Kestrune's built-in sounds under content/audio/.

    python3 tools/gen_audio.py [--out DIR] [--jobs N]

Speech (announcer and quarterback) is spoken by espeak-ng from the lines below; crowd, hits,
kicks, catches, footsteps, whistles and music are synthesised here in Python. sox shapes and
normalises every clip and oggenc packs it as mono Vorbis at 22050 Hz. The clip index
content/audio/Clips.txt names every file of every clip list, in list order, with its length
(read back from the file's Ogg pages), so a game that hears nothing need not open the files.

    python3 tools/gen_audio.py --index-only

rewrites only the index from the files already there (needs none of the tools below).

Needs the Debian packages espeak-ng, sox and vorbis-tools (not needed to build or run the
game). Deterministic: the synthesis uses a fixed seed and our own generator (splitmix64),
sox runs in its repeatable mode (-R), and every Ogg stream gets a serial number derived from
its file name, so a rerun with the same tool versions writes byte-identical files.
"""

import argparse
import concurrent.futures
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
import zlib

RATE = 22050
SEED = 0x4B455354  # "KEST"
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kestrune_rng import MASK, Rng  # noqa: E402


# --- The play-by-play lines ------------------------------------------------------------------
# Each list gets its own lines; a hot list (big moments) is spoken faster and higher.

ANNOUNCER = {
    "gameIntro": [
        "Welcome, everybody, to a packed house tonight! It is a perfect night for football!",
        "Hello again, football fans! Two hungry teams, one field, and we are ready to go!",
        "Good evening and welcome! The stands are full and the teams are taking the field!",
    ],
    "playoffIntro1": [
        "Welcome to the first round of the playoffs! Win or go home, starting right now!",
        "It is playoff football, folks! One and done, and nobody wants to go home!",
        "The postseason is here! Round one, and the whole season rides on this game!",
    ],
    "playoffIntro2": [
        "Welcome to the semifinal! Two wins down, and one step from the big game!",
        "The semifinal round! Only four teams left standing, and the noise is unreal!",
        "One win from the final! This is the semifinal, and this crowd is rocking!",
    ],
    "playoffIntro3": [
        "This is it! The championship game! Sixty minutes for the title!",
        "Welcome to the final! Everything they worked for comes down to tonight!",
        "The championship is on the line! The biggest game of the year starts now!",
    ],
    "playoffIntro4": [
        "A night for the history books! The title game of all title games starts now!",
        "Nothing left to play for but glory! Welcome to the last game of the season!",
        "The whole league has been waiting for this one! Let's get it started!",
    ],
    "firstKickoff": [
        "And here we go! The opening kickoff is in the air!",
        "The boot is away, and this ball game is underway!",
        "Off we go! The opening kick sails deep!",
    ],
    "kickoffSelection": [
        "The kicking team lines up for the kickoff.",
        "They are set to kick it away.",
        "Kickoff coverage is out on the field.",
    ],
    "onsideKickSelection": [
        "Wait a minute, they are bunched up! This looks like an onside kick!",
        "Everybody close to the ball. Watch for the onside kick here!",
        "The hands team is out! They know the onside kick is coming!",
    ],
    "fgSelection": [
        "The field goal unit trots out onto the field.",
        "They will settle for the field goal try.",
        "Here comes the kicker for a field goal attempt.",
    ],
    "puntSelection": [
        "The drive stalls, and the punt team comes on.",
        "They will have to punt it away.",
        "Here comes the punter.",
    ],
    "twoPointConSel": [
        "They are going for two!",
        "No kick here! They will try the two point conversion!",
        "The offence stays on the field. It is a two point try!",
    ],
    "madeTwoPointCon": [
        "He's in! The two point conversion is good!",
        "They get the two points!",
        "Across the line! The gamble pays off!",
    ],
    "failedTwoPointCon": [
        "Stopped short! No good on the two point try!",
        "The conversion fails!",
        "Knocked away! They come up empty on the two point try!",
    ],
    "failed4thDownCon": [
        "Stuffed on fourth down! Turnover on downs!",
        "They gambled and lost! The ball goes the other way!",
        "Fourth down, and they come up short! What a stand by the defence!",
    ],
    "firstDown": [
        "First and ten.",
        "First down, and ten to go.",
        "A fresh set of downs.",
        "It's first and ten.",
    ],
    "firstDown10": [
        "First and ten from here.",
        "Ten yards to go on first down.",
        "New set of downs, first and ten.",
    ],
    "firstGoal": [
        "First and goal!",
        "First and goal, knocking on the door!",
        "They have first and goal here!",
    ],
    "secondDown": [
        "Second down.",
        "Second down coming up.",
        "It's second down.",
        "Second down, a few yards to go.",
    ],
    "secondShort": [
        "Second and short.",
        "Second down, and just a couple of yards to go.",
        "Second and a yard or two.",
    ],
    "secondLong": [
        "Second and long.",
        "Second down, and a long way to go.",
        "Second and long, they need a big play here.",
    ],
    "thirdDown": [
        "Third down.",
        "Big third down coming up.",
        "It's third down, a key play here.",
        "Third down, the defence needs a stop.",
    ],
    "thirdShort": [
        "Third and short.",
        "Third down, and they need just a yard or two.",
        "Third and inches, a big test for both lines.",
    ],
    "thirdLong": [
        "Third and long.",
        "Third down, and a long way to go.",
        "Third and long, everybody in the building knows they have to throw.",
    ],
    "fourthDown": [
        "Fourth down!",
        "It's fourth down, and they are staying out there!",
        "Fourth down, and this is a gamble!",
    ],
    "fourthShort": [
        "Fourth and short! They are going for it!",
        "Fourth down, they need about a yard!",
        "Fourth and inches! Gut check time!",
    ],
    "fourthLong": [
        "Fourth and long! This is desperation!",
        "Fourth down, and a long way to go!",
        "Fourth and long, they have no choice!",
    ],
    "passPlayStart": [
        "Quarterback drops back.",
        "He takes the snap and drops back.",
        "Drop back to pass.",
        "Here's the snap, he looks to throw.",
    ],
    "qbInPocket": [
        "He's got time in the pocket.",
        "Standing tall in the pocket, looking.",
        "Good protection, he is still looking.",
        "Plenty of time back there.",
    ],
    "qbSccrambling": [
        "He's out of the pocket and scrambling!",
        "The quarterback takes off!",
        "He tucks it and runs!",
    ],
    "blitz": [
        "Here comes the blitz!",
        "They are bringing the house!",
        "Blitz! Pressure up the middle!",
    ],
    "throwingTheBall": [
        "He throws!",
        "The pass is away.",
        "He lets it go.",
        "Throws it.",
    ],
    "shortPass": [
        "A short pass.",
        "Quick throw underneath.",
        "He dumps it off short.",
        "Short pass over the middle.",
    ],
    "screenPass": [
        "It's a screen pass!",
        "Screen pass, blockers out in front!",
        "They set up the screen!",
    ],
    "bulletPass": [
        "He fires a bullet!",
        "What a rocket of a throw!",
        "He zips it in there!",
    ],
    "longPass": [
        "He airs it out!",
        "Going deep!",
        "He launches it downfield!",
    ],
    "longPassLeft": [
        "Long pass down the left side!",
        "Deep down the left sideline!",
        "He goes deep to the left!",
    ],
    "longPassMid": [
        "Long pass over the middle!",
        "Deep down the middle of the field!",
        "He goes deep, right down the seam!",
    ],
    "longPassRight": [
        "Long pass down the right side!",
        "Deep down the right sideline!",
        "He goes deep to the right!",
    ],
    "longPassEndzone": [
        "He throws it into the end zone!",
        "Lofted into the end zone!",
        "Going for it all, into the end zone!",
    ],
    "completedPass": [
        "Caught!",
        "Complete.",
        "He makes the catch.",
        "Pass complete.",
    ],
    "completedLong": [
        "What a catch! A huge gain!",
        "He hauls it in! Big play!",
        "Caught deep downfield! That's a chunk of yards!",
    ],
    "incomplete": [
        "Incomplete.",
        "The pass falls incomplete.",
        "No good, that one hits the turf.",
        "Off the fingertips, incomplete.",
    ],
    "droppedPass": [
        "Dropped! He had it in his hands!",
        "Oh, he drops it!",
        "Right through his hands!",
    ],
    "droppedPassMultiple": [
        "Another drop! Those receivers have stone hands today!",
        "Dropped again! That is becoming a habit!",
        "Another one on the ground! They cannot hang on to the football!",
    ],
    "deflectedPass": [
        "Tipped at the line!",
        "The pass is deflected!",
        "Batted away!",
    ],
    "interception": [
        "Intercepted! He picks it off!",
        "Interception! What a read by the defender!",
        "Picked off! The defence takes it away!",
    ],
    "handoff": [
        "Hand off.",
        "He hands it off.",
        "Hand off up the middle.",
        "Give to the running back.",
    ],
    "handoffToss": [
        "A toss to the outside.",
        "He pitches it out.",
        "Toss sweep.",
    ],
    "runningWithBall": [
        "He finds a hole!",
        "He's through the line!",
        "Running hard!",
        "He bursts into the open!",
    ],
    "runningOOB": [
        "He steps out of bounds.",
        "Pushed out of bounds.",
        "He gets out of bounds to stop the clock.",
    ],
    "diving": [
        "He dives forward!",
        "A diving effort!",
        "He lunges for extra yardage!",
    ],
    "normalTackle": [
        "Brought down.",
        "He is tackled.",
        "Wrapped up and down.",
        "Made the tackle.",
    ],
    "normalTackleShort": [
        "Tackled after a short gain.",
        "He picks up a couple of yards.",
        "A short gain on the play.",
    ],
    "normalTackleMed": [
        "A nice gain on that play.",
        "He picks up a good chunk before he goes down.",
        "Solid gain, and he is brought down.",
    ],
    "tackledForLoss": [
        "Stopped behind the line!",
        "Dropped for a loss!",
        "He's hit in the backfield, a loss on the play!",
    ],
    "tackleBroken": [
        "He breaks the tackle!",
        "He shakes him off!",
        "Spins away from the tackler!",
    ],
    "bigHits": [
        "Oh, what a hit!",
        "He got absolutely leveled!",
        "Boom! You felt that one up here!",
    ],
    "fumble": [
        "Fumble! The ball is loose!",
        "He coughs it up! Fumble!",
        "Fumble! Everybody dives on it!",
    ],
    "sacked": [
        "Sacked!",
        "He's brought down behind the line! Sack!",
        "The quarterback is sacked!",
    ],
    "sackedMultiple": [
        "Sacked again! The quarterback is running for his life out there!",
        "Another sack! That defensive line is taking over this game!",
        "Down he goes again! This is a sack party!",
    ],
    "safety": [
        "Tackled in the end zone! That's a safety!",
        "Safety! Two points for the defence!",
        "He's trapped in the end zone for a safety!",
    ],
    "touchdown": [
        "Touchdown!",
        "Touchdown! He takes it all the way!",
        "He's in! Touchdown!",
        "Six points! Touchdown!",
    ],
    "playOverAfterLongGain": [
        "What a play! That's a huge gain!",
        "A big chunk of yards on that one!",
        "That play went a long way!",
    ],
    "fgAttempt": [
        "The kick is up!",
        "Here's the kick!",
        "The snap, the hold, the kick!",
    ],
    "madeFG": [
        "It's good!",
        "Right down the middle! The kick is good!",
        "Splits the uprights!",
    ],
    "missedFG": [
        "No good!",
        "Wide! The kick is no good!",
        "Off the upright! No good!",
    ],
    "endGame": [
        "And that's the ball game! What a contest!",
        "The clock hits zero, and this one is over!",
        "That's it, folks! Thanks for joining us!",
    ],
    "wonVornBowl": [
        "They are the champions! What a season, and what a night!",
    ],
    "beforeCommercial": [
        "We'll be right back after this.",
        "Stay with us, more football after the break.",
        "Time for a quick break. Don't go anywhere!",
    ],
    "afterCommercial": [
        "And we're back!",
        "Welcome back to the game!",
        "We're back, and ready for more football!",
    ],
}

HOT = {
    "touchdown", "interception", "fumble", "bigHits", "completedLong", "madeTwoPointCon",
    "playOverAfterLongGain", "sacked", "sackedMultiple", "safety", "madeFG", "tackleBroken",
    "firstKickoff", "wonVornBowl", "qbSccrambling", "blitz", "longPass", "longPassEndzone",
    "failed4thDownCon", "playoffIntro3", "playoffIntro4",
}

QUARTERBACK = {
    "snapClips": ["Hut!", "Hike!", "Hut, hut!", "Go!"],
    "cadenceClips": [
        "Blue eighty! Blue eighty! Set!",
        "Green nineteen! Green nineteen! Set!",
        "Ready! Down! Set!",
        "White forty two! Set!",
    ],
    "audibleClips": [
        "Kilo! Kilo! Alert, alert!",
        "Red slant! Red slant! Check, check!",
        "Alert, alert! Thunder right!",
        "Check! Check! Gold twenty!",
    ],
}

ANNOUNCER_VOICE = "en-us+m3"
QB_VOICE = "en-us+m1"
# A stadium address system: the low end cut, a hard compander, a presence lift and a short
# hall reverb.
PA_CHAIN = ["highpass", "140", "compand", "0.01,0.2", "-70,-70,-35,-16,0,-8", "-4",
            "equalizer", "2500", "1q", "4", "reverb", "18", "40", "60", "100", "0", "-2"]
QB_CHAIN = ["highpass", "90", "overdrive", "6", "compand", "0.005,0.1", "-70,-70,-30,-10,0,-4",
            "-3", "reverb", "10", "30", "40", "100", "0", "-4"]
TRIM = ["silence", "1", "0.01", "0.2%", "reverse", "silence", "1", "0.01", "0.2%", "reverse"]


# --- Synthesis ---------------------------------------------------------------------------------

class Biquad:
    """A second-order filter (band-pass, low-pass or high-pass)."""

    def __init__(self, kind, freq, q):
        w = 2 * math.pi * freq / RATE
        alpha = math.sin(w) / (2 * q)
        c = math.cos(w)
        if kind == "band":
            b = (alpha, 0.0, -alpha)
        elif kind == "low":
            b = ((1 - c) / 2, 1 - c, (1 - c) / 2)
        else:
            b = ((1 + c) / 2, -(1 + c), (1 + c) / 2)
        a0 = 1 + alpha
        self.b = [x / a0 for x in b]
        self.a = [-2 * c / a0, (1 - alpha) / a0]
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0

    def __call__(self, x):
        y = self.b[0] * x + self.b[1] * self.x1 + self.b[2] * self.x2 \
            - self.a[0] * self.y1 - self.a[1] * self.y2
        self.x2, self.x1, self.y2, self.y1 = self.x1, x, self.y1, y
        return y


def buffer(seconds):
    return [0.0] * int(seconds * RATE)


def envelope(t, attack, hold, release):
    if t < 0:
        return 0.0
    if t < attack:
        return t / attack
    if t < attack + hold:
        return 1.0
    return max(0.0, 1.0 - (t - attack - hold) / release) ** 2


def add_noise_bed(out, rng, freq, q, gain, shape, wobble=6.0):
    band = Biquad("band", freq, q)
    slow = Biquad("low", wobble, 0.7)
    for i in range(len(out)):
        t = i / RATE
        mod = 0.6 + 4.0 * abs(slow(rng.signed()))
        out[i] += gain * shape(t) * mod * band(rng.signed())


def add_voices(out, rng, count, f_lo, f_hi, glide, formants, start_span, length, gain):
    """A crowd of voices: harmonic tones with vibrato, each through vowel formants."""
    for _ in range(count):
        f0 = rng.uniform(f_lo, f_hi)
        start = rng.uniform(0, start_span)
        dur = length * rng.uniform(0.7, 1.1)
        vib = rng.uniform(4.5, 6.5)
        phase = 0.0
        filters = [Biquad("band", f, 4.0) for f in formants]
        first = int(start * RATE)
        for i in range(first, min(len(out), first + int(dur * RATE))):
            t = (i - first) / RATE
            f = f0 * (1 + glide * t / dur) * (1 + 0.012 * math.sin(2 * math.pi * vib * t))
            phase += 2 * math.pi * f / RATE
            src = math.sin(phase) + 0.5 * math.sin(2 * phase) + 0.33 * math.sin(3 * phase) \
                + 0.25 * math.sin(4 * phase)
            v = sum(flt(src) for flt in filters)
            out[i] += gain * envelope(t, 0.25 * dur, 0.35 * dur, 0.4 * dur) * v


def add_claps(out, rng, count, span, gain, shape):
    for _ in range(count):
        at = rng.uniform(0, span)
        start = int(at * RATE)
        level = gain * shape(at)
        hp = Biquad("band", 2200, 0.9)
        for k in range(int(0.012 * RATE)):
            if start + k < len(out):
                out[start + k] += level * math.exp(-k / (0.0025 * RATE)) * hp(rng.signed())


def crowd_cheer(rng, seconds):
    out = buffer(seconds)
    def swell(t):
        return envelope(t, 0.5, seconds * 0.3, seconds * 0.55)

    add_noise_bed(out, rng, 1100, 0.6, 0.9, swell)
    add_voices(out, rng, 26, 260, 480, 0.35, (800, 1250), 0.6, seconds * 0.75, 0.09)
    add_claps(out, rng, int(seconds * 90), seconds * 0.9, 0.3, swell)
    return out


def crowd_boo(rng, seconds):
    out = buffer(seconds)
    add_noise_bed(out, rng, 350, 0.8, 0.5, lambda t: envelope(t, 0.6, seconds * 0.4,
                                                             seconds * 0.45), 3.0)
    add_voices(out, rng, 30, 105, 190, -0.08, (320, 700), 0.5, seconds * 0.85, 0.14)
    return out


def crowd_disappointed(rng, seconds):
    out = buffer(seconds)
    add_noise_bed(out, rng, 700, 0.7, 0.6, lambda t: envelope(t, 0.2, 0.3, seconds * 0.7),
                  4.0)
    add_voices(out, rng, 26, 230, 360, -0.45, (650, 1050), 0.25, seconds * 0.8, 0.12)
    return out


def ambience_loop(rng, seconds):
    """A steady crowd murmur; the tail is cross-faded into the head so the loop has no seam."""
    fade = 2.0
    out = buffer(seconds + fade)
    add_noise_bed(out, rng, 900, 0.5, 0.5, lambda t: 1.0, 1.5)
    add_noise_bed(out, rng, 300, 0.9, 0.35, lambda t: 1.0, 0.8)
    for _ in range(14):
        add_voices_at = rng.uniform(0, seconds - 3)
        part = buffer(3.0)
        add_voices(part, rng, 5, 180, 380, rng.uniform(-0.2, 0.3), (700, 1200), 0.8, 2.0,
                   0.05)
        base = int(add_voices_at * RATE)
        for k, v in enumerate(part):
            out[base + k] += v
    n = int(seconds * RATE)
    f = int(fade * RATE)
    for k in range(f):
        w = k / f
        out[k] = out[k] * w + out[n + k] * (1 - w)
    return out[:n]


def thump(rng, seconds, f_hi, f_lo, decay, click, body_gain=1.0):
    """A hit: a falling sine with exponential decay over a burst of filtered noise."""
    out = buffer(seconds)
    lp = Biquad("low", 2500, 0.7)
    phase = 0.0
    for i in range(len(out)):
        t = i / RATE
        f = f_lo + (f_hi - f_lo) * math.exp(-t / 0.03)
        phase += 2 * math.pi * f / RATE
        out[i] = body_gain * math.sin(phase) * math.exp(-t / decay) \
            + click * lp(rng.signed()) * math.exp(-t / 0.012)
    return out


def tackle_hit(rng, big):
    out = thump(rng, 0.7 if big else 0.45, rng.uniform(140, 180), rng.uniform(50, 70),
                0.16 if big else 0.08, 1.0 if big else 0.6)
    # Pads clattering after the first contact.
    for _ in range(5 if big else 3):
        start = int(rng.uniform(0.02, 0.12) * RATE)
        hp = Biquad("band", rng.uniform(1200, 2600), 2.0)
        for k in range(int(0.03 * RATE)):
            if start + k < len(out):
                out[start + k] += 0.5 * math.exp(-k / (0.006 * RATE)) * hp(rng.signed())
    return out


def block_hit(rng):
    out = thump(rng, 0.35, rng.uniform(110, 150), rng.uniform(55, 75), 0.06, 0.45)
    grunt = buffer(0.35)
    add_voices(grunt, rng, 1, 95, 130, -0.2, (500, 900), 0.0, 0.22, 0.25)
    return [a + b for a, b in zip(out, grunt)]


def footsteps(rng):
    """A runner: quick cleated steps over heavy breathing."""
    seconds = 1.2
    out = buffer(seconds)
    t = rng.uniform(0.0, 0.05)
    while t < seconds - 0.1:
        step = thump(rng, 0.1, 120, 70, 0.025, 0.7, 0.6)
        base = int(t * RATE)
        for k, v in enumerate(step):
            if base + k < len(out):
                out[base + k] += v * rng.uniform(0.7, 1.0)
        t += rng.uniform(0.16, 0.2)
    add_noise_bed(out, rng, 1800, 1.2, 0.25,
                  lambda s: 0.5 + 0.5 * math.sin(2 * math.pi * 2.6 * s) ** 2, 10.0)
    return out


def ball_kick(rng):
    out = thump(rng, 0.4, rng.uniform(260, 320), rng.uniform(90, 120), 0.05, 1.0, 0.8)
    # The hollow ring of the ball.
    ring = rng.uniform(480, 620)
    for i in range(len(out)):
        t = i / RATE
        out[i] += 0.35 * math.sin(2 * math.pi * ring * t) * math.exp(-t / 0.04)
    return out


def ball_catch(rng):
    out = thump(rng, 0.25, rng.uniform(300, 380), rng.uniform(160, 200), 0.02, 0.9, 0.5)
    return out


def ball_ground(rng):
    out = buffer(0.7)
    for bounce, (at, level) in enumerate(((0.0, 1.0), (0.28, 0.45), (0.48, 0.2))):
        hit = thump(rng, 0.18, rng.uniform(200, 240), 110, 0.03, 0.6 * level, level)
        base = int((at + 0.01 * bounce * rng.unit()) * RATE)
        for k, v in enumerate(hit):
            if base + k < len(out):
                out[base + k] += v
    return out


def whistle(rng, seconds):
    out = buffer(seconds)
    f0 = rng.uniform(2700, 3100)
    phase = 0.0
    band = Biquad("band", f0, 3.0)
    for i in range(len(out)):
        t = i / RATE
        # The pea in the whistle warbles the pitch.
        f = f0 * (1 + 0.03 * math.sin(2 * math.pi * 28 * t))
        phase += 2 * math.pi * f / RATE
        env = envelope(t, 0.02, seconds - 0.1, 0.08)
        out[i] = env * (0.8 * math.sin(phase) + 0.3 * band(rng.signed()))
    return out


NOTES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_freq(name):
    semis = NOTES[name[0]] + (1 if "#" in name else 0) + 12 * (int(name[-1]) - 4)
    return 261.63 * 2 ** (semis / 12)


def music(rng, bpm, chords, melody_scale, bars_per_chord, bright):
    """A brass-and-drums march bed: chord pads, a bass line, a picked melody and a kick."""
    beat = 60.0 / bpm
    bar = 4 * beat
    seconds = bar * bars_per_chord * len(chords)
    out = buffer(seconds + 0.5)
    lp = Biquad("low", 3000 if bright else 1800, 0.7)

    def tone(at, length, freq, gain, harmonics):
        first = int(at * RATE)
        for k in range(int(length * RATE)):
            if first + k >= len(out):
                break
            t = k / RATE
            env = envelope(t, 0.01, length * 0.5, length * 0.5)
            s = sum(math.sin(2 * math.pi * freq * h * t) / h for h in range(1, harmonics + 1))
            out[first + k] += gain * env * s

    for ci, chord in enumerate(chords):
        start = ci * bar * bars_per_chord
        for n in chord:
            tone(start, bar * bars_per_chord, note_freq(n), 0.08, 3)
        root = note_freq(chord[0]) / 2
        for b in range(4 * bars_per_chord):
            tone(start + b * beat, beat * 0.8, root if b % 2 == 0 else root * 1.5, 0.18, 2)
            kick = thump(rng, 0.2, 120, 50, 0.05, 0.15, 0.5)
            base = int((start + b * beat) * RATE)
            for k, v in enumerate(kick):
                if base + k < len(out):
                    out[base + k] += 0.6 * v
        for b in range(8 * bars_per_chord):
            if rng.unit() < 0.7:
                n = melody_scale[int(rng.unit() * len(melody_scale))]
                tone(start + b * beat / 2, beat * 0.45, note_freq(n) * 2, 0.12, 4)
    return [lp(v) for v in out]


def write_wav(path, samples):
    peak = max(1e-9, max(abs(v) for v in samples))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(32000 * v / peak)) for v in samples))


# --- The clip plan -----------------------------------------------------------------------------

def speech_plan():
    """(list, file, text, espeak args, sox chain) for every spoken clip."""
    plan = []
    rng = Rng(SEED ^ 0x5045)
    for name, lines in ANNOUNCER.items():
        hot = name in HOT
        for k, text in enumerate(lines):
            speed = int((205 if hot else 178) + rng.uniform(-8, 8))
            pitch = int((72 if hot else 58) + rng.uniform(-6, 6))
            args = ["-v", ANNOUNCER_VOICE, "-s", str(speed), "-p", str(pitch), "-a", "190",
                    "-g", "2" if hot else "4"]
            plan.append((name, f"announcer/{name}_{k + 1}.ogg", text, args, PA_CHAIN))
    for name, lines in QUARTERBACK.items():
        for k, text in enumerate(lines):
            speed = int(215 + rng.uniform(-10, 10))
            pitch = int(30 + rng.uniform(-6, 6))
            args = ["-v", QB_VOICE, "-s", str(speed), "-p", str(pitch), "-a", "200", "-g", "3"]
            plan.append((name, f"quarterback/{name}_{k + 1}.ogg", text, args, QB_CHAIN))
    return plan


def synth_plan():
    """(list, file, builder, sox chain) for every synthesised clip; a builder takes an Rng."""
    room = ["reverb", "30", "50", "80", "100", "0", "-3"]
    dry = ["highpass", "30"]
    plan = []

    def add(name, folder, count, build, chain):
        for k in range(count):
            plan.append((name, f"{folder}/{name}_{k + 1}.ogg", build, chain))

    add("crowdCheer", "crowd", 4, lambda r: crowd_cheer(r, r.uniform(3.5, 4.5)), room)
    add("crowdBoo", "crowd", 3, lambda r: crowd_boo(r, r.uniform(3.0, 3.8)), room)
    add("crowdDisapointed", "crowd", 3, lambda r: crowd_disappointed(r, r.uniform(2.2, 2.8)),
        room)
    add("ambience", "crowd", 1, lambda r: ambience_loop(r, 20.0), ["highpass", "60"])
    plan.append(("tackle", "field/tackle_1.ogg", lambda r: tackle_hit(r, True), dry))
    for k in range(2, 6):
        plan.append(("tackle", f"field/tackle_{k}.ogg", lambda r: tackle_hit(r, False), dry))
    add("block", "field", 4, block_hit, dry)
    add("blocking", "field", 3, block_hit, dry)
    add("runWithBall", "field", 4, footsteps, dry)
    add("ballKicked", "field", 4, ball_kick, dry)
    add("ballCaught", "field", 4, ball_catch, dry)
    add("ballHitsGround", "field", 4, ball_ground, dry)
    add("whistle", "field", 3, lambda r: whistle(r, r.uniform(0.5, 0.9)), room)

    def march(chords, scale, bpm, bright):
        return lambda r: music(r, bpm, chords, scale, 2, bright)

    major = ["C4", "D4", "E4", "G4", "A4", "C5"]
    minor = ["A3", "C4", "D4", "E4", "G4", "A4"]
    plan += [
        ("menuClips", "music/menuClips_1.ogg",
         march([["C4", "E4", "G4"], ["F4", "A4", "C5"], ["G4", "B4", "D5"], ["C4", "E4", "G4"]],
               major, 112, True), []),
        ("menuClips", "music/menuClips_2.ogg",
         march([["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"], ["E3", "G#3", "B3"]],
               minor, 100, False), []),
        ("menuClips", "music/menuClips_3.ogg",
         march([["D4", "F#4", "A4"], ["G4", "B4", "D5"], ["A4", "C#5", "E5"], ["D4", "F#4", "A4"]],
               ["D4", "E4", "F#4", "A4", "B4", "D5"], 124, True), []),
        ("enterTheChampionsTheme", "music/enterTheChampionsTheme_1.ogg",
         march([["C4", "E4", "G4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"]],
               major, 96, True), []),
        ("sportCompetitionTheme", "music/sportCompetitionTheme_1.ogg",
         march([["E4", "G#4", "B4"], ["A4", "C#5", "E5"], ["B4", "D#5", "F#5"], ["E4", "G#4", "B4"]],
               ["E4", "F#4", "G#4", "B4", "C#5", "E5"], 132, True), []),
    ]
    return plan


def serial_of(relative):
    return zlib.crc32(relative.encode()) & 0x7FFFFFFF


def run(cmd):
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def encode(raw, relative, chain, out_dir, tmp, quality):
    shaped = os.path.join(tmp, relative.replace("/", "_") + ".shaped.wav")
    run(["sox", "-R", raw, "-r", str(RATE), "-c", "1", shaped, "gain", "-6"] + chain
        + ["norm", "-3"])
    target = os.path.join(out_dir, relative)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    run(["oggenc", "-Q", "-q", str(quality), "-s", str(serial_of(relative)),
         "--discard-comments", "-o", target, shaped])


def make_speech(item, out_dir, tmp):
    name, relative, text, args, chain = item
    raw = os.path.join(tmp, relative.replace("/", "_") + ".wav")
    run(["espeak-ng"] + args + ["-w", raw, text])
    encode(raw, relative, TRIM + chain, out_dir, tmp, -1)
    return name, relative


def make_synth(index, out_dir, tmp):
    # The plan holds closures, which cannot cross to a worker process: rebuild it there.
    name, relative, build, chain = synth_plan()[index]
    rng = Rng(SEED + 7919 * (index + 1))
    raw = os.path.join(tmp, relative.replace("/", "_") + ".wav")
    write_wav(raw, build(rng))
    encode(raw, relative, chain, out_dir, tmp, 0 if relative.startswith("music/") else -1)
    return name, relative


INDEX_HEAD = """\
# The built-in clip lists: one clip a line, "list*file*frames*rate*channels", the file relative
# to this folder, then its length in sample frames, its sample rate and channel count.
# A list's clips keep the order of their lines. Written by tools/gen_audio.py.
"""


def ogg_length(path):
    """(frames, rate, channels) of an Ogg Vorbis file: the identification header gives rate
    and channels, the granule position of the last page the length in sample frames."""
    with open(path, "rb") as f:
        data = f.read()
    head = data.find(b"\x01vorbis")
    if not data.startswith(b"OggS") or head < 0:
        sys.exit(f"gen_audio: {path} is not an Ogg Vorbis file")
    channels = data[head + 11]
    rate = struct.unpack_from("<I", data, head + 12)[0]
    frames, at = 0, 0
    while at + 27 <= len(data) and data[at:at + 4] == b"OggS":
        frames = struct.unpack_from("<q", data, at + 6)[0]
        segments = data[at + 26]
        at += 27 + segments + sum(data[at + 27:at + 27 + segments])
    if at != len(data) or frames <= 0 or rate <= 0 or channels <= 0:
        sys.exit(f"gen_audio: {path} is not a whole Ogg Vorbis file")
    return frames, rate, channels


def write_index(out_dir, made):
    with open(os.path.join(out_dir, "Clips.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write(INDEX_HEAD)
        for name, relative in made:
            frames, rate, channels = ogg_length(os.path.join(out_dir, relative))
            f.write(f"{name}*{relative}*{frames}*{rate}*{channels}\n")


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(root, "content", "audio"))
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--index-only", action="store_true",
                        help="rewrite Clips.txt from the files already there")
    opts = parser.parse_args()
    if opts.index_only:
        made = [(item[0], item[1]) for item in speech_plan() + synth_plan()]
        write_index(opts.out, made)
        print(f"gen_audio: index of {len(made)} clips in {opts.out}")
        return
    for tool in ("espeak-ng", "sox", "oggenc"):
        if not shutil.which(tool):
            sys.exit(f"gen_audio: {tool} is missing (apt-get install espeak-ng sox vorbis-tools)")

    for folder in ("announcer", "quarterback", "crowd", "field", "music"):
        shutil.rmtree(os.path.join(opts.out, folder), ignore_errors=True)
    os.makedirs(opts.out, exist_ok=True)
    speech = speech_plan()
    synth = synth_plan()
    with tempfile.TemporaryDirectory() as tmp, \
            concurrent.futures.ProcessPoolExecutor(max_workers=opts.jobs) as pool:
        jobs = [pool.submit(make_speech, item, opts.out, tmp) for item in speech]
        jobs += [pool.submit(make_synth, i, opts.out, tmp) for i in range(len(synth))]
        made = [job.result() for job in jobs]

    write_index(opts.out, made)
    print(f"gen_audio: {len(made)} clips in {opts.out}")


if __name__ == "__main__":
    main()
