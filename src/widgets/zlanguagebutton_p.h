// Not public API: internal to ZVelm, may change without notice.
#ifndef ZLANGUAGEBUTTON_P_H
#define ZLANGUAGEBUTTON_P_H

#include "zlanguagebutton.h"

class QAction;
class QActionGroup;
class QMenu;
class QPushButton;

class ZLanguageButtonPrivate
{
public:
    explicit ZLanguageButtonPrivate(ZLanguageButton *q)
        : q_ptr(q)
    { }

    QAction *findAction(const QString &code) const;
    QString shownText(QAction *action) const;
    void setCurrent(QAction *action);
    void refreshTexts();

    ZLanguageButton *const q_ptr;
    QPushButton *button = nullptr;
    // Child of button. Its action list is the only record of the languages and their order.
    QMenu *menu = nullptr;
    QActionGroup *group = nullptr;
    // When not empty, shown on the button in place of the language name.
    QString fixedText;
    // A code, not a pointer; findAction() leads back to the action.
    QString current;
    bool showCodes = false;
    Q_DECLARE_PUBLIC(ZLanguageButton)
};

#endif
