#!/usr/bin/python3
"""Prints the names, readings, phones, mail addresses and addresses of the cards of a vCard
file as JSON, as an independent parser (python3-vobject) reads them: one object per card."""
import json
import sys

import vobject


def text_of(data):
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return data.decode("cp932")


def values(card, name):
    return [line for line in card.contents.get(name, [])]


def reading(card):
    family = [line.value for line in values(card, "x-phonetic-last-name")]
    given = [line.value for line in values(card, "x-phonetic-first-name")]
    if family or given:
        return [family[0] if family else "", given[0] if given else ""]
    for sound in values(card, "sound"):
        if "X-IRMC-N" in sound.singletonparams or "X-IRMC-N" in sound.params.get("TYPE", []):
            parts = (sound.value.split(";") + ["", ""])[:2]
            return parts
    return []


def main():
    with open(sys.argv[1], "rb") as stream:
        text = text_of(stream.read())
    cards = []
    for card in vobject.readComponents(text, allowQP=True):
        entry = {"fn": card.fn.value if "fn" in card.contents else ""}
        if "n" in card.contents:
            name = card.n.value
            entry["n"] = [name.family, name.given]
        entry["reading"] = reading(card)
        entry["tel"] = [line.value for line in values(card, "tel")]
        entry["email"] = [line.value for line in values(card, "email")]
        entry["adr"] = [[a.value.box, a.value.extended, a.value.street, a.value.city,
                         a.value.region, a.value.code, a.value.country]
                        for a in values(card, "adr")]
        entry["note"] = card.note.value if "note" in card.contents else ""
        cards.append(entry)
    json.dump(cards, sys.stdout, ensure_ascii=False)


main()
