// The move of a stored document to a new key, in one transaction of bound statements.
#include "renumbering/grabacion/movimiento_renumera.h"

#include "db/db_dll.h"
#include "db/sentencia_texto.h"
#include "document/contabilidad/modglobal_ejercicio.h"
#include "document/numeracion/ast.h"
#include "platform/ado/ado.h"
#include "platform/textos.h"
#include "platform/tozijix2.h"
#include "util/acciones.h"
#include "util/soporte.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Renumeracion {

namespace {

// Both separators serve only the text returned for SoloDevolverSentencia; no executed statement
// contains them.
const QString CRLF = QStringLiteral("\r\n");
const QChar CR = u'\r';

// Ventas and Compras have a header table plus article, task and observation tables. Asiento stands
// for types that live in MV_ASIENTOS alone, and is also the answer for a type found in no list.
enum class Familia { Ventas, Compras, Asiento };

// Table names go into the SQL as plain text, since a name cannot be bound. They come from the two
// constants below and never from the request.
struct Tablas {
    QString cabecera, insumos, observaciones, tareas;
};

const Tablas TablasVentas{QStringLiteral("V_MV_CPTE"), QStringLiteral("V_mv_CpteInsumos"),
                          QStringLiteral("V_MV_CPTE_OBSERV"), QStringLiteral("V_mv_CpteTareas")};
const Tablas TablasCompras{QStringLiteral("C_MV_CPTE"), QStringLiteral("C_mv_CpteInsumos"),
                           QStringLiteral("C_MV_CPTE_OBSERV"), QStringLiteral("C_mv_CpteTareas")};

// Matching ignores letter case but not spaces, so "fc" is found in a list holding "FC" while "FC "
// is not. mover therefore passes codes that have gone through CodigoTipoComprobante.
bool enLista(const QString &tc, std::initializer_list<const char *> lista)
{
    for (const char *t : lista)
        if (tc.compare(QLatin1String(t), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The family of a type. The same-letter renumbering counts "TKFC", "TK" and "REC" among the
// entry-only types.
Familia familia(const QString &tc, bool mismaLetra)
{
    if (enLista(tc,
                {"FP", "NCFP", "FC", "NC", "ND", "NP", "RM", "OT", "PR", "CB", "CBFP", "CBCT", "PG", "OPG"}))
        return Familia::Ventas;
    // With mismaLetra set this test is skipped and "TK" falls through to Asiento: its move then
    // touches MV_ASIENTOS only. Without it, the same "TK" moves its sales header and lines as
    // well.
    if (!mismaLetra && enLista(tc, {"TKFC", "TK", "REC"}))
        return Familia::Ventas;
    if (enLista(tc, {"FPC", "NCCP", "FCC", "NCC", "NDC", "OC", "RMC"}))
        return Familia::Compras;
    // An unknown type is not an error here; it is handled as entry-only, and the move then depends
    // on finding its lines in MV_ASIENTOS.
    return Familia::Asiento;
}

// A range date typed by the operator (dd/mm/yyyy, the day and month with one or two digits).
std::optional<QDate> fechaDeRango(const QString &texto, bool &valida)
{
    // nullopt has two meanings that valida tells apart: true with nullopt is an empty text, so no
    // limit; false with nullopt is a text that matches none of the formats.
    valida = true;
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // The formats are tried in turn and the first that yields a real day wins, so 31/02/2024 fails
    // them all.
    for (const char *formato : {"dd/MM/yyyy", "d/M/yyyy", "dd/MM/yy", "d/M/yy"}) {
        QDate d = QDate::fromString(t, QString::fromLatin1(formato));
        if (d.isValid()) {
            // Qt reads a two-digit year as 19xx, so years before 1950 are moved a century on:
            // 05/03/24 is read as 1924 and becomes 2024, while 05/03/75 stays 1975. The cut falls
            // between 49 (2049) and 50 (1950).
            if (d.year() < 1950)
                d = d.addYears(100);
            return d;
        }
    }
    valida = false;
    return std::nullopt;
}

// A statement that copies rows of a table onto the same table: the target columns named, the
// replaced ones given as values (bound) or as a fixed SQL expression of this code.
struct Reemplazo {
    // Compared with the schema's column names ignoring case. A name the table lacks matches
    // nothing and is silently unused, so a misspelled column would keep the origin's value in the
    // copy.
    QString columna;
    Valor valor;
    // Goes into the SQL unescaped, so it must never carry text from the request. When it is set,
    // valor is ignored.
    QString expresion; // when not empty: written as it is ("NULL", a number)
};

// Builds one INSERT ... SELECT. For columns TC and FECHA with TC replaced by "RM", the text is
// INSERT INTO t ([TC], [FECHA]) SELECT ?, [FECHA] FROM t WHERE ..., with "RM" as the first bound
// value. Columns not replaced are carried over as stored, including ones added to the table later.
ADODB::Sentencia copia(const QString &tabla, const QStringList &columnas, const QList<Reemplazo> &reemplazos,
                       const QString &donde, const QList<Valor> &valoresDonde)
{
    QStringList destino, origen;
    QList<Valor> valores;
    for (const QString &c : columnas) {
        // Brackets are needed because a column name can hold a space, as NUMERO ASIENTO does.
        destino << u'[' + c + u']';
        const Reemplazo *r = nullptr;
        // The search runs to the end of the list, so if a column were given twice the last
        // replacement would win.
        for (const Reemplazo &x : reemplazos)
            if (x.columna.compare(c, Qt::CaseInsensitive) == 0)
                r = &x;
        if (!r) {
            origen << u'[' + c + u']';
        } else if (!r->expresion.isEmpty()) {
            origen << r->expresion;
        } else {
            origen << QStringLiteral("?");
            valores << r->valor;
        }
    }
    // Placeholders are matched by position: those of the SELECT list come before those of the
    // WHERE, so the condition's values must be appended last.
    valores << valoresDonde;
    return {QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") +
                destino.join(QStringLiteral(", ")) + QStringLiteral(") SELECT ") +
                origen.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + tabla +
                QStringLiteral(" WHERE ") + donde,
            valores};
}

// Whether a query gives a row.
bool hay(ADODB::Connection &cn, const QString &sql, const QList<Valor> &valores)
{
    // A null recordset counts as no row.
    const auto rs = cn.Execute(sql, valores);
    return rs && !rs->Eof();
}

// Whether the text is `ancho` decimal digits that are not all zeros.
bool cifrasPositivas(const QString &texto, int ancho)
{
    // The width is exact and leading zeros are required: with ancho 4, "0005" passes, while "5"
    // and "0000" do not.
    return texto.size() == ancho && Textos::todoDigitos(texto) &&
           std::any_of(texto.begin(), texto.end(), [](QChar c) { return c != u'0'; });
}

// A refusal stops the move before anything is written.
struct Rechazo {
    QString mensaje, titulo;
    // Makes the refusal visible even in a range run, where rechazar otherwise marks it as not to
    // be shown.
    bool siempre = false;
};

} // namespace

// Empty parts pass here because mover refuses them earlier with its own message. The parts are
// tested in the order point of sale, number, letter, and the first bad one gives the text.
std::optional<QString> DestinoInvalido(const QString &Nvo_Suc, const QString &Nvo_Nro,
                                       const QString &Nvo_Letra)
{
    if (!Nvo_Suc.isEmpty() && !cifrasPositivas(Nvo_Suc, 4))
        return QStringLiteral(
            "El Punto de Venta Destino debe ser un número de 1 a 9999. NO PUEDE CONTINUAR!!!");
    if (!Nvo_Nro.isEmpty() && !cifrasPositivas(Nvo_Nro, 8))
        return QStringLiteral("El Número Destino debe ser un número de 1 a 99999999. NO PUEDE CONTINUAR!!!");
    if (!Nvo_Letra.isEmpty() && (Nvo_Letra.size() != 1 || !ast::LetraDeTalonario(Nvo_Letra)))
        return QStringLiteral("La Letra Destino debe ser A, B, C, E, R, X o M. NO PUEDE CONTINUAR!!!");
    return std::nullopt;
}

// Uses the same parser as mover, so a date accepted here is not refused there. An empty text is
// valid.
bool FechaDeRangoValida(const QString &texto)
{
    bool valida = true;
    fechaDeRango(texto, valida);
    return valida;
}

// Reads a table's column list from the schema once and keeps it under the upper-case table name,
// so "V_mv_CpteTareas" in any letter case shares one entry until iniciarCorrida clears it.
QStringList MovimientoRenumera::columnas(const QString &tabla)
{
    const QString clave = tabla.toUpper();
    auto it = m_columnas.constFind(clave);
    if (it != m_columnas.constEnd())
        return *it;
    QStringList l;
    const auto rs =
        gDB_Dll().gCnn().OpenSchema(ADODB::adSchemaColumns, {Valor(), Valor(), Valor(tabla), Valor()});
    std::vector<std::pair<int, QString>> orden;
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        const QString nombre = rs->Fields(QStringLiteral("COLUMN_NAME")).Value().textoNoNulo();
        // Id is left out because the database assigns it: naming an identity column in the INSERT
        // would make the statement fail or repeat the origin's value.
        if (nombre.trimmed().compare(QLatin1String("Id"), Qt::CaseInsensitive) == 0)
            continue;
        orden.emplace_back(rs->Fields(QStringLiteral("ORDINAL_POSITION")).Value().CLng(), nombre);
    }
    // The schema rows need not arrive in table order, so they are sorted by position. The copy
    // itself only needs one list for both its target and its source, which copia ensures.
    std::stable_sort(orden.begin(), orden.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[posicion, nombre] : orden)
        l << nombre;
    // An empty list would yield an INSERT with no columns. Throwing before the insert below also
    // keeps an empty result out of the cache. Inside mover this ends as Fallido.
    if (l.isEmpty())
        throw ErrorVB(3265, QStringLiteral("No se encontraron las columnas de la tabla ") + tabla + u'.',
                      QStringLiteral("GeneraFacturaEnBaseAOtra"));
    m_columnas.insert(clave, l);
    return l;
}

// Runs in stages: checks that need no database, then locks and lookups inside the transaction,
// then building both scripts in full, and only then running them. Refusals return directly, while
// exceptions are turned into Fallido at the end, so callers must read estado rather than expect a
// throw of these types.
ResultadoMovimiento MovimientoRenumera::mover(const PedidoMovimiento &p)
{
    using E = ResultadoMovimiento::Estado;
    ResultadoMovimiento r;
    // A nonzero upper number means this document is one of a range. Its ordinary refusals then
    // come back with mostrar false, so that one missing number need not raise a message.
    const bool enRango = ToziJix2::TextoANumero(p.NROHASTA) != 0;
    const auto rechazar = [&](const Rechazo &x) {
        r.estado = E::Rechazado;
        r.mensaje = x.mensaje;
        r.titulo = x.titulo;
        r.mostrar = x.siempre || !enRango;
        return r;
    };
    const QString avisoOperador = QStringLiteral("Aviso al operador!!!");

    // The date range (the same-letter renumbering has none): parsed and bound.
    std::optional<QDate> desde, hasta;
    // For a same-letter move FH_DESDE and FH_HASTA are not even parsed, so filtro stays empty and
    // a bad date there has no effect.
    if (!p.MismaLetra) {
        bool validaDesde = true, validaHasta = true;
        desde = fechaDeRango(p.FH_DESDE, validaDesde);
        hasta = fechaDeRango(p.FH_HASTA, validaHasta);
        if (!validaDesde || !validaHasta)
            return rechazar({FechaInvalida, TituloFechaInvalida, true});
    }
    // The filter's text and values grow together and are always appended after a key condition.
    // Adding a placeholder to one without its value in the other would shift every later binding.
    QString filtro;
    QList<Valor> valoresFiltro;
    if (desde) {
        filtro += QStringLiteral(" AND FECHA >= ?");
        valoresFiltro << Valor(QDateTime(*desde, QTime(0, 0)));
    }
    // With 31/03/2024 as the last day the bound is FECHA < 01/04/2024 00:00, so a row stamped
    // 31/03/2024 18:30 is included.
    if (hasta) {
        // The whole last day: a date with its time of day falls inside.
        filtro += QStringLiteral(" AND FECHA < ?");
        valoresFiltro << Valor(QDateTime(hasta->addDays(1), QTime(0, 0)));
    }

    // The target type is the first non-blank of TC_D, TC_Campo and TC, so a request that gives
    // neither of the first two keeps the origin's type.
    QString destinoTipo = p.TC_D;
    if (destinoTipo.trimmed().isEmpty())
        destinoTipo = p.TC_Campo;
    if (destinoTipo.trimmed().isEmpty())
        destinoTipo = p.TC;
    // The document key is joined without separators: "0005", "00000077" and "R" give
    // "000500000077R". The parts must already have their full width, or the key would match no
    // stored IDCOMPROBANTE of that form.
    const QString d = ToziJix2::CodigoTipoComprobante(destinoTipo);
    const QString tc = ToziJix2::CodigoTipoComprobante(p.TC);
    const QString o = p.Suc + p.Nro + p.Letra;
    const QString n = p.Nvo_Suc + p.Nvo_Nro + p.Nvo_Letra;

    if (EstadoRenumera::nin(Valor(QString()), {Valor(p.TC), Valor(p.Suc), Valor(p.Nro), Valor(p.Letra),
                                               Valor(p.Nvo_Suc), Valor(p.Nvo_Nro), Valor(p.Nvo_Letra)}))
        return rechazar({QStringLiteral("Debe informar un campo. NO PUEDE CONTINUAR!!!"), avisoOperador});
    // The same-letter move has two extra conditions: the numeric parts of both keys must not be
    // zero, and the letters must agree, ignoring case.
    if (p.MismaLetra) {
        if (EstadoRenumera::nin(Valor(0.0),
                                {Valor(ToziJix2::TextoANumero(p.Suc)), Valor(ToziJix2::TextoANumero(p.Nro)),
                                 Valor(ToziJix2::TextoANumero(p.Nvo_Suc)),
                                 Valor(ToziJix2::TextoANumero(p.Nvo_Nro))}))
            return rechazar(
                {QStringLiteral("EL CAMPO DEBE SER <> DE CERO NO PUEDE CONTINUAR!!!"), avisoOperador});
        if (p.Letra.compare(p.Nvo_Letra, Qt::CaseInsensitive) != 0)
            return rechazar({QStringLiteral("La letra Origen y destino deben ser Iguales"), avisoOperador});
    }
    // The destination becomes a document key: nothing but one that fits its columns.
    if (const auto motivo = DestinoInvalido(p.Nvo_Suc, p.Nvo_Nro, p.Nvo_Letra))
        return rechazar({*motivo, avisoOperador});

    // The family follows the origin's type, and so do the tables. A different target type is
    // written to the origin's tables. For Asiento, t refers to the sales tables but is not read.
    const Familia fam = familia(tc, p.MismaLetra);
    const Tablas &t = fam == Familia::Compras ? TablasCompras : TablasVentas;
    // The values follow the order of the placeholders in dondeAsiento: type, point of sale,
    // number, letter. Both MV_APLICACION updates also end with this list, so their conditions must
    // keep that order.
    const QList<Valor> claveAsiento{Valor(tc), Valor(p.Suc), Valor(p.Nro), Valor(p.Letra)};
    const QString dondeAsiento = QStringLiteral("TC = ? AND SUCURSAL = ? AND NUMERO = ? AND LETRA = ?");
    DB_Dll &db = gDB_Dll();
    ADODB::Connection &cn = db.gCnn();
    // Copies and deletes, in the order they run; each copy paired with the delete of its rows.
    ADODB::Guion escrituras, borrados;
    // Needed because the two scripts do not run in parallel: the MV_APLICACION updates sit among
    // the copies with no delete of their own. A full document gives 0, 1, 2, 3, 4, 7, as writes 5
    // and 6 are those updates.
    std::vector<int> copiaDe; // per delete: the index of its copy in escrituras, -1 none
    // Declared outside the try so that the failure row can use it. It is still empty if the
    // failure came before the origin was read.
    QString cuenta;
    const QString detalle =
        QStringLiteral("RENUMERA ") + p.TC + u' ' + o + QStringLiteral(" X ") + d + u' ' + n + u' ';
    const QString existeVentas =
        QStringLiteral("EL NUEVO COMPROBANTE ") + d + u' ' + n + QStringLiteral(" YA EXISTE!!!");
    const Rechazo existe{QStringLiteral("EL NUEVO COMPROBANTE YA EXISTE!!!"), avisoOperador};
    try {
        // Lives inside the try block, so leaving by a return or an exception ends it without a
        // commit before any catch body runs.
        ADODB::Transaccion tx(cn);
        // The origin's key and the destination's, taken in one order by every workstation. Two moving
        // one document: the second waits here for the first, then finds no origin and is refused. Two
        // moving onto one key: the second waits, then finds the first one's document there.
        QStringList claves{QStringLiteral("Renumeracion|") + tc.toUpper() + u'|' + o.toUpper(),
                           QStringLiteral("Renumeracion|") + d.toUpper() + u'|' + n.toUpper()};
        // When origin and destination are the same key only one lock is taken.
        claves.removeDuplicates();
        // Without the sort, one move from A to B and another from B to A could each hold one key
        // and wait for the other.
        std::sort(claves.begin(), claves.end());
        for (const QString &clave : claves)
            cn.bloquearClave(clave, true);
        // The date range: the origin's entry and, for a document, its own header in it.
        if (!filtro.isEmpty()) {
            // Marked siempre, so it is shown in a range run too.
            const Rechazo fueraDeRango{
                QStringLiteral("No existe el comprobante en el rango de fechas informado."),
                QStringLiteral("Aviso al Operador"), true};
            if (!hay(cn, QStringLiteral("SELECT 1 FROM MV_ASIENTOS WHERE ") + dondeAsiento + filtro,
                     claveAsiento + valoresFiltro))
                return rechazar(fueraDeRango);
            // The header is checked separately because its copy and delete carry the date filter,
            // while those of articles, tasks and observations do not. With a header outside the
            // range, those rows would move and leave it behind.
            if (fam != Familia::Asiento &&
                !hay(cn,
                     QStringLiteral("SELECT 1 FROM ") + t.cabecera +
                         QStringLiteral(" WHERE TC = ? AND IDCOMPROBANTE = ?") + filtro,
                     QList<Valor>{Valor(tc), Valor(o)} + valoresFiltro))
                return rechazar(fueraDeRango);
        }
        // The new document must not exist.
        if (fam == Familia::Asiento) {
            // An entry-only type has no header, so any entry line under the new key counts as
            // existing. For documents the header alone decides.
            if (hay(cn, QStringLiteral("SELECT 1 FROM MV_ASIENTOS WHERE ") + dondeAsiento,
                    {Valor(d), Valor(p.Nvo_Suc), Valor(p.Nvo_Nro), Valor(p.Nvo_Letra)}))
                return rechazar(existe);
        } else if (hay(cn,
                       QStringLiteral("SELECT 1 FROM ") + t.cabecera +
                           QStringLiteral(" WHERE TC = ? AND IDCOMPROBANTE = ?"),
                       {Valor(d), Valor(n)})) {
            if (fam == Familia::Ventas && !p.MismaLetra)
                return rechazar({existeVentas, avisoOperador});
            return rechazar(existe);
        }
        // The origin: its header, or the first of its entry lines.
        bool soloAsiento = false;
        std::shared_ptr<ADODB::Recordset> origen;
        if (fam != Familia::Asiento) {
            // FECHA later gives the month and period of the new entry number, and CUENTA goes into
            // the action row.
            origen = cn.Execute(QStringLiteral("SELECT FECHA, CUENTA FROM ") + t.cabecera +
                                    QStringLiteral(" WHERE TC = ? AND IDCOMPROBANTE = ?"),
                                {Valor(tc), Valor(o)});
            // A document without a header can still be moved through its entry lines. The reset
            // makes the next block read MV_ASIENTOS. This happens only with no date range, since
            // the range check above already demands a header.
            if (!origen || origen->Eof()) {
                soloAsiento = true;
                origen.reset();
            }
        }
        if (!origen) {
            origen = cn.Execute(QStringLiteral("SELECT FECHA, CUENTA FROM MV_ASIENTOS WHERE ") +
                                    dondeAsiento + QStringLiteral(" ORDER BY SECUENCIA"),
                                claveAsiento);
            if (!origen || origen->Eof()) {
                // A missing entry-only origin ends as Detenido with no message, a state the caller
                // can tell apart from a refusal. The same-letter move gets the ordinary refusal
                // instead.
                if (fam == Familia::Asiento && !p.MismaLetra) {
                    r.estado = E::Detenido;
                    return r;
                }
                return rechazar({QStringLiteral("El Comprobante de Origen no Existe!!!"), avisoOperador});
            }
        }
        const Valor fecha = origen->Fields(QStringLiteral("FECHA")).Value();
        // Without a date neither the month nor the period can be worked out, so the move fails
        // instead of numbering the entry under a wrong one.
        if (fecha.esNull() || fecha.esEmpty())
            throw ErrorVB(94, QStringLiteral("El comprobante de origen no tiene fecha."),
                          QStringLiteral("GeneraFacturaEnBaseAOtra"));
        const QDate dia = fecha.CDate().date();
        const int periodo = ModGlobal::ObtienePeriodoEjercicio(dia.toString(QStringLiteral("dd/MM/yyyy")));
        const int mes = dia.month();
        // Only the action row uses the account, and a same-letter move writes none.
        if (!p.MismaLetra)
            cuenta = origen->Fields(QStringLiteral("CUENTA")).Value().textoNoNulo();
        origen.reset();

        // The entry's register type and number, this number under the lock of its key.
        const QString registro = EstadoRenumera::ObtieneTipoRegCont(EstadoRenumera::ObtieneEQCpteCont(p.TC));
        // The register type is part of what the entry number is drawn for, so no number can be
        // asked for without it.
        if (registro.isEmpty())
            return rechazar(
                {QStringLiteral("No se ha informado El Tipo de Registro que generará el Asiento, corrija "
                                "esto desde configuración y vuelva a intentarlo"),
                 QStringLiteral("Aviso al Operador")});
        // The number belongs to a month, period and register: a document dated 15/03 draws one for
        // month 3 of its period, whatever today's date is.
        const std::int32_t asiento = EstadoRenumera::UltimoNumeroAsiento(
            Valor(QString::number(mes)), Valor(QString::number(periodo)), Valor(registro));
        if (asiento <= 0)
            throw ErrorVB(3704, QStringLiteral("No se pudo obtener el número de asiento."),
                          QStringLiteral("GeneraFacturaEnBaseAOtra"));

        // The index is taken right after the append, so it points at the copy just added. Adding a
        // copy by any other way would leave its delete unchecked.
        const auto conCopia = [&](const ADODB::Sentencia &c, const ADODB::Sentencia &b) {
            escrituras << c;
            borrados << b;
            copiaDe.push_back(int(escrituras.size()) - 1);
        };
        // For deletes with no matching copy; -1 excludes them from the row count comparison.
        const auto sinCopia = [&](const ADODB::Sentencia &b) {
            borrados << b;
            copiaDe.push_back(-1);
        };
        // The document condition puts IDCOMPROBANTE first and TC second, the reverse of the header
        // lookups above, so the two value lists are not interchangeable.
        const QList<Valor> claveDoc{Valor(o), Valor(tc)};
        const QString dondeDoc = QStringLiteral("IDCOMPROBANTE = ? AND TC = ?");
        const QList<Reemplazo> lineas{{QStringLiteral("IdComprobante"), Valor(n), {}},
                                      {QStringLiteral("TC"), Valor(d), {}}};
        ADODB::Sentencia borraStock{QStringLiteral("DELETE FROM V_MV_STOCK WHERE ") + dondeDoc + filtro,
                                    claveDoc + valoresFiltro};
        const bool documento = fam != Familia::Asiento;
        if (documento) {
            // conFiltro must match what the paired copy uses. A filter on one side only would make
            // the two row counts differ and fail the move.
            const auto borra = [&](const QString &tabla, bool conFiltro) {
                return ADODB::Sentencia{QStringLiteral("DELETE FROM ") + tabla + QStringLiteral(" WHERE ") +
                                            dondeDoc + (conFiltro ? filtro : QString()),
                                        conFiltro ? claveDoc + valoresFiltro : claveDoc};
            };
            if (!soloAsiento) {
                // The header copy must stay the first statement of escrituras: the duplicate key
                // handling below recognises it by index 0. ANULADA is written as 0, so the new
                // header starts as not annulled whatever the origin had.
                conCopia(copia(t.cabecera, columnas(t.cabecera),
                               {{QStringLiteral("IDCOMPROBANTE"), Valor(n), {}},
                                {QStringLiteral("SUCURSAL"), Valor(p.Nvo_Suc), {}},
                                {QStringLiteral("NUMERO"), Valor(p.Nvo_Nro), {}},
                                {QStringLiteral("LETRA"), Valor(p.Nvo_Letra), {}},
                                {QStringLiteral("ANULADA"), Valor(), QStringLiteral("0")},
                                {QStringLiteral("TC"), Valor(d), {}}},
                               dondeDoc + filtro, claveDoc + valoresFiltro),
                         borra(t.cabecera, true));
                conCopia(copia(t.tareas, columnas(t.tareas), lineas, dondeDoc, claveDoc),
                         borra(t.tareas, false));
                conCopia(copia(t.insumos, columnas(t.insumos), lineas, dondeDoc, claveDoc),
                         borra(t.insumos, false));
                // Every observation row goes with the document (header and footer notes too).
                conCopia(copia(t.observaciones, columnas(t.observaciones), lineas, dondeDoc, claveDoc),
                         borra(t.observaciones, false));
            } else {
                // With no header there is nothing to hang the lines on, so article, task and
                // observation rows left under the old key are deleted and not carried over. Stock
                // and entry lines are still copied below.
                sinCopia(borra(t.cabecera, true));
                sinCopia(borra(t.tareas, false));
                sinCopia(borra(t.insumos, false));
                sinCopia(borra(t.observaciones, false));
            }
            conCopia(copia(QStringLiteral("V_MV_STOCK"), columnas(QStringLiteral("V_MV_STOCK")), lineas,
                           dondeDoc + filtro, claveDoc + valoresFiltro),
                     borraStock);
            // The links both ways, with the new identifiers.
            escrituras << ADODB::Sentencia{
                QStringLiteral(
                    "UPDATE MV_APLICACION SET NUMERO = ?, LETRA = ?, SUCURSAL = ?, TC = ?, IDCOMPROBANTE = ? "
                    "WHERE TC = ? AND SUCURSAL = ? AND NUMERO = ? AND LETRA = ?"),
                QList<Valor>{Valor(p.Nvo_Nro), Valor(p.Nvo_Letra), Valor(p.Nvo_Suc), Valor(d), Valor(n)} +
                    claveAsiento};
            // The first update covers links where the document is the one applied, this one links
            // where it is the origin. Rows are changed in place, so no delete follows.
            escrituras << ADODB::Sentencia{
                QStringLiteral(
                    "UPDATE MV_APLICACION SET NUMERO_ORIGEN = ?, LETRA_ORIGEN = ?, SUCURSAL_ORIGEN = ?, "
                    "TCO_ORIGEN = ?, IDCOMPROBANTE_ORIGEN = ? WHERE TCO_ORIGEN = ? AND SUCURSAL_ORIGEN = ? "
                    "AND NUMERO_ORIGEN = ? AND LETRA_ORIGEN = ?"),
                QList<Valor>{Valor(p.Nvo_Nro), Valor(p.Nvo_Letra), Valor(p.Nvo_Suc), Valor(d), Valor(n)} +
                    claveAsiento};
        }
        // Every entry line, whatever its sequence, under the new entry number.
        QList<Reemplazo> asientoNuevo{{QStringLiteral("TC"), Valor(d), {}},
                                      {QStringLiteral("Sucursal"), Valor(p.Nvo_Suc), {}},
                                      {QStringLiteral("Numero"), Valor(p.Nvo_Nro), {}},
                                      {QStringLiteral("Letra"), Valor(p.Nvo_Letra), {}},
                                      {QStringLiteral("NUMERO ASIENTO"), Valor(), QString::number(asiento)}};
        // The test looks at the target type, not the origin's. LIVA_TIPO is cleared for these
        // types and carried over for the others.
        if (enLista(d, {"FP", "FPC", "NCP", "NCCP"}))
            asientoNuevo << Reemplazo{QStringLiteral("LIVA_TIPO"), Valor(), QStringLiteral("NULL")};
        // For an entry-only type this is the whole script: one copy and one delete, with copiaDe
        // holding a single 0.
        conCopia(copia(QStringLiteral("MV_ASIENTOS"), columnas(QStringLiteral("MV_ASIENTOS")), asientoNuevo,
                       dondeAsiento + filtro, claveAsiento + valoresFiltro),
                 ADODB::Sentencia{QStringLiteral("DELETE FROM MV_ASIENTOS WHERE ") + dondeAsiento + filtro,
                                  claveAsiento + valoresFiltro});

        // Returns the text of what would run, writes first and deletes after. None of it is
        // executed, but the checks, locks and entry number request above have already taken place,
        // and the transaction ends without a commit.
        if (p.SoloDevolverSentencia) {
            QString texto;
            for (const ADODB::Sentencia &s : escrituras)
                texto += TextoSentencia(s) + CRLF + CRLF;
            texto += QString(3, CR);
            for (const ADODB::Sentencia &s : borrados)
                texto += CR + TextoSentencia(s);
            r.estado = E::Devuelto;
            r.sentencia = QStringLiteral(" BEGIN TRANSACTION ") + QString(2, CR) + texto;
            return r;
        }

        // The header's copy that meets the key under the table's unique index (a save of that number
        // by another writer meanwhile) is told in the move's own words.
        const bool copiaCabecera = documento && !soloAsiento;
        // Holds one count per write, the updates included, so that the indexes in copiaDe fit it
        // directly.
        std::vector<long> copiadas;
        // Counts copied, updated and deleted rows together: a document of one header and three
        // entry lines, with nothing else, gives 8.
        long total = 0;
        for (qsizetype i = 0; i < escrituras.size(); ++i) {
            long filas = 0;
            try {
                cn.Execute(escrituras[i].texto, escrituras[i].valores, &filas);
            } catch (const ErrorVB &e) {
                // Only a duplicate key on the header copy is reworded. Any other error, or a
                // duplicate in another table, goes up with the database's own description.
                if (i != 0 || !copiaCabecera || !ADODB::Errores::EsClaveDuplicada(e.NativeError))
                    throw;
                // Keeps the original error number and changes only the text. The result is
                // Fallido, not Rechazado, even though the wording equals that of the earlier
                // refusal.
                throw ErrorVB(e.Number,
                              fam == Familia::Ventas && !p.MismaLetra ? existeVentas : existe.mensaje,
                              QStringLiteral("GeneraFacturaEnBaseAOtra"));
            }
            copiadas.push_back(filas);
            total += filas;
        }
        // Deletes start only after every write, because the copies read the origin's rows.
        for (qsizetype i = 0; i < borrados.size(); ++i) {
            long filas = 0;
            cn.Execute(borrados[i].texto, borrados[i].valores, &filas);
            total += filas;
            const int c = copiaDe[std::size_t(i)];
            // If 4 lines were copied but 5 would go, a row was added in between or the conditions
            // differ. The exception undoes both steps, so no row is lost. The table name in the
            // message is the third word of DELETE FROM name.
            if (c >= 0 && copiadas[std::size_t(c)] != filas)
                throw ErrorVB(
                    3640,
                    QStringLiteral("Se copiaron %1 filas y se borrarían %2 (%3): el comprobante no se movió.")
                        .arg(copiadas[std::size_t(c)])
                        .arg(filas)
                        .arg(borrados[i].texto.section(u' ', 2, 2)),
                    QStringLiteral("GeneraFacturaEnBaseAOtra"));
        }
        if (!p.MismaLetra)
            ModGlobal::RegistraAccionComprobante(p.TC, o, QString(), false, false, false,
                                                 detalle + QStringLiteral("CORRECTO"), cuenta, false);
        tx.commit();
        // Set only after the commit, so an exception from the commit itself is reported as
        // Fallido.
        r.estado = E::Movido;
        r.afectados = total;
    } catch (const ErrorVB &e) {
        r.estado = E::Fallido;
        r.mensaje = e.Description;
    } catch (const std::exception &e) {
        r.estado = E::Fallido;
        r.mensaje = QString::fromLocal8Bit(e.what());
    }
    // Refusals, Detenido and Devuelto have already returned, so only failures write this row; a
    // same-letter move leaves none.
    if (r.estado == E::Fallido) {
        // Written after the rollback, so the failure stays on record.
        if (!p.MismaLetra)
            ModGlobal::RegistraAccionComprobante(p.TC, o, QString(), false, false, false,
                                                 detalle + QStringLiteral("ERROR"), cuenta, true);
    }
    return r;
}

// Fills in only the type and the two keys and leaves the rest of the request at its defaults. The
// mover is created per call, so column lists are read from the schema each time.
bool MueveComprobanteGrabado(const QString &TC, const QString &Sucursal, const QString &Numero,
                             const QString &Letra, const QString &Nvo_Suc, const QString &Nvo_Nro,
                             const QString &Nvo_Letra, QString &Mensaje)
{
    PedidoMovimiento p;
    p.TC = TC;
    p.Suc = Sucursal;
    p.Nro = Numero;
    p.Letra = Letra;
    p.Nvo_Suc = Nvo_Suc;
    p.Nvo_Nro = Nvo_Nro;
    p.Nvo_Letra = Nvo_Letra;
    MovimientoRenumera m;
    const ResultadoMovimiento r = m.mover(p);
    if (r.estado == ResultadoMovimiento::Estado::Movido)
        return true;
    // Reached for every state other than Movido. On success Mensaje keeps whatever the caller had
    // in it, so the return value must be tested first.
    Mensaje = r.mensaje;
    return false;
}

} // namespace Renumeracion
