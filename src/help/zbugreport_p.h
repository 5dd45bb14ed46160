// Not public API: internal to ZVelm, may change without notice.
#ifndef ZBUGREPORT_P_H
#define ZBUGREPORT_P_H

#include "zbugreport.h"

#include <zaboutdata.h>

#include <QList>
#include <QPointer>
#include <QUrl>

class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProcess;
class QPushButton;
class QRadioButton;

class ZBugReportPrivate
{
public:
    enum BugDestination { BugsVeskoOrg, CustomEmail, CustomUrl };

    explicit ZBugReportPrivate(ZBugReport *q)
        : q_ptr(q)
    { }

    /// The tracker's guided form with product, component and version filled in.
    QUrl bugTrackerUrl() const;
    void slotConfigureEmail();
    void slotSetFrom();
    QString severity() const;

    /// The library's version line of reports: version, ", " and the distribution text.
    static QString libraryVersionLine();
    /// The operating-system description shown in the dialog.
    static QString osDescription();

    ZBugReport *const q_ptr;
    QPointer<QProcess> m_process;
    ZAboutData m_aboutData;
    QPlainTextEdit *m_lineedit = nullptr;
    QLineEdit *m_subject = nullptr;
    QLabel *m_from = nullptr;
    QLabel *m_version = nullptr;
    QString m_strVersion;
    QGroupBox *m_bgSeverity = nullptr;
    QPushButton *m_configureEmail = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
    QString lastError;
    QString appname;
    QString os;
    QUrl url;
    QList<QRadioButton *> severityButtons;
    BugDestination bugDestination = CustomEmail;
    Q_DECLARE_PUBLIC(ZBugReport)
};

#endif
