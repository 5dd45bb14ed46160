/*
 * Keeps settings in INI-like text files arranged in layers: the user's file first, then system
 * copies, then the global files. ZConfigPrivate::load() parses each file into a map of groups and
 * keys, and value() answers from the topmost layer that has the key. Writes go through put(),
 * which changes the map in memory and notes the change as pending; nothing reaches the disk until
 * sync() or the destructor. syncFile() takes a lock, reads the file again, lays only the pending
 * changes over it and replaces it by a rename, so keys saved meanwhile by other processes survive.
 */
#include "zconfig.h"
#include "zconfig_p.h"
#include "zconfiggroup.h"
#include "zvelmdebug_p.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>
#include <QThread>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace VeskoPrivate
{
// The kind says where the text will stand: 'g' for a group segment, 'k' for a key, 'v' for a
// value. It decides which syntax characters need escaping: "a=b" becomes "a\x3db" as a key but
// stays unchanged as a value, because only the first "=" of a line splits it. unescapeConfigText()
// is the inverse, so a new escape has to be added to both.
QString escapeConfigText(const QString &text, char kind)
{
    QString out;
    out.reserve(text.size() + 8);
    const int last = text.size() - 1;
    for (int i = 0; i <= last; ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        if (u == '\\') {
            out += QLatin1String("\\\\");
        } else if (u == '\n') {
            out += QLatin1String("\\n");
        } else if (u == '\t') {
            out += QLatin1String("\\t");
        } else if (u == '\r') {
            out += QLatin1String("\\r");
        } else if (u < 0x20 || u == 0x7f) {
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        } else if (u == ' ' && (i == 0 || i == last)) {
            out += QLatin1String("\\s"); // edge spaces would be trimmed on reading
        } else if (kind != 'v' && (u == '[' || u == ']')) {
            // A raw bracket would close a group segment early or make the end of a key look like
            // an option such as "[$d]".
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        } else if (kind == 'k' && (u == '=' || (i == 0 && (u == '#' || u == ';')))) {
            // A raw "=" would end the key early, and a leading "#" or ";" would turn the whole
            // line into a comment.
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out;
}

static int hexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9') {
        return u - '0';
    }
    if (u >= 'a' && u <= 'f') {
        return u - 'a' + 10;
    }
    if (u >= 'A' && u <= 'F') {
        return u - 'A' + 10;
    }
    return -1;
}

// Expects text whose layout blanks are already trimmed, so that an edge space written as "\s"
// survives. A damaged or unknown escape is no error: the backslash is kept and the next character
// is read as ordinary text.
QString unescapeConfigText(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\\') || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        const QChar n = text.at(i + 1);
        switch (n.unicode()) {
        case '\\':
            out += QLatin1Char('\\');
            ++i;
            break;
        case 'n':
            out += QLatin1Char('\n');
            ++i;
            break;
        case 't':
            out += QLatin1Char('\t');
            ++i;
            break;
        case 'r':
            out += QLatin1Char('\r');
            ++i;
            break;
        case 's':
            out += QLatin1Char(' ');
            ++i;
            break;
        case 'x':
            // Both hex digits must lie within the text: "\x3d" gives 3 * 16 + 13 = 61, the
            // character "=". In "\x3" the second digit is missing, so the backslash stays.
            if (i + 3 < text.size() && hexValue(text.at(i + 2)) >= 0 && hexValue(text.at(i + 3)) >= 0) {
                out += QChar(hexValue(text.at(i + 2)) * 16 + hexValue(text.at(i + 3)));
                i += 3;
                break;
            }
            out += c;
            break;
        default:
            // unknown escapes stay as written (lists use "\,")
            out += c;
            break;
        }
    }
    return out;
}

QString joinConfigList(const QStringList &list)
{
    if (list.size() == 1 && list.first().isEmpty()) {
        return QStringLiteral("\\0"); // one empty element, told apart from the empty list
    }
    QString out;
    for (int i = 0; i < list.size(); ++i) {
        if (i) {
            out += QLatin1Char(',');
        }
        QString item = list.at(i);
        // Backslashes must be doubled before commas are escaped, or the backslash added for a
        // comma would be doubled too and the comma would split the item. The items "a,b" and "c"
        // give "a\,b,c".
        item.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        item.replace(QLatin1Char(','), QLatin1String("\\,"));
        out += item;
    }
    return out;
}

// Reverses joinConfigList(): a backslash makes the next character literal, so only bare commas
// separate items. The last item is appended even when it is empty, so "a," gives two items. A
// single backslash at the very end is kept as text.
QStringList splitConfigList(const QString &text)
{
    if (text.isEmpty()) {
        return {};
    }
    if (text == QLatin1String("\\0")) {
        return {QString()};
    }
    QStringList out;
    QString current;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            current += text.at(++i);
        } else if (c == QLatin1Char(',')) {
            out.append(current);
            current.clear();
        } else {
            current += c;
        }
    }
    out.append(current);
    return out;
}

// Only ASCII blanks are layout: a value may begin or end with any other character
// (U+0085 or U+3000 count as spaces for QString::trimmed() but are written unescaped).
static bool isLayoutBlank(QChar c)
{
    const ushort u = c.unicode();
    return u == ' ' || (u >= '\t' && u <= '\r');
}

static QStringView trimLayout(QStringView text)
{
    int begin = 0;
    int end = text.size();
    while (begin < end && isLayoutBlank(text.at(begin))) {
        ++begin;
    }
    while (end > begin && isLayoutBlank(text.at(end - 1))) {
        --end;
    }
    return text.mid(begin, end - begin);
}

// Parses "[a][b]" into its segments; false for a header that does not close.
static bool parseGroupHeader(QStringView line, QStringList *segments)
{
    int i = 0;
    while (i < line.size()) {
        if (line.at(i) != QLatin1Char('[')) {
            return false;
        }
        int j = i + 1;
        while (j < line.size() && line.at(j) != QLatin1Char(']')) {
            // An escaped character cannot close the segment. A backslash at the end of the line
            // moves j past the end, which the size test after the loop catches.
            if (line.at(j) == QLatin1Char('\\')) {
                ++j;
            }
            ++j;
        }
        if (j >= line.size()) {
            return false;
        }
        const QStringView raw = line.mid(i + 1, j - i - 1);
        if (raw != QLatin1String("$i")) { // immutability marker: not supported, ignored
            segments->append(unescapeConfigText(raw));
        }
        i = j + 1;
        while (i < line.size() && isLayoutBlank(line.at(i))) {
            ++i;
        }
    }
    // A header that holds nothing but the marker names no group and is treated as broken.
    return !segments->isEmpty();
}

// Parsing never fails as a whole: a line that makes no sense is counted, and the number of the
// first one, starting from 1, is kept for the warning. A header that appears twice continues the
// same group, and for a key that appears twice the later line wins.
ConfigParseResult parseConfig(const QByteArray &data)
{
    ConfigParseResult result;
    QString group; // entries above the first header belong to the unnamed group
    bool groupValid = true;
    int lineNo = 0;
    const auto bad = [&result, &lineNo] {
        if (!result.badLines) {
            result.firstBadLine = lineNo;
        }
        ++result.badLines;
    };
    int start = data.startsWith("\xef\xbb\xbf") ? 3 : 0; // a byte order mark some editors add
    while (start < data.size()) {
        int end = data.indexOf('\n', start);
        if (end < 0) {
            end = data.size();
        }
        ++lineNo;
        const QString fullLine = QString::fromUtf8(data.constData() + start, end - start);
        // The "\r" of a CRLF line end is a layout blank and goes away here.
        const QStringView line = trimLayout(fullLine);
        start = end + 1;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';'))) {
            continue;
        }
        if (line.startsWith(QLatin1Char('['))) {
            QStringList segments;
            if (parseGroupHeader(line, &segments)) {
                group = segments.join(groupSeparator());
                groupValid = true;
            } else {
                // entries below a broken header would land in the wrong group
                groupValid = false;
                bad();
            }
            continue;
        }
        // Only the broken header itself is counted as bad; the entries below it are dropped
        // without being counted.
        if (!groupValid) {
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        QStringView rawKey = eq < 0 ? line : trimLayout(line.left(eq));
        bool deleted = false;
        bool skip = false;
        // Takes options off the key from right to left, so "Name[de][$d]" first loses "[$d]" and
        // then "[de]". An unknown option that starts with "$" is dropped while its entry is kept.
        // Brackets that belong to a key are written escaped and are not unescaped until after this
        // loop.
        while (rawKey.endsWith(QLatin1Char(']'))) {
            const int open = rawKey.lastIndexOf(QLatin1Char('['));
            if (open <= 0) {
                break;
            }
            const QStringView option = rawKey.mid(open + 1, rawKey.size() - open - 2);
            if (option == QLatin1String("$d")) {
                deleted = true;
            } else if (!option.startsWith(QLatin1Char('$'))) {
                skip = true; // a localized variant of the key: not supported
            }
            rawKey = trimLayout(rawKey.left(open));
        }
        // Without "=" a line is valid only as a deletion, "Key[$d]". The test comes before the
        // skip below, so a localized key without a value is also counted as bad.
        if (rawKey.isEmpty() || (eq < 0 && !deleted)) {
            bad();
            continue;
        }
        if (skip) {
            continue;
        }
        ConfigEntry entry;
        entry.deleted = deleted;
        if (!deleted) {
            entry.value = unescapeConfigText(trimLayout(line.mid(eq + 1)));
        }
        result.groups[group].insert(unescapeConfigText(rawKey), entry);
    }
    return result;
}

// The unnamed group needs no header when it is written first; further down it gets "[]", which
// parseConfig() reads back as the unnamed group. Comments are not part of the map, so they do not
// survive a save.
QByteArray serializeConfig(const ConfigGroupMap &groups)
{
    QString out;
    bool first = true;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        if (it.value().isEmpty()) {
            continue;
        }
        if (!it.key().isEmpty() || !first) {
            if (!first) {
                out += QLatin1Char('\n');
            }
            const QStringList segments = it.key().split(groupSeparator());
            for (const QString &segment : segments) {
                out += QLatin1Char('[') + escapeConfigText(segment, 'g') + QLatin1Char(']');
            }
            out += QLatin1Char('\n');
        }
        first = false;
        for (auto e = it.value().cbegin(); e != it.value().cend(); ++e) {
            out += escapeConfigText(e.key(), 'k');
            // The deletion is written as a line of its own because it has to go on hiding the key
            // in lower layers after the next load.
            if (e.value().deleted) {
                out += QLatin1String("[$d]\n");
            } else {
                out += QLatin1Char('=') + escapeConfigText(e.value().value, 'v') + QLatin1Char('\n');
            }
        }
    }
    return out.toUtf8();
}

bool readConfigFile(const QString &path, ConfigParseResult *result)
{
    *result = ConfigParseResult();
    QFile file(path);
    // A missing file is an empty configuration, not an error. False is kept for a file that exists
    // but cannot be read, which lets syncFile() refuse to save instead of replacing content it has
    // not seen.
    if (!file.exists()) {
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return false;
    }
    *result = parseConfig(data);
    return true;
}

const char *tempFileInfix()
{
    return ".zvtmp-";
}

// The six question marks match the characters that mkostemp() puts in place of the six X's, as in
// "apprc.zvtmp-a1B2c3". Calling this without the lock could delete a file that another process is
// still filling.
void removeStaleTempFiles(const QString &path)
{
    const QFileInfo info(path);
    QDir dir = info.absoluteDir();
    const QStringList stale
        = dir.entryList({info.fileName() + QLatin1String(tempFileInfix()) + QLatin1String("??????")},
            QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : stale) {
        dir.remove(name);
    }
}

// Readers see either the old content or the complete new one, because the data goes into a
// temporary file that rename() then swaps in. The temporary file lies in the target's own
// directory, which keeps the rename within one file system. When a step up to the rename fails,
// the target keeps its old content and the error text is set.
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error)
{
    QString target = path;
    const QFileInfo info(path);
    if (info.isSymLink()) {
        target = info.symLinkTarget(); // keep a linked file linked
    }
    const QString dir = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(dir)) {
        *error = QStringLiteral("cannot create the directory %1").arg(dir);
        return false;
    }
    QByteArray tmpName = QFile::encodeName(target) + tempFileInfix() + "XXXXXX";
    // mkostemp() writes the name it chose into tmpName, which fail() and rename() use later.
    const int fd = ::mkostemp(tmpName.data(), O_CLOEXEC);
    if (fd < 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const auto fail = [&](int err) {
        *error = QString::fromLocal8Bit(std::strerror(err));
        ::unlink(tmpName.constData());
        return false;
    };
    struct stat st;
    // The rename replaces the file together with its mode, so the old permission bits are copied
    // first. A new file can be read and written by its owner only.
    const mode_t mode = ::stat(QFile::encodeName(target).constData(), &st) == 0 ? (st.st_mode & 07777) : 0600;
    if (::fchmod(fd, mode) != 0) {
        // Saved first, because close() may change errno.
        const int err = errno;
        ::close(fd);
        return fail(err);
    }
    const char *p = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        // write() may accept only a part, so p and left move on by n, and an interrupted call is
        // repeated. A result of 0 makes no progress and is reported as a full disk instead of
        // looping.
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            const int err = n < 0 ? errno : ENOSPC;
            ::close(fd);
            return fail(err);
        }
        p += n;
        left -= n;
    }
    // The data must be on disk before the rename; otherwise a crash could leave the final name on
    // an incomplete file.
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        return fail(err);
    }
    if (::close(fd) != 0) {
        return fail(errno);
    }
    if (::rename(tmpName.constData(), QFile::encodeName(target).constData()) != 0) {
        return fail(errno);
    }
    // make the rename itself durable; failing here loses nothing already written
    const int dirFd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

// A pending change has two forms. An entry is stored as it is, even if it is a deletion mark;
// std::nullopt takes the key out, so that lower layers show through again. A group that loses its
// last key is erased. load() applies the changes to memory and syncFile() applies them to the
// content just read from disk.
void applyPending(ConfigGroupMap &groups, const ConfigPendingMap &pending)
{
    for (auto g = pending.cbegin(); g != pending.cend(); ++g) {
        for (auto k = g.value().cbegin(); k != g.value().cend(); ++k) {
            if (k.value()) {
                groups[g.key()].insert(k.key(), *k.value());
            } else {
                auto it = groups.find(g.key());
                if (it != groups.end()) {
                    it->remove(k.key());
                    if (it->isEmpty()) {
                        groups.erase(it);
                    }
                }
            }
        }
    }
}
} // namespace VeskoPrivate

using namespace VeskoPrivate;

// A file that cannot be read counts as an empty layer, so the other layers still work.
static ConfigGroupMap loadLayer(const QString &path, bool warn)
{
    ConfigParseResult result;
    if (!readConfigFile(path, &result)) {
        if (warn) {
            qCWarning(ZVELM_LOG) << "Cannot read the configuration file" << path;
        }
        return {};
    }
    if (warn && result.badLines) {
        qCWarning(ZVELM_LOG).nospace() << "Ignored " << result.badLines << " malformed line(s) in " << path
                                       << ", the first at line " << result.firstBadLine;
    }
    return result.groups;
}

// Reads all layers again and replays the unsaved changes over the two writable ones, so a reparse
// does not lose them.
void ZConfigPrivate::load()
{
    user = loadLayer(userPath, true);
    applyPending(user, pending);
    system.clear();
    for (const QString &path : qAsConst(systemPaths)) {
        system.append(loadLayer(path, true));
    }
    globalsUser.clear();
    globalSystem.clear();
    if (includeGlobals()) {
        globalsUser = loadLayer(globalsPath, true);
        for (const QString &path : qAsConst(globalSystemPaths)) {
            globalSystem.append(loadLayer(path, true));
        }
    }
    applyPending(globalsUser, pendingGlobals);
}

// The order of the list is the order of precedence. The pointers lead into this object's own maps,
// so they must not be kept across a load().
QVector<const ConfigGroupMap *> ZConfigPrivate::layers(bool belowUser) const
{
    QVector<const ConfigGroupMap *> out;
    if (!belowUser) {
        out.append(&user);
    }
    for (const ConfigGroupMap &layer : system) {
        out.append(&layer);
    }
    if (includeGlobals()) {
        out.append(&globalsUser);
        for (const ConfigGroupMap &layer : globalSystem) {
            out.append(&layer);
        }
    }
    return out;
}

// The entry of the first layer that has the key, or null.
static const ConfigEntry *findEntry(const ConfigGroupMap &layer, const QString &group, const QString &key)
{
    // Looks in this one layer only; the walk through the layers is in value().
    const auto g = layer.constFind(group);
    if (g == layer.cend()) {
        return nullptr;
    }
    const auto e = g->constFind(key);
    return e == g->cend() ? nullptr : &*e;
}

std::optional<QString> ZConfigPrivate::value(const QString &group, const QString &key) const
{
    // reads are frequent: walk the layers without building a list of them
    const ConfigEntry *entry = findEntry(user, group, key);
    for (int i = 0; !entry && i < system.size(); ++i) {
        entry = findEntry(system.at(i), group, key);
    }
    if (!entry && includeGlobals()) {
        entry = findEntry(globalsUser, group, key);
        for (int i = 0; !entry && i < globalSystem.size(); ++i) {
            entry = findEntry(globalSystem.at(i), group, key);
        }
    }
    // A deletion mark ends the search just as a value does: with "Color[$d]" in the user's file
    // and "Color=red" in a system file, the result is empty, not "red".
    if (!entry || entry->deleted) {
        return std::nullopt;
    }
    return entry->value;
}

// Tells whether a value would remain if the entry in the written file were gone. An ordinary write
// goes to the user's file, so every layer below it counts; a global write goes to the user's
// global file, which leaves only the system's global files. The first layer with the key decides,
// and a deletion mark there means no default.
bool ZConfigPrivate::hasDefault(const QString &group, const QString &key, bool global) const
{
    QVector<const ConfigGroupMap *> below = layers(true);
    if (global) {
        below.clear();
        for (const ConfigGroupMap &layer : globalSystem) {
            below.append(&layer);
        }
    }
    for (const ConfigGroupMap *layer : qAsConst(below)) {
        const auto g = layer->constFind(group);
        if (g != layer->cend() && g->contains(key)) {
            return !g->value(key).deleted;
        }
    }
    return false;
}

// An entry sets the key or marks it deleted; std::nullopt removes it from the writable layer,
// which uncovers the layers below.
void ZConfigPrivate::put(const QString &group, const QString &key, const std::optional<ConfigEntry> &entry, bool global)
{
    ConfigGroupMap &memory = global ? globalsUser : user;
    ConfigPendingMap &changes = global ? pendingGlobals : pending;
    const auto g = memory.constFind(group);
    std::optional<ConfigEntry> current;
    if (g != memory.cend() && g->contains(key)) {
        current = g->value(key);
    }
    // Writing the value that is already there records nothing, so it neither makes the
    // configuration dirty nor causes a save. Memory and the pending map change together, so reads
    // see the new value at once.
    if (current != entry) {
        changes[group][key] = entry;
        ConfigPendingMap one;
        one[group][key] = entry;
        applyPending(memory, one);
    }
    // With "Color=red" in the user's file, a global "Color=blue" would still read as red. The
    // inner call passes false for global, so it goes only one level deep.
    if (global && entry && !entry->deleted) {
        // the user's own file would hide the global value
        put(group, key, std::nullopt, false);
    }
}

// Collects the keys of all layers, then asks value() about each one, which drops those whose
// topmost entry is a deletion. The set has no fixed order, hence the sort.
QStringList ZConfigPrivate::keyList(const QString &group) const
{
    QSet<QString> keys;
    for (const ConfigGroupMap *layer : layers()) {
        const auto g = layer->constFind(group);
        if (g != layer->cend()) {
            for (auto it = g->cbegin(); it != g->cend(); ++it) {
                keys.insert(it.key());
            }
        }
    }
    QStringList out;
    for (const QString &key : qAsConst(keys)) {
        if (value(group, key)) {
            out.append(key);
        }
    }
    out.sort();
    return out;
}

// A group also exists when only a subgroup at some depth has a visible key. The separator in the
// prefix keeps "ab" from passing as a subgroup of "a".
bool ZConfigPrivate::groupExists(const QString &group) const
{
    if (!keyList(group).isEmpty()) {
        return true;
    }
    const QString prefix = group + groupSeparator();
    for (const ConfigGroupMap *layer : layers()) {
        for (auto it = layer->cbegin(); it != layer->cend(); ++it) {
            if (it.key().startsWith(prefix) && !keyList(it.key()).isEmpty()) {
                return true;
            }
        }
    }
    return false;
}

// A null parent asks for the top-level groups. Groups whose keys are all hidden by deletions are
// left out by groupExists().
QStringList ZConfigPrivate::groupList(const QString &parent) const
{
    const QString prefix = parent.isNull() ? QString() : parent + groupSeparator();
    QSet<QString> names;
    for (const ConfigGroupMap *layer : layers()) {
        for (auto it = layer->cbegin(); it != layer->cend(); ++it) {
            if (it.key().isEmpty() || !it.key().startsWith(prefix)) {
                continue;
            }
            // Only the next segment counts: below the parent "a", the stored group a, b, c yields
            // "b", even if a, b has no entries of its own.
            const QString rest = it.key().mid(prefix.size());
            names.insert(rest.section(groupSeparator(), 0, 0));
        }
    }
    QStringList out;
    for (const QString &name : qAsConst(names)) {
        if (groupExists(prefix + name)) {
            out.append(name);
        }
    }
    out.sort();
    return out;
}

// QLockFile's own waiting doubles its pauses up to seconds, so a writer queued behind busy
// neighbours keeps missing the moments the lock is free and gives up; short polls share it
// fairly. Under heavy disk load a holder's fsync can take seconds, hence the long deadline.
static bool acquireFileLock(QLockFile &lock, const QString &lockPath)
{
    constexpr int LockWaitMs = 20000;
    constexpr int PollMs = 15;
    // a live holder writes its identity the moment it creates the file
    constexpr qint64 UnreadableLockAgeMs = 2000;
    // reading the holder's identity is file access: not on every poll
    constexpr qint64 HolderCheckMs = 500;
    QDeadlineTimer deadline(LockWaitMs);
    QElapsedTimer sinceHolderCheck;
    // tryLock(0) returns at once, so the pace is set by the sleep below. Errors other than a held
    // lock, such as missing permission, give up without waiting. The first failed try also checks
    // the holder, because the timer is not yet valid; later checks come at most every 500 ms,
    // about 40 in the full 20 seconds.
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired()) {
            return false;
        }
        // A holder killed between creating the lock file and writing into it leaves it empty;
        // Qt would judge such a file only by its age, and that limit has to be long.
        if (!sinceHolderCheck.isValid() || sinceHolderCheck.elapsed() >= HolderCheckMs) {
            sinceHolderCheck.start();
            qint64 pid = 0;
            QString host;
            QString application;
            if (!lock.getLockInfo(&pid, &host, &application)) {
                const QDateTime modified = QFileInfo(lockPath).lastModified();
                if (modified.isValid() && modified.msecsTo(QDateTime::currentDateTime()) > UnreadableLockAgeMs
                    && lock.removeStaleLockFile()) {
                    continue;
                }
            }
        }
        QThread::msleep(PollMs);
    }
    return true;
}

// Saves one writable layer; the changes and the memory passed in must belong to the file at this
// path. On failure the pending changes stay, so a later sync() can try again. The lock is held
// until the function returns, which makes reading, merging and replacing one step for other
// writers.
bool ZConfigPrivate::syncFile(const QString &path, ConfigPendingMap &changes, ConfigGroupMap &memory)
{
    if (changes.isEmpty()) {
        return true;
    }
    const QString dir = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(dir)) {
        qCWarning(ZVELM_LOG) << "Cannot save the configuration file" << path << "- cannot create its directory";
        return false;
    }
    // other processes merge their keys into the same file: re-read under the lock
    const QString lockPath = path + QLatin1String(".lock");
    QLockFile lock(lockPath);
    // a dead holder on this host is detected by its pid; the age only matters across hosts
    lock.setStaleLockTime(60000);
    if (!acquireFileLock(lock, lockPath)) {
        qCWarning(ZVELM_LOG) << "Cannot save the configuration file" << path << "- it stays locked";
        return false;
    }
    // temporary files are only written under the lock: any left over belong to a writer that died
    removeStaleTempFiles(path);
    ConfigParseResult disk;
    if (!readConfigFile(path, &disk)) {
        qCWarning(ZVELM_LOG) << "Cannot save the configuration file" << path << "- the old file cannot be read";
        return false;
    }
    // Only the keys changed here are laid over the file, so for a key changed by two processes the
    // last save wins.
    applyPending(disk.groups, changes);
    QString error;
    if (!writeFileAtomically(path, serializeConfig(disk.groups), &error)) {
        qCWarning(ZVELM_LOG).noquote() << "Cannot save the configuration file" << path << "-" << error;
        return false;
    }
    // Cleared only after the write succeeded. Memory then takes over the merged content, including
    // keys that other processes saved.
    changes.clear();
    memory = disk.groups;
    return true;
}

ZConfigBase::ZConfigBase() = default;
ZConfigBase::~ZConfigBase() = default;

ZConfigGroup ZConfigBase::group(const QString &name)
{
    return ZConfigGroup(this, name);
}

ZConfigGroup ZConfigBase::group(const char *name)
{
    return ZConfigGroup(this, QString::fromUtf8(name));
}

const ZConfigGroup ZConfigBase::group(const QString &name) const
{
    return ZConfigGroup(this, name);
}

const ZConfigGroup ZConfigBase::group(const char *name) const
{
    return ZConfigGroup(this, QString::fromUtf8(name));
}

bool ZConfigBase::hasGroup(const QString &name) const
{
    return group(name).exists();
}

void ZConfigBase::deleteGroup(const QString &name, WriteConfigFlags flags)
{
    group(name).deleteGroup(flags);
}

static const QLatin1String s_globalsName("zvelmglobals");

ZConfig::ZConfig(const QString &file, OpenFlags mode, QStandardPaths::StandardLocation location)
    : d_ptr(new ZConfigPrivate)
{
    Q_D(ZConfig);
    d->flags = mode;
    d->location = location;
    d->name = file.isEmpty() ? QCoreApplication::applicationName() + QLatin1String("rc") : file;
    // An absolute path names exactly one file, so no system copies are layered under it.
    if (QDir::isAbsolutePath(d->name)) {
        d->userPath = QDir::cleanPath(d->name);
    } else {
        d->userPath = QStandardPaths::writableLocation(location) + QLatin1Char('/') + d->name;
        if (mode & CascadeConfig) {
            const QStringList dirs = QStandardPaths::standardLocations(location);
            const QString writable = QStandardPaths::writableLocation(location);
            for (const QString &dir : dirs) {
                if (dir != writable) {
                    d->systemPaths.append(dir + QLatin1Char('/') + d->name);
                }
            }
        }
    }
    if (mode & IncludeGlobals) {
        const QString writable = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        const QString globals = writable + QLatin1Char('/') + s_globalsName;
        // When this object is itself open on the global file, that file must not also be added as
        // a lower layer.
        if (globals != d->userPath) {
            d->globalsPath = globals;
            for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
                if (dir != writable) {
                    d->globalSystemPaths.append(dir + QLatin1Char('/') + s_globalsName);
                }
            }
        }
    }
    // Comes last because it reads the flags and paths set above.
    d->load();
}

// The result of this save is lost, so a caller that must know about a failure has to call sync()
// first.
ZConfig::~ZConfig()
{
    if (isDirty()) {
        sync();
    }
}

QString ZConfig::name() const
{
    return d_func()->name;
}

QString ZConfig::filePath() const
{
    return d_func()->userPath;
}

ZConfig::OpenFlags ZConfig::openFlags() const
{
    return d_func()->flags;
}

QStandardPaths::StandardLocation ZConfig::locationType() const
{
    return d_func()->location;
}

bool ZConfig::sync()
{
    Q_D(ZConfig);
    bool ok = d->syncFile(d->userPath, d->pending, d->user);
    if (!d->pendingGlobals.isEmpty()) {
        // Global changes can be pending even when the globals were not opened as layers; the path
        // is then worked out here.
        const QString path = d->globalsPath.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + s_globalsName
            : d->globalsPath;
        // syncFile() stands before "&& ok" so that the global file is saved even if the first save
        // failed.
        ok = d->syncFile(path, d->pendingGlobals, d->globalsUser) && ok;
    }
    return ok;
}

bool ZConfig::isDirty() const
{
    Q_D(const ZConfig);
    return !d->pending.isEmpty() || !d->pendingGlobals.isEmpty();
}

// Discards unsaved changes. They must be cleared before load(), which would otherwise apply them
// again.
void ZConfig::markAsClean()
{
    Q_D(ZConfig);
    d->pending.clear();
    d->pendingGlobals.clear();
    d->load();
}

void ZConfig::reparseConfiguration()
{
    d_func()->load();
}

QStringList ZConfig::groupList() const
{
    return d_func()->groupList(QString());
}
