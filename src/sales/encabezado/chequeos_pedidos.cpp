/*
 * Opens a stored order note ("NP") in the sales form and answers article and account checks for
 * documents made from other documents. ValidacionesNotasPedidos builds the note's key from the
 * header boxes, looks for documents applied to it, then loads it through the hooks of its
 * environment and leaves saving off if the note is already applied. The two article checks share
 * one lookup of stored lines but treat a missing article differently. SentenciaSQL1 only builds a
 * parameterised query; the caller runs it.
 */
#include "sales/encabezado/chequeos_pedidos.h"

#include "db/db_dll.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "sales/comun/ayudas_ventas.h"
#include "startup/carga_configuracion.h"

namespace Ventas {

namespace {

using AyudasVentas::CR;
using AyudasVentas::textoColumna;

// An unknown field gives an empty string. The test for a negative index must come before the cast
// to size_t, which would turn -1 into a huge subscript.
QString textoDeCampo(const EstadoVentas &f, const char *dataField)
{
    const int i = f.IndiceCampo(QLatin1String(dataField));
    return i < 0 ? QString() : f.txtfields[std::size_t(i)].Text;
}

// A number typed in a key box written with its zeros ("12" in eight: "00000012"); other text as it
// stands.
QString conCeros(const QString &texto, int ancho)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    // Empty, negative or non-numeric text fails the test and comes back untouched, spaces
    // included. A number wider than ancho keeps all its digits, because rightJustified does not
    // truncate by default.
    return ok && n >= 0 ? QString::number(n).rightJustified(ancho, u'0') : texto;
}

// Whether the article is a line of the stored document of that type and key.
bool esLineaDe(const QString &codigo, const char *tc, const QString &id, ADODB::Recordset &rs)
{
    DB_Dll &db = gDB_Dll();
    QString sql = QStringLiteral("SELECT * FROM V_MV_CPTEINSUMOS WHERE IDARTICULO = ? AND TC = ? AND "
                                 "IDCOMPROBANTE = ?");
    // The article code is brought to its stored width before the comparison, while id is bound as
    // received, so the caller must pass the complete key.
    db.AbrirRecordsetConParametros(
        sql, rs,
        {Valor(ToziJix2::CodigoFormateado(codigo.trimmed(), ToziJix2::AnchoCodigoArticulo)),
         Valor(QString::fromLatin1(tc)), Valor(id)});
    // The answer is taken before the recordset is closed, because Eof can only be read while it is
    // open. A query that did not open counts as "not a line".
    const bool hay = rs.State() == ADODB::adStateOpen && !rs.Eof();
    db.CierraRecordset(rs);
    return hay;
}

} // namespace

void ValidacionesNotasPedidos(EntornoNotaPedido &e, QString &Mensaje)
{
    EstadoVentas &f = e.f;
    DB_Dll &db = gDB_Dll();
    if (e.GrabarEnabled)
        e.GrabarEnabled(true);
    // Branch, number and letter are joined without separators to form the key: 1, 12 and A give
    // "0001", "00000012" and "A", hence "000100000012A".
    const QString S = conCeros(textoDeCampo(f, "SUCURSAL"), 4);
    const QString N = conCeros(textoDeCampo(f, "NUMERO"), 8);
    const QString L = textoDeCampo(f, "LETRA");

    bool aplicada = false;
    {
        ADODB::Recordset rs;
        QString sql =
            QStringLiteral("SELECT * FROM MV_APLICACION WHERE TCo_Origen = 'NP' AND Sucursal_Origen = "
                           "? AND NUMERO_ORIGEN = ? AND LETRA_ORIGEN = ? and TC<>'VJ' ORDER BY ID");
        db.AbrirRecordsetConParametros(sql, rs, {Valor(S), Valor(N), Valor(L)});
        if (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
            aplicada = true;
            Mensaje = QStringLiteral("La Nota de Pedido Ingresada, se encuentra afectada por los siguientes "
                                     "comprobantes : ");
            for (; !rs.Eof(); rs.MoveNext())
                Mensaje += CR + textoColumna(rs, "TC").trimmed() + u'-' + textoColumna(rs, "Sucursal") +
                           textoColumna(rs, "Numero") + textoColumna(rs, "Letra");
        }
        db.CierraRecordset(rs);
    }

    ADODB::Recordset nota;
    {
        QString sql = QStringLiteral("SELECT * FROM V_MV_CPTE WHERE IDCOMPROBANTE = ? AND TC = 'NP'");
        db.AbrirRecordsetConParametros(sql, nota, {Valor(S + N + L)});
    }
    // Without a stored note nothing is loaded: grids, header and flags stay as they were, and
    // saving stays enabled by the call at the top.
    if (nota.State() != ADODB::adStateOpen || nota.Eof()) {
        db.CierraRecordset(nota);
        return;
    }
    // Both values are copied out because the recordset is closed before the load, and the account
    // is needed after it.
    const QString cuenta = textoColumna(nota, "Cuenta").trimmed();
    const QString unidad = textoColumna(nota, "UNegocio");
    db.CierraRecordset(nota);

    if (aplicada) {
        Mensaje += CR + QStringLiteral("No se podrá modificar el comprobante solamente podrá visualizarlo.");
        Dialogos::MsgBox(Mensaje, vbQuestion + vbYesNo, QStringLiteral("Aviso al Operador"));
        if (e.GrabarEnabled)
            e.GrabarEnabled(false);
    }
    // A note stored without a business unit leaves the user's as it is.
    if (!unidad.trimmed().isEmpty())
        ModGlobal::gUnidadNegocio = unidad;

    // This hook runs before the load, so whatever it resets cannot wipe the lines the loader
    // brings.
    if (e.InicializaGrids)
        e.InicializaGrids();
    ClsCmnCptes::ArgumentosCarga a;
    a.TC = f.FNTC();
    a.SucNroLetra = S + N + L;
    a.IdComplemento = QStringLiteral("0");
    a.MSFlexGrid1 = e.MSFlexGrid1;
    a.MSFlexGrid2 = e.MSFlexGrid2;
    a.MSFlexGrid3 = e.MSFlexGrid3;
    a.Inicializar = true;
    // This flag travels both ways: the loader receives the form's value and may change it, and the
    // result is stored back after the call.
    a.esModificacion = f.mModificacionPedidos;
    if (e.AsignarDatosComprobante) {
        e.AsignarDatosComprobante(a);
    } else {
        ClsCmnCptes cmn;
        cmn.AsignarDatosComprobante(a);
    }
    f.mModificacionPedidos = a.esModificacion;

    const int iCuenta = f.IndiceCampo(QStringLiteral("CUENTA"));
    if (iCuenta >= 0) {
        // The text is stored first because the validation hook receives only the field's index.
        f.txtfields[std::size_t(iCuenta)].Text = cuenta;
        if (f.seams.CampoValida)
            f.seams.CampoValida(iCuenta);
    }
    e.mEncabezadoBloqueado = true;
    e.mCargaDesdePendientes = false;
    if (e.DetalleOn)
        e.DetalleOn(true);
    // Repeated at the end because the load and the hooks run after the first switch-off; an
    // applied note must finish with saving disabled whatever they did.
    if (aplicada && e.GrabarEnabled)
        e.GrabarEnabled(false);
}

bool ValidaArticulosRemito(const QString &Campo, const QString &AP_SucNroLetra, QString &Mensaje,
                           ADODB::Recordset &LrcsRemitos)
{
    if (esLineaDe(Campo, "RM", AP_SucNroLetra, LrcsRemitos))
        return true;
    // Mensaje is written only on refusal, so on success the caller's earlier text survives.
    Mensaje = QStringLiteral("En la facturación de Remitos no puede incluir artículos que no se hayan "
                             "informado en el Remito original");
    return false;
}

bool ValidaArticulosPedido(const QString &Campo, const QString &AP_Sucursal, const QString &AP_Numero,
                           const QString &AP_Letra, ADODB::Recordset &LrcsPedido)
{
    // The three parts are joined as they come, so they must already carry their leading zeros. An
    // article outside the order is not refused outright: the operator decides, and only Yes
    // accepts it.
    if (esLineaDe(Campo, "NP", AP_Sucursal + AP_Numero + AP_Letra, LrcsPedido))
        return true;
    return Dialogos::MsgBox(
               QStringLiteral("El Articulo que esta introduciendo no existe en el pedido, es esto correcto?"),
               vbQuestion + vbYesNo, QStringLiteral("Facturación de Notas de Pedido")) == vbYes;
}

std::optional<bool> HabilitaReposicion(const QString &FNTC, const QString &Cuenta,
                                       const QString &CuentaCtroDist)
{
    // For other document types there is no answer at all, which the caller must tell apart from
    // false, the answer for an order note of another account.
    if (FNTC.trimmed().compare(QLatin1String("NP"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return Cuenta.trimmed().compare(CuentaCtroDist.trimmed(), Qt::CaseInsensitive) == 0;
}

ADODB::Sentencia SentenciaSQL1(const QString &Articulo, const QString &UnidadNegocio, const QDate &Hoy)
{
    // The range is half open, from midnight of Hoy up to but excluding the next midnight, so a
    // note dated 23:59 today enters and one at 00:00 tomorrow does not.
    const auto dia = [](const QDate &d) { return Valor(QDateTime(d, QTime(0, 0))); };
    // The values are bound by position: from, to, business unit, article. Moving a condition in
    // the text means moving its value too. The join gives one row per matching line, so a note
    // with the article on two lines appears twice.
    return {
        QStringLiteral(" SELECT V_MV_CPTEINSUMOS.id,V_MV_CPTE.IDCOMPROBANTE , V_MV_CPTEINSUMOS.Cantidad FROM "
                       " V_MV_CPTE INNER JOIN V_MV_CPTEINSUMOS ON "
                       " V_MV_CPTE.TC=V_MV_CPTEINSUMOS.TC AND"
                       " V_MV_CPTE.IDCOMPROBANTE=V_MV_CPTEINSUMOS.IDCOMPROBANTE WHERE "
                       " V_MV_CPTE.TC='NP' AND V_MV_CPTE.FECHAPREPARACION IS NULL "
                       " AND V_MV_CPTE.FECHA>= ? AND V_MV_CPTE.FECHA< ?"
                       " AND V_MV_CPTE.ANULADA=0"
                       " AND V_MV_CPTE.FINALIZADA=0"
                       " AND V_MV_CPTE.UNEGOCIO= ?"
                       " AND V_MV_CPTEINSUMOS.IDARTICULO= ? "),
        {dia(Hoy), dia(Hoy.addDays(1)),
         Valor(ToziJix2::CodigoFormateado(UnidadNegocio, ToziJix2::AnchoCodigo)),
         Valor(ToziJix2::CodigoFormateado(Articulo, ToziJix2::AnchoCodigoArticulo))}};
}

} // namespace Ventas
