#include "db/db_dll_ventanas.h"

namespace VentanasDB {

namespace {

DialogoAcceso &dialogo()
{
    static DialogoAcceso d;
    return d;
}

FabricaReconectar &fabrica()
{
    static FabricaReconectar f;
    return f;
}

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
    DialogoAcceso anterior = std::move(dialogo());
    dialogo() = std::move(nuevo);
    return anterior;
}

void correrDialogoAcceso(DatosAcceso &datos)
{
    datos.Aceptar = false;
    if (const DialogoAcceso d = dialogo())
        d(datos);
}

FabricaReconectar fijarFabricaReconectar(FabricaReconectar nueva)
{
    FabricaReconectar anterior = std::move(fabrica());
    fabrica() = std::move(nueva);
    return anterior;
}

std::unique_ptr<VentanaReconectar> crearVentanaReconectar()
{
    if (const FabricaReconectar f = fabrica())
        if (auto v = f())
            return v;
    return std::make_unique<VentanaMuda>();
}

} // namespace VentanasDB
