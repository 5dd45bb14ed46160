#!/usr/bin/env python3
"""Prints a gettext template of the texts the library keeps in static tables.

xgettext only sees literals passed straight to a zi18n* call; texts stored in
a table (or picked into a variable first) and translated later through a
pointer are invisible to it. Each rule below names such a table, and which
fields hold the context and the text, matching how the code translates them.
Usage: extract-table-messages.py <source root>
"""
import os
import re
import sys

from potemplate import print_template

# (file, regex opening the table or function, rules)
# a rule is (context, text field): context is a field index or a fixed string;
# the rule None takes every literal the block assigns to a variable, without context.
TABLES = [
    ('src/widgets/zstandardaction.cpp', r'const ActionInfo s_actions\[\] = \{',
     [(3, 4), ('@info:tooltip', 5), ('@info:whatsthis', 6)]),
    ('src/platform/zstandardshortcut.cpp', r'const Entry s_entries\[\] = \{', [('@action', 2)]),
    ('src/help/zbugreport.cpp', r'const Severity severities\[\] = \{', [('bug severity', 1)]),
    ('src/toolbars/ztoolbar.cpp', r'QString toolBarIconSizeLabel\(int size\)\s*\{', None),
]

TOKEN = re.compile(r'"((?:[^"\\]|\\.)*)"|(\{)|(\})|(,)|//[^\n]*|/\*.*?\*/|([^\s",{}/]+|/)', re.S)


def unescape(s):
    return bytes(s, 'utf-8').decode('unicode_escape').encode('latin-1').decode('utf-8')


def block(source, start):
    """Returns the tokens of the braced block that starts at the match."""
    m = re.search(start, source)
    if not m:
        sys.exit('extract-table-messages: table not found: ' + start)
    depth = 1
    tokens = []
    for t in TOKEN.finditer(source, m.end()):
        if t.group(2):
            depth += 1
        elif t.group(3):
            depth -= 1
            if depth == 0:
                return tokens
        tokens.append(t)
    sys.exit('extract-table-messages: unterminated table: ' + start)


def rows(tokens):
    """Splits the tokens of an initialiser list into rows of fields."""
    result, fields, current, depth = [], [], None, 0
    for t in tokens:
        if t.group(2):
            depth += 1
            fields, current = [], None
        elif t.group(3):
            depth -= 1
            fields.append(current)
            result.append(fields)
        elif t.group(4) and depth == 1:
            fields.append(current)
            current = None
        elif t.group(1) is not None:
            # adjacent literals are one string
            current = (current if isinstance(current, str) else '') + unescape(t.group(1))
        elif t.group(5) and depth == 1 and not isinstance(current, str):
            current = ('identifier', t.group(5))
    return result


root = sys.argv[1] if len(sys.argv) > 1 else '.'
entries = {}
for path, start, rules in TABLES:
    with open(os.path.join(root, path), encoding='utf-8') as f:
        tokens = block(f.read(), start)
    if rules is None:
        previous = None
        for t in tokens:
            if t.group(1) is not None and previous == '=':
                entries[('', unescape(t.group(1)))] = path
            if not t.group(0).startswith('/'):
                previous = t.group(0)
        continue
    for fields in rows(tokens):
        for ctx, index in rules:
            if index >= len(fields):
                continue
            text = fields[index]
            context = ctx if isinstance(ctx, str) else fields[ctx]
            if isinstance(text, str) and text and isinstance(context, str):
                entries[(context, text)] = path

print_template(entries)
