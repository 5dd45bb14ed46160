#ifndef ZBUGREPORT_H
#define ZBUGREPORT_H

#include <zvelm_export.h>

#include <QDialog>

#include <memory>

class ZAboutData;
class ZBugReportPrivate;

/**
 * The "Submit Bug Report" dialog.
 *
 * What it does depends on the application's bug address: the community's
 * default address opens the bug tracker's guided form in the web browser, a
 * web address opens that address, and any other (mail) address makes the
 * dialog a small mail composer that sends the report through the bug-mail
 * program "zbugmailer".
 */
class ZVELM_EXPORT ZBugReport : public QDialog
{
    Q_OBJECT

public:
    /// A bug report dialog for the program described by @p aboutData.
    ZBugReport(const ZAboutData &aboutData, QWidget *parent = nullptr);
    ~ZBugReport() override;

    /** The description typed so far (mail composer only; empty otherwise). */
    QString messageBody() const;
    /** Replaces the description (mail composer only). */
    void setMessageBody(const QString &messageBody);

    /** Opens the web form, or checks and sends the mail. */
    void accept() override;

protected:
    /** Asks before discarding a typed report. */
    void closeEvent(QCloseEvent *e) override;

    /** Hands the report to the bug-mail program; true when it took it. */
    bool sendBugReport();

    /** The report as sent: header lines, an empty line and the description. */
    QString text() const;

private:
    std::unique_ptr<ZBugReportPrivate> const d_ptr;
    Q_DECLARE_PRIVATE(ZBugReport)
    Q_DISABLE_COPY(ZBugReport)
};

#endif
