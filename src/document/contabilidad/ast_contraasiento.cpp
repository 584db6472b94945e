// Module ast: the reversing entry of a stored document and the VAT-book amounts of its customer line.

#include "document/contabilidad/ast_contraasiento.h"
#include "document/contabilidad/ast_registracion.h"

#include "platform/regional.h"
#include "platform/trampa.h"

#include <vector>

namespace {

const QString RutinaContraAsiento = QStringLiteral("GeneraContraAsiento");
const QString SaltoContra = QStringLiteral("\r\n");

bool igualContra(const QString &a, const char *b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// One column of a line as read: its name, the type the data layer reports and its value.
struct ColumnaLeida {
    QString nombre;
    int tipo = 0;
    Valor valor;
};
using LineaLeida = std::vector<ColumnaLeida>;

const ColumnaLeida *columnaDe(const LineaLeida &l, const char *nombre)
{
    for (const ColumnaLeida &c : l)
        if (igualContra(c.nombre, nombre))
            return &c;
    return nullptr;
}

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

// A value written by the type of its column: a null as NULL, texts quoted, dates as date literals,
// flags as 1 or 0, numbers bare (amounts to four decimals).
QString literalPorTipo(int tipo, const Valor &v)
{
    if (v.esNull())
        return QStringLiteral("NULL");
    if (DB_Dll::adodate(tipo)) {
        const auto f = fechaDe(v);
        if (!f)
            throw errorContra(QStringLiteral("La fecha ") + v.textoNoNulo() +
                              QStringLiteral(" del asiento no es una fecha válida."));
        return DB_Dll::SQLValue(Valor(*f));
    }
    if (DB_Dll::ADOBoolean(tipo))
        return v.CBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (DB_Dll::ADOCurrency(tipo))
        return DB_Dll::SQLValue(v, QStringLiteral("@"));
    if (DB_Dll::ADONumeric(tipo))
        return DB_Dll::SQLValue(v.esTexto() || v.esEmpty() ? Valor(v.CDbl()) : v, QString());
    return DB_Dll::SQLValue(Valor(v.textoNoNulo()));
}

// Failed steps: inside a transaction nothing is asked (the save rolls back, then tells); outside it
// the data layer's dialog answers.
ModGlobal::TrampaErrores trampaContra(DB_Dll &db)
{
    ModGlobal::TrampaErrores t(RutinaContraAsiento, [&db](const ErrorVB &e, const std::optional<QString> &r) {
        ADODB::Connection &cn = db.gCnn();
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
    db.AbrirRecordsetConParametros(sql, rs, valores);
    if (rs.State() == ADODB::adStateOpen)
        return;
    ADODB::ErrorsCollection &errores = db.gCnn().Errors();
    if (errores.Count() > 0)
        throw ErrorVB(errores.Item(0).Number, errores.Item(0).Description, RutinaContraAsiento);
    throw errorContra(QStringLiteral("No se pudo leer el asiento del comprobante."));
}

} // namespace

namespace ast {

QString GeneraContraAsiento(const QString &TC, const QString &Sucursal, const QString &Numero,
                            const QString &Letra, const QString &TCContra, bool Reaplica,
                            const QString &TCOrigen, const QString &CpteOrigen, DB_Dll &db)
{
    ModGlobal::TrampaErrores t = trampaContra(db);
    const auto exigir = [&](const std::function<void()> &paso) {
        if (!t.paso(paso) || t.abandonada())
            throw ErrorVB(t.ultimoError().Number, t.ultimoError().Description, RutinaContraAsiento);
    };

    // The document's entry lines, in their order.
    std::vector<LineaLeida> lineas;
    exigir([&] {
        lineas.clear();
        ADODB::Recordset rs;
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
    QStringList script;
    if (!lineas.empty()) {
        const LineaLeida &primera = lineas.front();
        cuenta = textoDe(primera, "CabCuenta");
        if (cuenta.trimmed().isEmpty())
            cuenta = textoDe(primera, "Cuenta");
        if (const ColumnaLeida *c = columnaDe(primera, "Importe"); c && !c->valor.esNull())
            importe = c->valor.CCur();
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
            numero = libre + 2;
        });

        const QString detalle = QStringLiteral("Contra Asiento: ") + TC + u' ' + Sucursal + Numero + Letra +
                                QStringLiteral(" (Generado por ") + TCOrigen + u' ' + CpteOrigen + u')';
        for (const LineaLeida &l : lineas) {
            exigir([&] {
                QStringList nombres, valores;
                for (const ColumnaLeida &c : l) {
                    const QString &n = c.nombre;
                    if (igualContra(n, "ID") || igualContra(n, "rowguid"))
                        continue; // the table's identity and row id are the database's own
                    Valor v = c.valor;
                    if (igualContra(n, "DEBE-HABER"))
                        v = Valor(c.valor.textoNoNulo().trimmed().compare(u"D", Qt::CaseInsensitive) == 0
                                      ? QStringLiteral("H")
                                      : QStringLiteral("D"));
                    else if (igualContra(n, "TC"))
                        v = Valor(TCContra);
                    else if (igualContra(n, "SUCURSAL"))
                        v = Valor(Sucursal);
                    else if (igualContra(n, "NUMERO"))
                        v = Valor(Numero);
                    else if (igualContra(n, "LETRA"))
                        v = Valor(QStringLiteral("C"));
                    else if (igualContra(n, "DETALLE"))
                        v = Valor(detalle);
                    else if (igualContra(n, "NUMERO ASIENTO"))
                        v = Valor(numero);
                    else if (igualContra(n, "CONCILIADO"))
                        v = Valor(1);
                    else if (igualContra(n, "TC_ORIGEN") && !TCOrigen.isEmpty())
                        v = Valor(TCOrigen);
                    else if (igualContra(n, "CPTE_ORIGEN") && !CpteOrigen.isEmpty())
                        v = Valor(CpteOrigen);
                    nombres << u'[' + n + u']';
                    valores << literalPorTipo(c.tipo, v);
                }
                script << QStringLiteral("INSERT INTO MV_ASIENTOS (") + nombres.join(u',') +
                              QStringLiteral(") VALUES (") + valores.join(u',') + u')';
            });
        }
    }

    // The origin document of a supplier-return note is open again.
    if (igualContra(TC.trimmed(), "NCPE") && !tcOrigen.trimmed().isEmpty()) {
        script << QStringLiteral("UPDATE MV_ASIENTOS SET ESTADO = 0 WHERE CUENTA = ") +
                      DB_Dll::SQLValue(Valor(cuenta)) + QStringLiteral(" AND TC = ") +
                      DB_Dll::SQLValue(Valor(tcOrigen)) + QStringLiteral(" AND SUCURSAL = ") +
                      DB_Dll::SQLValue(Valor(cpteOrigen.mid(0, 4))) + QStringLiteral(" AND NUMERO = ") +
                      DB_Dll::SQLValue(Valor(cpteOrigen.mid(4, 8))) + QStringLiteral(" AND LETRA = ") +
                      DB_Dll::SQLValue(Valor(cpteOrigen.mid(12, 1)));
    }

    if (Reaplica) {
        const auto q = [](const QString &s) { return DB_Dll::SQLValue(Valor(s)); };
        const QString claveDocumento = QStringLiteral("(TC = ") + q(TC) + QStringLiteral(" AND SUCURSAL = ") +
                                       q(Sucursal) + QStringLiteral(" AND NUMERO = ") + q(Numero) +
                                       QStringLiteral(" AND LETRA = ") + q(Letra) + u')';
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
                script << QStringLiteral("DELETE MV_APLICACION WHERE ") + claveDocumento +
                              QStringLiteral(" AND TCO_ORIGEN = ") +
                              q(rs.Fields(QStringLiteral("TCO_ORIGEN")).Value().textoNoNulo()) +
                              QStringLiteral(" AND IDCOMPROBANTE_ORIGEN = ") + q(origen);
            }
            db.CierraRecordset(rs);
        });
        // The document applied to its reversal, by both keys (its 13-character identifiers too).
        script << QStringLiteral(
                      "INSERT INTO MV_APLICACION (CUENTA,TC,IDCOMPROBANTE,SUCURSAL,NUMERO,LETRA,TCO_ORIGEN,"
                      "IDCOMPROBANTE_ORIGEN,SUCURSAL_ORIGEN,NUMERO_ORIGEN,LETRA_ORIGEN,IMPORTE) VALUES (") +
                      QStringList{q(cuenta),
                                  q(TC),
                                  q(Sucursal + Numero + Letra),
                                  q(Sucursal),
                                  q(Numero),
                                  q(Letra),
                                  q(TCContra),
                                  q(Sucursal + Numero + QStringLiteral("C")),
                                  q(Sucursal),
                                  q(Numero),
                                  q(QStringLiteral("C")),
                                  DB_Dll::SQLValue(Valor(importe), QStringLiteral("@"))}
                          .join(u',') +
                      u')';
    }
    return script.join(SaltoContra);
}

bool ObtieneImportesLibroIVA(const QString &TC, const QString &Sucursal, const QString &Numero,
                             const QString &Letra, Moneda &ImpNetoGravado, Moneda &ImpTotal, Moneda &ImpIva,
                             DB_Dll &db)
{
    ImpNetoGravado = Moneda();
    ADODB::Recordset rs;
    QString sql = QStringLiteral(
        "SELECT A.LIVA_IMPNETOGRAV, A.LIVA_TOTAL, A.LIVA_IMPIVA, A.LIVA_IMPIVA2 FROM MV_ASIENTOS A INNER "
        "JOIN "
        "MA_CUENTAS C ON A.CUENTA = C.CODIGO WHERE C.TIPOVISTA = 'CL' AND A.TC = ? AND A.SUCURSAL = ? AND "
        "A.NUMERO = ? AND A.LETRA = ? ORDER BY A.SECUENCIA");
    db.AbrirRecordsetConParametros(
        sql, rs, {Valor(TC.trimmed()), Valor(Sucursal.trimmed()), Valor(Numero), Valor(Letra)});
    if (rs.State() != ADODB::adStateOpen) {
        ADODB::ErrorsCollection &errores = db.gCnn().Errors();
        if (errores.Count() > 0)
            throw ErrorVB(errores.Item(0).Number, errores.Item(0).Description,
                          QStringLiteral("ObtieneImportesLibroIVA"));
        throw ErrorVB(3704, QStringLiteral("No se pudo leer el asiento del comprobante."),
                      QStringLiteral("ObtieneImportesLibroIVA"));
    }
    if (rs.Eof()) {
        db.CierraRecordset(rs);
        return false;
    }
    const auto importe = [&](const char *campo) {
        const Valor v = rs.Fields(QLatin1String(campo)).Value();
        return v.esNull() ? Moneda() : v.CCur();
    };
    ImpNetoGravado = importe("LIVA_IMPNETOGRAV");
    ImpTotal = importe("LIVA_TOTAL");
    ImpIva = importe("LIVA_IMPIVA") + importe("LIVA_IMPIVA2");
    db.CierraRecordset(rs);
    return true;
}

} // namespace ast
