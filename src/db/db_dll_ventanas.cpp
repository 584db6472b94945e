#include "db/db_dll_ventanas.h"

#include "platform/estado_global.h"

#include <utility>

namespace VentanasDB {

namespace {

constexpr const char *GanchoDialogoAcceso = "VentanasDB::dialogoAcceso";
constexpr const char *GanchoReconectar = "VentanasDB::fabricaReconectar";

// The connection dialog (startup_ui: StartupUi::instalar) and the reconnection window (db_ui:
// DbUi::instalar).
KD_GLOBAL(DialogoAcceso, g_dialogo);
KD_GANCHO(GanchoDialogoAcceso, [] { return bool(g_dialogo); });
KD_GLOBAL(FabricaReconectar, g_fabrica);
KD_GANCHO(GanchoReconectar, [] { return bool(g_fabrica); });
// Optional: no program needs one.
KD_GLOBAL(AvisoApertura, g_avisoApertura);

// Stands in for the reconnection window where none is installed: the loop runs all the same.
class VentanaMuda : public VentanaReconectar {
public:
    void ponerMensaje(const QString &) override {}
    void ponerProgreso(int) override {}
    void habilitarReintentar(bool) override {}
    void mostrar() override {}
    void refrescar() override {}
};

} // namespace

DialogoAcceso fijarDialogoAcceso(DialogoAcceso nuevo)
{
    return std::exchange(g_dialogo, std::move(nuevo));
}

void correrDialogoAcceso(DatosAcceso &datos)
{
    datos.Aceptar = false;
    if (const DialogoAcceso d = g_dialogo)
        d(datos);
    else
        EstadoGlobal::faltaGancho(GanchoDialogoAcceso);
}

FabricaReconectar fijarFabricaReconectar(FabricaReconectar nueva)
{
    return std::exchange(g_fabrica, std::move(nueva));
}

std::unique_ptr<VentanaReconectar> crearVentanaReconectar()
{
    if (const FabricaReconectar f = g_fabrica) {
        if (auto v = f())
            return v;
    } else {
        EstadoGlobal::faltaGancho(GanchoReconectar);
    }
    return std::make_unique<VentanaMuda>();
}

AvisoApertura fijarAvisoApertura(AvisoApertura nuevo)
{
    return std::exchange(g_avisoApertura, std::move(nuevo));
}

void avisarApertura(bool abriendo)
{
    if (const AvisoApertura a = g_avisoApertura)
        a(abriendo);
}

} // namespace VentanasDB
