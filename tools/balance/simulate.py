#!/usr/bin/env python3
"""Plays a rough first session on the tables of data/assets/ and prints how it goes.

A busy but plain player: merges whatever pairs appear, keeps the flight slots full of the best
planes, buys the affordable shop plane that earns the most per coin, taps the get-reward button while idle
and throws the weakest plane away when the board is full. Once coins pile up it trades some for
coca (10,000 coins each) and buys the earnings levels with it, and it buys the discount levels
when they cost little against its coins. Laps are averaged into a steady income. No boosts, ads,
wheel, bonus or diamonds. Standard library only.

    python3 tools/balance/simulate.py [--minutes 60] [--seed 1] [--markdown]
"""
import argparse
import json
import os
import random

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "data", "assets")
SUFFIX = None


def load(name, field):
    with open(os.path.join(ASSETS, name), encoding="utf-8") as f:
        return json.load(f)[field]


def amount(value, unit):
    return value * 1000.0 ** unit


def text(x):
    unit = 0
    while x >= 1000:
        x /= 1000
        unit += 1
    if unit == 0:
        return "%d" % round(x)
    return "%.3g%s" % (x, SUFFIX[min(unit, len(SUFFIX)) - 1])


def draw_box(table, level, rng):
    """The gift-box draw of the game: the player's row, else the highest row below, else 1."""
    highest = None
    for row in table:
        if row["Level"] == level:
            total = sum(d["Percent"] for d in row["Details"])
            b = rng.randrange(total) if total > 0 else 0
            run = 0
            for d in row["Details"]:
                run += d["Percent"]
                if b < run:
                    return d["ItemLevel"]
        if highest is None or row["Level"] > highest["Level"]:
            highest = row
    if highest is None or highest["Level"] >= level:
        return 1
    total = sum(d["Percent"] for d in highest["Details"])
    b = rng.randrange(total) if total > 0 else 0
    run = 0
    for d in highest["Details"]:
        run += d["Percent"]
        if b < run:
            return d["ItemLevel"]
    return 1


class Session:
    ACTION = 1.0       # seconds per player action (a drag, a tap)
    BOX_WAIT = 8.0     # the get-reward bar
    REWARD_TIMES = 10  # merge reward: income x 10, one merge in twenty
    COCA_RATE = 10000.0
    COCA_FROM = 200000.0  # coins from which some are traded for coca

    def __init__(self, seed):
        self.planes = {d["Level"]: d for d in load("item_node_group_data.json", "_ItemNodeDatas")}
        self.levels = {r["Level"]: r for r in load("level_data.json", "_LevelProperties")}
        self.touch_box = load("random_touch_box.json", "_RewardProperties")
        self.max_plane = max(self.planes)
        self.max_level = max(self.levels)
        self.rng = random.Random(seed)
        self.t = 0.0
        self.coins = 0.0
        self.level, self.exp = 1, 0
        self.unlocked = 1
        self.board = []   # plane levels standing on the board
        self.flying = []  # plane levels flying (their cells stay taken)
        self.bought = {}
        self.box_wait = self.BOX_WAIT
        self.merges = self.boxes = self.purchases = self.discards = 0
        self.coca = 0.0
        self.exchanges = 0
        equipment = load("equipment_group_data.json", "_EquipmentData")
        self.equipment = {a: sorted((e for e in equipment if e["AbilityId"] == a), key=lambda e: e["Level"])
                          for a in ("IncreaseEarnCoins", "DiscountBuy")}
        self.owned = {"IncreaseEarnCoins": 0, "DiscountBuy": 0}
        self.level_times = {1: 0.0}
        self.plane_times = {1: 0.0}

    def row(self):
        return self.levels.get(self.level, self.levels[self.max_level])

    def free_cells(self):
        return self.row()["MaxItem"] - len(self.board) - len(self.flying)

    def percent(self, ability):
        owned = self.owned[ability]
        return self.equipment[ability][owned - 1]["Value"] if owned else 0.0

    def income(self):
        raw = sum(amount(self.planes[lv]["ProfitPerSec"], self.planes[lv]["ProfitPerSecUnit"]) for lv in self.flying)
        return raw * (1 + self.percent("IncreaseEarnCoins"))

    def price(self, lv):
        d = self.planes[lv]
        return (amount(d["Prices"], d["PricesUnit"]) * (1 - self.percent("DiscountBuy")) *
                d["PricesCoefficient"] ** self.bought.get(lv, 0))

    def next_equipment(self, ability):
        rows = self.equipment[ability]
        return rows[self.owned[ability]] if self.owned[ability] < len(rows) else None

    def equip(self):
        """One equipment step: buy a level the balance pays, or trade coins for coca."""
        earn = self.next_equipment("IncreaseEarnCoins")
        if earn and self.coca >= amount(earn["Price"], earn["PriceUnit"]):
            self.coca -= amount(earn["Price"], earn["PriceUnit"])
            self.owned["IncreaseEarnCoins"] += 1
            return True
        discount = self.next_equipment("DiscountBuy")
        if discount and self.coins >= 4 * amount(discount["Price"], discount["PriceUnit"]):
            self.coins -= amount(discount["Price"], discount["PriceUnit"])
            self.owned["DiscountBuy"] += 1
            return True
        if earn and self.coins >= self.COCA_FROM:
            # One exchange of what the next level still needs, keeping half the threshold.
            need = amount(earn["Price"], earn["PriceUnit"]) - self.coca
            if self.coins - need * self.COCA_RATE >= self.COCA_FROM / 2:
                self.coins -= need * self.COCA_RATE
                self.coca += need
                self.exchanges += 1
                return True
        return False

    def shop_choice(self):
        top = self.planes.get(self.unlocked, self.planes[self.max_plane])["BuyFromLevel"]
        options = [lv for lv in self.planes
                   if lv <= top and self.planes[lv]["CurrencyId"] == "Cash" and self.price(lv) <= self.coins]
        if not options:
            return None
        return max(options, key=lambda lv: amount(self.planes[lv]["ProfitPerSec"], self.planes[lv]["ProfitPerSecUnit"]) / self.price(lv))

    def add_exp(self, e):
        if self.level == self.max_level:
            return
        self.exp += e
        need = self.levels.get(self.level, {"LevelUpExp": -1})["LevelUpExp"]
        if self.exp >= need:
            self.exp -= need
            self.level = min(self.level + 1, self.max_level)
            self.level_times[self.level] = self.t

    def merge(self, lv):
        self.board.remove(lv)
        self.board.remove(lv)
        self.board.append(lv + 1)
        self.merges += 1
        self.add_exp(self.planes[lv + 1]["Exp"])
        if lv + 1 > self.unlocked:
            self.unlocked = lv + 1
            self.plane_times.setdefault(lv + 1, self.t)
        if self.merges % 20 == 0:
            self.coins += self.income() * self.REWARD_TIMES

    def act(self):
        """One player action, the most useful first."""
        counts = {}
        for lv in self.board:
            counts[lv] = counts.get(lv, 0) + 1
        pairs = [lv for lv, n in counts.items() if n >= 2 and lv < self.max_plane]
        if pairs:
            return self.merge(max(pairs))
        for lv in sorted(set(self.board), reverse=True):
            if lv in self.flying and lv < self.max_plane:  # call the flying twin home to merge
                self.flying.remove(lv)
                self.board.append(lv)
                return
        slots = self.row()["MaxItemInPlay"]
        if self.board and len(self.flying) < slots:
            best = max(self.board)
            self.board.remove(best)
            self.flying.append(best)
            return
        if self.board and self.flying and max(self.board) > min(self.flying):
            low = min(self.flying)
            self.flying.remove(low)
            self.board.append(low)
            return
        choice = self.shop_choice()
        if choice and self.free_cells() > 0:
            self.coins -= self.price(choice)
            self.bought[choice] = self.bought.get(choice, 0) + 1
            self.board.append(choice)
            self.purchases += 1
            return
        if self.equip():
            return
        if self.free_cells() <= 0 and self.board:
            self.board.remove(min(self.board))
            self.discards += 1
            return
        if self.box_wait > 0:
            self.box_wait = max(0.0, self.box_wait - 1)  # a tap shortens the wait by a second
        elif self.free_cells() > 0:
            self.board.append(draw_box(self.touch_box, self.level, self.rng))
            self.boxes += 1
            self.box_wait = self.BOX_WAIT

    def run(self, minutes, checkpoints):
        report = []
        step = self.ACTION
        marks = sorted(checkpoints)
        while self.t < minutes * 60 - 1e-9:
            self.coins += self.income() * step
            self.box_wait = max(0.0, self.box_wait - step)
            self.act()
            self.t += step
            while marks and self.t >= marks[0] * 60 - 1e-9:
                report.append((marks.pop(0), self.level, self.unlocked, self.income(), self.coins, self.merges,
                               self.boxes, self.purchases))
        return report


def main():
    global SUFFIX
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--minutes", type=float, default=60)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--markdown", action="store_true", help="print markdown tables for the README")
    ap.add_argument("--curves", action="store_true", help="print the main curves of the tables instead")
    args = ap.parse_args()
    SUFFIX = [u["Extension"] for u in load("unit.json", "_UnitProperties")]
    if args.curves:
        return curves()
    s = Session(args.seed)
    report = s.run(args.minutes, [1, 2, 3, 5, 10, 15, 20, 30, 40, 50, 60])
    bar = "|" if args.markdown else ""
    print("%s minute %s player level %s best plane %s income/s %s coins %s merges %s boxes %s bought %s" % ((bar,) * 9)
          if args.markdown else "minute  level  plane  income/s     coins        merges   boxes  bought")
    if args.markdown:
        print("|---:|---:|---:|---:|---:|---:|---:|---:|")
    for m, lv, pl, inc, coins, merges, boxes, bought in report:
        if args.markdown:
            print("| %g | %d | %d | %s | %s | %d | %d | %d |" % (m, lv, pl, text(inc), text(coins), merges, boxes, bought))
        else:
            print("%6g  %5d  %5d  %-11s  %-11s  %6d  %6d  %6d" % (m, lv, pl, text(inc), text(coins), merges, boxes, bought))
    firsts = ", ".join("%d at %s" % (lv, clock(t)) for lv, t in sorted(s.level_times.items()) if lv in (2, 3, 4, 5, 10, 15, 20))
    print()
    print("Player levels reached: " + firsts + ".")
    print("Merges: %d (one every %.1f s); boxes %d, purchases %d, discards %d." %
          (s.merges, s.t / max(1, s.merges), s.boxes, s.purchases, s.discards))
    print("Equipment: earnings level %d (+%d %%), discount level %d (-%d %%); %d exchanges." %
          (s.owned["IncreaseEarnCoins"], round(100 * s.percent("IncreaseEarnCoins")), s.owned["DiscountBuy"],
           round(100 * s.percent("DiscountBuy")), s.exchanges))


def curves():
    planes = load("item_node_group_data.json", "_ItemNodeDatas")
    levels = {r["Level"]: r for r in load("level_data.json", "_LevelProperties")}
    print("| level | plane | income/s | lap | coins/lap | price | x/buy | shop up to | exp | player: exp to leave | cells | slots |")
    print("|---:|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
    for d in planes:
        lv = d["Level"]
        if lv not in (1, 2, 3, 4, 5) and lv % 5:
            continue
        p = amount(d["ProfitPerSec"], d["ProfitPerSecUnit"])
        row = levels.get(lv, {})
        print("| %d | %s | %s | %.1f s | %s | %s | %.3f | %d | %d | %s | %s | %s |" % (
            lv, d["Name"], text(p), d["PerCircleTime"], text(p * d["PerCircleTime"]),
            text(amount(d["Prices"], d["PricesUnit"])), d["PricesCoefficient"], d["BuyFromLevel"], d["Exp"],
            row.get("LevelUpExp", "-"), row.get("MaxItem", "-"), row.get("MaxItemInPlay", "-")))


def clock(t):
    return "%d:%02d" % (t // 60, t % 60)


if __name__ == "__main__":
    main()
