#!/usr/bin/env python3
"""Prints a gettext template of the <text> (or <Text>) and <title> texts of GUI description documents."""
import sys
import xml.etree.ElementTree as ET


def quote(s):
    return '"' + s.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n') + '"'


entries = {}
for path in sys.argv[1:]:
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError:
        continue
    for el in root.iter():
        tag = el.tag.split('}')[-1]
        if tag in ('text', 'Text', 'title') and el.text and el.text.strip():
            entries[(el.get('context') or '', el.text)] = True

print('msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n')
for ctx, text in sorted(entries):
    if ctx:
        print('msgctxt ' + quote(ctx))
    print('msgid ' + quote(text))
    print('msgstr ""\n')
