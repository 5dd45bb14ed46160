// Toolbar appearance layers, their configuration and document encodings,
// separators and the process-wide lock.
#include "zvelmtest.h"

#include <zauthorized.h>
#include <zconfiggroup.h>
#include <ziconloader.h>
#include <zlocalizedstring.h>
#include <zmainwindow.h>
#include <zsharedconfig.h>
#include <ztoolbar.h>

#include <QDomDocument>
#include <QLayout>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>

namespace
{
// The user's file is the application name with "rc" appended, so an application called "demo"
// would use "demorc" in the generic configuration directory.
QString userConfigPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + QCoreApplication::applicationName() + QStringLiteral("rc");
}

QString systemConfigPath(const QString &file)
{
    return ZVelmTest::sandboxRoot() + QStringLiteral("/etc/xdg/") + file;
}

// Replaces the user's and the system-wide application configuration and the
// restrictions, and makes every layer read them again.
void setConfiguration(
    const QByteArray &user, const QByteArray &system = QByteArray(), const QByteArray &globals = QByteArray())
{
    const QString app = QCoreApplication::applicationName() + QStringLiteral("rc");
    // All three files go first, so an empty argument means that the layer is absent and not that
    // an earlier test's file stays in force. Removing a file that does not exist merely returns
    // false, which is ignored.
    QFile::remove(userConfigPath());
    QFile::remove(systemConfigPath(app));
    QFile::remove(systemConfigPath(QStringLiteral("zvelmglobals")));
    if (!user.isEmpty()) {
        QVERIFY(ZVelmTest::writeFile(userConfigPath(), user));
    }
    if (!system.isEmpty()) {
        QVERIFY(ZVelmTest::writeFile(systemConfigPath(app), system));
    }
    if (!globals.isEmpty()) {
        QVERIFY(ZVelmTest::writeFile(systemConfigPath(QStringLiteral("zvelmglobals")), globals));
    }
    ZSharedConfig::Ptr config = ZSharedConfig::openConfig();
    // Tests write entries into this shared object without saving them. Marking it clean first
    // keeps those entries from counting as pending changes when the files are read again.
    config->markAsClean();
    config->reparseConfiguration();
    ZAuthorized::reloadRestrictions();
    // Comes last, so that the icon sizes are looked up after the configuration has been reparsed.
    // Toolbars that already exist can change here too, as followsIconLoader() shows.
    ZIconLoader::global()->reconfigure();
}

// Builds a one-toolbar document and returns its ToolBar element. The attributes are pasted in as
// raw XML, so hidden="true" gives <ToolBar name="extra" hidden="true"/>; text that does not parse
// gives a null element. The caller supplies the document and keeps it alive while it uses the
// element.
QDomElement toolBarElement(QDomDocument &doc, const QString &attributes)
{
    const QString text = QStringLiteral("<gui><ToolBar name=\"extra\" %1/></gui>").arg(attributes);
    if (!doc.setContent(text)) {
        return QDomElement();
    }
    return doc.documentElement().firstChildElement();
}
} // namespace

// Records the objects whose events the toolbar filters.
class WatchingToolBar : public ZToolBar
{
public:
    using ZToolBar::ZToolBar;
    // Holds addresses for comparison only; nothing is dereferenced through this set, so an entry
    // may outlive its object.
    QSet<QObject *> seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Recorded before the base class runs, so the object is noted whatever the base filter
        // decides about the event.
        seen.insert(watched);
        return ZToolBar::eventFilter(watched, event);
    }
};

// Tells whether the toolbar is installed as an event filter on this very object. The set is
// cleared first because adding or moving widgets sends events of its own, and sendEvent() delivers
// the probe before it returns, so the answer is ready on the next line.
bool filters(WatchingToolBar &toolBar, QObject *object)
{
    toolBar.seen.clear();
    QEvent probe(QEvent::User);
    QCoreApplication::sendEvent(object, &probe);
    return toolBar.seen.contains(object);
}

// Each test builds its own window and toolbars, but the configuration, the restrictions, the icon
// loader and the lock belong to the whole process. init() therefore resets the configuration and
// the lock before each test function and data row, and a test that changes other global state has
// to put it back itself.
class ZToolBarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // the desktop default sizes differ from every document value used below
        setConfiguration("[ToolbarIcons]\nSize=16\n[MainToolbarIcons]\nSize=24\n");
        // A test that stops early while toolbars are locked would otherwise leave unmovable
        // toolbars to the next one.
        ZToolBar::setToolBarsLocked(false);
    }
    // Windows and toolbars made on the stack are destroyed by the time this runs, so a top-level
    // widget found here was left behind.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void defaultStyle_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<int>("style");
        // QTest stores a plain string literal as a QString in a row, which is why it fits a
        // QString column. QByteArray values have to be spelled out.
        QTest::newRow("main, no entry") << "mainToolBar" << QByteArray() << int(Qt::ToolButtonTextBesideIcon);
        QTest::newRow("other, no entry") << "extra" << QByteArray() << int(Qt::ToolButtonTextBesideIcon);
        // The two keys hold different styles, so a toolbar that reads the wrong one gets a visibly
        // wrong result.
        const QByteArray both
            = "[Toolbar style]\nToolButtonStyle=TextOnly\nToolButtonStyleOtherToolbars=TextUnderIcon\n";
        QTest::newRow("main reads its key") << "mainToolBar" << both << int(Qt::ToolButtonTextOnly);
        QTest::newRow("other reads its key") << "extra" << both << int(Qt::ToolButtonTextUnderIcon);
        // The main toolbar's key must not leak into other toolbars: with that key alone, "extra"
        // stays at text beside icons.
        QTest::newRow("other ignores main key") << "extra" << QByteArray("[Toolbar style]\nToolButtonStyle=TextOnly\n")
                                                << int(Qt::ToolButtonTextBesideIcon);
    }
    void defaultStyle()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, config);
        QFETCH(int, style);
        // Replaces what init() wrote, and has to precede the toolbar, whose style is expected to
        // be right straight after construction.
        setConfiguration(config);
        ZMainWindow mw;
        // The toolbar is declared after its parent window and so is destroyed first. It leaves the
        // window's child list on the way, and the window does not try to delete an object on the
        // stack. The other tests rely on the same order.
        ZToolBar tb(name, &mw, true);
        QCOMPARE(int(tb.toolButtonStyle()), style);
    }

    void defaultStyleFromDesktop()
    {
        // the desktop-wide file lies underneath the application's own file
        setConfiguration(QByteArray(), QByteArray(), "[Toolbar style]\nToolButtonStyle=IconOnly\n");
        ZMainWindow mw;
        ZToolBar desktop(QStringLiteral("mainToolBar"), &mw, true);
        QCOMPARE(desktop.toolButtonStyle(), Qt::ToolButtonIconOnly);

        setConfiguration("[Toolbar style]\nToolButtonStyle=TextUnderIcon\n", QByteArray(),
            "[Toolbar style]\nToolButtonStyle=IconOnly\n");
        // A second toolbar is built after the change, so the result comes from a fresh reading and
        // not from an update of the first one. Both files now name a style, and the application's
        // own TextUnderIcon must beat the desktop's IconOnly.
        ZToolBar own(QStringLiteral("mainToolBar"), &mw, true);
        QCOMPARE(own.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }

    // Uses the sizes from init(): 24 for the main toolbar and 16 for the others. With nothing
    // above the desktop layer, the current size and the default size agree.
    void defaultIconSize()
    {
        ZMainWindow mw;
        ZToolBar main(QStringLiteral("mainToolBar"), &mw, true);
        ZToolBar other(QStringLiteral("extra"), &mw, true);
        QCOMPARE(main.iconSize(), QSize(24, 24));
        QCOMPARE(main.iconSizeDefault(), 24);
        QCOMPARE(other.iconSize(), QSize(16, 16));
        QCOMPARE(other.iconSizeDefault(), 16);
    }

    // Names are matched without regard to case, and two styles have a second spelling:
    // icontextbottom and IconTextRight. Text that is not recognised, the empty string included,
    // gives icons only and not the default of text beside icons.
    void styleFromConfig_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("style");
        QTest::newRow("icontextbottom") << "icontextbottom" << int(Qt::ToolButtonTextUnderIcon);
        QTest::newRow("TextUnderIcon") << "TextUnderIcon" << int(Qt::ToolButtonTextUnderIcon);
        QTest::newRow("TextBesideIcon") << "TextBesideIcon" << int(Qt::ToolButtonTextBesideIcon);
        QTest::newRow("TEXTBESIDEICON") << "TEXTBESIDEICON" << int(Qt::ToolButtonTextBesideIcon);
        QTest::newRow("textbesideicon") << "textbesideicon" << int(Qt::ToolButtonTextBesideIcon);
        QTest::newRow("IconTextRight") << "IconTextRight" << int(Qt::ToolButtonTextBesideIcon);
        QTest::newRow("TextOnly") << "TextOnly" << int(Qt::ToolButtonTextOnly);
        QTest::newRow("IconOnly") << "IconOnly" << int(Qt::ToolButtonIconOnly);
        QTest::newRow("unknown") << "Sideways" << int(Qt::ToolButtonIconOnly);
        QTest::newRow("empty") << "" << int(Qt::ToolButtonIconOnly);
    }
    void styleFromConfig()
    {
        QFETCH(QString, text);
        QFETCH(int, style);
        ZMainWindow mw;
        ZToolBar tb(QStringLiteral("extra"), &mw, false);
        ZConfigGroup cg(ZSharedConfig::openConfig(), "Toolbar extra");
        // In the "empty" row the key exists with an empty value. That differs from a missing key,
        // which leaves the style as it was; see applySettingsKeepsMissingKeys().
        cg.writeEntry("ToolButtonStyle", text);
        tb.applySettings(cg);
        QCOMPARE(int(tb.toolButtonStyle()), style);
    }

    // Text beside icons would not work as a row: it is the default here, and saveSettings()
    // removes an entry that equals the default, so nothing could be read back. Following the
    // platform style has no text of its own and is stored as IconOnly.
    void styleToConfig_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("text");
        QTest::newRow("icon only") << int(Qt::ToolButtonIconOnly) << "IconOnly";
        QTest::newRow("text only") << int(Qt::ToolButtonTextOnly) << "TextOnly";
        QTest::newRow("text under icon") << int(Qt::ToolButtonTextUnderIcon) << "TextUnderIcon";
        QTest::newRow("follow style") << int(Qt::ToolButtonFollowStyle) << "IconOnly";
    }
    void styleToConfig()
    {
        QFETCH(int, style);
        QFETCH(QString, text);
        ZMainWindow mw;
        ZToolBar tb(QStringLiteral("extra"), &mw, false);
        tb.setToolButtonStyle(Qt::ToolButtonStyle(style));
        ZConfigGroup cg(ZSharedConfig::openConfig(), "Toolbar extra");
        tb.saveSettings(cg);
        QCOMPARE(cg.readEntry("ToolButtonStyle", QString()), text);
    }

    // An entry is kept only while the toolbar differs from the desktop's value. Here that is size
    // 16 and text beside icons, so 32 is written and a return to 16 removes the entry again.
    void saveSettingsRevertsDefaults()
    {
        ZMainWindow mw;
        ZToolBar tb(QStringLiteral("extra"), &mw, false);
        ZConfigGroup cg(ZSharedConfig::openConfig(), "Toolbar extra");
        cg.writeEntry("IconSize", 48);
        cg.writeEntry("ToolButtonStyle", "TextOnly");
        ZConfigGroup empty(ZSharedConfig::openConfig(), "Toolbar empty");
        // The group has no entries, so the toolbar stays at its defaults. The 48 and TextOnly
        // written to the other group were never applied, which makes them stale entries that the
        // next save must remove.
        tb.applySettings(empty);

        tb.saveSettings(cg);
        QVERIFY(!cg.hasKey("IconSize"));
        QVERIFY(!cg.hasKey("ToolButtonStyle"));

        tb.setIconDimensions(32);
        tb.saveSettings(cg);
        QCOMPARE(cg.readEntry("IconSize", 0), 32);
        // Each key is judged by itself: the size has changed and is written, while the style is
        // still the default and stays out.
        QVERIFY(!cg.hasKey("ToolButtonStyle"));

        // back at the desktop's value: the entry goes again
        tb.setIconDimensions(16);
        tb.saveSettings(cg);
        QVERIFY(!cg.hasKey("IconSize"));
    }

    void saveSettingsWritesWhenSystemDefaultExists()
    {
        // The system-wide file supplies the toolbar's group with size 32 and text only, while the
        // desktop's own size remains 16.
        setConfiguration("[ToolbarIcons]\nSize=16\n", "[Toolbar extra]\nIconSize=32\nToolButtonStyle=TextOnly\n");
        ZMainWindow mw;
        ZToolBar tb(QStringLiteral("extra"), &mw, false);
        ZConfigGroup cg(ZSharedConfig::openConfig(), "Toolbar extra");
        tb.applySettings(cg);
        // Confirms that the system value reached the toolbar; without that, setting 16 below would
        // change nothing and prove nothing.
        QCOMPARE(tb.iconSize(), QSize(32, 32));
        tb.setIconDimensions(16);
        tb.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        tb.saveSettings(cg);
        // equal to the desktop's values, still written: otherwise the system value would apply
        QCOMPARE(cg.readEntry("IconSize", 0), 16);
        QCOMPARE(cg.readEntry("ToolButtonStyle", QString()), QStringLiteral("TextBesideIcon"));
    }

    // The second group has a style but no size. The style is replaced and the 48 from the first
    // group survives, so applying a group does not first reset the toolbar to its defaults.
    void applySettingsKeepsMissingKeys()
    {
        ZMainWindow mw;
        ZToolBar tb(QStringLiteral("extra"), &mw, false);
        ZConfigGroup cg(ZSharedConfig::openConfig(), "Toolbar extra");
        cg.writeEntry("IconSize", 48);
        cg.writeEntry("ToolButtonStyle", "TextOnly");
        tb.applySettings(cg);
        ZConfigGroup partial(ZSharedConfig::openConfig(), "Toolbar partial");
        partial.writeEntry("ToolButtonStyle", "TextUnderIcon");
        tb.applySettings(partial);
        QCOMPARE(tb.iconSize(), QSize(48, 48));
        QCOMPARE(tb.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }

    void readConfigAtConstruction()
    {
        // the toolbar reads the unnamed top-level group of the application's file
        setConfiguration("[ToolbarIcons]\nSize=16\n");
        ZConfigGroup top(ZSharedConfig::openConfig(), QString());
        // Written to the shared configuration in memory, which is the object the toolbar reads, so
        // no file has to be saved first.
        top.writeEntry("IconSize", 40);
        ZMainWindow mw;
        ZToolBar reading(QStringLiteral("extra"), &mw, true);
        ZToolBar builderMade(QStringLiteral("other"), &mw, false);
        QCOMPARE(reading.iconSize(), QSize(40, 40));
        // The last constructor argument decides whether the configuration is read. With false the
        // toolbar must not pick up the 40, even though the entry is there.
        QVERIFY(builderMade.iconSize() != QSize(40, 40));
    }

    // The third row uses exactly the defaults, size 16 and text beside icons. Such values need not
    // be stored as user changes, yet they must still come back.
    void stateRoundTrip_data()
    {
        QTest::addColumn<int>("iconSize");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<int>("area");
        QTest::newRow("left, hidden") << 32 << int(Qt::ToolButtonTextUnderIcon) << true << int(Qt::LeftToolBarArea);
        QTest::newRow("right") << 48 << int(Qt::ToolButtonIconOnly) << false << int(Qt::RightToolBarArea);
        QTest::newRow("bottom, defaults")
            << 16 << int(Qt::ToolButtonTextBesideIcon) << false << int(Qt::BottomToolBarArea);
        QTest::newRow("top") << 22 << int(Qt::ToolButtonTextOnly) << true << int(Qt::TopToolBarArea);
    }
    // Saves one toolbar into a document element and loads that element into a second toolbar in
    // another window.
    void stateRoundTrip()
    {
        QFETCH(int, iconSize);
        QFETCH(int, style);
        QFETCH(bool, hidden);
        QFETCH(int, area);
        QDomDocument doc;
        QDomElement element = toolBarElement(doc, QString());
        {
            // This scope ends before the second window is built, so the element is the only thing
            // that carries the state across.
            ZMainWindow mw;
            ZToolBar tb(QStringLiteral("extra"), &mw, false);
            // Loaded before any change, so that the document's own values are known first and the
            // calls below count as changes on top of them.
            tb.loadState(element);
            mw.addToolBar(Qt::ToolBarArea(area), &tb);
            tb.setIconDimensions(iconSize);
            tb.setToolButtonStyle(Qt::ToolButtonStyle(style));
            tb.setHidden(hidden);
            tb.saveState(element);
        }
        // The saved element is marked as temporary state. loadState() treats such an element
        // differently: it reads the separate default attributes and ignores a newline request.
        QCOMPARE(element.attribute(QStringLiteral("tempXml")), QStringLiteral("true"));
        QCOMPARE(element.attribute(QStringLiteral("noMerge")), QStringLiteral("1"));
        QVERIFY(!element.hasAttribute(QStringLiteral("newline")));

        ZMainWindow mw;
        ZToolBar tb(QStringLiteral("extra"), &mw, false);
        tb.loadState(element);
        QCOMPARE(tb.iconSize(), QSize(iconSize, iconSize));
        QCOMPARE(int(tb.toolButtonStyle()), style);
        QCOMPARE(tb.isHidden(), hidden);
        QCOMPARE(int(mw.toolBarArea(&tb)), area);
    }

    // Follows one size through the document. It starts at 22, which saving turns into
    // iconSizeDefault="22" with no iconSize. A change to 32 adds iconSize="32" beside that
    // default, and going back to 22 removes it again.
    void saveStateAttributes()
    {
        QDomDocument doc;
        QDomElement element = toolBarElement(doc, QStringLiteral("iconSize=\"22\" iconText=\"TextOnly\""));
        ZMainWindow mw;
        ZToolBar tb(QStringLiteral("extra"), &mw, false);
        tb.loadState(element);
        QCOMPARE(tb.iconSize(), QSize(22, 22));
        QCOMPARE(tb.toolButtonStyle(), Qt::ToolButtonTextOnly);

        tb.saveState(element);
        // Size and style still equal the document's values, so they are saved as defaults only.
        // Left in place, these attributes would look like the user's own choice on the next load.
        QVERIFY(!element.hasAttribute(QStringLiteral("iconSize")));
        QVERIFY(!element.hasAttribute(QStringLiteral("iconText")));
        QCOMPARE(element.attribute(QStringLiteral("iconSizeDefault")), QStringLiteral("22"));
        QCOMPARE(element.attribute(QStringLiteral("toolButtonStyleDefault")), QStringLiteral("TextOnly"));
        QCOMPARE(element.attribute(QStringLiteral("position")), QStringLiteral("top"));
        QCOMPARE(element.attribute(QStringLiteral("hidden")), QStringLiteral("false"));

        // a user change on top of the document's values
        tb.setIconDimensions(32);
        tb.saveState(element);
        QCOMPARE(element.attribute(QStringLiteral("iconSize")), QStringLiteral("32"));
        QCOMPARE(element.attribute(QStringLiteral("iconSizeDefault")), QStringLiteral("22"));

        // rebuilt from its own saved state, the document's value is still the reference
        ZToolBar rebuilt(QStringLiteral("rebuilt"), &mw, false);
        rebuilt.loadState(element);
        // The element now holds both 32 and 22, and the user's value has to win.
        QCOMPARE(rebuilt.iconSize(), QSize(32, 32));
        rebuilt.setIconDimensions(22);
        rebuilt.saveState(element);
        // Had the rebuilt toolbar taken 32 as its reference, 22 would look like a change and the
        // attribute would still be there.
        QVERIFY(!element.hasAttribute(QStringLiteral("iconSize")));
    }

    // When the document gives no size or style, saving must not invent any. If the desktop's 16
    // were stored as a document default, it would hide later changes to the desktop's setting.
    void saveStateWithoutDocumentValues()
    {
        QDomDocument doc;
        QDomElement element = toolBarElement(doc, QString());
        ZMainWindow mw;
        ZToolBar tb(QStringLiteral("extra"), &mw, false);
        tb.loadState(element);
        tb.saveState(element);
        QVERIFY(!element.hasAttribute(QStringLiteral("iconSize")));
        QVERIFY(!element.hasAttribute(QStringLiteral("iconText")));
        QVERIFY(!element.hasAttribute(QStringLiteral("iconSizeDefault")));
        QVERIFY(!element.hasAttribute(QStringLiteral("toolButtonStyleDefault")));
    }

    // 16 is the desktop size from init() and serves as the fallback: a plain element with an
    // unreadable, empty or -1 size leaves the toolbar there. In an element marked tempXml,
    // iconSizeDefault counts as well, and an unreadable default gives 0 instead of the fallback.
    void loadStateIconSize_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<int>("size");
        QTest::newRow("number") << "iconSize=\"32\"" << 32;
        QTest::newRow("spaces") << "iconSize=\" 48 \"" << 48;
        QTest::newRow("not a number") << "iconSize=\"big\"" << 16;
        QTest::newRow("minus one") << "iconSize=\"-1\"" << 16;
        QTest::newRow("empty") << "iconSize=\"\"" << 16;
        QTest::newRow("temp, user level") << "tempXml=\"true\" iconSize=\"40\"" << 40;
        QTest::newRow("temp, document default") << "tempXml=\"true\" iconSizeDefault=\"40\"" << 40;
        QTest::newRow("temp, default not a number") << "tempXml=\"true\" iconSizeDefault=\"x\"" << 0;
    }
    void loadStateIconSize()
    {
        QFETCH(QString, attributes);
        QFETCH(int, size);
        QDomDocument doc;
        ZMainWindow mw;
        ZToolBar tb(QStringLiteral("extra"), &mw, false);
        tb.loadState(toolBarElement(doc, attributes));
        QCOMPARE(tb.iconSize().width(), size);
    }

    // Only the word "true", in any case, hides the toolbar. Other text, an empty value or a
    // missing attribute shows it.
    void loadStateVisibility_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("absent") << "" << false;
        QTest::newRow("empty") << "hidden=\"\"" << false;
        QTest::newRow("true") << "hidden=\"true\"" << true;
        QTest::newRow("TRUE") << "hidden=\"TRUE\"" << true;
        QTest::newRow("false") << "hidden=\"false\"" << false;
        QTest::newRow("other") << "hidden=\"yes\"" << false;
    }
    void loadStateVisibility()
    {
        QFETCH(QString, attributes);
        QFETCH(bool, hidden);
        QDomDocument doc;
        ZMainWindow mw;
        ZToolBar tb(QStringLiteral("extra"), &mw, false);
        // Starts from the opposite state, so loadState() has to act in every row. With no
        // attribute, for example, the toolbar is hidden here and must be shown afterwards.
        tb.setHidden(!hidden);
        tb.loadState(toolBarElement(doc, attributes));
        QCOMPARE(tb.isHidden(), hidden);
    }

    // "none" and an empty value leave the toolbar where it is, whereas an unknown word moves it to
    // the top. Area names are matched without regard to case.
    void loadStatePosition_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<int>("area");
        QTest::newRow("none leaves it") << "none" << int(Qt::RightToolBarArea);
        QTest::newRow("empty leaves it") << "" << int(Qt::RightToolBarArea);
        QTest::newRow("Left") << "Left" << int(Qt::LeftToolBarArea);
        QTest::newRow("bottom") << "bottom" << int(Qt::BottomToolBarArea);
        QTest::newRow("RIGHT") << "RIGHT" << int(Qt::RightToolBarArea);
        QTest::newRow("top") << "top" << int(Qt::TopToolBarArea);
        QTest::newRow("unknown means top") << "middle" << int(Qt::TopToolBarArea);
    }
    void loadStatePosition()
    {
        QFETCH(QString, position);
        QFETCH(int, area);
        QDomDocument doc;
        ZMainWindow mw;
        ZToolBar tb(QStringLiteral("extra"), &mw, false);
        // The toolbar starts on the right and not in the usual top area, so a toolbar left alone
        // can be told from one sent to the top.
        mw.addToolBar(Qt::RightToolBarArea, &tb);
        tb.loadState(toolBarElement(doc, QStringLiteral("position=\"%1\"").arg(position)));
        QCOMPARE(int(mw.toolBarArea(&tb)), area);
    }

    // Case does not matter here either. In saved state, marked by tempXml, the request for a new
    // line is ignored.
    void loadStateNewline_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<bool>("lineBreak");
        QTest::newRow("TRUE") << "newline=\"TRUE\"" << true;
        QTest::newRow("true") << "newline=\"true\"" << true;
        QTest::newRow("false") << "newline=\"false\"" << false;
        QTest::newRow("absent") << "" << false;
        QTest::newRow("ignored with tempXml") << "newline=\"true\" tempXml=\"true\"" << false;
    }
    void loadStateNewline()
    {
        QFETCH(QString, attributes);
        QFETCH(bool, lineBreak);
        QDomDocument doc;
        ZMainWindow mw;
        // Takes the first place in the area, so the break under test lies between two toolbars.
        ZToolBar first(QStringLiteral("first"), &mw, false);
        ZToolBar tb(QStringLiteral("extra"), &mw, false);
        tb.loadState(toolBarElement(doc, attributes));
        // toolBarBreak() reports a break directly before the given toolbar.
        QCOMPARE(mw.toolBarBreak(&tb), lineBreak);
    }

    // The title comes from a child element spelled "text" or "Text", and from the name attribute
    // when there is no such child. A child that is present but empty does neither: the earlier
    // title stays, and the name is not used.
    void loadStateTitle_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("title");
        QTest::newRow("text child") << "<ToolBar name=\"n\"><text>Main Toolbar</text></ToolBar>"
                                    << "Main Toolbar";
        QTest::newRow("Text child") << "<ToolBar name=\"n\"><Text>Other</Text></ToolBar>"
                                    << "Other";
        QTest::newRow("with context") << "<ToolBar name=\"n\"><text context=\"@title:menu\">Tools</text></ToolBar>"
                                      << "Tools";
        QTest::newRow("name only") << "<ToolBar name=\"formatting\"/>"
                                   << "formatting";
        QTest::newRow("empty text keeps title") << "<ToolBar name=\"n\"><text></text></ToolBar>"
                                                << "previous";
    }
    void loadStateTitle()
    {
        QFETCH(QString, xml);
        QFETCH(QString, title);
        QDomDocument doc;
        // The document names a translation domain that is not set up here, so the titles are
        // compared in their source wording.
        QVERIFY(doc.setContent(
            QStringLiteral("<gui translationDomain=\"nosuchdomain\">") + xml + QStringLiteral("</gui>")));
        ZMainWindow mw;
        ZToolBar tb(QStringLiteral("extra"), &mw, false);
        tb.setWindowTitle(QStringLiteral("previous"));
        tb.loadState(doc.documentElement().firstChildElement());
        QCOMPARE(tb.windowTitle(), title);
    }

    // The domain is looked up from the inside out: on the text element, then on the document, and
    // last the application's own domain. The context belongs to the message key, so "Tools" is
    // translated with its context and stays as it is without it.
    void loadStateTranslatesTitle_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("title");
        QTest::newRow("document domain")
            << "<gui translationDomain=\"toolbartest\"><ToolBar name=\"n\"><text>Main Toolbar</text></ToolBar></gui>"
            << "Haupt-Werkzeugleiste";
        QTest::newRow("own domain wins")
            << "<gui translationDomain=\"other\"><ToolBar name=\"n\"><text translationDomain=\"toolbartest\">"
               "Main Toolbar</text></ToolBar></gui>"
            << "Haupt-Werkzeugleiste";
        QTest::newRow("context") << "<gui translationDomain=\"toolbartest\"><ToolBar name=\"n\"><text "
                                    "context=\"@title:menu\">Tools</text></ToolBar></gui>"
                                 << "Extras";
        QTest::newRow("context is part of the message")
            << "<gui translationDomain=\"toolbartest\"><ToolBar name=\"n\"><text>Tools</text></ToolBar></gui>"
            << "Tools";
        QTest::newRow("application domain") << "<gui><ToolBar name=\"n\"><Text>Formatting</Text></ToolBar></gui>"
                                            << "Formatierung";
    }
    void loadStateTranslatesTitle()
    {
        QFETCH(QString, xml);
        QFETCH(QString, title);
        const QString dir = ZVelmTest::sandboxRoot() + QStringLiteral("/locale");
        // The catalogue is compiled for the first data row; later rows find the file and go
        // straight to the translation.
        if (!QFile::exists(dir + QStringLiteral("/de/LC_MESSAGES/toolbartest.mo"))) {
            QDir().mkpath(dir + QStringLiteral("/de/LC_MESSAGES"));
            const QString msgfmt = QStandardPaths::findExecutable(QStringLiteral("msgfmt"));
            QVERIFY(!msgfmt.isEmpty());
            // Turns the readable .po file into the binary form that is loaded at run time. An exit
            // code other than 0 fails the test here and not later with a puzzling untranslated
            // title.
            QCOMPARE(QProcess::execute(msgfmt,
                         {QStringLiteral("-o"), dir + QStringLiteral("/de/LC_MESSAGES/toolbartest.mo"),
                             QStringLiteral(ZVELM_TEST_DATA_DIR "/toolbartest-de.po")}),
                0);
            ZLocalizedString::addDomainLocaleDir("toolbartest", dir);
        }
        const QByteArray oldDomain = ZLocalizedString::applicationDomain();
        ZLocalizedString::setApplicationDomain("toolbartest");
        // LANGUAGE is the variable gettext consults for the preferred languages, so German is
        // chosen without touching the process locale.
        qputenv("LANGUAGE", "de");
        QDomDocument doc;
        QVERIFY(doc.setContent(xml));
        ZMainWindow mw;
        ZToolBar tb(QStringLiteral("extra"), &mw, false);
        tb.loadState(doc.documentElement().firstChildElement());
        // The language and the application domain are reset before the comparison, because a
        // failing QCOMPARE returns at once and would leave later tests running in German.
        qunsetenv("LANGUAGE");
        ZLocalizedString::setApplicationDomain(oldDomain);
        QCOMPARE(tb.windowTitle(), title);
    }

    // A fixed-size widget is justified unless the toolbar is vertical with text beside icons; a
    // widget that can grow is not justified.
    void widgetAlignment_data()
    {
        QTest::addColumn<bool>("growing");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("justified");
        QTest::newRow("fixed") << false << false << int(Qt::ToolButtonTextBesideIcon) << true;
        QTest::newRow("growing") << true << false << int(Qt::ToolButtonIconOnly) << false;
        QTest::newRow("vertical, text beside") << false << true << int(Qt::ToolButtonTextBesideIcon) << false;
        QTest::newRow("vertical, icons only") << false << true << int(Qt::ToolButtonIconOnly) << true;
    }
    void widgetAlignment()
    {
        QFETCH(bool, growing);
        QFETCH(bool, vertical);
        QFETCH(int, style);
        QFETCH(bool, justified);
        ZMainWindow mw;
        ZToolBar tb(QStringLiteral("extra"), &mw, false);
        tb.setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
        tb.setToolButtonStyle(Qt::ToolButtonStyle(style));
        // A line edit wants to expand horizontally by default, which makes it the growing case. A
        // bare widget gets a fixed policy in both directions below.
        QWidget *widget = growing ? static_cast<QWidget *>(new QLineEdit) : new QWidget;
        if (!growing) {
            widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        }
        tb.addWidget(widget);
        const int index = tb.layout()->indexOf(widget);
        // Must hold before itemAt() is used, since that returns null for an index of -1.
        QVERIFY(index != -1);
        // The alignment is first compared with AlignJustify, and that yes or no is checked against
        // the row. The test does not say which other alignment is used.
        QCOMPARE(tb.layout()->itemAt(index)->alignment() == Qt::AlignJustify, justified);
    }

    // The toolbar has to watch not just the widget it was given but also the widgets nested in it,
    // and to stop watching whatever leaves.
    void filtersWidgetsInside()
    {
        ZMainWindow mw;
        WatchingToolBar tb(QStringLiteral("extra"), &mw, false);
        auto *box = new QWidget;
        auto *inner = new QLineEdit(box);
        QAction *boxAction = tb.addWidget(box);
        QVERIFY(filters(tb, box));
        QVERIFY(filters(tb, inner));

        // moved out of the toolbar: no longer watched, and the event still arrives
        QWidget elsewhere;
        // The new parent now owns the line edit and deletes it at the end of the test. Its former
        // container is still in the toolbar and must stay watched.
        inner->setParent(&elsewhere);
        QVERIFY(!filters(tb, inner));
        QVERIFY(filters(tb, box));

        // Taking the action out ends the watch while the widget is still alive, so it can be
        // probed once more before the test deletes it.
        tb.removeAction(boxAction);
        QVERIFY(!filters(tb, box));
        delete box;
    }

    // The slots cannot be called directly, so they are invoked by name. invokeMethod() returns
    // false when no slot has that name, which makes a renamed slot fail here.
    void privateSlots()
    {
        ZMainWindow mw;
        ZToolBar tb(QStringLiteral("extra"), &mw, false);
        // Starts with icons only, so that the text slot below has something to change.
        tb.setToolButtonStyle(Qt::ToolButtonIconOnly);
        QVERIFY(QMetaObject::invokeMethod(&tb, "slotContextRight"));
        QCOMPARE(mw.toolBarArea(&tb), Qt::RightToolBarArea);
        QVERIFY(QMetaObject::invokeMethod(&tb, "slotContextTextRight"));
        QCOMPARE(tb.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        // stored as the user's choice: a desktop change does not undo it
        setConfiguration("[ToolbarIcons]\nSize=16\n[Toolbar style]\nToolButtonStyleOtherToolbars=IconOnly\n");
        QCOMPARE(tb.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        QVERIFY(QMetaObject::invokeMethod(&tb, "slotAppearanceChanged"));
        QCOMPARE(tb.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    }

    // With a plain widget as parent there is no main window to work with. loadState() then leaves
    // size and visibility alone, although the element asks for 48 and hidden, and saveState()
    // records the position as "none".
    void stateOutsideMainWindow()
    {
        QDomDocument doc;
        QDomElement element = toolBarElement(doc, QStringLiteral("iconSize=\"48\" hidden=\"true\""));
        QWidget host;
        ZToolBar tb(QStringLiteral("extra"), &host, false);
        QVERIFY(!tb.mainWindow());
        tb.loadState(element);
        QVERIFY(tb.iconSize() != QSize(48, 48));
        QVERIFY(!tb.isHidden());
        tb.saveState(element);
        QCOMPARE(element.attribute(QStringLiteral("position")), QStringLiteral("none"));
    }

    // A separator is shown only between visible actions, and a run of separators shows just one.
    // In "|a||B|c|" the first bar has nothing before it, the second follows a and is shown, the
    // third repeats it, the fourth repeats it too because B is hidden, and the last has nothing
    // after it: 01100010.
    void separators_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("shown");
        // '|' separator, lower case visible action, upper case hidden action;
        // "shown" marks each item's visibility afterwards (1 shown, 0 hidden)
        QTest::newRow("edges, runs, hidden neighbour") << "|a||B|c|"
                                                       << "01100010";
        QTest::newRow("only separators") << "|||"
                                         << "000";
        QTest::newRow("between two") << "a|b"
                                     << "111";
        QTest::newRow("hidden at end") << "a|B"
                                       << "100";
        QTest::newRow("hidden at start") << "A|b"
                                         << "001";
        QTest::newRow("no separators") << "abC"
                                       << "110";
    }
    void separators()
    {
        QFETCH(QString, layout);
        QFETCH(QString, shown);
        ZMainWindow mw;
        ZToolBar tb(QStringLiteral("extra"), &mw, false);
        QList<QAction *> items;
        for (const QChar c : layout) {
            if (c == QLatin1Char('|')) {
                items.append(tb.addSeparator());
            } else {
                QAction *action = tb.addAction(QString(c));
                // The action is hidden after it joins the toolbar, so the separators must also
                // react to a change and not just to an addition.
                action->setVisible(c.isLower());
                items.append(action);
            }
        }
        QString result;
        // Read after the whole toolbar is built, because a separator that was last when added
        // becomes useful once a visible action follows it.
        for (QAction *action : qAsConst(items)) {
            result += action->isVisible() ? QLatin1Char('1') : QLatin1Char('0');
        }
        QCOMPARE(result, shown);
    }

    // Hiding b leaves the separator at the end, and showing b brings it back. Removing a then puts
    // it at the start, so it disappears although b is still visible.
    void separatorsFollowVisibilityChanges()
    {
        ZMainWindow mw;
        ZToolBar tb(QStringLiteral("extra"), &mw, false);
        QAction *a = tb.addAction(QStringLiteral("a"));
        QAction *separator = tb.addSeparator();
        QAction *b = tb.addAction(QStringLiteral("b"));
        QVERIFY(separator->isVisible());
        b->setVisible(false);
        QVERIFY(!separator->isVisible());
        b->setVisible(true);
        QVERIFY(separator->isVisible());
        tb.removeAction(a);
        QVERIFY(!separator->isVisible());
    }

    // Two windows are used because the lock covers the whole process and not a single window. The
    // first two toolbars are on the heap and belong to their windows.
    void locking()
    {
        ZMainWindow mw;
        ZToolBar *first = new ZToolBar(QStringLiteral("first"), &mw, false);
        ZMainWindow other;
        ZToolBar *second = new ZToolBar(QStringLiteral("second"), &other, false);
        QVERIFY(first->isMovable());

        QSignalSpy movable(first, &QToolBar::movableChanged);
        ZToolBar::setToolBarsLocked(true);
        ZToolBar::setToolBarsLocked(true);
        // The second call asks for the state already in force, so one change is reported and not
        // two.
        QCOMPARE(movable.count(), 1);
        QVERIFY(ZToolBar::toolBarsLocked());
        QVERIFY(!first->isMovable());
        QVERIFY(!second->isMovable());
        // a toolbar made while locked starts unmovable
        ZToolBar late(QStringLiteral("late"), &mw, false);
        QVERIFY(!late.isMovable());

        ZToolBar::setToolBarsLocked(false);
        QVERIFY(first->isMovable());
        QVERIFY(second->isMovable());
        // A toolbar made during the lock must be released with the others and not stay fixed
        // because of how it started.
        QVERIFY(late.isMovable());
    }

    // This flag belongs to the whole process and init() does not reset it, so the test itself
    // switches it off again.
    void editableFlag()
    {
        QVERIFY(!ZToolBar::toolBarsEditable());
        ZToolBar::setToolBarsEditable(true);
        QVERIFY(ZToolBar::toolBarsEditable());
        ZToolBar::setToolBarsEditable(false);
        QVERIFY(!ZToolBar::toolBarsEditable());
    }

    // The restriction outranks the program: neither setMovable(true) nor a full round of locking
    // and unlocking may make the toolbar movable. The other entry disables the toolbar's own show
    // and hide action.
    void restrictions()
    {
        setConfiguration(QByteArray(), QByteArray(),
            "[Restrictions]\nmovable_toolbars=false\n[Action Restrictions]\noptions_show_toolbar=false\n");
        ZMainWindow mw;
        ZToolBar tb(QStringLiteral("extra"), &mw, false);
        QVERIFY(!tb.isMovable());
        QVERIFY(!tb.toggleViewAction()->isEnabled());
        tb.setMovable(true);
        QVERIFY(!tb.isMovable());
        ZToolBar::setToolBarsLocked(true);
        ZToolBar::setToolBarsLocked(false);
        QVERIFY(!tb.isMovable());
        setConfiguration(QByteArray());
    }

    void constructors()
    {
        ZMainWindow mw;
        // This form takes no object name; the toolbar must still join the window, in the top area.
        ZToolBar byFlag(&mw, true, false);
        QVERIFY(mw.toolBars().contains(&byFlag));
        QCOMPARE(mw.toolBarArea(&byFlag), Qt::TopToolBarArea);

        ZToolBar named(QStringLiteral("mainToolBar"), &mw, true);
        QCOMPARE(named.iconSize(), QSize(24, 24));
        QCOMPARE(named.iconSizeDefault(), 24);

        // Occupies the left area first, so the break requested for the next toolbar has something
        // to separate it from.
        ZToolBar left(QStringLiteral("left"), &mw, Qt::LeftToolBarArea, false, false, true);
        // After the area, the first flag asks for a new line and the second chooses the main
        // toolbar's size. Here true and false give a break and size 16; the bottom toolbar below
        // has them the other way round and gets no break and size 24.
        ZToolBar placed(QStringLiteral("placed"), &mw, Qt::LeftToolBarArea, true, false, true);
        QCOMPARE(mw.toolBarArea(&placed), Qt::LeftToolBarArea);
        QVERIFY(mw.toolBarBreak(&placed));
        QCOMPARE(placed.iconSize(), QSize(16, 16));

        ZToolBar sameLine(QStringLiteral("sameLine"), &mw, Qt::BottomToolBarArea, false, true, true);
        QCOMPARE(mw.toolBarArea(&sameLine), Qt::BottomToolBarArea);
        QVERIFY(!mw.toolBarBreak(&sameLine));
        QCOMPARE(sameLine.iconSize(), QSize(24, 24));
    }

    void contextMenuFlag()
    {
        ZMainWindow mw;
        ZToolBar tb(QStringLiteral("extra"), &mw, false);
        QVERIFY(tb.contextMenuEnabled());
        tb.setContextMenuEnabled(false);
        QVERIFY(!tb.contextMenuEnabled());
    }

    // A desktop change reaches a toolbar that already exists, until the toolbar has a size of its
    // own. The desktop size goes from 16 to 32 and the toolbar follows; after it is set to 48,
    // another reconfiguration leaves it alone.
    void followsIconLoader()
    {
        ZMainWindow mw;
        mw.setAutoSaveSettings(QStringLiteral("MainWindow"));
        ZToolBar tb(QStringLiteral("extra"), &mw, true);
        QCOMPARE(tb.iconSize(), QSize(16, 16));
        // The temporary group writes to the shared configuration in memory; the toolbar sees
        // nothing of it until the icon loader reconfigures.
        ZConfigGroup(ZSharedConfig::openConfig(), "ToolbarIcons").writeEntry("Size", 32);
        ZIconLoader::global()->reconfigure();
        QCOMPARE(tb.iconSize(), QSize(32, 32));
        QCOMPARE(tb.iconSizeDefault(), 32);
        // the user's own choice stays above the desktop's
        tb.setIconDimensions(48);
        ZIconLoader::global()->reconfigure();
        QCOMPARE(tb.iconSize(), QSize(48, 48));
        // Ends auto-saving while window and toolbar both still exist.
        mw.resetAutoSaveSettings();
    }

    // The numbers select a case of the switch in the test below, so a new row needs a case of its
    // own.
    void changesMarkWindowDirty_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("icon size") << 0;
        QTest::newRow("style") << 1;
        QTest::newRow("movable") << 2;
        QTest::newRow("orientation") << 3;
        QTest::newRow("allowed areas") << 4;
    }
    void changesMarkWindowDirty()
    {
        QFETCH(int, change);
        ZMainWindow mw;
        ZToolBar tb(QStringLiteral("extra"), &mw, false);
        ZConfigGroup cg(ZSharedConfig::openConfig(), "Unused");
        // Switching movability off in case 2 is a change only if the toolbar can be moved at this
        // point.
        cg.writeEntry("ToolBarsMovable", "Enabled");
        mw.applyMainWindowSettings(cg);
        // Building the window and toolbar may already have marked the settings. From this clean
        // start, the single change made below is what marks them.
        QVERIFY(!mw.settingsDirty());
        switch (change) {
        case 0:
            // Like the other cases, this uses a value that differs from the current one, 64
            // against the default of 16, because setting the same value again would not be a
            // change.
            tb.setIconSize(QSize(64, 64));
            break;
        case 1:
            tb.setToolButtonStyle(Qt::ToolButtonTextOnly);
            break;
        case 2:
            tb.setMovable(false);
            break;
        case 3:
            tb.setOrientation(Qt::Vertical);
            break;
        case 4:
            tb.setAllowedAreas(Qt::TopToolBarArea);
            break;
        }
        QVERIFY(mw.settingsDirty());
    }
};

ZVELM_TEST_MAIN(ZToolBarTest)
#include "tst_ztoolbar.moc"
