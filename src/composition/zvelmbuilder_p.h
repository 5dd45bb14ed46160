// Not public API: internal to ZVelm, may change without notice.
#ifndef ZVELMBUILDER_P_H
#define ZVELMBUILDER_P_H

class QWidget;
class ZVelmClient;

class ZVelmBuilderPrivate
{
public:
    QWidget *widget = nullptr;
    ZVelmClient *builderClient = nullptr;
};

#endif
