// Not public API: the private record of ZIconLoader.
#ifndef ZICONLOADER_P_H
#define ZICONLOADER_P_H

#include "ziconloader.h"

#include <QString>

class ZIconLoaderPrivate
{
public:
    void readSettings();

    int sizes[ZIconLoader::LastGroup] = {};
    std::unique_ptr<ZIconTheme> theme;
};

#endif
