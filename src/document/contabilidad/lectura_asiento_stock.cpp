// The stock accounting entry's independent reads in one round trip.

#include "document/contabilidad/lectura_asiento_stock.h"
#include "document/servicios/clscmncptes_interno.h"

#include "platform/tozijix2.h"
#include "startup/configuracion.h"
#include "util/soporte.h"

namespace ast {

namespace {

// Builds one UNION ALL statement whose branches carry a part number in their first column, runs it
// once and uses that number to sort the rows back into a LecturaAsientoStock. Text and bound
// values grow side by side: a piece that adds "?" markers appends its values before the next piece
// is added, so both stay in the same order. The article accounts and the four-character code come
// from helpers that also serve the functions offered on their own. ReferenciaAsiento stands apart
// and only formats a month and number already read.
const QString &tablaAjustes()
{
    return ModGlobal::TablaConfiguracionPrincipal();
}

QString codigoDeAjuste()
{
    // The four leading spaces give RIGHT enough characters to take: "12" becomes "  12", while
    // "12345" is cut to "2345".
    return QStringLiteral("RIGHT(SPACE(4) + LTRIM(RTRIM(VALOR)), 4)");
}

} // namespace

QString SqlCodigoDeAjuste()
{
    // MIN without a GROUP BY gives exactly one row, so a key with no rows yields null here.
    return QStringLiteral("(SELECT MIN(") + codigoDeAjuste() + QStringLiteral(") FROM ") + tablaAjustes() +
           QStringLiteral(" WITH (NOLOCK) WHERE CLAVE = ?)");
}

std::optional<LecturaAsientoStock> LeeDatosAsientoStock(const QString &sqlMotivo, const QString &TC,
                                                        const QString &Sucursal, const QString &Numero,
                                                        const QString &Letra, bool conExistencia,
                                                        const QStringList &articulos, DB_Dll &db,
                                                        const QList<Valor> &valoresMotivo,
                                                        const QString &claveAjuste)
{
    ADODB::Connection &cn = db.gCnn();
    if (cn.State() != ADODB::adStateOpen)
        return std::nullopt;
    // One branch per part, told apart by PARTE, each in its own columns. The stored lines go before
    // the register type: on PostgreSQL a column that is NULL in every branch before a typed one takes
    // that type, and the month and number are the only columns that are not text.
    // The values go bound (the codes of the articles too, up to a few hundred of them), so that the
    // engine compiles the statement once for every entry of as many articles.
    QList<Valor> valores = valoresMotivo;
    // sqlMotivo sits in the first branch, which is why valores starts as a copy of valoresMotivo.
    // It becomes a derived table, so it must be a query that can stand inside parentheses.
    QString sql = QStringLiteral("SELECT 1 AS PARTE, m.CUENTA AS CUENTA, m.Descripcion AS DESCRIPCION, "
                                 "NULL AS MES, NULL AS NUMERO, NULL AS SUBDIARIO, NULL AS CODIGO FROM (") +
                  sqlMotivo + QStringLiteral(") m");
    if (conExistencia) {
        sql += QStringLiteral(" UNION ALL SELECT 2, NULL, NULL, Mes_Operativo, [Numero Asiento], NULL, NULL "
                              "FROM MV_ASIENTOS with(nolock) WHERE TC = ? AND SUCURSAL = ? AND NUMERO = ? "
                              "AND LETRA = ?");
        valores << Valor(ToziJix2::CodigoTipoComprobante(TC)) << Valor(Sucursal) << Valor(Numero)
                << Valor(Letra);
    }
    // The LEFT JOIN keeps the document type's row when its Subdiario has no match in
    // MA_SUBDIARIOS: CODIGO then comes back null and listado ends up false.
    sql += QStringLiteral(" UNION ALL SELECT 3, NULL, NULL, NULL, NULL, c.Subdiario, s.CODIGO FROM "
                          "MA_SUBDIARIOSCOMPROBANTES c LEFT JOIN MA_SUBDIARIOS s ON s.CODIGO = c.Subdiario "
                          "WHERE c.TC = ?");
    valores << Valor(ToziJix2::CodigoTipoComprobante(TC.trimmed()));
    // An empty list would leave "values" with no rows, which is not valid SQL.
    if (!articulos.isEmpty()) {
        const ADODB::Sentencia cuentas = SqlCuentasArticulos(articulos);
        sql += QStringLiteral(" UNION ALL SELECT 4, a.cuentacontableC, a.idarticulo, NULL, NULL, NULL, NULL "
                              "FROM (") +
               cuentas.texto + QStringLiteral(") a");
        valores << cuentas.valores;
    }
    if (!claveAjuste.isEmpty()) {
        sql += QStringLiteral(" UNION ALL SELECT 5, VALOR, ") + codigoDeAjuste() +
               QStringLiteral(", NULL, NULL, NULL, NULL FROM ") + tablaAjustes() +
               QStringLiteral(" WITH (NOLOCK) WHERE CLAVE = ?");
        valores << Valor(claveAjuste.trimmed());
    }
    LecturaAsientoStock l;
    // Kept with the result so that existe being false can be told apart from stored lines that
    // were not asked for.
    l.conExistencia = conExistencia;
    l.conAjuste = !claveAjuste.isEmpty();
    l.articulos = articulos;
    try {
        ADODB::Recordset rs;
        rs.Open(db.SS_TSinonimos(sql), cn, valores, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
        for (; !rs.Eof(); rs.MoveNext()) {
            // UNION ALL promises no order among branches, so the part number decides where a row
            // goes, not its position. For parts 1 to 3 the flag makes later rows of the same part
            // be ignored.
            const int parte = rs.Fields(0).Value().CLng();
            if (parte == 1 && !l.hayMotivo) {
                l.hayMotivo = true;
                l.cuenta = rs.Fields(1).Value().textoNoNulo().trimmed();
                l.descripcion = rs.Fields(2).Value().textoNoNulo();
            } else if (parte == 2 && !l.existe) {
                l.existe = true;
                l.mes = rs.Fields(3).Value();
                l.numero = rs.Fields(4).Value();
            } else if (parte == 3 && !l.tipoReg.hay) {
                l.tipoReg.hay = true;
                l.tipoReg.subdiario = rs.Fields(5).Value();
                l.tipoReg.listado = !rs.Fields(6).Value().esNull();
            } else if (parte == 5) {
                l.ajuste.append({rs.Fields(1).Value(), rs.Fields(2).Value()});
            } else if (parte == 4) {
                // The branch puts the account in column 1 and the code in column 2, so the key is
                // read from the second. If two rows fold to the same key, the later one replaces
                // the earlier.
                l.cuentaDe.insert(rs.Fields(2).Value().textoNoNulo().trimmed().toCaseFolded(),
                                  rs.Fields(1).Value().textoNoNulo());
            }
        }
        rs.Close();
    } catch (const ErrorVB &) {
        // Whatever was filled in before the failure is dropped with l, so a caller never gets half
        // a reading.
        return std::nullopt;
    }
    return l;
}

ADODB::Sentencia SqlCuentasArticulos(const QStringList &articulos)
{
    // Three codes give "(?), (?), (?)", one row of the table for each value bound below.
    const QStringList filas(articulos.size(), QStringLiteral("(?)"));
    ADODB::Sentencia s{
        QStringLiteral("select idarticulo, cuentacontableC from v_ma_articulos where idarticulo in "
                       "(select codigo from (values ") +
            filas.join(QStringLiteral(", ")) +
            QStringLiteral(") as l(codigo)) and not cuentacontableC is null"),
        {}};
    s.valores.reserve(articulos.size());
    for (const QString &a : articulos)
        s.valores << Valor(a);
    return s;
}

QString ReferenciaAsiento(const Valor &Mes, const Valor &Numero)
{
    const auto conCeros = [](const Valor &v, int ancho) {
        const QString texto = v.textoNoNulo().trimmed();
        bool ok = false;
        // "125" at width 6 gives "000125" and "-5" at width 2 gives "-05", the sign being added
        // outside the width. A longer number is not cut, and an empty text fails the conversion
        // and is returned empty.
        const qlonglong n = texto.toLongLong(&ok);
        if (!ok)
            return texto;
        return n < 0 ? u'-' + QString::number(-n).rightJustified(ancho, u'0')
                     : QString::number(n).rightJustified(ancho, u'0');
    };
    return conCeros(Mes, 2) + QStringLiteral(" - ") + conCeros(Numero, 6);
}

} // namespace ast
