// Colour sets follow the palette they come from, and derived roles stay between text and background.
#include "zvelmtest.h"

#include "zcolorscheme.h"

namespace
{
// Builds colour schemes from a fixed palette and checks which palette colours each set uses, how
// the derived roles relate to them, and how mix blends two colours. A scheme gets its palette
// either as an argument or from the application, and the tests cover both ways. The palette gives
// the sets distinct colour pairs, so reading the wrong role shows up as a wrong colour.
QPalette testPalette()
{
    QPalette p;
    p.setColor(QPalette::All, QPalette::ToolTipBase, QColor(255, 255, 220));
    p.setColor(QPalette::All, QPalette::ToolTipText, QColor(0, 0, 0));
    p.setColor(QPalette::All, QPalette::Base, QColor(255, 255, 255));
    p.setColor(QPalette::All, QPalette::Text, QColor(20, 20, 20));
    p.setColor(QPalette::All, QPalette::Window, QColor(200, 200, 200));
    p.setColor(QPalette::All, QPalette::WindowText, QColor(10, 10, 10));
    p.setColor(QPalette::All, QPalette::Highlight, QColor(0, 0, 200));
    p.setColor(QPalette::All, QPalette::HighlightedText, QColor(255, 255, 255));
    p.setColor(QPalette::All, QPalette::Link, QColor(0, 0, 255));
    // Must come after the ToolTipText line for all groups, which would overwrite it. It is the
    // only colour that differs between the groups.
    p.setColor(QPalette::Disabled, QPalette::ToolTipText, QColor(120, 120, 120));
    return p;
}

bool between(int v, int a, int b)
{
    // Takes the limits in either order, because text can be darker than its background (20 on 255)
    // or lighter (255 on 0). The limits themselves count as between.
    return v >= qMin(a, b) && v <= qMax(a, b);
}
} // namespace

class ColorSchemeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sets_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::newRow("view") << int(ZColorScheme::View) << QColor(255, 255, 255) << QColor(20, 20, 20);
        QTest::newRow("window") << int(ZColorScheme::Window) << QColor(200, 200, 200) << QColor(10, 10, 10);
        QTest::newRow("tooltip") << int(ZColorScheme::Tooltip) << QColor(255, 255, 220) << QColor(0, 0, 0);
        QTest::newRow("selection") << int(ZColorScheme::Selection) << QColor(0, 0, 200) << QColor(255, 255, 255);
        // The window pair swapped: the background is the WindowText colour and the text is the
        // Window colour.
        QTest::newRow("complementary") << int(ZColorScheme::Complementary) << QColor(10, 10, 10)
                                       << QColor(200, 200, 200);
    }
    void sets()
    {
        QFETCH(int, set);
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        const ZColorScheme scheme(testPalette(), QPalette::Active, ZColorScheme::ColorSet(set));
        QCOMPARE(scheme.colorSet(), ZColorScheme::ColorSet(set));
        QCOMPARE(scheme.background().color(), background);
        QCOMPARE(scheme.foreground().color(), text);

        // a hint colour is readable but weaker than the text: strictly between the two
        const QColor inactive = scheme.foreground(ZColorScheme::InactiveText).color();
        // These two checks are needed next to the range checks, since between() would also accept
        // a colour equal to the text or to the background.
        QVERIFY(inactive != text);
        QVERIFY(inactive != background);
        QVERIFY(between(inactive.red(), text.red(), background.red()));
        QVERIFY(between(inactive.green(), text.green(), background.green()));
        QVERIFY(between(inactive.blue(), text.blue(), background.blue()));

        // the signal roles differ from each other
        const QColor negative = scheme.foreground(ZColorScheme::NegativeText).color();
        const QColor positive = scheme.foreground(ZColorScheme::PositiveText).color();
        QVERIFY(negative != positive);
        // Holds for every row, so the signal colours keep their red or green lean on light, dark
        // and blue backgrounds alike.
        QVERIFY(negative.red() > negative.green());
        QVERIFY(positive.green() > positive.red());
    }

    void stateSelectsTheColourGroup()
    {
        const ZColorScheme active(testPalette(), QPalette::Active, ZColorScheme::Tooltip);
        const ZColorScheme disabled(testPalette(), QPalette::Disabled, ZColorScheme::Tooltip);
        QCOMPARE(disabled.state(), QPalette::Disabled);
        QCOMPARE(disabled.foreground().color(), QColor(120, 120, 120));
        // The tooltip background is the same in both groups, so the difference can only come from
        // the text: 0 when active, 120 when disabled.
        QVERIFY(active.foreground(ZColorScheme::InactiveText) != disabled.foreground(ZColorScheme::InactiveText));
    }

    void followsTheApplicationPalette()
    {
        // The application palette is shared by all tests, so it has to be put back.
        const QPalette saved = QGuiApplication::palette();
        QGuiApplication::setPalette(testPalette());
        // Read while the light palette is set; the scheme is a temporary and only the colour is
        // kept.
        const QColor hint
            = ZColorScheme(QPalette::Active, ZColorScheme::Tooltip).foreground(ZColorScheme::InactiveText).color();
        QPalette dark = testPalette();
        dark.setColor(QPalette::All, QPalette::ToolTipBase, QColor(30, 30, 30));
        dark.setColor(QPalette::All, QPalette::ToolTipText, QColor(230, 230, 230));
        QGuiApplication::setPalette(dark);
        const ZColorScheme darkScheme(QPalette::Active, ZColorScheme::Tooltip);
        // Restored before the checks, because a failing check returns at once and would leave the
        // dark palette to the tests that follow. It also means that darkScheme is read after the
        // palette has changed back, so it must hold on to the colours from its construction: the
        // background is still 30.
        QGuiApplication::setPalette(saved);
        QVERIFY(darkScheme.foreground(ZColorScheme::InactiveText).color() != hint);
        QCOMPARE(darkScheme.background().color(), QColor(30, 30, 30));
    }

    void copiesAreIndependentValues()
    {
        ZColorScheme a(testPalette(), QPalette::Active, ZColorScheme::View);
        const ZColorScheme b(testPalette(), QPalette::Active, ZColorScheme::Tooltip);
        // Copied before a is overwritten, so c has to keep the View set and its white background
        // while a takes on the Tooltip set.
        const ZColorScheme c(a);
        a = b;
        QCOMPARE(a.colorSet(), ZColorScheme::Tooltip);
        QCOMPARE(c.colorSet(), ZColorScheme::View);
        QCOMPARE(c.background().color(), QColor(255, 255, 255));
    }

    void mix_data()
    {
        QTest::addColumn<qreal>("bias");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("start") << 0.0 << QColor(0, 0, 0);
        QTest::newRow("end") << 1.0 << QColor(200, 100, 50);
        // Each channel moves by bias times the distance: 0.5 of 200, 100 and 50 gives 100, 50 and
        // 25.
        QTest::newRow("half") << 0.5 << QColor(100, 50, 25);
        // A bias outside 0 to 1 gives the nearer end colour, not one beyond it.
        QTest::newRow("clamped below") << -1.0 << QColor(0, 0, 0);
        QTest::newRow("clamped above") << 2.0 << QColor(200, 100, 50);
    }
    void mix()
    {
        QFETCH(qreal, bias);
        QFETCH(QColor, expected);
        const QColor m = ZColorScheme::mix(QColor(0, 0, 0), QColor(200, 100, 50), bias);
        // Allows a difference of 1 per channel for rounding; on failure the message shows the
        // mixed colour.
        QVERIFY2(qAbs(m.red() - expected.red()) <= 1 && qAbs(m.green() - expected.green()) <= 1
                && qAbs(m.blue() - expected.blue()) <= 1,
            qPrintable(m.name()));
    }
};

ZVELM_TEST_MAIN(ColorSchemeTest)
#include "tst_zcolorscheme.moc"
