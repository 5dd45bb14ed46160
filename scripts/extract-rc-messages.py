#!/usr/bin/env python3
"""Prints a gettext template of the <text> (or <Text>) and <title> texts of GUI description documents."""
import sys
import xml.etree.ElementTree as ET

from potemplate import print_template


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

print_template(entries)
