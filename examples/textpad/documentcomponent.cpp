/*
 * Holds what the document kinds share: the path with the title derived from it, and whole-file
 * UTF-8 reading and writing. A subclass calls readText() or writeText() first and setFilePath()
 * once that has succeeded, so a failure leaves path and title alone.
 */
#include "documentcomponent.h"

#include <zlocalizedstring.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

DocumentComponent::DocumentComponent(QObject *parent)
    : QObject(parent)
{ }

DocumentComponent::~DocumentComponent() = default;

QString DocumentComponent::filePath() const
{
    return m_filePath;
}

void DocumentComponent::setFilePath(const QString &path)
{
    // Saving to the same path again emits no titleChanged().
    if (m_filePath == path) {
        return;
    }
    m_filePath = path;
    Q_EMIT titleChanged();
}

QString DocumentComponent::title() const
{
    if (!m_filePath.isEmpty()) {
        return QFileInfo(m_filePath).fileName();
    }
    return zi18nc("@title:tab", "Untitled %1").subs(m_untitledNumber).toString();
}

// Emits no signal, so the number has to be set before title() is read for display.
void DocumentComponent::setUntitledNumber(int number)
{
    m_untitledNumber = number;
}

bool DocumentComponent::readText(const QString &path, QString *text, QString *errorMessage)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *errorMessage = zi18nc("@info", "Cannot open %1: %2").subs(path).subs(file.errorString()).toString();
        return false;
    }
    *text = QString::fromUtf8(file.readAll());
    return true;
}

bool DocumentComponent::writeText(const QString &path, const QString &text, QString *errorMessage)
{
    QSaveFile file(path);
    // The target is replaced in commit(); when an earlier step fails, it is never reached.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        *errorMessage = zi18nc("@info", "Cannot save %1: %2").subs(path).subs(file.errorString()).toString();
        return false;
    }
    return true;
}
