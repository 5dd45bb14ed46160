#ifndef ZPLUGINMETADATA_H
#define ZPLUGINMETADATA_H

#include <zaboutperson.h>

#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

class ZPluginMetaDataPrivate;

/**
 * A plug-in's identity read from its JSON metadata: an object "ZPlugin" (or the
 * top-level object) with "Id", "Name", "Description", "Version", "Website",
 * "Icon", "License", "Copyright", "ExtraInformation", and the arrays "Authors",
 * "Translators" and "OtherContributors" of person objects. Texts may have
 * localized variants ("Name[de]") that are used for the current language.
 */
class ZVELM_EXPORT ZPluginMetaData
{
public:
    /** Invalid metadata. */
    ZPluginMetaData();
    /** Metadata read from the JSON file @p fileName; invalid when it cannot be read or parsed. */
    explicit ZPluginMetaData(const QString &fileName);
    ZPluginMetaData(const QJsonObject &metaData, const QString &fileName);
    ZPluginMetaData(const ZPluginMetaData &other);
    ZPluginMetaData &operator=(const ZPluginMetaData &other);
    ~ZPluginMetaData();

    static ZPluginMetaData fromJsonFile(const QString &fileName);

    bool isValid() const;
    QString fileName() const;
    QJsonObject rawData() const;
    QString pluginId() const;
    QString name() const;
    QString description() const;
    QString version() const;
    QString website() const;
    QString iconName() const;
    QList<ZAboutPerson> authors() const;
    QList<ZAboutPerson> translators() const;
    QList<ZAboutPerson> otherContributors() const;
    QString copyrightText() const;
    QString extraInformation() const;
    /** The licence keyword, for ZAboutLicense::byKeyword(). */
    QString license() const;

private:
    std::unique_ptr<ZPluginMetaDataPrivate> d;
};

#endif
