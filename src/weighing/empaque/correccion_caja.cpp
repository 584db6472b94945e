// The piece list entries, the box correction, its reprint and the deletions of the packing station.
#include "weighing/empaque/correccion_caja.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "platform/ado/ado.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "weighing/empaque/estacion_empaque.h"

namespace Empaque {

namespace {

// A box is free of documents while it has no IDCOMPROBANTE.
const QString CajaLibre = QStringLiteral(" AND (IDCOMPROBANTE IS NULL OR LTRIM(RTRIM(IDCOMPROBANTE)) = '')");

QString primerError(const ErrorVB &e)
{
    return e.Description;
}

// Runs a change of box `id` as the user in the session context; false after telling why it did not
// change: the database's failure, or the document that holds the box.
bool cambiaCaja(const QString &sentencia, QList<Valor> valores, qint64 id, const char *accion)
{
    // The statement passed in must carry no WHERE of its own, since the condition is appended
    // below. The document test sits in that same statement, so no separate read decides whether
    // the box may change.
    ADODB::Connection &cn = gDB_Dll().gCnn();
    QString falla;
    try {
        ADODB::Transaccion tx(cn);
        // The session context belongs to this connection's session, so the user is set on the same
        // connection and before the change, where server code reading SESSION_CONTEXT can find it.
        cn.Execute(QStringLiteral("EXEC sp_set_session_context 'usuario_logueado', ?"),
                   {Valor(ModGlobal::gUsuarioLogeado)});
        // The id goes last because its mark is last in the finished statement: ModificarUno's
        // update brings three values for three marks and the id is the fourth, while a DELETE
        // brings none and the id stands alone.
        valores << Valor(id);
        long cambiadas = 0;
        cn.Execute(sentencia + QStringLiteral(" WHERE ID = ?") + CajaLibre, valores, &cambiadas);
        // Zero rows means that the id does not exist or that a document holds the box; the commit
        // is skipped and the reason is looked up below.
        if (cambiadas > 0) {
            tx.commit();
            return true;
        }
    } catch (const ErrorVB &e) {
        falla = primerError(e);
    }
    // With no database failure and no document found, as for a box already deleted elsewhere, the
    // caller gets false without a message.
    if (falla.isEmpty()) {
        const QString documento = DocumentoDeCaja(id);
        if (documento.isEmpty())
            return false;
        falla = QStringLiteral("La caja esta en el comprobante ") + documento +
                QStringLiteral(", no se puede ") + QLatin1String(accion) + u'!';
    }
    Dialogos::MsgBox(falla, vbCritical, QStringLiteral("Aviso"));
    return false;
}

bool confirmaBorrado()
{
    return Dialogos::MsgBox(QStringLiteral("Esta seguro de borrar el registro seleccionado?"),
                            vbYesNo + vbQuestion, QStringLiteral("Atencion")) == vbYes;
}

} // namespace

QString DocumentoDeCaja(qint64 id)
{
    const auto rs = gDB_Dll().gCnn().Execute(
        QStringLiteral("SELECT TC, IDCOMPROBANTE FROM V_MV_TROPA_EMPAQUE WHERE ID = ?"), {Valor(id)});
    if (!rs || rs->Eof())
        return {};
    // A number made only of blanks counts as no document, the same rule CajaLibre applies in SQL.
    const QString comprobante = rs->Fields(1).Value().textoNoNulo().trimmed();
    if (comprobante.isEmpty())
        return {};
    // The outer trim matters when TC is blank: "FC" and "123" give "FC 123", but a blank TC gives
    // "123" without a leading space.
    return (rs->Fields(0).Value().textoNoNulo().trimmed() + u' ' + comprobante).trimmed();
}

void AgregaPieza(EstacionEmpaque &e)
{
    VistaEmpaque &v = e.vista;
    // This id decides both steps below: only a positive one is marked in the stock, and a failed
    // mark ends the call before the list or the fields change.
    const QString id = v.lblIdSTock.trimmed();
    if (ToziJix2::TextoAEntero(id) > 0 && !e.MarcaTropaStock())
        return;
    bool listada = false;
    // Id "0" skips the duplicate search, so several pieces with that id each get their own row;
    // another id already in the list is not added again.
    if (id != u"0")
        for (const QStringList &fila : e.ListVTropas.filas())
            if (fila.value(ColPiezas::IdStock).compare(id, Qt::CaseInsensitive) == 0) {
                listada = true;
                break;
            }
    if (!listada)
        e.ListVTropas.agregar({v.lbltropa.trimmed(), v.lblplanilla.trimmed(), v.lblSecuencia.trimmed(),
                               v.lblLado.trimmed(), v.lblKg.trimmed(), v.LblFhFaena.trimmed(),
                               e.campo(Campo::Pieza).Text.trimmed(), id, v.lblDetalle.trimmed()});
    v.TxtTotal = QString::number(e.ListVTropas.filas().size());
    // Cleared only now, because the new row takes its piece text from this field.
    e.campo(Campo::Pieza).Text.clear();
    v.foco = e.campo(Campo::Pieza).DataField;
    if (e.LstProductos.entradas().isEmpty())
        e.cargarArticulos();
}

void QuitaPieza(EstacionEmpaque &e, int filaSeleccionada)
{
    // This copy is what the list is rebuilt from after limpiar, so it must be taken before the
    // list is emptied.
    const QList<QStringList> filas = e.ListVTropas.filas();
    if (filaSeleccionada < 0 || filaSeleccionada >= filas.size()) {
        Dialogos::MsgBox(QStringLiteral("No hay ningún registro seleccionado"), vbExclamation);
        return;
    }
    const qint64 id = ToziJix2::TextoAEntero(filas[filaSeleccionada].value(ColPiezas::IdStock));
    const QString run = e.campo(Campo::IdPreparacion).Text.trimmed();
    ADODB::Connection &cn = gDB_Dll().gCnn();
    try {
        ADODB::Transaccion tx(cn);
        cn.Execute(QStringLiteral("EXEC sp_set_session_context 'usuario_logueado', ?"),
                   {Valor(ModGlobal::gUsuarioLogeado)});
        // The run is part of the condition, so a piece that now carries another run's number keeps
        // it. EsOvino selects both the table and the column that holds the run.
        cn.Execute(e.EsOvino ? QStringLiteral("UPDATE V_MV_TROPA_STOCK SET NROREMITO = '' WHERE ID = ? AND "
                                              "LTRIM(RTRIM(NROREMITO)) = ?")
                             : QStringLiteral(
                                   "UPDATE V_MV_TROPA_CUARTEODESP SET IDCOMPROBANTE = '' WHERE ID = ? AND "
                                   "LTRIM(RTRIM(IDCOMPROBANTE)) = ?"),
                   {Valor(id), Valor(run)});
        tx.commit();
    } catch (const ErrorVB &err) {
        // A failed update returns before the list is touched, so the row stays on screen.
        Dialogos::MsgBox(primerError(err));
        return;
    }
    // The list without the row; the count keeps its value.
    e.ListVTropas.limpiar();
    e.ListVTropas.inicializar();
    // The remaining rows keep their order: with rows 0, 1 and 2 and row 1 selected, 0 and 2 are
    // added back and the old row 2 becomes row 1.
    for (int i = 0; i < filas.size(); ++i)
        if (i != filaSeleccionada)
            e.ListVTropas.agregar(filas[i]);
}

void ModificarUno(EstacionEmpaque &e)
{
    GrillaFlex &g = e.MSFlexGrid5;
    const int fila = g.Row();
    if (fila < 1 || fila >= g.Rows() || g.TextMatrix(fila, ColCajas::Id).trimmed().isEmpty())
        return;
    const QString articulo = g.TextMatrix(fila, ColCajas::Articulo);
    // The weight comes from the kilos field and not from the grid; article and notes come from the
    // row itself.
    const Moneda kilos = Moneda::desdeTexto(e.campo(Campo::Kilos).Text.trimmed());
    const QString textoKilos = Regional::textoDouble(kilos.aDouble());
    const qint64 id = ToziJix2::TextoAEntero(g.TextMatrix(fila, ColCajas::Id));
    if (id <= 0)
        return;
    // The first " - " ends the code, so "0012 - Asado - 5" yields "0012". A text without it stops
    // the call here, before either a change or a deletion.
    const qsizetype guion = articulo.indexOf(QStringLiteral(" - "), 0, Qt::CaseInsensitive);
    if (guion < 0)
        return;
    const QString codigo = ToziJix2::CodigoFormateado(articulo.left(guion), ToziJix2::AnchoCodigoArticulo);
    const QString notas = g.TextMatrix(fila, ColCajas::Observaciones);
    if (kilos == Moneda()) {
        if (!confirmaBorrado() ||
            !cambiaCaja(QStringLiteral("DELETE FROM V_MV_TROPA_EMPAQUE"), {}, id, "borrar"))
            return;
        // The row stays, so the rows below keep their positions. Its id "0" makes a later
        // ModificarUno or BorraCaja on it stop at the check for a positive id.
        g.setTextMatrix(fila, ColCajas::Id, QStringLiteral("0"));
        g.setTextMatrix(fila, ColCajas::Articulo, QString());
        g.setTextMatrix(fila, ColCajas::Kg, textoKilos);
        return;
    }
    if (!cambiaCaja(QStringLiteral("UPDATE V_MV_TROPA_EMPAQUE SET KG = ?, IDARTICULO = ?, OBSERVACIONES = ?"),
                    {Valor(kilos), Valor(codigo), Valor(notas)}, id, "modificar"))
        return;
    g.setTextMatrix(fila, ColCajas::Observaciones, notas.trimmed());
    g.setTextMatrix(fila, ColCajas::Kg, textoKilos);
}

void ReimprimeCaja(EstacionEmpaque &e)
{
    const GrillaFlex &g = e.MSFlexGrid5;
    const int fila = g.Row();
    // Read before ModificarUno, which can overwrite the id cell with "0". A current row outside
    // the grid gives 0.
    const qint64 id =
        fila >= 0 && fila < g.Rows() ? ToziJix2::TextoAEntero(g.TextMatrix(fila, ColCajas::Id)) : 0;
    ModificarUno(e);
    e.Imprimir(long(id));
}

void BorraCaja(EstacionEmpaque &e)
{
    GrillaFlex &g = e.MSFlexGrid5;
    const int fila = g.Row();
    if (fila < 1 || fila >= g.Rows())
        return;
    const qint64 id = ToziJix2::TextoAEntero(g.TextMatrix(fila, ColCajas::Id));
    // The id is checked first, so the operator is not asked about a row that has no box.
    if (id <= 0 || !confirmaBorrado())
        return;
    if (!cambiaCaja(QStringLiteral("DELETE FROM V_MV_TROPA_EMPAQUE"), {}, id, "borrar"))
        return;
    // The row is blanked rather than removed; ModificarUno later stops at its empty id cell.
    for (int c = 0; c < g.Cols(); ++c)
        g.setTextMatrix(fila, c, QString());
}

} // namespace Empaque
