/*
 * Copies a document within its tables by INSERT ... SELECT on the server, so no row travels
 * through the program, and then rewrites the copied header in place. The main routine checks both
 * keys and reads the server's day before the first write, copies and resets the header, and goes
 * on to the line tables; the commit comes last. The column lists are read from the schema through
 * ColumnasCopiables and shape both the INSERT and the header's UPDATE.
 */
#include "db/sp_creacpte_desdeotro.h"

#include "platform/errorvb.h"

#include <QSet>
#include <QStringList>

namespace {

constexpr const char *RutinaCopia = "SP_CreaCpte_DesdeOtro";

// The header's columns of state and links that a new document starts without, and their value.
struct ColumnaVacia {
    const char *nombre;
    const char *valor;
};
// The values go into the UPDATE as SQL text, not as bound parameters, so each must be a valid
// literal. A column the table lacks is passed over.
constexpr ColumnaVacia ColumnasVaciasCabecera[] = {
    {"ANULADA", "0"},    {"FINALIZADA", "0"},           {"BLOQUEADA", "0"}, {"NROORDENDETRABAJO", "NULL"},
    {"PRVENTA", "NULL"}, {"FECHAFINALIZACION", "NULL"},
};

QStringList columnasCopiables(ADODB::Connection &cn, const QString &tabla)
{
    QStringList r;
    for (const ColumnaCopiable &c : ColumnasCopiables(cn, tabla))
        r << c.nombre;
    return r;
}

// Ignores case, so the schema may spell a column differently from the constants used here.
bool es(const QString &columna, const char *nombre)
{
    return columna.compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0;
}

// Copies the rows of the origin's complement 0 in one table under the destination's key; the bound
// values are the destination's type and identifier, then the origin's.
void copiarFilas(ADODB::Connection &cn, const QString &tabla, const QString &TCORIGEN,
                 const QString &NROORIGEN, const QString &TCDESTINO, const QString &NRODESTINO)
{
    const QStringList columnas = columnasCopiables(cn, tabla);
    QStringList valores;
    QList<Valor> parametros;
    // Markers are positional: a key column adds its "?" and its value in the same pass, so the two
    // stay matched whatever the table's column order. Columns TC, IDCOMPROBANTE, CANTIDAD give
    // "SELECT ?, ?, CANTIDAD", and the origin's pair is bound after them for the WHERE.
    for (const QString &c : columnas) {
        if (es(c, "TC")) {
            valores << QStringLiteral("?");
            parametros << Valor(TCDESTINO);
        } else if (es(c, "IDCOMPROBANTE")) {
            valores << QStringLiteral("?");
            parametros << Valor(NRODESTINO);
        } else {
            valores << c;
        }
    }
    parametros << Valor(TCORIGEN) << Valor(NROORIGEN);
    cn.Execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE TC = ? AND IDCOMPROBANTE = ? AND "
                              "IDCOMPLEMENTO = 0 ORDER BY ID")
                   .arg(tabla, columnas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))),
               parametros);
}

bool existeCabecera(ADODB::Connection &cn, const QString &TC, const QString &IdComprobante)
{
    ADODB::Recordset rs;
    rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM V_MV_CPTE WHERE TC = ? AND IDCOMPROBANTE = ? AND "
                           "IDCOMPLEMENTO = 0"),
            cn, QList<Valor>{Valor(TC), Valor(IdComprobante)}, ADODB::adOpenForwardOnly,
            ADODB::adLockReadOnly);
    return !rs.Eof() && rs.Fields(QStringLiteral("N")).Value().CLng() > 0;
}

// The time is cut to midnight: a server clock at 17:45 gives the same day at 00:00. The
// workstation's clock plays no part.
QDateTime diaDelServidor(ADODB::Connection &cn)
{
    ADODB::Recordset rs;
    rs.Open(QStringLiteral("SELECT GETDATE() AS fecha"), cn, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
    return QDateTime(rs.Fields(QStringLiteral("fecha")).Value().CDate().date(), QTime(0, 0));
}

} // namespace

void SP_CreaCpte_DesdeOtro(ADODB::Connection &cn, const QString &TCORIGEN, const QString &NROORIGEN,
                           const QString &TCDESTINO, const QString &NRODESTINO)
{
    ADODB::Transaccion tx(cn);
    if (!existeCabecera(cn, TCORIGEN, NROORIGEN))
        throw ErrorVB(-2147217900, QStringLiteral("No existe el comprobante ") + TCORIGEN + u' ' + NROORIGEN,
                      QString::fromLatin1(RutinaCopia));
    // The UPDATE below finds the header by the destination key alone, so a header already there
    // would be rewritten too. This check also refuses to copy a document onto itself.
    if (existeCabecera(cn, TCDESTINO, NRODESTINO))
        throw ErrorVB(-2147217900,
                      QStringLiteral("Ya existe el comprobante ") + TCDESTINO + u' ' + NRODESTINO,
                      QString::fromLatin1(RutinaCopia));
    const QDateTime fecha = diaDelServidor(cn);
    copiarFilas(cn, QStringLiteral("V_MV_CPTE"), TCORIGEN, NROORIGEN, TCDESTINO, NRODESTINO);

    // The header as a new document: its date, its own numbers, no state and no links.
    const QStringList columnas = columnasCopiables(cn, QStringLiteral("V_MV_CPTE"));
    const auto tiene = [&](const char *n) {
        return std::any_of(columnas.begin(), columnas.end(), [n](const QString &c) { return es(c, n); });
    };
    // FECHA is assigned without looking it up in the column list, unlike the columns below, so the
    // table must have it.
    QStringList asignaciones{QStringLiteral("FECHA = ?")};
    QList<Valor> parametros{Valor(fecha)};
    // The identifier is cut by position: "000200000015B" gives "0002", "00000015" and "B".
    const std::pair<const char *, QString> numeros[] = {
        {"SUCURSAL", NRODESTINO.left(4)}, {"NUMERO", NRODESTINO.mid(4, 8)}, {"LETRA", NRODESTINO.mid(12)}};
    for (const auto &[c, valor] : numeros)
        if (tiene(c)) {
            asignaciones << QString::fromLatin1(c) + QStringLiteral(" = ?");
            parametros << Valor(valor);
        }
    for (const ColumnaVacia &c : ColumnasVaciasCabecera)
        if (tiene(c.nombre))
            asignaciones << QString::fromLatin1(c.nombre) + QStringLiteral(" = ") +
                                QString::fromLatin1(c.valor);
    // The key is bound last because its markers stand in the WHERE, after those of the SET.
    parametros << Valor(TCDESTINO) << Valor(NRODESTINO);
    cn.Execute(
        QStringLiteral("UPDATE V_MV_CPTE SET %1 WHERE TC = ? AND IDCOMPROBANTE = ? AND IDCOMPLEMENTO = 0")
            .arg(asignaciones.join(QStringLiteral(", "))),
        parametros);

    for (const char *tabla : {"V_MV_CPTEINSUMOS", "V_MV_CPTETAREAS", "V_MV_CPTE_OBSERV"})
        copiarFilas(cn, QString::fromLatin1(tabla), TCORIGEN, NROORIGEN, TCDESTINO, NRODESTINO);
    tx.commit();
}

std::vector<ColumnaCopiable> ColumnasCopiables(ADODB::Connection &cn, const QString &tabla)
{
    QSet<QString> clave;
    {
        auto rs = cn.OpenSchema(ADODB::adSchemaPrimaryKeys, {Valor(), Valor(), Valor(tabla), Valor()});
        for (; !rs->Eof(); rs->MoveNext())
            clave.insert(rs->Fields(QStringLiteral("COLUMN_NAME")).Value().textoNoNulo().toUpper());
    }
    std::vector<ColumnaCopiable> columnas;
    auto rs = cn.OpenSchema(ADODB::adSchemaColumns, {Valor(), Valor(), Valor(tabla), Valor()});
    for (; !rs->Eof(); rs->MoveNext()) {
        const QString c = rs->Fields(QStringLiteral("COLUMN_NAME")).Value().textoNoNulo();
        // Leaving the key out keeps the copy from repeating the origin rows' own key values in the
        // same table.
        if (!clave.contains(c.toUpper()))
            columnas.push_back({c, int(rs->Fields(QStringLiteral("DATA_TYPE")).Value().CLng())});
    }
    // An unknown table ends here, and so does one whose columns all belong to its key; otherwise
    // copiarFilas would build an INSERT with an empty column list.
    if (columnas.empty())
        throw ErrorVB(-2147217865, QStringLiteral("No existe la tabla ") + tabla,
                      QString::fromLatin1(RutinaCopia));
    return columnas;
}
