// Not public API: internal to ZVelm, may change without notice.
#ifndef ZCHECKACCELERATORS_P_H
#define ZCHECKACCELERATORS_P_H

#include <zvelm_export.h>

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QTextBrowser;

/// Reads the developer switches once the event loop runs and sets up the checker if any is on.
class ZVELM_EXPORT ZCheckAcceleratorsInitializer : public QObject
{
    Q_OBJECT
public:
    explicit ZCheckAcceleratorsInitializer(QObject *parent = nullptr);

public Q_SLOTS:
    void initiateIfNeeded();
};

/**
 * Keeps accelerators unique in the active window, shows what it changed on a key,
 * and optionally copies the text under a middle click (for translators and testers).
 * Lives on the application object and filters all of its events.
 */
class ZVELM_EXPORT ZCheckAccelerators : public QObject
{
    Q_OBJECT
public:
    ZCheckAccelerators(QObject *parent, int key, bool autoCheck, bool copyWidgetText);

    bool eventFilter(QObject *watched, QEvent *event) override;

    /// The open report dialog, if any.
    QDialog *reportDialog() const;

private Q_SLOTS:
    void autoCheckSlot();
    void slotDisableCheck(bool disabled);

private:
    // automatic: from the timer; it reports only with alwaysShow, and then offers to stop
    void checkAccelerators(bool automatic);
    bool copyText(QObject *watched, QEvent *event);
    bool runCopyCommand(const QString &text);
    bool matchesKey(const QKeyEvent *event) const;

    int key;
    bool block = false;
    bool alwaysShow = false;
    bool autoCheck;
    bool copyWidgetText;
    QString copyWidgetTextCommand;
    QTimer autoCheckTimer;
    QPointer<QDialog> drklash;
    QTextBrowser *drklashView = nullptr;
};

#endif
