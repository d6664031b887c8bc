#!/usr/bin/env python3
"""Every text marked in the sources, read as the C++ compiler reads its literals, is a source
text of each .ts file. lupdate reads some escapes its own way (it takes "\\u00b0C" for U+0B0C,
reading hex digits past the four of \\u), and the program would then look up a text that no
translation has, silently.

Run as: marked_texts.py <source folder> <ts file>...
"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

CONTEXT = "Kinetra"
# The marks whose second argument is the text: KT_TEXT in the layers without Qt, Qt's own in
# the view.
MARK = re.compile(r'\b(KT_TEXT|QT_TRANSLATE_N?_NOOP|translate)\(\s*"' + CONTEXT + r'"\s*,')
SIMPLE = {"n": "\n", "r": "\r", "t": "\t", "a": "\a", "b": "\b", "f": "\f", "v": "\v",
          "\\": "\\", "'": "'", '"': '"', "?": "?"}


def decode(body, where):
    """The characters of one literal's body, escapes as C++ reads them."""
    out, i = [], 0
    while i < len(body):
        c = body[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        e = body[i + 1]
        if e in SIMPLE:
            out.append(SIMPLE[e])
            i += 2
        elif e in "uU":
            width = 4 if e == "u" else 8
            out.append(chr(int(body[i + 2:i + 2 + width], 16)))
            i += 2 + width
        elif e == "x":
            m = re.match(r"[0-9A-Fa-f]+", body[i + 2:])
            # A \x escape in a UTF-8 literal is one byte of the encoding.
            out.append(bytes([int(m.group(0), 16)]).decode("latin-1"))
            i += 2 + len(m.group(0))
        elif e in "01234567":
            m = re.match(r"[0-7]{1,3}", body[i + 1:])
            out.append(chr(int(m.group(0), 8)))
            i += 1 + len(m.group(0))
        else:
            sys.exit(f"{where}: unknown escape \\{e}")
    return "".join(out)


def marked_texts(path):
    """(line, lines) of each marked text in one source file: the lines that are looked up."""
    source = path.read_text(encoding="utf-8")
    for mark in MARK.finditer(source):
        pos, parts = mark.end(), []
        # Adjacent literals, with blanks and comments between them, make one text.
        literal = re.compile(r'\s*(?://[^\n]*\n\s*|/\*.*?\*/\s*)*"((?:[^"\\\n]|\\.)*)"', re.S)
        while (m := literal.match(source, pos)):
            parts.append(m.group(1))
            pos = m.end()
        if not parts:
            continue  # the text is a variable, marked where it is defined
        line = source.count("\n", 0, mark.start()) + 1
        text = decode("".join(parts), f"{path}:{line}")
        # The logic's texts are translated line by line (Translated), the view's whole.
        yield line, re.split(r"\r\n|\r|\n", text) if mark.group(1) == "KT_TEXT" else [text]


def main():
    folder, ts_files = pathlib.Path(sys.argv[1]), sys.argv[2:]
    marked = []
    for path in sorted(folder.rglob("*")):
        if path.suffix in (".cpp", ".h"):
            marked += [(f"{path.relative_to(folder)}:{line}", lines)
                       for line, lines in marked_texts(path)]
    if len(marked) < 100:
        sys.exit(f"found only {len(marked)} marked texts under {folder}")
    failed = False
    for ts in ts_files:
        sources = {m.findtext("source") for c in ET.parse(ts).iter("context")
                   if c.findtext("name") == CONTEXT for m in c.iter("message")}
        for where, lines in marked:
            for line in lines:
                if line and line not in sources:
                    print(f"{where}: {line!r} is not a source text of {ts}")
                    failed = True
    if failed:
        sys.exit("lupdate read these texts otherwise than the compiler does, or they are not "
                 "marked where lupdate sees them; write the character itself or end the "
                 "literal after its escape, then run scripts/translations")
    print(f"{len(marked)} marked texts, each a source text of {len(ts_files)} files")


main()
