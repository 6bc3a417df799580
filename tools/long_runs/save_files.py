#!/usr/bin/env python3
"""Reads and damages the game's save files from outside, for the long runs.

    save_files.py read FOLDER RECORD       prints the record's JSON, as the game keeps it in FOLDER
    save_files.py damage FILE HOW [SEED]   damages the file in place, as a worn disk, a killed writer or a
                                           meddling player would
    save_files.py kept BEFORE AFTER DUMP   says what of the folder BEFORE is lost in the folder AFTER, that of the
                                           next start, whose player record the playtest dumped to DUMP

HOW is one of: empty, cut, garbage, types, extreme. The records that hold their JSON as UTF-16 hexadecimal digits
are damaged inside that coat, so that "types" and "extreme" reach the reader of the record itself.
"""
import json
import os
import random
import sys

WAYS = ("empty", "cut", "garbage", "types", "extreme")


def decode_hex(text):
    if len(text) % 4 or not text or any(c not in "0123456789abcdefABCDEF" for c in text):
        return None
    units = bytes.fromhex(text)
    return units.decode("utf-16-be", errors="surrogatepass")


def encode_hex(text):
    return text.encode("utf-16-be", errors="surrogatepass").hex()


def wrong_type(value, rng):
    """A value of another JSON type than the one there."""
    if isinstance(value, bool):
        return rng.choice(["yes", 1, None, [True]])
    if isinstance(value, (int, float)):
        return rng.choice([str(value), True, None, {"n": value}])
    if isinstance(value, str):
        return rng.choice([7, False, None, [value]])
    if isinstance(value, list):
        return rng.choice([{"0": value}, "list", 3])
    if isinstance(value, dict):
        return rng.choice([[value], "object", 0])
    return rng.choice([1, "null", []])


EXTREMES = [2**63 - 1, -(2**63), 2**64, 1e308, -1e308, 5e-324, 2**31, -(2**31) - 1, 0, -1]


def extreme(value, rng):
    if isinstance(value, bool):
        return value
    if isinstance(value, (int, float)):
        return rng.choice(EXTREMES)
    if isinstance(value, str):
        # A JSON string held inside a string is damaged too.
        try:
            inner = json.loads(value)
        except ValueError:
            return rng.choice([value, "", value * 200, "\u0000" + value, "\ud83d\ude00" * 50])
        if isinstance(inner, (dict, list)):
            return json.dumps(walk(inner, extreme, rng, 1.0), separators=(",", ":"))
        return value
    return value


def walk(value, change, rng, share):
    """Changes about that share of the values, at any depth."""
    if isinstance(value, dict):
        return {key: walk(item, change, rng, share) for key, item in value.items()}
    if isinstance(value, list) and value:
        value = [walk(item, change, rng, share) for item in value]
        if rng.random() < share / 4:
            value.extend(value[:1] * 500)
        return value
    if rng.random() < share:
        return change(value, rng)
    return value


def damaged_json(text, how, rng):
    document = json.loads(text)
    if how == "types":
        # At the top level every field at once; deeper, a part of them.
        if isinstance(document, dict):
            return json.dumps({k: wrong_type(v, rng) if rng.random() < 0.5 else walk(v, wrong_type, rng, 0.5)
                               for k, v in document.items()})
        return json.dumps(wrong_type(document, rng))
    return json.dumps(walk(document, extreme, rng, 0.7))


def damage(content, how, rng):
    if how == "empty":
        return b""
    if how == "cut":
        return content[: rng.randrange(max(1, len(content)))]
    if how == "garbage":
        return bytes(rng.randrange(256) for _ in range(rng.randrange(1, 4096)))
    text = content.decode("utf-8", errors="strict")
    inner = decode_hex(text.strip())
    if inner is not None:
        return encode_hex(damaged_json(inner, how, rng)).encode()
    return damaged_json(text, how, rng).encode()


def record_file(folder, record):
    """A record's file is named by the hexadecimal digits of its name."""
    return os.path.join(folder, encode_hex(record) + ".vorlasave")


def read(folder, record):
    with open(record_file(folder, record)) as file:
        print(decode_hex(file.read().strip()))


# What a start changes in the player's record on its own.
STARTED = {"sessionCount", "dailyChallengeFreePopupAt", "dailyChallengeNotifCount"}


def owned(library):
    """The names of the owned elements of a library record, whose states are JSON texts."""
    names = set()
    for entry in library.get("datas", []):
        state = json.loads(entry["value"])
        if state.get("isOwned"):
            names.add(entry["guid"])
    return names


def kept(before, after, dump):
    """Every record that was whole on the disk still is, and what the player had, they have."""
    lost = []
    records = {}
    for name in sorted(os.listdir(before)):
        if not name.endswith(".vorlasave"):
            continue
        record = decode_hex(name[: -len(".vorlasave")])
        try:
            records[record] = json.loads(decode_hex(open(os.path.join(before, name)).read().strip()))
        except (ValueError, TypeError):
            lost.append(f"{record}: the kill left the file unreadable")
            continue
        path = os.path.join(after, name)
        if not os.path.exists(path):
            lost.append(f"{record}: the file is gone")
            continue
        try:
            json.loads(decode_hex(open(path).read().strip()))
        except (ValueError, TypeError):
            lost.append(f"{record}: the file no longer reads")
    player = records.get("DefaultPlayerSave")
    if player is not None:
        with open(dump) as file:
            loaded = json.load(file)["player"]
        for key, value in player.items():
            if key not in STARTED and key in loaded and loaded[key] != value:
                lost.append(f"DefaultPlayerSave: {key} was {json.dumps(value)} and came back as {json.dumps(loaded[key])}")
        if "sessionCount" in loaded and loaded["sessionCount"] != player["sessionCount"] + 1:
            lost.append(f"DefaultPlayerSave: {player['sessionCount']} sessions came back as {loaded['sessionCount']}")
    for library in sorted(record for record, value in records.items() if isinstance(value, dict) and "datas" in value):
        if os.path.exists(record_file(after, library)):
            now = json.loads(decode_hex(open(record_file(after, library)).read().strip()))
            for name in sorted(owned(records[library]) - owned(now)):
                lost.append(f"{library}: {name} is no longer owned")
    for line in lost:
        print(line)
    return 1 if lost else 0


def main():
    arguments = sys.argv[1:]
    if len(arguments) == 3 and arguments[0] == "read":
        return read(arguments[1], arguments[2])
    if len(arguments) == 4 and arguments[0] == "kept":
        return kept(*arguments[1:])
    if len(arguments) not in (3, 4) or arguments[0] != "damage" or arguments[2] not in WAYS:
        sys.exit(__doc__)
    path, how = arguments[1], arguments[2]
    rng = random.Random(int(arguments[3]) if len(arguments) == 4 else 1)
    with open(path, "rb") as file:
        content = file.read()
    try:
        result = damage(content, how, rng)
    except ValueError:
        # Not JSON to begin with: a list of values is damaged as garbage is.
        result = damage(content, "garbage", rng)
    with open(path, "wb") as file:
        file.write(result)


if __name__ == "__main__":
    sys.exit(main())
