// Test-visible state of TextPad, for end-to-end tests that drive it with real input.
#ifndef TEXTPAD_TESTHOOKS_H
#define TEXTPAD_TESTHOOKS_H

#include <QString>

class TextPadWindow;

/// With TEXTPAD_TRACE=<file> in the environment, SIGUSR1 makes TextPad write its
/// menus, toolbars, tabs, the current document's text and every action's shortcut
/// to that file (replacing it atomically), so a test can read what the user would see.
void installTestHooks(TextPadWindow *window, const QString &traceFile);

/// The text installTestHooks() writes.
QString describeState(TextPadWindow *window);

#endif
