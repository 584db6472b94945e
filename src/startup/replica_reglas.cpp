// Rules of the master-data replay: replicated tables, key columns, the column list of a target table,
// and the connection of the current target.

#include "startup/replica.h"

#include "db/db_dll.h"
#include "platform/secretos/secretos.h"
#include "platform/textos.h"
#include "platform/tozijix2.h"
#include "startup/configuracion.h"
#include "util/errores.h"
#include "util/globales.h"

#include <initializer_list>
#include <QHash>
#include <QRegularExpression>

namespace ModGruposEmp {

namespace {

// Decides whether a table takes part in the replay, finds its key columns, lists its columns and
// types on a target, and opens the connection to that target. The key lookup goes through
// clavesDe, which tries exact names first, then keys derived from the name, then prefix rules;
// ObtieneCamposClave hands the result out in fixed slots. Names lose their @ADMIN_ mark before
// they are compared or sent to the schema query. The lookup tables are built on first use and only
// read afterwards. The target connection is the object behind gDB_DllGrupo, which
// ConectaServidorGrupo closes if open and then reconfigures.
const QString Datos = QStringLiteral("DATOS");

// A setting of the group replay, trimmed (a missing key reads as one blank).
QString ajuste(const char *clave, QString *aux = nullptr)
{
    // Only the returned text is trimmed. What arrives through aux is left as it comes, so a caller
    // that uses it, as EsTablaReplicada does for the table list, has to trim it itself.
    return ModGlobal::Cfg(QString::fromLatin1(clave), aux, Datos).trimmed();
}

using Textos::igual;

// "ID" and the name after its first `desde` characters, letter for letter, less one final S.
QString derivada(const QString &tabla, int desde, bool quitarS = true)
{
    // V_TA_Bancos with desde 5 leaves Bancos, loses the final s and gives IDBanco. The letter case
    // of the table name carries over into the column name, so the name has to be passed as written
    // and not as an upper-case copy.
    QString resto = tabla.mid(desde);
    if (quitarS && resto.endsWith(u's', Qt::CaseInsensitive))
        resto.chop(1);
    return QStringLiteral("ID") + resto;
}

// Keys written out by name (any letter case). The names of the prefix rules' exceptions are not
// here: they are decided after the prefixes, below.
const QHash<QString, QStringList> &clavesFijas()
{
    // The longest keys here, those of MV_APLICACION and MV_ASIENTOS, have eight columns, as many
    // as the ObtieneCamposClave with eight outputs can give back; a ninth would not reach its
    // callers. Brackets are part of the column text, as in [NUMERO ASIENTO], whose name holds a
    // blank.
    static const QHash<QString, QStringList> mapa = [] {
        const std::initializer_list<std::pair<const char *, std::vector<const char *>>> lista = {
            {"V_TA_CategoriaArticulo", {"IdCategoria"}},
            {"s_ta_equiv", {"IDARTICULO", "IDUNIDAD", "IDUNIDAD_EQUIV"}},
            {"V_MA_ARTCATREL", {"IDARTICULO", "IDCATEGORIA"}},
            {"V_TA_INTERODBC", {"Proveedor"}},
            {"AC_VADOZADIARIA", {"UNEGOCIO", "FECHA", "IDARTICULO"}},
            {"AC_VADOZAMES", {"UNEGOCIO", "FECHA", "IDARTICULO"}},
            {"ta_cai", {"cuenta", "cai", "vencimiento", "tc", "Sucursal", "Letra"}},
            {"V_TA_Cpte", {"CODIGO", "TALONARIO"}},
            {"V_TA_PERCEPCION", {"IDPERCEPCION"}},
            {"V_TA_RETENCIONES", {"IDRETENCION"}},
            {"V_ta_PoliticaPrecios", {"codigo"}},
            {"V_TA_TarifaFlete", {"IdTarifaFlete"}},
            {"V_TA_UnidadNegocio", {"Codigo"}},
            {"V_TA_FAMILIAS", {"IdFamilia"}},
            {"V_TA_FAMILIAS_USUARIOS", {"GrupoUser", "IdFamilia"}},
            {"V_TA_Cajas", {"IDCajas"}},
            {"V_TA_TipoArticulo", {"IDTIPO"}},
            {"V_TA_CPRA_VTA", {"IDCOND_CPRA_VTA"}},
            {"P_SINDICATOS", {"IdSindicato"}},
            {"TA_TipoArticulo", {"IDTIPO"}},
            {"P_MA_Clientes", {"IDCLIENTE"}},
            {"TA_Cpte", {"CODIGO", "DESCRIPCION"}},
            {"MA_MODELOS", {"TIPO_REG", "NOMBRE", "SECUENCIA"}},
            {"MA_CHOFERES", {"CODIGO", "NOMBRES"}},
            {"MA_DESTINATARIOS", {"CODIGO", "NOMBRE"}},
            {"MA_VEHICULOS", {"PATENTE", "MODELO"}},
            {"MA_CONTACTOS_CUENTAS", {"IDCONTACTO", "CUENTA"}},
            {"MA_CONTACTOS", {"IDCONTACTO"}},
            {"MV_EJERCICIOS", {"PERIODO"}},
            {"TA_USUARIOS", {"NOMBRE", "GRUPO"}},
            {"MV_APLICACION",
             {"CUENTA", "TC", "SUCURSAL", "NUMERO", "LETRA", "TCO_ORIGEN", "IDCOMPROBANTE_ORIGEN",
              "IDCOMPROBANTE_PRINT"}},
            {"MV_ASIENTOS",
             {"CUENTA", "SECUENCIA", "TC", "SUCURSAL", "NUMERO", "LETRA", "[NUMERO ASIENTO]",
              "MES_OPERATIVO"}},
            {"MV_ASIENTOSCCOSTO",
             {"PERIODO", "MES_OPERATIVO", "[NUMERO ASIENTO]", "CUENTA", "SECUENCIA", "CCOSTO", "TIPO_REG"}},
            {"MA_CUENTASCCOSTO", {"CODIGO", "CCOSTO"}},
            {"MA_CUENTASCCOSTO_UNEG", {"CODIGO", "CCOSTO", "UNEGOCIO"}},
            {"MA_CUENTAS_CCDIST", {"ID"}},
            {"TA_REPORTES", {"NOMBRE"}},
            // Names beginning with none of the prefixes TA_, MA_, [MA and MV_.
            {"v_ta_input_compras", {"IdMotivoCpra", "CondIva"}},
            {"v_ta_input_vadoza", {"IdMotivoVta", "CondIva"}},
            {"v_ta_colores", {"Color"}},
            {"v_ta_ctrl_chequeras", {"idbanco", "Serie", "Talonario"}},
            {"v_ta_cuentascomision", {"id"}},
            {"v_ta_interfaces", {"nombre"}},
            {"V_TA_Interfaces_Detalle", {"INTERFACE", "NOMBRE_CAMPO"}},
            {"V_TA_Interfaces_asignacionCampos",
             {"INTERFACE", "CAMPO_ORIGEN", "CAMPO_TABLA", "TABLA_ORIGEN", "CAMPO"}},
            {"V_TA_Interfaces_EquiSueldo", {"TIPO", "SECUENCIA"}},
            {"V_TA_Interfaces_Equivalencia", {"INTERFACE", "CAMPO_ORIGEN", "CAMPO"}},
            {"V_TA_INTERFACES_FILTROS", {"NOMBRE_INTERFACE", "CAMPO"}},
            {"v_ta_vendedores", {"idvendedor"}},
            {"v_ta_vendedorescm", {"idvendedor"}},
            {"P_MA_FAMILIAR", {"IDEMPRESA", "LEGAJO", "APELLIDO", "NOMBRE"}},
            {"P_MA_LEGAJOS", {"IDEMPRESA", "LEGAJO"}},
            {"V_MA_INSUMOS", {"IDARTICULO", "IDARTICULOINSUMO"}},
            {"V_MA_PRECIOS", {"IDLISTA", "TipoLista", "IDARTICULO"}},
            {"V_MA_PRECIOSCAB", {"IDLISTA", "TIPOLISTA"}},
            {"V_MV_STATUS", {"TC", "IDCOMPROBANTE", "IDTAREA", "FECHAHORA"}},
            {"V_MV_CPTE", {"TC", "IDCOMPROBANTE", "IDCOMPLEMENTO"}},
            {"V_MV_CPTE_ELECTRONICOS", {"TC", "IDCOMPROBANTE", "IDREQUERIMIENTO"}},
            {"V_MV_CPTE_OBSERV", {"TC", "IDCOMPROBANTE", "IDCOMPLEMENTO", "SECUENCIA"}},
            {"V_MV_CPTEACCIONES",
             {"TC", "IDCOMPROBANTE", "IDCOMPLEMENTO", "TIPO_ACCION", "FECHAHORA", "SYSTEMUSER"}},
            {"V_MV_CPTEDOC", {"TC", "IDCOMPROBANTE", "IDCOMPLEMENTO", "DOCUMENTO"}},
            {"V_MV_CPTEENCOMISION", {"TC", "IDCOMPROBANTE", "IDCOMPLEMENTO", "CUENTA", "IMPORTE"}},
            {"V_MV_CPTEINSUMOS", {"TC", "IDCOMPROBANTE", "IDCOMPLEMENTO", "IDARTICULO", "SECUENCIA"}},
            {"V_MV_CPTETAREAS", {"TC", "IDCOMPROBANTE", "IDCOMPLEMENTO", "IDTAREA", "SECUENCIA"}},
            {"V_MV_CPTETERCEROS", {"TC", "IDCOMPROBANTE", "IDCOMPLEMENTO", "CUENTA", "DETALLE"}},
            {"C_MV_CPTE", {"TC", "IDCOMPROBANTE", "CUENTA"}},
            {"C_MV_CPTE_OBSERV", {"TC", "IDCOMPROBANTE", "CUENTA", "TIPO_OBS"}},
            {"C_MV_CPTEINSUMOS", {"TC", "IDCOMPROBANTE", "CUENTA", "IDARTICULO", "CANTIDAD"}},
            {"C_MV_CPTETAREAS", {"TC", "IDCOMPROBANTE", "CUENTA", "IDTAREA", "HORAS"}},
            {"P_MV_CTROLHORARIOS", {"IDEMPRESA", "LEGAJO", "FECHAOPERATIVA"}},
            {"P_MV_LIQUIDACIONES", {"EMPRESA", "NRO_LiQ", "LEGAJO", "PRIORIDAD", "CONCEPTO"}},
            {"P_MV_LIQUIDACIONESCAB", {"EMPRESA", "NRO_LiQ", "LEGAJO"}},
            {"V_MV_COMANDA", {"COMANDA", "IDCOMPROBANTE", "IDCOMPROBANTEG"}},
            {"V_MV_PRECIOSHIS", {"FECHAHORA", "IDARTICULO", "USUARIO"}},
            {"V_MV_STOCK", {"TC", "IDCOMPROBANTE", "IDCOMPLEMENTO", "SECUENCIA", "IDARTICULO"}},
        };
        QHash<QString, QStringList> m;
        for (const auto &[nombre, campos] : lista) {
            QStringList claves;
            for (const char *campo : campos)
                claves << QString::fromLatin1(campo);
            // The table name is stored in upper case because clavesDe looks it up that way;
            // without it V_TA_Cajas would never be found. The column names keep their spelling. A
            // second entry for the same name would replace the first one's key.
            m.insert(QString::fromLatin1(nombre).toUpper(), claves);
        }
        return m;
    }();
    return mapa;
}

// Keys derived from the name: how many leading characters the prefix has, and whether the final S
// is kept.
struct Derivada {
    // Counts the whole prefix with its last underscore: 5 for V_TA_ or P_MA_, 3 for TA_.
    int desde;
    bool quitarS;
};
const QHash<QString, Derivada> &clavesDerivadas()
{
    // A name listed both here and in clavesFijas would get the fixed key, since clavesDe asks that
    // map first.
    static const QHash<QString, Derivada> mapa = [] {
        QHash<QString, Derivada> m;
        for (const char *n :
             {"V_TA_Bancos", "V_TA_MotivoVta", "V_TA_MotivoCpra", "V_TA_Deposito", "V_TA_Tecnicos",
              "V_TA_Tareas", "V_TA_Unidad", "V_TA_Rubros", "V_TA_MotivoStock", "V_TA_CATEGORIA",
              "V_TA_DESTINO", "V_TA_ORIGEN", "V_MA_ARTICULOS"})
            m.insert(QString::fromLatin1(n).toUpper(), {5, true});
        for (const char *n :
             {"P_TA_NIVELESTUDIO", "P_TA_CONOCIMIENTOS", "P_TA_Categorizacion", "P_TA_CentroMedico",
              "P_TA_FormasDePago", "P_MA_Empresas", "P_TA_ZONARESIDENCIA", "P_TA_ObraSocial",
              "P_TA_MotivoEgreso", "P_TA_Grupos", "P_TA_EstadoBusqueda", "P_TA_IDIOMAS", "P_TA_TITULOs",
              "P_TA_ESTADOPOSTULANTE", "P_TA_Parentesco", "P_TA_EstadoCivil"})
            m.insert(QString::fromLatin1(n).toUpper(), {5, true});
        // Here the S stays in the column name: P_TA_AREAS gives IDAREAS and P_TA_FUNCIONES gives
        // IDFUNCIONES.
        m.insert(QStringLiteral("P_TA_AREAS"), {5, false});
        m.insert(QStringLiteral("P_TA_FUNCIONES"), {5, false});
        // Without these entries the four names would fall through to clavesTA and get CODIGO; with
        // them TA_Rubros gives IDRubro.
        for (const char *n : {"TA_Categoria", "TA_Deposito", "TA_MotivoStock", "TA_Rubros"})
            m.insert(QString::fromLatin1(n).toUpper(), {3, true});
        return m;
    }();
    return mapa;
}

// The rules of names that begin with "TA_" and are not decided above.
QStringList clavesTA(const QString &t)
{
    // The names must be written in upper case here, because nothing converts them on the way in
    // and the lookup below uses t.toUpper().
    static const QHash<QString, QStringList> excepciones = {
        {QStringLiteral("TA_CONFIGURACION"), {QStringLiteral("Clave")}},
        {QStringLiteral("TA_COTIZACION"), {QStringLiteral("FECHA_HORA")}},
        {QStringLiteral("TA_CONFIG_FORM"),
         {QStringLiteral("Formulario"), QStringLiteral("Usuario"), QStringLiteral("TipoObjeto"),
          QStringLiteral("Nombre")}},
        {QStringLiteral("TA_CONFIG_IMP_CPTE"),
         {QStringLiteral("tc"), QStringLiteral("letra"), QStringLiteral("usuario")}},
        {QStringLiteral("TA_LOGOS"), {QStringLiteral("IDLOGO")}},
        {QStringLiteral("TA_CUENTASIVA"), {QStringLiteral("CFI_IVARI")}},
        {QStringLiteral("TA_MENU"), {QStringLiteral("Menu"), QStringLiteral("Clave")}},
        {QStringLiteral("TA_RANGOS_DATOS_ADIC"), {QStringLiteral("DESCRIPCION")}},
        {QStringLiteral("TA_TAREAS"),
         {QStringLiteral("USUARIO"), QStringLiteral("SISTEMA"), QStringLiteral("TAREA")}},
        {QStringLiteral("TA_VISTAS"),
         {QStringLiteral("Nombre"), QStringLiteral("Campo"), QStringLiteral("TipoVista")}},
        {QStringLiteral("TA_MONEDAS_BILLETE"), {QStringLiteral("CUENTA"), QStringLiteral("DENOMINACION")}},
    };
    // A TA_ name that is not among the exceptions has the single key CODIGO, so a new table with
    // another key needs an entry above or in clavesFijas.
    return excepciones.value(t.toUpper(), {QStringLiteral("CODIGO")});
}

// The rules of names that begin with "MA_" and are not decided above.
QStringList clavesMA(const QString &t)
{
    // The six characters take in MA_ and the first three letters after it, so one test covers a
    // family of tables. The family tests come before most exact names; an exact name that starts
    // like a family has to be handled inside it or in clavesFijas.
    const QString seis = t.left(6).toUpper();
    const QString nombre = t.toUpper();
    // Any name with one of these beginnings qualifies: MA_PROVEEDORES is cut to MA_PRO and gets
    // Codigo and Razon_Social.
    if (seis == u"MA_PRO" || seis == u"MA_VEN" || seis == u"MA_TRA" || seis == u"MA_AGE")
        return {QStringLiteral("Codigo"), QStringLiteral("Razon_Social")};
    if (seis == u"MA_CLI")
        return {QStringLiteral("Codigo"), QStringLiteral("Codigo_sucursal")};
    // MA_CONTACTOS and MA_CONTACTOS_CUENTAS do not get this far, as clavesFijas has already
    // answered for them.
    if (seis == u"MA_CON")
        return {QStringLiteral("id")};
    // Exact names are told apart first, and the rest of the family ends in CODIGO. MA_CUENTASADIC,
    // for instance, matches none of the five names and gets CODIGO alone.
    if (seis == u"MA_CUE") {
        if (nombre == u"MA_CUENTAS_USUARIOS")
            return {QStringLiteral("GrupoUser"), QStringLiteral("Cuenta")};
        if (nombre == u"MA_CUENTAS")
            return {QStringLiteral("codigo")};
        if (nombre == u"MA_CUENTASSUC")
            return {QStringLiteral("CODIGO"), QStringLiteral("SUCURSAL")};
        if (nombre == u"MA_CUENTAS_AUTOCPTES")
            return {QStringLiteral("CUENTA"), QStringLiteral("SUCURSALCUENTA")};
        if (nombre == u"MA_CUENTAS_SALDOS")
            return {QStringLiteral("CUENTA"), QStringLiteral("IDVENDEDOR")};
        return {QStringLiteral("CODIGO")};
    }
    if (seis == u"MA_EST")
        return {QStringLiteral("ID")};
    if (nombre == u"MA_CLAVEPIN")
        return {QStringLiteral("CUENTA"), QStringLiteral("MOTIVO"), QStringLiteral("FECHASOLICITUD")};
    if (nombre == u"MA_SUBDIARIOSCOMPROBANTES")
        return {QStringLiteral("SUBDIARIO"), QStringLiteral("TC")};
    if (nombre == u"MA_CALENDARIO")
        return {QStringLiteral("FECHA")};
    // Hyphen and underscore are part of the names and are compared literally: MA_CASH-DETALLE
    // matches and MA_CASH_DETALLE would not, falling to Codigo at the end.
    if (nombre == u"MA_CASH_CONTROL" || nombre == u"MA_CASH-DETALLE" || nombre == u"MA_CASH_PROYECTADO" ||
        nombre == u"MA_CASH_CTAS_PRINCIPALES")
        return {QStringLiteral("ID")};
    if (nombre == u"MA_CASH-GRUPO")
        return {QStringLiteral("CODIGO_CASH")};
    return {QStringLiteral("Codigo")};
}

// Goes from the most specific rule to the most general, and the first match wins. The order
// matters: TA_Cpte begins with TA_ but must get its fixed key CODIGO and DESCRIPCION, not the
// CODIGO of clavesTA. Comparisons use the upper-case copy, while derived columns are built from t
// so that they keep its spelling. The name must arrive without the @ADMIN_ mark, or no rule
// matches.
QStringList clavesDe(const QString &t)
{
    const QString nombre = t.toUpper();
    if (const auto f = clavesFijas().constFind(nombre); f != clavesFijas().constEnd())
        return *f;
    if (const auto d = clavesDerivadas().constFind(nombre); d != clavesDerivadas().constEnd())
        return {derivada(t, d->desde, d->quitarS)};
    // Has to come before the MA_ rule, which would answer Codigo. Cutting three characters and the
    // final S gives IDARTICULO, with DESCRIPCION as the second column.
    if (nombre == u"MA_ARTICULOS")
        return {derivada(t, 3), QStringLiteral("DESCRIPCION")};
    if (nombre.startsWith(u"TA_"))
        return clavesTA(t);
    if (nombre.startsWith(u"MA_"))
        return clavesMA(t);
    // A name in brackets does not match the MA_ test above, because its first character is the
    // bracket. Six characters here reach only two letters past MA_, so [MA_CALENDARIO] gets Codigo
    // and nombre, and [MA_CUENTAS] gets no key.
    if (nombre.startsWith(u"[MA"))
        return nombre.left(6) == u"[MA_CA" ? QStringList{QStringLiteral("Codigo"), QStringLiteral("nombre")}
                                           : QStringList();
    // Only the MV_PRO and MV_AGE families have a rule; other MV_ names not listed in clavesFijas
    // leave the block and end with the empty list.
    if (nombre.startsWith(u"MV_")) {
        if (nombre.left(6) == u"MV_PRO")
            return {QStringLiteral("ID"), QStringLiteral("ASUNTO")};
        if (nombre.left(6) == u"MV_AGE")
            return {QStringLiteral("ID")};
    }
    // An empty list means that no key is known for the table; ObtieneCamposClave turns it into
    // empty slots and reports no error.
    return {};
}

} // namespace

QString SinMarcaAdmin(const QString &tabla)
{
    // Works on a copy, since remove() changes the string it is called on. Every occurrence goes,
    // in any letter case: @admin_MA_CUENTAS becomes MA_CUENTAS.
    return QString(tabla).remove(QStringLiteral("@ADMIN_"), Qt::CaseInsensitive);
}

bool EsTablaReplicada(const QString &Tabla)
{
    // The replay is on only when this setting is exactly 0. A missing or blank value counts as
    // disabled, as does any other text.
    const QString deshabilitado = ajuste("GRP_Deshabilitado");
    QString lista;
    // The table list comes back through the second argument; the returned text is not used.
    ajuste("GRP_Tablas", &lista);
    if (deshabilitado.isEmpty() || deshabilitado != u"0")
        return false;
    const QString tabla = SinMarcaAdmin(Tabla);
    bool replicada = false;
    lista = lista.trimmed();
    if (!lista.isEmpty()) {
        // Gives the first name a bar on its left, so that the search below can ask for whole names
        // between bars.
        if (!lista.startsWith(u'|'))
            lista.prepend(u'|');
        // The bars keep TA_CPTE from matching inside |V_TA_CPTE|. The V_MV_STATUS and V_MV_CPTE
        // families need no entry of their own, and V_MV_CPTEINSUMOS passes by its beginning, but
        // they count only while the list holds something.
        replicada = lista.contains(u'|' + tabla + u'|', Qt::CaseInsensitive) ||
                    tabla.contains(QStringLiteral("V_MV_STATUS"), Qt::CaseInsensitive) ||
                    tabla.contains(QStringLiteral("V_MV_CPTE"), Qt::CaseInsensitive);
    }
    // These two are replicated even when the list is empty or does not name them; only the
    // disabling setting above stops them.
    if (igual(tabla, "ma_contactos_cuentas") || igual(tabla, "ma_cuentas_servicios"))
        replicada = true;
    if (igual(tabla, "MA_CUENTAS") || igual(tabla, "MA_CUENTASADIC")) {
        // Can only take the table out, never put it in, so it has to follow the list test.
        const QString checks = ajuste("GRP_CHECKS");
        if (!checks.isEmpty()) {
            const bool porParametro = ModGlobal::gParametroAdicional == u"1";
            // The first character of GRP_CHECKS applies when gParametroAdicional is 1, the third
            // otherwise. With the value 1|0 the table stays in the first case and drops out in the
            // second. A text too short to have the third character gives an empty piece, which is
            // not 0 and changes nothing.
            if (checks.mid(porParametro ? 0 : 2, 1) == u"0")
                replicada = false;
        }
    }
    return replicada;
}

CamposClave ObtieneCamposClave(const QString &Tabla)
{
    CamposClave r;
    const QStringList campos = clavesDe(SinMarcaAdmin(Tabla));
    // Stops at the shorter of the two sizes: slots without a column stay empty, and columns beyond
    // the array are dropped.
    for (qsizetype i = 0; i < campos.size() && i < qsizetype(r.size()); ++i)
        r[size_t(i)] = campos[i];
    return r;
}

void ObtieneCamposClave(const QString &Tabla, QString &Campo1, QString &Campo2, QString &Campo3,
                        QString &Campo4, QString &Campo5, QString &Campo6, QString &Campo7, QString &Campo8)
{
    const CamposClave c = ObtieneCamposClave(Tabla);
    // All eight outputs are overwritten, so a two-column key leaves Campo3 to Campo8 empty
    // whatever they held before.
    Campo1 = c[0];
    Campo2 = c[1];
    Campo3 = c[2];
    Campo4 = c[3];
    Campo5 = c[4];
    Campo6 = c[5];
    Campo7 = c[6];
    Campo8 = c[7];
}

// Returns the column names joined by commas and fills TiposDato with their type codes in the same
// order. For ID of type 3 and NOMBRE of type 200, with ConCorchetes set, the results are
// [ID],[NOMBRE] and 3,200.
QString VerificaCampos(const QString &Tabla, DB_Dll &Base, const QString &Excluir1, const QString &Excluir2,
                       const QString &Excluir3, const QString &Excluir4, bool ConCorchetes,
                       QString &TiposDato, const QString &Excluir5)
{
    QStringList excluir;
    // Empty exclusions are left out, so callers can pass empty texts for those they do not need.
    for (const QString *e : {&Excluir1, &Excluir2, &Excluir3, &Excluir4, &Excluir5})
        if (!e->isEmpty())
            excluir << *e;
    QStringList columnas;
    TiposDato.clear();
    ModGlobal::Trampa t(QStringLiteral("VerificaCampos"));
    std::shared_ptr<ADODB::Recordset> rs;
    t.paso([&] {
        // The four restrictions are catalog, schema, table and column; the empty ones leave schema
        // and column open, so all the columns of the table come back.
        rs = Base.gCnn().OpenSchema(ADODB::adSchemaColumns,
                                    {Valor(Base.gDBName), Valor(), Valor(SinMarcaAdmin(Tabla)), Valor()});
    });
    while (rs && !t.abandonada() && !rs->Eof()) {
        t.paso([&] {
            const QString nombre = rs->Fields(QStringLiteral("COLUMN_NAME")).Value().textoNoNulo();
            // Leaves only this step, before either list grows, and the loop still moves on to the
            // next row.
            if (excluir.contains(nombre, Qt::CaseInsensitive))
                return;
            columnas << (ConCorchetes ? u'[' + nombre + u']' : nombre);
            const QString tipo = rs->Fields(QStringLiteral("DATA_TYPE")).Value().textoNoNulo();
            TiposDato += columnas.size() > 1 ? u',' + tipo : tipo;
        });
        if (!t.paso([&] { rs->MoveNext(); }) && !t.abandonada())
            break; // a row that cannot be left would be read forever
    }
    // After an abandoned run the names are returned empty, while TiposDato may already hold some
    // types, so the returned text is the one to test.
    return t.abandonada() ? QString() : columnas.join(u',');
}

// The three reference parameters are filled from the settings only when they arrive empty, and the
// caller sees the values chosen. The password has no such fallback and is used as given.
void ConectaServidorGrupo(QString &Servidor, QString &DbName, QString &Usuario, const QString &PassWord)
{
    if (Servidor.isEmpty())
        Servidor = ajuste("GRP_Server");
    if (DbName.isEmpty())
        DbName = ajuste("GRP_Base");
    // The stored user may be encrypted, so it goes through LeeSecretoCompartido; a user passed in
    // by the caller is taken as plain text.
    if (Usuario.isEmpty())
        Usuario = LeeSecretoCompartido(ajuste("GRP_User"),
                                       QStringLiteral("el usuario del servidor del grupo (GRP_User)"));
    DB_Dll &grupo = gDB_DllGrupo();
    // The connection object is reused for each target, so the previous one has to be closed before
    // its server and credentials change.
    if (grupo.gOpenFlag)
        grupo.gCnn().Close();
    // Only the part before the first colon is used to connect: SRV1:X gives SRV1. Servidor itself
    // keeps the full text for the caller.
    grupo.gServidor = Servidor.section(u':', 0, 0);
    grupo.gDBName = DbName;
    grupo.gUsuario = Usuario;
    grupo.gUserPassWord = PassWord;
    grupo.OpenServerADODB(false, ADODB::adUseClient, QString(), true, true);
}

QString LeeSecretoCompartido(const QString &guardado, const QString &Que, bool *Reescribir)
{
    // No scope means the stored text is not recognised as encrypted, and it is returned unchanged.
    const std::optional<Secretos::Ambito> ambito = Secretos::ambitoDe(guardado);
    // A workstation without the installation key leaves the value as it is: it must not make a key
    // of its own to store it (the other workstations could not read it).
    if (Reescribir)
        *Reescribir = !guardado.isEmpty() && ambito != Secretos::Ambito::Instalacion &&
                      Secretos::tieneClaveInstalacion();
    return ambito ? Secretos::descifrarOFallar(guardado, Que) : guardado;
}

QString CifraSecretoCompartido(const QString &valor)
{
    // The installation scope is the one LeeSecretoCompartido does not ask to rewrite, so a value
    // stored through here is not reported again.
    return Secretos::cifrar(valor, Secretos::Ambito::Instalacion);
}

} // namespace ModGruposEmp
