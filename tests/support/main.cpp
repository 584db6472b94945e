// The one main of every test executable: a Qt application on the offscreen platform, so forms can
// be created and driven without a display, and GoogleTest. Each process has its own temporary home
// (support/carpetas_prueba.h), so no test writes into the user's real folders.
#include "platform/estado_global.h"
#include "platform/secretos/secretos.h"
#include "support/base_prueba.h"
#include "support/carpetas_prueba.h"
#include "support/dialogos_prueba.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QTemporaryDir>

#include <cstdio>
#include <utility>

namespace {

// The home the process started with, and the temporary one of this process: created on first use,
// removed at exit (also when a test ends the process with exit()).
QString &homeReal()
{
    static QString home = QDir::homePath();
    return home;
}
QTemporaryDir &homePropio()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/kd-pruebas-XXXXXX"));
    return dir;
}

// HOME and the XDG folders under it point into the temporary home; false when it could not be made.
bool usarCarpetasPropias()
{
    homeReal();
    QTemporaryDir &dir = homePropio();
    if (!dir.isValid())
        return false;
    const QString home = dir.path();
    qputenv("HOME", QFile::encodeName(home));
    for (const auto &[variable, carpeta] :
         {std::pair{"XDG_CONFIG_HOME", ".config"}, std::pair{"XDG_DATA_HOME", ".local/share"},
          std::pair{"XDG_STATE_HOME", ".local/state"}, std::pair{"XDG_CACHE_HOME", ".cache"}}) {
        const QString ruta = QDir(home).filePath(QString::fromLatin1(carpeta));
        if (!QDir().mkpath(ruta))
            return false;
        qputenv(variable, QFile::encodeName(ruta));
    }
    return true;
}

// The objects handed to deleteLater and not deleted yet: this main runs no event loop of its own, and
// one a test ran has ended, so without this they would live on into the next test and past the end.
void borrarDiferidos()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Before every test: the program's global state back to its start (which brings back what this main
// installs for every test). So no test sees what another left, whatever the order they run in.
class ReinicioPorPrueba : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo &) override { EstadoGlobal::reiniciarTodo(); }
    // A window a test handed to deleteLater goes with the test (no event loop may run after it).
    // What the test left in the program's cache folder is there for the run's later processes.
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        borrarDiferidos();
        prueba::dejarCacheEnLaCorrida();
    }
};

// A dialog that a test did not script is answered and recorded, never left waiting. Password hashes
// of fixtures use few iterations (each hash records its own count; the program keeps its strength).
void instalarPorPrueba()
{
    DialogosPrueba::instalarGuionGlobal();
    Secretos::fijarIteracionesHash(1000);
}

} // namespace

QString prueba::carpetaPersonalReal()
{
    return homeReal();
}

QString prueba::carpetaPersonalDePrueba()
{
    return homePropio().path();
}

int main(int argc, char **argv)
{
    if (!usarCarpetasPropias()) {
        std::fprintf(stderr, "No se pudo crear la carpeta personal temporal de las pruebas.\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("GestionPruebas"));
    QCoreApplication::setApplicationName(QStringLiteral("gestion-pruebas"));
    // What the run's earlier processes worked out and kept in the program's cache folder.
    prueba::traerCacheDeLaCorrida();
    // What every test starts with, laid again whenever the global state is put back to its start.
    instalarPorPrueba();
    EstadoGlobal::despuesDeReiniciar("pruebas", &instalarPorPrueba);
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ReinicioPorPrueba);
    const int resultado = RUN_ALL_TESTS();
    borrarDiferidos();
    prueba::liberarPlantillas();
    return resultado;
}
