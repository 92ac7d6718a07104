#!/usr/bin/env python3
"""Writes the balance and picture tables of data/assets/ from the curves below.

The JSON files are the game's authored data; this script is how we author them, so change the
curves here and rerun it (python3 tools/balance/gen_assets.py), then check the result with
simulate.py. Standard library only.
"""
import colorsys
import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "data", "assets")

PLANE_LEVELS = 40
PLAYER_LEVELS = 40
BOARD_CAPACITY = 16  # the main scene's board is 4 columns x 4 rows

NAMES = [
    "Trainer", "Cub", "Biplane", "Racer", "Seaplane", "Twin Prop", "Stunt Plane", "Twin Boom",
    "Flying Boat", "Transport", "Early Jet", "Sabre", "Twin Tail", "Canard Delta", "Jet Trainer",
    "Delta", "Double Delta", "Business Jet", "Attack Jet", "Swing Wing", "Twin Airliner", "Jumbo",
    "Forward Sweep", "Supersonic Liner", "Spy Jet", "Stealth Fighter", "Facet", "Flying Wing",
    "Waverider", "Rocket Plane", "Space Shuttle", "Launch Stack", "Star Fighter", "Halo Ship",
    "Twin Hull Cruiser", "Saucer", "Mothersaucer", "Crescent", "Golden Mothership", "Legend",
]
assert len(NAMES) == PLANE_LEVELS

SUFFIXES = ["K", "M", "B", "T"] + [a + b for a in "abcdefghij" for b in "abcdefghijklmnopqrstuvwxyz"][:52]

# --- Plane curves -------------------------------------------------------------------------------
PROFIT_BASE = 1.0      # coins per second of a level-1 plane
PROFIT_GROWTH = 2.2    # each level earns this many times the one below (a merge pays g/2 > 1)
PRICE_BASE = 50.0      # shop price of a level-1 plane
PRICE_GROWTH = 2.65    # each level costs this many times the one below
SHOP_LAG = 4           # the shop sells for coins up to this many levels below the best plane


def profit(level):
    return PROFIT_BASE * PROFIT_GROWTH ** (level - 1)


def price(level):
    return PRICE_BASE * PRICE_GROWTH ** (level - 1)


def lap_time(level):
    # Higher planes fly faster laps: 12 s at level 1 down to 6 s at level 40.
    return round(12.0 - 6.0 * (level - 1) / (PLANE_LEVELS - 1), 1)


def exp(level):
    # Experience of the merge that makes this level.
    return int(round(2 + 1.5 * (level - 1) + 1.13 ** level))


def price_coefficient(level):
    return round(1.18 - 0.002 * level, 3)


def buy_from_level(level):
    return max(1, level - SHOP_LAG)


# --- Shop and equipment -------------------------------------------------------------------------
# Diamond price of a plane sold above the coin band: the first levels cost a few diamonds, later
# ones a little more, so that diamonds buy a head start and not the game.
def diamond_price(level):
    return int(round(4 + level * 0.75))


# Equipment levels. Earning bonus: +5 % per level in coca (10,000 coins each), so that coca buys
# growth once coins pile up; discount: -2 % per level on every plane's base price, in coins.
EQUIPMENT_LEVELS = 10


def earning_level(lv):
    return {"Id": lv, "Name": "+%d%%" % (5 * lv), "AbilityId": "IncreaseEarnCoins", "CurrencyId": "Coca",
            "Value": round(0.05 * lv, 2), "Price": normal(2 * 3.0 ** (lv - 1))[0],
            "PriceUnit": normal(2 * 3.0 ** (lv - 1))[1], "Level": lv}


def discount_level(lv):
    pv, pu = normal(price(4 * lv + 2))
    return {"Id": 100 + lv, "Name": "-%d%%" % (2 * lv), "AbilityId": "DiscountBuy", "CurrencyId": "Cash",
            "Value": round(0.02 * lv, 2), "Price": pv, "PriceUnit": pu, "Level": lv}


# --- Player levels ------------------------------------------------------------------------------
def level_up_exp(n):
    if n == PLAYER_LEVELS:
        return 0  # the last level cannot be left
    return int(round(15 * n + 10 * 1.22 ** n, -1 if n > 3 else 0))


def max_item(n):
    # 4 cells (2 x 2), then straight to 6: with four columns the 2 x 2 cells are 0, 1, 4 and 5.
    if n == 1:
        return 4
    return min(BOARD_CAPACITY, 4 + n)


def max_item_in_play(n):
    return min(8, 2 + n // 3)


# --- Gift boxes ---------------------------------------------------------------------------------
def box_details(n, bonus):
    """Weighted plane levels of a box at player level n; reward boxes (bonus 1) are better."""
    top = max(1, 1 + (n - 1) * 2 // 5 + bonus)
    weights = [(lv, w) for lv, w in ((top, 50), (top - 1, 30), (top - 2, 20)) if lv >= 1]
    total = sum(w for _, w in weights)
    return [{"ItemLevel": lv, "Percent": round(100 * w / total)} for lv, w in weights]


# --- Writers -------------------------------------------------------------------------------------
def normal(x):
    """A scaled amount (value, unit) with 1 <= value < 1000, four significant digits."""
    unit = 0
    while x >= 1000:
        x /= 1000
        unit += 1
    digits = max(0, 3 - int(math.floor(math.log10(x))))
    return round(x, digits), unit


def write(name, field, rows, note):
    lines = ",\n".join("    " + json.dumps(r, ensure_ascii=False) for r in rows)
    text = "{\n  \"_note\": " + json.dumps(note) + ",\n  \"" + field + "\": [\n" + lines + "\n  ]\n}\n"
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
        f.write(text)


def planes():
    rows = []
    for lv in range(1, PLANE_LEVELS + 1):
        pv, pu = normal(profit(lv))
        cv, cu = normal(price(lv))
        rows.append({
            "Name": NAMES[lv - 1], "CurrencyId": "Cash", "Level": lv, "PerCircleTime": lap_time(lv),
            "ProfitPerSec": pv, "ProfitPerSecUnit": pu, "Exp": exp(lv), "Prices": cv, "PricesUnit": cu,
            "PricesCoefficient": price_coefficient(lv), "BuyFromLevel": buy_from_level(lv),
            "challengeModel": "challenge_plane_%02d" % lv,
            "modelScale": [round(0.8 + 0.01 * lv, 2)] * 3, "posOffset": [0, 0, 0],
        })
    return rows


def main():
    os.makedirs(OUT, exist_ok=True)
    write("item_node_group_data.json", "_ItemNodeDatas", planes(),
          "Plane levels in shop order. Written by tools/balance/gen_assets.py.")
    write("level_data.json", "_LevelProperties",
          [{"Level": n, "LevelUpExp": level_up_exp(n), "MaxItem": max_item(n), "MaxItemInPlay": max_item_in_play(n)}
           for n in range(1, PLAYER_LEVELS + 1)],
          "Player levels: experience to leave the level, board cells in use, flight slots.")
    write("unit.json", "_UnitProperties", [{"Id": i + 1, "Extension": s} for i, s in enumerate(SUFFIXES)],
          "Suffix of each unit: entry k is unit k + 1 (thousands, millions, ...).")
    for name, bonus, note in (("random_touch_box.json", 0, "Plane level of a box from the get-reward button, by player level."),
                              ("random_reward.json", 1, "Plane level of a reward box (bonus, lucky wheel), by player level.")):
        write(name, "_RewardProperties", [{"Level": n, "Details": box_details(n, bonus)} for n in range(1, PLAYER_LEVELS + 1)], note)
    sprites = [{"Level": lv, "Texture": "plane_%02d" % lv} for lv in range(1, PLANE_LEVELS + 1)]
    for kind in ("board", "icon", "moving", "shop", "super_merge", "unlock"):
        # Flying planes use the badge-less pictures.
        rows = [{"Level": r["Level"], "Texture": r["Texture"].replace("plane_", "plane_fly_")} for r in sprites] \
            if kind == "moving" else sprites
        write("item_node_image_%s.json" % kind, "_Item", rows, "Plane pictures by level (%s)." % kind.replace("_", " "))
    write("box_data.json", "_BoxProperties",
          [{"BoxId": "RandomBox", "Icon": "box_normal"}, {"BoxId": "RewardBox", "Icon": "box_rare"},
           {"BoxId": "ShopBox", "Icon": "box_epic"}], "Gift box pictures.")
    write("reward_icon.json", "_RewardIconProperties",
          [{"Id": "X5RewardCoins", "Icon": "fx_coin_burst"}, {"Id": "Diamonds", "Icon": "icon_diamond"},
           {"Id": "SpeedUp", "Icon": "icon_speedup"}, {"Id": "Box", "Icon": "box_rare"},
           {"Id": "Cash", "Icon": "icon_coin"}], "Icon of each reward kind.")
    write("currency_image.json", "_CurrencyProperties",
          [{"CurrencyId": "Diamonds", "IconCurrency": "icon_diamond"}, {"CurrencyId": "Coca", "IconCurrency": "icon_coca"},
           {"CurrencyId": "Cash", "IconCurrency": "icon_coin"}, {"CurrencyId": "Ads", "IconCurrency": "icon_bonus"},
           {"CurrencyId": "Lock", "IconCurrency": "icon_lock"}], "Icon of each currency.")
    colours = []
    for lv in range(1, PLANE_LEVELS + 1):
        r, g, b = colorsys.hsv_to_rgb(((lv - 1) * 0.137 + 0.14) % 1.0, 0.45, 1.0)
        colours.append({"Level": lv, "Color": [round(r, 3), round(g, 3), round(b, 3), 1]})
    write("color_data.json", "_ColorProperties", colours, "Trail colour of the flying plane of each level.")
    equipment = []
    for ability, icon, levels, hue in (("IncreaseEarnCoins", "icon_coin", 10, 0.12), ("DiscountBuy", "icon_shop", 10, 0.55),
                                       ("MultiRewardCoins", "icon_bonus", 1, 0.08), ("FlightMultiRewardCoins", "icon_speedup", 1, 0.75)):
        for lv in range(1, levels + 1):
            r, g, b = colorsys.hsv_to_rgb(hue, 0.12 + 0.05 * (lv - 1), 1.0)
            equipment.append({"id": ability, "Level": lv, "Texture": icon, "Color": [round(r, 3), round(g, 3), round(b, 3), 1]})
    write("item_shop_detail.json", "_ItemShopProperties",
          [{"Level": lv, "Name": NAMES[lv - 1],
            "Speed": round(0.25 + 0.75 * (12.0 - lap_time(lv)) / 6.0, 3),
            "Earning": round(0.1 + 0.9 * (lv - 1) / (PLANE_LEVELS - 1), 3)} for lv in range(1, PLANE_LEVELS + 1)],
          "Shop rows: name, speed bar (from the lap time) and earning bar of each plane level.")
    write("item_diamond_prices.json", "_Prices",
          [{"Level": lv, "Price": diamond_price(lv)} for lv in range(2, PLANE_LEVELS + 1)],
          "Diamond price of each plane level the shop can sell above its coin band.")
    sale = []
    for lv in range(1, EQUIPMENT_LEVELS + 1):
        sale.append(earning_level(lv))
        sale.append(discount_level(lv))
    write("equipment_group_data.json", "_EquipmentData", sale,
          "Equipment levels in the shop's second tab: earnings (coca) and discount (coins), level by level.")
    write("equipment_icon_data.json", "_EquipmentIconProperties",
          [{"Id": "IncreaseEarnCoins", "Icon": "icon_coin"}, {"Id": "DiscountBuy", "Icon": "icon_shop"},
           {"Id": "MultiRewardCoins", "Icon": "icon_bonus"}, {"Id": "FlightMultiRewardCoins", "Icon": "icon_speedup"}],
          "Board icon of each ability, left to right.")
    with open(os.path.join(OUT, "equipment_multi_reward_coins.json"), "w", encoding="utf-8") as f:
        f.write(json.dumps({"_note": "The timed coin bonus: earnings x (1 + Value) while it runs.", "Id": 900,
                            "Name": "Coin bonus", "AbilityId": "MultiRewardCoins", "CurrencyId": "Ads", "Value": 4.0,
                            "Price": 0, "PriceUnit": 0, "Level": 1}, indent=2) + "\n")
    write("equipment_image.json", "_Equipment", equipment,
          "Picture and tint of each equipment level; the flight line takes the tint of IncreaseEarnCoins level 1.")


if __name__ == "__main__":
    main()
