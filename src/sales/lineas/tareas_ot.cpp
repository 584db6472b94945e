/*
 * Loads work-order tasks and pending orders into the other-concepts grid, and later builds the SQL
 * script that marks them as invoiced. The two phases share no variables: the 17-character key
 * written to the Libre column at load is what the save functions cut up again to find the task or
 * order. The loads write straight to the grid, while the two Actualiza functions only return
 * statements for the caller to run. Changing the key's layout therefore means changing
 * ClaveTareaOT and claveDeLinea together.
 */
#include "sales/lineas/tareas_ot.h"

#include "db/cierre_recordset.h"
#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/lineas/bonos_recepcionados.h"
#include "util/soporte.h"

#include <optional>

namespace Ventas {

namespace {

namespace O = ColOtroConcepto;
using AyudasVentas::textoColumna;

// Nulls are replaced before the type test, and a text value goes through TextoANumero instead of
// CDbl.
double numeroColumnaTareas(ADODB::Recordset &rs, const char *nombre)
{
    const Valor v = ToziJix2::ValorNoNulo(rs.Fields(QLatin1String(nombre)).Value());
    return v.esTexto() ? ToziJix2::TextoANumero(v.texto()) : v.CDbl();
}

bool esNuloTareas(ADODB::Recordset &rs, const char *nombre)
{
    return rs.Fields(QLatin1String(nombre)).Value().esNull();
}

// A line at the end of the grid.
int filaNuevaTareas(GrillaFlex &g)
{
    // Row indexes start at 0, so a grid of 5 rows grows to 6 and the new line is row 5.
    g.setRows(g.Rows() + 1);
    return g.Rows() - 1;
}

// The key of a loaded line: its code (4) and order (13), read by position; lines shorter than 17
// characters (blanks at the end aside), or without a description, carry none. A code of blanks
// before its digits stays in place.
struct ClaveLinea {
    QString T, O;
};
// Takes the key by value because it is shortened in place. An empty result tells the save
// functions to pass over the line, as with concepts typed by hand without a key.
std::optional<ClaveLinea> claveDeLinea(const QString &detalle, QString clave)
{
    if (detalle.trimmed().isEmpty())
        return std::nullopt;
    // Only the end is stripped: removing leading blanks would shift the fixed positions read
    // below.
    while (!clave.isEmpty() && clave.back().isSpace())
        clave.chop(1);
    if (clave.size() < 17)
        return std::nullopt;
    // "OT  000100000045A" gives T = "OT  " and O = "000100000045A"; anything after position 17 is
    // ignored.
    return ClaveLinea{clave.mid(0, 4), clave.mid(4, 13)};
}

// The code keeps its padding in the key, so it is trimmed before comparing.
bool esLineaDeOrden(const ClaveLinea &c)
{
    return c.T.trimmed().compare(QLatin1String("OT"), Qt::CaseInsensitive) == 0;
}

void cargaTareas(EntornoTareasOT &e, GrillaFlex &g)
{
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    QString sql =
        QStringLiteral("SELECT * FROM VT_TAREASAFACTURAR WHERE CUENTA=? ORDER BY IDCOMPROBANTE, ID");
    db.AbrirRecordsetConParametros(sql, rs, {Valor(e.Cuenta.trimmed())});
    if (rs.State() != ADODB::adStateOpen || rs.Eof()) {
        db.CierraRecordset(rs);
        return;
    }
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString clave = ClaveTareaOT(textoColumna(rs, "IDTAREA"), textoColumna(rs, "IdComprobante"));
        // The check reads the grid as it stands, so it also catches a key repeated within this
        // same result, not just rows from an earlier load.
        if (IdBonoCargado(g, clave))
            continue;
        const double horas = numeroColumnaTareas(rs, "Horas");
        const double valorHora = numeroColumnaTareas(rs, "valorHora_S_Iva");
        const int r = filaNuevaTareas(g);
        g.setTextMatrix(r, O::Detalle, textoColumna(rs, "Descripcion"));
        // Horas is divided by 60, so it counts minutes: 90 at an hourly value of 1000 gives 1500.
        // With zero or less, the hourly value itself becomes the amount.
        g.setNumero(r, O::ImporteSinIVA, horas <= 0 ? valorHora : horas / 60 * valorHora);
        g.setTextMatrix(r, O::Libre, clave);
    }
    db.CierraRecordset(rs);
    if (e.SSTab1)
        e.SSTab1(2);
}

void cargaOrdenes(EntornoTareasOT &e, GrillaFlex &g)
{
    // Both limits are checked before any query is opened, so an unreadable date leaves the grid
    // and the selected tab untouched.
    const std::optional<QDateTime> desde = Regional::leerFecha(e.OtFhIDesde.trimmed());
    const std::optional<QDateTime> hasta = Regional::leerFecha(e.OtFhIHasta.trimmed());
    if (!desde || !hasta)
        return;
    QList<Valor> valores{Valor(e.Cuenta.trimmed())};
    QString sql = QStringLiteral("SELECT * FROM V_OT_Pendientes WHERE CUENTA=?");
    const QString sucursal = e.SucursalCuenta.trimmed();
    // A blank branch adds no filter, so the account's orders of every branch qualify.
    if (!sucursal.isEmpty()) {
        bool ok = false;
        const int n = sucursal.toInt(&ok);
        if (!ok)
            return;
        sql += QStringLiteral(" and SucursalCuenta = ?");
        // Parameters are bound by position: values must be appended in the order their
        // placeholders enter the SQL, here account, branch, then the two dates.
        valores << Valor(n);
    }
    // The last day counts whole, whatever time an order's start carries.
    sql += QStringLiteral("  and (fechaestinicio >= ? and FechaEstInicio < ?) ORDER BY IDCOMPROBANTE");
    // For a range from the 3rd to the 5th the limits are midnight of the 3rd and midnight of the
    // 6th: an order starting at 18:00 on the 5th is in, one at 00:00 on the 6th is out.
    valores << Valor(QDateTime(desde->date(), QTime(0, 0)))
            << Valor(QDateTime(hasta->date().addDays(1), QTime(0, 0)));
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(sql, rs, valores);
    if (rs.State() != ADODB::adStateOpen || rs.Eof()) {
        db.CierraRecordset(rs);
        return;
    }
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString id = textoColumna(rs, "IdComprobante");
        const QString clave = ClaveTareaOT(textoColumna(rs, "TC"), id);
        const double importe = numeroColumnaTareas(rs, "Importe_S_IVA");
        if (IdBonoCargado(g, clave) || importe == 0)
            continue;
        // The description falls back from the fixed concept to the order's comments, then its
        // observations, then its number. It must not end up blank, because claveDeLinea rejects
        // lines without one and the order would not be linked at save.
        QString detalle = e.ConceptoFijo.trimmed();
        if (detalle.isEmpty() && !esNuloTareas(rs, "comentarios"))
            detalle = textoColumna(rs, "comentarios").trimmed();
        if (detalle.isEmpty() && !esNuloTareas(rs, "observaciones"))
            detalle = textoColumna(rs, "observaciones").trimmed();
        if (detalle.isEmpty())
            detalle = QStringLiteral(" OT ") + id;
        const int r = filaNuevaTareas(g);
        g.setTextMatrix(r, O::Detalle, detalle);
        g.setNumero(r, O::ImporteSinIVA, importe);
        g.setTextMatrix(r, O::Libre, clave);
    }
    db.CierraRecordset(rs);
    if (e.SSTab1)
        e.SSTab1(2);
}

} // namespace

QString ClaveTareaOT(const QString &codigo, const QString &IdComprobante)
{
    return ToziJix2::AjustaLargo(codigo, 4) + ToziJix2::AjustaLargo(IdComprobante, 13);
}

void VerAutoFacturaAdicionales(EntornoTareasOT &e)
{
    if (!e.MSFlexGrid3)
        return;
    GrillaFlex &g = *e.MSFlexGrid3;
    // Tasks go in before orders, and the second load sees the rows of the first when it looks for
    // repeated keys.
    if (e.AutoFacturaAdicionales)
        cargaTareas(e, g);
    if (e.AutoFacturaAgregaOT)
        cargaOrdenes(e, g);
}

ADODB::Guion ActualizaTareasFacturadas(const QList<ConceptoVenta> &Conceptos, const QString &IdComprobante,
                                       bool Ambos)
{
    ADODB::Guion guion;
    for (const ConceptoVenta &linea : Conceptos) {
        const std::optional<ClaveLinea> c = claveDeLinea(linea.detalle, linea.libre);
        // With Ambos this test and the one in ActualizaOTFacturadas are exact opposites, so a
        // keyed line is handled by one function and not by both.
        if (!c || (Ambos && esLineaDeOrden(*c)))
            continue;
        guion << ADODB::Sentencia{
            QStringLiteral("UPDATE V_MV_CPTETAREAS SET NROFACTURA =? WHERE TC= 'OT' AND "
                           "IDCOMPROBANTE = ? AND IDTAREA = ?"),
            {Valor(IdComprobante), Valor(c->O), Valor(ToziJix2::CodigoFormateado(c->T, 4))}};
    }
    return guion;
}

ADODB::Guion ActualizaOTFacturadas(const QList<ConceptoVenta> &Conceptos, const QString &IdComprobante,
                                   const QString &Cuenta, const QString &FNTC, bool Ambos)
{
    ADODB::Guion guion;
    const QString N = IdComprobante;
    for (const ConceptoVenta &linea : Conceptos) {
        const std::optional<ClaveLinea> c = claveDeLinea(linea.detalle, linea.libre);
        if (!c || (Ambos && !esLineaDeOrden(*c)))
            continue;
        // The normalised type is used in all three statements, so the link, the finalised order
        // and the stamped tasks refer to the same document.
        const QString T = ToziJix2::CodigoTipoComprobante(c->T);
        const QString &orden = c->O;
        const Moneda importe = linea.importe;
        // Both identifiers are split as 4 + 8 + 1: "000100000045A" becomes branch "0001", number
        // "00000045" and letter "A". The whole identifiers are stored as well.
        guion << ADODB::Sentencia{
            QStringLiteral("INSERT INTO MV_APLICACION(CUENTA,TC,SUCURSAL,NUMERO,LETRA,TCO_ORIGEN, "
                           "SUCURSAL_ORIGEN, NUMERO_ORIGEN,LETRA_ORIGEN, IMPORTE, IDCOMPROBANTE, "
                           "IDCOMPROBANTE_ORIGEN)  VALUES (?,?,?,?,?,?,?,?,?,?,?,? )"),
            {Valor(Cuenta.trimmed()), Valor(ToziJix2::CodigoTipoComprobante(FNTC)), Valor(N.mid(0, 4)),
             Valor(N.mid(4, 8)), Valor(N.mid(12, 1)), Valor(T), Valor(orden.mid(0, 4)),
             Valor(orden.mid(4, 8)), Valor(orden.mid(12, 1)), Valor(importe), Valor(N), Valor(orden)}};
        guion << ADODB::Sentencia{
            QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 1 WHERE TC = ? AND IDCOMPROBANTE = ?"),
            {Valor(T), Valor(orden)}};
        guion << ADODB::Sentencia{
            QStringLiteral("UPDATE V_MV_CPTETAREAS SET NROFACTURA =? WHERE TC = ? AND IDCOMPROBANTE = ?"),
            {Valor(N), Valor(T), Valor(orden)}};
    }
    return guion;
}

QString SeleccionaTareasOT(const QString &TC, const QString &IdComprobante,
                           const std::function<QString(ADODB::Recordset &rs)> &Elegir)
{
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    QString sql = QStringLiteral("SELECT * FROM V_MV_CPTETAREAS WHERE TC=? AND IDCOMPROBANTE=? AND "
                                 "(NROFACTURA='' OR NROFACTURA IS NULL) ORDER BY ID");
    db.AbrirRecordsetConParametros(sql, rs, {Valor(TC.trimmed()), Valor(IdComprobante)});
    // Closes the recordset on both exits, so Elegir must finish with it before returning and not
    // keep the reference.
    CierreRecordset cierre(rs);
    if (rs.State() != ADODB::adStateOpen || rs.Eof() || !Elegir)
        return QString();
    return Elegir(rs);
}

} // namespace Ventas
