/*
 * Turns plug-in JSON into an object whose getters look values up on each call. The file
 * constructor parses the document and hands it to the JSON constructor, which keeps the whole
 * object, picks the part the getters read and decides validity. Translatable texts go through
 * localizedJsonValue(), the other texts are read as plain strings, so a missing or non-string
 * value there gives an empty text. Copies duplicate the private data, so two objects do not share
 * later assignments.
 */
#include "zpluginmetadata.h"
#include "zvelmdebug_p.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace VeskoPrivate
{
QString localizedJsonValue(const QJsonObject &object, const QString &key);
}

class ZPluginMetaDataPrivate
{
public:
    QString fileName;
    QJsonObject raw;
    QJsonObject plugin; // the "ZPlugin" object, or the whole document
    bool valid = false;

    QString text(const char *key) const { return VeskoPrivate::localizedJsonValue(plugin, QString::fromLatin1(key)); }
    // Accepts one person object or an array of them. toArray() gives an empty array for any other
    // type, so the loop adds nothing after a single object, and a missing key gives an empty list.
    // Array items that are not objects are skipped.
    QList<ZAboutPerson> persons(const char *key) const
    {
        QList<ZAboutPerson> out;
        const QJsonValue value = plugin.value(QString::fromLatin1(key));
        if (value.isObject()) {
            out.append(ZAboutPerson::fromJSON(value.toObject())); // a single person needs no array
        }
        for (const QJsonValue &item : value.toArray()) {
            if (item.isObject()) {
                out.append(ZAboutPerson::fromJSON(item.toObject()));
            }
        }
        return out;
    }
};

ZPluginMetaData::ZPluginMetaData()
    : d(new ZPluginMetaDataPrivate)
{ }

ZPluginMetaData::ZPluginMetaData(const QString &fileName)
    : d(new ZPluginMetaDataPrivate)
{
    // Stored before reading, so that fileName() and pluginId() still answer when an early return
    // leaves the metadata invalid.
    d->fileName = fileName;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(ZVELM_LOG) << "Cannot read the plugin metadata file" << fileName;
        return;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    // Well-formed JSON is refused too when its top level is an array.
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qCWarning(ZVELM_LOG).noquote() << "Invalid plugin metadata in" << fileName << "-" << error.errorString();
        return;
    }
    *this = ZPluginMetaData(doc.object(), fileName);
}

ZPluginMetaData::ZPluginMetaData(const QJsonObject &metaData, const QString &fileName)
    : d(new ZPluginMetaDataPrivate)
{
    d->fileName = fileName;
    d->raw = metaData;
    const QJsonValue plugin = metaData.value(QStringLiteral("ZPlugin"));
    // A "ZPlugin" value that is not an object is ignored and the whole document is used, so {"Id":
    // "a"} works without a wrapper.
    d->plugin = plugin.isObject() ? plugin.toObject() : metaData;
    // Judged on the chosen object: {"ZPlugin": {}} is invalid although rawData() is not empty.
    d->valid = !d->plugin.isEmpty();
}

// Declaring the copy operations suppresses implicit moves, so "moving" copies and d stays non-null
// in the source.
ZPluginMetaData::ZPluginMetaData(const ZPluginMetaData &other)
    : d(new ZPluginMetaDataPrivate(*other.d))
{ }

ZPluginMetaData &ZPluginMetaData::operator=(const ZPluginMetaData &other)
{
    if (this != &other) {
        *d = *other.d;
    }
    return *this;
}

// Defined here because unique_ptr needs the complete private type to delete it.
ZPluginMetaData::~ZPluginMetaData() = default;

ZPluginMetaData ZPluginMetaData::fromJsonFile(const QString &fileName)
{
    return ZPluginMetaData(fileName);
}

// clang-format off
bool ZPluginMetaData::isValid() const { return d->valid; }
QString ZPluginMetaData::fileName() const { return d->fileName; }
QJsonObject ZPluginMetaData::rawData() const { return d->raw; }
QString ZPluginMetaData::name() const { return d->text("Name"); }
QString ZPluginMetaData::description() const { return d->text("Description"); }
QString ZPluginMetaData::version() const { return d->plugin.value(QStringLiteral("Version")).toString(); }
QString ZPluginMetaData::website() const { return d->plugin.value(QStringLiteral("Website")).toString(); }
QString ZPluginMetaData::iconName() const { return d->plugin.value(QStringLiteral("Icon")).toString(); }
QList<ZAboutPerson> ZPluginMetaData::authors() const { return d->persons("Authors"); }
QList<ZAboutPerson> ZPluginMetaData::translators() const { return d->persons("Translators"); }
QList<ZAboutPerson> ZPluginMetaData::otherContributors() const { return d->persons("OtherContributors"); }
QString ZPluginMetaData::copyrightText() const { return d->text("Copyright"); }
QString ZPluginMetaData::extraInformation() const { return d->text("ExtraInformation"); }
QString ZPluginMetaData::license() const { return d->plugin.value(QStringLiteral("License")).toString(); }
// clang-format on

QString ZPluginMetaData::pluginId() const
{
    const QString id = d->plugin.value(QStringLiteral("Id")).toString();
    // An explicit id wins, and without a file name there is nothing to derive one from. Otherwise
    // the name is cut at its first dot: "/usr/lib/foo.bar.so" gives "foo".
    if (!id.isEmpty() || d->fileName.isEmpty()) {
        return id;
    }
    // like a plugin loader: the file's base name
    return d->fileName.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
}
