// Any configuration file reads without crashing, and what was read survives a
// write by the library unchanged (the file is re-read and merged on sync).
#include <zconfig.h>
#include <zconfiggroup.h>

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace
{
// Created once at start-up and shared by all runs, which overwrite the same file in it.
QTemporaryDir *s_dir = nullptr;

// Flattens a group tree into one map. 0x1f separates nested groups and 0x1d precedes the key, so
// key k in group b inside a is stored as a, 0x1f, b, 0x1d, k.
void collect(const ZConfigGroup &group, const QString &path, QMap<QString, QString> *out)
{
    const QStringList keys = group.keyList();
    for (const QString &key : keys) {
        out->insert(path + QChar(0x1d) + key, group.readEntry(key, QString()));
    }
    const QStringList children = group.groupList();
    for (const QString &child : children) {
        collect(ZConfigGroup(&group, child), path + QChar(0x1f) + child, out);
    }
}

QMap<QString, QString> readAll(const ZConfig &config)
{
    QMap<QString, QString> out;
    const QStringList groups = config.groupList();
    for (const QString &name : groups) {
        collect(config.group(name), name, &out);
    }
    return out;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("zf.velm.warning=false"));
    s_dir = new QTemporaryDir;
    std::atexit([] { delete s_dir; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = s_dir->filePath(QStringLiteral("fuzzrc"));
    {
        // The inner scope closes the file, flushing it to disk before the library reads it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            abort();
        }
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    QMap<QString, QString> before;
    {
        ZConfig config(path, ZConfig::SimpleConfig);
        before = readAll(config);
        // Changes the configuration so that sync() has something to write.
        ZConfigGroup(&config, "zvelm fuzz").writeEntry("written", QStringLiteral("value"));
        if (!config.sync()) {
            abort();
        }
    }
    // A fresh object reads the file again, after the first one has been destroyed.
    ZConfig reread(path, ZConfig::SimpleConfig);
    QMap<QString, QString> after = readAll(reread);
    // take() checks the added entry and removes it, leaving only what came from the input.
    if (after.take(QStringLiteral("zvelm fuzz") + QChar(0x1d) + QStringLiteral("written")) != QLatin1String("value")) {
        abort();
    }
    // The input may itself contain this entry. It was taken out of the second map, so it has to
    // leave the first as well.
    before.remove(QStringLiteral("zvelm fuzz") + QChar(0x1d) + QStringLiteral("written"));
    if (before != after) {
        abort();
    }
    return 0;
}
