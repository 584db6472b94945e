// The category correction and the end-time change of the station in edit mode.
#include "weighing/romaneo/estacion/correcciones.h"

#include "db/db_dll.h"
#include "platform/regional.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "weighing/romaneo/grabacion/cierre_romaneo.h"
#include "weighing/romaneo/grabacion/finalizacion.h"

namespace Romaneo {

namespace {

// Parts code and description in a category cell. CmdModificarCat_Click both splits and writes
// cells with it, so the two uses have to agree.
const QString Separador = QStringLiteral(" - ");

// The finished notice and the end-time button as the troop row now says.
void muestraFinalizado(EstacionRomaneo &e)
{
    const EstadoFinalizado f = MensajeFinalizado(e.vista.txtTropa, e.PlanillaActual, e.Edita);
    // Without a troop row the view is left as it is.
    if (!f.hayTropa)
        return;
    e.vista.LblFinalizadaVisible = f.avisoVisible;
    e.vista.LblFinalizada = f.aviso;
    if (f.detenerTimer)
        e.vista.Timer1 = false;
    // The button is only ever switched on here; a false value leaves its present state. The timer
    // in the same way is only stopped.
    if (f.botonVisible)
        e.vista.CmdModifcarFechaFinRomaneoVisible = true;
    if (f.habilitarBoton)
        e.vista.CmdModifcarFechaFinRomaneoEnabled = true;
}

void errorAlModificar(const QString &motivo)
{
    Dialogos::MsgBox(QStringLiteral("error al modificar la fecha \r\n") + motivo);
}

} // namespace

QString DescripcionCategoria(const QString &codigo)
{
    // Both sides are trimmed, so a code stored with padding is still found.
    auto rs = gDB_Dll().gCnn().Execute(
        QStringLiteral("SELECT Descripcion FROM V_MA_ARTICULOS WHERE LTRIM(RTRIM(IdArticulo)) = ?"),
        {Valor(codigo.trimmed())});
    return rs && !rs->Eof() ? rs->Fields(QStringLiteral("Descripcion")).Value().textoNoNulo() : QString();
}

bool CategoriaOfrecida(const QString &texto, const QString &categorias)
{
    // Just a first filter: with "VQ NO" offered, "Q" passes as well. ExisteCategoria decides on
    // the answer before the grid is changed.
    return categorias.contains(texto, Qt::CaseInsensitive);
}

void CmdModificarCat_Click(EstacionRomaneo &e, const DialogoCorrige &dialogo)
{
    GrillaFlex &g = e.MSFlexGrid5;
    const int fila = g.Row();
    // Heading rows, a row outside the grid and a missing dialog all end here with nothing changed.
    if (fila < g.FixedRows() || fila >= g.Rows() || !dialogo)
        return;
    PedidoCorreccion p;
    p.tropa = e.vista.txtTropa;
    p.planilla = e.vista.lblPlanilla;
    p.secuencia = g.TextMatrix(fila, ColPesadas::Sec);
    // The codes offered are the captions of the category buttons. Blank captions are skipped, so
    // "VQ", "" and "NO" give "VQ NO" with a single blank between them.
    for (const BotonCategoria &b : e.vista.OptCategoria) {
        const QString codigo = b.caption.trimmed();
        if (codigo.isEmpty())
            continue;
        p.categorias += p.categorias.isEmpty() ? codigo : u' ' + codigo;
    }
    const QString celda = g.TextMatrix(fila, ColPesadas::Categoria);
    // The first separator counts: "VQ - Vaquillona" has it at 2, which leaves the code "VQ". A
    // description may therefore contain " - " itself.
    const qsizetype i = celda.indexOf(Separador);
    p.codigo = i < 0 ? QString() : celda.left(i).trimmed();
    p.descripcion = DescripcionCategoria(p.codigo);

    const std::optional<QString> elegida = dialogo(p);
    if (!elegida)
        return;
    // The dialog's own filter lets a part of a code through, so the answer is checked again here,
    // and a refused one leaves the cell untouched.
    if (!e.ExisteCategoria(elegida->trimmed())) {
        Dialogos::MsgBox(QStringLiteral("categoria invalida, no puede ingresar la categoria ") + *elegida);
        return;
    }
    g.setTextMatrix(fila, ColPesadas::Categoria,
                    elegida->toUpper() + Separador + DescripcionCategoria(*elegida));
    // The colour goes to the grid's current cell, so the cell has to be made current first.
    g.fijarCeldaActual(fila, ColPesadas::Categoria);
    g.setCellBackColor(ColorCorregida);
}

bool EsFecha(const QString &texto)
{
    return !texto.trimmed().isEmpty() && Regional::leerFecha(texto.trimmed()).has_value();
}

std::optional<QDateTime> MomentoDe(const FechaHora &f)
{
    // A date that passes EsFecha is known to parse, which allows fecha to be used below without a
    // test of its own.
    if (!EsFecha(f.fecha) || f.hora.trimmed().isEmpty())
        return std::nullopt;
    const auto fecha = Regional::leerFecha(f.fecha.trimmed());
    const auto hora = Regional::leerFecha(f.hora.trimmed());
    // The time alone reads on the zero date; anything else is not a time of day.
    if (!hora || hora->date() != Regional::fechaCero())
        return std::nullopt;
    // The day comes from the first text and the time from the second; the zero date under the time
    // is dropped.
    return QDateTime(fecha->date(), hora->time());
}

void CmdModifcarFechaFinRomaneo_Click(EstacionRomaneo &e, const DialogoFechaHora &dialogo)
{
    const auto nro = NumeroDeTropa(e.vista.txtTropa);
    if (!nro || !dialogo)
        return;
    ADODB::Connection &cn = gDB_Dll().gCnn();
    const QList<Valor> clave{Valor(*nro), Valor(e.PlanillaActual)};
    auto rs = cn.Execute(
        QStringLiteral("SELECT fechahorafinromaneo, fechadte FROM V_MV_TROPA WHERE IDTROPA = ? AND "
                       "IDPLANILLAMATANZA = ?"),
        clave);
    if (!rs || rs->Eof())
        return;
    const Valor fin = rs->Fields(QStringLiteral("fechahorafinromaneo")).Value();
    const Valor dte = rs->Fields(QStringLiteral("fechadte")).Value();
    // Without a stored end time there is nothing to modify, so the dialog is not opened.
    if (fin.esNull() || fin.esEmpty())
        return;
    const QDateTime guardada = fin.CDate();
    // The time is offered to the minute. A stored 14:30:45 is shown as 14:30, and accepting it
    // unchanged stores 14:30:00.
    const std::optional<FechaHora> r = dialogo(FechaHora{guardada.toString(Regional::FormatoFechaCorta),
                                                         guardada.toString(QStringLiteral("HH:mm"))});
    if (!r || !EsFecha(r->fecha))
        return; // closed with its close box: nothing changes
    // The new date (at 00:00) may not come before the DTE; a troop without one has no bound.
    const QDate fecha = Regional::leerFecha(r->fecha.trimmed())->date();
    // The typed hour takes no part in this comparison; MomentoDe checks it afterwards.
    if (!dte.esNull() && !dte.esEmpty() && dte.CDate() > QDateTime(fecha, QTime(0, 0))) {
        Dialogos::MsgBox(QStringLiteral("La fecha de finalizacion no puede ser menor a la fecha del DTE ") +
                         Regional::textoFecha(dte.CDate()));
        return;
    }
    if (const auto momento = MomentoDe(*r)) {
        // Caught here so that a failed update is told to the operator and the view is still
        // refreshed below.
        try {
            cn.Execute(ADODB::Guion{
                {QStringLiteral("UPDATE V_MV_TROPA SET FECHAHORAFINROMANEO = ? WHERE IDTROPA = ? "
                                "AND IDPLANILLAMATANZA = ?"),
                 {Valor(*momento), Valor(*nro), Valor(e.PlanillaActual)}}});
        } catch (const ErrorVB &err) {
            errorAlModificar(err.Description);
        }
    } else {
        errorAlModificar(QStringLiteral("La hora \"") + r->hora +
                         QStringLiteral("\" no es una hora valida para el ") + r->fecha.trimmed());
    }
    // Reads the troop row again after success and failure alike, so the view shows what is stored
    // and not what was typed.
    muestraFinalizado(e);
}

} // namespace Romaneo
