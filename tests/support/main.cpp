// The one main of every test executable: a Qt application on the offscreen platform, so forms can
// be created and driven without a display, and GoogleTest.
#include <QApplication>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("GestionPruebas"));
    QCoreApplication::setApplicationName(QStringLiteral("gestion-pruebas"));
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
