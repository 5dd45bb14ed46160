/*
 * Reads index.theme files into nested hashes of sections and entries, and builds a theme
 * description from them. The ZIconTheme constructor does all the file work: it takes the first
 * usable index in the search paths and stores the size lists sorted and without duplicates. The
 * getters then answer from that stored state and do not touch the disk.
 */
#include "zicontheme.h"
#include "zicontheme_p.h"

#include "zvelmdebug_p.h"

#include <QDir>
#include <QFile>
#include <QIcon>

#include <algorithm>

namespace VeskoPrivate
{
IniSections parseIniText(const QByteArray &text)
{
    IniSections sections;
    QString current;
    bool inSection = false;
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray &rawLine : lines) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';'))) {
            continue;
        }
        if (line.startsWith(QLatin1Char('['))) {
            // "[]" is rejected by the length check. After a malformed header, entries are ignored
            // until the next good one, so they are not credited to the previous section.
            if (!line.endsWith(QLatin1Char(']')) || line.size() < 3) {
                inSection = false;
                continue;
            }
            current = line.mid(1, line.size() - 2);
            inSection = true;
            continue;
        }
        // Splits at the first equals sign, so "Name=a=b" gives the value "a=b". A line with no
        // sign or with nothing before it is dropped.
        const int eq = line.indexOf(QLatin1Char('='));
        if (!inSection || eq <= 0) {
            continue;
        }
        const QString key = line.left(eq).trimmed();
        // Creates the section on its first entry, so a header without entries leaves no section
        // behind. A header that appears twice continues the same section.
        auto &entries = sections[current];
        if (!entries.contains(key)) {
            entries.insert(key, line.mid(eq + 1).trimmed());
        }
    }
    return sections;
}

// Keeps the order and any duplicates of the list: "32, x, -4,,16" gives 32 and 16.
QList<int> parseSizeList(const QString &list)
{
    QList<int> sizes;
    const QStringList parts = list.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        bool ok = false;
        const int size = part.trimmed().toInt(&ok);
        if (ok && size > 0) {
            sizes.append(size);
        }
    }
    return sizes;
}
} // namespace VeskoPrivate

namespace
{
// Indexed by ZIconLoader::Group, so the order must match that enum.
const char *const groupSizeKeys[]
    = {"DesktopSizes", "ToolbarSizes", "MainToolbarSizes", "SmallSizes", "PanelSizes", "DialogSizes"};

void sortUnique(QList<int> &sizes)
{
    // std::unique removes only neighbouring duplicates, hence the sort first: 32, 16, 32 becomes
    // 16, 32.
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
}
} // namespace

ZIconTheme::ZIconTheme(const QString &name)
    : d(new ZIconThemePrivate)
{
    // Set before any check, so an invalid theme still reports the name it was asked for.
    d->internalName = name;
    d->name = name;
    // a theme name is a folder name, never a path
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String("..")) {
        return;
    }
    const QStringList searchPaths = QIcon::themeSearchPaths();
    for (const QString &path : searchPaths) {
        const QString dir = path + QLatin1Char('/') + name;
        QFile index(dir + QStringLiteral("/index.theme"));
        if (!index.open(QIODevice::ReadOnly)) {
            continue;
        }
        const VeskoPrivate::IniSections sections = VeskoPrivate::parseIniText(index.readAll());
        const auto theme = sections.constFind(QStringLiteral("Icon Theme"));
        if (theme == sections.constEnd()) {
            qCWarning(ZVELM_LOG) << "Icon theme index without [Icon Theme] group:" << index.fileName();
            // An index without the main group does not end the search; a later path may hold a
            // usable one.
            continue;
        }
        d->dir = dir;
        d->valid = true;
        d->name = theme->value(QStringLiteral("Name"), name);
        for (int group = 0; group < ZIconLoader::LastGroup; ++group) {
            d->groupSizes[group] = VeskoPrivate::parseSizeList(theme->value(QString::fromLatin1(groupSizeKeys[group])));
            sortUnique(d->groupSizes[group]);
        }
        const QStringList dirs
            = theme->value(QStringLiteral("Directories")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &subDir : dirs) {
            const auto entries = sections.constFind(subDir.trimmed());
            // A listed folder with no section has no known size and adds nothing to dirSizes.
            if (entries == sections.constEnd()) {
                continue;
            }
            bool ok = false;
            const int size = entries->value(QStringLiteral("Size")).toInt(&ok);
            if (ok && size > 0) {
                d->dirSizes.append(size);
            }
        }
        sortUnique(d->dirSizes);
        // The first usable index wins; the same theme in later search paths is not merged in.
        return;
    }
}

ZIconTheme::~ZIconTheme() = default;

QString ZIconTheme::internalName() const
{
    return d->internalName;
}

QString ZIconTheme::name() const
{
    return d->name;
}

QString ZIconTheme::dir() const
{
    return d->dir;
}

bool ZIconTheme::isValid() const
{
    return d->valid;
}

QList<int> ZIconTheme::querySizes(ZIconLoader::Group group) const
{
    if (!d->valid || group < ZIconLoader::FirstGroup || group >= ZIconLoader::LastGroup) {
        return {};
    }
    const QList<int> &listed = d->groupSizes[group];
    // A list made up only of unusable entries was stored empty, so it also falls back to the
    // folder sizes.
    return listed.isEmpty() ? d->dirSizes : listed;
}
