/*
 * Completes grid lines with data that a dialog has to supply. The three line routines follow one
 * pattern: they fill a request from the grid, hand it to a callback that changes it in place, and
 * write the answer back to the cells. A missing callback leaves the request as built, which means
 * a cancelled spread, an empty package count or unchanged task data. Two program-wide hooks, kept
 * in globals, give access to the variant and equivalence dialogs.
 */
#include "sales/lineas/datos_linea.h"

#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/editor_celda.h"
#include "document/grilla/grilla_flex.h"
#include "platform/estado_global.h"
#include "platform/tozijix2.h"
#include "sales/comun/soporte_validacion.h"
#include "sales/lineas/linea_articulo.h"

namespace {

// Each hook is registered under a name together with a test of whether it is installed; the same
// name is reported when it is called without one.
KD_GLOBAL(Ventas::PideEquivalencia, g_muestraEquivalencia);
constexpr const char *GanchoMuestraEquivalencia = "Ventas::muestraEquivalencia";
KD_GANCHO(GanchoMuestraEquivalencia, [] { return bool(g_muestraEquivalencia); });
KD_GLOBAL(Ventas::PideVariantes, g_muestraVariantes);
constexpr const char *GanchoMuestraVariantes = "Ventas::muestraVariantes";
KD_GANCHO(GanchoMuestraVariantes, [] { return bool(g_muestraVariantes); });

} // namespace

namespace Ventas {

// Returns the hook installed until now, so the caller can put it back later; an empty argument
// uninstalls it.
PideEquivalencia fijarMuestraEquivalencia(PideEquivalencia muestra)
{
    return std::exchange(g_muestraEquivalencia, std::move(muestra));
}

void MuestraEquivalencia(PedidoEquivalencia &p)
{
    if (!g_muestraEquivalencia) {
        EstadoGlobal::faltaGancho(GanchoMuestraEquivalencia);
        return;
    }
    g_muestraEquivalencia(p);
}

PideVariantes fijarMuestraVariantes(PideVariantes muestra)
{
    return std::exchange(g_muestraVariantes, std::move(muestra));
}

void MuestraVariantes(PedidoVariantes &p)
{
    if (!g_muestraVariantes) {
        EstadoGlobal::faltaGancho(GanchoMuestraVariantes);
        return;
    }
    g_muestraVariantes(p);
}

namespace {

namespace C = ColArticulo;

QString textoRegistro(ADODB::Recordset &rs, const char *campo)
{
    return ToziJix2::ValorNoNulo(rs.Fields(QString::fromLatin1(campo)).Value()).textoNoNulo();
}

} // namespace

// ---- Size and colour variants -------------------------------------------------------------------

bool TieneVariantes(const QString &codigo)
{
    // The code is trimmed and escaped before "|%" is added, so "12" finds "12|M" but not "120|M".
    // The condition on TalleDefault also leaves out rows where it is null.
    QString sql = QStringLiteral("SELECT IDARTICULO FROM V_MA_ARTICULOS WHERE LTRIM(IDARTICULO) LIKE ?") +
                  DB_Dll::EscapeLike + QStringLiteral(" AND TalleDefault <> ''");
    ADODB::Recordset rs;
    gDB_Dll().AbrirRecordsetConParametros(
        sql, rs, {Valor(DB_Dll::TextoParaLike(codigo.trimmed()) + QStringLiteral("|%"))});
    const bool hay = rs.State() == ADODB::adStateOpen && !rs.Eof();
    gDB_Dll().CierraRecordset(rs);
    return hay;
}

bool verificaTalle(EntornoVariantes &e, const QString &codigo, QString &Cantidad)
{
    GrillaFlex &g = e.MSFlexGrid2;
    int R = g.Row();
    if (!TieneVariantes(codigo))
        return false;

    PedidoVariantes p;
    // The quantity to spread is read from the editor, not from Cantidad, which this method writes
    // only when a total of zero is accepted.
    p.pCantOriginal = ToziJix2::TextoADoble(e.txtEdit2.text());
    p.pArticulo = codigo;
    p.DepositoBuscado = e.Deposito;
    if (e.FrmSexoTalleColor)
        e.FrmSexoTalleColor(p);

    bool resultado = false;
    if (p.pAceptar) {
        // The dialog may have moved the current row, so it is put back on the line typed.
        g.setRow(R);
        if (p.pCantCero) {
            // The dialog announced that the quantities are adjusted: the line keeps 0.
            e.txtEdit2.setText(QStringLiteral("0"));
            g.setTextMatrix(R, C::Cantidad, QStringLiteral("0"));
            Cantidad = QStringLiteral("0");
        } else {
            // With R = 3 and variants of 2, 0 and 5 units, the first goes into row 3, the second
            // is skipped, and the third gets a new row 4, pushing the old row 4 down to 5.
            for (const PedidoVariantes::Fila &f : p.filas) {
                if (ToziJix2::TextoAMoneda(f.Cantidad) <= Moneda())
                    continue;
                // The first variant takes the line typed on; each further one a new row right
                // below the previous variant, so the lines that follow are kept.
                if (resultado)
                    g.AddItem(QString(), R);
                else if (g.Row() >= g.Rows() - 1)
                    g.AddItem(QString());
                g.setTextMatrix(R, C::Codigo, f.Codigo);
                // The validation and the amounts work on the current cell and line, so the cell is
                // moved there before either is called.
                g.fijarCeldaActual(R, C::Codigo);
                e.txtEdit2.setText(f.Codigo);
                // The variant's own road, as a typed code; a refusal was told there and leaves the
                // quantity typed standing.
                const bool error = e.mHayError && *e.mHayError;
                if (e.CampoValida)
                    e.CampoValida(e.txtEdit2);
                if (e.mHayError)
                    *e.mHayError = error;
                // Written after the code was validated, so nothing the validation puts in this
                // cell survives over the variant's quantity.
                g.setTextMatrix(R, C::Cantidad, f.Cantidad);
                if (e.CalculaImportesLinea)
                    e.CalculaImportesLinea();
                ++R;
                // Also tells the next pass that the typed line is taken and a row must be
                // inserted.
                resultado = true;
            }
        }
    }
    // Reached after a cancelled dialog too, so an empty row follows the line in that case as well.
    if (g.Row() == g.Rows() - 1)
        g.AddItem(QString());
    return resultado;
}

// ---- Package count ---------------------------------------------------------------------------------

void ObtieneCoeficienteEquivalencia(GrillaFlex &g, Moneda &mCoeficienteEquiv, const QString &UnidadBL,
                                    const std::function<void(PedidoEquivalencia &p)> &FrmPideEquivalencia)
{
    const int fila = g.Row();
    auto celda = [&](int col) { return g.TextMatrix(fila, col); };
    if (!celda(C::UnidadBulto).trimmed().isEmpty())
        return;
    if (celda(C::PideEquivalencia).trimmed() != u"-1")
        return;
    const QString bulto = UnidadBL.trimmed();
    auto equivalentes = [&] {
        g.setTextMatrix(fila, C::UnidadEquiv, celda(C::Unidad));
        g.setTextMatrix(fila, C::CantidadEquiv, celda(C::Cantidad));
    };
    // A line already in the package unit needs neither look-up nor dialog; mCoeficienteEquiv keeps
    // the value the caller had in it.
    if (celda(C::Unidad).trimmed().compare(bulto, Qt::CaseInsensitive) == 0) {
        g.setTextMatrix(fila, C::Bultos, celda(C::Cantidad));
        equivalentes();
        return;
    }

    PedidoEquivalencia p;
    p.lblArticulo = celda(C::Codigo) + QStringLiteral(" - ") + celda(C::Descripcion);
    p.txtUD = bulto;

    const QString articulo = ToziJix2::FormateaCodigo(celda(C::Codigo), 25);
    const QString unidad = ToziJix2::FormateaCodigo(celda(C::Unidad), 4);
    const QString paquete = ToziJix2::FormateaCodigo(bulto, 4);
    auto coeficiente = [&](const QString &desde, const QString &hasta) {
        QString sql =
            QStringLiteral("SELECT TOP 1 Coeficiente FROM s_ta_equiv with(nolock) WHERE idarticulo = ? "
                           "AND idunidad = ? AND idunidad_equiv = ?");
        ADODB::Recordset rs;
        gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(articulo), Valor(desde), Valor(hasta)});
        const QString texto =
            rs.State() == ADODB::adStateOpen && !rs.Eof()
                ? ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("Coeficiente")).Value()).textoNoNulo()
                : QString();
        gDB_Dll().CierraRecordset(rs);
        return texto;
    };
    QString texto = coeficiente(unidad, paquete);
    bool inversa = false;
    // The reverse row is looked up when the direct one is missing or its coefficient is null. A
    // direct coefficient of 0 counts as found and ends as 1 below.
    if (texto.isEmpty()) {
        texto = coeficiente(paquete, unidad);
        inversa = true;
    }
    mCoeficienteEquiv = ToziJix2::TextoAMoneda(texto);

    const Moneda cantidad = ToziJix2::TextoAMoneda(celda(C::Cantidad));
    // The test for 0 comes first and protects the division. For a quantity of 24, a direct
    // coefficient of 0.5 proposes 12 and a reverse one of 12 proposes 24 / 12 = 2. Without a
    // coefficient the quantity itself is proposed, unrounded.
    if (mCoeficienteEquiv == Moneda()) {
        mCoeficienteEquiv = Moneda(1);
        p.txtEquiv = Valor(cantidad * mCoeficienteEquiv).texto();
    } else if (!inversa) {
        p.txtEquiv = QString::number(redondearEntero((cantidad * mCoeficienteEquiv).aDouble()));
    } else {
        p.txtEquiv = QString::number(redondearEntero(cantidad.aDouble() / mCoeficienteEquiv.aDouble()));
    }

    if (FrmPideEquivalencia)
        FrmPideEquivalencia(p);
    // The cell takes the dialog's answer, not the proposal, so cancelling empties the count while
    // the unit and quantity are still copied.
    g.setTextMatrix(fila, C::Bultos, p.Equiv);
    equivalentes();
}

// ---- Additional data of a task line -------------------------------------------------------------

void DatosAdic(GrillaFlex &g, int fila, const QString &codigo, ADODB::Recordset &tarea, const QString &Fecha,
               const std::function<void(PedidoDatosAdic &p)> &FrmDatosAdicTareas)
{
    namespace T = ColTarea;
    PedidoDatosAdic p;
    p.CodigoTarea = codigo;
    // The description is read from the current record of tarea, so the caller must have it open on
    // the task.
    p.Descripcion = textoRegistro(tarea, "Descripcion").trimmed();
    p.FechaInicioComprobante = Fecha;
    p.DatosAdicionales = g.TextMatrix(fila, T::ObservAdic);
    p.FechaEstInicio = g.TextMatrix(fila, T::FechaInicio);
    p.FechaEstFin = g.TextMatrix(fila, T::FechaFin);
    if (!g.TextMatrix(fila, T::IdTecnico).trimmed().isEmpty())
        p.IdTecnico = g.TextMatrix(fila, T::IdTecnico);
    if (FrmDatosAdicTareas)
        FrmDatosAdicTareas(p);
    // The four cells are written back without a cancel check, so a dialog that is cancelled has to
    // leave the request as it received it.
    g.setTextMatrix(fila, T::ObservAdic, p.DatosAdicionales);
    g.setTextMatrix(fila, T::FechaInicio, p.FechaEstInicio);
    g.setTextMatrix(fila, T::FechaFin, p.FechaEstFin);
    g.setTextMatrix(fila, T::IdTecnico, p.IdTecnico);
}

} // namespace Ventas
