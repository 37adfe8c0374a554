#!/usr/bin/env python3
"""Writes every shipped game table, assets/Data/*.csv, from the numbers in this file.

    python3 tools/make_tables.py

Every run rewrites every table identically (no clock, only seeded randomness), checks that
every id a table names exists where it points, and prints the road loops with their lengths
and tightest bends. Tune the numbers here and run the script again; never edit the CSV files
by hand, or the next run undoes the edit.

Table files: comma-separated, header first ("Id" and the column names), one row per line,
CR LF after every line, no quoting, so no cell may hold a comma or a line break. Inside a cell
lists use "|", vectors and entry parts "*", road points and item fields "^", rewards "=".
"""

import math
import random
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DATA_DIR = ROOT / "assets" / "Data"


# ---------------------------------------------------------------------------------------------
# Names the game reads from cells (enumeration value names and their numbers)
# ---------------------------------------------------------------------------------------------

ITEM_TYPES = {
    "Coin": 1, "Jewel": 2, "Strength": 3, "DoubleCoin": 4, "FlyBomb": 5, "ProtectShield": 6,
    "SpeedUp": 7, "ChangeToRobot": 8, "AddTime": 9, "Apple": 10, "Pear": 11, "Banana": 12,
    "Grape": 13, "Ginseng": 14, "Ganoderma": 15, "Magnet": 16, "ExtraPower": 17,
    "ColorEgg": 18, "Score": 19,
}
PROP_TYPES = {
    "SpeedUp": 11, "FlyBmob": 12, "Shield": 13, "ShapeShift": 14, "Missile": 15,
    "BananaPeel": 16, "Mushroom": 17, "FireBall": 18, "Mine": 19, "Gloves": 20,
    "CuttleFish": 21, "GreenTurtleShell": 22, "RedTurtleShell": 23, "Lighting": 24,
    "SpeedAdd": 25,
}
# The random item box draws only these kinds; the others come from the item buttons.
RANDOM_BOX_KINDS = range(14, 26)
LEVEL_MODELS = ("Rank", "DualMeet", "Weedout", "LimitTime")
MISSION_TYPES = {
    "LimitTime": 0, "Ranking": 1, "Coin": 2, "Crash": 3, "Item": 4, "BeHitByItem": 5,
    "SpeedUp": 6, "CrashCar": 7,
}
ACHIEVEMENT_TYPES = {
    "CollectCoin_Total": 1, "CollectJewel_Total": 2, "UsePropCount_Total": 3,
    "Role_Count_Total": 4, "AnyRole_Level": 5, "Level_Star_Count_Total": 6, "Level_Count": 7,
    "WinCountTotal": 8, "WeedoutWinCount": 9, "RankWinCount": 10, "LimitTimeWinCount": 11,
    "DealMeatWinCount": 12,
}
DAILY_MISSION_TYPES = ("UseProp", "ClassModel", "LevelModel")
LUCKY_NUMBERS_TYPES = ("One", "Six", "Eight", "OneSixEight")
# Only the gift offers whose names the game itself uses.
PAY_TYPES = {
    "NewPlayerGift": 1, "MultiCoin": 2, "PowerGift": 5, "CoinGift": 6, "JewelGift": 8,
    "CharactersGift": 11, "OneKey2FullLV": 12, "InnerGameGift": 13, "Reborn": 14,
    "SheildGift": 15, "ChangWanGift": 17, "FreeInnerGameGift": 19, "VorlZhaohuan": 21,
}
ACTIVITY_MODULES = (
    "ExchangeActivity", "SmashEgg", "LuckyNumbers", "GamePlayingActivity",
    "ClearanceRedPaper", "ConvertCenter", "Turnplate",
)
# Voice and transformation sounds are played by their sound names.
VOICE_SOUNDS = ("VorlaxOrrin", "VorlaxBelto", "VorlaxCassar", "VorlaxDumo", "VorlaxEllin")
CHANGE_SOUNDS = ("ChangePello", "ChangeTovik", "ChangeRasko", "ChangeSulo", "ChangeNesko")

MAX_LEVEL = 40


# ---------------------------------------------------------------------------------------------
# Writing tables
# ---------------------------------------------------------------------------------------------

def num(value):
    """Shortest readable decimal: 3.0 -> "3", 0.25 -> "0.25", -0.0 -> "0"."""
    text = f"{value:.3f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def cell(value):
    if isinstance(value, bool):
        return "True" if value else "False"
    if isinstance(value, float):
        return num(value)
    if isinstance(value, (list, tuple)):
        return "|".join(cell(v) for v in value)
    return str(value)


class Table:
    """One game table: its file name, its columns and its rows keyed by id."""

    def __init__(self, name, columns, relative_path=None):
        self.name = name
        self.columns = list(columns)
        self.path = DATA_DIR / (relative_path or f"{name}.csv")
        self.rows = {}
        if len(set(self.columns)) != len(self.columns):
            raise ValueError(f"{name}: a column is named twice in {self.columns}")

    def add(self, row_id, *values):
        if row_id in self.rows:
            raise ValueError(f"{self.name}: row {row_id} is added twice")
        if len(values) != len(self.columns):
            raise ValueError(f"{self.name}: row {row_id} has {len(values)} cells for "
                             f"{len(self.columns)} columns")
        self.rows[row_id] = dict(zip(self.columns, (cell(v) for v in values)))

    def text(self):
        lines = [",".join(["Id"] + self.columns)]
        for row_id, row in self.rows.items():
            cells = [str(row_id)] + [row[c] for c in self.columns]
            for column, value in zip(["Id"] + self.columns, cells):
                if any(bad in value for bad in (",", "\r", "\n")):
                    raise ValueError(f"{self.name}: row {row_id}, column {column}: the cell "
                                     f"{value!r} holds a comma or a line break")
            lines.append(",".join(cells))
        return "".join(line + "\r\n" for line in lines)

    def write(self):
        self.path.parent.mkdir(parents=True, exist_ok=True)
        with open(self.path, "w", encoding="utf-8", newline="") as out:
            out.write(self.text())


def split_list(text, sep="|"):
    return [] if text == "" else text.split(sep)


# ---------------------------------------------------------------------------------------------
# Roads: closed loops of control points, smoothed by the game exactly as below
# ---------------------------------------------------------------------------------------------

TAU = 2.0 * math.pi
ROAD_HALF_WIDTH = 18.0
# A car at the road's edge must stay well clear of the bend's centre.
MIN_BEND_RADIUS = 40.0
CONTROL_SPACING = 40.0
# Parts of the loop that are not neighbours along the road keep two road widths apart...
MIN_SIDE_CLEARANCE = 2.0 * ROAD_HALF_WIDTH + 24.0
# ...unless one passes over the other on a bridge with at least this much headroom.
MIN_BRIDGE_HEADROOM = 10.0


def superellipse(a, b, power, hills=()):
    def curve(t):
        angle = TAU * t
        c, s = math.cos(angle), math.sin(angle)
        x = a * math.copysign(abs(c) ** (2.0 / power), c)
        z = b * math.copysign(abs(s) ** (2.0 / power), s)
        y = sum(h * math.sin(k * angle + phase) for h, k, phase in hills)
        return (x, y, z)
    return curve


def polar(radius, ripples, hills=()):
    """A loop around the origin whose radius swells and shrinks by the given harmonics."""
    def curve(t):
        angle = TAU * t
        r = radius * (1.0 + sum(a * math.cos(k * angle + phase) for a, k, phase in ripples))
        y = sum(h * math.sin(k * angle + phase) for h, k, phase in hills)
        return (r * math.cos(angle), y, r * math.sin(angle))
    return curve


def wiggled(base, amplitude, waves):
    """Pushes a loop sideways by a sine along its length: chicanes on the straights."""
    def curve(t):
        e = 1e-5
        p, ahead, behind = base(t), base((t + e) % 1.0), base((t - e) % 1.0)
        dx, dz = ahead[0] - behind[0], ahead[2] - behind[2]
        length = math.hypot(dx, dz)
        nx, nz = -dz / length, dx / length
        w = amplitude * math.sin(TAU * waves * t)
        return (p[0] + nx * w, p[1], p[2] + nz * w)
    return curve


def figure_eight(half_width, half_length, headroom):
    """Two lobes; the branches cross at the middle, the second on a bridge `headroom` above
    the first (where the loop starts, so the cars line up under the bridge)."""
    def curve(t):
        angle = TAU * t
        return (half_width * math.sin(2.0 * angle), headroom * (1.0 - math.cos(angle)) / 2.0,
                half_length * math.sin(angle))
    return curve


class Road:
    def __init__(self, road_id, title, sceneries, curve):
        self.id = road_id
        self.title = title
        self.sceneries = sceneries
        self.curve = curve
        self.points = []
        self.smooth = []
        self.length = 0.0
        self.min_radius = 0.0
        self.side_clearance = 0.0
        self.bridge_headroom = None
        self.max_slope = 0.0

    @property
    def model_name(self):
        return f"Road_{self.id}"


ROADS = [
    Road(1, "meadow oval", ("Meadow", "Beach"), superellipse(360, 175, 3.0, [(2, 1, 0)])),
    Road(2, "long sweeping bean", ("Beach", "Meadow"),
         polar(340, [(0.18, 1, 0), (0.34, 2, 0)], [(4, 1, 0.5)])),
    Road(3, "forest of S-bends", ("Forest", "Snow"), polar(420, [(0.12, 5, 0)], [(6, 2, 0)])),
    Road(4, "figure of eight over a bridge", ("Snow", "Forest"), figure_eight(250, 470, 14)),
    Road(5, "long desert loop", ("Desert", "Beach"),
         polar(480, [(0.11, 3, 0.3)], [(8, 1, 0), (4, 3, 0)])),
    Road(6, "city block with chicanes", ("City", "Desert"),
         wiggled(superellipse(420, 260, 4.0, [(3, 2, 0)]), 9, 6)),
    Road(7, "rolling hills", ("Meadow", "Forest"),
         polar(330, [(0.16, 2, 0.4), (0.07, 3, 1.0), (0.04, 5, 0)], [(6, 2, 0), (2, 3, 1)])),
]
ROAD_BY_ID = {road.id: road for road in ROADS}


def resample_loop(curve, spacing, samples=20000):
    """Control points at equal distances along the curve, about `spacing` apart."""
    dense = [curve(i / samples) for i in range(samples)]
    total = [0.0]
    for i in range(1, samples + 1):
        total.append(total[-1] + math.dist(dense[i - 1], dense[i % samples]))
    count = max(8, round(total[-1] / spacing))
    points, j = [], 0
    for k in range(count):
        s = k * total[-1] / count
        while total[j + 1] < s:
            j += 1
        f = (s - total[j]) / (total[j + 1] - total[j])
        p, q = dense[j], dense[(j + 1) % samples]
        points.append(tuple(p[d] + (q[d] - p[d]) * f for d in range(3)))
    return points


def start_at_straightest(points):
    """Rotates the loop so that it starts (where the cars line up) on its straightest part."""
    n = len(points)

    def turn(i):
        a, b, c = points[(i - 1) % n], points[i], points[(i + 1) % n]
        h1 = math.atan2(b[2] - a[2], b[0] - a[0])
        h2 = math.atan2(c[2] - b[2], c[0] - b[0])
        return abs((h2 - h1 + math.pi) % TAU - math.pi)

    bend = [sum(turn((i + k) % n) for k in range(-3, 4)) for i in range(n)]
    start = min(range(n), key=lambda i: (round(bend[i], 6), i))
    return points[start:] + points[:start]


def smooth_loop(points):
    """The game's smoothing: a uniform Catmull-Rom spline, 100 samples per control point."""
    closed = list(points) + [points[0]]
    n = len(closed)
    c = [None] * (n + 2)
    c[1:n + 1] = closed
    c[0], c[n + 1] = c[n - 1], c[2]
    sections = n - 1
    samples = 100 * n
    out = []
    for i in range(samples + 1):
        t = i / samples
        k = min(int(t * sections), sections - 1)
        u = t * sections - k
        a, b, cc, d = c[k], c[k + 1], c[k + 2], c[k + 3]
        out.append(tuple(0.5 * ((-a[j] + 3 * b[j] - 3 * cc[j] + d[j]) * u ** 3
                                + (2 * a[j] - 5 * b[j] + 4 * cc[j] - d[j]) * u * u
                                + (-a[j] + cc[j]) * u + 2 * b[j]) for j in range(3)))
    return out


def measure_road(road):
    sm = road.smooth
    road.length = sum(math.dist(sm[i - 1], sm[i]) for i in range(1, len(sm)))
    m = len(sm) - 1
    stride = 5
    radius = math.inf
    for i in range(m):
        a, b, c = sm[(i - stride) % m], sm[i], sm[(i + stride) % m]
        ab = math.hypot(b[0] - a[0], b[2] - a[2])
        bc = math.hypot(c[0] - b[0], c[2] - b[2])
        ca = math.hypot(a[0] - c[0], a[2] - c[2])
        cross = abs((b[0] - a[0]) * (c[2] - a[2]) - (b[2] - a[2]) * (c[0] - a[0]))
        if cross > 1e-9:
            radius = min(radius, ab * bc * ca / (2.0 * cross))
    road.min_radius = radius
    road.max_slope = max(
        abs(sm[i][1] - sm[i - 1][1]) / max(1e-9, math.hypot(sm[i][0] - sm[i - 1][0],
                                                             sm[i][2] - sm[i - 1][2]))
        for i in range(1, len(sm)))
    coarse = sm[::20]
    along = [0.0]
    for i in range(1, len(coarse)):
        along.append(along[-1] + math.dist(coarse[i - 1], coarse[i]))
    clearance, headroom = math.inf, None
    for i in range(len(coarse)):
        for j in range(i + 1, len(coarse)):
            gap = along[j] - along[i]
            if min(gap, road.length - gap) < 250.0:
                continue
            p, q = coarse[i], coarse[j]
            side = math.hypot(p[0] - q[0], p[2] - q[2])
            rise = abs(p[1] - q[1])
            if rise >= MIN_BRIDGE_HEADROOM:
                if side < MIN_SIDE_CLEARANCE:
                    headroom = rise if headroom is None else min(headroom, rise)
            else:
                clearance = min(clearance, side)
    road.side_clearance = clearance
    road.bridge_headroom = headroom


def build_roads():
    for road in ROADS:
        points = start_at_straightest(resample_loop(road.curve, CONTROL_SPACING))
        # Measure what ships: the rounded numbers, not the exact curve.
        road.points = [tuple(float(num(v)) for v in p) for p in points]
        road.smooth = smooth_loop(road.points)
        measure_road(road)
        spacing = [math.dist(road.points[i - 1], road.points[i]) for i in range(len(road.points))]
        problems = []
        if not 20.0 <= min(spacing) <= max(spacing) <= 60.0:
            problems.append(f"control points {min(spacing):.1f} to {max(spacing):.1f} apart "
                            "(keep them 20 to 60 apart)")
        if road.min_radius < MIN_BEND_RADIUS:
            problems.append(f"tightest bend radius {road.min_radius:.1f} (needs "
                            f"{MIN_BEND_RADIUS}; widen the curve or lower the ripples)")
        if road.side_clearance < MIN_SIDE_CLEARANCE:
            problems.append(f"two parts of the road come {road.side_clearance:.1f} apart side "
                            f"by side (needs {MIN_SIDE_CLEARANCE})")
        if road.max_slope > 0.08:
            problems.append(f"slope {road.max_slope:.3f} (keep hills below 8 %)")
        if problems:
            raise SystemExit(f"RoadData row {road.id} ({road.title}): " + "; ".join(problems))


def road_table():
    table = Table("RoadData", ["Content"])
    for road in ROADS:
        table.add(road.id, "^".join("*".join(num(v) for v in p) for p in road.points))
    return table


# ---------------------------------------------------------------------------------------------
# Characters: five heroes, five levels each (id = type * 100 + level)
# ---------------------------------------------------------------------------------------------

# RunSpeed is in road units per second (the car moves speed * 0.02 each physics step);
# Acceleration is the speed added per physics step, 50 steps a second.
HEROES = [
    dict(type=1, name="Orrin", key="orrin",
         desc="A brave racer who loves the open road.|Good at everything!",
         speed=(52, 56, 60, 64, 68), accel=(0.26, 0.29, 0.32, 0.35, 0.38),
         shape=(6, 6.5, 7, 7.5, 8), cost=(("Coin", 500), ("Coin", 1500), ("Coin", 4000),
                                          ("Jewel", 30), ("Jewel", 60)),
         skill=("Long Turbo", "skill_turbo", "Speed-ups last 10% longer")),
    dict(type=2, name="Belto", key="belto",
         desc="A cheerful mechanic with a quick start.|Finds extra coins everywhere!",
         speed=(50, 54.5, 59, 63.5, 68), accel=(0.30, 0.33, 0.36, 0.39, 0.42),
         shape=(6, 6.5, 7, 7.5, 8), cost=(("Coin", 1500), ("Coin", 2500), ("Coin", 5000),
                                          ("Jewel", 35), ("Jewel", 70)),
         skill=("Lucky Coins", "skill_coin", "Win 10% more coins")),
    dict(type=3, name="Cassar", key="cassar",
         desc="A calm knight of the racetrack.|Hard to knock over!",
         speed=(53, 57, 61, 65, 69), accel=(0.24, 0.27, 0.30, 0.33, 0.36),
         shape=(6, 6.5, 7, 7.5, 8), cost=(("Coin", 2500), ("Coin", 3500), ("Coin", 6500),
                                          ("Jewel", 40), ("Jewel", 80)),
         skill=("Strong Shield", "skill_shield", "Shields last 1 second longer")),
    dict(type=4, name="Dumo", key="dumo",
         desc="A big friendly giant with a mighty robot.|Loves to transform!",
         speed=(51, 55.5, 60, 64.5, 69), accel=(0.27, 0.30, 0.33, 0.36, 0.39),
         shape=(7, 7.5, 8, 8.5, 9), cost=(("Coin", 3500), ("Coin", 4500), ("Coin", 8000),
                                          ("Jewel", 45), ("Jewel", 90)),
         skill=("Robot Power", "skill_robot", "Robot form lasts 20% longer")),
    dict(type=5, name="Ellin", key="ellin",
         desc="The fastest racer in the valley.|Zooms past everyone!",
         speed=(55, 59, 63, 67, 71), accel=(0.22, 0.25, 0.28, 0.31, 0.34),
         shape=(6, 6.5, 7, 7.5, 8), cost=(("Coin", 5000), ("Coin", 6000), ("Coin", 10000),
                                          ("Jewel", 50), ("Jewel", 100)),
         skill=("Dizzy Rockets", "skill_rocket", "Rockets make rivals dizzy longer")),
]
HERO_BY_TYPE = {hero["type"]: hero for hero in HEROES}
HERO_LEVELS = 5
SKILL_LEVEL = 3
# Computer cars of a character run a little below the player's car of the same level.
OPPONENT_SPEED_GAP = 6.0
OPPONENT_ACCEL_GAP = 0.04


def hero_id(hero_type, level):
    return hero_type * 100 + level


def run_speed(hero_type, level):
    return float(HERO_BY_TYPE[hero_type]["speed"][level - 1])


def opponent_speed(hero_type, level):
    return run_speed(hero_type, level) - OPPONENT_SPEED_GAP


def model_table():
    table = Table("ModelData", [
        "Name", "Desc", "PrefabName", "MechaPrefabName", "VorlaxSound", "ChangeSound",
        "PlayerIcon", "RoleIcon", "UpgradeCostType", "UpgradeCost", "MaxLevel", "SkillLevel",
        "LevelSkill", "LevelSkillIcon", "LevelSkillDesc", "IsUse", "RunSpeed", "Acceleration",
        "OppRunSpeed", "OppAccleration", "ShapeTime"])
    for hero in HEROES:
        t = hero["type"]
        for level in range(1, HERO_LEVELS + 1):
            i = level - 1
            cost_type, cost = hero["cost"][i]
            skill, skill_icon, skill_desc = hero["skill"]
            table.add(hero_id(t, level), hero["name"], hero["desc"],
                      f"Car_{hero['name']}", f"Mecha_{hero['name']}",
                      VOICE_SOUNDS[t - 1], CHANGE_SOUNDS[t - 1],
                      f"head_{hero['key']}", f"role_{hero['key']}", cost_type, cost,
                      HERO_LEVELS, SKILL_LEVEL, skill, skill_icon, skill_desc, True,
                      float(hero["speed"][i]), float(hero["accel"][i]),
                      opponent_speed(t, level),
                      round(hero["accel"][i] - OPPONENT_ACCEL_GAP, 3), float(hero["shape"][i]))
    return table


# ---------------------------------------------------------------------------------------------
# Rewards: one row per item type, id = the item type's value
# ---------------------------------------------------------------------------------------------

REWARDS = [
    ("Coin", "Coins", "coin_icon"), ("Jewel", "Jewels", "jewel_icon"),
    ("Strength", "Energy", "strength_icon"), ("DoubleCoin", "Double Coins", "doublecoin_icon"),
    ("FlyBomb", "Fly Bombs", "flybomb_icon"), ("ProtectShield", "Shield", "shield_icon"),
    ("SpeedUp", "Speed Up", "speedup_icon"), ("ChangeToRobot", "Robot Power", "robot_icon"),
    ("AddTime", "Extra Time", "addtime_icon"), ("Apple", "Apple", "apple_icon"),
    ("Pear", "Pear", "pear_icon"), ("Banana", "Banana", "banana_icon"),
    ("Grape", "Grapes", "grape_icon"), ("Ginseng", "Ginseng", "ginseng_icon"),
    ("Ganoderma", "Golden Mushroom", "ganoderma_icon"), ("Magnet", "Magnet", "magnet_icon"),
    ("ExtraPower", "Extra Power", "extrapower_icon"), ("ColorEgg", "Color Egg", "coloregg_icon"),
    ("Score", "Points", "score_icon"),
]


def reward_id(item_type):
    return ITEM_TYPES[item_type]


def reward_table():
    table = Table("RewardData", ["Name", "ItemType", "IconName"])
    for item_type, name, icon in REWARDS:
        if "=" in name or "|" in name:
            raise ValueError(f"RewardData {item_type}: names are joined with = and |")
        table.add(reward_id(item_type), name, item_type, icon)
    return table


# ---------------------------------------------------------------------------------------------
# Road item effects: one row per item kind, id = the kind's value
# ---------------------------------------------------------------------------------------------

# Only coins and traffic cars read AddCoin, through the effect row their template names; every
# row pays one coin, so a coin or traffic car template may name any row.
COIN_ROW = TRAFFIC_CAR_ROW = PROP_TYPES["SpeedUp"]
# kind: (AddCoin, SkillTime s, VertigoTime s, icon, player share, computer share)
PROPS = {
    11: (1, 3.0, 1.0, "prop_speedup", 0, 0),
    12: (1, 5.0, 0, "prop_flybomb", 0, 0),
    13: (1, 8.0, 0, "prop_shield", 0, 0),
    14: (1, 6.0, 0, "prop_robot", 0.08, 0.10),
    15: (1, 0, 1.5, "prop_missile", 0.12, 0.06),
    16: (1, 0, 1.0, "prop_banana", 0.10, 0.12),
    17: (1, 5.0, 1.5, "prop_mushroom", 0.10, 0.14),
    18: (1, 6.0, 0, "prop_fireball", 0.08, 0.06),
    19: (1, 0, 1.5, "prop_mine", 0.08, 0.08),
    20: (1, 6.0, 1.2, "prop_gloves", 0.08, 0.06),
    21: (1, 4.0, 0, "prop_cuttlefish", 0.06, 0.04),
    22: (1, 0, 1.5, "prop_greenshell", 0.08, 0.08),
    23: (1, 0, 1.5, "prop_redshell", 0.06, 0.04),
    24: (1, 0, 1.5, "prop_lightning", 0.04, 0.02),
    25: (1, 3.0, 0, "prop_speedadd", 0.12, 0.20),
}


def prop_table():
    table = Table("PropConfigData",
                  ["AddCoin", "SkillTime", "VertigoTime", "IconName", "PropRate", "NPCPropRate"])
    for kind, (coin, skill, vertigo, icon, rate, npc_rate) in PROPS.items():
        table.add(kind, coin, float(skill), float(vertigo), icon, float(rate), float(npc_rate))
    for column in (4, 5):
        drawn = sum(PROPS[k][column] for k in RANDOM_BOX_KINDS)
        others = sum(v[column] for k, v in PROPS.items() if k not in RANDOM_BOX_KINDS)
        if abs(drawn - 1.0) > 1e-9 or others != 0:
            raise ValueError(f"PropConfigData: the {'player' if column == 4 else 'computer'} "
                             f"shares of kinds 14 to 25 sum to {drawn}, other rows to {others}")
    return table


# ---------------------------------------------------------------------------------------------
# Item groups: stretches of road with items laid out, entries "template^x*y*z^rotation..."
# ---------------------------------------------------------------------------------------------

COIN = "CoinProp"
BIG_COIN = "BigCoin"
BOX = "PropBox"
STRIP = "SpeedStrip"
GUIDE = "GuideItem"
GIFT = "GiftPack"
EGG = "ColorEgg"
TRAFFIC = ("NormalCar1", "NormalCar2", "NormalCar3", "NormalCar4", "NormalCar5",
           "NormalNPCCar1", "NormalNPCCar2", "NormalNPCCar3", "NormalNPCCar4")
LANES = (-12.0, -6.0, 0.0, 6.0, 12.0)
# A row of item boxes reaches across the whole road (cars drive between -18 and 18): the box
# triggers and the car's width together leave no gap, so every car in the race gets an item.
BOX_ROW = (-15.0, -9.0, -3.0, 3.0, 9.0, 15.0)
# The lanes between, out to the road's edges, where computer cars like to drive.
EDGE_ROW = (-18.0, -12.0, -6.0, 0.0, 6.0, 12.0, 18.0)


def box(x, z, kind=None):
    """An item box; with a kind it always gives that kind, else it draws one at random."""
    return entry(BOX, x, z, f"0&{PROP_TYPES[kind] if kind else 0}")
COIN_STEP = 10.0
# Every group leaves this much road empty before its first item, so that the last item of one
# group and the first of the next never share a spot.
LEAD_IN = 20.0


def entry(template, x, z, extra=None):
    text = f"{template}^{num(x)}*0*{num(z)}^0*0*0*1"
    if extra is not None:
        text += f"^1*1*1^{extra}"
    return text


def coin_run(xs_of_t, z0, z1):
    """Coins every COIN_STEP from z0 to z1, x given by a function of the run's fraction."""
    count = int(round((z1 - z0) / COIN_STEP)) + 1
    out = []
    for i in range(count):
        t = i / (count - 1) if count > 1 else 0.0
        out.append(entry(COIN, xs_of_t(t), z0 + i * COIN_STEP))
    return out


class Group:
    def __init__(self, group_id, kind, title, entries):
        self.id = group_id
        self.kind = kind
        self.title = title
        # The spawner stops at the first entry beyond its reach, so entries go in road order.
        self.entries = sorted(entries, key=lambda text: float(text.split("^")[1].split("*")[2]))

    def parsed(self):
        rows = []
        for text in self.entries:
            fields = text.split("^")
            x, _, z = (float(v) for v in fields[1].split("*"))
            rows.append((fields[0], x, z))
        return rows

    @property
    def length(self):
        return self.parsed()[-1][2]


def triangle_wave(t, periods):
    phase = (t * periods) % 1.0
    return 1.0 - 4.0 * abs(phase - 0.5)


GUIDE_LEFT, GUIDE_RIGHT, GUIDE_USE_ITEM, GUIDE_FLY_BOMB, GUIDE_SPEED_UP = range(5)
START_GROUP = 210
GIFT_GROUP = 600
EGG_GROUP = 610
INSERT_GROUP = 5000


def spacer_id(length):
    return 400 + int(length // 20)


def build_groups():
    groups = []

    def add(group_id, kind, title, entries):
        groups.append(Group(group_id, kind, title, entries))

    for k, lane in enumerate(LANES):
        add(100 + k, "coins", f"coin line in lane {lane:+.0f}",
            coin_run(lambda t, lane=lane: lane, LEAD_IN, 130))
    add(105, "coins", "long coin line in the middle", coin_run(lambda t: 0.0, LEAD_IN, 220))
    add(110, "coins", "coin arc bending right",
        coin_run(lambda t: -12 + 24 * math.sin(math.pi * t), LEAD_IN, 160))
    add(111, "coins", "coin arc bending left",
        coin_run(lambda t: 12 - 24 * math.sin(math.pi * t), LEAD_IN, 160))
    add(112, "coins", "coins sweeping from right to left",
        coin_run(lambda t: -12 + 24 * t, LEAD_IN, 140))
    add(113, "coins", "coins sweeping from left to right",
        coin_run(lambda t: 12 - 24 * t, LEAD_IN, 140))
    add(120, "coins", "wide coin zig-zag",
        coin_run(lambda t: 12 * triangle_wave(t, 2.0), LEAD_IN, 180))
    add(121, "coins", "narrow coin zig-zag",
        coin_run(lambda t: 6 * triangle_wave(t, 2.5), LEAD_IN, 160))
    add(130, "coins", "two coin lines",
        coin_run(lambda t: -6, LEAD_IN, 120) + coin_run(lambda t: 6, LEAD_IN, 120))
    add(131, "coins", "three coin lines",
        coin_run(lambda t: -12, LEAD_IN, 100) + coin_run(lambda t: 0, LEAD_IN, 100)
        + coin_run(lambda t: 12, LEAD_IN, 100))

    # Boxes draw a random item ("0&0": any id, no fixed kind) unless they name a kind.
    add(200, "boxes", "row of item boxes across the road",
        [box(x, 40) for x in BOX_ROW] + coin_run(lambda t: 0, 60, 80))
    add(201, "boxes", "three item boxes",
        [box(x, 40) for x in (-12, 0, 12)]
        + coin_run(lambda t: -6, 60, 90) + coin_run(lambda t: 6, 60, 90))
    add(202, "boxes", "coins and a pair of item boxes",
        coin_run(lambda t: -6, LEAD_IN, 60) + [box(x, 80) for x in (-6, 6)]
        + coin_run(lambda t: 6, 100, 140))
    add(203, "boxes", "attack boxes: a missile, a green shell and a banana peel",
        coin_run(lambda t: 0, LEAD_IN, 50) + [box(-9, 70, "Missile"), box(0, 70, "GreenTurtleShell"),
                                              box(9, 70, "BananaPeel")]
        + coin_run(lambda t: -9, 90, 130) + coin_run(lambda t: 9, 90, 130))
    add(204, "boxes", "helper boxes: a shield and a mushroom, coins round a big coin",
        [box(-6, 40, "Shield"), box(6, 40, "Mushroom")] + coin_run(lambda t: 0, 60, 100)
        + [entry(BIG_COIN, 0, 120)] + coin_run(lambda t: 0, 140, 160))
    # Every race opens with a row of boxes, so every car has an item early on.
    # A car between two boxes of a row may take both; the second row, set between the lanes of
    # the first, catches the car behind it.
    add(START_GROUP, "boxes", "starting stretch with two rows of item boxes",
        coin_run(lambda t: 0, LEAD_IN, 50) + [box(x, 70) for x in BOX_ROW]
        + [box(x, 110) for x in EDGE_ROW]
        + coin_run(lambda t: -6, 130, 160) + coin_run(lambda t: 6, 130, 160))

    add(300, "strips", "speed strip in the middle",
        coin_run(lambda t: 0, LEAD_IN, 50) + [entry(STRIP, 0, 70)] + coin_run(lambda t: 0, 90, 140))
    add(301, "strips", "speed strips on both sides",
        [entry(STRIP, -9, 40), entry(STRIP, 9, 40)]
        + coin_run(lambda t: -9, 60, 110) + coin_run(lambda t: 9, 60, 110))
    add(302, "strips", "chain of speed strips",
        [entry(STRIP, 0, 40)] + coin_run(lambda t: 0, 60, 100) + [entry(STRIP, 0, 120)]
        + coin_run(lambda t: 0, 140, 180) + [entry(STRIP, 0, 200)] + [entry(COIN, 0, 220)])

    for length in range(40, 301, 20):
        add(spacer_id(length), "spacer", f"quiet {length} units ending with a coin",
            [entry(COIN, 0, length)])

    add(500, "traffic", "slow car on the left",
        [entry(TRAFFIC[0], -6, 60)] + coin_run(lambda t: 6, 40, 120))
    add(501, "traffic", "two slow cars",
        [entry(TRAFFIC[1], -12, 40), entry(TRAFFIC[3], 12, 100)] + coin_run(lambda t: 0, 40, 140))
    add(502, "traffic", "slow-car slalom",
        [entry(TRAFFIC[2], -6, 40), entry(TRAFFIC[4], 6, 120), entry(TRAFFIC[0], 0, 200),
         entry(COIN, 0, 220)])
    add(503, "traffic", "a van and a bus side by side",
        [entry(TRAFFIC[5], -9, 60), entry(TRAFFIC[6], 9, 60)] + coin_run(lambda t: 0, 40, 120))
    add(504, "traffic", "town traffic in three lanes",
        [entry(TRAFFIC[7], 0, 40), entry(TRAFFIC[8], -12, 110), entry(TRAFFIC[3], 12, 160)]
        + coin_run(lambda t: -6, 40, 90) + coin_run(lambda t: 6, 120, 180))

    # Shown only where the level's in-race gift offer may open, and only the first of a race.
    add(GIFT_GROUP, "gift", "a gift pack in the middle with coins round it, then item boxes",
        coin_run(lambda t: -6, LEAD_IN, 60) + [entry(GIFT, 0, 80)] + coin_run(lambda t: 6, 100, 140)
        + [box(x, 170) for x in BOX_ROW])
    # Shown only while the exchange activity runs.
    add(EGG_GROUP, "coins", "a colour egg among three coin lines",
        coin_run(lambda t: -12, LEAD_IN, 100) + [entry(EGG, 0, 60)]
        + coin_run(lambda t: 12, LEAD_IN, 100))

    # First race: steer left, steer right, then take a box and use its item. The markers
    # should reach across the whole road so that the player cannot miss them.
    add(900, "tutorial", "first race lessons",
        [entry(GUIDE, 0, 120, f"0&{GUIDE_LEFT}")] + coin_run(lambda t: -12, 160, 220)
        + [entry(GUIDE, 0, 300, f"0&{GUIDE_RIGHT}")] + coin_run(lambda t: 12, 340, 400)
        + [box(x, 460) for x in BOX_ROW] + [box(x, 490) for x in EDGE_ROW]
        + [entry(GUIDE, 0, 540, f"0&{GUIDE_USE_ITEM}"), entry(COIN, 0, 600)])
    # Second race: fire fly bombs, then speed up.
    add(901, "tutorial", "second race lessons",
        [box(x, 80) for x in BOX_ROW]
        + [entry(GUIDE, 0, 150, f"0&{GUIDE_FLY_BOMB}")] + coin_run(lambda t: 0, 200, 300)
        + [entry(GUIDE, 0, 400, f"0&{GUIDE_SPEED_UP}")] + coin_run(lambda t: 0, 440, 500))

    # Placed ahead of the player whenever a speed-up, fly bomb or robot form starts.
    add(INSERT_GROUP, "bonus", "bonus coin field",
        [entry(COIN, x, z) for z in range(0, 121, 20) for x in LANES])

    by_id = {}
    for group in groups:
        if group.id in by_id:
            raise ValueError(f"ItemGroupData: group {group.id} is built twice")
        if group.parsed()[0][2] < LEAD_IN and group.id != INSERT_GROUP:
            raise ValueError(f"ItemGroupData {group.id}: leave {LEAD_IN} units before the "
                             "first item")
        # Cars drive between -18 and 18; only item boxes go out to the edges.
        if any(abs(x) > (18 if name == BOX else 15) for name, x, _ in group.parsed()):
            raise ValueError(f"ItemGroupData {group.id}: keep items within 15 of the middle "
                             "(item boxes within 18)")
        by_id[group.id] = group
    return by_id


def item_group_table(groups):
    table = Table("ItemGroupData", ["Content"])
    for group_id in sorted(groups):
        table.add(group_id, "|".join(groups[group_id].entries))
    return table


# ---------------------------------------------------------------------------------------------
# Missions of the levels (one row per kind, id = kind + 1)
# ---------------------------------------------------------------------------------------------

# The level card replaces every "N" of Desc by the mission's number, so Desc holds exactly one.
MISSIONS = {
    "LimitTime": ("Finish within N seconds", "mission_time", "Time left"),
    "Ranking": ("Finish in place N or better", "mission_rank", "Place"),
    "Coin": ("Collect N coins", "mission_coin", "Coins"),
    "Crash": ("Bump into rivals fewer than N times", "mission_crash", "Bumps"),
    "Item": ("Use N items", "mission_item", "Items used"),
    "BeHitByItem": ("Get hit fewer than N times", "mission_hit", "Hits taken"),
    "SpeedUp": ("Speed up N times", "mission_speedup", "Speed-ups"),
    "CrashCar": ("Knock out N slow cars", "mission_crashcar", "Cars knocked out"),
}


def mission_id(kind):
    return MISSION_TYPES[kind] + 1


def mission_table():
    table = Table("MissionData", ["Desc", "Icon", "MissionType", "GameDes"])
    for kind, (desc, icon, game_desc) in MISSIONS.items():
        if desc.count("N") != 1:
            raise ValueError(f"MissionData {kind}: Desc must hold the placeholder N exactly once")
        table.add(mission_id(kind), desc, icon, kind, game_desc)
    return table


# ---------------------------------------------------------------------------------------------
# Levels
# ---------------------------------------------------------------------------------------------

LEVEL_MODEL_PLAN = [
    "Rank", "Rank", "DualMeet", "Rank", "LimitTime", "Rank", "Weedout", "DualMeet",
    "Rank", "LimitTime", "Weedout", "Rank", "DualMeet", "LimitTime", "Rank", "Weedout",
    "DualMeet", "Rank", "LimitTime", "Weedout", "Rank", "DualMeet", "LimitTime", "Rank",
    "Weedout", "DualMeet", "Rank", "LimitTime", "Weedout", "Rank", "DualMeet", "LimitTime",
    "Rank", "Weedout", "DualMeet", "LimitTime", "Rank", "Weedout", "DualMeet", "Rank",
]
LEVEL_ROAD_PLAN = [
    1, 1, 2, 7, 1, 2, 3, 7, 4, 2, 3, 5, 6, 7, 4, 1, 3, 6, 5, 2,
    4, 7, 6, 3, 5, 1, 2, 6, 4, 7, 3, 5, 6, 1, 4, 2, 7, 3, 5, 6,
]
# The rival whose face marks the level on the map, one after another.
LEVEL_RIVAL_PLAN = [2, 3, 4, 5, 1]


def progress(level):
    """0 at the first level, 1 at the last."""
    return (level - 1) / (MAX_LEVEL - 1)


def expected_hero_level(level):
    """The character level a player who upgrades now and then has by this level."""
    return 1 + (level - 1) // 12


def reference_speed(level):
    """Speed used for time allowances: the slowest hero at the level a player likely has."""
    return min(run_speed(t, expected_hero_level(level)) for t in HERO_BY_TYPE)


def round_up(value, step):
    return int(math.ceil(value / step - 1e-9) * step)


def opponent_levels(level):
    """Character levels of the five listed rivals, strongest first, rising over the game."""
    strength = 1.0 + 4.0 * progress(level)
    return [max(1, min(HERO_LEVELS, int(math.floor(strength + 0.5 - 0.35 * i))))
            for i in range(5)]


def opponent_list(level, model):
    rival = LEVEL_RIVAL_PLAN[(level - 1) % len(LEVEL_RIVAL_PLAN)]
    types = [(rival - 1 + k) % 5 + 1 for k in range(5)]
    levels = opponent_levels(level)
    ids = [hero_id(t, lv) for t, lv in zip(types, levels)]
    # The roster skips the player's own character type, so a duel lists a second rival and
    # the other races list all five types: four of them always race.
    return ids[:2] if model == "DualMeet" else ids


class Level:
    def __init__(self, number):
        self.number = number
        self.model = LEVEL_MODEL_PLAN[number - 1]
        self.road = ROAD_BY_ID[LEVEL_ROAD_PLAN[number - 1]]
        self.opponents = opponent_list(number, self.model)
        self.rival_type = self.opponents[0] // 100
        self.speed = reference_speed(number)
        self.laps = 0
        self.use_time = 0
        self.scenery = ""
        self.content = []
        self.missions = []
        self.mission_numbers = []
        self.race_length = 0.0
        self.content_length = 0.0
        self.available = {}


def choose_laps(level):
    if level.number <= 4:
        return 2
    return 3 if level.road.length < 2300 else 2


def elimination_interval(level):
    return 26 - round(6 * progress(level.number))


def plan_level_basics(level, scenery_uses):
    level.laps = choose_laps(level)
    uses = scenery_uses.get(level.road.id, 0)
    scenery_uses[level.road.id] = uses + 1
    level.scenery = level.road.sceneries[uses % len(level.road.sceneries)]
    lap_time = level.road.length / level.speed
    if level.model == "Weedout":
        level.use_time = elimination_interval(level)
        # Five cars: the third elimination, at three intervals, decides the race at the latest
        # for the player.
        level.race_length = level.speed * 3 * level.use_time
    else:
        level.race_length = level.laps * level.road.length
        slack = 1.5 - 0.25 * progress(level.number) if level.model == "LimitTime" else 1.5
        level.use_time = round_up((level.laps * lap_time + 6.0) * slack, 5)


def wanted_features(level):
    """Which kinds of groups the level's missions need on every lap."""
    needs = ["boxes", "strips"]
    if "CrashCar" in level.missions:
        needs += ["traffic", "traffic"]
    return needs


def plan_missions(level):
    n = level.number
    if n == 1:
        level.missions = ["Coin", "Item", "Crash"]
    elif level.model == "Rank":
        third = ["SpeedUp", "Item", "BeHitByItem", "Crash", "CrashCar"][n % 5]
        if n < 9 and third == "CrashCar":
            third = "SpeedUp"
        level.missions = ["Ranking", "Coin", third]
    elif level.model == "DualMeet":
        level.missions = ["Coin", "SpeedUp" if n % 2 else "Item",
                          "BeHitByItem" if n % 4 < 2 else "Crash"]
    elif level.model == "Weedout":
        level.missions = ["Coin", "Item", "BeHitByItem"]
    else:
        level.missions = ["LimitTime", "Coin", "CrashCar" if n >= 9 and n % 2 else "SpeedUp"]


def plan_content(level, groups):
    rng = random.Random(7000 + level.number)
    first = {1: 900, 2: 901}.get(level.number, START_GROUP)
    # The gift pack comes round once a lap; only the first one of a race is ever shown.
    content = [first, GIFT_GROUP]
    total = groups[first].length + groups[GIFT_GROUP].length
    coin_groups = [g for g in sorted(groups) if groups[g].kind == "coins"]
    # Zig-zags and arcs ask for more steering; they come more often later on.
    coin_weights = [1.0 + (1.5 * progress(level.number) if groups[g].id in (110, 111, 120, 121)
                           else 0.0) for g in coin_groups]
    families = {kind: [g for g in sorted(groups) if groups[g].kind == kind and g != START_GROUP]
                for kind in ("boxes", "strips", "traffic")}
    forced = wanted_features(level)
    rng.shuffle(forced)
    # Slow cars join from level 5, and more often from level 9 (when knocking them out becomes
    # a mission).
    feature_kinds = ["boxes", "strips", "spacer"] + (["traffic"] if level.number >= 5 else [])
    feature_weights = [3, 2, 1] + ([2 if level.number >= 9 else 1] if level.number >= 5 else [])
    target = level.road.length
    while True:
        coin = rng.choices(coin_groups, coin_weights)[0]
        if forced:
            kind = forced.pop()
        else:
            kind = rng.choices(feature_kinds, feature_weights)[0]
        feature = (spacer_id(rng.choice((60, 80, 100, 120))) if kind == "spacer"
                   else rng.choice(families[kind]))
        step = groups[coin].length + groups[feature].length
        if total + step > target - 40 and not forced:
            break
        content += [coin, feature]
        total += step
    rest = target - total
    while rest >= 30:
        length = max(40, min(300, round(rest / 20) * 20))
        content.append(spacer_id(length))
        total += length
        rest = target - total
    level.content = content
    level.content_length = total


def count_in_race(level, groups):
    """What the player passes in one race: coins, item box rows, speed strips, slow cars."""
    counts = {"coins": 0, "boxes": 0, "strips": 0, "traffic": 0}
    placed, index = 0.0, 0
    order = level.content
    while placed < level.race_length:
        group = groups[order[index]]
        # Strips side by side count once: a car drives over only one of them.
        strip_rows = set()
        for name, _, z in group.parsed():
            if placed + z > level.race_length:
                break
            if name == COIN:
                counts["coins"] += 1
            elif name == STRIP:
                strip_rows.add(z)
            elif name in TRAFFIC:
                counts["traffic"] += 1
        counts["strips"] += len(strip_rows)
        if group.kind == "boxes" or group.id == 900:
            counts["boxes"] += 1
        placed += group.length
        index = index + 1 if index + 1 < len(order) else 1
    return counts


def plan_mission_numbers(level, groups):
    n = level.number
    p = progress(n)
    level.available = count_in_race(level, groups)
    numbers = []
    for kind in level.missions:
        if kind == "LimitTime":
            numbers.append(level.use_time)
        elif kind == "Ranking":
            numbers.append(3 if n <= 12 else 2 if n <= 30 else 1)
        elif kind == "Coin":
            share = 0.35 + 0.25 * p
            numbers.append(max(10, int(level.available["coins"] * share) // 5 * 5))
        elif kind == "Crash":
            numbers.append(6 - round(3 * p))
        elif kind == "BeHitByItem":
            numbers.append(5 - round(3 * p))
        elif kind == "Item":
            numbers.append(max(1, min(8, level.available["boxes"] // 2)))
        elif kind == "SpeedUp":
            numbers.append(max(1, min(6, level.available["strips"] // 2)))
        elif kind == "CrashCar":
            numbers.append(max(1, min(6, level.available["traffic"] // 2)))
    level.mission_numbers = numbers


def build_levels(groups):
    levels = [Level(n) for n in range(1, MAX_LEVEL + 1)]
    scenery_uses = {}
    for level in levels:
        plan_level_basics(level, scenery_uses)
        plan_missions(level)
        plan_content(level, groups)
        plan_mission_numbers(level, groups)
    return levels


def level_note(level):
    tags = {1: " first race lessons", 2: " second race lessons"}
    return (f"{level.model} on the {level.road.title} ({level.scenery}){tags.get(level.number, '')}"
            .replace(",", ""))


def game_level_table(levels):
    table = Table("GameLevelData", ["Note", "Content", "UseTime", "CircleCount", "OpponentList",
                                    "GameLevelModel", "SceneType", "RoadModelName",
                                    "RoadPointID"])
    for level in levels:
        table.add(level.number, level_note(level), level.content, level.use_time, level.laps,
                  level.opponents, level.model, level.scenery, level.road.model_name,
                  str(level.road.id))
    return table


FRUIT_DROPS = [("Apple", "Pear", "Banana"), ("Banana", "Grape", "Ginseng"),
               ("Grape", "Ginseng", "Ganoderma")]
SPEED_ITEMS = ("SpeedUp", "FlyBomb", "ProtectShield")


def star_awards(n):
    coins1 = 100 + 10 * n
    coins2 = 150 + 15 * n
    jewels3 = 2 + n // 5
    item2 = SPEED_ITEMS[n % 3]
    item3 = SPEED_ITEMS[(n + 1) % 3]
    one = [f"{reward_id('Coin')}={coins1}"]
    if n % 5 == 0:
        one.append(f"{reward_id('Strength')}=2")
    two = [f"{reward_id('Coin')}={coins2}", f"{reward_id(item2)}=1"]
    three = [f"{reward_id('Jewel')}={jewels3}", f"{reward_id(item3)}=2"]
    return ["|".join(one), "|".join(two), "|".join(three)]


def ahead_distance(level):
    return float(100 + round(10 * progress(level.number)) * 10)


def level_table(levels):
    table = Table("LevelData", [
        "DropItemRewardIdList", "DropItemRewardIdListCount", "MissionIdList", "MissionNumList",
        "LevelAward1Star", "LevelAward2Star", "LevelAward3Star", "LevelIcon", "AheadDis",
        "LastDis"])
    for level in levels:
        n = level.number
        drops = FRUIT_DROPS[min(2, (n - 1) * 3 // MAX_LEVEL)]
        # The race drops between 1 and count - 1 of each (the count itself is never drawn).
        counts = [4 if ITEM_TYPES[d] <= ITEM_TYPES["Grape"] else 3 for d in drops]
        awards = star_awards(n)
        ahead = ahead_distance(level)
        table.add(n, [reward_id(d) for d in drops], counts,
                  [mission_id(k) for k in level.missions], level.mission_numbers,
                  awards[0], awards[1], awards[2],
                  f"head_{HERO_BY_TYPE[level.rival_type]['key']}", ahead, ahead)
    return table


# ---------------------------------------------------------------------------------------------
# Endless mode
# ---------------------------------------------------------------------------------------------

ENDLESS_ROADS = (1, 3, 5, 6)
ENDLESS_GROUPS = [START_GROUP, 100, 200, 110, 300, 501, 120, 203, 104, 302, 130, 503, 111,
                  202, 610, 301, 105, 500, 131, 204, 113, 300, 121, 504, 102, 112, 502]
ENDLESS_REWARD_DISTANCE = (500, 1000, 2000, 3500, 5000, 8000, 12000)
ENDLESS_REWARD_JEWELS = (1, 2, 3, 5, 8, 12, 20)


def endless_tables():
    paths = Table("WuJingScenepathData",
                  ["SceneName", "PathModelName", "PathId", "InitTime", "ReduceTime", "MinTime"])
    for row, road_id in enumerate(ENDLESS_ROADS, start=1):
        road = ROAD_BY_ID[road_id]
        first_lap = round_up(road.length / 52.0 * 1.5 + 5.0, 5)
        floor_lap = round_up(road.length / 60.0 * 1.1, 1)
        shrink = round((first_lap - floor_lap) / 6.0, 1)
        paths.add(row, road.sceneries[0], road.model_name, road.id, float(first_lap),
                  shrink, float(floor_lap))
    config = Table("WuJingConfigData", ["IDList", "RewardDis", "RewardJewelCount"])
    config.add(1, ENDLESS_GROUPS, ENDLESS_REWARD_DISTANCE, ENDLESS_REWARD_JEWELS)
    return paths, config


# ---------------------------------------------------------------------------------------------
# Progression: achievements, daily missions, sign-in, lucky wheel, gifts
# ---------------------------------------------------------------------------------------------

# (check type, cumulative, title, icon, description with {n}, targets, coins, jewels)
ACHIEVEMENTS = [
    ("CollectCoin_Total", True, "Coin Collector", "achieve_coin", "Collect {n} coins",
     (5000, 20000, 100000), (500, 1500, 4000), (5, 10, 20)),
    ("CollectJewel_Total", True, "Jewel Hunter", "achieve_jewel", "Collect {n} jewels",
     (50, 200, 500), (500, 1500, 4000), (5, 10, 20)),
    ("UsePropCount_Total", True, "Item Expert", "achieve_item", "Use {n} items in won races",
     (20, 100, 300), (400, 1200, 3000), (3, 8, 15)),
    ("Role_Count_Total", False, "Best Friends", "achieve_friends", "Have {n} heroes",
     (2, 3, 5), (500, 1500, 4000), (5, 10, 30)),
    ("AnyRole_Level", False, "Power Up", "achieve_upgrade", "Get a hero to level {n}",
     (3, 4, 5), (500, 1500, 4000), (5, 10, 20)),
    ("Level_Star_Count_Total", False, "Star Catcher", "achieve_star", "Earn {n} stars",
     (15, 60, 120), (600, 2000, 5000), (5, 15, 30)),
    ("Level_Count", False, "Explorer", "achieve_level", "Reach race {n}",
     (10, 25, 40), (600, 2000, 5000), (5, 15, 30)),
    ("WinCountTotal", True, "Winner", "achieve_win", "Win {n} races",
     (10, 50, 150), (500, 1500, 4000), (5, 10, 20)),
    ("WeedoutWinCount", True, "Last One Standing", "achieve_weedout",
     "Win {n} knockout races", (3, 10, 30), (400, 1200, 3000), (3, 8, 15)),
    ("RankWinCount", True, "Podium Star", "achieve_rank", "Win {n} place races",
     (5, 20, 50), (400, 1200, 3000), (3, 8, 15)),
    ("LimitTimeWinCount", True, "Beat the Clock", "achieve_time", "Win {n} races against time",
     (3, 10, 30), (400, 1200, 3000), (3, 8, 15)),
    ("DealMeatWinCount", True, "Duel Champion", "achieve_duel", "Win {n} duels",
     (3, 10, 30), (400, 1200, 3000), (3, 8, 15)),
]
STEP_NAMES = ("I", "II", "III")


def achievement_table():
    table = Table("AchievementData", ["TitleName", "IconName", "Desc", "CheckType",
                                      "IsCumulative", "Level", "TargetNum", "RewardId",
                                      "RewardCount"])
    row = 1
    for check, cumulative, title, icon, desc, targets, coins, jewels in ACHIEVEMENTS:
        for step in range(3):
            # Coins first, jewels second: the achievement screen shows them in that order.
            table.add(row, f"{title} {STEP_NAMES[step]}", icon, desc.format(n=targets[step]),
                      ACHIEVEMENT_TYPES[check], cumulative, step + 1, targets[step],
                      [reward_id("Coin"), reward_id("Jewel")], [coins[step], jewels[step]])
            row += 1
    return table


# Rows 1, 3 and 5 each start a chain of one kind with rising targets.
DAILY_MISSIONS = [
    ("Item Fun", "Use 5 items in races", "UseProp", 5, (1, 300), "daily_item"),
    ("Item Master", "Use 15 items in races", "UseProp", 15, (2, 5), "daily_item"),
    ("Endless Run", "Finish 1 endless run", "ClassModel", 1, (1, 300), "daily_endless"),
    ("Endless Hero", "Finish 3 endless runs", "ClassModel", 3, (2, 5), "daily_endless"),
    ("Winner", "Win 2 races", "LevelModel", 2, (1, 400), "daily_win"),
    ("Champion", "Win 5 races", "LevelModel", 5, (2, 8), "daily_win"),
    ("Superstar", "Win 10 races", "LevelModel", 10, (2, 15), "daily_win"),
]


def daily_mission_table():
    table = Table("DailyMissionData", ["missionName", "missionDes", "missionType",
                                       "missonTarget", "missionReward", "missionIcon"])
    for row, (name, desc, kind, target, (reward_type, count), icon) in enumerate(
            DAILY_MISSIONS, start=1):
        if kind not in DAILY_MISSION_TYPES:
            raise ValueError(f"DailyMissionData {row}: {kind} is not a daily mission kind")
        # missionReward: 1 = coins, anything else = jewels, then the count.
        table.add(row, name, desc, kind, target, f"{reward_type}*{count}", icon)
    starts = [i + 1 for i in range(len(DAILY_MISSIONS))
              if i == 0 or DAILY_MISSIONS[i][2] != DAILY_MISSIONS[i - 1][2]]
    if starts[:3] != [1, 3, 5] or len(starts) != 3:
        raise ValueError(f"DailyMissionData: chains must start at rows 1, 3 and 5, not {starts}")
    return table


# A day's entries: a reward id, or "character^reward" (the character when none of its type is
# owned yet, else the reward).
SIGN_IN_DAYS = [
    (["1"], [500]),
    (["1", "3"], [800, 2]),
    (["7", "1"], [2, 1000]),
    (["2", "6"], [10, 2]),
    (["5", "1"], [2, 1500]),
    (["2", "3"], [20, 5]),
    ([f"{hero_id(2, 1)}^2", "1", "7"], [30, 3000, 3]),
]


def sign_in_table():
    table = Table("SignInData", ["RewardId", "RewardCount"])
    for day, (ids, counts) in enumerate(SIGN_IN_DAYS, start=1):
        table.add(day, ids, counts)
    return table


WHEEL_PRIZES = [("Coin", 500), ("SpeedUp", 1), ("Jewel", 5), ("ProtectShield", 1),
                ("Coin", 1500), ("FlyBomb", 1), ("Strength", 3), ("Jewel", 20)]


def turnplate_table():
    table = Table("TurnplateData", ["ItemType", "AwardCount", "SpriteName"])
    icons = {item_type: icon for item_type, _, icon in REWARDS}
    for row, (item_type, count) in enumerate(WHEEL_PRIZES, start=1):
        table.add(row, item_type, count, icons[item_type])
    return table


def common_gift_award_table():
    table = Table("CommonGiftAwardData", ["RewardId", "RewardCount"])
    table.add(1, [reward_id("Coin"), reward_id("Jewel"), reward_id("SpeedUp")], [2000, 10, 2])
    return table


# ---------------------------------------------------------------------------------------------
# Menu tables: shop, energy, in-race prices, fruit exchange, tutorial bubbles, activities
# ---------------------------------------------------------------------------------------------

# Row 3 is the permanent double-coin card (the shop treats row 3 that way).
SHOP_ROWS = [("CoinGift", "shop_coin"), ("JewelGift", "shop_jewel"),
             ("MultiCoin", "shop_doublecoin"), ("PowerGift", "shop_energy")]


def shop_table():
    table = Table("ShopData", ["PayJsonType", "GiftIcon"])
    for row, (pay_type, icon) in enumerate(SHOP_ROWS, start=1):
        table.add(row, pay_type, icon)
    return table


def strength_table():
    table = Table("StrengthData", ["Count", "CostCount", "TypeName", "ItemType"])
    table.add(1, 5, 500, "coin_icon", "Coin")
    table.add(2, 10, 10, "jewel_icon", "Jewel")
    table.add(3, 30, 25, "jewel_icon", "Jewel")
    return table


def buy_skill_table():
    table = Table("BuySkillData", ["BuyType", "Cost"])
    table.add(ITEM_TYPES["FlyBomb"], "Jewel", "8")
    table.add(ITEM_TYPES["ProtectShield"], "Jewel", "6")
    table.add(ITEM_TYPES["SpeedUp"], "Jewel", "5")
    return table


CONVERSIONS = [("SpeedUp", "Apple", "Speed Up", 10), ("ProtectShield", "Pear", "Shield", 10),
               ("FlyBomb", "Banana", "Fly Bombs", 10), ("Strength", "Grape", "Energy", 8),
               ("Jewel", "Ginseng", "Jewels", 6), ("Jewel", "Ganoderma", "Jewels", 4)]


def convert_center_table():
    table = Table("ConvertCenterData", ["TargetItemType", "ItemType", "TargetName", "TargetIcon",
                                        "MaterialIcon", "MaterialCount"])
    icons = {item_type: icon for item_type, _, icon in REWARDS}
    for row, (target, fruit, name, count) in enumerate(CONVERSIONS, start=1):
        table.add(row, target, fruit, name, icons[target], icons[fruit], count)
    return table


# Bubble id: (text, x, y, bubble x scale: -1 mirrors the bubble to point the other way).
GUIDE_TEXTS = {
    1: ("Tap Start to begin your race!", 180, -40, -1),
    2: ("Upgrade your hero to go faster!", -160, -120, 1),
    3: ("Tap here to pick a race!", 160, -110, -1),
    4: ("Tap Upgrade for more speed!", 150, -150, -1),
    5: ("Out of time? Tap here to keep racing!", 150, -80, -1),
    6: ("Great job! Tap here for the next race!", 160, -100, -1),
    7: ("Tap here to go back.", -160, 120, 1),
    8: ("Hold this button to steer left!", -150, -60, 1),
    9: ("Hold this button to steer right!", 150, -60, -1),
    10: ("Tap here to use your item!", 150, -40, -1),
    11: ("Tap here to fire fly bombs!", 120, 40, -1),
    12: ("Tap here for a super speed boost!", 120, 40, -1),
    13: ("Grab coins and item boxes on the road!", 0, 120, 1),
    14: ("Meet a new hero! Tap to look.", -150, 40, 1),
    15: ("You have an item! Tap to use it!", 150, -40, -1),
}


def guide_text_table():
    table = Table("GuideTextData", ["Text", "Position", "XScale"])
    for row, (text, x, y, scale) in GUIDE_TEXTS.items():
        # The first of the four pieces is not read; the rest are x, y and z.
        table.add(row, text, f"0*{num(x)}*{num(y)}*0", float(scale))
    return table


ACTIVITIES = [
    ("Lucky Eggs", "activity_egg", "Smash an egg and find a prize!", "SmashEgg"),
    ("Lucky Numbers", "activity_numbers", "Roll the lucky numbers for gifts!", "LuckyNumbers"),
    ("Race Points", "activity_points", "Win races to fill your points bar!",
     "GamePlayingActivity"),
    ("Level Prizes", "activity_levels", "Reach new races to open prizes!", "ClearanceRedPaper"),
    ("Fruit Swap", "activity_fruit", "Swap your fruit for cool items!", "ConvertCenter"),
    ("Egg Swap", "activity_exchange", "Trade color eggs for gifts!", "ExchangeActivity"),
]


def activity_table():
    table = Table("ActivityData", ["Title", "IconName", "Desc", "SceneModuleType"])
    for row, (title, icon, desc, module) in enumerate(ACTIVITIES, start=1):
        table.add(row, title, icon, desc, module)
    return table


def clearance_red_paper_table():
    table = Table("ClearanceRedPaperData", ["TargetLevel", "AwardType", "AwardCount"])
    for row, (level, coins, jewels) in enumerate(
            [(5, 500, 5), (10, 1000, 10), (20, 2000, 15), (30, 3000, 20), (40, 5000, 40)],
            start=1):
        table.add(row, str(level), [reward_id("Coin"), reward_id("Jewel")], [coins, jewels])
    return table


def lucky_numbers_table():
    table = Table("LuckyNumbersData", ["AwardType", "AwardCount", "Desc", "LuckyNumbersType"])
    rows = [(reward_id("Coin"), 300, "Roll a one"), (reward_id("Jewel"), 5, "Roll a six"),
            (reward_id("SpeedUp"), 2, "Roll an eight"),
            (reward_id("Jewel"), 20, "Roll one then six then eight")]
    for row, ((award, count, desc), kind) in enumerate(zip(rows, LUCKY_NUMBERS_TYPES), start=1):
        table.add(row, award, count, desc, kind)
    return table


def game_playing_activity_table():
    table = Table("GamePlayingActivityData", ["AwardType", "AwardCount", "Score"])
    stages = [("Coin", 500, 1000), ("SpeedUp", 2, 3000), ("Jewel", 5, 6000),
              ("FlyBomb", 3, 10000), ("Jewel", 15, 20000)]
    for row, (item_type, count, score) in enumerate(stages, start=1):
        table.add(row, reward_id(item_type), count, score)
    return table


# ---------------------------------------------------------------------------------------------
# Catalogues that no game rule reads yet
# ---------------------------------------------------------------------------------------------

def item_table(groups):
    """The road item templates the item groups use, with the effect row each one carries."""
    table = Table("ItemData", ["Name", "PrefabName", "PropConfigId", "Desc"])
    rows = [("Coin", COIN, COIN_ROW, "A coin"),
            ("Big coin", BIG_COIN, COIN_ROW, "A coin with a louder chime"),
            ("Item box", BOX, 0, "Gives an item (its own kind or a random one); back 3 seconds later"),
            ("Speed strip", STRIP, PROP_TYPES["SpeedAdd"], "A short speed boost"),
            ("Tutorial marker", GUIDE, 0, "Pauses the first races to show a lesson"),
            ("Gift pack", GIFT, 0, "Opens the in-race gift offer"),
            ("Colour egg", EGG, 0, "An egg of the exchange activity")]
    rows += [(f"Slow car {i + 1}", name, TRAFFIC_CAR_ROW, "Knock it out for a coin")
             for i, name in enumerate(TRAFFIC)]
    used = {name for group in groups.values() for name, _, _ in group.parsed()}
    listed = {prefab for _, prefab, _, _ in rows}
    if used - listed:
        raise ValueError(f"ItemData: templates {sorted(used - listed)} are used but not listed")
    for row, values in enumerate(rows, start=1):
        table.add(row, *values)
    return table


def model_animation_table():
    """The driver's and the robot's animator triggers and how long each clip plays."""
    table = Table("ModelAnimationData", ["Owner", "StateName", "TriggerName", "Duration"])
    rows = [
        ("Driver", "Sitting", "SittingTrigger", 1.0), ("Driver", "Show1", "ShowTrigger1", 2.0),
        ("Driver", "Show2", "ShowTrigger2", 2.0), ("Driver", "LeftMove", "LeftMoveTrigger", 0.3),
        ("Driver", "LeftMoveBack", "LeftMoveBackTrigger", 0.3),
        ("Driver", "RightMove", "RightMoveTrigger", 0.3),
        ("Driver", "RightMoveBack", "RightMoveBackTrigger", 0.3),
        ("Driver", "SpeedUp", "SpeedUpTrigger", 0.5),
        ("Driver", "jiasuback", "SpeedUpBackTrigger", 0.5),
        ("Driver", "PettyAction", "PettyActionTrigger", 1.5),
        ("Driver", "Crash", "CrashTrigger", 0.8), ("Driver", "Win", "WinTrigger", 2.0),
        ("Driver", "Fail", "FailTrigger", 2.0), ("Driver", "Attack1", "Attack1Trigger", 0.6),
        ("Driver", "Attack2", "Attack2Trigger", 0.6), ("Driver", "Attack3", "Attack3Trigger", 0.8),
        ("Robot", "Idle", "IdleTrigger", 1.5), ("Robot", "Show", "ShowTrigger", 2.0),
        ("Robot", "Open", "OpenTrigger", 0.8), ("Robot", "LeftMove", "LeftMoveTrigger", 0.3),
        ("Robot", "LeftMoveBack", "LeftMoveBackTrigger", 0.3),
        ("Robot", "RightMove", "RightMoveTrigger", 0.3),
        ("Robot", "RightMoveBack", "RightMoveBackTrigger", 0.3),
        ("Robot", "Attack", "AttackTrigger", 1.0), ("Robot", "BeAttack", "BeAttackTrigger", 0.6),
        ("Robot", "Fail", "FailTrigger", 1.5),
    ]
    for row, (owner, state, trigger, seconds) in enumerate(rows, start=1):
        table.add(row, owner, state, trigger, seconds)
    return table


def phone_number_table():
    """Made-up, half-hidden numbers for the prize winners' ticker of the online activities."""
    table = Table("RandomPhoneNumData", ["PhoneNum"], "RandomPhoneNumData/PhoneNumData.csv")
    rng = random.Random(2024)
    for row in range(1, 31):
        table.add(row, f"1{rng.choice('3589')}{rng.randrange(10)}****{rng.randrange(10000):04d}")
    return table


# ---------------------------------------------------------------------------------------------
# Cross-checks: every id named exists and every paired list pairs up
# ---------------------------------------------------------------------------------------------

def check_references(t, groups, levels):
    problems = []

    def fail(table, row, column, message):
        problems.append(f"{table}: row {row}, column {column}: {message}")

    rewards = t["RewardData"].rows
    for table_name in ("LevelData", "GameLevelData", "ShopData", "TurnplateData",
                       "WuJingScenepathData", "SignInData", "AchievementData",
                       "DailyMissionData"):
        ids = list(t[table_name].rows)
        if ids != list(range(1, len(ids) + 1)):
            fail(table_name, "-", "Id", "rows must be numbered 1, 2, 3 ... without gaps")
    for row_id, row in t["GameLevelData"].rows.items():
        for g in split_list(row["Content"]):
            if int(g) not in groups:
                fail("GameLevelData", row_id, "Content", f"no item group {g}")
        for o in split_list(row["OpponentList"]):
            if int(o) not in t["ModelData"].rows:
                fail("GameLevelData", row_id, "OpponentList", f"no character {o}")
        if int(row["RoadPointID"]) not in t["RoadData"].rows:
            fail("GameLevelData", row_id, "RoadPointID", "no such road")
        if row["RoadModelName"] != f"Road_{row['RoadPointID']}":
            fail("GameLevelData", row_id, "RoadModelName", "must name the road of RoadPointID")
        if row["GameLevelModel"] not in LEVEL_MODELS:
            fail("GameLevelData", row_id, "GameLevelModel", "unknown level model")
    for row_id, row in t["LevelData"].rows.items():
        for ids_col, nums_col, target in (("DropItemRewardIdList", "DropItemRewardIdListCount",
                                           rewards),
                                          ("MissionIdList", "MissionNumList",
                                           t["MissionData"].rows)):
            ids, counts = split_list(row[ids_col]), split_list(row[nums_col])
            if len(ids) != len(counts):
                fail("LevelData", row_id, nums_col, f"{len(counts)} numbers for {len(ids)} ids")
            for i in ids:
                if int(i) not in target:
                    fail("LevelData", row_id, ids_col, f"no row {i}")
        if len(split_list(row["MissionIdList"])) != 3 or len(split_list(
                row["DropItemRewardIdList"])) != 3:
            fail("LevelData", row_id, "MissionIdList", "the level card shows 3 missions, 3 drops")
        for stars in (1, 2, 3):
            for pair in split_list(row[f"LevelAward{stars}Star"]):
                rid, count = pair.split("=")
                if int(rid) not in rewards or int(count) <= 0:
                    fail("LevelData", row_id, f"LevelAward{stars}Star", f"bad reward {pair}")
    for row_id, row in t["AchievementData"].rows.items():
        ids, counts = split_list(row["RewardId"]), split_list(row["RewardCount"])
        if len(ids) != len(counts) or any(int(i) not in rewards for i in ids):
            fail("AchievementData", row_id, "RewardId", "rewards and counts must pair up")
    for row_id, row in t["SignInData"].rows.items():
        ids, counts = split_list(row["RewardId"]), split_list(row["RewardCount"])
        if len(ids) != len(counts):
            fail("SignInData", row_id, "RewardCount", "one count per reward")
        for entry_text in ids:
            parts = entry_text.split("^")
            if int(parts[-1]) not in rewards or (len(parts) == 2 and int(parts[0]) not in
                                                   t["ModelData"].rows):
                fail("SignInData", row_id, "RewardId", f"bad entry {entry_text}")
    for table_name, id_col, count_col in (("CommonGiftAwardData", "RewardId", "RewardCount"),
                                          ("ClearanceRedPaperData", "AwardType", "AwardCount")):
        for row_id, row in t[table_name].rows.items():
            ids, counts = split_list(row[id_col]), split_list(row[count_col])
            if len(ids) != len(counts) or any(int(i.split("*")[0]) not in rewards for i in ids):
                fail(table_name, row_id, id_col, "rewards and counts must pair up")
    for row_id, row in t["WuJingScenepathData"].rows.items():
        if int(row["PathId"]) not in t["RoadData"].rows:
            fail("WuJingScenepathData", row_id, "PathId", "no such road")
    config = t["WuJingConfigData"].rows[1]
    if any(int(g) not in groups for g in split_list(config["IDList"])):
        fail("WuJingConfigData", 1, "IDList", "unknown item group")
    dis = [int(v) for v in split_list(config["RewardDis"])]
    if dis != sorted(dis) or len(dis) != len(split_list(config["RewardJewelCount"])):
        fail("WuJingConfigData", 1, "RewardDis", "ascending, one jewel count per distance")
    for row_id, row in t["ShopData"].rows.items():
        if row["PayJsonType"] not in PAY_TYPES:
            fail("ShopData", row_id, "PayJsonType", "unknown gift offer")
    for row_id, row in t["ActivityData"].rows.items():
        if row["SceneModuleType"] not in ACTIVITY_MODULES:
            fail("ActivityData", row_id, "SceneModuleType", "not an activity screen")
    item_type_columns = {"ModelData": ["UpgradeCostType"], "RewardData": ["ItemType"],
                         "TurnplateData": ["ItemType"], "StrengthData": ["ItemType"],
                         "BuySkillData": ["BuyType"],
                         "ConvertCenterData": ["TargetItemType", "ItemType"]}
    for table_name, columns in item_type_columns.items():
        for row_id, row in t[table_name].rows.items():
            for column in columns:
                if row[column] not in ITEM_TYPES:
                    fail(table_name, row_id, column, f"unknown item type {row[column]}")
    for kind in PROP_TYPES.values():
        if kind not in t["PropConfigData"].rows:
            fail("PropConfigData", kind, "Id", "every item kind needs its row")
    for t_ in HERO_BY_TYPE:
        for level in range(1, HERO_LEVELS + 1):
            if hero_id(t_, level) not in t["ModelData"].rows:
                fail("ModelData", hero_id(t_, level), "Id", "five rows per character")
    if len(t["AchievementData"].rows) != 36:
        fail("AchievementData", "-", "Id", "12 lines of 3 steps")
    if INSERT_GROUP not in groups:
        fail("ItemGroupData", INSERT_GROUP, "Content", "the inserted bonus group must exist")
    for level in levels:
        if len(level.content) < 2:
            fail("GameLevelData", level.number, "Content", "at least two groups are needed")
        covered = level.content_length / level.road.length
        if not 0.95 <= covered <= 1.05:
            fail("GameLevelData", level.number, "Content",
                 f"groups cover {covered:.0%} of a lap (aim for one lap)")
    return problems


def check_balance(levels):
    problems = []
    slowest_first = min(run_speed(t, 1) for t in HERO_BY_TYPE)
    fastest_first = max(run_speed(t, 1) for t in HERO_BY_TYPE)
    if not fastest_first < min(run_speed(t, 3) for t in HERO_BY_TYPE):
        problems.append("ModelData: the fastest level-1 hero must be slower than every level 3")
    for hero in HEROES:
        speeds = hero["speed"]
        if any(b - a < 3.5 for a, b in zip(speeds, speeds[1:])):
            problems.append(f"ModelData: {hero['name']} must get clearly faster every level")
        for currency in ("Coin", "Jewel"):
            prices = [c for kind, c in hero["cost"] if kind == currency]
            if prices != sorted(prices):
                problems.append(f"ModelData: {hero['name']}'s {currency} prices must grow")
    first = levels[0]
    if max(opponent_speed(o // 100, o % 100) for o in first.opponents) >= slowest_first:
        problems.append("GameLevelData 1: every rival must be slower than the slowest hero")
    return problems


# ---------------------------------------------------------------------------------------------
# Main
# ---------------------------------------------------------------------------------------------

def main():
    build_roads()
    groups = build_groups()
    levels = build_levels(groups)
    paths, config = endless_tables()
    tables = [
        road_table(), model_table(), reward_table(), prop_table(), item_group_table(groups),
        mission_table(), game_level_table(levels), level_table(levels), paths, config,
        achievement_table(), daily_mission_table(), sign_in_table(), turnplate_table(),
        common_gift_award_table(), shop_table(), strength_table(), buy_skill_table(),
        convert_center_table(), guide_text_table(), activity_table(),
        clearance_red_paper_table(), lucky_numbers_table(), game_playing_activity_table(),
        item_table(groups), model_animation_table(), phone_number_table(),
    ]
    by_name = {table.name: table for table in tables}
    problems = check_references(by_name, groups, levels) + check_balance(levels)
    if problems:
        print("\n".join(problems), file=sys.stderr)
        raise SystemExit(f"{len(problems)} problem(s): nothing was written")
    for table in tables:
        table.write()

    print("Road loops (smoothed as the game smooths them):")
    for road in ROADS:
        bridge = (f", bridge headroom {road.bridge_headroom:.1f}" if road.bridge_headroom
                  else "")
        print(f"  {road.model_name:7s} {road.title:30s} {len(road.points):3d} points, "
              f"length {road.length:7.1f}, tightest bend radius {road.min_radius:6.1f}, "
              f"side clearance {road.side_clearance:6.1f}, steepest {road.max_slope:.1%}"
              f"{bridge}")
    print("Levels:")
    for level in levels:
        lap = level.road.length / level.speed
        print(f"  {level.number:2d} {level.model:9s} {level.road.model_name} {level.scenery:7s} "
              f"laps {level.laps} use {level.use_time:3d}s (lap {lap:4.1f}s) rivals "
              f"{'|'.join(map(str, level.opponents)):23s} missions "
              f"{list(zip(level.missions, level.mission_numbers))} passes {level.available}")
    print(f"Wrote {len(tables)} tables to {DATA_DIR.relative_to(ROOT)}/")


if __name__ == "__main__":
    main()
