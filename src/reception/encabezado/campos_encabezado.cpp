/*
 * Turns a fixed table of header boxes into the records the form works on, finds a box by name, and
 * holds two program-wide states: the applied charges and the name of the quotes-report program. A
 * box's position in the table is its index in the vector and the result of a lookup, so reordering
 * rows renumbers the boxes. The program name must be set before it is read.
 */
#include "reception/encabezado/campos_encabezado.h"

#include "platform/estado_global.h"
#include "platform/teclas_vb.h"
#include "platform/tozijix2_campos.h"

#include <optional>
#include <QStringList>

namespace Recepcion {

KD_GLOBAL(std::vector<CargoReal>, gCargosRealesAplicados, CargoReal{});

namespace {

// Plain pointers to literals let the table be constexpr; the QStrings are made per call in
// CamposRecepcion.
struct DefinicionCampo {
    const char *dataField;
    const char *tag;
    const char *toolTip;
};

// The boxes in their index order: DataField, lookup tag and tool tip.
constexpr DefinicionCampo CamposDefinidos[] = {
    {"Fecha", "fecha", ""},
    {"CUENTA", "VT_CLIENTES", ""},
    {"SUCURSAL", "COMPROBANTES", ""},
    {"NUMERO", "COMPROBANTES", ""},
    {"LETRA", "COMPROBANTES", ""},
    {"LOCALIDAD", "", "LOCALIDAD"},
    {"NOMBRE", "MA_DESTINATARIOS", "RAZÓN SOCIAL"},
    {"DOMICILIO", "", ""},
    {"CODIGOPOSTAL", "", "CÓDIGO POSTAL"},
    {"Vigencia", "", ""},
    {"MATRICULA", "", ""},
    {"CLASEPR", "", ""},
    {"CONDICIONIVA", "TA_CONDIVA", ""},
    {"TELEFONO", "", "TELÉFONO"},
    {"MODELO", "", ""},
    {"SERIE", "", ""},
    {"IdLista", "V_MA_PRECIOScab", ""},
    {"COMENTARIOS", "", ""},
    {"IDCOND_CPRA_VTA", "V_TA_Cpra_Vta", ""},
    {"PorcRecargo", "", ""},
    {"IdVendedor", "V_TA_Vendedores", ""},
    {"IDMOTIVOVTA", "V_TA_motivoVta", ""},
    {"SucursalCuenta", "MA_CUENTASSUC", ""},
    {"IDDEPOSITO", "V_TA_DEPOSITO", ""},
    {"NROORDENDETRABAJO", "OT_E", ""},
    {"PRCOSTO", "NROPRCOSTO", "Relacionar con el Presupuesto por Costos"},
    {"IDPROVINCIA", "", ""},
    {"DOCUMENTOTIPO", "", ""},
    {"DOCUMENTONUMERO", "", ""},
    {"NROCOMPROBANTEASOCIADO", "REC", ""},
    {"IDCOMPLEMENTO", "COMPROBANTES", ""},
    {"CodigoMant", "V_MA_MANTENIMIENTOS", ""},
};

// Optional, because an empty name is a legitimate setting (no program) and must differ from never
// having been set.
KD_GLOBAL(std::optional<QString>, g_programaInformePresupuestos);
constexpr const char *GanchoInformePresupuestos = "ProgramasSuite::programaInformePresupuestos";
KD_GANCHO(GanchoInformePresupuestos, [] { return g_programaInformePresupuestos.has_value(); });

} // namespace

std::vector<CampoRecepcion> CamposRecepcion()
{
    std::vector<CampoRecepcion> campos;
    campos.reserve(std::size(CamposDefinidos));
    for (const DefinicionCampo &d : CamposDefinidos) {
        CampoRecepcion c;
        c.DataField = QString::fromLatin1(d.dataField);
        c.Tag = QString::fromLatin1(d.tag);
        // Tool tips contain accented letters and need UTF-8; Latin-1 would split "Ó" into two
        // characters.
        c.ToolTipText = QString::fromUtf8(d.toolTip);
        campos.push_back(c);
    }
    return campos;
}

// The names are copied in box order, so a position in the list is also one in campos. Only the
// requested name is trimmed.
int IndiceCampo(const QString &dataField, const std::vector<CampoRecepcion> &campos)
{
    QStringList nombres;
    for (const CampoRecepcion &c : campos)
        nombres << c.DataField;
    return ToziJix2::BuscaCampo(dataField.trimmed(), nombres);
}

bool EsTeclaDeSalida(int KeyCode)
{
    return KeyCode == TeclasVB::TeclaEnter || KeyCode == TeclasVB::TeclaTab;
}

void VaciaCargosReales()
{
    // Leaves one blank record, so element 0 exists; references to earlier elements become invalid.
    gCargosRealesAplicados.assign(1, CargoReal{});
}

} // namespace Recepcion

namespace ProgramasSuite {

void fijarProgramaInformePresupuestos(const QString &nombre)
{
    Recepcion::g_programaInformePresupuestos = nombre;
}

QString programaInformePresupuestos()
{
    // When the name was never set, the missing hook is reported, and if that call returns, the
    // caller gets the same empty text as for no program.
    if (!Recepcion::g_programaInformePresupuestos) {
        EstadoGlobal::faltaGancho(Recepcion::GanchoInformePresupuestos);
        return {};
    }
    return *Recepcion::g_programaInformePresupuestos;
}

} // namespace ProgramasSuite
