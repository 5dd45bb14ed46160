// Pictures of TextPad and its main dialogs, for the documentation.
#ifndef TEXTPAD_SCREENSHOTS_H
#define TEXTPAD_SCREENSHOTS_H

#include <QString>

#include <functional>

class TextPadWindow;

/// Saves window.png and one picture per dialog (shortcuts, toolbars, about) into @p dir,
/// opening each dialog through its action as a user would, then calls @p done.
void saveScreenshots(TextPadWindow *window, const QString &dir, std::function<void()> done);

#endif
