// Not public API: the private record of ZIconDialog.
#ifndef ZICONDIALOG_P_H
#define ZICONDIALOG_P_H

#include "zicondialog.h"

class QDialogButtonBox;
class QListWidget;
class ZListWidgetSearchLine;

class ZIconDialogPrivate
{
public:
    void fill();

    ZIconDialog *q = nullptr;
    ZIconLoader::Group group = ZIconLoader::Desktop;
    ZIconLoader::Context context = ZIconLoader::Application;
    // Pixels; 0 selects the group's size. Setters clamp negative values before storing.
    int iconSize = 0;
    // The three widgets are created in the ZIconDialog constructor, before the first fill().
    QListWidget *view = nullptr;
    ZListWidgetSearchLine *searchLine = nullptr;
    QDialogButtonBox *buttons = nullptr;
};

#endif
