// The about dialogs: their tabs, the contributor lists and fetching photos.
#include "zvelmtest.h"

#include "zaboutapplicationdelegates_p.h"
#include "zaboutapplicationmodels_p.h"
#include "zaboutveskodialog_p.h"
#include "zlicensedialog_p.h"

#include <zaboutapplicationdialog.h>
#include <zaboutdata.h>
#include <zaboutplugindialog.h>
#include <zconfiggroup.h>
#include <zpluginmetadata.h>
#include <zsharedconfig.h>
#include <ztitlewidget.h>
#include <ztoolbar.h>
#include <zwidgetitemdelegate.h>

#include <QAction>
#include <QBitmap>
#include <QBuffer>
#include <QCheckBox>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QScreen>
#include <QStringListModel>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextBrowser>
#include <QToolButton>

namespace
{
// A tiny HTTP server on 127.0.0.1 that answers every request with a PNG;
// while held, it keeps the requests waiting.
class AvatarServer : public QObject
{
public:
    // Encodes one blue 8x8 PNG into memory, which is the body of each successful answer;
    // photosArePainted() later looks for that blue on screen. The server then listens on the
    // loopback address with no port given, so the system picks a free one and baseUrl() has to ask
    // for it.
    AvatarServer()
    {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        connect(&server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several connections, so the queue is drained
            // until it returns null. Each socket gets its own readyRead handler, which carries the
            // socket along.
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
            }
        });
        server.listen(QHostAddress::LocalHost);
    }

    // The address has no trailing slash; tests that want a path or a trailing slash append it
    // themselves.
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()); }

    // Switches between keeping requests and answering them at once. Turning it off also answers
    // what has gathered so far, in the order the requests came in.
    void setHeld(bool held)
    {
        this->held = held;
        if (!held) {
            // The list is copied and emptied before the first answer, so no socket stays listed as
            // waiting while it is being served.
            const auto waiting = waitingSockets;
            waitingSockets.clear();
            for (const auto &socket : waiting) {
                // The QPointer is null if the socket was deleted while it waited; such an entry is
                // skipped.
                if (socket) {
                    answer(socket);
                }
            }
        }
    }

    // The path and query of each request whose header arrived in full, exactly as sent, with
    // percent-encoding intact. Held requests are listed too, so a test can wait for their arrival
    // before anything is answered.
    QStringList requests;
    QList<QPointer<QTcpSocket>> waitingSockets;
    bool held = false;
    // While true, answer() sends a 404 with a short text instead of the picture. It is read when
    // the answer is written, not when the request comes in.
    bool fail = false;

private:
    // Collects the bytes of one socket until the blank line that ends an HTTP header, because
    // readyRead may deliver a request in pieces. Once the header is whole, the request is recorded
    // and then either parked or answered.
    void readRequest(QTcpSocket *socket)
    {
        QByteArray &buffer = buffers[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n")) {
            return;
        }
        // A line such as "GET /avatar/a?s=50 HTTP/1.1" splits into three parts, of which the
        // middle one is kept. value(1) gives an empty array instead of asserting when the line has
        // no second part.
        const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
        requests.append(QString::fromLatin1(requestLine.value(1)));
        // This ends the life of the reference taken above, so nothing below may touch buffer.
        buffers.remove(socket);
        if (held) {
            waitingSockets.append(socket);
        } else {
            answer(socket);
        }
    }

    // Writes status, headers and body in one go and then closes, as the Connection header
    // announces. Content-Length is taken from the body chosen above it, so it fits both the
    // picture and the error text.
    void answer(QTcpSocket *socket)
    {
        const QByteArray body = fail ? QByteArray("gone") : png;
        socket->write(QByteArray(fail ? "HTTP/1.1 404 Not Found\r\n" : "HTTP/1.1 200 OK\r\n")
            + "Content-Type: image/png\r\nContent-Length: " + QByteArray::number(body.size())
            + "\r\nConnection: close\r\n\r\n" + body);
        // Data still waiting to be written goes out before the socket really disconnects, so the
        // answer is not cut off. The socket then deletes itself through the event loop.
        socket->disconnectFromHost();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    QTcpServer server;
    QByteArray png;
    // Header bytes received so far, one entry for each socket whose request is still incomplete.
    QHash<QTcpSocket *, QByteArray> buffers;
};

// Lists the tab texts from left to right. The null check sits in the loop condition, so a dialog
// without a tab widget gives an empty list and the comparison in the test fails instead of
// crashing.
QStringList tabTitles(const QDialog &dialog)
{
    QStringList titles;
    const auto *tabs = dialog.findChild<QTabWidget *>();
    for (int i = 0; tabs && i < tabs->count(); ++i) {
        titles.append(tabs->tabText(i));
    }
    return titles;
}

// Searches labels at any depth and returns the full text of the first match, markup included. No
// match gives an empty string, which the callers take as "not there".
QString labelTextContaining(const QWidget &widget, const QString &needle)
{
    const auto labels = widget.findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        if (label->text().contains(needle)) {
            return label->text();
        }
    }
    return QString();
}

// The widgets the delegate placed over the first row of the list on tab @p tab, once it made them.
QList<QWidget *> firstRowWidgets(QDialog &dialog, int tab)
{
    // The tab is made current first, as the widgets over a row are created while the event loop
    // runs and not when the dialog is built. Callers show the dialog before they call this.
    auto *tabs = dialog.findChild<QTabWidget *>();
    tabs->setCurrentIndex(tab);
    auto *view = tabs->widget(tab)->findChild<QListView *>();
    auto *delegate = qobject_cast<ZWidgetItemDelegate *>(view->itemDelegate());
    const QModelIndex row = view->model()->index(0, 0);
    // Both the contributor and the component rows carry two widgets: the text label at 0 and the
    // tool bar with the links at 1. If they do not appear before the wait times out, the empty
    // result makes the caller's size check fail.
    if (!QTest::qWaitFor([&] { return delegate->itemWidgets(row).size() == 2; })) {
        return {};
    }
    return delegate->itemWidgets(row);
}

// The model hands out the whole profile as one value under DisplayRole. If the variant holds no
// profile, value() yields a default-built one, so a wrong row shows up as a failed comparison.
VeskoPrivate::ZAboutApplicationPersonProfile profileAt(const QAbstractItemModel &model, int row)
{
    return model.data(model.index(row, 0), Qt::DisplayRole).value<VeskoPrivate::ZAboutApplicationPersonProfile>();
}
} // namespace

// Qt Test runs each private slot as a test, and a slot with a partner ending in _data once for
// each row of that table. The tests build their own dialog or model from small made-up data and
// share nothing but the configuration and the open windows, both of which cleanup() resets.
class TestAboutDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void tabs_data();
    void tabs();
    void titleAndAboutText();
    void programLogo_data();
    void programLogo();
    void bugReportLabel_data();
    void bugReportLabel();
    void componentsListTheLibrary();
    void licenseLinkOpensLicenseDialog();
    void photoCheckBoxOnlyWithProfiles();
    void contributorLinks_data();
    void contributorLinks();
    void componentLinks();

    void modelRejectsBadIndexes();
    void avatarUrlsKeepTheUserNameInOneSegment_data();
    void avatarUrlsKeepTheUserNameInOneSegment();
    void avatarsFetchedOnlyWhenMissing();
    void avatarsOffAbortsPendingRequests();
    void failedAvatarLeavesPlaceholder();
    void photosArePainted();

    void pluginDialog_data();
    void pluginDialog();
    void veskoDialog();
    void destructorDeletesDelegatesFirst();
};

// Runs after every test function and every data row, also after a failed one. The avatar tests
// store the address of a server that dies with the test, so the group has to go before the next
// model reads it. Windows left over from a test that returned early are deleted here.
void TestAboutDialog::cleanup()
{
    ZConfigGroup(ZSharedConfig::openConfig(), QStringLiteral("Web Addresses")).deleteGroup();
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        delete w;
    }
}

void TestAboutDialog::tabs_data()
{
    // The columns are the number of authors, whether a credit and a translator are added, the
    // option flags as a plain int, and the tab titles expected from left to right.
    QTest::addColumn<int>("authors");
    QTest::addColumn<bool>("credits");
    QTest::addColumn<bool>("translators");
    QTest::addColumn<int>("options");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("nobody") << 0 << false << false << 0 << QStringList{"About", "Components"};
    // The title follows the count: one author gives "Author", two give "Authors". With none, the
    // tab is left out.
    QTest::newRow("one author") << 1 << false << false << 0 << QStringList{"About", "Components", "Author"};
    QTest::newRow("two authors") << 2 << false << false << 0 << QStringList{"About", "Components", "Authors"};
    QTest::newRow("everyone") << 1 << true << true << 0
                              << QStringList{"About", "Components", "Author", "Thanks To", "Translation"};
    QTest::newRow("hide libraries") << 1 << false << false << int(ZAboutApplicationDialog::HideLibraries)
                                    << QStringList{"About", "Author"};
    // HideVeskoVersion has to remove the Components tab just as HideLibraries does in the row
    // before.
    QTest::newRow("hide version alias") << 0 << false << false << int(ZAboutApplicationDialog::HideVeskoVersion)
                                        << QStringList{"About"};
    // A translator is set here, so it is the option and not missing data that keeps the
    // Translation tab away. The credit shows that the other tabs are unaffected.
    QTest::newRow("hide translators") << 0 << true << true << int(ZAboutApplicationDialog::HideTranslators)
                                      << QStringList{"About", "Components", "Thanks To"};
}

void TestAboutDialog::tabs()
{
    QFETCH(int, authors);
    QFETCH(bool, credits);
    QFETCH(bool, translators);
    QFETCH(int, options);
    QFETCH(QStringList, expected);

    ZAboutData data(QStringLiteral("tabapp"), QStringLiteral("Tab App"), QStringLiteral("2.0"));
    for (int i = 0; i < authors; ++i) {
        data.addAuthor(QStringLiteral("Author %1").arg(i));
    }
    if (credits) {
        data.addCredit(QStringLiteral("Helper"));
    }
    if (translators) {
        data.setTranslator(QStringLiteral("Übersetzerin"), QStringLiteral("t@example.org"));
    }
    // The flags travel through the table as an int and are turned back into the option type here.
    ZAboutApplicationDialog dialog(data, ZAboutApplicationDialog::Options(options));
    QCOMPARE(tabTitles(dialog), expected);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About Tab App"));
}

// Checks the exact markup of the title and the About page. The parts of the page are joined by an
// empty line, written as two <br />, while a single newline inside the text becomes one <br />.
void TestAboutDialog::titleAndAboutText()
{
    ZAboutData data(QStringLiteral("textapp"), QStringLiteral("Text App"), QStringLiteral("3.1"),
        QStringLiteral("Edits text."), ZAboutLicense::GPL_V3, QStringLiteral("(c) 2026 Someone"),
        QStringLiteral("Other\ntext"), QStringLiteral("https://example.org/textapp"));
    ZAboutApplicationDialog dialog(data);
    QCOMPARE(labelTextContaining(dialog, QStringLiteral("font size")),
        QStringLiteral("<html><font size=\"5\">Text App</font><br />Version 3.1</html>"));
    QCOMPARE(labelTextContaining(dialog, QStringLiteral("Edits text.")),
        QStringLiteral("Edits text.<br /><br />Other<br />text<br /><br />(c) 2026 Someone<br /><br />"
                       "<a href=\"https://example.org/textapp\">https://example.org/textapp</a>"));
    // The link target is the position of the licence in the list, here 0 for the only one, and not
    // a real address. licenseLinkOpensLicenseDialog() follows such a link.
    QVERIFY(labelTextContaining(dialog, QStringLiteral("License: ")).startsWith(QStringLiteral("<a href=\"0\">")));
}

// Each picture type is filled with a different colour, so the icon in the title can be traced back
// to the value it was made from.
void TestAboutDialog::programLogo_data()
{
    QTest::addColumn<QVariant>("logo");
    QTest::addColumn<QColor>("expected"); // invalid: no icon at all

    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::green);
    QBitmap bitmap(16, 16);
    bitmap.clear(); // all colour 0, drawn white
    QPixmap iconPixmap(16, 16);
    iconPixmap.fill(Qt::blue);
    QTest::newRow("pixmap") << QVariant(pixmap) << QColor(Qt::red);
    QTest::newRow("image") << QVariant(image) << QColor(Qt::green);
    QTest::newRow("bitmap") << QVariant(bitmap) << QColor(Qt::white);
    QTest::newRow("icon") << QVariant(QIcon(iconPixmap)) << QColor(Qt::blue);
    // An empty variant and one of a type that is no picture must both leave the title without an
    // icon.
    QTest::newRow("none") << QVariant() << QColor();
    QTest::newRow("text") << QVariant(QStringLiteral("not a picture")) << QColor();
}

void TestAboutDialog::programLogo()
{
    QFETCH(QVariant, logo);
    QFETCH(QColor, expected);
    ZAboutData data(QStringLiteral("logoapp"), QStringLiteral("Logo App"), QStringLiteral("1"));
    data.setProgramLogo(logo);
    ZAboutApplicationDialog dialog(data);
    const QIcon icon = dialog.findChild<ZTitleWidget *>()->icon();
    // An invalid colour marks the rows that expect no icon; the pixel check below would make no
    // sense for them.
    if (!expected.isValid()) {
        QVERIFY(icon.isNull());
        return;
    }
    QVERIFY(!icon.isNull());
    // Samples a point in the middle of the 16x16 picture, away from the edges.
    QCOMPARE(icon.pixmap(16, 16).toImage().pixelColor(8, 8), expected);
}

void TestAboutDialog::bugReportLabel_data()
{
    QTest::addColumn<QString>("bugAddress");
    QTest::addColumn<bool>("customEnabled");
    QTest::addColumn<QString>("customText");
    QTest::addColumn<QString>("expected"); // empty: no label

    const QString tracker = QStringLiteral("Please use <a href=\"https://bugs.zvelm.org\">https://bugs.zvelm.org</a> "
                                           "to report bugs.\n");
    // The default address and an empty one lead to the same tracker sentence.
    QTest::newRow("default address") << ZAboutData::defaultBugAddress() << false << QString() << tracker;
    QTest::newRow("no address") << QString() << false << QString() << tracker;
    // An address without a scheme gets "mailto:" in the link target only; the visible text stays
    // as it was given. The web address in the next row is used unchanged in both places.
    QTest::newRow("mail without scheme")
        << "bugs@example.org" << false << QString()
        << "Please report bugs to <a href=\"mailto:bugs@example.org\">bugs@example.org</a>.\n";
    QTest::newRow("web address") << "https://example.org/bugs" << false << QString()
                                 << "Please report bugs to <a href=\"https://example.org/bugs\">"
                                    "https://example.org/bugs</a>.\n";
    QTest::newRow("custom text") << "bugs@example.org" << true << "<b>Write to us</b>"
                                 << "<b>Write to us</b>";
    // An enabled but empty custom text removes the label altogether and does not fall back to the
    // bug address.
    QTest::newRow("custom text empty") << "bugs@example.org" << true << QString() << QString();
}

void TestAboutDialog::bugReportLabel()
{
    QFETCH(QString, bugAddress);
    QFETCH(bool, customEnabled);
    QFETCH(QString, customText);
    QFETCH(QString, expected);

    ZAboutData data(QStringLiteral("bugapp"), QStringLiteral("Bug App"), QStringLiteral("1"));
    data.setBugAddress(bugAddress.toUtf8());
    // Without an author there would be no Author tab, and index 2 below would not exist: About is
    // 0, Components 1 and Author 2.
    data.addAuthor(QStringLiteral("Author"));
    if (customEnabled) {
        // The first argument is the plain text and the second the rich one. The label is expected
        // to show the rich one, so "plain" must not turn up in it.
        data.setCustomAuthorText(QStringLiteral("plain"), customText);
    }
    ZAboutApplicationDialog dialog(data);
    auto *tabs = dialog.findChild<QTabWidget *>();
    QWidget *authorPage = tabs->widget(2);
    QLabel *first = nullptr;
    // Only labels placed directly on the page count. Labels nested deeper, such as those inside
    // the list, would otherwise be mistaken for the bug report text when none is expected.
    const auto labels = authorPage->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    if (!labels.isEmpty()) {
        first = labels.first();
    }
    if (expected.isEmpty()) {
        QVERIFY(!first);
    } else {
        QVERIFY(first);
        QCOMPARE(first->text(), expected);
        QVERIFY(first->openExternalLinks());
    }
}

void TestAboutDialog::componentsListTheLibrary()
{
    ZAboutData data(QStringLiteral("compapp"), QStringLiteral("Comp App"), QStringLiteral("1"));
    data.addComponent(QStringLiteral("libfoo"), QStringLiteral("Foo things"), QStringLiteral("0.9"),
        QStringLiteral("https://foo.example.org"), ZAboutLicense::MIT);
    ZAboutApplicationDialog dialog(data);
    auto *view = dialog.findChild<QTabWidget *>()->widget(1)->findChild<QListView *>();
    QVERIFY(view);
    const QAbstractItemModel *model = view->model();
    // One component added above plus three that the library adds itself, which follow it in a
    // fixed order.
    QCOMPARE(model->rowCount(), 4);
    const auto component = [model](int row) {
        return model->index(row, 0).data().value<VeskoPrivate::ZAboutApplicationComponentProfile>();
    };
    QCOMPARE(component(0).name(), QStringLiteral("libfoo"));
    QCOMPARE(component(0).license().key(), ZAboutLicense::MIT);
    // The name contains the platform plug-in in use, so this line holds only when the test runs
    // with the offscreen platform.
    QCOMPARE(component(1).name(), QStringLiteral("The <em>offscreen</em> windowing system"));
    QCOMPARE(component(2).name(), QStringLiteral("Qt"));
    // qVersion() is the Qt loaded at run time and QT_VERSION_STR the one compiled against; the two
    // may differ, so the expected text is put together from both.
    QCOMPARE(component(2).version(),
        QStringLiteral("%1 (built against %2)").arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR)));
    QVERIFY(component(2).webAddress().startsWith(QStringLiteral("https://")));
    QCOMPARE(component(3).name(), QStringLiteral("Vesko Frameworks"));
    QCOMPARE(component(3).version(), QStringLiteral("5.110.0"));
    QVERIFY(component(3).webAddress().startsWith(QStringLiteral("https://")));

    const QString label = VeskoPrivate::ZAboutApplicationComponentListDelegate::buildLabelText(component(0));
    // The label is built from name, version, description and licence, each on its own line. The
    // link target is just "#", since a component row has a single licence and needs no number to
    // tell it apart.
    QCOMPARE(label,
        QStringLiteral("<b>libfoo</b>\n<br><i>Version 0.9</i>\n<br>Foo things\n<br><a href=\"#\">License: %1</a>")
            .arg(ZAboutLicense(ZAboutLicense::MIT).name(ZAboutLicense::FullName)));
    // The windowing system row comes without a licence, so the link has to be missing and not
    // merely empty.
    QVERIFY(!VeskoPrivate::ZAboutApplicationComponentListDelegate::buildLabelText(component(1))
                 .contains(QStringLiteral("License")));
}

void TestAboutDialog::licenseLinkOpensLicenseDialog()
{
    ZAboutData data(
        QStringLiteral("licapp"), QStringLiteral("Lic App"), QStringLiteral("1"), QString(), ZAboutLicense::GPL_V2);
    data.addLicense(ZAboutLicense::MIT);
    // Made on the heap because it is deleted by hand at the end; if a check fails before that,
    // cleanup() removes it as a leftover top-level window.
    auto *dialog = new ZAboutApplicationDialog(data);
    const auto labels = dialog->findChildren<QLabel *>();
    QList<QLabel *> licenseLabels;
    for (QLabel *label : labels) {
        if (label->text().contains(QStringLiteral("License: "))) {
            licenseLabels.append(label);
        }
    }
    // Both licences have a label of their own: GPL_V2 with target 0 and the added MIT with target
    // 1.
    QCOMPARE(licenseLabels.size(), 2);
    // Emitting the signal stands in for a click on the link. The "1" picks the second licence,
    // whose text is compared below.
    Q_EMIT licenseLabels.at(1)->linkActivated(QStringLiteral("1"));
    auto *licenseDialog = dialog->findChild<ZLicenseDialog *>();
    QVERIFY(licenseDialog);
    QVERIFY(licenseDialog->isVisible());
    // The licence window must not block the about dialog it belongs to.
    QVERIFY(!licenseDialog->isModal());
    QCOMPARE(licenseDialog->windowTitle(), QStringLiteral("License Agreement"));
    auto *browser = licenseDialog->findChild<QTextBrowser *>();
    QCOMPARE(browser->toPlainText(), ZAboutLicense(ZAboutLicense::MIT).text());
    QCOMPARE(browser->lineWrapMode(), QTextEdit::NoWrap);

    {
        // sized for the longest line and 30 lines before the screen has a say
        ZLicenseDialog unshown{ZAboutLicense(ZAboutLicense::GPL_V2)};
        const QFontMetrics metrics(unshown.findChild<QTextBrowser *>()->font());
        // (the window system keeps windows on the screen)
        const int screenHeight = QGuiApplication::primaryScreen()->availableGeometry().height();
        // The height is asked to reach 30 text lines unless the screen is too small. With lines of
        // 20 pixels and 600 usable pixels, 30 lines need 600, but the bound is qMin(600, 550) =
        // 550.
        QVERIFY(unshown.height() >= qMin(metrics.height() * 30, screenHeight - 50));
        QVERIFY(unshown.height() > unshown.sizeHint().height());
        // The indented title line of the licence serves as a lower bound for the width, as the
        // browser does not wrap its lines.
        QVERIFY(unshown.width()
            > metrics.horizontalAdvance(QStringLiteral("                    GNU GENERAL PUBLIC LICENSE")));
    }
    QPointer<ZLicenseDialog> guard = licenseDialog;
    licenseDialog->close();
    // The deletion goes through the event loop after close(), so the check has to wait and cannot
    // look at once.
    QTRY_VERIFY(!guard); // deleted on close
    delete dialog;
}

void TestAboutDialog::photoCheckBoxOnlyWithProfiles()
{
    ZAboutData data(QStringLiteral("photoapp"), QStringLiteral("Photo App"), QStringLiteral("1"));
    data.addAuthor(QStringLiteral("No Profile"));
    // The last argument is the user name. Only this person has one, so only the Thanks To page has
    // photos to offer.
    data.addCredit(QStringLiteral("Has Profile"), QString(), QString(), QString(), QStringLiteral("hasprofile"));
    ZAboutApplicationDialog dialog(data);
    dialog.show();
    auto *tabs = dialog.findChild<QTabWidget *>();
    // The pages are About 0, Components 1, Author 2 and Thanks To 3.
    auto *authorBox = tabs->widget(2)->findChild<QCheckBox *>();
    auto *creditBox = tabs->widget(3)->findChild<QCheckBox *>();
    QVERIFY(authorBox && creditBox);
    QCOMPARE(authorBox->text(), QStringLiteral("Show author photos"));
    // isHidden() tells whether the box itself was hidden. isVisible() would be false for both
    // boxes anyway, because neither of their tabs is the current one.
    QVERIFY(authorBox->isHidden());
    QVERIFY(!creditBox->isHidden());

    auto *model = qobject_cast<VeskoPrivate::ZAboutApplicationPersonModel *>(
        tabs->widget(3)->findChild<QListView *>()->model());
    QSignalSpy spy(model, &VeskoPrivate::ZAboutApplicationPersonModel::showRemoteAvatarsChanged);
    // Any state other than unchecked counts as on, so the half-checked state already switches the
    // photos on and emits the first change.
    creditBox->setCheckState(Qt::PartiallyChecked);
    QVERIFY(model->showRemoteAvatars());
    creditBox->setCheckState(Qt::Checked); // still on: no second change
    QCOMPARE(spy.count(), 1);
    creditBox->setCheckState(Qt::Unchecked);
    QVERIFY(!model->showRemoteAvatars());
    QCOMPARE(spy.count(), 2);
}

void TestAboutDialog::contributorLinks_data()
{
    // Each row sets some of the three contact details. A detail left empty must yield no visible
    // button, and the lists hold the expected tool tips and addresses of those that remain.
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("homepage");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QStringList>("tooltips"); // of the buttons shown, in order
    QTest::addColumn<QList<QUrl>>("opened"); // by triggering them

    QTest::newRow("nothing") << QString() << QString() << QString() << QStringList() << QList<QUrl>();
    QTest::newRow("mail only") << "p@example.org" << QString() << QString()
                               << QStringList{"Email contributor\np@example.org"}
                               << QList<QUrl>{QUrl(QStringLiteral("mailto:p@example.org"))};
    QTest::newRow("home page only") << QString() << "https://p.example.org/" << QString()
                                    << QStringList{"Visit contributor's homepage\nhttps://p.example.org/"}
                                    << QList<QUrl>{QUrl(QStringLiteral("https://p.example.org/"))};
    // The order is mail, home page, profile. The profile address is not given by the person but
    // formed from the service address, "/u/" and the user name.
    QTest::newRow("everything") << "p@example.org"
                                << "https://p.example.org/"
                                << "pee"
                                << QStringList{"Email contributor\np@example.org",
                                       "Visit contributor's homepage\nhttps://p.example.org/",
                                       "Visit contributor's profile on \nhttps://store.zvelm.org/u/pee"}
                                << QList<QUrl>{QUrl(QStringLiteral("mailto:p@example.org")),
                                       QUrl(QStringLiteral("https://p.example.org/")),
                                       QUrl(QStringLiteral("https://store.zvelm.org/u/pee"))};
}

void TestAboutDialog::contributorLinks()
{
    QFETCH(QString, email);
    QFETCH(QString, homepage);
    QFETCH(QString, userName);
    QFETCH(QStringList, tooltips);
    QFETCH(QList<QUrl>, opened);

    ZAboutData data(QStringLiteral("linkapp"), QStringLiteral("Link App"), QStringLiteral("1"));
    data.addAuthor(QStringLiteral("Person"), QString(), email, homepage, userName);
    ZAboutApplicationDialog dialog(data);
    dialog.show();
    const QList<QWidget *> widgets = firstRowWidgets(dialog, 2);
    QCOMPARE(widgets.size(), 2);
    auto *toolBar = qobject_cast<ZToolBar *>(widgets.at(1));
    QVERIFY(toolBar);
    QCOMPARE(toolBar->height(), 32);
    QCOMPARE(toolBar->iconSize(), QSize(22, 22));

    // Has to exist before the first click, since the addresses opened by the buttons are collected
    // in its urls list.
    ZVelmTest::UrlCatcher catcher({QStringLiteral("mailto"), QStringLiteral("https")});
    QStringList shownTips;
    const auto actions = toolBar->actions();
    for (QAction *action : actions) {
        // The tool bar may hold actions for details the person lacks; these are hidden, so only
        // visible ones are counted and clicked.
        if (action->isVisible()) {
            shownTips.append(action->toolTip());
            auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(action));
            QVERIFY(button);
            // Clicking the real button also checks that it is connected to its action, which
            // triggering the action directly would not.
            button->click();
        }
    }
    QCOMPARE(shownTips, tooltips);
    QCOMPARE(catcher.urls, opened);
}

void TestAboutDialog::componentLinks()
{
    ZAboutData data(QStringLiteral("compapp"), QStringLiteral("Comp App"), QStringLiteral("1"));
    data.addComponent(
        QStringLiteral("libfoo"), QString(), QString(), QStringLiteral("https://foo.example.org"), ZAboutLicense::MIT);
    ZAboutApplicationDialog dialog(data);
    dialog.show();
    // Tab 1 is Components, and its first row is the component added above, ahead of the library's
    // own entries.
    const QList<QWidget *> widgets = firstRowWidgets(dialog, 1);
    QCOMPARE(widgets.size(), 2);

    ZVelmTest::UrlCatcher catcher({QStringLiteral("https")});
    auto *toolBar = qobject_cast<ZToolBar *>(widgets.at(1));
    // value(0) returns null for an empty list, so the check below fails cleanly when there are no
    // actions.
    QAction *home = toolBar->actions().value(0);
    QVERIFY(home && home->isVisible());
    QCOMPARE(home->toolTip(), QStringLiteral("Visit components's homepage\nhttps://foo.example.org"));
    auto *homeButton = qobject_cast<QToolButton *>(toolBar->widgetForAction(home));
    QVERIFY(homeButton);
    homeButton->click();
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("https://foo.example.org"))});

    // the licence link of the row shows that licence
    auto *label = qobject_cast<QLabel *>(widgets.at(0));
    Q_EMIT label->linkActivated(QStringLiteral("#"));
    // The licence window is looked up as a child of the about dialog, just as when it is opened
    // from the About page.
    auto *licenseDialog = dialog.findChild<ZLicenseDialog *>();
    QVERIFY(licenseDialog);
    QCOMPARE(licenseDialog->findChild<QTextBrowser *>()->toPlainText(), ZAboutLicense(ZAboutLicense::MIT).text());

    // the library's own rows without a web address show no button
    auto *view = dialog.findChild<QTabWidget *>()->widget(1)->findChild<QListView *>();
    auto *delegate = qobject_cast<ZWidgetItemDelegate *>(view->itemDelegate());
    // Row 1 is the windowing system, right after the single component added by this test.
    const QModelIndex windowingRow = view->model()->index(1, 0);
    // The widgets of each row are made separately, so those of row 1 need their own wait even
    // though row 0 is ready.
    QTRY_COMPARE(delegate->itemWidgets(windowingRow).size(), 2);
    const auto windowingActions = delegate->itemWidgets(windowingRow).at(1)->actions();
    QVERIFY(
        std::none_of(windowingActions.cbegin(), windowingActions.cend(), [](QAction *a) { return a->isVisible(); }));
}

void TestAboutDialog::modelRejectsBadIndexes()
{
    VeskoPrivate::ZAboutApplicationPersonModel model({ZAboutPerson(QStringLiteral("Only"))});
    // The message must be announced before the call that causes it. Qt Test also fails the test if
    // an announced warning never comes, so this checks the warning as well as the result.
    QTest::ignoreMessage(QtWarningMsg, "ERROR: invalid index");
    QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());
    QTest::ignoreMessage(QtWarningMsg, "ERROR: index out of bounds");
    // The second model exists only to supply a valid index with row 3, which lies outside the
    // one-person model and which that model would not hand out itself.
    const QStringListModel longer({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    QVERIFY(!model.data(longer.index(3, 0), Qt::DisplayRole).isValid());
    QVERIFY(!model.data(model.index(0), Qt::ToolTipRole).isValid());
    QCOMPARE(profileAt(model, 0).name(), QStringLiteral("Only"));
    // Contributors are shown but cannot be selected, so the flags are compared for equality. The
    // invalid index in the next check still carries the selectable flag.
    QCOMPARE(model.flags(model.index(0)), Qt::ItemIsEnabled);
    QVERIFY(model.flags(QModelIndex()) & Qt::ItemIsSelectable);
    // A person without a user name has nothing to fetch a photo with, so the model reports none.
    QVERIFY(!model.hasAnyAvatars());
}

void TestAboutDialog::avatarUrlsKeepTheUserNameInOneSegment_data()
{
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("encoded");
    QTest::newRow("plain") << "alice"
                           << "alice";
    // The slash becomes %2F while the dots stay, so "../admin" remains one path segment and cannot
    // climb out of the folder before it.
    QTest::newRow("slash") << "../admin"
                           << "..%2Fadmin";
    // Left as they are, "?" would start a query and "#" a fragment, cutting the name short after
    // "bob".
    QTest::newRow("query and fragment") << "bob?s=1#x"
                                        << "bob%3Fs%3D1%23x";
    // The name is encoded as UTF-8 first: "ë" becomes the two bytes C3 AB, and the space becomes
    // %20.
    QTest::newRow("space and unicode") << "zoë z"
                                       << "zo%C3%AB%20z";
}

void TestAboutDialog::avatarUrlsKeepTheUserNameInOneSegment()
{
    QFETCH(QString, userName);
    QFETCH(QString, encoded);
    AvatarServer server;
    // Written before the model is built, as the model takes the service address from this entry.
    // The trailing slash is deliberate: the addresses expected below contain no double slash after
    // "base".
    ZConfigGroup(ZSharedConfig::openConfig(), QStringLiteral("Web Addresses"))
        .writeEntry(QStringLiteral("AvatarService"), QString(server.baseUrl() + QStringLiteral("/base/")));

    VeskoPrivate::ZAboutApplicationPersonModel model(
        {ZAboutPerson(QStringLiteral("P"), QString(), QString(), QString(), userName)});
    QCOMPARE(profileAt(model, 0).ocsProfileUrl(), server.baseUrl() + QStringLiteral("/base/u/") + encoded);
    model.setShowRemoteAvatars(true);
    // Compares what really reached the server. For "../admin" that is
    // "/base/avatar/..%2Fadmin?s=50", with the "?" of the real query unencoded.
    QTRY_COMPARE(server.requests, QStringList{QStringLiteral("/base/avatar/") + encoded + QStringLiteral("?s=50")});
}

void TestAboutDialog::avatarsFetchedOnlyWhenMissing()
{
    AvatarServer server;
    ZConfigGroup(ZSharedConfig::openConfig(), QStringLiteral("Web Addresses"))
        .writeEntry(QStringLiteral("AvatarService"), server.baseUrl());
    // The person in the middle has no user name, so three rows lead to two requests.
    VeskoPrivate::ZAboutApplicationPersonModel model({
        ZAboutPerson(QStringLiteral("A"), QString(), QString(), QString(), QStringLiteral("a")),
        ZAboutPerson(QStringLiteral("No photo")),
        ZAboutPerson(QStringLiteral("C"), QString(), QString(), QString(), QStringLiteral("c")),
    });
    QVERIFY(model.hasAnyAvatars());
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(server.requests.isEmpty()); // nothing is fetched unless asked

    model.setShowRemoteAvatars(true);
    // The two answers may arrive in either order, so the wait covers both photos before anything
    // is counted.
    QTRY_VERIFY(!profileAt(model, 0).avatar().isNull() && !profileAt(model, 2).avatar().isNull());
    QCOMPARE(server.requests.size(), 2);
    QVERIFY(model.hasAvatarArrived());
    QVERIFY(profileAt(model, 1).avatar().isNull());
    QCOMPARE(model.pendingAvatarJobs(), 0);
    // the first photo widens every row once: one all-rows change
    const auto allRows = std::count_if(changed.cbegin(), changed.cend(), [](const QList<QVariant> &args) {
        // The arguments are the first and last changed index. A change of one row has the same row
        // in both; only a span from 0 to 2 covers the whole list.
        return args.at(0).toModelIndex().row() == 0 && args.at(1).toModelIndex().row() == 2;
    });
    QCOMPARE(allRows, 1);

    model.setShowRemoteAvatars(false);
    // Drops the signals caused by switching off, so that only those of switching on again are
    // counted.
    changed.clear();
    model.setShowRemoteAvatars(true);
    QCOMPARE(changed.size(), 2); // both rows repainted from what they have
    // Gives the event loop time in which an unwanted request would reach the server; without the
    // wait the next check would pass too early.
    QTest::qWait(50);
    QCOMPARE(server.requests.size(), 2); // and nothing fetched again
}

void TestAboutDialog::avatarsOffAbortsPendingRequests()
{
    AvatarServer server;
    // Has to be set before the photos are switched on, or the requests could be answered before
    // they can be aborted.
    server.setHeld(true);
    ZConfigGroup(ZSharedConfig::openConfig(), QStringLiteral("Web Addresses"))
        .writeEntry(QStringLiteral("AvatarService"), server.baseUrl());
    VeskoPrivate::ZAboutApplicationPersonModel model({
        ZAboutPerson(QStringLiteral("A"), QString(), QString(), QString(), QStringLiteral("a")),
        ZAboutPerson(QStringLiteral("B"), QString(), QString(), QString(), QStringLiteral("b")),
    });
    model.setShowRemoteAvatars(true);
    // Both jobs are counted as soon as the call returns, without running the event loop.
    QCOMPARE(model.pendingAvatarJobs(), 2);
    // Waits until both requests have reached the server, so that the abort below hits running
    // requests and not ones that were never sent.
    QTRY_COMPARE(server.requests.size(), 2);

    model.setShowRemoteAvatars(false);
    QCOMPARE(model.pendingAvatarJobs(), 0);
    server.setHeld(false); // answers arriving now go nowhere
    QTest::qWait(50);
    QVERIFY(profileAt(model, 0).avatar().isNull());
    QVERIFY(!model.hasAvatarArrived());

    model.setShowRemoteAvatars(true); // both still missing: both fetched again
    QTRY_VERIFY(!profileAt(model, 0).avatar().isNull() && !profileAt(model, 1).avatar().isNull());
    // Two aborted requests plus two new ones. The server no longer holds, so the new ones are
    // answered as they come in.
    QCOMPARE(server.requests.size(), 4);
}

void TestAboutDialog::failedAvatarLeavesPlaceholder()
{
    AvatarServer server;
    // Makes the server answer with a 404, which still completes the job but brings no photo.
    server.fail = true;
    ZConfigGroup(ZSharedConfig::openConfig(), QStringLiteral("Web Addresses"))
        .writeEntry(QStringLiteral("AvatarService"), server.baseUrl());
    VeskoPrivate::ZAboutApplicationPersonModel model(
        {ZAboutPerson(QStringLiteral("A"), QString(), QString(), QString(), QStringLiteral("a"))});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setShowRemoteAvatars(true);
    QTRY_COMPARE(model.pendingAvatarJobs(), 0);
    // The failed row is announced as changed exactly once. The widening of all rows that follows a
    // first photo must not happen, as none has arrived.
    QTRY_COMPARE(changed.size(), 1);
    QVERIFY(profileAt(model, 0).avatar().isNull());
    QVERIFY(!model.hasAvatarArrived());
}

void TestAboutDialog::photosArePainted()
{
    AvatarServer server;
    ZConfigGroup(ZSharedConfig::openConfig(), QStringLiteral("Web Addresses"))
        .writeEntry(QStringLiteral("AvatarService"), server.baseUrl());
    ZAboutData data(QStringLiteral("paintapp"), QStringLiteral("Paint App"), QStringLiteral("1"));
    data.addAuthor(QStringLiteral("Painted"), QString(), QString(), QString(), QStringLiteral("painted"));
    ZAboutApplicationDialog dialog(data);
    dialog.resize(500, 400);
    dialog.show();
    auto *tabs = dialog.findChild<QTabWidget *>();
    tabs->setCurrentIndex(2);
    auto *view = tabs->widget(2)->findChild<QListView *>();
    // Looks the label up again on each call, since it is created only after the page is shown. It
    // returns null until then, which is what the wait below relies on.
    const auto label = [view]() -> QLabel * {
        const auto labels = view->viewport()->findChildren<QLabel *>();
        return labels.isEmpty() ? nullptr : labels.first();
    };
    QTRY_VERIFY(label());
    // Taken before the photos are switched on, as the reference for how far the text moves.
    const int textLeftBefore = label()->x();

    tabs->widget(2)->findChild<QCheckBox *>()->setChecked(true);
    const QModelIndex row = view->model()->index(0, 0);
    QTRY_VERIFY(!profileAt(*view->model(), 0).avatar().isNull());
    // the text makes room for the photo, which is drawn in its column, centred in the row
    QTRY_VERIFY(label()->x() > textLeftBefore + 50);
    const QRect rect = view->visualRect(row);
    // The sampled point lies 30 pixels in from the left edge of the row and halfway down it. The
    // view is grabbed anew at each try, so a late repaint is still noticed.
    QTRY_COMPARE(
        view->viewport()->grab().toImage().pixelColor(rect.left() + 5 + 25, rect.center().y()), QColor(Qt::blue));
}

// The plug-in data is given as JSON, as in a plug-in's metadata. The dialog has no Components tab
// in any of these rows.
void TestAboutDialog::pluginDialog_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("options");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("nobody") << QByteArray(R"({"ZPlugin":{"Name":"Plug","Version":"1.2","License":"LGPL"}})") << 0
                            << QStringList{"About"};
    QTest::newRow("everyone") << QByteArray(
        R"({"ZPlugin":{"Name":"Plug","License":"LGPL","Authors":[{"Name":"A"},{"Name":"B"}],)"
        R"("OtherContributors":[{"Name":"C"}],"Translators":[{"Name":"T"}]}})")
                              << 0 << QStringList{"About", "Authors", "Thanks To", "Translation"};
    // No licence is named here at all, yet the test below still expects exactly one licence link
    // for this row too.
    QTest::newRow("hide translators") << QByteArray(R"({"ZPlugin":{"Name":"Plug","Translators":[{"Name":"T"}]}})")
                                      << int(ZAboutPluginDialog::HideTranslators) << QStringList{"About"};
}

void TestAboutDialog::pluginDialog()
{
    QFETCH(QByteArray, json);
    QFETCH(int, options);
    QFETCH(QStringList, expected);
    // The file name is only a label for the metadata; the content comes from the JSON object
    // parsed here.
    const ZPluginMetaData metaData(QJsonDocument::fromJson(json).object(), QStringLiteral("plug.json"));
    ZAboutPluginDialog dialog(metaData, ZAboutPluginDialog::Options(options));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About Plug"));
    QCOMPARE(tabTitles(dialog), expected);
    // exactly one licence link, whatever the keyword
    const auto labels = dialog.findChildren<QLabel *>();
    const auto links = std::count_if(labels.cbegin(), labels.cend(),
        [](QLabel *l) { return l->text().startsWith(QStringLiteral("<a href=\"0\">License: ")); });
    QCOMPARE(links, 1);
    // Only the row with two authors has this tab. Its metadata names no bug address, so the
    // tracker link has to come from the default.
    if (expected.contains(QStringLiteral("Authors"))) {
        // plug-ins point at the tracker
        QVERIFY(!labelTextContaining(dialog, QStringLiteral("https://bugs.zvelm.org")).isEmpty());
    }
}

void TestAboutDialog::veskoDialog()
{
    VeskoPrivate::ZAboutVeskoDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About Vesko"));
    // The "&" marks the keyboard shortcut letter. tabText() returns it unchanged, so it belongs in
    // the expected titles.
    QCOMPARE(tabTitles(dialog), (QStringList{"&About", "&Report Bugs or Wishes", "&Join Vesko", "&Support Vesko"}));
    QVERIFY(!labelTextContaining(dialog, QStringLiteral("Report Bug...")).isEmpty());
    QVERIFY(!labelTextContaining(dialog, QStringLiteral("Wishlist")).isEmpty());
    QVERIFY(!labelTextContaining(dialog, QStringLiteral("https://zvelm.org/donate")).isEmpty());

    // the illustration is drawn, not left blank
    const auto labels = dialog.findChildren<QLabel *>();
    const QLabel *imageLabel = *std::find_if(
        labels.cbegin(), labels.cend(), [](QLabel *l) { return !l->pixmap(Qt::ReturnByValue).isNull(); });
    const QPixmap pixmap = imageLabel->pixmap(Qt::ReturnByValue);
    const QImage image = pixmap.toImage();
    // The size is checked in logical pixels: at a device pixel ratio of 2 the image itself would
    // measure 300x500 and still give 150x250.
    QCOMPARE(image.size() / pixmap.devicePixelRatio(), QSize(150, 250));
    // Any alpha above 0 in the middle shows that something was painted there, whatever its colour.
    QVERIFY(qAlpha(image.pixel(image.width() / 2, image.height() / 2)) > 0);
    // Loads the photo frame from the library's built-in resources; a null pixmap would mean that
    // it was not compiled in.
    QVERIFY(!QPixmap(QStringLiteral(":/zvelm5/thumb_frame.png")).isNull());
}

// Deletes the dialog at the moment when the delegate has live widgets over its row, and checks
// that the delegate is gone when the destructor returns.
void TestAboutDialog::destructorDeletesDelegatesFirst()
{
    ZAboutData data(QStringLiteral("delapp"), QStringLiteral("Del App"), QStringLiteral("1"));
    data.addAuthor(QStringLiteral("Someone"), QStringLiteral("Task"), QStringLiteral("s@example.org"));
    auto *dialog = new ZAboutApplicationDialog(data);
    dialog->show();
    dialog->findChild<QTabWidget *>()->setCurrentIndex(2);
    auto *delegate = dialog->findChild<VeskoPrivate::ZAboutApplicationPersonListDelegate *>();
    QVERIFY(delegate);
    // The point of the test depends on the row widgets existing, so it waits for them before the
    // dialog is deleted.
    QTRY_VERIFY(!delegate->itemWidgets(delegate->itemView()->model()->index(0, 0)).isEmpty());
    QLabel *label = qobject_cast<QLabel *>(delegate->itemWidgets(delegate->itemView()->model()->index(0, 0)).first());
    // The address given to the person does not appear in the label, which holds only the name in
    // bold and the task in italics.
    QCOMPARE(label->text(), QStringLiteral("<b>Someone</b>\n<br><i>Task</i>"));
    QPointer<QObject> guard(delegate);
    delete dialog;
    QVERIFY(!guard);
}

// The test class is declared in this source file and uses Q_OBJECT, so the generated moc code has
// to be included below, after the class is known.
ZVELM_TEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
