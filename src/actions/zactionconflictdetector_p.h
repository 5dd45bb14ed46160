// Not public API: internal to ZVelm, may change without notice.
#ifndef ZACTIONCONFLICTDETECTOR_P_H
#define ZACTIONCONFLICTDETECTOR_P_H

#include <zvelm_export.h>

#include <QObject>

/**
 * Explains ambiguous shortcuts: when two active actions share a key sequence the
 * toolkit triggers neither and sends an ambiguous shortcut event instead, which
 * this filter turns into a message box. One instance lives on the application
 * object, installed when the application object is constructed.
 */
class ZVELM_EXPORT ZActionConflictDetector : public QObject
{
    Q_OBJECT
public:
    explicit ZActionConflictDetector(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;
};

#endif
