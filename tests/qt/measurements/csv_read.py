#!/usr/bin/env python3
"""Reads a CSV file as a spreadsheet in one language would and prints its cells as JSON:
each a number where the cell reads as one with that decimal mark, otherwise its text.

Run as: csv_read.py <file> <delimiter> <decimal mark>
"""
import csv
import json
import sys

path, delimiter, decimal = sys.argv[1:4]
with open(path, "rb") as f:
    bom = f.read(3) == b"\xef\xbb\xbf"
# utf-8-sig takes the byte-order mark off; newline="" leaves CR LF to the csv module.
with open(path, encoding="utf-8-sig", newline="") as f:
    rows = list(csv.reader(f, delimiter=delimiter, strict=True))


def cell(text):
    # The other mark makes no number in that language: a German spreadsheet reads "101.325"
    # as 101325 or as text, never as 101.325.
    if ("," if decimal == "." else ".") in text:
        return text
    try:
        return float(text.replace(decimal, "."))
    except ValueError:
        return text


print(json.dumps({"bom": bom, "rows": [rows[0]] + [[cell(c) for c in r] for r in rows[1:]]}))
