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
    /// Metadata read from the JSON object @p metaData of the plug-in file @p fileName.
    ZPluginMetaData(const QJsonObject &metaData, const QString &fileName);
    /// Copies @p other.
    ZPluginMetaData(const ZPluginMetaData &other);
    /// Assigns @p other.
    ZPluginMetaData &operator=(const ZPluginMetaData &other);
    ~ZPluginMetaData();

    /// Reads the metadata from a JSON file; invalid when it cannot be read or parsed.
    static ZPluginMetaData fromJsonFile(const QString &fileName);

    /// Whether there is any plug-in metadata (a "ZPlugin" object or, without one, the whole object).
    bool isValid() const;
    /// The plug-in's file name.
    QString fileName() const;
    /// The whole JSON object.
    QJsonObject rawData() const;
    /// The plug-in's id, by default the base name of its file.
    QString pluginId() const;
    /// The translated user-visible name.
    QString name() const;
    /// The translated one-line description.
    QString description() const;
    /// The plug-in's version text.
    QString version() const;
    /// The plug-in's home page.
    QString website() const;
    /// The theme icon name.
    QString iconName() const;
    /// The authors.
    QList<ZAboutPerson> authors() const;
    /// The translators.
    QList<ZAboutPerson> translators() const;
    /// Other contributors.
    QList<ZAboutPerson> otherContributors() const;
    /// The copyright statement.
    QString copyrightText() const;
    /// Free text shown with the plug-in's details.
    QString extraInformation() const;
    /** The licence keyword, for ZAboutLicense::byKeyword(). */
    QString license() const;

private:
    std::unique_ptr<ZPluginMetaDataPrivate> d;
};

#endif
