// Where shortcut scheme files live, how their names are checked and how they are written.
#include "zvelmtest.h"

#include "zshortcutschemefiles_p.h"

#include <zactioncollection.h>
#include <zconfiggroup.h>
#include <zsharedconfig.h>
#include <zvelmclient.h>

#include <QAction>
#include <QDir>
#include <QDomDocument>
#include <QStandardPaths>
#include <QTextCodec>

using VeskoPrivate::ShortcutSchemeFiles;

namespace
{
// Checks the lookup, the name rules and the writing of shortcut scheme files on real files in the
// user and system data directories. Client supplies an action collection for a component, filled
// through add(), which saveSchemeFiles() then writes out; entries() reads such a file back as
// name=shortcut strings. Files stay on disk from one test to the next, so the tests that save
// schemes keep to component names of their own.
class Client : public ZVelmClient
{
public:
    explicit Client(const QString &component) { setComponentName(component, component); }
    QAction *add(const QString &name, const QString &shortcuts = QString())
    {
        // The collection is the parent, so the action is freed together with it.
        auto *action = new QAction(name, actionCollection());
        actionCollection()->addAction(name, action);
        // The text may hold several shortcuts: "Ctrl+B; Alt+B" gives two. The empty default gives
        // none.
        action->setShortcuts(QKeySequence::listFromString(shortcuts, QKeySequence::PortableText));
        return action;
    }
};

QString userDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}
QString systemDataDir()
{
    // The list runs from the highest priority, the writable directory, to the lowest, so the last
    // one serves as the place for installed files.
    return QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation).last();
}

// name="shortcut" pairs of a scheme file, in file order
QStringList entries(const QString &fileName)
{
    QDomDocument doc;
    if (!doc.setContent(ZVelmTest::readFile(fileName))) {
        // A marker instead of an empty list, so that a file that cannot be parsed is not mistaken
        // for one without shortcuts.
        return {QStringLiteral("<unreadable>")};
    }
    QStringList result;
    const QDomElement root = doc.documentElement();
    const QDomElement properties = root.firstChildElement(QStringLiteral("ActionProperties"));
    // If the ActionProperties element is absent, the null element has no children, the loop does
    // not run and the result is empty.
    for (QDomElement e = properties.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        result << e.attribute(QStringLiteral("name")) + QLatin1Char('=') + e.attribute(QStringLiteral("shortcut"));
    }
    return result;
}
} // namespace

class ShortcutSchemeFilesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void currentSchemeName()
    {
        QCOMPARE(ShortcutSchemeFiles::currentSchemeName(), QStringLiteral("Default"));
        // The entry goes through the shared configuration object, and the next call must see it at
        // once, without a sync in between.
        ZConfigGroup group(ZSharedConfig::openConfig(), QStringLiteral("Shortcut Schemes"));
        group.writeEntry(QStringLiteral("Current Scheme"), QStringLiteral("Emacs"));
        QCOMPARE(ShortcutSchemeFiles::currentSchemeName(), QStringLiteral("Emacs"));
        // Shows the way back to the default name and also keeps the entry from reaching the tests
        // that follow.
        group.deleteEntry(QStringLiteral("Current Scheme"));
        QCOMPARE(ShortcutSchemeFiles::currentSchemeName(), QStringLiteral("Default"));
    }

    void locations()
    {
        const QString app = QCoreApplication::applicationName();
        // The writable path is worked out from the names alone; nothing has been created at this
        // point.
        QCOMPARE(ShortcutSchemeFiles::writableSchemeFile(QStringLiteral("comp"), QStringLiteral("My Keys")),
            userDataDir() + QStringLiteral("/comp/shortcuts/My Keys"));
        QCOMPARE(ShortcutSchemeFiles::writableApplicationSchemeFile(QStringLiteral("Vim")),
            userDataDir() + QLatin1Char('/') + app + QStringLiteral("/shortcuts/Vim"));
        // The lookup, unlike the writable path, answers only with a file that exists.
        QCOMPARE(ShortcutSchemeFiles::schemeFile(QStringLiteral("comp"), QStringLiteral("Vim")), QString());

        const QString installed = systemDataDir() + QStringLiteral("/comp/shortcuts/Vim");
        QVERIFY(ZVelmTest::writeFile(installed, "<gui/>"));
        QCOMPARE(ShortcutSchemeFiles::schemeFile(QStringLiteral("comp"), QStringLiteral("Vim")), installed);
        // The same scheme now exists in both places, and the user's file has to win over the
        // installed one.
        const QString perUser = ShortcutSchemeFiles::writableSchemeFile(QStringLiteral("comp"), QStringLiteral("Vim"));
        QVERIFY(ZVelmTest::writeFile(perUser, "<gui/>"));
        QCOMPARE(ShortcutSchemeFiles::schemeFile(QStringLiteral("comp"), QStringLiteral("Vim")), perUser);

        // Application schemes use the application name where component schemes have the component
        // name.
        QVERIFY(ZVelmTest::writeFile(
            systemDataDir() + QLatin1Char('/') + app + QStringLiteral("/shortcuts/Vim"), "<gui/>"));
        QCOMPARE(ShortcutSchemeFiles::applicationSchemeFile(QStringLiteral("Vim")),
            systemDataDir() + QLatin1Char('/') + app + QStringLiteral("/shortcuts/Vim"));
        // The files of the comp component are removed because later tests use that name too.
        QFile::remove(installed);
        QFile::remove(perUser);
    }

    void unsafeNamesAreRefused_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("empty") << QString();
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("slash") << "../../escape";
        QTest::newRow("absolute") << "/tmp/escape";
        // A QString can carry a null character in the middle, but a C path ends there, so the name
        // checked and the file opened could differ.
        QTest::newRow("nul") << QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    }
    void unsafeNamesAreRefused()
    {
        QFETCH(QString, scheme);
        QVERIFY(!ShortcutSchemeFiles::isSafeSchemeName(scheme));
        const QRegularExpression warning(QStringLiteral("^Refusing shortcut scheme name"));
        // a file the lookup could otherwise reach from inside the scheme directory
        QVERIFY(ZVelmTest::writeFile(userDataDir() + QStringLiteral("/escape"), "<gui/>"));
        // Each announced message covers one warning, and the four calls below give one each.
        // Saving gets its own further down.
        for (int i = 0; i < 4; ++i) {
            QTest::ignoreMessage(QtWarningMsg, warning);
        }
        QCOMPARE(ShortcutSchemeFiles::schemeFile(QStringLiteral("comp"), scheme), QString());
        QCOMPARE(ShortcutSchemeFiles::applicationSchemeFile(scheme), QString());
        QCOMPARE(ShortcutSchemeFiles::writableSchemeFile(QStringLiteral("comp"), scheme), QString());
        QCOMPARE(ShortcutSchemeFiles::writableApplicationSchemeFile(scheme), QString());

        Client client(QStringLiteral("comp"));
        client.add(QStringLiteral("act"), QStringLiteral("Ctrl+A"));
        QTest::ignoreMessage(QtWarningMsg, warning);
        QVERIFY(!ShortcutSchemeFiles::saveSchemeFiles({client.actionCollection()}, scheme));
        // The unchanged content shows that the refused save did not write through the relative
        // name either.
        QCOMPARE(ZVelmTest::readFile(userDataDir() + QStringLiteral("/escape")), QByteArray("<gui/>"));
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/escape")));
    }

    void safeNames_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("spaces") << "My Keys";
        // Only one dot and two dots have a special meaning as path parts; three dots are an
        // ordinary file name.
        QTest::newRow("leading dots") << "...";
        QTest::newRow("dot name") << ".hidden";
        QTest::newRow("non-ASCII") << QStringLiteral("Tastenkürzel");
    }
    void safeNames()
    {
        QFETCH(QString, scheme);
        QVERIFY(ShortcutSchemeFiles::isSafeSchemeName(scheme));
        // An accepted name goes into the path unchanged, with no escaping of blanks or other
        // letters.
        QCOMPARE(ShortcutSchemeFiles::writableSchemeFile(QStringLiteral("comp"), scheme),
            userDataDir() + QStringLiteral("/comp/shortcuts/") + scheme);
    }

    void savingGroupsByComponent()
    {
        Client editor(QStringLiteral("editor"));
        editor.add(QStringLiteral("save"), QStringLiteral("Ctrl+S"));
        // Has no shortcut, and so must not appear in the written file.
        editor.add(QStringLiteral("quiet"));
        editor.add(QStringLiteral("both"), QStringLiteral("Ctrl+B; Alt+B"));
        Client viewer(QStringLiteral("viewer"));
        viewer.add(QStringLiteral("zoom"), QStringLiteral("Ctrl++"));
        // a second collection of the editor's component, listed after its first one
        Client plugin(QStringLiteral("editor"));
        plugin.add(QStringLiteral("spell"), QStringLiteral("F7"));
        // This collection has a shortcut to save but no client behind it, and no file may come of
        // it.
        ZActionCollection orphan(nullptr, QStringLiteral("orphan"));
        orphan.addAction(QStringLiteral("lost"), new QAction(&orphan))->setShortcut(QKeySequence(QStringLiteral("F9")));

        // The viewer stands between the two editor collections, so grouping cannot depend on
        // neighbours in the list.
        QVERIFY(ShortcutSchemeFiles::saveSchemeFiles(
            {editor.actionCollection(), &orphan, viewer.actionCollection(), plugin.actionCollection()},
            QStringLiteral("Mine")));
        const QString editorFile
            = ShortcutSchemeFiles::writableSchemeFile(QStringLiteral("editor"), QStringLiteral("Mine"));
        // The collection listed later comes first in the file, so spell precedes save and both;
        // within one collection the order of adding is kept.
        QCOMPARE(entries(editorFile),
            QStringList(
                {QStringLiteral("spell=F7"), QStringLiteral("save=Ctrl+S"), QStringLiteral("both=Ctrl+B; Alt+B")}));
        QCOMPARE(entries(ShortcutSchemeFiles::writableSchemeFile(QStringLiteral("viewer"), QStringLiteral("Mine"))),
            QStringList({QStringLiteral("zoom=Ctrl++")}));
        QVERIFY(
            !QFile::exists(ShortcutSchemeFiles::writableSchemeFile(QStringLiteral("orphan"), QStringLiteral("Mine"))));

        QDomDocument doc;
        QVERIFY(doc.setContent(ZVelmTest::readFile(editorFile)));
        QCOMPARE(doc.documentElement().tagName(), QStringLiteral("gui"));
        QCOMPARE(doc.documentElement().attribute(QStringLiteral("version")), QStringLiteral("1"));
        QCOMPARE(doc.documentElement().attribute(QStringLiteral("name")), QStringLiteral("editor"));
        QVERIFY(!doc.documentElement().firstChildElement().hasAttribute(QStringLiteral("scheme")));
        QVERIFY(ZVelmTest::readFile(editorFile).contains("\n  <ActionProperties>")); // two spaces of indentation

        // without any shortcut left, the component's file goes
        const auto actions = editor.actionCollection()->actions() + plugin.actionCollection()->actions();
        for (QAction *a : actions) {
            a->setShortcuts(QList<QKeySequence>());
        }
        QVERIFY(ShortcutSchemeFiles::saveSchemeFiles(
            {editor.actionCollection(), plugin.actionCollection()}, QStringLiteral("Mine")));
        QVERIFY(!QFile::exists(editorFile));
        // The viewer was not part of this save, so its file stays although the scheme name is the
        // same.
        QVERIFY(
            QFile::exists(ShortcutSchemeFiles::writableSchemeFile(QStringLiteral("viewer"), QStringLiteral("Mine"))));
    }

    void writtenAsUtf8WhateverTheLocale()
    {
        QTextCodec *previous = QTextCodec::codecForLocale();
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
        // file names stay ASCII: the locale codec also encodes them, which is not what is tested here
        Client client(QStringLiteral("cheese"));
        client.add(QStringLiteral("öffnen"), QStringLiteral("Ctrl+Ä"));
        // The result is kept and checked only after the codec is restored: a failing QVERIFY
        // returns at once and would leave the changed codec to the other tests.
        const bool saved = ShortcutSchemeFiles::saveSchemeFiles({client.actionCollection()}, QStringLiteral("Green"));
        QTextCodec::setCodecForLocale(previous);
        QVERIFY(saved);
        const QString fileName = userDataDir() + QStringLiteral("/cheese/shortcuts/Green");
        const QByteArray bytes = ZVelmTest::readFile(fileName);
        // The raw bytes are compared because the two encodings differ there: ö is C3 B6 in UTF-8
        // but the single byte F6 in ISO-8859-1.
        QVERIFY(bytes.contains(QStringLiteral("name=\"öffnen\"").toUtf8()));
        QVERIFY(bytes.contains(QStringLiteral("shortcut=\"Ctrl+Ä\"").toUtf8()));
        QCOMPARE(entries(fileName), QStringList({QStringLiteral("öffnen=Ctrl+Ä")}));
    }

    void failedWriteKeepsTheOldFile()
    {
        Client client(QStringLiteral("stubborn"));
        client.add(QStringLiteral("act"), QStringLiteral("Ctrl+1"));
        QVERIFY(ShortcutSchemeFiles::saveSchemeFiles({client.actionCollection()}, QStringLiteral("Keep")));
        const QString fileName
            = ShortcutSchemeFiles::writableSchemeFile(QStringLiteral("stubborn"), QStringLiteral("Keep"));
        const QByteArray before = ZVelmTest::readFile(fileName);

        // a directory where the next component's file must go makes that write fail
        Client blocked(QStringLiteral("zblocked"));
        blocked.add(QStringLiteral("act"), QStringLiteral("Ctrl+2"));
        // Creates a directory under the very name the scheme file needs, so the file cannot be put
        // there.
        QVERIFY(
            QDir().mkpath(ShortcutSchemeFiles::writableSchemeFile(QStringLiteral("zblocked"), QStringLiteral("Keep"))));
        // A shortcut other than the saved Ctrl+1 makes it visible whether the file is written
        // again.
        client.actionCollection()->actions().first()->setShortcut(QKeySequence(QStringLiteral("Ctrl+3")));
        QVERIFY(!ShortcutSchemeFiles::saveSchemeFiles({blocked.actionCollection()}, QStringLiteral("Keep")));

        // the first component sorts before it and is written; nothing half-written is left
        QVERIFY(!ShortcutSchemeFiles::saveSchemeFiles(
            {client.actionCollection(), blocked.actionCollection()}, QStringLiteral("Keep")));
        QCOMPARE(entries(fileName), QStringList({QStringLiteral("act=Ctrl+3")}));
        QVERIFY(before != ZVelmTest::readFile(fileName));
        // Hidden files are listed too, so a temporary file with a leading dot would also show up.
        const QStringList leftovers = QDir(QFileInfo(fileName).absolutePath()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(leftovers, QStringList({QStringLiteral("Keep")}));
    }
};

ZVELM_TEST_MAIN(ShortcutSchemeFilesTest)
#include "tst_shortcutschemefiles.moc"
