// The document picker's rules: filter keys, column layouts, images, the search condition, the
// statements by kind, the rows and the accept command.

#include "document/consulta/consulta_comprobantes.h"

#include "db/db_dll.h"
#include "platform/errorvb.h"
#include "platform/regional.h"
#include "platform/sql/sqldialecto.h"
#include "platform/textos.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "startup/configuracion.h"
#include "util/orden_listview.h"
#include "util/scripts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <stdexcept>

namespace ConsultaCpte {

namespace {

// True when the code equals one of the list under Textos::igual; an empty list gives false.
bool unoDeConsulta(const QString &tc, std::initializer_list<const char *> codigos)
{
    for (const char *c : codigos)
        if (Textos::igual(tc, c))
            return true;
    return false;
}

// The value is not trimmed here, so "SI " with a blank counts as no. The reading of
// FacturaNPPreparadas trims its value before the call for that reason.
bool esSiConsulta(const QString &v)
{
    return v.compare(u"SI", Qt::CaseInsensitive) == 0;
}

// The same ten codes are written out again in valoresDe and in Aceptar. A code added here alone
// gets these columns, but its cells and its accepted values follow the rule for other types.
const std::initializer_list<const char *> TiposGenerales = {"OT",   "FC", "RM", "ND", "NC",
                                                            "NCFP", "OP", "NP", "FP", "GF"};
// Shared by Columnas, ArmarSentencia and DisposicionDe, which must agree on the group. Aceptar has
// its own list of these codes, together with NCPE and NDPR.
const std::initializer_list<const char *> TiposCompras = {"FCC", "NCC", "LNCC", "NCCP", "NDC", "LNDC", "RMC"};

} // namespace

// Splits a picker key into the type code and its modes. "RM/PENDIENTES_COMPRAS" gives TC "RMC"
// with ModoPendientes; a key that is not in the table, such as "FC", passes unchanged into both TC
// and TCColumnas.
Clave NormalizaClave(const QString &clave)
{
    struct FilaClave {
        const char *clave;
        const char *tc;
        bool pendientes;
    };
    // The last value of a row turns on ModoPendientes. FC/ANTICIPOS and FP/PENDIENTES only lose
    // their suffix: they search like plain FC and FP, and the FP statement asks for FINALIZADA = 0
    // in any case.
    static const FilaClave tabla[] = {
        {"RM/PENDIENTES", "RM", true},          {"NP/PENDIENTES", "NP", true}, {"OT/PENDIENTES", "OT", true},
        {"RM/PENDIENTES_COMPRAS", "RMC", true}, {"PR/PENDIENTES", "PR", true}, {"FC/ANTICIPOS", "FC", false},
        {"FP/PENDIENTES", "FP", false},
    };
    Clave c;
    c.TC = clave;
    for (const FilaClave &f : tabla)
        if (Textos::igual(clave, f.clave)) {
            c.TC = QString::fromLatin1(f.tc);
            c.ModoPendientes = f.pendientes;
            break;
        }
    // Transport needs its own columns while its statement still works on "RM", so here alone
    // TCColumnas differs from TC.
    if (Textos::igual(clave, "RM/TRANSPORTE")) {
        c.TC = QStringLiteral("RM");
        c.TCColumnas = QStringLiteral("RM-T");
        c.ModoTransporte = true;
        return c;
    }
    c.TCColumnas = c.TC;
    return c;
}

// Titles and widths for a type, in the order in which valoresDe fills the cells by position.
// Moving a column here means moving the cell there and the column number in Aceptar. The titles
// also matter for sorting, since TagOrden picks the sort kind from them.
std::vector<Columna> Columnas(const QString &TC)
{
    // Titles are read as UTF-8 because some, such as "Nº Int." and "Inf. Recepción", are not plain
    // ASCII.
    auto cols = [](std::initializer_list<std::pair<const char *, int>> l) {
        std::vector<Columna> r;
        for (const auto &[t, n] : l)
            r.push_back({QString::fromUtf8(t), n});
        return r;
    };
    if (Textos::igual(TC, "RM-T"))
        return cols({{"ID", 5}, {"COMPROBANTE", 15}, {"COMPLEMENTO", 6}, {"FECHA", 20}, {"CUENTA", 13}});
    if (unoDeConsulta(TC, TiposGenerales))
        return cols({{"FECHA", 20},
                     {"COMPROBANTE", 15},
                     {"ID", 5},
                     {"NOMBRE", 21},
                     {"Referencia", 15},
                     {"IMPORTE", 10}});
    if (unoDeConsulta(TC, TiposCompras) || unoDeConsulta(TC, {"NCPE", "NDPR"}))
        return cols({{"FECHA", 13},
                     {"COMPROBANTE", 15},
                     {"PROVEEDOR", 15},
                     {"NOMBRE", 21},
                     {"CONCEPTO", 21},
                     {"IMPORTE", 10}});
    if (Textos::igual(TC, "PR"))
        return cols({{"FECHA", 13},
                     {"COMPROBANTE", 15},
                     {"NOMBRE", 21},
                     {"ID", 5},
                     {"Referencia", 21},
                     {"IMPORTE", 10}});
    if (Textos::igual(TC, "T3"))
        return cols({{"Nº Int.", 7},
                     {"FECHA", 13},
                     {"COMPROBANTE", 15},
                     {"ID", 4},
                     {"FH Envio", 10},
                     {"FH Recep", 10}});
    if (Textos::igual(TC, "OC"))
        return cols({{"FECHA", 13},
                     {"PROVEEDOR", 13},
                     {"COMPROBANTE", 17},
                     {"IMPORTE", 9},
                     {"COMENTARIOS", 15},
                     {"Inf. Recepción", 15}});
    return cols({{"FECHA", 13},
                 {"COMPROBANTE", 15},
                 {"CUENTA", 15},
                 {"NOMBRE", 21},
                 {"CONCEPTO", 21},
                 {"IMPORTE", 10}});
}

// The tag tells ColumnClick how to compare the texts of a column. A new title that holds dates or
// numbers has to be named here, or its column sorts as plain text.
QString TagOrden(const QString &titulo)
{
    if (unoDeConsulta(titulo, {"FECHA", "FH Envio", "FH Recep"}))
        return QStringLiteral("DATE");
    if (unoDeConsulta(titulo, {"IMPORTE", "ID", "COMPLEMENTO"}) || titulo == QStringLiteral("Nº Int."))
        return QStringLiteral("NUMBER");
    return QStringLiteral("STRING");
}

// The order is the numbering: ObtieneIndiceImagen gives a tag's position counted from 1, so PR is
// 1, Anulado 2, Aprobado 3 and Generico 8. A tag inserted in the middle shifts the numbers of
// those after it.
QStringList TagsImagenes()
{
    return {QStringLiteral("PR"), QStringLiteral("Anulado"),  QStringLiteral("Aprobado"),
            QStringLiteral("FC"), QStringLiteral("NC"),       QStringLiteral("ND"),
            QStringLiteral("OT"), QStringLiteral("Generico"), QStringLiteral("T3"),
            QStringLiteral("OC"), QStringLiteral("OCG")};
}

// Icon number of a code, counted from 1 because 0 stands for a row without icon. Case and blanks
// are ignored. "OC" gives 10; "NP" has no tag of its own and falls back to Generico, 8.
std::int16_t ObtieneIndiceImagen(const QString &codigo)
{
    static const QStringList tags = TagsImagenes();
    auto buscar = [](const QString &c) -> std::int16_t {
        const QString limpio = QString(c).remove(u' ');
        for (qsizetype i = 0; i < tags.size(); ++i)
            if (tags[i].trimmed().compare(limpio, Qt::CaseInsensitive) == 0)
                return std::int16_t(i + 1);
        return 0;
    };
    const std::int16_t i = buscar(codigo);
    return i > 0 ? i : buscar(QStringLiteral("Generico"));
}

// The extra condition from the two search boxes, or none. A number wins, and the name is then
// ignored. A box that still holds its prompt counts as empty. The number 123 gives IDCOMPROBANTE
// with the pattern %123%, which matches anywhere in the column.
std::optional<Busqueda> CondicionBusqueda(const QString &TxtNombre, const QString &TxtNumero)
{
    auto usa = [](const QString &t, const QString &prompt) {
        return !t.isEmpty() && t.compare(prompt, Qt::CaseInsensitive) != 0;
    };
    // TextoParaLike prepares the text for the EscapeLike suffix that Armado::busqueda writes after
    // the LIKE; the two belong together.
    auto patron = [](const QString &t) { return u'%' + DB_Dll::TextoParaLike(t.trimmed()) + u'%'; };
    if (usa(TxtNumero, PromptNumero))
        return Busqueda{QStringLiteral("IDCOMPROBANTE"), patron(TxtNumero)};
    if (usa(TxtNombre, PromptNombre))
        return Busqueda{QStringLiteral("NOMBRE"), patron(TxtNombre)};
    return std::nullopt;
}

// Removes a WHERE that opens the caller's filter, since the statements put the filter after an AND
// of their own. "WHERE CUENTA = ?" becomes " CUENTA = ?"; the bound values are not affected.
QString FiltroSinWhere(const QString &filtro)
{
    qsizetype pos = -1;
    try {
        pos = SqlDialecto::posicionClausula(filtro, {"WHERE"});
    } catch (const std::invalid_argument &) {
        // A filter whose text the clause scan rejects goes back unchanged.
        return filtro;
    }
    // A WHERE with anything but blanks in front of it is part of the condition itself and stays.
    if (pos < 0 || !filtro.left(pos).trimmed().isEmpty())
        return filtro;
    // Skips the five letters of WHERE; what stood before them is only blanks.
    return filtro.left(pos) + filtro.mid(pos + 5);
}

namespace {

// A statement built piece by piece, with its bound values in order.
struct Armado {
    // Text and values grow together. The parameters are bound by position, so a piece that adds a
    // ? must add its value in the same call, and the order of the calls fixes the order of both.
    Sentencia s;
    Armado &t(const QString &texto)
    {
        s.sql += texto;
        return *this;
    }
    Armado &t(const char *texto) { return t(QString::fromUtf8(texto)); }
    // The caller's condition: its text, its values after those already bound.
    Armado &f(const Condicion &c)
    {
        // An empty condition adds neither text nor values, so f can be chained without a test when
        // the AND before it comes from joiner.
        if (!c.vacia()) {
            s.sql += c.texto();
            s.parametros << c.valores();
        }
        return *this;
    }
    // "TC = '" + the type code + "'": the code trimmed, as the type-code columns store it.
    Armado &tc(const QString &prefijo, const QString &codigo, const QString &sufijo = QString())
    {
        // The ? lands between the two texts: prefijo ends in "TC = " and sufijo carries what has
        // to follow the value.
        s.sql += prefijo + u'?' + sufijo;
        s.parametros << Valor(codigo.trimmed());
        return *this;
    }
    // Adds an AND with a LIKE, so the text must already have a WHERE with a condition; that is why
    // it comes after tc. The column is one of the two literals of CondicionBusqueda, and the
    // pattern is bound.
    Armado &busqueda(const std::optional<Busqueda> &b)
    {
        if (b) {
            s.sql += QStringLiteral(" AND ") + b->columna + QStringLiteral(" LIKE ?") + DB_Dll::EscapeLike;
            s.parametros << Condicion::Ligado(Valor(b->patron));
        }
        return *this;
    }
};

QString cfgConsulta(const char *clave)
{
    return ModGlobal::Cfg(QString::fromLatin1(clave));
}

// The prepared sub-select of order notes: the first line of the note in a finished preparation
// still to invoice beyond what was applied (article codes matched without leading blanks).
const char *const SubSelectPreparado =
    " SELECT * FROM ( SELECT *  ,"
    " (Select top 1 v_mv_cpteinsumos.cantidadafacturar from mv_preparacion_detalles  inner join "
    "mv_preparacion "
    "on mv_preparacion_detalles.idpreparacion = mv_preparacion.idpreparacion and not "
    "mv_preparacion.fecha_finalizacion is null inner join v_mv_cpteinsumos on "
    "mv_preparacion_detalles.tc=v_mv_cpteinsumos.tc  and "
    "mv_preparacion_detalles.idcomprobante=v_mv_cpteinsumos.idcomprobante and "
    "mv_preparacion_detalles.IdArticulo = v_mv_cpteinsumos.IdArticulo"
    " LEFT JOIN VT_V_MV_INSUMOS_APLICACION on "
    "mv_preparacion_detalles.TC=VT_V_MV_INSUMOS_APLICACION.TCO_ORIGEN "
    "and mv_preparacion_detalles.IDCOMPROBANTE = VT_V_MV_INSUMOS_APLICACION.IdComprobanteOrigen and "
    "ltrim(mv_preparacion_detalles.IDARTICULO)=ltrim(VT_V_MV_INSUMOS_APLICACION.IDARTICULO) WHERE  "
    "v_mv_cpteinsumos.cantidadafacturar > 0"
    " and (V_MV_CPTEINSUMOS.cantidadafacturar - isnull(VT_V_MV_INSUMOS_APLICACION.CantidadAplicada,0)) > 0 "
    "and "
    "v_mv_cpteinsumos.TC=V_MV_CPTE.tc and  v_mv_cpteinsumos.idcomprobante= V_MV_CPTE.idcomprobante) as "
    "preparado";

// The validity condition of pending quotes: quotes dated from the server's day less the days of
// "VigenciaPresupuestos" (its leading number, rounded half to even; 0 or less: no limit).
void validez(Armado &a)
{
    // Val takes the leading number, so "30 dias" gives 30. CInt raises an error for a number
    // beyond 16 bits; it passes through ArmarSentencia to the search step that called it, and the
    // statement stays empty.
    const std::int16_t dias = Valor(Valor::Val(cfgConsulta("VigenciaPresupuestos"))).CInt();
    if (dias <= 0)
        return;
    // With 30 days and the 31st as the server's day, the cut-off is the 1st. It is bound at
    // midnight, so quotes from any hour of the cut-off day still count.
    const QDate corte = ModGlobal::FechaServidor().date().addDays(-dias);
    a.t(" and fecha >= ? ");
    a.s.parametros << Valor(QDateTime(corte, QTime(0, 0)));
}

} // namespace

// Chooses the statement by type, mode, filter and settings. The blocks are tried in order and each
// returns, so the special cases must stand before the general one: a plain RM or NP, or a quote
// that is not pending, matches no earlier block and reaches number 14.
Sentencia ArmarSentencia(const Clave &c, const Condicion &Filtro, const std::optional<Busqueda> &b)
{
    const QString &tc = c.TC;
    const bool conFiltro = !Filtro.vacia();
    // For statements that serve both cases: with a filter it supplies the AND, without one it is
    // empty and f adds nothing, so the text before it stays a complete condition.
    const QString joiner = conFiltro ? QStringLiteral(" AND ") : QString();
    const bool preparadas = esSiConsulta(cfgConsulta("FacturaNPPreparadas").trimmed());
    Armado a;
    // 1. Pending purchase delivery notes.
    if (Textos::igual(tc, "RMC") && c.ModoPendientes) {
        a.tc(QStringLiteral(" SELECT CUENTA , ANULADA, Nombre, TC,IDCOMPROBANTE, ID,FECHA, Importe FROM "
                            "C_RemitosPendientes with(nolock) WHERE TC = "),
             tc, QStringLiteral(" "))
            .busqueda(b)
            .t(joiner)
            .f(Filtro)
            .t(QStringLiteral(" ORDER BY IDCOMPROBANTE DESC"));
        return a.s;
    }
    // 2. Pending delivery notes.
    if (Textos::igual(tc, "RM") && c.ModoPendientes) {
        // UsaRemitoContado moves the reading from the header table to the view
        // V_RemitosPendientes. With a filter this setting alone decides; without one the view is
        // read only if EntregaParcialRemito is not SI as well. The header-table statements spell
        // out the pending state themselves, with FINALIZADA = 0 and BLOQUEADA = 0.
        const bool contado = esSiConsulta(cfgConsulta("UsaRemitoContado"));
        if (conFiltro && contado) {
            a.tc(QStringLiteral(
                     " SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, Importe, '' "
                     "AS OBSERVACIONES FROM V_RemitosPendientes with(nolock) WHERE TC = "),
                 tc, QStringLiteral(" "))
                .busqueda(b)
                .t(QStringLiteral(" AND "))
                .f(Filtro)
                .t(QStringLiteral(" ORDER BY IDCOMPROBANTE DESC"));
        } else if (conFiltro) {
            // Both note columns carry OBSERVACIONES, or COMENTARIOS where that is null, so the
            // list shows the same note whichever of the two names valoresDe reads.
            a.tc(QStringLiteral(
                     " SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, Importe, CASE "
                     "WHEN "
                     "OBSERVACIONES IS NULL THEN  COMENTARIOS ELSE OBSERVACIONES END AS OBSERVACIONES ,CASE "
                     "WHEN "
                     "OBSERVACIONES IS NULL THEN  COMENTARIOS ELSE OBSERVACIONES END AS COMENTARIOS "
                     ",FechaHora_Grabacion FROM V_MV_CPTE with(nolock) WHERE COMPLEMENTARIO = 0 AND TC = "),
                 tc)
                .busqueda(b)
                .t(QStringLiteral(" AND "))
                .f(Filtro)
                .t(QStringLiteral("  AND FINALIZADA = 0 AND BLOQUEADA = 0 ORDER BY IDCOMPROBANTE DESC"));
        } else if (contado && !esSiConsulta(cfgConsulta("EntregaParcialRemito"))) {
            a.tc(QStringLiteral(
                     " SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, Importe FROM "
                     "V_RemitosPendientes with(nolock) WHERE TC = "),
                 tc)
                .busqueda(b)
                .t(" ORDER BY IDCOMPROBANTE DESC");
        } else {
            a.tc(QStringLiteral(
                     " SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, "
                     "Importe,Fechahora_grabacion,fechahora_modificacion FROM V_MV_CPTE with(nolock) "
                     "WHERE COMPLEMENTARIO = 0 AND TC = "),
                 tc)
                .busqueda(b)
                .t(" AND FINALIZADA = 0 AND BLOQUEADA = 0 ORDER BY IDCOMPROBANTE DESC");
        }
        return a.s;
    }
    // 3. Documents of third parties: every row.
    if (Textos::igual(tc, "T3")) {
        // Neither the caller's filter nor the search boxes reach this statement.
        a.t("SELECT * FROM V_MV_CPTETERCEROS  with(nolock)  ORDER BY ID,IDCOMPROBANTE, IDCOMPLEMENTO");
        return a.s;
    }
    // 4. Documents read from their accounting entries.
    if (unoDeConsulta(tc, {"NCPE", "NDPR"})) {
        // Without a filter only the entry lines with SECUENCIA = 1 are read. With one that
        // condition is absent, and the filter alone decides which lines appear. The search boxes
        // are not used for these types.
        if (conFiltro)
            a.tc(QStringLiteral("SELECT * FROM MV_ASIENTOS  with(nolock)  WHERE TC = "), tc)
                .t(" AND ")
                .f(Filtro)
                .t(" ORDER BY SUCURSAL, NUMERO, LETRA DESC ");
        else
            a.tc(QStringLiteral("SELECT * FROM MV_ASIENTOS  with(nolock)  WHERE TC = "), tc,
                 QStringLiteral(" AND SECUENCIA = 1 ORDER BY SUCURSAL, NUMERO, LETRA DESC"));
        return a.s;
    }
    // 5. Purchase documents.
    if (unoDeConsulta(tc, TiposCompras)) {
        // The part common to both cases; the branches add only the filter and the order.
        a.tc(QStringLiteral("SELECT * FROM C_MV_CPTE  with(nolock)  WHERE TC = "), tc).busqueda(b);
        if (conFiltro)
            a.t(QStringLiteral(" AND ")).f(Filtro).t(QStringLiteral(" ORDER BY IDCOMPROBANTE DESC "));
        else
            a.t(" ORDER BY IDCOMPROBANTE DESC");
        return a.s;
    }
    // 6 and 7. Work orders.
    if (Textos::igual(tc, "OT")) {
        // Both cases read V_OT_Pendientes, so a plain OT search lists from the same view. Only
        // this one selects FechaHora_Grabacion: here a row can show its recording time, while the
        // other falls back to the short form of fecha.
        if (c.ModoPendientes || conFiltro) {
            a.tc(QStringLiteral(
                     " SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, IDCOMPlemento , "
                     "ID,FECHA, Importe,FechaHora_Grabacion,FechaHOra_Modificacion FROM V_OT_Pendientes "
                     "with(nolock) WHERE TC = "),
                 tc)
                .busqueda(b)
                .t(joiner)
                .f(Filtro)
                .t(QStringLiteral(" ORDER BY IDCOMPROBANTE DESC"));
        } else {
            a.tc(QStringLiteral(
                     " SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, IDCOMPlemento , "
                     "ID,FECHA, Importe FROM V_OT_Pendientes with(nolock) WHERE TC = "),
                 tc)
                .busqueda(b)
                .t("  ORDER BY IDCOMPROBANTE DESC");
        }
        return a.s;
    }
    // 8 and 9. Pending order notes.
    if (Textos::igual(tc, "NP") && c.ModoPendientes) {
        // SubSelectPreparado opens a parenthesis, and every ending used with it has to close it
        // with ") as a" before the outer WHERE. A note with no matching prepared line gets a null
        // preparado, which preparado>0 drops.
        if (preparadas) {
            a.t(SubSelectPreparado);
            if (conFiltro)
                a.tc(QStringLiteral(" FROM V_MV_CPTE  with(nolock) WHERE TC = "), tc)
                    .busqueda(b)
                    .t(QStringLiteral(" AND "))
                    .f(Filtro)
                    .t(QStringLiteral(" AND FINALIZADA = 0 and anulada = 0 ) as a WHERE preparado>0 ORDER BY "
                                      "IDCOMPROBANTE DESC"));
            else
                a.tc(QStringLiteral(" FROM V_MV_CPTE  with(nolock)  WHERE TC = "), tc)
                    .busqueda(b)
                    .t(" AND FINALIZADA = 0 and anulada = 0) as a WHERE preparado>0 ORDER BY IDCOMPROBANTE "
                       "DESC");
        } else if (conFiltro) {
            a.tc(QStringLiteral(
                     " SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE,IDCOMPLEMENTO, ID,FECHA, "
                     "Importe, FechaPreparacion, fechahora_grabacion,IdPalm,CASE WHEN OBSERVACIONES IS NULL "
                     "THEN  "
                     "COMENTARIOS ELSE OBSERVACIONES END AS OBSERVACIONES ,CASE WHEN OBSERVACIONES IS NULL "
                     "THEN  "
                     "COMENTARIOS ELSE OBSERVACIONES END AS COMENTARIOS "
                     ",Fechahora_grabacion,fechahora_modificacion "
                     "FROM V_MV_CPTE  with(nolock)  WHERE TC = "),
                 tc)
                .busqueda(b)
                .t(QStringLiteral(" AND "))
                .f(Filtro)
                .t(QStringLiteral(" AND FINALIZADA = 0 and anulada = 0 ORDER BY IDCOMPROBANTE DESC"));
        } else {
            // OBSERVACIONES is selected twice, first as stored and then as the CASE;
            // LectorRegistro keeps the first. The note still follows the CASE, because valoresDe
            // looks at COMENTARIOS before OBSERVACIONES.
            a.tc(QStringLiteral(
                     " SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE,IDCOMPLEMENTO, ID,FECHA, "
                     "Importe,FechaPreparacion,fechahora_grabacion,IdPalm,Observaciones,Fechahora_grabacion,"
                     "fechahora_modificacion,CASE WHEN OBSERVACIONES IS NULL THEN  COMENTARIOS ELSE "
                     "OBSERVACIONES "
                     "END AS OBSERVACIONES ,CASE WHEN OBSERVACIONES IS NULL THEN  COMENTARIOS ELSE "
                     "OBSERVACIONES "
                     "END AS COMENTARIOS  FROM V_MV_CPTE with(nolock) WHERE TC = "),
                 tc)
                .busqueda(b)
                .t(" AND FINALIZADA = 0 and anulada = 0 ORDER BY IDCOMPROBANTE DESC");
        }
        return a.s;
    }
    // 10. Pending quotes.
    if (Textos::igual(tc, "PR") && c.ModoPendientes) {
        // Only the value NO limits the list to approved quotes; with any other value the
        // unapproved ones are listed too.
        const bool soloAprobados = Textos::igual(cfgConsulta("NPSinAprobar"), "NO");
        if (conFiltro) {
            a.tc(QStringLiteral(
                     " SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, Importe, "
                     "comentarios,Fechahora_grabacion,fechahora_modificacion FROM V_MV_CPTE with(nolock) "
                     "WHERE TC = "),
                 tc)
                .busqueda(b)
                .t(soloAprobados ? QStringLiteral(" AND APROBADO = 1 AND ") : QStringLiteral(" AND   "))
                .f(Filtro);
            // The date's ? comes after the filter's text, and its value after the filter's values.
            validez(a);
            a.t(" AND FINALIZADA = 0 ORDER BY IDCOMPROBANTE DESC");
        } else {
            // Without a filter the source is V_PR_PENDIENTES instead of the header table, and
            // FINALIZADA is not tested here.
            a.tc(QStringLiteral(
                     " SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, Importe, "
                     "comentarios FROM V_PR_PENDIENTES with(nolock)  WHERE TC = "),
                 tc)
                .busqueda(b);
            validez(a);
            a.t(soloAprobados ? " AND APROBADO = 1 ORDER BY IDCOMPROBANTE DESC"
                              : " ORDER BY IDCOMPROBANTE DESC");
        }
        return a.s;
    }
    // 11. Purchase orders.
    if (Textos::igual(tc, "OC")) {
        // Garantia is selected for the icon, which iconoDe turns into OCG. The three state
        // conditions stand before joiner, so they hold with and without a filter.
        a.tc(QStringLiteral(
                 " SELECT FECHA, CUENTA , NOMBRE, ANULADA, APROBADO, TC,IDCOMPROBANTE, ID,Importe, "
                 "comentarios, Garantia FROM C_MV_CPTE  with(nolock) WHERE TC = "),
             tc)
            .busqueda(b)
            .t(QStringLiteral(" AND (APROBADO = 1) AND (FINALIZADO = 0) AND (ANULADA = 0)") + joiner)
            .f(Filtro)
            .t(" ORDER BY IDCOMPROBANTE DESC");
        return a.s;
    }
    // 12. Proformas.
    if (Textos::igual(tc, "FP") && !c.ModoTransporte) {
        // Here the filter comes before the search condition, the reverse of the other statements
        // that take both; the values are bound in that same order.
        a.tc(QStringLiteral(
                 " SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, "
                 "Importe,Fechahora_grabacion,fechahora_modificacion FROM V_MV_CPTE with(nolock) WHERE "
                 "TC = "),
             tc, QStringLiteral(" "))
            .t(joiner)
            .f(Filtro)
            .t(QStringLiteral(" "))
            .busqueda(b)
            .t("  AND FINALIZADA = 0 ORDER BY IDCOMPROBANTE DESC");
        return a.s;
    }
    // 13. Delivery notes on transport: the stock rows of the trip "TTE" not reviewed yet that an
    // invoice or ticket applied.
    if (Textos::igual(tc, "RM") && c.ModoTransporte) {
        // The type is written into the text, so the only bound values are the filter's. The
        // conditions on MV_APLICACION.TC drop stock rows without an application, and the GROUP BY
        // folds repeats: a note applied by two invoices is listed once. TC exists in both tables,
        // so a filter that names it needs the table in front.
        a.t("SELECT dbo.V_MV_Stock.TC, dbo.V_MV_Stock.IDCOMPROBANTE, dbo.V_MV_Stock.IDCOMPLEMENTO, "
            "dbo.V_MV_Stock.FECHA,dbo.V_MV_Stock.CUENTAPROVEEDOR "
            " FROM         dbo.V_MV_Stock LEFT OUTER JOIN"
            " dbo.MV_APLICACION ON dbo.V_MV_Stock.IDCOMPROBANTE = dbo.MV_APLICACION.IDComprobante_Origen AND"
            " dbo.V_MV_Stock.TC = dbo.MV_APLICACION.Tco_Origen"
            " WHERE     (dbo.V_MV_Stock.TC = N'RM') AND (dbo.V_MV_Stock.IDVIAJE = N'TTE') AND "
            "(dbo.V_MV_Stock.Revisado = 0) AND (dbo.MV_APLICACION.TC = N'FC' OR dbo.MV_APLICACION.TC = "
            "N'TKFC' OR "
            "dbo.MV_APLICACION.TC = N'TK') ")
            .t(joiner)
            .f(Filtro)
            .t(" GROUP BY dbo.V_MV_Stock.TC,dbo.V_MV_Stock.IDCOMPROBANTE,dbo.V_MV_Stock.IDCOMPLEMENTO,"
               "dbo.V_MV_Stock.FECHA,dbo.V_MV_Stock.CUENTAPROVEEDOR ORDER BY dbo.V_MV_Stock.FECHA "
               "DESC,dbo.V_MV_Stock.IDCOMPROBANTE,dbo.V_MV_Stock.IDCOMPLEMENTO");
        return a.s;
    }
    // 14. The general statement on the header table.
    const bool rmNp = unoDeConsulta(tc, {"RM", "NP"});
    const bool npPreparadas = Textos::igual(tc, "NP") && preparadas;
    // With a filter, RM and NP must have COMPLEMENTARIO, FINALIZADA and BLOQUEADA at 0. Without
    // one, RM is not tested for FINALIZADA, so finished notes appear too, and the other types have
    // no state condition at all. With the preparation setting on, NP is further reduced to notes
    // whose preparado is above 0.
    if (conFiltro && npPreparadas) {
        a.t(SubSelectPreparado)
            .tc(QStringLiteral(" FROM V_MV_CPTE  with(nolock) WHERE COMPLEMENTARIO = 0 AND TC = "), tc)
            .busqueda(b)
            .t(QStringLiteral(" AND "))
            .f(Filtro)
            .t(QStringLiteral(
                " AND FINALIZADA = 0 AND BLOQUEADA = 0 ) as a WHERE preparado>0 ORDER BY  fecha "
                "DESC, idcomprobante desc "));
    } else if (conFiltro && rmNp) {
        a.tc(QStringLiteral("SELECT * FROM V_MV_CPTE  with(nolock)  WHERE  COMPLEMENTARIO = 0 AND TC = "), tc)
            .busqueda(b)
            .t(QStringLiteral(" AND "))
            .f(Filtro)
            .t(QStringLiteral(
                " AND FINALIZADA = 0 AND BLOQUEADA = 0  ORDER BY  fecha DESC, idcomprobante desc  "));
    } else if (conFiltro) {
        a.tc(QStringLiteral("SELECT * FROM V_MV_CPTE  with(nolock)  WHERE TC = "), tc)
            .busqueda(b)
            .t(QStringLiteral(" AND "))
            .f(Filtro)
            .t(QStringLiteral(" ORDER BY  fecha DESC, idcomprobante desc  "));
    } else if (Textos::igual(tc, "RM")) {
        a.tc(QStringLiteral("SELECT * FROM V_MV_CPTE  with(nolock)  WHERE COMPLEMENTARIO = 0 AND BLOQUEADA = "
                            "0 AND TC = "),
             tc)
            .busqueda(b)
            .t(" ORDER BY  fecha DESC, idcomprobante desc  ");
    } else if (npPreparadas) {
        a.t(SubSelectPreparado)
            .tc(QStringLiteral(" FROM V_MV_CPTE  with(nolock) WHERE   TC = "), tc)
            .busqueda(b)
            .t("  ) as a WHERE preparado>0 ORDER BY  fecha DESC, idcomprobante desc  ");
    } else {
        a.tc(QStringLiteral("SELECT * FROM V_MV_CPTE  with(nolock)  WHERE   TC = "), tc)
            .busqueda(b)
            .t(" ORDER BY  fecha DESC, idcomprobante desc  ");
    }
    return a.s;
}

// The layout decides the icon rule and the cell order of a row. It must group the types as
// Columnas does, or values end up under the wrong titles. Transport is tested first because its TC
// is plain "RM" by now, which would otherwise be General.
Disposicion DisposicionDe(const QString &TC, bool ModoTransporte)
{
    if (Textos::igual(TC, "RM") && ModoTransporte)
        return Disposicion::Transporte;
    if (Textos::igual(TC, "T3"))
        return Disposicion::Terceros;
    if (unoDeConsulta(TC, TiposCompras))
        return Disposicion::Compras;
    if (unoDeConsulta(TC, {"NCPE", "NDPR"}))
        return Disposicion::Asientos;
    if (Textos::igual(TC, "PR"))
        return Disposicion::Presupuesto;
    if (Textos::igual(TC, "OC"))
        return Disposicion::OrdenCompra;
    return Disposicion::General;
}

} // namespace ConsultaCpte

namespace {

// The fields of the current record, by name (any case); a field the statement lacks reads as
// missing.
class LectorRegistro {
public:
    // Maps the field names to their positions once, before the rows are read. The reader keeps a
    // reference to the recordset, which must outlive it, and values are read live: they belong to
    // the record the recordset stands on.
    explicit LectorRegistro(ADODB::Recordset &rs) : m_rs(rs)
    {
        for (int i = 0; i < rs.FieldCount(); ++i) {
            const QString n = rs.Fields(i).Name().toUpper();
            // When a statement returns a name twice, the first column wins, so the order of the
            // select list matters.
            if (!m_indices.contains(n))
                m_indices.insert(n, i);
        }
    }
    bool tiene(const char *campo) const { return indice(campo) >= 0; }
    // The value, or the empty value when the field is missing.
    Valor valor(const char *campo) const
    {
        // A missing field is a normal case: the statements select different columns, and the same
        // row code reads them all.
        const int i = indice(campo);
        return i < 0 ? Valor() : m_rs.Fields(i).Value();
    }
    // Null-safe text.
    QString texto(const char *campo) const { return valor(campo).textoNoNulo(); }
    // A true-or-false field; Null or missing counts as false.
    bool marca(const char *campo) const
    {
        const Valor v = valor(campo);
        if (v.esNull() || v.esEmpty())
            return false;
        // Of the texts, 1, -1 and true count as set; "2" or "SI" does not. Values of other types
        // go through CBool.
        if (v.esTexto())
            return v.texto().trimmed() == u"1" || v.texto().trimmed() == u"-1" ||
                   v.texto().trimmed().compare(u"true", Qt::CaseInsensitive) == 0;
        return v.CBool();
    }
    // A date formatted; a text that reads as no date stays as it is.
    QString fecha(const char *campo, const QString &formato) const
    {
        const Valor v = valor(campo);
        if (v.esNull() || v.esEmpty())
            return QString();
        if (v.esFecha())
            return v.CDate().toString(formato);
        const std::optional<QDateTime> f = Regional::leerFecha(v.textoNoNulo().trimmed());
        return f ? f->toString(formato) : v.textoNoNulo();
    }

private:
    // The field's position (-1 when missing). The names come as literals of this file, read again
    // for every row: each is looked up by name once, then by its address.
    int indice(const char *campo) const
    {
        // The key is the pointer, not the text it points to. Pass string literals only: a buffer
        // reused for another name would give the position of the earlier one. The same name at two
        // addresses just costs a second search by name.
        const auto visto = m_porLiteral.constFind(campo);
        if (visto != m_porLiteral.cend())
            return *visto;
        // The -1 is stored as well, so a field that the statement lacks is also searched by name
        // only once.
        const int i = m_indices.value(QString::fromLatin1(campo).toUpper(), -1);
        m_porLiteral.insert(campo, i);
        return i;
    }

    ADODB::Recordset &m_rs;
    QHash<QString, int> m_indices;
    // Mutable because the const readers fill it as they go.
    mutable QHash<const char *, int> m_porLiteral;
};

const QString FormatoCorto = QStringLiteral("dd/MM/yy");
const QString FormatoLargo = QStringLiteral("dd/MM/yyyy HH:mm:ss");

// The icon of a row (0: none); false when the row is not listed.
bool iconoDe(ConsultaCpte::Disposicion d, const QString &TC, bool ModoPendientes, const LectorRegistro &r,
             int &icono)
{
    // Transport and third-party rows keep this 0.
    icono = 0;
    switch (d) {
    case ConsultaCpte::Disposicion::Transporte:
    case ConsultaCpte::Disposicion::Terceros:
        return true;
    case ConsultaCpte::Disposicion::Asientos:
        icono = ConsultaCpte::ObtieneIndiceImagen(TC);
        return true;
    case ConsultaCpte::Disposicion::Compras:
    case ConsultaCpte::Disposicion::Presupuesto:
        icono = ConsultaCpte::ObtieneIndiceImagen(r.marca("anulada") ? QStringLiteral("Anulado") : TC);
        return true;
    case ConsultaCpte::Disposicion::OrdenCompra:
        // Annulled goes before guarantee, and guarantee before the type: an annulled order with
        // Garantia set shows Anulado, 2, and not OCG, 11.
        icono = ConsultaCpte::ObtieneIndiceImagen(r.marca("anulada")    ? QStringLiteral("Anulado")
                                                  : r.marca("Garantia") ? QStringLiteral("OCG")
                                                                        : TC);
        return true;
    case ConsultaCpte::Disposicion::General:
        icono = ConsultaCpte::ObtieneIndiceImagen(r.marca("anulada")    ? QStringLiteral("Anulado")
                                                  : r.marca("APROBADO") ? QStringLiteral("Aprobado")
                                                                        : TC);
        // Among pending order notes, a row without a preparation date is left out. A statement
        // that does not return FechaPreparacion counts the same, since the reader then gives an
        // empty value.
        if (TC.compare(u"NP", Qt::CaseInsensitive) == 0 && ModoPendientes &&
            r.texto("TC").trimmed().compare(u"NP", Qt::CaseInsensitive) == 0) {
            const Valor prep = r.valor("FechaPreparacion");
            if (prep.esNull() || prep.esEmpty())
                return false;
            // A prepared note shows Aprobado, 3, in place of the icon chosen above.
            icono = ConsultaCpte::ObtieneIndiceImagen(QStringLiteral("Aprobado"));
        }
        return true;
    }
    return true;
}

// The values of a row, left to right under the layout's columns.
void valoresDe(ConsultaCpte::Disposicion d, const QString &TC, const LectorRegistro &r,
               ModeloListView::Fila &f)
{
    // Positions count from 0 and are used as they come. llenar creates the row with as many cells
    // as the list has columns, so an index used below must be less than the number of columns that
    // Columnas gives for the type.
    auto celda = [&f](int i, const QString &texto) { f.celdas[size_t(i)].texto = texto; };
    switch (d) {
    case ConsultaCpte::Disposicion::Transporte:
        celda(1, r.texto("IdComprobante"));
        celda(2, r.texto("IdComplemento"));
        celda(3, r.fecha("fecha", FormatoCorto));
        celda(4, r.texto("CuentaProveedor"));
        return;
    case ConsultaCpte::Disposicion::Terceros:
        celda(0, r.texto("id"));
        celda(1, r.fecha("fecha", FormatoCorto));
        celda(2, r.texto("IdComprobante"));
        celda(3, r.texto("IdComplemento"));
        celda(4, r.texto("FECHAENVIADO"));
        celda(5, r.texto("FECHARECIBIDO"));
        return;
    case ConsultaCpte::Disposicion::Compras:
        celda(0, r.fecha("fecha", FormatoCorto));
        celda(1, r.texto("IdComprobante"));
        celda(2, r.texto("Cuenta"));
        celda(3, r.texto("nombre"));
        celda(5, r.texto("Importe"));
        return;
    case ConsultaCpte::Disposicion::Asientos: {
        celda(0, r.fecha("fecha", FormatoCorto));
        // Accounting entries hold the document number in three fields, which are joined here
        // without separators.
        celda(1, r.texto("Sucursal") + r.texto("Numero") + r.texto("Letra"));
        celda(2, r.texto("Cuenta"));
        // The supplier's name is not taken from the entry but asked for by account, with one call
        // to the data layer for each row.
        celda(3, gDB_Dll()
                     .DatosTabla(QStringLiteral("VT_PROVEEDORES"), r.texto("Cuenta"),
                                 QStringLiteral("RAZON_SOCIAL"), QStringLiteral("Codigo"), Valor(8),
                                 QString(), true, false)
                     .textoNoNulo());
        celda(4, r.texto("Detalle"));
        celda(5, r.texto("Importe"));
        return;
    }
    case ConsultaCpte::Disposicion::Presupuesto:
        celda(0, r.fecha("fecha", FormatoCorto));
        celda(1, r.texto("IdComprobante"));
        celda(2, r.texto("nombre"));
        celda(4, r.texto("comentarios"));
        celda(5, r.texto("Importe"));
        return;
    case ConsultaCpte::Disposicion::OrdenCompra: {
        celda(0, r.fecha("fecha", FormatoCorto));
        // Account and name share the PROVEEDOR cell, and the document number follows in the third
        // column. That is why Aceptar reads column 3 for OC, where most types have the number in
        // column 2.
        celda(1, r.texto("Cuenta") + u' ' + r.texto("nombre"));
        celda(2, r.texto("IdComprobante"));
        celda(3, r.texto("Importe"));
        celda(4, r.texto("comentarios"));
        // Looks for a stock movement of type IR that has this order as its origin; its number goes
        // under "Inf. Recepción".
        const Condicion condicion(
            QStringLiteral(" TC = 'IR' AND TC_ORIGEN = 'OC' AND IDCOMPROBANTE_ORIGEN = ?"),
            {Valor(r.texto("IdComprobante"))});
        celda(5, gDB_Dll()
                     .DatosTabla(QStringLiteral("v_mv_stock"), QStringLiteral("OC"),
                                 QStringLiteral("idcomprobante"), QStringLiteral("TC_origen"), Valor(8),
                                 condicion, true, false)
                     .textoNoNulo());
        return;
    }
    case ConsultaCpte::Disposicion::General: {
        // The recording time, with its hours, takes the place of the short date when there is one.
        // A missing field, a null and blanks all count as none.
        const QString grabacion = r.texto("FechaHora_Grabacion").trimmed();
        celda(0, grabacion.isEmpty() ? r.fecha("fecha", FormatoCorto)
                                     : r.fecha("FechaHora_Grabacion", FormatoLargo));
        celda(1, r.texto("IdComprobante"));
        const bool general = [&TC] {
            for (const char *c : {"OT", "FC", "RM", "ND", "NC", "NCFP", "OP", "NP", "FP", "GF"})
                if (TC.compare(QLatin1String(c), Qt::CaseInsensitive) == 0)
                    return true;
            return false;
        }();
        // Types outside the list get four cells in all: date, number, name and amount.
        if (!general) {
            celda(3, r.texto("nombre"));
            celda(5, r.texto("Importe"));
            return;
        }
        auto es = [&TC](std::initializer_list<const char *> l) {
            for (const char *c : l)
                if (TC.compare(QLatin1String(c), Qt::CaseInsensitive) == 0)
                    return true;
            return false;
        };
        // Aceptar takes IdComplemento from this cell. For the general types not named here it
        // stays empty, and so does the value handed back.
        if (es({"OT", "FC", "NP"}))
            celda(2, r.texto("IdComplemento"));
        celda(3, r.texto("nombre"));
        if (es({"NP", "FC", "RM"})) {
            // COMENTARIOS goes first, and OBSERVACIONES is used when it is empty or missing. RM
            // shows the note plain; NP and FC show it bold and in colour.
            QString nota = r.texto("comentarios");
            if (nota.isEmpty())
                nota = r.texto("observaciones");
            celda(4, nota);
            if (es({"NP", "FC"})) {
                f.celdas[4].negrita = true;
                f.celdas[4].color = ConsultaCpte::ColorNota;
            }
        }
        celda(5, r.texto("Importe"));
        return;
    }
    }
}

// Errors of a search: a missing field or a value the list refuses are passed over without a
// word; any other goes to the data layer's error dialog.
ModGlobal::TrampaErrores trampaConsulta()
{
    DB_Dll &db = gDB_Dll();
    return ModGlobal::TrampaErrores(QStringLiteral("ConsultarCptes"),
                                    [&db](const ErrorVB &e, const std::optional<QString> &r) -> int {
                                        // 3265 is ADO's error for an item not found in a
                                        // collection, 380 the Visual Basic one for an invalid
                                        // property value.
                                        if (e.Number == 3265 || e.Number == 380)
                                            return vbIgnore;
                                        return int(db.TratamientoErrores(e, std::nullopt, r));
                                    });
}

} // namespace

// Runs one search from the picker key to the filled list: it splits the key, builds the columns,
// puts the statement together and lets llenar read the rows. TC changes its content on the way:
// first the key, then the column code, and at the end the plain type code.
void ConsultaComprobantes::ConsultaCptes()
{
    // The number of this search. Window events can start another one while this runs; comparing
    // the number with m_busqueda after such a wait shows it.
    const int busqueda = ++m_busqueda;
    // The key is kept at the first search, because TC is overwritten below. Read again at a second
    // search, TC would hold "RM" where "RM/PENDIENTES" stood, and the pending mode would be lost.
    // A key put into TC later is therefore not picked up.
    if (!m_claveTomada) {
        m_clave = TC;
        m_claveTomada = true;
    }
    ModGlobal::TrampaErrores t = trampaConsulta();
    ConsultaCpte::Clave clave;
    ConsultaCpte::Sentencia s;
    t.paso([&] {
        // What an earlier search left is cleared before the key is read, so a failure further on
        // does not leave old rows or modes behind.
        ListView1.Limpiar();
        ListView1.setCasillas(false);
        ModoPendientes = false;
        ModoTransporte = false;
    });
    t.paso([&] {
        clave = ConsultaCpte::NormalizaClave(m_clave);
        // TC holds the column code, "RM-T" for transport, only until the columns are built.
        TC = clave.TCColumnas;
        ModoPendientes = clave.ModoPendientes;
        ModoTransporte = clave.ModoTransporte;
    });
    t.paso([&] {
        // Purchase orders get tick boxes because Aceptar can hand back several of them at once.
        if (TC.compare(u"OC", Qt::CaseInsensitive) == 0)
            ListView1.setCasillas(true);
    });
    t.paso([&] {
        // Encolumnar.
        ListView1.LimpiarColumnas();
        for (const ConsultaCpte::Columna &c : ConsultaCpte::Columnas(TC))
            ListView1.AgregarColumna(c.titulo, c.ancho, ConsultaCpte::TagOrden(c.titulo));
    });
    // From here on llenar and Aceptar see the plain type, and llenar tells transport apart by
    // ModoTransporte.
    t.paso([&] { TC = clave.TC; });
    t.paso([&] {
        // These three kinds accept a filter written with its own WHERE; for the others the text is
        // left as the caller wrote it. The result is stored back in Filtro, so a later search
        // finds no leading WHERE to remove.
        if (clave.ModoTransporte || TC.compare(u"OC", Qt::CaseInsensitive) == 0 ||
            TC.compare(u"FP", Qt::CaseInsensitive) == 0)
            Filtro = Condicion(ConsultaCpte::FiltroSinWhere(Filtro.texto()), Filtro.valores());
    });
    t.paso([&] {
        // A transport search ignores both search boxes.
        const std::optional<ConsultaCpte::Busqueda> b =
            clave.ModoTransporte ? std::nullopt : ConsultaCpte::CondicionBusqueda(TxtNombre, TxtNumero);
        s = ConsultaCpte::ArmarSentencia(clave, Filtro, b);
    });
    // Reading the settings lets window events run: a search started meanwhile took the list.
    if (t.abandonada() || s.sql.isEmpty() || m_busqueda != busqueda)
        return;
    llenar(s, t, busqueda);
}

// Opens the statement and adds its rows to the list in batches. busqueda is the caller's search
// number: once m_busqueda has moved on, this run closes its recordset and leaves the list to the
// newer search.
void ConsultaComprobantes::llenar(const ConsultaCpte::Sentencia &s, ModGlobal::TrampaErrores &t, int busqueda)
{
    // A counter and not a flag, because processEvents below can start a second search inside this
    // one, and both are then filling. Fin counts down on every way out, early returns and
    // exceptions included.
    ++m_llenando;
    struct Fin {
        int &n;
        ~Fin() { --n; }
    } fin{m_llenando};
    ADODB::Recordset rs;
    QString sql = s.sql;
    t.paso([&] { gDB_Dll().AbrirRecordsetConParametros(sql, rs, s.parametros); });
    // A statement that did not open was reported by the data layer: the list stays empty.
    if (t.abandonada() || rs.State() != ADODB::adStateOpen)
        return;
    // Opening lets window events run: a search started meanwhile took the list.
    if (m_busqueda != busqueda) {
        gDB_Dll().CierraRecordset(rs);
        return;
    }
    // Layout, column count, type and mode are taken once before the loop, so the rows of one
    // search are built alike even if the members change while window events run.
    const ConsultaCpte::Disposicion d = ConsultaCpte::DisposicionDe(TC, ModoTransporte);
    const int columnas = ListView1.CantidadColumnas();
    const QString tc = TC;
    const bool pendientes = ModoPendientes;
    std::vector<ModeloListView::Fila> lote;
    // Hands the gathered rows to the list and leaves the batch empty for the next ones.
    auto volcar = [&] {
        if (!lote.empty())
            ListView1.AgregarFilas(std::exchange(lote, {}));
    };
    // Optional because the reader is built in a trapped step: if that fails it stays empty, and
    // the loop is not entered.
    std::optional<LectorRegistro> lector;
    t.paso([&] { lector.emplace(rs); });
    QElapsedTimer reloj;
    reloj.start();
    while (!t.abandonada() && lector && !rs.Eof()) {
        int icono = 0;
        bool listada = false;
        // listada stays false when this step fails. A row that is not listed adds nothing, but the
        // recordset still moves on below.
        t.paso([&] { listada = iconoDe(d, tc, pendientes, *lector, icono); });
        if (listada && !t.abandonada()) {
            // The row joins the batch before its cells are filled, so a value that fails and is
            // passed over leaves a row with the cells filled up to that point.
            lote.emplace_back(columnas);
            lote.back().icono = icono;
            t.paso([&] { valoresDe(d, tc, *lector, lote.back()); });
        }
        if (t.abandonada())
            break;
        t.paso([&] { rs.MoveNext(); });
        // Window events run between records (at most every 30 ms, so a long list is not slowed);
        // a search started meanwhile takes the list, and this one stops.
        if (reloj.elapsed() >= 30) {
            // The batch goes out first, so the rows read so far can be drawn while the events run,
            // and a newer search clears them with the rest.
            volcar();
            QCoreApplication::processEvents();
            // Restarted after the events, so the time they take does not count towards the next 30
            // ms.
            reloj.restart();
            if (m_busqueda != busqueda) {
                gDB_Dll().CierraRecordset(rs);
                return;
            }
        }
    }
    // Rows read since the last flush are still held here. Without this call a list read in under
    // 30 ms would stay empty. It also runs after an abandoned loop, so what was read remains
    // listed.
    volcar();
    gDB_Dll().CierraRecordset(rs);
}

// Turns the chosen row into the results that ConsultaComprobante copies out. The column numbers
// are those of Columnas counted from 1, which col turns into positions from 0, so they must follow
// any change of the columns.
void ConsultaComprobantes::Aceptar(int fila)
{
    // A row outside the list, such as -1, counts as no choice: the number is emptied and the other
    // two results stay as they were.
    if (fila < 0 || fila >= ListView1.CantidadFilas()) {
        NroComprobante.clear();
        return;
    }
    auto col = [this](int r, int n) { return ListView1.texto(r, n - 1); };
    auto es = [this](std::initializer_list<const char *> l) {
        for (const char *c : l)
            if (TC.compare(QLatin1String(c), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    if (es({"OT", "NP", "FC", "RM", "ND", "NC", "NCFP", "OP", "FP", "GF"})) {
        NroComprobante = col(fila, 2);
        // Column 3 is ID in the general layout and COMPLEMENTO in the transport one, so the same
        // numbers serve both kinds of RM.
        IdComplemento = col(fila, 3);
    } else if (es({"FCC", "NCC", "LNCC", "NCPE", "NDPR", "NCCP", "NDC", "LNDC", "RMC"})) {
        NroComprobante = col(fila, 2);
        // Column 3 holds the supplier's account in both the purchase and the accounting-entry
        // layout. This branch leaves IdComplemento as it was.
        Proveedor = col(fila, 3);
    } else if (es({"PR"})) {
        NroComprobante = col(fila, 2);
        IdComplemento = QStringLiteral("0");
    } else if (es({"T3"})) {
        // For T3 the result is the first column, "Nº Int.", which valoresDe fills from the id
        // field, and not the document number in column 3.
        NroComprobante = col(fila, 1);
        IdComplemento = QStringLiteral("0");
    } else if (es({"OC"})) {
        // Ticks win over the chosen row. With rows 0 and 2 ticked and row 1 chosen, the result is
        // the numbers of rows 0 and 2 in list order, joined by a comma. With no tick it is the
        // chosen row's number alone.
        QStringList tildadas;
        for (int r = 0; r < ListView1.CantidadFilas(); ++r)
            if (ListView1.fila(r).tildada)
                tildadas << col(r, 3);
        NroComprobante = tildadas.isEmpty() ? col(fila, 3) : tildadas.join(u',');
        IdComplemento = QStringLiteral("0");
    } else {
        NroComprobante = col(fila, 2);
    }
}

// Sorts by the clicked column, counted from 0. A click on the first column, or a position outside
// the list, changes nothing.
void ConsultaComprobantes::ColumnClick(int columna)
{
    if (columna <= 0 || columna >= ListView1.CantidadColumnas())
        return;
    // Alternates between 0 and 1 at each click, whichever column is clicked: going to another
    // column also turns the order over.
    ListView1.SortOrder = (ListView1.SortOrder + 1) % 2;
    ListView1.SortKey = columna;
    ListView1.Sorted = true;
    // The tag set by TagOrden goes to ClaveOrden with each text, so the sort key can depend on the
    // kind of column.
    const QString tag = ListView1.columna(columna).tag;
    ListView1.OrdenarPor(columna, ListView1.SortOrder == 1,
                         [&tag](const QString &t) { return OrdenListView::ClaveOrden(tag, t); });
}

// The setting belongs to one machine, as its name ends in the machine's name: on a machine called
// CAJA1 it is CUVX_USATOUCH_CAJA1. SI in any case gives true, any other value false.
bool ConsultaComprobantes::UsaModoTouch()
{
    return ModGlobal::Cfg(QStringLiteral("CUVX_USATOUCH_") + ToziJix2::NombreMaquina())
               .compare(u"SI", Qt::CaseInsensitive) == 0;
}
