"""Writes gettext template entries; shared by the message extraction scripts."""


def quote(s):
    return '"' + s.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n') + '"'


def print_template(entries):
    """Prints a template of the (context, text) keys of entries, sorted; an empty context is left out."""
    print('msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n')
    for ctx, text in sorted(entries):
        if ctx:
            print('msgctxt ' + quote(ctx))
        print('msgid ' + quote(text))
        print('msgstr ""\n')
