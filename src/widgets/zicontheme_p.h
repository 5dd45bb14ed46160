// Not public API: the private record of ZIconTheme and the index file reader.
#ifndef ZICONTHEME_P_H
#define ZICONTHEME_P_H

#include "ziconloader.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace VeskoPrivate
{
/// The groups and entries of a desktop-entry style file such as "index.theme".
using IniSections = QHash<QString, QHash<QString, QString>>;

/// Reads @p text; malformed lines are skipped, the first value of a key wins.
IniSections parseIniText(const QByteArray &text);

/// Positive integers of a comma separated list; anything else is dropped.
QList<int> parseSizeList(const QString &list);
} // namespace VeskoPrivate

class ZIconThemePrivate
{
public:
    QString internalName;
    QString name;
    QString dir;
    bool valid = false;
    // "<Group>Sizes" lists, in ZIconLoader::Group order; empty when absent
    QList<int> groupSizes[ZIconLoader::LastGroup];
    // sizes of every icon folder of the theme
    QList<int> dirSizes;
};

#endif
