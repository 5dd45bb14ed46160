// Precompiled once and shared by every test executable.
#include <QtCore/QtCore>
#include <QtGui/QtGui>
#include <QtTest/QtTest>
#include <QtWidgets/QtWidgets>
#include <QtXml/QtXml>
