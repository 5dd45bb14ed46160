// The configuration store: real files, layered defaults, nothing lost.
#include "zvelmtest.h"

#include <zconfig.h>
#include <zconfiggroup.h>
#include <zsharedconfig.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

// The slots write entries through ZConfig and ZConfigGroup into a sandbox, then check them through
// a second object, the raw bytes of the file or a helper process. A written entry is pending in
// its own object until sync() merges it into the file, and many checks turn on that difference.
// init() empties the user and system directories, so slots share no files there. Where a warning
// is expected, it is announced just before the call that prints it, because Qt Test fails a slot
// whose announced message does not come.
class ConfigTest : public QObject
{
    Q_OBJECT
private:
    static QString userDir() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }
    static QString systemDir() { return ZVelmTest::sandboxRoot() + QStringLiteral("/etc/xdg"); }
    static QString userFile(const QString &name) { return userDir() + QLatin1Char('/') + name; }

    // Lists the temporary files beside the named configuration file: "killedrc" matches names that
    // start with "killedrc.zvtmp-". Hidden files are included, so a leftover cannot escape the
    // check by its name.
    static QStringList tempFiles(const QString &name)
    {
        return QDir(userDir()).entryList({name + QStringLiteral(".zvtmp-*")}, QDir::Files | QDir::Hidden);
    }

    // Runs the helper to its end and returns its standard output as UTF-8 text. The exit code and
    // the error output are stored for callers that pass a pointer. It blocks, so slots that need a
    // helper running beside them start their own QProcess.
    static QString runChild(const QStringList &args, int *exitCode = nullptr, QByteArray *err = nullptr)
    {
        QProcess child;
        child.start(QStringLiteral(ZVELM_CONFIG_CHILD), args);
        // A helper that hangs is killed after 60 seconds. The second wait lets the process end
        // before its status is read and the QProcess is destroyed.
        if (!child.waitForFinished(60000)) {
            child.kill();
            child.waitForFinished();
        }
        // A crashed or killed helper is reported as -1, which cannot be mistaken for the 0 and 1
        // that fullDisk() compares with.
        if (exitCode) {
            *exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
        }
        if (err) {
            *err = child.readAllStandardError();
        }
        return QString::fromUtf8(child.readAllStandardOutput());
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and again for each data row. Setting
    // XDG_CONFIG_DIRS here also undoes the two-directory list of cascadeDefaults(). Files
    // elsewhere in the sandbox, such as those under /dotfiles or /failures, are not removed.
    void init()
    {
        QDir(userDir()).removeRecursively();
        QDir(systemDir()).removeRecursively();
        QDir().mkpath(userDir());
        QDir().mkpath(systemDir());
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(systemDir()));
    }

    void roundTrip_data()
    {
        // The column holds a QVariant so that one test body can serve each value type; roundTrip()
        // takes the type back from the value.
        QTest::addColumn<QVariant>("value");
        QTest::newRow("int") << QVariant(-42);
        // 1 << 40 is 1099511627776, which does not fit into 32 bits, so the value must not pass
        // through an int on its way.
        QTest::newRow("long long") << QVariant(qlonglong(1) << 40);
        QTest::newRow("bool") << QVariant(true);
        QTest::newRow("size") << QVariant(QSize(640, 480));
        QTest::newRow("rect") << QVariant(QRect(-1, 2, 30, 40));
        // The default given to readEntry() is empty as well, so for this row it is the keyList()
        // check in roundTrip() that proves the entries were stored.
        QTest::newRow("empty text") << QVariant(QString());
        QTest::newRow("text with spaces") << QVariant(QStringLiteral("  leading and trailing  "));
        // The text mixes separators, header brackets, a comment sign and line breaks with a
        // character outside the 16-bit range. The end is literal text that looks like escapes:
        // backslash, x, 4, 1 must come back as these four characters and not as "A".
        QTest::newRow("special characters") << QVariant(QStringLiteral("a=b [c] \\d\n#e;f\tü€😀\r\\x41\\s"));
        // blanks other than ASCII ones are text, not layout
        QTest::newRow("unicode edge spaces") << QVariant(QStringLiteral("\u0085next line\u3000\u00a0"));
        QTest::newRow("byte array") << QVariant(QByteArray("raw\x01 bytes"));
        // Each element is awkward for a comma-separated form. Joined without escapes they would
        // give "a,b,,c\", which splits into four elements instead of three.
        QTest::newRow("list") << QVariant(QStringList{QStringLiteral("a,b"), QString(), QStringLiteral("c\\")});
        // A plain join turns this list and the empty list of the next row into the same empty
        // text, so the stored form has to tell them apart.
        QTest::newRow("list of one empty") << QVariant(QStringList{QString()});
        QTest::newRow("empty list") << QVariant(QStringList());
        QTest::newRow("double") << QVariant(0.1);
    }
    // group names, keys and values of any text survive the file, nested groups too
    void roundTrip()
    {
        QFETCH(QVariant, value);
        const QString file = QStringLiteral("roundtriprc");
        // The names hold the characters to which the file format gives a meaning: brackets, the
        // equals sign, the backslash and a blank at the edge.
        const QString groupName = QStringLiteral("Group [with] = odd\\ name");
        const QString nestedName = QStringLiteral(" nested ]");
        const QString key = QStringLiteral("key = [x]");
        {
            // The scope ends the writing object before the next one opens, so the values compared
            // below come from the file and not from memory.
            ZConfig config(file, ZConfig::SimpleConfig);
            ZConfigGroup group(&config, groupName);
            ZConfigGroup nested(&group, nestedName);
            group.writeEntry(key, value);
            // Written as they are, this key would look like a comment line and the next one like
            // an empty key, so both need escaping.
            nested.writeEntry(QStringLiteral("#key"), value);
            nested.writeEntry(QStringLiteral(" "), value);
            QVERIFY(config.sync());
        }
        ZConfig config(file, ZConfig::SimpleConfig);
        const ZConfigGroup group(&config, groupName);
        const ZConfigGroup nested(&group, nestedName);
        // A default-constructed value of the row's type tells readEntry() what to convert to. It
        // also serves as the fallback, so a lost entry shows as a mismatch in rows whose value is
        // not itself empty.
        const QVariant def(value.userType(), nullptr);
        QCOMPARE(group.readEntry(key, def), value);
        QCOMPARE(nested.readEntry(QStringLiteral("#key"), def), value);
        QCOMPARE(nested.readEntry(QStringLiteral(" "), def), value);
        // groupList() gives direct children: the nested group is missing here and appears in its
        // parent's list on the next line.
        QCOMPARE(config.groupList(), QStringList{groupName});
        QCOMPARE(group.groupList(), QStringList{nestedName});
        // Keys are listed in sorted order and not in the order of writing: the blank (0x20) comes
        // before "#" (0x23).
        QCOMPARE(nested.keyList(), (QStringList{QStringLiteral(" "), QStringLiteral("#key")}));
        QCOMPARE(nested.name(), nestedName);
        QCOMPARE(nested.parent().name(), groupName);
    }

    // the format admins edit and other programs read
    void fileFormat()
    {
        ZConfig config(QStringLiteral("formatrc"), ZConfig::SimpleConfig);
        ZConfigGroup general = config.group("General");
        general.writeEntry("Size", QSize(3, 4));
        general.writeEntry("Enabled", true);
        general.writeEntry("Name", QStringLiteral("Grüße"));
        general.writeEntry(QStringLiteral("Style"), QLatin1String("TextOnly"));
        ZConfigGroup(&general, "Sub").writeEntry("List", QStringList{QStringLiteral("a"), QStringLiteral("b,c")});
        QVERIFY(config.sync());
        // Keys are sorted inside their group, so Size, written first, comes out third, and a
        // nested group repeats its parent's name in the header. The comma inside "b,c" is escaped
        // twice, once for the list and once for the value, which puts two backslashes before it in
        // the file; the literal here needs four.
        QCOMPARE(ZVelmTest::readFile(userFile(QStringLiteral("formatrc"))),
            QByteArray(
                "[General]\nEnabled=true\nName=Grüße\nSize=3,4\nStyle=TextOnly\n\n[General][Sub]\nList=a,b\\\\,c\n"));
    }

    // replacing the file keeps what the user set up around it
    void linksAndPermissions()
    {
        ZConfig fresh(QStringLiteral("freshrc"), ZConfig::SimpleConfig);
        fresh.group("G").writeEntry("Secret", QStringLiteral("token"));
        QVERIFY(fresh.sync());
        // the user/group/other bits (the owner bits only repeat the user's)
        const auto mode = [](const QString &path) { return int(QFile::permissions(path)) & 0x0777; };
        // A file that sync() creates is private to its owner: 0x0400 for reading plus 0x0200 for
        // writing, with no group or other bit.
        QCOMPARE(mode(userFile(QStringLiteral("freshrc"))), int(QFile::ReadUser | QFile::WriteUser));

        const QString shared = userFile(QStringLiteral("sharedrc"));
        QVERIFY(ZVelmTest::writeFile(shared, "[G]\nOld=1\n"));
        const QFile::Permissions readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
            | QFile::ReadGroup | QFile::ReadOther;
        // This file existed before and others may read it. Replacing it must carry these wider
        // permissions over instead of using the private ones of a new file.
        QVERIFY(QFile::setPermissions(shared, readable));
        ZConfig config(QStringLiteral("sharedrc"), ZConfig::SimpleConfig);
        config.group("G").writeEntry("New", 2);
        QVERIFY(config.sync());
        QCOMPARE(mode(shared), int(QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther));

        const QString target = ZVelmTest::sandboxRoot() + QStringLiteral("/dotfiles/linkedrc");
        QVERIFY(ZVelmTest::writeFile(target, "[G]\nOld=1\n"));
        // The link sits in the configuration directory and points outside it. Renaming a new file
        // over the link would turn it into a plain file and leave the target stale, so the checks
        // below want the link kept and the merged text in the target.
        QVERIFY(QFile::link(target, userFile(QStringLiteral("linkedrc"))));
        ZConfig linked(QStringLiteral("linkedrc"), ZConfig::SimpleConfig);
        linked.group("G").writeEntry("New", 2);
        QVERIFY(linked.sync());
        QVERIFY(QFileInfo(userFile(QStringLiteral("linkedrc"))).isSymLink());
        QCOMPARE(ZVelmTest::readFile(target), QByteArray("[G]\nNew=2\nOld=1\n"));
    }

    void typedReads()
    {
        QVERIFY(ZVelmTest::writeFile(
            userFile(QStringLiteral("typedrc")), "[Typed]\nnotanumber=12abc\nsize=3,x\nyes=Yes\nhex=0x10\nnum= 17 \n"));
        ZConfig config(QStringLiteral("typedrc"), ZConfig::SimpleConfig);
        const ZConfigGroup group = config.group("Typed");
        QCOMPARE(group.readEntry("absent", 7), 7);
        // A text that does not convert as a whole gives the caller's default: "12abc" reads as 7,
        // not as 12. The same holds for "0x10" below, as integers are read as decimal.
        QCOMPARE(group.readEntry("notanumber", 7), 7);
        QCOMPARE(group.readEntry("hex", 7), 7);
        // The blanks around 17 in the file are layout and are dropped. The byte array read further
        // down gives "17" too, so this does not depend on converting to a number.
        QCOMPARE(group.readEntry("num", 7), 17);
        // The first half of "3,x" is a valid number, yet no half-read size comes back; the default
        // is returned whole.
        QCOMPARE(group.readEntry("size", QSize(1, 2)), QSize(1, 2));
        QCOMPARE(group.readEntry("absent", "fallback"), QStringLiteral("fallback"));
        QCOMPARE(group.readEntry("absent", QLatin1String("latin")), QStringLiteral("latin"));
        // Reading accepts more words than writeEntry() produces: it writes "true", while a
        // hand-edited "Yes" counts as well.
        QCOMPARE(group.readEntry("yes", false), true);
        QCOMPARE(group.readEntry("notanumber", true), true);
        QCOMPARE(group.readEntry("num", QByteArray()), QByteArray("17"));
        QCOMPARE(group.readEntry("absent", QList<int>{1, 2}), (QList<int>{1, 2}));
        QVERIFY(!group.hasKey("absent"));
        QVERIFY(group.exists());
        QVERIFY(!config.group("Absent").exists());
    }

    void invalidGroup()
    {
        // A default-constructed group has no configuration behind it. Reads return the default,
        // sync() reports failure, a write warns and stores nothing, and a child built on it is
        // invalid too.
        ZConfigGroup group;
        QVERIFY(!group.isValid());
        QVERIFY(!group.exists());
        QCOMPARE(group.readEntry("key", 5), 5);
        QVERIFY(!group.sync());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("invalid configuration group")));
        group.writeEntry("key", 1);
        ZConfigGroup nested(&group, "child");
        QVERIFY(!nested.isValid());
    }

    // layers: user file over system files (in XDG_CONFIG_DIRS order) over the globals
    void cascadeDefaults()
    {
        const QString high = ZVelmTest::sandboxRoot() + QStringLiteral("/etc/high");
        // The more important directory comes first in the list, so Order reads "high" although
        // both system files set it.
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(high + QLatin1Char(':') + systemDir()));
        QVERIFY(ZVelmTest::writeFile(high + QStringLiteral("/cascaderc"), "[General]\nOrder=high\n"));
        QVERIFY(ZVelmTest::writeFile(
            systemDir() + QStringLiteral("/cascaderc"), "[General]\nOrder=low\nFromSystem=system\nShadowed=system\n"));
        QVERIFY(ZVelmTest::writeFile(
            systemDir() + QStringLiteral("/zvelmglobals"), "[General]\nFromGlobals=system globals\nSystemGlobal=1\n"));
        // The user's globals win over the system's for FromGlobals. SystemGlobal is set in the
        // system's globals alone and still comes through, because layers are merged key by key and
        // not file by file.
        QVERIFY(ZVelmTest::writeFile(userFile(QStringLiteral("zvelmglobals")), "[General]\nFromGlobals=globals\n"));
        QVERIFY(ZVelmTest::writeFile(userFile(QStringLiteral("cascaderc")), "[General]\nShadowed=user\n"));
        ZConfig config(QStringLiteral("cascaderc"));
        ZConfigGroup group(&config, "General");
        QCOMPARE(group.readEntry("Order", QString()), QStringLiteral("high"));
        QCOMPARE(group.readEntry("FromSystem", QString()), QStringLiteral("system"));
        QCOMPARE(group.readEntry("FromGlobals", QString()), QStringLiteral("globals"));
        QCOMPARE(group.readEntry("SystemGlobal", 0), 1);
        QCOMPARE(group.readEntry("Shadowed", QString()), QStringLiteral("user"));
        // hasDefault() asks whether a layer below the user's file has the key. It is true for
        // Shadowed, which the user overrides, and for FromGlobals, which this file does not set.
        QVERIFY(group.hasDefault("Shadowed"));
        QVERIFY(group.hasDefault("FromGlobals"));
        QVERIFY(!group.hasDefault("Nothing"));

        // Reverting drops the user's own entry, so the next layer down shows again and the value
        // changes from "user" to "system".
        group.revertToDefault("Shadowed");
        QCOMPARE(group.readEntry("Shadowed", QString()), QStringLiteral("system"));
        // deleting hides the default; reverting brings it back
        group.deleteEntry("FromSystem");
        QVERIFY(!group.hasKey("FromSystem"));
        QVERIFY(!group.keyList().contains(QStringLiteral("FromSystem")));
        QVERIFY(config.sync());
        // A reverted key leaves no trace in the user's file. The deletion of FromSystem is
        // different: it has to be recorded there, or the system's value would be back for the
        // object opened as "again" below.
        QVERIFY(!ZVelmTest::readFile(userFile(QStringLiteral("cascaderc"))).contains("Shadowed"));

        // SimpleConfig reads the one file and none of the layers under it, so neither the globals
        // nor the system values are visible.
        ZConfig simple(QStringLiteral("cascaderc"), ZConfig::SimpleConfig);
        QVERIFY(!simple.group("General").hasKey("FromGlobals"));
        QVERIFY(!simple.group("General").hasKey("Order"));
        ZConfig again(QStringLiteral("cascaderc"));
        ZConfigGroup againGroup = again.group("General");
        QCOMPARE(againGroup.readEntry("Shadowed", QString()), QStringLiteral("system"));
        QVERIFY(!againGroup.hasKey("FromSystem"));
        // This removes the recorded deletion, after which the system's value shows again.
        againGroup.revertToDefault("FromSystem");
        QCOMPARE(againGroup.readEntry("FromSystem", QString()), QStringLiteral("system"));
        // the system files themselves are never written
        QCOMPARE(ZVelmTest::readFile(systemDir() + QStringLiteral("/cascaderc")),
            QByteArray("[General]\nOrder=low\nFromSystem=system\nShadowed=system\n"));
    }

    void globalWrites()
    {
        ZConfig config(QStringLiteral("globalwriterc"));
        ZConfigGroup group = config.group("Toolbar style");
        group.writeEntry("Local", 1);
        // The Global flag sends the entry to the user's zvelmglobals instead of this object's
        // file. The group still reads it back at once, before sync() has written either file.
        group.writeEntry("ToolButtonStyle", QStringLiteral("TextOnly"), ZConfigBase::Persistent | ZConfigBase::Global);
        QCOMPARE(group.readEntry("ToolButtonStyle", QString()), QStringLiteral("TextOnly"));
        QVERIFY(config.sync());
        const QByteArray globals = ZVelmTest::readFile(userFile(QStringLiteral("zvelmglobals")));
        QVERIFY2(globals.contains("ToolButtonStyle=TextOnly"), globals.constData());
        const QByteArray local = ZVelmTest::readFile(userFile(QStringLiteral("globalwriterc")));
        QVERIFY(local.contains("Local=1"));
        QVERIFY(!local.contains("ToolButtonStyle"));
        // For a configuration with another name the globals are a lower layer, so the value
        // appears there as a default.
        ZConfig other(QStringLiteral("otherapprc"));
        QCOMPARE(other.group("Toolbar style").readEntry("ToolButtonStyle", QString()), QStringLiteral("TextOnly"));
        QVERIFY(other.group("Toolbar style").hasDefault("ToolButtonStyle"));
    }

    void groupOperations()
    {
        ZConfig config(QStringLiteral("groupsrc"), ZConfig::SimpleConfig);
        ZConfigGroup window = config.group("Window");
        ZConfigGroup state = config.group("State");
        ZConfigGroup inner(&window, "Inner");
        window.writeEntry("Width", 10);
        window.writeEntry("Height", 20);
        window.writeEntry("Other", 30);
        inner.writeEntry("Deep", 1);
        // Three group handles exist by now, but one group is listed: State has no entries yet, and
        // Inner is a child of Window and not of the root.
        QCOMPARE(config.groupList(), (QStringList{QStringLiteral("Window")}));
        // Moving takes the keys out of the source and passes over those it does not have: Width
        // and Height go, Other stays, and Absent is not created in State.
        window.moveValuesTo({"Width", "Height", "Absent"}, state);
        QCOMPARE(state.readEntry("Width", 0), 10);
        QCOMPARE(state.readEntry("Height", 0), 20);
        QVERIFY(!state.hasKey("Absent"));
        QVERIFY(!window.hasKey("Width"));
        QCOMPARE(window.keyList(), QStringList{QStringLiteral("Other")});
        QCOMPARE(config.groupList(), (QStringList{QStringLiteral("State"), QStringLiteral("Window")}));
        QCOMPARE(window.entryMap().value(QStringLiteral("Other")), QStringLiteral("30"));

        // a copy is the same group; assignment rebinds
        ZConfigGroup copy = inner;
        copy.writeEntry("Copy", 2);
        QCOMPARE(inner.readEntry("Copy", 0), 2);
        copy = state;
        QCOMPARE(copy.name(), QStringLiteral("State"));

        // Deleting a group takes its nested groups with it, so Inner is gone too. The handles stay
        // usable and answer that their group does not exist.
        window.deleteGroup();
        QVERIFY(!window.exists());
        QVERIFY(!inner.exists());
        QVERIFY(!config.hasGroup(QStringLiteral("Window")));
        QVERIFY(config.hasGroup(QStringLiteral("State")));
        QVERIFY(config.sync());
        QVERIFY(!ZVelmTest::readFile(userFile(QStringLiteral("groupsrc"))).contains("Window"));
    }

    void sharedHandles()
    {
        ZSharedConfig::Ptr a = ZSharedConfig::openConfig();
        ZSharedConfig::Ptr b = ZSharedConfig::openConfig();
        // Opening the same name in the same mode gives the same object, so what is written through
        // one handle is read through the other without a sync().
        QCOMPARE(a.data(), b.data());
        QCOMPARE(a->name(), QCoreApplication::applicationName() + QStringLiteral("rc"));
        ZConfigGroup(a, "Shared").writeEntry("Key", 5);
        QCOMPARE(ZConfigGroup(b, "Shared").readEntry("Key", 0), 5);
        QVERIFY(a->sync());
        // A plain ZConfig is not shared. It sees the key because a->sync() has put it into the
        // file.
        ZConfig other(a->name());
        QCOMPARE(other.group("Shared").readEntry("Key", 0), 5);

        // a group keeps its shared configuration alive
        ZConfigGroup held;
        {
            ZSharedConfig::Ptr named = ZSharedConfig::openConfig(QStringLiteral("heldrc"), ZConfig::SimpleConfig);
            // The pointer goes at the closing brace, which leaves the group as the holder of the
            // configuration. If the group did not keep it, the write below would reach a destroyed
            // object and the reopening could not return the same one.
            held = ZConfigGroup(named, "Held");
        }
        held.writeEntry("Alive", true);
        ZSharedConfig::Ptr reopened = ZSharedConfig::openConfig(QStringLiteral("heldrc"), ZConfig::SimpleConfig);
        QCOMPARE(reopened.data(), held.config());
        QVERIFY(reopened->group("Held").readEntry("Alive", false));
        // The open mode is part of the identity: the same name with the default mode gives a
        // different object.
        QVERIFY(ZSharedConfig::openConfig(QStringLiteral("heldrc")).data() != reopened.data());

        ZSharedConfig::Ptr state = ZSharedConfig::openStateConfig();
        QVERIFY(state->name().endsWith(QCoreApplication::applicationName() + QStringLiteral("staterc")));
        // The state configuration's name is a full path, and it has to lie inside the sandbox so
        // that a test run leaves the real user's state alone.
        QVERIFY(state->name().startsWith(ZVelmTest::sandboxRoot()));
    }

    // two separate handles on one file meet through the file
    void separateHandles()
    {
        // Both objects read the file before either writes, so neither starts with the other's key.
        ZConfig first(QStringLiteral("separaterc"), ZConfig::SimpleConfig);
        ZConfig second(QStringLiteral("separaterc"), ZConfig::SimpleConfig);
        first.group("G").writeEntry("A", 1);
        second.group("G").writeEntry("B", 2);
        QVERIFY(first.sync());
        QVERIFY(second.sync());
        // second.sync() merges with the file before writing, which brings in A=1 next to its own
        // B=2. The first object has not looked at the file since its own sync() and needs
        // reparseConfiguration() to see B.
        QCOMPARE(second.group("G").readEntry("A", 0), 1);
        first.reparseConfiguration();
        QCOMPARE(first.group("G").readEntry("B", 0), 2);
        // pending changes survive a re-read
        first.group("G").writeEntry("C", 3);
        first.reparseConfiguration();
        QCOMPARE(first.group("G").readEntry("C", 0), 3);
        QVERIFY(first.isDirty());
        // markAsClean() throws pending changes away. C was never saved, so the key disappears
        // altogether.
        first.markAsClean();
        QVERIFY(!first.group("G").hasKey("C"));
        // writing what is already there changes nothing
        first.group("G").writeEntry("A", 1);
        first.group("G").revertToDefault("Absent");
        QVERIFY(!first.isDirty());
    }

    void secondProcessReads()
    {
        const QString path = userFile(QStringLiteral("processrc"));
        // An absolute path is accepted as the name and comes back from name() unchanged. The
        // helper is given the same path, so both processes use one file.
        ZConfig config(path, ZConfig::SimpleConfig);
        QCOMPARE(config.name(), path);
        config.group("Child").writeEntry("Key", QStringLiteral("from parent ü"));
        // Before sync() the entry exists in this process alone, and the helper prints its marker
        // for a missing key.
        QCOMPARE(runChild({QStringLiteral("read"), path, QStringLiteral("Key")}), QStringLiteral("<absent>"));
        QVERIFY(config.sync());
        QCOMPARE(runChild({QStringLiteral("read"), path, QStringLiteral("Key")}), QStringLiteral("from parent ü"));
    }

    // lock, re-read, merge, write: neither writer loses the other's keys
    void concurrentWriters()
    {
        const QString path = userFile(QStringLiteral("concurrentrc"));
        const int count = 25;
        QProcess one;
        QProcess two;
        one.start(QStringLiteral(ZVELM_CONFIG_CHILD),
            {QStringLiteral("write"), path, QStringLiteral("one"), QString::number(count)});
        two.start(QStringLiteral(ZVELM_CONFIG_CHILD),
            {QStringLiteral("write"), path, QStringLiteral("two"), QString::number(count)});
        // This process is the third writer. It saves after each entry so that its writes fall
        // between those of the two helpers instead of after them.
        ZConfig mine(path, ZConfig::SimpleConfig);
        for (int i = 0; i < count; ++i) {
            mine.group("Child").writeEntry(QStringLiteral("mine%1").arg(i), i);
            QVERIFY(mine.sync());
        }
        // Both helpers have to be done before the result is read, or their last keys might not be
        // in the file yet.
        QVERIFY(one.waitForFinished(60000));
        QVERIFY(two.waitForFinished(60000));
        QVERIFY2(one.exitCode() == 0, one.readAllStandardError().constData());
        QVERIFY2(two.exitCode() == 0, two.readAllStandardError().constData());
        ZConfig result(path, ZConfig::SimpleConfig);
        const ZConfigGroup group = result.group("Child");
        for (const char *prefix : {"one", "two", "mine"}) {
            for (int i = 0; i < count; ++i) {
                const QString key = QString::fromLatin1(prefix) + QString::number(i);
                // The default of -1 lies outside 0 to 24, so a lost key cannot pass for a stored
                // number. With three prefixes and 25 numbers, 75 keys must be there.
                QVERIFY2(group.readEntry(key, -1) == i, qPrintable(key));
            }
        }
        QVERIFY(tempFiles(QStringLiteral("concurrentrc")).isEmpty());
    }

    // a writer killed at any moment leaves a whole file, the old one or the new one
    void killedWriter()
    {
        const QString path = userFile(QStringLiteral("killedrc"));
        // 1 << 20 is 1048576 characters, enough to make a write last long enough to be caught
        // half-way.
        const int size = 1 << 20;
        {
            ZConfig config(path, ZConfig::SimpleConfig);
            config.group("Child").writeEntry("Big", QString(size, QLatin1Char('x')));
            QVERIFY(config.sync());
        }
        int caughtWriting = 0;
        for (int round = 0; round < 4; ++round) {
            QProcess child;
            child.start(QStringLiteral(ZVELM_CONFIG_CHILD), {QStringLiteral("rewrite"), path, QString::number(size)});
            QVERIFY(child.waitForStarted());
            QElapsedTimer timer;
            timer.start();
            // the first rounds kill it while its temporary file is being written, the others at any moment
            const int patience = round < 2 ? 20000 : 150 * round;
            // Rounds 0 and 1 end the wait as soon as a temporary file is listed, or after 20000 ms
            // at the latest. Rounds 2 and 3 ignore temporary files and wait 300 and 450 ms.
            while ((round >= 2 || tempFiles(QStringLiteral("killedrc")).isEmpty()) && timer.elapsed() < patience) {
                QThread::usleep(100);
            }
            caughtWriting += tempFiles(QStringLiteral("killedrc")).isEmpty() ? 0 : 1;
            ::kill(pid_t(child.processId()), SIGKILL);
            // SIGKILL cannot be caught, so the helper has no chance to tidy up. Waiting for its
            // end makes sure that nothing writes any more when the file is read.
            QVERIFY(child.waitForFinished());
            ZConfig config(path, ZConfig::SimpleConfig);
            const QString value = config.group("Child").readEntry("Big", QString());
            QCOMPARE(value.size(), size);
            // The right length alone would not reveal a mix of old and new text, so each character
            // is compared with the first one. at(0) needs a text that is not empty, which the size
            // check above guarantees.
            QVERIFY(value == QString(size, value.at(0)));
        }
        // Without a round that saw a temporary file, the slot could pass without having tested an
        // interrupted write.
        QVERIFY(caughtWriting > 0);
        // the next writer takes over the dead one's lock and clears its leftovers
        ZConfig config(path, ZConfig::SimpleConfig);
        config.group("Child").writeEntry("After", true);
        QVERIFY(config.sync());
        QVERIFY(tempFiles(QStringLiteral("killedrc")).isEmpty());
        QCOMPARE(config.group("Child").readEntry("Big", QString()).size(), size);
    }

    // a writer killed between creating its lock file and writing into it leaves the file empty
    void emptyLockFileOfDeadWriter()
    {
        const QString path = userFile(QStringLiteral("emptylockrc"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile lockFile(path + QStringLiteral(".lock"));
        QVERIFY(lockFile.open(QIODevice::WriteOnly));
        // The lock file is dated 10 seconds back so that it looks left behind and not just
        // created. setFileTime() works on an open file, so this comes before close().
        QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-10), QFileDevice::FileModificationTime));
        lockFile.close();

        QElapsedTimer timer;
        timer.start();
        ZConfig config(path, ZConfig::SimpleConfig);
        config.group("Child").writeEntry("Key", QStringLiteral("saved"));
        QVERIFY(config.sync());
        // The stale lock has to be given up within 3 seconds, and it must be gone after the save.
        QVERIFY2(timer.elapsed() < 3000, "waited for a lock nobody holds");
        QVERIFY(!QFile::exists(path + QStringLiteral(".lock")));
        QCOMPARE(ZConfig(path, ZConfig::SimpleConfig).group("Child").readEntry("Key", QString()), QStringLiteral("saved"));
    }

    // writes that fail part-way (a full disk) keep the old file and report failure
    void fullDisk()
    {
        const QString path = userFile(QStringLiteral("fullrc"));
        {
            ZConfig config(path, ZConfig::SimpleConfig);
            config.group("Child").writeEntry("Old", QStringLiteral("kept"));
            QVERIFY(config.sync());
        }
        const QByteArray before = ZVelmTest::readFile(path);
        int exitCode = -1;
        QByteArray err;
        // The helper tries to store a text of 200000 characters under a limit of 8192, so the
        // write breaks off part-way.
        runChild({QStringLiteral("limited"), path, QStringLiteral("200000"), QStringLiteral("8192")}, &exitCode, &err);
        // The helper's exit code carries the result of the save and not the usual meaning: 0 for a
        // save that failed, 1 further down for one that succeeded.
        QCOMPARE(exitCode, 0);
        QVERIFY2(err.contains("Cannot save the configuration file"), err.constData());
        QCOMPARE(ZVelmTest::readFile(path), before);
        QVERIFY(tempFiles(QStringLiteral("fullrc")).isEmpty());
        // a write that fits still succeeds under the same limit
        runChild({QStringLiteral("limited"), path, QStringLiteral("100"), QStringLiteral("8192")}, &exitCode);
        QCOMPARE(exitCode, 1);
        ZConfig config(path, ZConfig::SimpleConfig);
        QCOMPARE(config.group("Child").readEntry("Old", QString()), QStringLiteral("kept"));
        // The successful save has added the 100 characters next to Old, so the earlier failure did
        // not cost the existing entry.
        QCOMPARE(config.group("Child").readEntry("Big", QString()), QString(100, QLatin1Char('y')));
    }

    // failures that even the superuser meets: reported, nothing half-written left behind
    void syncFailures_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<bool>("unreadable");
        // "blocked/inner" is a regular file, so the directory that should hold "rc" cannot be
        // created. No permission is involved, and that is why the superuser fails here too.
        QTest::newRow("parent is a file")
            << QStringLiteral("blocked/inner/rc") << QStringLiteral("blocked/inner") << false;
        // The blocker "dirrc/keep" makes "dirrc" a directory. It can neither be read as a file nor
        // replaced by one, hence the extra warning about reading.
        QTest::newRow("target is a directory") << QStringLiteral("dirrc") << QStringLiteral("dirrc/keep") << true;
    }
    void syncFailures()
    {
        QFETCH(QString, relative);
        QFETCH(QString, blocker);
        QFETCH(bool, unreadable);
        const QString root = ZVelmTest::sandboxRoot() + QStringLiteral("/failures/");
        QVERIFY(ZVelmTest::writeFile(root + blocker, "keep"));
        const QRegularExpression cannotRead(QStringLiteral("Cannot read the configuration file"));
        if (unreadable) {
            // The constructor already reads the file, so this warning has to be announced before
            // the object is created.
            QTest::ignoreMessage(QtWarningMsg, cannotRead);
        }
        ZConfig config(root + relative, ZConfig::SimpleConfig);
        config.group("G").writeEntry("Key", 1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot save the configuration file")));
        QVERIFY(!config.sync());
        // A failed sync() keeps the entry pending and readable, so the change is not lost with the
        // failure.
        QVERIFY(config.isDirty());
        QCOMPARE(config.group("G").readEntry("Key", 0), 1);
        QCOMPARE(ZVelmTest::readFile(root + blocker), QByteArray("keep"));
        QCOMPARE(QDir(QFileInfo(root + relative).absolutePath()).entryList({QStringLiteral("*.zvtmp-*")}, QDir::Files),
            QStringList());
        if (unreadable) {
            // markAsClean() reads the file again and meets the same obstacle, so the warning comes
            // a second time.
            QTest::ignoreMessage(QtWarningMsg, cannotRead);
        }
        config.markAsClean();
        QVERIFY(!config.isDirty());
    }

    void unwritableDirectory()
    {
        if (::geteuid() == 0) {
            QSKIP("permissions do not bind the superuser");
        }
        const QString dir = ZVelmTest::sandboxRoot() + QStringLiteral("/readonly");
        QDir().mkpath(dir);
        QVERIFY(ZVelmTest::writeFile(dir + QStringLiteral("/rorc"), "[G]\nKey=old\n"));
        // The directory loses its write permission while the file stays as it was. That is enough
        // to make saving fail, because a new file has to be created beside the old one to replace
        // it.
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
        ZConfig config(dir + QStringLiteral("/rorc"), ZConfig::SimpleConfig);
        config.group("G").writeEntry("Key", QStringLiteral("new"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot save the configuration file")));
        QVERIFY(!config.sync());
        QVERIFY(config.isDirty());
        config.markAsClean();
        // Write permission comes back before the slot ends, as files in the directory could not be
        // deleted without it.
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(ZVelmTest::readFile(dir + QStringLiteral("/rorc")), QByteArray("[G]\nKey=old\n"));
    }

    void malformedFiles_data()
    {
        QTest::addColumn<QString>("fixture");
        // The column is a regular expression, hence the escaped parentheses in the first row. An
        // empty text means that no warning is announced.
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QStringList>("groups");
        QTest::newRow("garbage, broken header, invalid UTF-8")
            << QStringLiteral("malformed.rc")
            << QStringLiteral("Ignored 3 malformed line\\(s\\) .*, the first at line 4")
            << QStringList{QStringLiteral("Good"), QStringLiteral("Second"), QStringLiteral("Third")};
        QTest::newRow("unterminated last line")
            << QStringLiteral("truncated.rc") << QStringLiteral("Ignored 1 malformed") << QStringList();
        // A byte order mark and CRLF line ends are accepted silently. The group must be listed as
        // plain "Bom", with neither of them sticking to its name.
        QTest::newRow("byte order mark and CRLF")
            << QStringLiteral("crlf.rc") << QString() << QStringList{QStringLiteral("Bom")};
    }
    // read as far as it makes sense, never rewritten unless something is written
    void malformedFiles()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, warning);
        QFETCH(QStringList, groups);
        const QByteArray original = ZVelmTest::readFile(QStringLiteral(ZVELM_TEST_DATA_DIR "/") + fixture);
        // An empty fixture would make the comparisons below meaningless, so it is ruled out first.
        QVERIFY(!original.isEmpty());
        const QString path = userFile(fixture);
        QVERIFY(ZVelmTest::writeFile(path, original));
        if (!warning.isEmpty()) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        }
        {
            ZConfig config(path, ZConfig::SimpleConfig);
            QCOMPARE(config.groupList(), groups);
            // Nothing is pending, so this sync() must succeed without touching the file: even the
            // malformed lines are still there byte for byte.
            QVERIFY(config.sync());
        }
        QCOMPARE(ZVelmTest::readFile(path), original);
        if (!warning.isEmpty()) {
            // An announced message is used up by one warning. The next object reads the same
            // malformed file and warns again.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        }
        ZConfig config(path, ZConfig::SimpleConfig);
        config.group("Added").writeEntry("Key", 1);
        QVERIFY(config.sync());
        ZConfig reread(path, ZConfig::SimpleConfig);
        QCOMPARE(reread.group("Added").readEntry("Key", 0), 1);
        // Saving the new entry must keep the groups that could be read: with three groups in
        // malformed.rc the count becomes four.
        QCOMPARE(reread.groupList().size(), groups.size() + 1);
    }

    void malformedContents()
    {
        const QString path = userFile(QStringLiteral("malformed.rc"));
        QVERIFY(ZVelmTest::writeFile(path, ZVelmTest::readFile(QStringLiteral(ZVELM_TEST_DATA_DIR "/malformed.rc"))));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Ignored 3 malformed")));
        ZConfig config(path, ZConfig::SimpleConfig);
        const ZConfigGroup good = config.group("Good");
        QCOMPARE(good.readEntry("Key", QString()), QStringLiteral("value"));
        QCOMPARE(good.readEntry("Other", QString()), QStringLiteral("again"));
        // The entry after the broken header belongs nowhere. It must not open a group of its own,
        // nor slip into the group Good.
        QVERIFY(!config.group("Unterminated").hasKey("Lost"));
        QVERIFY(!good.hasKey("Lost"));
        const ZConfigGroup second = config.group("Second");
        QCOMPARE(second.readEntry("Valid", QString()), QStringLiteral("ok"));
        // Invalid UTF-8 does not cost the whole entry: the readable part stays, and the bad end
        // turns into the replacement character U+FFFD.
        QVERIFY(second.readEntry("Invalid", QString())
                    .endsWith(QStringLiteral("utf8") + QChar(QChar::ReplacementCharacter)));
        const ZConfigGroup third = config.group("Third");
        // Reading goes on after the malformed lines, so a nested group further on is still found
        // under its parent.
        QCOMPARE(ZConfigGroup(&third, "Nested").readEntry("Deep", 0), 1);
    }
};

ZVELM_TEST_MAIN(ConfigTest)
#include "tst_config.moc"
