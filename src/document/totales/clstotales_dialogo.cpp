// The totals dialog as the engine sees it: the stand-in's controls and the factory.

#include "document/totales/clstotales_dialogo.h"

#include "platform/estado_global.h"

namespace {

KD_GLOBAL(Totales::FabricaDialogo, g_fabricaDialogo);
constexpr const char *GanchoFabricaDialogo = "Totales::fabricaDialogo";
// The lambda tests the factory at the moment it is called, so one installed or removed later is
// seen.
KD_GANCHO(GanchoFabricaDialogo, [] { return bool(g_fabricaDialogo); });

QString clave(const QString &DataField)
{
    // Writers and readers must both build keys here: " neto " and "NETO" both give "NETO" and so
    // share one entry.
    return DataField.trimmed().toUpper();
}

} // namespace

void DialogoTotalesSuplente::habilitarCampo(const QString &DataField, bool Enabled)
{
    m_habilitado[clave(DataField)] = Enabled;
}

void DialogoTotalesSuplente::textoCampo(const QString &DataField, const QString &Texto)
{
    m_texto[clave(DataField)] = Texto;
}

bool DialogoTotalesSuplente::campoHabilitado(const QString &DataField) const
{
    const auto it = m_habilitado.find(clave(DataField));
    // The end test must come first, since an absent key has no it->second to read.
    return it == m_habilitado.end() || it->second;
}

QString DialogoTotalesSuplente::textoDeCampo(const QString &DataField) const
{
    const auto it = m_texto.find(clave(DataField));
    return it == m_texto.end() ? QString() : it->second;
}

bool DialogoTotalesSuplente::tabVisible(int Index) const
{
    const auto it = m_tabVisible.find(Index);
    // A tab whose visibility was never set reads visible.
    return it == m_tabVisible.end() || it->second;
}

void DialogoTotalesSuplente::fijarTotalesPago(const QString &debitos, const QString &cobrado,
                                              const QString &creditos, const QString &descuentos,
                                              const QString &anticipo)
{
    // Overwrites the same m_descuentos that setTxtTot_Descuentos writes, so the later call wins.
    m_debitos = debitos;
    m_cobrado = cobrado;
    m_creditos = creditos;
    m_descuentos = descuentos;
    m_anticipo = anticipo;
}

namespace Totales {

FabricaDialogo fijarFabricaDialogo(FabricaDialogo fabrica)
{
    // Moved out before the assignment below replaces it, so a caller can hand the result back to
    // restore it.
    FabricaDialogo anterior = std::move(g_fabricaDialogo);
    g_fabricaDialogo = std::move(fabrica);
    return anterior;
}

std::shared_ptr<DialogoTotales> crearDialogo()
{
    if (!g_fabricaDialogo)
        EstadoGlobal::faltaGancho(GanchoFabricaDialogo);
    else if (std::unique_ptr<DialogoTotales> d = g_fabricaDialogo())
        return d;
    return std::make_shared<DialogoTotalesSuplente>();
}

} // namespace Totales
