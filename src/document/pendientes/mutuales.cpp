// The mutual-aid plan vouchers of a sales document: their load as other-concepts lines and their
// marking at save.

#include "document/pendientes/mutuales.h"

#include "db/condicion.h"
#include "document/cargador/modglobal_busquedas.h"
#include "document/grilla/area_lineas.h"
#include "document/grilla/columnas_grilla.h"
#include "document/pendientes/carga_pendiente.h"
#include "lookup/lib_clscons3.h"
#include "platform/ado/ado.h"
#include "platform/moneda.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"
#include "util/errores.h"
#include "util/formato.h"

#include <optional>
#include <QCoreApplication>
#include <set>

namespace Mutuales {

namespace {

const QString RutinaCargaMutuales = QStringLiteral("CargarMutuales");

// The whole number a key holds; none for anything else.
std::optional<qint64> claveMutual(const QString &texto)
{
    // Blanks around the key are accepted; an empty text, "12.5" or a number beyond 64 bits gives
    // no key.
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// A column that the view lacks reads as Null, so the caller treats it like an empty value instead
// of failing on the field's name.
Valor valorMutual(ADODB::Recordset &rs, const char *campo)
{
    const int i = rs.indiceCampo(QString::fromLatin1(campo));
    return i < 0 ? Valor::Null() : rs.Fields(i).Value();
}

// Case is ignored but blanks are not: "MUTUAL" matches, " Mutual" does not. The load and the save
// share this test, so both recognise the same lines.
bool esMarcaMutual(const QString &clase)
{
    return clase.compare(MarcaMutual, Qt::CaseInsensitive) == 0;
}

bool esLineaMutual(const GrillaFlex &g, int fila)
{
    return esMarcaMutual(g.TextMatrix(fila, ColOtroConcepto::Clase));
}

// Whether a line of the grid already holds that voucher.
bool yaCargado(const GrillaFlex &g, qint64 clave)
{
    // Row 0 holds the headings. A marked line whose key cell cannot be read compares as no key and
    // so matches no voucher.
    for (int f = 1; f < g.Rows(); ++f)
        if (esLineaMutual(g, f) && claveMutual(g.TextMatrix(f, ColOtroConcepto::Libre)) == clave)
            return true;
    return false;
}

// The configured account as the chart holds it, its own code for an optional one; none when the
// chart lacks it.
std::optional<QString> cuentaDelPlan(const QString &cuenta)
{
    // The first pass looks the text up as an account code, the second as an optional code, so a
    // real code wins when both exist. Each pass has its own recordset, closed whether or not the
    // account was found.
    for (const bool porOpcional : {false, true}) {
        ADODB::Recordset rs;
        if (ModGlobal::ExisteCuenta(cuenta, rs, true, porOpcional)) {
            const QString codigo = rs.Fields(QStringLiteral("Codigo")).Value().textoNoNulo().trimmed();
            gDB_Dll().CierraRecordset(rs);
            return codigo;
        }
        gDB_Dll().CierraRecordset(rs);
    }
    return std::nullopt;
}

void avisoMutual(const QString &texto, const QString &titulo)
{
    Dialogos::MsgBox(texto, vbInformation, titulo);
}

} // namespace

// Resolves the configured account first, lets the operator tick vouchers, then reads each ticked
// one again by key and writes its line. Stopping half way keeps the lines already written.
void CargarMutuales(AnfitrionCargaPendiente &forma)
{
    ModGlobal::Trampa t(RutinaCargaMutuales);
    QString cuenta = ModGlobal::Cfg(QStringLiteral("CuentaMutuales")).trimmed();
    if (cuenta.isEmpty()) {
        avisoMutual(
            QStringLiteral("Debe configurar la cuenta para Mutuales a Facturar desde configuración del "
                           "sistema"),
            QStringLiteral("Aviso al Usuario"));
        return;
    }
    std::optional<QString> codigo;
    // A step that does not succeed ends the load before the operator is shown any voucher.
    if (!t.paso([&] { codigo = cuentaDelPlan(cuenta); }))
        return;
    if (!codigo) {
        avisoMutual(QStringLiteral("La cuenta configurada ") + cuenta +
                        QStringLiteral(" no existe. Debe configurar correctamente la cuenta para Mutuales a "
                                       "Facturar desde configuración del sistema"),
                    QStringLiteral("Aviso al Usuario"));
        return;
    }
    // From here on the chart's own code is used, in the account cell and in the detail text, even
    // if the setting holds an optional code.
    cuenta = *codigo;

    // The customer's vouchers not invoiced yet, with check boxes.
    Lib_ClsCons3 &consulta = gLib_ClsCons3();
    // The query object is shared, so the returned field and the check boxes are set before each
    // search. The loop below relies on getting the Id of each ticked row.
    consulta.CampoDevuelto = QStringLiteral("Id");
    consulta.Checks = true;
    forma.MuestraOtrosConceptos();
    RefColeccion ninguna;
    QString busqueda;
    QString condicion = QStringLiteral(" ((FACTURA IS NULL OR FACTURA='') AND CUENTA=?) ");
    // The single bound value answers the single ? of the condition; the two must change together.
    consulta.Parametros = {Condicion::Ligado(Valor(forma.Campo(QStringLiteral("CUENTA"))))};
    consulta.ConsultaSearch(QStringLiteral("V_MV_MUTUALES"), ninguna, QString(), busqueda, condicion);
    if (!consulta.Valores || consulta.Valores->isEmpty())
        return;
    // A copy of the ticked keys, because the events processed in the loop may let other code use
    // the shared query object while the loop is still walking them.
    const QList<Valor> valores = *consulta.Valores;

    GrillaFlex &g = forma.Lineas().MSFlexGrid3;
    const QString condicionIva = forma.Campo(QStringLiteral("condicioniva")).trimmed();
    // The divisor takes the VAT out of an amount that includes it. With rates of 21 and 10.5,
    // conditions "2" and "6" give 1.315 and the others 1.21.
    const double divisor = condicionIva == u"2" || condicionIva == u"6"
                               ? (forma.PorcIVA() + forma.PorcIVARec()) / 100 + 1
                               : forma.PorcIVA() / 100 + 1;
    for (const Valor &v : valores) {
        QCoreApplication::processEvents();
        const QString texto = v.textoNoNulo().trimmed();
        // A blank key means that the query's configuration does not return the Id, which would
        // hold for the other rows too, so the whole load ends instead of skipping one voucher.
        if (texto.isEmpty()) {
            avisoMutual(
                QStringLiteral("Debe incluir en la configuración de consultas el campo Id para la tabla "
                               "Mutuales"),
                QStringLiteral("Atención"));
            return;
        }
        const std::optional<qint64> clave = claveMutual(texto);
        // As lines are written during this loop, the same test also drops a key ticked twice.
        if (!clave || yaCargado(g, *clave))
            continue; // no voucher has that key, or its line is in the grid already
        ADODB::Recordset rs;
        bool hay = false;
        if (!t.paso([&] {
                QString sql = QStringLiteral("SELECT * FROM V_MV_MUTUALES WHERE ID = ?");
                gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(*clave)});
                hay = rs.State() == ADODB::adStateOpen && !rs.Eof();
            }))
            return;
        // The voucher may have gone between the search and this read; it is passed over without a
        // message.
        if (!hay) {
            gDB_Dll().CierraRecordset(rs);
            continue;
        }
        // A missing amount is refused, while an amount of 0 still gets its line.
        const Valor importe = valorMutual(rs, "Importe");
        if (importe.esNull() || importe.esEmpty()) {
            avisoMutual(QStringLiteral("El vale de mutual ") + QString::number(*clave) +
                            QStringLiteral(" no tiene importe: no se carga."),
                        QStringLiteral("Atención"));
            gDB_Dll().CierraRecordset(rs);
            continue;
        }
        // The last row is taken while its account cell is blank, otherwise a row is added. The
        // account written below is thus what makes the next voucher go to a new row.
        int fila = g.Rows() - 1;
        if (!g.TextMatrix(fila, ColOtroConcepto::Cuenta).trimmed().isEmpty()) {
            g.setRows(g.Rows() + 1);
            fila = g.Rows() - 1;
        }
        g.setTextMatrix(fila, ColOtroConcepto::Libre, QString::number(*clave));
        g.setTextMatrix(fila, ColOtroConcepto::Clase, MarcaMutual);
        g.setTextMatrix(fila, ColOtroConcepto::Cuenta, cuenta);
        g.setTextMatrix(fila, ColOtroConcepto::Detalle,
                        u'(' + cuenta + QStringLiteral(") ") + valorMutual(rs, "IdMutual").textoNoNulo() +
                            u' ' + valorMutual(rs, "observaciones").textoNoNulo());
        const Moneda bruto = Moneda::desdeDouble(importe.CDbl());
        // A voucher of 1210 with a divisor of 1.21 gives 1000 here. The result is rounded to
        // Moneda's precision, while the full amount below takes the system's format.
        g.setTextMatrix(fila, ColOtroConcepto::ImporteSinIVA,
                        Moneda::desdeDouble(bruto.aDouble() / divisor).texto());
        g.setTextMatrix(fila, ColOtroConcepto::Importe, ModGlobal::FmtMoneda(Valor(bruto), -1, false, 0));
        gDB_Dll().CierraRecordset(rs);
    }
}

// Builds the marking statement and, inside a transaction, checks that it may run; it does not
// write the vouchers itself. The caller has to look at Rechazo before it uses the result, since a
// refusal also returns an empty statement.
ADODB::Sentencia ActualizaMutualesFacturadas(const QList<LineaOtroConcepto> &Lineas,
                                             const QString &IdComprobante, bool &FacturaMutuales,
                                             QString &Rechazo, DB_Dll &db)
{
    // The set keeps each key once; the two lists beside it grow together, so the placeholders and
    // their values stay in the same number and order.
    std::set<qint64> claves;
    QStringList condiciones;
    QList<Valor> valoresClaves;
    for (const LineaOtroConcepto &l : Lineas) {
        QCoreApplication::processEvents();
        if (!esMarcaMutual(l.clase))
            continue;
        // A marked line without a readable key refuses the save, as its voucher could not be
        // marked. FacturaMutuales is still untouched at this point.
        const std::optional<qint64> clave = claveMutual(l.libre);
        if (!clave) {
            Rechazo = QStringLiteral("La línea ") + QString::number(l.fila) +
                      QStringLiteral(" de mutuales no indica un vale válido.");
            return {};
        }
        // Lines with keys 12, 7 and 12 give two conditions, with the values 12 and 7.
        if (claves.insert(*clave).second) {
            condiciones << QStringLiteral("ID =?");
            valoresClaves << Valor(std::int64_t(*clave));
        }
    }
    if (claves.empty())
        return {};
    // Set before the checks below, so it is also true when they refuse the save.
    FacturaMutuales = true;

    // Inside the save's transaction the vouchers are read under their lock, held to its end: a
    // second station marking them waits here and then finds them invoiced.
    ADODB::Connection &cn = db.gCnn();
    // Outside a transaction a lock could not be held until the save, so the statement is returned
    // without the check.
    if (cn.State() == ADODB::adStateOpen && cn.nivelTransaccion() > 0) {
        // The lock comes before the read; taken after it, another station could mark a voucher
        // between the two.
        cn.bloquearClave(QStringLiteral("V_MV_MUTUALES"), true);
        QStringList marcas;
        QList<Valor> valores;
        for (const qint64 c : claves) {
            marcas << QStringLiteral("?");
            valores << Valor(c);
        }
        QString sql = QStringLiteral("SELECT ID, FACTURA FROM V_MV_MUTUALES WHERE ID IN (") +
                      marcas.join(u',') + QStringLiteral(") ORDER BY ID");
        ADODB::Recordset rs;
        db.AbrirRecordsetConParametros(sql, rs, valores);
        // Rechazo stays empty on this path, so an empty statement with FacturaMutuales set does
        // not mean that there was nothing to mark.
        if (rs.State() != ADODB::adStateOpen)
            return {}; // the read's failure, kept by the data layer, stops the save
        std::set<qint64> halladas;
        for (; !rs.Eof(); rs.MoveNext()) {
            const qint64 id = rs.Fields(0).Value().textoNoNulo().trimmed().toLongLong();
            halladas.insert(id);
            const QString factura = rs.Fields(1).Value().textoNoNulo().trimmed();
            // A voucher already marked with this same document passes, so saving the document
            // again is not refused.
            if (!factura.isEmpty() && factura != IdComprobante.trimmed()) {
                Rechazo = QStringLiteral("El vale de mutual ") + QString::number(id) +
                          QStringLiteral(" ya fue facturado en el comprobante ") + factura +
                          QStringLiteral(". El comprobante no se grabó.");
                db.CierraRecordset(rs);
                return {};
            }
        }
        db.CierraRecordset(rs);
        // The read returns no row for a deleted voucher, so its absence shows only by comparing
        // the keys asked for with those found.
        for (const qint64 c : claves)
            if (!halladas.count(c)) {
                Rechazo = QStringLiteral("El vale de mutual ") + QString::number(c) +
                          QStringLiteral(" ya no existe. El comprobante no se grabó.");
                return {};
            }
    }
    // The document's identifier goes first because its ? stands in the SET, ahead of the keys'
    // conditions.
    return {QStringLiteral("UPDATE V_MV_MUTUALES SET FACTURA=?  where ") +
                condiciones.join(QStringLiteral(" or ")),
            QList<Valor>{Valor(IdComprobante)} + valoresClaves};
}

} // namespace Mutuales
