// Module ast: the reversing entry of a stored document and the VAT-book amounts of its customer line.

#include "document/contabilidad/ast_contraasiento.h"
#include "document/contabilidad/ast_registracion.h"

#include "db/fila_sql.h"
#include "platform/regional.h"
#include "platform/textos.h"
#include "platform/trampa.h"

#include <vector>

namespace {

// Builds, for a stored document, the script of bound statements that books the opposite entry, and
// separately reads the VAT amounts of its customer line. The entry's lines are first copied out of
// the database as name, type and value, so the reversal is written column by column without a
// fixed column list. Its reads and rows run as steps of an error trap, and a step that does not
// complete raises instead of leaving a partial script. The script is returned, not executed: the
// caller runs it in the transaction in which the entry number was taken.
const QString RutinaContraAsiento = QStringLiteral("GeneraContraAsiento");

// One column of a line as read: its name, the type the data layer reports and its value.
struct ColumnaLeida {
    QString nombre;
    int tipo = 0;
    Valor valor;
};
using LineaLeida = std::vector<ColumnaLeida>;

// Gives a pointer into the line itself, valid while that line is neither changed nor destroyed; a
// column the line lacks gives nullptr.
const ColumnaLeida *columnaDe(const LineaLeida &l, const char *nombre)
{
    for (const ColumnaLeida &c : l)
        if (Textos::igual(c.nombre, nombre))
            return &c;
    return nullptr;
}

// A missing column reads as empty text, so callers test for blank and need no null check.
QString textoDe(const LineaLeida &l, const char *nombre)
{
    const ColumnaLeida *c = columnaDe(l, nombre);
    return c ? c->valor.textoNoNulo() : QString();
}

ErrorVB errorContra(const QString &descripcion)
{
    return ErrorVB(5, descripcion, RutinaContraAsiento);
}

// A date as the column holds it: a date value, or a text that reads as one.
std::optional<QDateTime> fechaDe(const Valor &v)
{
    if (v.esFecha())
        return v.CDate();
    if (v.esTexto())
        return Regional::leerFecha(v.texto());
    return std::nullopt;
}

// A value as the type of its column takes it: a null as Null, dates as dates, flags as 1 or 0,
// amounts to four decimals, numbers as numbers, anything else as its text.
Valor valorPorTipo(int tipo, const Valor &v)
{
    // Tested before the types, so that a null in a date column stays null instead of being refused
    // as an invalid date.
    if (v.esNull())
        return Valor::Null();
    if (DB_Dll::adodate(tipo)) {
        const auto f = fechaDe(v);
        if (!f)
            throw errorContra(QStringLiteral("La fecha ") + v.textoNoNulo() +
                              QStringLiteral(" del asiento no es una fecha válida."));
        return Valor(*f);
    }
    if (DB_Dll::ADOBoolean(tipo))
        return Valor(v.CBool() ? 1 : 0);
    // Tested ahead of the general numeric case, so an amount is bound as Moneda. Text is parsed,
    // an empty value counts as 0 and anything else is converted.
    if (DB_Dll::ADOCurrency(tipo))
        return Valor(v.esTexto() ? ToziJix2::TextoAImporte(v.texto()) : v.esEmpty() ? Moneda() : v.CCur());
    // Text and empty values become a double; a value that is already a number passes unchanged, so
    // the integer entry number is not turned into a floating one.
    if (DB_Dll::ADONumeric(tipo))
        return v.esTexto() || v.esEmpty() ? Valor(v.CDbl()) : v;
    return Valor(v.textoNoNulo());
}

// Failed steps: inside a transaction nothing is asked (the save rolls back, then tells); outside it
// the data layer's dialog answers.
ModGlobal::TrampaErrores trampaContra(DB_Dll &db)
{
    ModGlobal::TrampaErrores t(RutinaContraAsiento, [&db](const ErrorVB &e, const std::optional<QString> &r) {
        ADODB::Connection &cn = db.gCnn();
        // The state is looked at first, so a closed connection counts as having no transaction and
        // goes to the dialog.
        if (cn.State() == ADODB::adStateOpen && cn.nivelTransaccion() > 0)
            return int(vbAbort);
        return int(db.TratamientoErrores(e, std::nullopt, r));
    });
    t.transaccionAbierta(db.gCnn());
    return t;
}

// Opens a bound read; one that did not open raises with the connection's error.
void abrirContra(DB_Dll &db, QString sql, ADODB::Recordset &rs, const QList<Valor> &valores)
{
    const auto falla = db.AbrirRecordsetConParametros(sql, rs, valores);
    if (rs.State() == ADODB::adStateOpen)
        return;
    if (falla)
        throw ErrorVB(falla->Number, falla->Description, RutinaContraAsiento);
    throw errorContra(QStringLiteral("No se pudo leer el asiento del comprobante."));
}

} // namespace

namespace ast {

// Statements enter the script in this order: one insert per line, the origin's update, the delete
// of the old application, the insert of the new one. A document without lines takes no entry
// number, and without Reaplica its script comes back empty.
ADODB::Guion GeneraContraAsiento(const QString &TC, const QString &Sucursal, const QString &Numero,
                                 const QString &Letra, const QString &TCContra, bool Reaplica,
                                 const QString &TCOrigen, const QString &CpteOrigen, DB_Dll &db)
{
    ModGlobal::TrampaErrores t = trampaContra(db);
    // Turns the trap's outcome into an exception: a step that failed or was abandoned raises the
    // last error under this routine's name, before any script is returned.
    const auto exigir = [&](const std::function<void()> &paso) {
        if (!t.paso(paso) || t.abandonada())
            throw ErrorVB(t.ultimoError().Number, t.ultimoError().Description, RutinaContraAsiento);
    };

    // The document's entry lines, in their order.
    std::vector<LineaLeida> lineas;
    exigir([&] {
        // A retry runs the step from its start; without this, lines read before the failure would
        // be held twice and reversed twice.
        lineas.clear();
        ADODB::Recordset rs;
        // SELECT * picks up whatever columns the table has, so a new column is copied without a
        // change here. The order matters beyond the copying: the first line gives account, amount
        // and origin, the last one the date for numbering.
        abrirContra(
            db,
            QStringLiteral("SELECT * FROM @ADMIN_MV_ASIENTOS WHERE TC = ? AND SUCURSAL = ? AND NUMERO = ? "
                           "AND LETRA = ? ORDER BY SECUENCIA"),
            rs, {Valor(TC), Valor(Sucursal), Valor(Numero), Valor(Letra)});
        for (; !rs.Eof(); rs.MoveNext()) {
            LineaLeida l;
            for (int i = 0; i < rs.FieldCount(); ++i) {
                const ADODB::Field f = rs.Fields(i);
                l.push_back({f.Name(), f.Type(), f.Value()});
            }
            lineas.push_back(std::move(l));
        }
        db.CierraRecordset(rs);
    });

    QString cuenta, tcOrigen, cpteOrigen;
    Moneda importe;
    ADODB::Guion script;
    // front() and back() are undefined on an empty vector, hence the guard around everything that
    // needs a line.
    if (!lineas.empty()) {
        const LineaLeida &primera = lineas.front();
        cuenta = textoDe(primera, "CabCuenta");
        if (cuenta.trimmed().isEmpty())
            cuenta = textoDe(primera, "Cuenta");
        if (const ColumnaLeida *c = columnaDe(primera, "Importe"); c && !c->valor.esNull())
            importe = c->valor.CCur();
        // This is the origin stored on the line being reversed. It is not the parameters TCOrigen
        // and CpteOrigen, spelled alike but for case, which go onto the new lines and into their
        // detail.
        cpteOrigen = textoDe(primera, "Cpte_Origen");
        tcOrigen = textoDe(primera, "Tc_Origen");

        // One new number for the whole reversal, from the last line's month, period and register type.
        std::int32_t numero = 0;
        exigir([&] {
            const LineaLeida &ultima = lineas.back();
            const ColumnaLeida *fecha = columnaDe(ultima, "Fecha");
            const std::optional<QDateTime> f = fecha ? fechaDe(fecha->valor) : std::nullopt;
            if (!f)
                throw errorContra(QStringLiteral("La fecha del asiento de ") + TC + u' ' + Sucursal + Numero +
                                  Letra + QStringLiteral(" no es una fecha válida."));
            const std::int32_t libre = ValidaTCRegistraciones(f->date().month(), textoDe(ultima, "Periodo"),
                                                              textoDe(ultima, "Tipo_Reg"), db);
            if (libre <= 0)
                throw errorContra(QStringLiteral("No se pudo numerar el contra asiento."));
            // Set once, before the loop, so that all lines share it: with 120 returned, each line
            // gets 122.
            numero = libre + 2;
        });

        const QString detalle = QStringLiteral("Contra Asiento: ") + TC + u' ' + Sucursal + Numero + Letra +
                                QStringLiteral(" (Generado por ") + TCOrigen + u' ' + CpteOrigen + u')';
        for (const LineaLeida &l : lineas) {
            exigir([&] {
                // The row is built afresh inside the step and joins the script as its last action,
                // so a step that fails midway and is retried leaves no half-built insert behind.
                FilaSql fila;
                for (const ColumnaLeida &c : l) {
                    const QString &n = c.nombre;
                    if (Textos::igual(n, "ID") || Textos::igual(n, "rowguid"))
                        continue; // the table's identity and row id are the database's own
                    Valor v = c.valor;
                    // The side is trimmed and compared without regard to case, so " d " turns into
                    // "H" just as "D" does.
                    if (Textos::igual(n, "DEBE-HABER"))
                        v = Valor(c.valor.textoNoNulo().trimmed().compare(u"D", Qt::CaseInsensitive) == 0
                                      ? QStringLiteral("H")
                                      : QStringLiteral("D"));
                    else if (Textos::igual(n, "TC"))
                        v = Valor(TCContra);
                    else if (Textos::igual(n, "SUCURSAL"))
                        v = Valor(Sucursal);
                    else if (Textos::igual(n, "NUMERO"))
                        v = Valor(Numero);
                    else if (Textos::igual(n, "LETRA"))
                        v = Valor(QStringLiteral("C"));
                    else if (Textos::igual(n, "DETALLE"))
                        v = Valor(detalle);
                    else if (Textos::igual(n, "NUMERO ASIENTO"))
                        v = Valor(numero);
                    else if (Textos::igual(n, "CONCILIADO"))
                        v = Valor(1);
                    else if (Textos::igual(n, "TC_ORIGEN") && !TCOrigen.isEmpty())
                        v = Valor(TCOrigen);
                    else if (Textos::igual(n, "CPTE_ORIGEN") && !CpteOrigen.isEmpty())
                        v = Valor(CpteOrigen);
                    // The brackets are required by names such as DEBE-HABER and NUMERO ASIENTO,
                    // which SQL Server does not accept bare. Replaced values pass through the
                    // conversion too, so they are bound by the column's type like the copied ones.
                    fila.valor(u'[' + n + u']', valorPorTipo(c.tipo, v));
                }
                script << fila.insercion(QStringLiteral("MV_ASIENTOS"));
            });
        }
    }

    // The origin document of a supplier-return note is open again.
    if (Textos::igual(TC.trimmed(), "NCPE") && !tcOrigen.trimmed().isEmpty()) {
        // The stored identifier is cut by position: "000200000034A" gives "0002", "00000034" and
        // "A". A shorter text gives empty pieces, not an error.
        script << ADODB::Sentencia{
            QStringLiteral("UPDATE MV_ASIENTOS SET ESTADO = 0 WHERE CUENTA = ? AND TC = ? "
                           "AND SUCURSAL = ? AND NUMERO = ? AND LETRA = ?"),
            {Valor(cuenta), Valor(tcOrigen), Valor(cpteOrigen.mid(0, 4)), Valor(cpteOrigen.mid(4, 8)),
             Valor(cpteOrigen.mid(12, 1))}};
    }

    if (Reaplica) {
        exigir([&] {
            ADODB::Recordset rs;
            abrirContra(
                db,
                QStringLiteral("SELECT TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, "
                               "IDCOMPROBANTE_ORIGEN FROM MV_APLICACION WHERE TC = ? AND SUCURSAL = ? AND "
                               "NUMERO = ? AND LETRA = ?"),
                rs, {Valor(TC), Valor(Sucursal), Valor(Numero), Valor(Letra)});
            if (!rs.Eof()) {
                QString origen = rs.Fields(QStringLiteral("IDCOMPROBANTE_ORIGEN")).Value().textoNoNulo();
                if (origen.trimmed().isEmpty())
                    origen = rs.Fields(QStringLiteral("SUCURSAL_ORIGEN")).Value().textoNoNulo() +
                             rs.Fields(QStringLiteral("NUMERO_ORIGEN")).Value().textoNoNulo() +
                             rs.Fields(QStringLiteral("LETRA_ORIGEN")).Value().textoNoNulo();
                // The document's own key together with its origin limits the delete to that
                // application; rows tying the document to another origin do not match.
                script << ADODB::Sentencia{
                    QStringLiteral("DELETE MV_APLICACION WHERE (TC = ? AND SUCURSAL = ? AND NUMERO = ? AND "
                                   "LETRA = ?) AND TCO_ORIGEN = ? AND IDCOMPROBANTE_ORIGEN = ?"),
                    {Valor(TC), Valor(Sucursal), Valor(Numero), Valor(Letra),
                     Valor(rs.Fields(QStringLiteral("TCO_ORIGEN")).Value().textoNoNulo()), Valor(origen)}};
            }
            db.CierraRecordset(rs);
        });
        // The document applied to its reversal, by both keys (its 13-character identifiers too).
        FilaSql aplicacion;
        aplicacion.valor("CUENTA", Valor(cuenta));
        aplicacion.valor("TC", Valor(TC));
        aplicacion.valor("IDCOMPROBANTE", Valor(Sucursal + Numero + Letra));
        aplicacion.valor("SUCURSAL", Valor(Sucursal));
        aplicacion.valor("NUMERO", Valor(Numero));
        aplicacion.valor("LETRA", Valor(Letra));
        aplicacion.valor("TCO_ORIGEN", Valor(TCContra));
        // Must spell the key given to the reversing lines above, where the letter is also set to
        // "C": for 0001, 00000012 and A the document is "000100000012A" and its reversal
        // "000100000012C".
        aplicacion.valor("IDCOMPROBANTE_ORIGEN", Valor(Sucursal + Numero + QStringLiteral("C")));
        aplicacion.valor("SUCURSAL_ORIGEN", Valor(Sucursal));
        aplicacion.valor("NUMERO_ORIGEN", Valor(Numero));
        aplicacion.valor("LETRA_ORIGEN", Valor(QStringLiteral("C")));
        aplicacion.valor("IMPORTE", Valor(importe));
        script << aplicacion.insercion(QStringLiteral("MV_APLICACION"));
    }
    return script;
}

bool ObtieneImportesLibroIVA(const QString &TC, const QString &Sucursal, const QString &Numero,
                             const QString &Letra, Moneda &ImpNetoGravado, Moneda &ImpTotal, Moneda &ImpIva,
                             DB_Dll &db)
{
    // Cleared before the read, so it is 0 even when the read raises; the other two outputs are
    // untouched until a row is found.
    ImpNetoGravado = Moneda();
    ADODB::Recordset rs;
    QString sql = QStringLiteral(
        "SELECT A.LIVA_IMPNETOGRAV, A.LIVA_TOTAL, A.LIVA_IMPIVA, A.LIVA_IMPIVA2 FROM MV_ASIENTOS A INNER "
        "JOIN "
        "MA_CUENTAS C ON A.CUENTA = C.CODIGO WHERE C.TIPOVISTA = 'CL' AND A.TC = ? AND A.SUCURSAL = ? AND "
        "A.NUMERO = ? AND A.LETRA = ? ORDER BY A.SECUENCIA");
    const auto falla = db.AbrirRecordsetConParametros(
        sql, rs, {Valor(TC.trimmed()), Valor(Sucursal.trimmed()), Valor(Numero), Valor(Letra)});
    if (rs.State() != ADODB::adStateOpen) {
        if (falla)
            throw ErrorVB(falla->Number, falla->Description, QStringLiteral("ObtieneImportesLibroIVA"));
        throw ErrorVB(3704, QStringLiteral("No se pudo leer el asiento del comprobante."),
                      QStringLiteral("ObtieneImportesLibroIVA"));
    }
    if (rs.Eof()) {
        db.CierraRecordset(rs);
        return false;
    }
    // Reads the current row, so it must be used before the recordset is closed.
    const auto importe = [&](const char *campo) {
        const Valor v = rs.Fields(QLatin1String(campo)).Value();
        return v.esNull() ? Moneda() : v.CCur();
    };
    ImpNetoGravado = importe("LIVA_IMPNETOGRAV");
    ImpTotal = importe("LIVA_TOTAL");
    // Each part is checked for null by itself, so 21.00 plus a null second amount gives 21.00.
    ImpIva = importe("LIVA_IMPIVA") + importe("LIVA_IMPIVA2");
    db.CierraRecordset(rs);
    return true;
}

} // namespace ast
