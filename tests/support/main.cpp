// The one main of every test executable: a Qt application on the offscreen platform, so forms can
// be created and driven without a display, and GoogleTest.
#include "platform/estado_global.h"
#include "platform/secretos.h"
#include "support/dialogos_prueba.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QApplication>

namespace {

// Before every test: the program's global state back to its start (which brings back what this main
// installs for every test). So no test sees what another left, whatever the order they run in.
class ReinicioPorPrueba : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo &) override { EstadoGlobal::reiniciarTodo(); }
};

// A dialog that a test did not script is answered and recorded, never left waiting. Password hashes
// of fixtures use few iterations (each hash records its own count; the program keeps its strength).
void instalarPorPrueba()
{
    DialogosPrueba::instalarGuionGlobal();
    Secretos::fijarIteracionesHash(1000);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("GestionPruebas"));
    QCoreApplication::setApplicationName(QStringLiteral("gestion-pruebas"));
    // What every test starts with, laid again whenever the global state is put back to its start.
    instalarPorPrueba();
    EstadoGlobal::despuesDeReiniciar("pruebas", &instalarPorPrueba);
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ReinicioPorPrueba);
    return RUN_ALL_TESTS();
}
