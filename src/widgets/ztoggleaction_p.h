// Not public API: the private record of ZToggleAction.
#ifndef ZTOGGLEACTION_P_H
#define ZTOGGLEACTION_P_H

#include <QString>

class ZToggleAction;

class ZToggleActionPrivate
{
public:
    void init(ZToggleAction *q);
    /// Shows the checked text while checked and the normal text otherwise.
    void updateText(bool checked);

    ZToggleAction *q_ptr = nullptr;

    QString checkedText;
    // the text to show while unchecked; set while the checked text is shown
    QString uncheckedText;
    bool showsCheckedText = false;
};

#endif
