/*
 * Turns calls on a group handle into lookups and pending changes in the ZConfig behind it, and
 * converts typed values to and from the stored text. A handle carries a config pointer, an
 * optional owning reference and a path of nested names; every constructor that takes a parent
 * fills these through bind(). Typed writes become text and end in the QString writeEntry(), which
 * queues the change, while reads fetch the text and shape it after the default's type. A handle
 * that could not be bound has no config: reads then give the default and changes are refused with
 * a warning.
 */
#include "zconfiggroup.h"
#include "zconfig_p.h"
#include "zconfiggroup_p.h"
#include "zvelmdebug_p.h"

#include <QDate>
#include <QDateTime>
#include <QKeySequence>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QUrl>

using namespace VeskoPrivate;

// Builds the key under which ZConfigPrivate files the group: path {"A", "B"} becomes "A", the
// separator character 0x1d, then "B". Code that calls ZConfigPrivate must pass this form, not
// name().
QString ZConfigGroupPrivate::fullName() const
{
    return path.join(groupSeparator());
}

// Null for an unbound group, so callers test config or isValid() before they dereference the
// result.
ZConfigPrivate *ZConfigGroupPrivate::configPrivate() const
{
    return config ? config->d_ptr.get() : nullptr;
}

// Attaches the handle to its configuration. On a null parent, an invalid parent group or an
// unknown subclass it returns early and leaves config null, which is what isValid() later reports.
void ZConfigGroupPrivate::bind(const ZConfigBase *parent, const QString &name)
{
    if (!parent) {
        return;
    }
    if (const auto *group = dynamic_cast<const ZConfigGroup *>(parent)) {
        if (!group->isValid()) {
            return;
        }
        // A nested group copies the parent's owner as well as its path, so it stays usable after
        // the parent handle is gone: a parent at {"A"} and the name "B" give {"A", "B"}.
        owner = group->d_ptr->owner;
        config = group->d_ptr->config;
        path = group->d_ptr->path;
        path.append(name);
        return;
    }
    // Const parents are accepted too, but the handle stores one mutable pointer for reading and
    // writing, hence the cast.
    auto *cfg = const_cast<ZConfig *>(dynamic_cast<const ZConfig *>(parent));
    if (!cfg) {
        return;
    }
    config = cfg;
    // Only a shared configuration is kept alive by its groups. For a plain ZConfig owner stays
    // empty, and the caller must keep that object alive longer than every group bound to it.
    if (auto *shared = dynamic_cast<ZSharedConfig *>(cfg)) {
        owner = ZSharedConfig::Ptr(shared);
    }
    path = QStringList{name};
}

namespace
{
// QString::number() ignores the locale and uses a point for decimals, so the comma can only be a
// separator: {1.5, 2} becomes "1.5,2".
QString numberList(std::initializer_list<qreal> values)
{
    QStringList parts;
    for (qreal v : values) {
        parts.append(QString::number(v));
    }
    return parts.join(QLatin1Char(','));
}

// Succeeds only when the text has exactly count parts and each is a number, so callers may index
// out up to count - 1 after true. After false, out can hold the parts read before the bad one and
// must be ignored.
bool parseNumbers(const QString &text, int count, QVector<double> *out)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // split() keeps empty parts, so "1,2," has three and is rejected for a count of 2, as is empty
    // text, which has one.
    if (parts.size() != count) {
        return false;
    }
    for (const QString &part : parts) {
        bool ok = false;
        const double v = part.trimmed().toDouble(&ok);
        if (!ok) {
            return false;
        }
        out->append(v);
    }
    return true;
}

// The strict integer twin of parseNumbers(): "10,20" is accepted for a size or point, but
// "10.5,20" fails, so the caller's default is used instead of a rounded value.
bool parseInts(const QString &text, int count, QVector<int> *out)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != count) {
        return false;
    }
    for (const QString &part : parts) {
        bool ok = false;
        const int v = part.trimmed().toInt(&ok);
        if (!ok) {
            return false;
        }
        out->append(v);
    }
    return true;
}

// The stored text of a value; false for a type that has no text form.
bool variantToText(const QVariant &value, QString *text)
{
    switch (value.userType()) {
    case QMetaType::UnknownType:
        // An invalid QVariant counts as storable and becomes an empty text.
        text->clear();
        return true;
    case QMetaType::Bool:
        *text = value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        return true;
    case QMetaType::QByteArray:
        *text = QString::fromUtf8(value.toByteArray());
        return true;
    case QMetaType::QStringList:
        *text = joinConfigList(value.toStringList());
        return true;
    case QMetaType::QVariantList: {
        QStringList items;
        for (const QVariant &item : value.toList()) {
            QString itemText;
            // One item without a text form fails the whole list, so a list is never stored with
            // gaps. A nested list is flattened to the text of a single item.
            if (!variantToText(item, &itemText)) {
                return false;
            }
            items.append(itemText);
        }
        *text = joinConfigList(items);
        return true;
    }
    case QMetaType::QSize:
        *text = numberList({qreal(value.toSize().width()), qreal(value.toSize().height())});
        return true;
    case QMetaType::QSizeF:
        *text = numberList({value.toSizeF().width(), value.toSizeF().height()});
        return true;
    case QMetaType::QPoint:
        *text = numberList({qreal(value.toPoint().x()), qreal(value.toPoint().y())});
        return true;
    case QMetaType::QPointF:
        *text = numberList({value.toPointF().x(), value.toPointF().y()});
        return true;
    case QMetaType::QRect: {
        // Stored as x, y, width, height, the order in which textToVariant() hands the numbers to
        // the QRect constructor; change both together.
        const QRect r = value.toRect();
        *text = numberList({qreal(r.x()), qreal(r.y()), qreal(r.width()), qreal(r.height())});
        return true;
    }
    case QMetaType::QRectF: {
        const QRectF r = value.toRectF();
        *text = numberList({r.x(), r.y(), r.width(), r.height()});
        return true;
    }
    case QMetaType::QDateTime:
        *text = value.toDateTime().toString(Qt::ISODateWithMs);
        return true;
    case QMetaType::QDate:
        *text = value.toDate().toString(Qt::ISODate);
        return true;
    case QMetaType::QKeySequence:
        *text = value.value<QKeySequence>().toString(QKeySequence::PortableText);
        return true;
    case QMetaType::QUrl:
        *text = value.toUrl().toString();
        return true;
    default:
        break;
    }
    // Strings, integers and other types without a case of their own arrive here. The conversion
    // works in place, so it runs on a copy.
    if (value.canConvert<QString>()) {
        QVariant copy = value;
        if (copy.convert(QMetaType::QString)) {
            *text = copy.toString();
            return true;
        }
    }
    return false;
}

// Three outcomes, so that textToVariant() can tell a stored false from unknown text: " Yes " gives
// true, "off" gives false, and "2" gives nullopt, which leads to the default.
std::optional<bool> parseBool(const QString &text)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("true") || t == QLatin1String("1") || t == QLatin1String("yes")
        || t == QLatin1String("on")) {
        return true;
    }
    if (t == QLatin1String("false") || t == QLatin1String("0") || t == QLatin1String("no")
        || t == QLatin1String("off")) {
        return false;
    }
    return std::nullopt;
}

// The stored text converted to the type of @p def, or @p def when it does not convert.
QVariant textToVariant(const QString &text, const QVariant &def)
{
    bool ok = false;
    switch (def.userType()) {
    // Without a typed default there is nothing to convert to, so the text is returned as a string.
    case QMetaType::UnknownType:
    case QMetaType::QString:
        return text;
    case QMetaType::QByteArray:
        return text.toUtf8();
    case QMetaType::Bool: {
        const auto b = parseBool(text);
        return b ? QVariant(*b) : def;
    }
    case QMetaType::Int: {
        // ok is false for text such as "12abc" and for numbers outside the type's range; the
        // default is then returned instead of the 0 that toInt() yields.
        const int v = text.trimmed().toInt(&ok);
        return ok ? QVariant(v) : def;
    }
    case QMetaType::UInt: {
        const uint v = text.trimmed().toUInt(&ok);
        return ok ? QVariant(v) : def;
    }
    case QMetaType::LongLong: {
        const qlonglong v = text.trimmed().toLongLong(&ok);
        return ok ? QVariant(v) : def;
    }
    case QMetaType::ULongLong: {
        const qulonglong v = text.trimmed().toULongLong(&ok);
        return ok ? QVariant(v) : def;
    }
    case QMetaType::Double: {
        const double v = text.trimmed().toDouble(&ok);
        return ok ? QVariant(v) : def;
    }
    case QMetaType::Float: {
        const float v = text.trimmed().toFloat(&ok);
        return ok ? QVariant(v) : def;
    }
    case QMetaType::QStringList:
        return splitConfigList(text);
    case QMetaType::QVariantList: {
        QVariantList list;
        // The text holds no item types, so every item comes back as a string, even if a number was
        // written.
        for (const QString &item : splitConfigList(text)) {
            list.append(item);
        }
        return list;
    }
    case QMetaType::QSize: {
        QVector<int> v;
        return parseInts(text, 2, &v) ? QVariant(QSize(v[0], v[1])) : def;
    }
    case QMetaType::QSizeF: {
        QVector<double> v;
        return parseNumbers(text, 2, &v) ? QVariant(QSizeF(v[0], v[1])) : def;
    }
    case QMetaType::QPoint: {
        QVector<int> v;
        return parseInts(text, 2, &v) ? QVariant(QPoint(v[0], v[1])) : def;
    }
    case QMetaType::QPointF: {
        QVector<double> v;
        return parseNumbers(text, 2, &v) ? QVariant(QPointF(v[0], v[1])) : def;
    }
    case QMetaType::QRect: {
        QVector<int> v;
        return parseInts(text, 4, &v) ? QVariant(QRect(v[0], v[1], v[2], v[3])) : def;
    }
    case QMetaType::QRectF: {
        QVector<double> v;
        return parseNumbers(text, 4, &v) ? QVariant(QRectF(v[0], v[1], v[2], v[3])) : def;
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
        return dt.isValid() ? QVariant(dt) : def;
    }
    case QMetaType::QDate: {
        const QDate date = QDate::fromString(text.trimmed(), Qt::ISODate);
        return date.isValid() ? QVariant(date) : def;
    }
    case QMetaType::QKeySequence:
        // Key sequences and URLs have no fallback: whatever the parser makes of the text is
        // returned, not the default.
        return QVariant::fromValue(QKeySequence::fromString(text, QKeySequence::PortableText));
    case QMetaType::QUrl:
        return QUrl(text);
    default:
        break;
    }
    // A failed convert() does not leave a usable value behind, so def is returned in that case.
    QVariant value(text);
    if (value.convert(def.userType())) {
        return value;
    }
    return def;
}
} // namespace

ZConfigGroup::ZConfigGroup()
    : d_ptr(new ZConfigGroupPrivate)
{ }

ZConfigGroup::ZConfigGroup(ZConfigBase *parent, const QString &name)
    : d_ptr(new ZConfigGroupPrivate)
{
    d_ptr->bind(parent, name);
}

ZConfigGroup::ZConfigGroup(ZConfigBase *parent, const char *name)
    : ZConfigGroup(parent, QString::fromUtf8(name))
{ }

ZConfigGroup::ZConfigGroup(const ZConfigBase *parent, const QString &name)
    : d_ptr(new ZConfigGroupPrivate)
{
    d_ptr->bind(parent, name);
}

ZConfigGroup::ZConfigGroup(const ZConfigBase *parent, const char *name)
    : ZConfigGroup(parent, QString::fromUtf8(name))
{ }

ZConfigGroup::ZConfigGroup(const ZSharedConfig::Ptr &config, const QString &name)
    : d_ptr(new ZConfigGroupPrivate)
{
    d_ptr->bind(config.data(), name);
}

ZConfigGroup::ZConfigGroup(const ZSharedConfig::Ptr &config, const char *name)
    : ZConfigGroup(config, QString::fromUtf8(name))
{ }

// Copies the private data, so the two handles can be reassigned independently while they refer to
// the same configuration and pending changes.
ZConfigGroup::ZConfigGroup(const ZConfigGroup &other)
    : ZConfigBase()
    , d_ptr(new ZConfigGroupPrivate(*other.d_ptr))
{ }

ZConfigGroup &ZConfigGroup::operator=(const ZConfigGroup &other)
{
    if (this != &other) {
        *d_ptr = *other.d_ptr;
    }
    return *this;
}

// Pending changes live in the ZConfig, not in the handle, so dropping a group does not discard
// them.
ZConfigGroup::~ZConfigGroup() = default;

bool ZConfigGroup::isValid() const
{
    return d_ptr->config != nullptr;
}

bool ZConfigGroup::exists() const
{
    Q_D(const ZConfigGroup);
    return d->config && d->configPrivate()->groupExists(d->fullName());
}

QString ZConfigGroup::name() const
{
    Q_D(const ZConfigGroup);
    return d->path.isEmpty() ? QString() : d->path.last();
}

ZConfig *ZConfigGroup::config()
{
    return d_ptr->config;
}

const ZConfig *ZConfigGroup::config() const
{
    return d_ptr->config;
}

// For the path {"A", "B"} this is the group "A". A top-level group has no parent group, so the
// result is an invalid handle, not the configuration itself.
ZConfigGroup ZConfigGroup::parent() const
{
    ZConfigGroup result;
    if (d_ptr->path.size() > 1) {
        *result.d_ptr = *d_ptr;
        result.d_ptr->path.removeLast();
    }
    return result;
}

bool ZConfigGroup::hasKey(const QString &key) const
{
    Q_D(const ZConfigGroup);
    return d->config && d->configPrivate()->value(d->fullName(), key).has_value();
}

bool ZConfigGroup::hasKey(const char *key) const
{
    return hasKey(QString::fromUtf8(key));
}

QStringList ZConfigGroup::keyList() const
{
    Q_D(const ZConfigGroup);
    return d->config ? d->configPrivate()->keyList(d->fullName()) : QStringList();
}

QMap<QString, QString> ZConfigGroup::entryMap() const
{
    Q_D(const ZConfigGroup);
    QMap<QString, QString> out;
    if (!d->config) {
        return out;
    }
    const QString group = d->fullName();
    for (const QString &key : keyList()) {
        out.insert(key, d->configPrivate()->value(group, key).value_or(QString()));
    }
    return out;
}

QStringList ZConfigGroup::groupList() const
{
    Q_D(const ZConfigGroup);
    return d->config ? d->configPrivate()->groupList(d->fullName()) : QStringList();
}

// The default stands in only when the lookup finds no value; an empty text that is found is
// returned as it is.
QString ZConfigGroup::readEntry(const QString &key, const QString &aDefault) const
{
    Q_D(const ZConfigGroup);
    if (!d->config) {
        return aDefault;
    }
    return d->configPrivate()->value(d->fullName(), key).value_or(aDefault);
}

QString ZConfigGroup::readEntry(const QString &key, const char *aDefault) const
{
    return readEntry(key, aDefault ? QString::fromUtf8(aDefault) : QString());
}

QByteArray ZConfigGroup::readEntry(const QString &key, const QByteArray &aDefault) const
{
    Q_D(const ZConfigGroup);
    if (!d->config) {
        return aDefault;
    }
    const auto value = d->configPrivate()->value(d->fullName(), key);
    return value ? value->toUtf8() : aDefault;
}

QStringList ZConfigGroup::readEntry(const QString &key, const QStringList &aDefault) const
{
    Q_D(const ZConfigGroup);
    if (!d->config) {
        return aDefault;
    }
    const auto value = d->configPrivate()->value(d->fullName(), key);
    return value ? splitConfigList(*value) : aDefault;
}

// The type of aDefault decides the type of the result: with a default of 5, "7" reads as the
// integer 7 and "x" as 5.
QVariant ZConfigGroup::readEntry(const QString &key, const QVariant &aDefault) const
{
    Q_D(const ZConfigGroup);
    if (!d->config) {
        return aDefault;
    }
    const auto value = d->configPrivate()->value(d->fullName(), key);
    return value ? textToVariant(*value, aDefault) : aDefault;
}

QVariantList ZConfigGroup::readEntry(const QString &key, const QVariantList &aDefault) const
{
    Q_D(const ZConfigGroup);
    if (!d->config) {
        return aDefault;
    }
    const auto value = d->configPrivate()->value(d->fullName(), key);
    if (!value) {
        return aDefault;
    }
    QVariantList out;
    for (const QString &item : splitConfigList(*value)) {
        out.append(item);
    }
    return out;
}

// Guards every change, since configPrivate() would be null for an invalid group. The key serves
// only for the warning.
static bool checkWritable(const ZConfigGroup *group, const QString &key)
{
    if (!group->isValid()) {
        qCWarning(ZVELM_LOG) << "Cannot change" << key << "in an invalid configuration group";
        return false;
    }
    return true;
}

// The other overloads end here. The change goes to the global file when Global is set, even
// together with Persistent, and to the user's own file otherwise.
void ZConfigGroup::writeEntry(const QString &key, const QString &value, WriteConfigFlags flags)
{
    Q_D(ZConfigGroup);
    if (!checkWritable(this, key)) {
        return;
    }
    d->configPrivate()->put(d->fullName(), key, ConfigEntry{value, false}, flags & Global);
}

void ZConfigGroup::writeEntry(const QString &key, const char *value, WriteConfigFlags flags)
{
    writeEntry(key, QString::fromUtf8(value), flags);
}

// The bytes are decoded as UTF-8, so only valid UTF-8 reads back unchanged.
void ZConfigGroup::writeEntry(const QString &key, const QByteArray &value, WriteConfigFlags flags)
{
    writeEntry(key, QString::fromUtf8(value), flags);
}

void ZConfigGroup::writeEntry(const QString &key, const QStringList &value, WriteConfigFlags flags)
{
    writeEntry(key, joinConfigList(value), flags);
}

void ZConfigGroup::writeEntry(const QString &key, const QVariant &value, WriteConfigFlags flags)
{
    QString text;
    // A value that has no text form is dropped before anything is queued, so the key keeps its
    // previous value.
    if (!variantToText(value, &text)) {
        qCWarning(ZVELM_LOG) << "Cannot store a value of type" << value.typeName() << "in the key" << key;
        return;
    }
    writeEntry(key, text, flags);
}

void ZConfigGroup::writeEntry(const QString &key, const QVariantList &value, WriteConfigFlags flags)
{
    // The explicit QVariant selects the overload above; passing the list itself would call this
    // same method again without end.
    writeEntry(key, QVariant(value), flags);
}

void ZConfigGroup::deleteEntry(const QString &key, WriteConfigFlags flags)
{
    Q_D(ZConfigGroup);
    if (!checkWritable(this, key)) {
        return;
    }
    ZConfigPrivate *cd = d->configPrivate();
    const QString group = d->fullName();
    const bool global = flags & Global;
    // a marker hides the lower layers' value; without one there is nothing to hide
    if (cd->hasDefault(group, key, global)) {
        cd->put(group, key, ConfigEntry{QString(), true}, global);
    } else {
        // The same request as revertToDefault(): the user's entry is withdrawn and no marker is
        // left.
        cd->put(group, key, std::nullopt, global);
    }
}

void ZConfigGroup::deleteEntry(const char *key, WriteConfigFlags flags)
{
    deleteEntry(QString::fromUtf8(key), flags);
}

// Unlike deleteEntry() this never leaves a deletion marker, so a value from a lower layer becomes
// visible again.
void ZConfigGroup::revertToDefault(const QString &key, WriteConfigFlags flags)
{
    Q_D(ZConfigGroup);
    if (!checkWritable(this, key)) {
        return;
    }
    d->configPrivate()->put(d->fullName(), key, std::nullopt, flags & Global);
}

void ZConfigGroup::revertToDefault(const char *key, WriteConfigFlags flags)
{
    revertToDefault(QString::fromUtf8(key), flags);
}

bool ZConfigGroup::hasDefault(const QString &key) const
{
    Q_D(const ZConfigGroup);
    return d->config && d->configPrivate()->hasDefault(d->fullName(), key, false);
}

bool ZConfigGroup::hasDefault(const char *key) const
{
    return hasDefault(QString::fromUtf8(key));
}

void ZConfigGroup::moveValuesTo(const QList<const char *> &keys, ZConfigGroup &other, WriteConfigFlags flags)
{
    if (!isValid() || !other.isValid()) {
        qCWarning(ZVELM_LOG) << "Cannot move values between invalid configuration groups";
        return;
    }
    for (const char *k : keys) {
        const QString key = QString::fromUtf8(k);
        if (!hasKey(key)) {
            continue;
        }
        // The QString default picks the overload that returns the raw text, so lists and other
        // typed values move without conversion. The read must come before the revert, which
        // withdraws the source entry.
        other.writeEntry(key, readEntry(key, QString()), flags);
        revertToDefault(key, flags);
    }
}

void ZConfigGroup::deleteGroup(WriteConfigFlags flags)
{
    if (!checkWritable(this, name())) {
        return;
    }
    // Works depth first: each nested group empties itself before this group's own keys go. Names
    // and keys are taken as lists beforehand, so the deletions cannot disturb the loops.
    const QStringList children = groupList();
    for (const QString &child : children) {
        ZConfigGroup(this, child).deleteGroup(flags);
    }
    const QStringList keys = keyList();
    for (const QString &key : keys) {
        // Going through deleteEntry() gives keys with a system-wide default a marker, so they do
        // not reappear.
        deleteEntry(key, flags);
    }
}

// Writes the pending changes of the whole configuration, not just this group's; an invalid group
// returns false.
bool ZConfigGroup::sync()
{
    Q_D(ZConfigGroup);
    return d->config ? d->config->sync() : false;
}
