/*
 * Decides how a table name is searched and builds the SQL for it. AplicarReglas fills a ReglaTabla
 * with columns, table and extra condition in two passes; PatronBusqueda turns the typed text into
 * a LIKE pattern; AcotarBusqueda may give a narrowing filter, which SentenciaBusqueda joins to the
 * search and the extra condition. Statement texts hold "?" marks whose values travel in a parallel
 * list, so text and values must grow in the same order. The caller puts the table name in r.Tabla
 * before AplicarReglas, since the second pass chooses by it. The remaining functions settle the
 * quick add, list lines, keys and the box's place and size.
 */
#include "controls/busqueda_reglas.h"

#include "db/db_dll.h"
#include "util/soporte.h"

#include "platform/textos.h"
#include <QStringList>

namespace BusquedaReglas {

namespace {

// Compares whole names through Textos::igual, so a longer name that merely begins like a listed
// one does not match.
bool enLista(const QString &tb, std::initializer_list<const char *> nombres)
{
    for (const char *n : nombres)
        if (Textos::igual(tb, QLatin1String(n)))
            return true;
    return false;
}

bool empieza(const QString &tb, const char *prefijo)
{
    return tb.startsWith(QLatin1String(prefijo), Qt::CaseInsensitive);
}

// "ID" followed by the name from `desde` on, a final "S" (either case) removed when `quitarS`.
QString idMasResto(const QString &tb, int desde, bool quitarS = true)
{
    // With desde 5, "V_TA_Rubros" leaves "Rubros", loses its final S and becomes "IDRubro". At
    // most one S goes, and a name without one stays whole: "V_TA_Unidad" gives "IDUnidad".
    QString resto = tb.mid(desde);
    if (quitarS && resto.endsWith(u'S', Qt::CaseInsensitive))
        resto.chop(1);
    return QStringLiteral("ID") + resto;
}

void columnas(ReglaTabla &r, const char *descripcion, const char *codigo)
{
    r.CampoDescripcion = QLatin1String(descripcion);
    r.CampoCodigo = QLatin1String(codigo);
}

// First pass: false when the table is refused.
bool primeraPasada(QString &TB, ReglaTabla &r, bool deshabilitarArticulos, bool &rechazoInmediato)
{
    // The first matching branch wins, so exact names must stay above the prefix branches for "TA_"
    // and "MA_" further down; moved below them, MA_CHOFERES would get Descripcion instead of
    // APELLIDO.
    if (enLista(TB, {"vt_clientes", "vt_proveedores"})) {
        columnas(r, "Razon_Social", "Codigo");
    } else if (enLista(TB, {"V_TA_Cpte", "TA_COMPROBANTES"})) {
        columnas(r, "Descripcion", "Codigo");
        // Only the caller's TB is renamed here; r.Tabla, which the search statement reads, keeps
        // the name it came with.
        TB = QStringLiteral("VT_TA_Cpte");
    } else if (Textos::igual(TB, QStringLiteral("V_TA_PERCEPCION"))) {
        columnas(r, "DESCRIPCION", "IDPERCEPCION");
    } else if (Textos::igual(TB, QStringLiteral("V_TA_RETENCIONES"))) {
        columnas(r, "DESCRIPCION", "IDRETENCION");
    } else if (Textos::igual(TB, QStringLiteral("V_TA_UNIDADNEGOCIO"))) {
        columnas(r, "DESCRIPCION", "CODIGO");
    } else if (Textos::igual(TB, QStringLiteral("V_ta_PoliticaPrecios"))) {
        columnas(r, "Descripcion", "codigo");
    } else if (Textos::igual(TB, QStringLiteral("V_TA_CATEGORIAARTICULO"))) {
        columnas(r, "DESCRIPCION", "idcategoria");
    } else if (enLista(TB,
                       {"V_TA_ORIGEN", "V_TA_DESTINO", "V_TA_CATEGORIA", "V_TA_CPRA_VTA", "V_TA_MotivoStock",
                        "V_TA_Rubros", "V_TA_TipoArticulo", "V_TA_Unidad", "V_TA_Tareas", "V_TA_Tecnicos",
                        "V_TA_Deposito", "V_TA_MotivoCpra", "V_TA_MotivoVta", "V_TA_Bancos", "V_TA_Cajas"})) {
        r.CampoDescripcion = Textos::igual(TB, QStringLiteral("V_TA_Tecnicos"))
                                 ? QStringLiteral("NOMBRE")
                                 : QStringLiteral("DESCRIPCION");
        // Three tables whose code column does not follow the name: V_TA_Cajas, for instance, keeps
        // its S as IDCajas, where idMasResto would give IDCaja.
        if (Textos::igual(TB, QStringLiteral("V_TA_CPRA_VTA")))
            r.CampoCodigo = QStringLiteral("IDCOND_CPRA_VTA");
        else if (Textos::igual(TB, QStringLiteral("V_TA_TipoArticulo")))
            r.CampoCodigo = QStringLiteral("IDTIPO");
        else if (Textos::igual(TB, QStringLiteral("V_TA_Cajas")))
            r.CampoCodigo = QStringLiteral("IDCajas");
        else
            r.CampoCodigo = idMasResto(TB, 5);
    } else if (enLista(TB, {"P_TA_EstadoCivil", "P_TA_Parentesco", "P_TA_ESTADOPOSTULANTE", "P_TA_TITULOs",
                            "P_TA_IDIOMAS", "P_TA_Areas", "P_TA_EstadoBusqueda", "P_TA_Grupos",
                            "P_TA_MotivoEgreso", "P_TA_ObraSocial", "P_TA_ZONARESIDENCIA", "P_MA_Empresas",
                            "P_TA_FormasDePago", "P_TA_CentroMedico", "P_TA_Categorizacion",
                            "P_TA_CONOCIMIENTOS", "P_TA_NIVELESTUDIO"})) {
        r.CampoDescripcion = Textos::igual(TB, QStringLiteral("P_MA_Empresas"))
                                 ? QStringLiteral("NombreEmpresa")
                                 : QStringLiteral("Descripcion");
        // P_TA_Areas keeps its final S (IDAreas); the others lose theirs, so P_MA_Empresas gives
        // IDEmpresa.
        r.CampoCodigo = idMasResto(TB, 5, !Textos::igual(TB, QStringLiteral("P_TA_Areas")));
    } else if (Textos::igual(TB, QStringLiteral("P_SINDICATOS"))) {
        columnas(r, "Descripcion", "IdSindicato");
    } else if (Textos::igual(TB, QStringLiteral("P_TA_Funciones"))) {
        columnas(r, "DESCRIPCION", "IDFunciones");
    } else if (enLista(TB,
                       {"TA_Rubros", "TA_TipoArticulo", "TA_MotivoStock", "TA_Deposito", "TA_Categoria"})) {
        r.CampoDescripcion = QStringLiteral("DESCRIPCION");
        // The prefix here is three characters, so the name starts at 3: "TA_Deposito" gives
        // "IDDeposito". The general "TA_" branch below would give CODIGO instead.
        r.CampoCodigo = Textos::igual(TB, QStringLiteral("TA_TipoArticulo")) ? QStringLiteral("IDTIPO")
                                                                             : idMasResto(TB, 3);
    } else if (Textos::igual(TB, QStringLiteral("P_MA_Clientes"))) {
        columnas(r, "RAZON_SOCIAL", "IDCLIENTE");
    } else if (Textos::igual(TB, QStringLiteral("TA_Cpte")) ||
               Textos::igual(TB, QStringLiteral("V_MA_MANTENIMIENTOS"))) {
        columnas(r, "DESCRIPCION", "CODIGO");
    } else if (Textos::igual(TB, QStringLiteral("V_TA_VENDEDORES"))) {
        columnas(r, "NOMBRE", "idvendedor");
    } else if (Textos::igual(TB, QStringLiteral("V_MA_ARTICULOS"))) {
        if (deshabilitarArticulos) {
            // A plain false would not be enough, because the second pass also knows V_MA_ARTICULOS
            // and would admit it again; the flag makes AplicarReglas stop before that pass.
            rechazoInmediato = true;
            return false;
        }
        columnas(r, "DESCRIPCION", "IDARTICULO");
    } else if (Textos::igual(TB, QStringLiteral("V_MV_COTIZAR"))) {
        columnas(r, "COT_OBSERVACIONES", "IDARTICULO");
    } else if (Textos::igual(TB, QStringLiteral("MA_ARTICULOS"))) {
        columnas(r, "DESCRIPCION", "IDARTICULO");
    } else if (Textos::igual(TB, QStringLiteral("MA_MODELOS"))) {
        columnas(r, "NOMBRE", "NOMBRE");
    } else if (Textos::igual(TB, QStringLiteral("MA_CHOFERES"))) {
        columnas(r, "APELLIDO", "CODIGO");
    } else if (Textos::igual(TB, QStringLiteral("MA_DESTINATARIOS"))) {
        columnas(r, "NOMBRE", "CODIGO");
    } else if (Textos::igual(TB, QStringLiteral("MA_VEHICULOS"))) {
        // Vehicles are searched and shown by their plate: the one column of the row that names it.
        columnas(r, "PATENTE", "PATENTE");
    } else if (Textos::igual(TB, QStringLiteral("MV_EJERCICIOS"))) {
        columnas(r, "DESCRIPCION", "PERIODO");
    } else if (Textos::igual(TB, QStringLiteral("TA_USUARIOS"))) {
        columnas(r, "NOMBRE", "NOMBRE");
    } else if (TB.left(3).compare(QLatin1String("TA_"), Qt::CaseInsensitive) == 0 ||
               TB.mid(4, 3).compare(QLatin1String("TA_"), Qt::CaseInsensitive) == 0) {
        // General rule for names that start with "TA_" or have it after four characters, as in
        // "FIS_TA_X". A "V_TA_" name does not fit the second test, so an unlisted one is not
        // served from here.
        columnas(r, "DESCRIPCION", "CODIGO");
        // TB and r.Tabla both lose the four characters of "FIS_", so the name handed back and the
        // table searched stay alike.
        if (empieza(TB, "FIS_")) {
            TB = TB.mid(4);
            r.Tabla = r.Tabla.mid(4);
        }
        // Tested after the "FIS_" cut, so "FIS_TA_COMPROBANTES_1" ends up as TA_COMPROBANTES too.
        if (Textos::igual(TB, QStringLiteral("TA_COMPROBANTES_1"))) {
            TB = QStringLiteral("TA_COMPROBANTES");
            r.Tabla = TB;
        }
    } else if (empieza(TB, "MA_")) {
        // Compared with the first six characters, so every entry must be exactly six long.
        // MA_CONTACTOS matches "MA_CON" and gets Razon_Social here, but the second pass then
        // replaces both of its columns.
        static const QStringList razonSocial = {QStringLiteral("MA_PRO"), QStringLiteral("MA_VEN"),
                                                QStringLiteral("MA_TRA"), QStringLiteral("MA_CON"),
                                                QStringLiteral("MA_AGE"), QStringLiteral("MA_CLI")};
        r.CampoDescripcion = razonSocial.contains(TB.left(6), Qt::CaseInsensitive)
                                 ? QStringLiteral("Razon_Social")
                                 : QStringLiteral("Descripcion");
        r.CampoCodigo = QStringLiteral("Codigo");
    } else if (empieza(TB, "[MA")) {
        if (empieza(TB, "[MA_CA"))
            columnas(r, "nombre", "Codigo");
    } else if (empieza(TB, "MV_")) {
        if (empieza(TB, "MV_PRO"))
            columnas(r, "ASUNTO", "ID");
    } else if (enLista(TB, {"SERIE", "MPAGO"})) {
        columnas(r, "Descripcion", "CodigoOpcional");
        // SERIE and MPAGO act as keywords: the search goes to VT_MP_PAGOS while TB keeps the
        // keyword.
        r.Tabla = QStringLiteral("VT_MP_PAGOS");
    } else if (Textos::igual(TB, QStringLiteral("TC"))) {
        columnas(r, "DESCRIPCION", "CODIGO");
        TB = QStringLiteral("TA_COMPROBANTES");
        r.Tabla = TB;
    } else if (Textos::igual(TB, QStringLiteral("V_TA_MOTIVOS"))) {
        columnas(r, "DESCRIPCION", "CODIGO");
    } else if (Textos::igual(TB, QStringLiteral("FECHA"))) {
        // A date has no table to search: the flag is set and the columns are left alone, so
        // callers must look at modoFecha before building a search.
        r.modoFecha = true;
    } else {
        // This refusal is not final; V_TA_FAMILIAS, for one, reaches this point and is admitted by
        // the second pass.
        return false;
    }
    return true;
}

// Second pass, on the table searched: its extra condition; true when it admits the table.
bool segundaPasada(const QString &TB, ReglaTabla &r)
{
    // The same ReglaTabla can be used for one table after another, so the condition and its values
    // are emptied together; a leftover would restrict the next table or upset the match between
    // marks and values.
    r.FiltroAdicional.clear();
    r.ValoresFiltro.clear();
    // A reference, so it changes as soon as a branch renames r.Tabla; by then the branch has been
    // chosen, and no later test reads it.
    const QString &t = r.Tabla;
    if (Textos::igual(t, QStringLiteral("MA_CUENTAS_CAJAYBANCO"))) {
        // The name asked for is an alias: its columns came from the "MA_" branch of the first
        // pass, and here it turns into the real table plus a condition. The parentheses around the
        // OR are needed because the condition is joined to others with "and".
        r.Tabla = QStringLiteral("MA_CUENTAS");
        r.FiltroAdicional =
            QStringLiteral("(MEDIODEPAGO = '' OR MEDIODEPAGO IS NULL) and titulo = 0 and CAJAYBANCO = 1");
    } else if (Textos::igual(t, QStringLiteral("MA_CUENTAS"))) {
        r.FiltroAdicional = QStringLiteral("Dada_De_Baja = 0");
    } else if (Textos::igual(t, QStringLiteral("MA_CUENTAS/SOLOIMPUTABLES"))) {
        r.Tabla = QStringLiteral("MA_CUENTAS");
        r.FiltroAdicional =
            QStringLiteral("(TIPOVISTA IS NULL OR TIPOVISTA = '') and (MEDIODEPAGO IS NULL OR MEDIODEPAGO "
                           "IN ('', 'RI', 'RG', 'RB')) and TITULO = 0 and Dada_De_Baja = 0");
    } else if (enLista(t, {"VT_PROVEEDORES", "VT_CLIENTES"})) {
        r.FiltroAdicional = QStringLiteral("Dada_De_Baja = 0");
        // Just a mark: the salesman is not known here, so the condition itself has to be added to
        // FiltroAdicional and ValoresFiltro afterwards.
        r.restriccionVendedor = true;
    } else if (enLista(t, {"V_MA_ARTICULOS", "VT_MA_ARTICULOS"})) {
        r.FiltroAdicional = QStringLiteral("SUSPENDIDO = 0");
    } else if (Textos::igual(t, QStringLiteral("MA_CONTACTOS"))) {
        columnas(r, "Nombre_y_Apellido", "IdContacto");
    } else if (Textos::igual(t, QStringLiteral("V_TA_FAMILIAS"))) {
        columnas(r, "DESCRIPCION", "IDFAMILIA");
        r.Tabla = TB.trimmed();
    } else {
        // Means that no second rule applies, not that the table is refused; AplicarReglas then
        // keeps the first pass's answer.
        return false;
    }
    return true;
}

} // namespace

// A table is admitted when either pass accepts it. Both flags are reset first, so a date or
// customer search made earlier with the same r does not carry over; the columns are not cleared
// here.
bool AplicarReglas(QString &TB, ReglaTabla &r, bool deshabilitarArticulos)
{
    r.modoFecha = false;
    r.restriccionVendedor = false;
    bool rechazoInmediato = false;
    bool admitida = primeraPasada(TB, r, deshabilitarArticulos, rechazoInmediato);
    if (rechazoInmediato)
        return false;
    if (segundaPasada(TB, r))
        admitida = true;
    return admitida;
}

// Gives the task code that the quick add requires and the number that goes with it, 25 for
// V_MA_MANTENIMIENTOS and 4 for the others. A table outside these lists gives nullopt, so no quick
// add is offered for it.
std::optional<TareaAlta> TareaDeAlta(const QString &tabla)
{
    const QString t = tabla.trimmed();
    if (enLista(t, {"TA_ESTADOS",        "TA_CCOSTO",        "TA_CLASIFICACIONES", "TA_TIPOVEHICULO",
                    "TA_MARCAVEHICULO",  "TA_PAISES",        "TA_TIPICOS",         "TA_TIPODOCUMENTO",
                    "V_TA_Bancos",       "V_Ta_Cajas",       "V_TA_Categoria",     "V_TA_Cpra_Vta",
                    "V_TA_DEPOSITO",     "V_TA_DESTINO",     "V_TA_MotivoCpra",    "V_TA_MotivoStock",
                    "V_TA_MotivoVta",    "V_TA_Origen",      "V_TA_Rubros",        "V_TA_STATUS",
                    "V_TA_Tecnicos",     "V_TA_TIPOACEITES", "V_TA_TipoArticulo",  "V_TA_Unidad",
                    "V_TA_UnidadNegocio"}))
        return TareaAlta{QStringLiteral("D010301"), 4};
    if (Textos::igual(t, QStringLiteral("V_MA_MANTENIMIENTOS")))
        return TareaAlta{QStringLiteral("D010180"), 25};
    if (Textos::igual(t, QStringLiteral("V_TA_VENDEDORES")))
        return TareaAlta{QStringLiteral("D010160"), 4};
    return std::nullopt;
}

// TextoParaLike runs before the blanks are replaced, so the percent signs added here do not pass
// through it. "caja ban" becomes "%caja%ban%", which finds "caja" followed later by "ban" but not
// the reverse order.
QString PatronBusqueda(const QString &buscar)
{
    // The words of the search, in their order, with anything between them.
    return u'%' + DB_Dll::TextoParaLike(buscar).replace(u' ', u'%') + u'%';
}

// The column name is written into the SQL text while the pattern travels as a value; columna must
// therefore come from the rules, not from what the operator types.
ADODB::Sentencia CondicionLike(const QString &columna, const QString &patron)
{
    return {columna + QStringLiteral(" LIKE ?") + DB_Dll::EscapeLike, {Valor(patron)}};
}

QString AgregaCondicion(const QString &filtro, const QString &condicion)
{
    // A blank filter gives the condition alone, without a leading "and". Otherwise the two are
    // joined without parentheses, so a condition containing an OR must bring its own.
    if (filtro.trimmed().isEmpty())
        return condicion;
    return filtro + QStringLiteral(" and ") + condicion;
}

ADODB::Sentencia SentenciaBusqueda(const ReglaTabla &r, const QString &buscar, const QString &idLista,
                                   const Contiene::Filtro &acotar)
{
    const QString patron = PatronBusqueda(buscar);
    ADODB::Sentencia s;
    // The narrowing and the extra condition, after the search's own condition.
    const auto resto = [&] {
        // Text and values are added in the same step and order, because the marks are matched by
        // position. It must run after the search's own condition and before ORDER BY.
        if (!acotar.sql.isEmpty()) {
            s.texto += QStringLiteral(" AND ") + acotar.sql;
            s.valores << acotar.parametros;
        }
        if (!r.FiltroAdicional.isEmpty()) {
            s.texto += QStringLiteral(" and ") + r.FiltroAdicional;
            s.valores << r.ValoresFiltro;
        }
    };
    // A price list takes precedence over r's table and columns, yet r.FiltroAdicional is still
    // added by resto().
    if (!idLista.trimmed().isEmpty()) {
        const ADODB::Sentencia codigo = CondicionLike(QStringLiteral("A.IDARTICULO"), patron);
        const ADODB::Sentencia descripcion = CondicionLike(QStringLiteral("A.DESCRIPCION"), patron);
        // The list's price is looked up for each article read in the order of the description, so
        // a text many articles hold stops at the hundredth priced one (one price per list and
        // article: the key of the prices).
        s.texto =
            QStringLiteral(
                "SELECT TOP 100 A.DESCRIPCION, A.IDARTICULO FROM V_MA_ARTICULOS A WHERE EXISTS (SELECT 1 "
                "FROM V_MA_PRECIOS P WHERE P.IDARTICULO = A.IDARTICULO AND P.IDLISTA = ?) AND (%1 OR %2)")
                .arg(codigo.texto, descripcion.texto);
        // The list's value goes first because its mark stands inside EXISTS, ahead of the two LIKE
        // conditions; code and description follow in the order of %1 and %2.
        s.valores = QList<Valor>{Valor(FmtLeerCodigo(idLista, 4))} + codigo.valores + descripcion.valores;
        resto();
        s.texto += QStringLiteral(" ORDER BY A.DESCRIPCION");
        return s;
    }
    // Grouping shows a repeated model name once, and the name serves as both description and code.
    // This branch returns without calling resto(), so neither the narrowing nor an extra condition
    // applies to it.
    if (Textos::igual(r.Tabla, QStringLiteral("MA_MODELOS"))) {
        const ADODB::Sentencia nombre = CondicionLike(QStringLiteral("NOMBRE"), patron);
        return {
            QStringLiteral("SELECT TOP 100 NOMBRE, NOMBRE AS CODIGO FROM MA_MODELOS WHERE %1 GROUP BY NOMBRE")
                .arg(nombre.texto),
            nombre.valores};
    }
    const ADODB::Sentencia descripcion = CondicionLike(r.CampoDescripcion, patron);
    const ADODB::Sentencia codigo = CondicionLike(r.CampoCodigo, patron);
    // For V_TA_Rubros this reads DESCRIPCION and IDRubro. The OR is in parentheses so that what
    // resto() adds with AND limits both sides; without them a match on the description would
    // escape the extra condition.
    s.texto = QStringLiteral("SELECT TOP 100 %1, %2 FROM %3 WHERE (%4 OR %5)")
                  .arg(r.CampoDescripcion, r.CampoCodigo, r.Tabla, descripcion.texto, codigo.texto);
    s.valores = descripcion.valores + codigo.valores;
    resto();
    s.texto += QStringLiteral(" ORDER BY ") + r.CampoDescripcion + QStringLiteral(" ASC");
    return s;
}

// Returns an extra filter for the same pattern, or an empty one, in which case the search runs on
// its LIKE conditions alone. Its column names must suit the statement: with a price list they
// carry the alias A that SentenciaBusqueda uses.
Contiene::Filtro AcotarBusqueda(SqlDialecto::Motor motor, const ReglaTabla &r, const QString &buscar,
                                const QString &idLista)
{
    const QString patron = PatronBusqueda(buscar);
    // Goes along with the pattern, so it has to be the character that TextoParaLike escapes with.
    const QChar escape = u'!';
    if (!idLista.trimmed().isEmpty()) {
        if (motor == SqlDialecto::Motor::PostgreSQL)
            return Contiene::AcotarLetras(motor, QStringLiteral("A.DESCRIPCION"),
                                          QStringLiteral("A.IDARTICULO"), patron, escape);
        return Contiene::Acotar(motor, Contiene::Indice::Articulos, QStringLiteral("A.IDARTICULO"), patron,
                                escape, {QStringLiteral("IDARTICULO"), QStringLiteral("DESCRIPCION")});
    }
    if (Textos::igual(r.Tabla, QStringLiteral("MA_MODELOS")))
        return {};
    // The tables whose description and code columns are the indexed ones.
    static const struct {
        const char *tabla, *descripcion, *codigo;
        Contiene::Indice indice;
    } servidas[] = {
        {"V_MA_ARTICULOS", "DESCRIPCION", "IDARTICULO", Contiene::Indice::Articulos},
        {"VT_MA_ARTICULOS", "DESCRIPCION", "IDARTICULO", Contiene::Indice::Articulos},
        {"VT_CLIENTES", "RAZON_SOCIAL", "CODIGO", Contiene::Indice::Cuentas},
        {"VT_PROVEEDORES", "RAZON_SOCIAL", "CODIGO", Contiene::Indice::Cuentas},
        {"MA_CUENTAS", "DESCRIPCION", "CODIGO", Contiene::Indice::Cuentas},
    };
    // Table and both columns must match, so changing a table's columns in the rules drops the
    // narrowing instead of applying it to the wrong column.
    for (const auto &t : servidas) {
        if (!Textos::igual(r.Tabla.trimmed(), QLatin1String(t.tabla)) ||
            !Textos::igual(r.CampoDescripcion.trimmed(), QLatin1String(t.descripcion)) ||
            !Textos::igual(r.CampoCodigo.trimmed(), QLatin1String(t.codigo)))
            continue;
        // On PostgreSQL the article tables are narrowed and the account tables get an empty
        // filter.
        if (motor == SqlDialecto::Motor::PostgreSQL)
            return t.indice == Contiene::Indice::Articulos
                       ? Contiene::AcotarLetras(motor, r.CampoDescripcion, r.CampoCodigo, patron, escape)
                       : Contiene::Filtro{};
        const QString clave =
            t.indice == Contiene::Indice::Articulos ? QStringLiteral("IDARTICULO") : QStringLiteral("CODIGO");
        // DESCRIPCION here names the index's column, not the table's: it is passed for VT_CLIENTES
        // too, whose own description column is Razon_Social.
        return Contiene::Acotar(motor, t.indice, r.CampoCodigo, patron, escape,
                                {clave, QStringLiteral("DESCRIPCION")});
    }
    return {};
}

// Both halves must be taken: the text into the filter and the value at the end of ValoresFiltro,
// or the statement has a mark without a value.
ADODB::Sentencia CondicionVendedor(const QString &idVendedor)
{
    return {QStringLiteral("IDVENDEDOR = ?"), {Valor(idVendedor)}};
}

// Never true, so joined with "and" it empties the search; it can stand in for a restriction that
// cannot be determined.
QString CondicionSinFilas()
{
    return QStringLiteral("1 = 0");
}

QString FmtLeerCodigo(const QString &codigo, int largo)
{
    // Without a positive largo the width is the code's own length, counted before trimming.
    const int ancho = largo > 0 ? largo : int(codigo.size());
    // Only numeric codes are filled to the width: "12" with largo 4 goes to Rellena, while "AB" is
    // just trimmed. A blank code stays empty instead of being filled.
    if (Valor(codigo).esNumerico() && !codigo.trimmed().isEmpty())
        return ToziJix2::Rellena(codigo.trimmed(), ancho);
    return codigo.trimmed();
}

QString PreguntaAlta(const QString &tabla)
{
    QString nombre = tabla;
    // The longer prefixes go first: taking "ta_" out of "V_TA_Rubros" before "v_ta_" would leave
    // "V_Rubros". remove() takes the text out wherever it occurs, not just at the start.
    for (const char *prefijo : {"v_ta_", "v_ma_", "ta_", "ma_"})
        nombre.remove(QLatin1String(prefijo), Qt::CaseInsensitive);
    return nombre + QStringLiteral("\r\nDesea dar de alta un registro nuevo?");
}

QString LineaLista(const QString &descripcion, const QString &codigo)
{
    // A fixed run of 50 blanks, not padding to a column: after "Caja" the code starts at position
    // 54, after a longer description further on.
    return descripcion + QString(50, u' ') + codigo;
}

bool TagExcluido(const QString &tag)
{
    const QString t = tag.trimmed();
    // The first two names are compared with the trimmed tag, the others with the tag exactly as
    // given.
    return enLista(t, {"TA_CODIGOSPOSTALES", "ZONA"}) ||
           enLista(tag, {"V_MA_PRECIOSCAB", "CLASEPR", "VT_MAPINFO_CALLES", "MAPINFO_LOCALIDADES",
                         "MAPINFO_LOCALIDADESCP", "AP_COMPROBANTES", "NROPRCOSTO", "REC", "OT_E",
                         "MA_CUENTASSUC"});
}

bool TeclaAceptada(int k)
{
    // Takes in digits (48 to 57), letters (65 to 90), the space (32) and backspace (8), among
    // others; a code outside the list, such as 13 for Enter, gives false.
    return k == 116 || k == 32 || (k >= 48 && k <= 57) || (k >= 65 && k <= 90) || (k >= 96 && k <= 122) ||
           k == 46 || k == 8;
}

// Mode "0" adds up at most the first five positions: (100, 200) and (10, 30) give (110, 210) after
// taking 20 off the height. Mode "1" uses the first alone, giving (100, 180), and other modes give
// the origin. The empty check protects the access to niveles[0].
QPoint PosicionCaja(const QString &modo, const QList<QPoint> &niveles)
{
    if (niveles.isEmpty())
        return {};
    if (modo == u"0") {
        QPoint p;
        for (int i = 0; i < niveles.size() && i < 5; ++i)
            p += niveles[i];
        return {p.x(), p.y() - 20};
    }
    if (modo == u"1")
        return {niveles[0].x(), niveles[0].y() - 20};
    return {0, 0};
}

int AnchoCaja(int anchoCampo, const QString &tag)
{
    // A field wider than 3900 keeps its width, even for FECHA. At or below that, the result
    // ignores the field: 3000 gives 2295 for FECHA and 3900 for any other tag.
    if (anchoCampo > 3900)
        return anchoCampo;
    return tag.compare(QLatin1String("FECHA"), Qt::CaseInsensitive) == 0 ? 2295 : 3900;
}

int AltoCaja(int altoCampo)
{
    return altoCampo * 10;
}

} // namespace BusquedaReglas
