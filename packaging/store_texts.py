#!/usr/bin/env python3
"""The desktop entry's and the AppStream metadata's texts in every language.

The English files in packaging/ are the source. "extract" writes their translatable texts as a
C++ file that lupdate reads, so that they are translated in translations/*.ts with the
program's own texts; "merge" writes the two files again with every finished translation added
(Name[de]=..., <summary xml:lang="de">...).
"""
import html
import re
import sys
import xml.etree.ElementTree as ET

CONTEXT = "Menu and software centre"
DESKTOP_KEYS = ("Name", "GenericName", "Comment", "Keywords")
# Elements of the metadata whose text is shown; a paragraph is one text, its lines joined.
METAINFO_TAGS = ("name", "summary", "p", "caption")
# A proper name is written alike in every language.
UNTRANSLATED = {"Kinetra"}


def desktop_texts(path):
    for line in open(path, encoding="utf-8"):
        key, sep, value = line.rstrip("\n").partition("=")
        if sep and key in DESKTOP_KEYS and value not in UNTRANSLATED:
            yield value


def metainfo_elements(text):
    """The untranslated shown elements: (start, end, indent, tag, text) for each."""
    pattern = re.compile(r"^([ \t]*)<(%s)>(.*?)</\2>" % "|".join(METAINFO_TAGS),
                         re.M | re.S)
    for m in pattern.finditer(text):
        words = " ".join(html.unescape(m.group(3)).split())
        if words not in UNTRANSLATED:
            yield m.start(), m.end(), m.group(1), m.group(2), words


def extract(desktop, metainfo, out):
    texts = list(desktop_texts(desktop))
    texts += [e[4] for e in metainfo_elements(open(metainfo, encoding="utf-8").read())]
    with open(out, "w", encoding="utf-8") as f:
        f.write("// Generated from the desktop entry and the AppStream metadata, for lupdate.\n")
        for t in texts:
            literal = t.replace("\\", "\\\\").replace('"', '\\"')
            f.write('QT_TRANSLATE_NOOP("%s", "%s")\n' % (CONTEXT, literal))


def finished_translations(ts_files):
    """{language: {source: translation}} from the .ts files, finished ones only."""
    languages = {}
    for path in ts_files:
        language = re.search(r"_([A-Za-z_]+)\.ts$", path).group(1)
        done = languages.setdefault(language, {})
        for context in ET.parse(path).getroot().iter("context"):
            if context.findtext("name") != CONTEXT:
                continue
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is not None and translation.get("type") is None \
                        and translation.text:
                    done[message.findtext("source")] = translation.text
    return languages


def merge_desktop(source, out, languages):
    lines = []
    for line in open(source, encoding="utf-8"):
        lines.append(line)
        key, sep, value = line.rstrip("\n").partition("=")
        if sep and key in DESKTOP_KEYS:
            for language, done in sorted(languages.items()):
                if value in done:
                    lines.append("%s[%s]=%s\n" % (key, language, done[value]))
    open(out, "w", encoding="utf-8").write("".join(lines))


def merge_metainfo(source, out, languages):
    text = open(source, encoding="utf-8").read()
    pieces, last = [], 0
    for start, end, indent, tag, words in metainfo_elements(text):
        pieces.append(text[last:end])
        for language, done in sorted(languages.items()):
            if words in done:
                pieces.append('\n%s<%s xml:lang="%s">%s</%s>'
                              % (indent, tag, language, html.escape(done[words], quote=False),
                                 tag))
        last = end
    pieces.append(text[last:])
    open(out, "w", encoding="utf-8").write("".join(pieces))


def main(argv):
    if len(argv) == 5 and argv[1] == "extract":
        extract(argv[2], argv[3], argv[4])
    elif len(argv) >= 7 and argv[1] == "merge":
        desktop, metainfo, desktop_out, metainfo_out = argv[2:6]
        languages = finished_translations(argv[6:])
        merge_desktop(desktop, desktop_out, languages)
        merge_metainfo(metainfo, metainfo_out, languages)
    else:
        sys.exit("usage: store_texts.py extract DESKTOP METAINFO OUT.cpp\n"
                 "       store_texts.py merge DESKTOP METAINFO DESKTOP_OUT METAINFO_OUT TS...")


if __name__ == "__main__":
    main(sys.argv)
