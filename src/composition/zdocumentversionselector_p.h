// Not public API: internal to ZVelm, may change without notice.
#ifndef ZDOCUMENTVERSIONSELECTOR_P_H
#define ZDOCUMENTVERSIONSELECTOR_P_H

#include <QList>
#include <QString>
#include <QStringList>

namespace VeskoPrivate
{
// Chooses between the copies of a client's document (per-user first, then the
// installed ones) and carries the user's action properties and toolbars into
// a newer installed version.
class DocumentVersionSelector
{
public:
    struct CandidateDocument
    {
        QString file;
        QString content;
    };

    explicit DocumentVersionSelector(const QStringList &files);

    // Returns the chosen file and stores its (possibly rewritten) text in content.
    QString choose(QString &content);

    // The digits of the first double-quoted "version" value after "gui", or a null text.
    static QString findVersionNumber(const QString &text);

private:
    QStringList m_files;
};
} // namespace VeskoPrivate

#endif
