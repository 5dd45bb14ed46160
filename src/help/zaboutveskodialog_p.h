// Not public API: internal to ZVelm, may change without notice.
#ifndef ZABOUTVESKODIALOG_P_H
#define ZABOUTVESKODIALOG_P_H

#include <zvelm_export.h>

#include <QDialog>

namespace VeskoPrivate
{
/// Presents the community behind the library: who they are, how to report bugs, join and support them.
class ZVELM_EXPORT ZAboutVeskoDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ZAboutVeskoDialog(QWidget *parent = nullptr);
    ~ZAboutVeskoDialog() override;
};
} // namespace VeskoPrivate

#endif
