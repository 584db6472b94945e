// The unit equivalence prompt: the unit check, the count check and the ways out.
#include "stock/pide_equivalencia.h"

#include "db/db_dll.h"
#include "lookup/lib_clscons3.h"
#include "platform/estado_global.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"

#include <QRegularExpression>

namespace {

KD_GLOBAL(Stock::MostrarEquivalencia, g_mostrarEquivalencia, nullptr);
constexpr const char *GanchoMostrarEquivalencia = "Stock::mostrarFrmPideEquivalencia";
KD_GANCHO(GanchoMostrarEquivalencia, [] { return g_mostrarEquivalencia != nullptr; });

constexpr int TeclaEnterEquiv = 13;
constexpr int TeclaEscEquiv = 27;
constexpr int TeclaF5Equiv = 116;
constexpr int AnchoUnidad = 4;

const QString TituloAvisoEquivalencia = QStringLiteral("Aviso al Usuario");

bool unidadExiste(const QString &unidad)
{
    // The code in its stored form (right-aligned in four characters), bound to the query.
    QString sql = QStringLiteral("SELECT TOP 1 IDUNIDAD FROM V_TA_Unidad WHERE IDUNIDAD = ?");
    ADODB::Recordset rs;
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(ToziJix2::CodigoFormateado(unidad, AnchoUnidad))});
    // A recordset that did not open counts as "unit not found"; the state is tested first because
    // Bof and Eof need an open one.
    return rs.State() == ADODB::adStateOpen && !rs.Bof() && !rs.Eof();
}

} // namespace

namespace Stock {

// The pattern fixes the shape, then the converted value must exceed 0. "1,5", "+3" and ".5" have
// the shape; "1.000,5", "1e3" and an empty text do not, while "0" and "-2" have it and fail on the
// value.
bool EquivalenciaValida(const QString &texto)
{
    static const QRegularExpression numero(QStringLiteral("^\\s*[-+]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)\\s*$"));
    if (!numero.match(texto).hasMatch())
        return false;
    return ToziJix2::TextoANumero(texto.trimmed()) > 0;
}

// UD and Equiv are written only after both checks pass, so a refused acceptance leaves the earlier
// answer and Oculto as they were.
void PideEquivalencia::CmdAceptar_Click()
{
    // The blank test comes first and spares the query for an empty box.
    if (txtUD.trimmed().isEmpty() || !unidadExiste(txtUD)) {
        Dialogos::MsgBox(QStringLiteral("La unidad de medida informada es incorrecta!!!"), vbInformation,
                         TituloAvisoEquivalencia);
        return;
    }
    // In place of any number: the equivalence must be above 0.
    if (!EquivalenciaValida(txtEquiv)) {
        Dialogos::MsgBox(QStringLiteral("La equivalencia informada es incorrecta!!!"), vbInformation,
                         TituloAvisoEquivalencia);
        return;
    }
    UD = txtUD;
    Equiv = txtEquiv;
    Oculto = true;
}

void PideEquivalencia::CmdCancelar_Click()
{
    UD.clear();
    Equiv.clear();
    Oculto = true;
}

void PideEquivalencia::CmdConsultar_Click()
{
    // The choice comes back through the shared lookup object: CampoDevuelto must be set before the
    // search and ValorDevuelto read after it.
    Lib_ClsCons3 &consulta = gLib_ClsCons3();
    consulta.CampoDevuelto = QStringLiteral("Idunidad");
    RefColeccion ninguna;
    QString busqueda, condicion;
    consulta.ConsultaSearch(QStringLiteral("V_TA_UNIDAD"), ninguna, QString(), busqueda, condicion, QString(),
                            false, QString());
    txtUD = consulta.ValorDevuelto.textoNoNulo().trimmed();
}

// True means the key was handled, not that the dialog closed: Enter with an unknown unit returns
// true while Oculto stays false.
bool PideEquivalencia::Form_KeyDown(int KeyCode)
{
    switch (KeyCode) {
    case TeclaEnterEquiv:
        CmdAceptar_Click();
        return true;
    case TeclaEscEquiv:
        CmdCancelar_Click();
        return true;
    case TeclaF5Equiv:
        CmdConsultar_Click();
        return true;
    default:
        return false;
    }
}

MostrarEquivalencia fijarMostrarFrmPideEquivalencia(MostrarEquivalencia mostrar)
{
    // The function installed before is handed back, so a caller can restore it later.
    return std::exchange(g_mostrarEquivalencia, mostrar);
}

void MostrarFrmPideEquivalencia(PideEquivalencia &p)
{
    // Cleared before each showing, or an object used a second time would still count as closed.
    p.Oculto = false;
    if (!g_mostrarEquivalencia) {
        EstadoGlobal::faltaGancho(GanchoMostrarEquivalencia);
        return;
    }
    g_mostrarEquivalencia(p);
}

} // namespace Stock
