#ifndef ZCONFIGGROUP_H
#define ZCONFIGGROUP_H

#include <zconfigbase.h>
#include <zsharedconfig.h>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QVariant>

#include <memory>
#include <type_traits>

class ZConfigGroupPrivate;

/**
 * A small value handle on one group of a configuration. A default-constructed
 * handle is invalid (bound to no configuration). Values are stored as text:
 * integers in decimal, booleans as "true"/"false", sizes as "W,H", points as
 * "X,Y", rectangles as "X,Y,W,H", lists joined by ',' (with '\,' for a comma
 * inside an element), byte strings as their text. readEntry() converts back and
 * returns the default when the key is absent or the text does not convert.
 *
 * A handle made from a shared configuration keeps it alive.
 */
class ZVELM_EXPORT ZConfigGroup : public ZConfigBase
{
public:
    /** An invalid group. */
    ZConfigGroup();
    /** The group @p name of a configuration, or the nested group @p name of a group. */
    ZConfigGroup(ZConfigBase *parent, const QString &name);
    /// @overload
    ZConfigGroup(ZConfigBase *parent, const char *name);
    /// The group @p name of a read-only configuration or group.
    ZConfigGroup(const ZConfigBase *parent, const QString &name);
    /// @overload
    ZConfigGroup(const ZConfigBase *parent, const char *name);
    /// The group @p name of a shared configuration, which the handle keeps alive.
    ZConfigGroup(const ZSharedConfig::Ptr &config, const QString &name);
    /// @overload
    ZConfigGroup(const ZSharedConfig::Ptr &config, const char *name);
    /// Another handle on the group of @p other.
    ZConfigGroup(const ZConfigGroup &other);
    /// Makes this a handle on the group of @p other.
    ZConfigGroup &operator=(const ZConfigGroup &other);
    ~ZConfigGroup() override;

    /** Bound to a configuration. */
    bool isValid() const;
    /** The group (or one of its nested groups) holds at least one entry. */
    bool exists() const;
    /** The group's own name (the last part for a nested group). */
    QString name() const;
    /** The configuration the group belongs to; null for an invalid group. */
    ZConfig *config();
    /// @overload
    const ZConfig *config() const;
    /** The group this nested group lies in; an invalid group for a top-level one. */
    ZConfigGroup parent() const;

    /// Whether the group holds an entry @p key.
    bool hasKey(const QString &key) const;
    /// @overload
    bool hasKey(const char *key) const;
    /** The keys of the group (not of nested groups), sorted. */
    QStringList keyList() const;
    /** Every key with its stored text. */
    QMap<QString, QString> entryMap() const;
    QStringList groupList() const override;

    /// The value of @p key, or @p aDefault when the key is absent.
    QString readEntry(const QString &key, const QString &aDefault) const;
    /// @overload
    QString readEntry(const QString &key, const char *aDefault = nullptr) const;
    /// @overload
    QString readEntry(const QString &key, QLatin1String aDefault) const { return readEntry(key, QString(aDefault)); }
    /// @overload
    QByteArray readEntry(const QString &key, const QByteArray &aDefault) const;
    /// @overload
    QStringList readEntry(const QString &key, const QStringList &aDefault) const;
    /// The value of @p key converted to the type of @p aDefault, which it is when the key is absent or does not convert.
    QVariant readEntry(const QString &key, const QVariant &aDefault) const;
    /// @overload
    QVariantList readEntry(const QString &key, const QVariantList &aDefault) const;
    /// The value of @p key converted to @c T, or @p aDefault.
    template<typename T> T readEntry(const QString &key, const T &aDefault) const;
    /// The list stored under @p key, each element converted to @c T, or @p aDefault.
    template<typename T> QList<T> readEntry(const QString &key, const QList<T> &aDefault) const;

    /// @overload
    QString readEntry(const char *key, const char *aDefault = nullptr) const
    {
        return readEntry(QString::fromUtf8(key), aDefault);
    }
    /// @overload
    QString readEntry(const char *key, QLatin1String aDefault) const
    {
        return readEntry(QString::fromUtf8(key), QString(aDefault));
    }
    /// @overload
    template<typename T> T readEntry(const char *key, const T &aDefault) const
    {
        return readEntry(QString::fromUtf8(key), aDefault);
    }

    /// Stores @p value under @p key; @p flags chooses the file it is written to.
    void writeEntry(const QString &key, const QString &value, WriteConfigFlags flags = Normal);
    /// @overload
    void writeEntry(const QString &key, const char *value, WriteConfigFlags flags = Normal);
    /// @overload
    void writeEntry(const QString &key, QLatin1String value, WriteConfigFlags flags = Normal)
    {
        writeEntry(key, QString(value), flags);
    }
    /// @overload
    void writeEntry(const QString &key, const QByteArray &value, WriteConfigFlags flags = Normal);
    /// @overload
    void writeEntry(const QString &key, const QStringList &value, WriteConfigFlags flags = Normal);
    /// Stores @p value under @p key in the text form of its type.
    void writeEntry(const QString &key, const QVariant &value, WriteConfigFlags flags = Normal);
    /// @overload
    void writeEntry(const QString &key, const QVariantList &value, WriteConfigFlags flags = Normal);
    /// Stores @p value of type @c T under @p key.
    template<typename T> void writeEntry(const QString &key, const T &value, WriteConfigFlags flags = Normal);
    /// Stores the list @p value under @p key.
    template<typename T> void writeEntry(const QString &key, const QList<T> &value, WriteConfigFlags flags = Normal);

    /// @overload
    void writeEntry(const char *key, const char *value, WriteConfigFlags flags = Normal)
    {
        writeEntry(QString::fromUtf8(key), value, flags);
    }
    /// @overload
    template<typename T> void writeEntry(const char *key, const T &value, WriteConfigFlags flags = Normal)
    {
        writeEntry(QString::fromUtf8(key), value, flags);
    }

    /**
     * Deletes the user's value. A system-wide default of the key is hidden as well
     * (the key reads as absent); use revertToDefault() to let the default apply.
     */
    void deleteEntry(const QString &key, WriteConfigFlags flags = Normal);
    /// @overload
    void deleteEntry(const char *key, WriteConfigFlags flags = Normal);
    /** Removes the user's value so that a system-wide default applies again. */
    void revertToDefault(const QString &key, WriteConfigFlags flags = Normal);
    /// @overload
    void revertToDefault(const char *key, WriteConfigFlags flags = Normal);
    /** Whether a layer below the user's file (system-wide or global) has the key. */
    bool hasDefault(const QString &key) const;
    /// @overload
    bool hasDefault(const char *key) const;

    /** Moves the listed keys with their values into @p other and removes them here. */
    void moveValuesTo(const QList<const char *> &keys, ZConfigGroup &other, WriteConfigFlags flags = Normal);
    /** Deletes every entry of this group and of its nested groups. */
    void deleteGroup(WriteConfigFlags flags = Normal);
    using ZConfigBase::deleteGroup;

    /** Writes the pending changes of the group's configuration to disk. */
    bool sync() override;

private:
    friend class ZConfigBase;
    friend class ZConfigGroupPrivate;
    std::unique_ptr<ZConfigGroupPrivate> d_ptr;
    Q_DECLARE_PRIVATE(ZConfigGroup)
};

template<typename T> T ZConfigGroup::readEntry(const QString &key, const T &aDefault) const
{
    if constexpr (std::is_enum<T>::value) {
        return static_cast<T>(readEntry(key, QVariant(static_cast<int>(aDefault))).toInt());
    } else {
        const QVariant value = readEntry(key, QVariant::fromValue(aDefault));
        return value.template value<T>();
    }
}

template<typename T> QList<T> ZConfigGroup::readEntry(const QString &key, const QList<T> &aDefault) const
{
    QVariantList defaults;
    for (const T &value : aDefault) {
        defaults.append(QVariant::fromValue(value));
    }
    const QVariantList values = readEntry(key, defaults);
    if (values.isEmpty() && !hasKey(key)) {
        return aDefault;
    }
    QList<T> result;
    const int type = qMetaTypeId<T>();
    for (QVariant value : values) {
        if (!value.convert(type)) {
            return aDefault;
        }
        result.append(value.template value<T>());
    }
    return result;
}

template<typename T> void ZConfigGroup::writeEntry(const QString &key, const T &value, WriteConfigFlags flags)
{
    if constexpr (std::is_enum<T>::value) {
        writeEntry(key, QVariant(static_cast<int>(value)), flags);
    } else {
        writeEntry(key, QVariant::fromValue(value), flags);
    }
}

template<typename T> void ZConfigGroup::writeEntry(const QString &key, const QList<T> &value, WriteConfigFlags flags)
{
    QVariantList list;
    for (const T &v : value) {
        list.append(QVariant::fromValue(v));
    }
    writeEntry(key, list, flags);
}

#endif
