#!/usr/bin/env python3
"""Fill a Qt .ts file from a table of translations.

The table is tab-separated, one text a line: either
    source<TAB>translation
or
    context<TAB>source<TAB>translation
with "\\n" for a line break; a text with %n has its plural forms separated by " || " (as
many as the language has: German two, Polish three, Korean one). Lines starting with "#" are
comments. A translation is found by
context and source first, then by source alone, so that a text keeps its translation when it
moves from one class to another. Of several tables a later one overrides an earlier one; in
one table a line with the context overrides one without.

    scripts/fill-translations.py i18n/quillmark_de.ts de.tsv [more.tsv ...]

Entries the tables do not know keep what they had; the script lists the ones left unfinished
and exits with 1 if any are (--allow-unfinished to exit 0 anyway).
"""

import argparse
import sys
import xml.etree.ElementTree as ET


def unescape(text):
    out = []
    i = 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text):
            nxt = text[i + 1]
            out.append({"n": "\n", "t": "\t", "\\": "\\"}.get(nxt, "\\" + nxt))
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def read_table(path, order, by_context, by_source):
    with open(path, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            line = line.rstrip("\n").rstrip("\r")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) == 2:
                context, source, translation = None, fields[0], fields[1]
            elif len(fields) >= 3:
                context, source, translation = fields[0], fields[1], fields[2]
            else:
                print(f"{path}:{number}: no tab, line skipped", file=sys.stderr)
                continue
            source, translation = unescape(source), unescape(translation)
            if not translation:
                continue
            if context:
                by_context[(context, source)] = (order, translation)
            by_source[source] = (order, translation)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("ts")
    parser.add_argument("tables", nargs="+")
    parser.add_argument("--allow-unfinished", action="store_true")
    args = parser.parse_args()

    by_context, by_source = {}, {}
    for order, table in enumerate(args.tables):
        read_table(table, order, by_context, by_source)

    tree = ET.parse(args.ts)
    filled = 0
    unfinished = []
    for context in tree.getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            translation = message.find("translation")
            if translation is None:
                translation = ET.SubElement(message, "translation")
            if translation.get("type") in ("obsolete", "vanished"):
                continue
            # The latest table that has the text; in one table, its line with the context (max
            # keeps the first of equals).
            found = [e for e in (by_context.get((name, source)), by_source.get(source)) if e]
            text = max(found, key=lambda e: e[0])[1] if found else None
            if text is not None:
                if message.get("numerus") == "yes":
                    for form in list(translation):
                        translation.remove(form)
                    translation.text = None
                    for form in text.split(" || "):
                        ET.SubElement(translation, "numerusform").text = form
                else:
                    translation.text = text
                translation.attrib.pop("type", None)
                filled += 1
            elif translation.get("type") == "unfinished" or not "".join(translation.itertext()):
                unfinished.append((name, source))

    ET.indent(tree, space="    ")
    with open(args.ts, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        out.write(ET.tostring(tree.getroot(), encoding="unicode"))
        out.write("\n")

    print(f"{args.ts}: {filled} filled, {len(unfinished)} unfinished")
    for name, source in unfinished:
        print(f"  {name}\t{source!r}")
    return 0 if args.allow_unfinished or not unfinished else 1


if __name__ == "__main__":
    sys.exit(main())
