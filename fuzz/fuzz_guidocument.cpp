// Feeds arbitrary text to the document reader, the version scan and both
// directions of merging with the standards document: none may crash or hang.
#include <zactioncollection.h>
#include <zvelmclient.h>
#include <zvelmfactory.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <cstddef>
#include <cstdint>

namespace
{
QString s_standards;

void implement(ZVelmClient &client)
{
    for (const char *name :
        {"file_new", "file_save", "file_quit", "edit_undo", "edit_copy", "help_contents", "file_export", "mine_a"}) {
        client.actionCollection()->addAction(QLatin1String(name));
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    QStandardPaths::setTestModeEnabled(true);
    // malformed input is expected; its messages would only slow the run down
    QLoggingCategory::setFilterRules(QStringLiteral("zf.velm.warning=false\nzf.velm.critical=false"));
    s_standards = ZVelmFactory::readConfigFile(QStringLiteral(":/zvelm5/ui_standards.rc"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    ZVelmClient::findVersionNumber(text);

    ZVelmClient application;
    implement(application);
    application.setXML(s_standards);
    application.setXML(text, true);

    ZVelmClient reversed;
    implement(reversed);
    reversed.setXML(text);
    reversed.setXML(s_standards, true);
    return 0;
}
