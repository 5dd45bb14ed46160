// Not public API: internal to ZVelm, may change without notice.
#ifndef ZMESSAGEDIALOG_P_H
#define ZMESSAGEDIALOG_P_H

#include "zmessagedialog.h"

#include <QIcon>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// State of one ZMessageDialog, which owns it through d_ptr; q_ptr points back without owning.
class ZMessageDialogPrivate
{
public:
    explicit ZMessageDialogPrivate(ZMessageDialog *q)
        : q_ptr(q)
    { }

    void updateIcon();

    ZMessageDialog *const q_ptr;
    ZMessageDialog::Type type = ZMessageDialog::Information;
    // This constructor creates no widgets, so the pointers start out null.
    QLabel *iconLabel = nullptr;
    QLabel *textLabel = nullptr;
    QPushButton *detailsToggle = nullptr;
    QPlainTextEdit *detailsView = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    // Null stands for the standard icon of the type.
    QIcon icon;
    QDialogButtonBox::StandardButton clicked = QDialogButtonBox::NoButton;
    Q_DECLARE_PUBLIC(ZMessageDialog)
};

#endif
