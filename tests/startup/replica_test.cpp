// Tests of the statistics and remote connections and of the master-data replay, on both engines:
// the targets are further databases of the engine of the run (SQLite files, PostgreSQL schemas).

#include "platform/secretos/secretos.h"
#include "startup/ajustes_prueba.h"
#include "startup/arranque.h"
#include "startup/conexiones_remotas.h"
#include "startup/replica.h"
#include "util/globales.h"
#include "util/soporte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace ModGlobal;
using namespace ModGruposEmp;

namespace {

// Another database of the run's engine with the schema, and how a V_TA_TPV row or the group
// settings name it.
struct BaseDestino {
    // Members are destroyed in reverse order, so the connection in cn goes away before the object
    // holding the database it is open on. Keep base declared first.
    std::unique_ptr<prueba::BaseDePrueba> base;
    std::unique_ptr<ADODB::Connection> cn;
    // The login as V_TA_TPV and the GRP_ settings take it, with clave in clear. On PostgreSQL
    // dbname carries the schema too, since both kinds of target share one database name there.
    QString servidor, dbname, usuario, clave;

    // Reads through the target's own connection, not the one the replay opened, so a test sees
    // what was really stored. The row hashes are looked up by column name in capitals, as in
    // PASSWORD for the column PassWord.
    QList<QHash<QString, Valor>> filas(const QString &sql) { return prueba::filasDe(*cn, sql); }
};

// Each test has the source database (db, from ConAjustes), as many targets as it asks destino()
// for, and a folder of key files that decides which workstation the run stands for. The targets
// start with the schema but with no login registered anywhere: puntoDeVenta() and grupo() do that.
class Replica : public prueba::ConAjustes {
protected:
    // Both key paths are set before the installation key is made, so that the key lands in claves,
    // where otroPuesto() later copies it from.
    void SetUp() override
    {
        ConAjustes::SetUp();
        // The paths are state of Secretos, not of the fixture: otroPuesto() moves them, and a
        // later test is back on the first workstation only because SetUp sets them again.
        Secretos::fijarArchivoClave(claves.filePath(QStringLiteral("clave.key")));
        Secretos::fijarArchivoClaveInstalacion(claves.filePath(QStringLiteral("instalacion.key")));
        // This run is the installation's first workstation, which made the key.
        Secretos::crearClaveInstalacion();
    }

    // This run becomes another workstation: a user key of its own, and the installation key file
    // copied to it (or none when copiarClave is false).
    void otroPuesto(bool copiarClave, const char *nombre = "puesto2")
    {
        // Each name has a folder of its own. A test that goes through two workstations needs two
        // names: a folder that already received the key copy would still hold it on a call with
        // copiarClave false.
        const QString puesto = claves.filePath(QString::fromLatin1(nombre));
        // A failed ASSERT leaves only this helper, not the calling test. The paths would then stay
        // those of the previous workstation, and the test's later checks would run against it.
        ASSERT_TRUE(QDir().mkpath(puesto));
        Secretos::fijarArchivoClave(puesto + QStringLiteral("/clave.key"));
        const QString copia = puesto + QStringLiteral("/instalacion.key");
        if (copiarClave) {
            // QFile::copy does not overwrite, so asking twice for a copy under the same name fails
            // here.
            ASSERT_TRUE(QFile::copy(claves.filePath(QStringLiteral("instalacion.key")), copia));
        }
        // The path is set even when nothing was copied. It then names a file that does not exist,
        // which is how the tests stand for a workstation whose administrator has not brought the
        // key.
        Secretos::fijarArchivoClaveInstalacion(copia);
    }
    // A password a SQLite file does not ask for: one is kept all the same, to see which reaches the
    // connection.
    static QString claveDe(const BaseDestino &d, const char *siNoHay)
    {
        // A target that has a real password must keep it, because the connection needs it to open;
        // the made-up one is for targets whose clave is empty.
        return d.clave.isEmpty() ? QString::fromLatin1(siNoHay) : d.clave;
    }
    // Gives the column as stored, without deciphering it, so a test can tell a clear password from
    // an enciphered one and see whether it was rewritten. With no such row, value(0) is an empty
    // hash and the result is an empty text.
    QString guardada(const QString &codigo)
    {
        // The code goes through CodigoFormateado because puntoDeVenta() stores it that way; the
        // literal '   2' in a later query shows the stored form of code 2.
        return filas(QStringLiteral("SELECT PassWord FROM V_TA_TPV WHERE CODIGO = ") +
                     DB_Dll::SQLValue(Valor(ToziJix2::CodigoFormateado(codigo))))
            .value(0)[QStringLiteral("PASSWORD")]
            .textoNoNulo();
    }
    // Replays one article with operation 2, the update. A target that lacks the row gets it
    // inserted, so the same call serves for the first arrival and for later changes.
    void replicarArticulo(const QString &codigo)
    {
        // The name must be a variable: ActualizaGEmpresas takes it by reference and can change it,
        // for instance by dropping the "@Admin_" mark.
        QString tabla = QStringLiteral("V_MA_ARTICULOS");
        ActualizaGEmpresas(tabla, 2, Valor(codigo));
    }

    // Each call makes a separate database with the schema, so two targets in one test never share
    // rows. The login is that of the run itself, which lets the code under test open the target by
    // itself from the stored fields.
    BaseDestino destino()
    {
        BaseDestino d;
        d.base = prueba::baseConEsquema();
        d.cn = std::make_unique<ADODB::Connection>();
        d.cn->Open(d.base->cadena());
        // This object is never opened: configurar() fills it with the run's server and login, and
        // only those fields are read.
        DB_Dll datos;
        configurar(datos);
        d.servidor = datos.gServidor;
        d.usuario = datos.gUsuario;
        d.clave = datos.gUserPassWord;
        // Two forms of name. For SQLite it is the name of the base itself; for PostgreSQL the
        // target is a schema, so database "datos" with schema "p1" gives "datos;Schema=p1".
        d.dbname = base->motor() == SqlDialecto::Motor::SQLite
                       ? d.base->nombre()
                       : d.base->baseDatos() + QStringLiteral(";Schema=") + d.base->nombre();
        return d;
    }
    // A database name that does not open on the run's server.
    QString baseInexistente() const
    {
        // For SQLite this is a path in the test's folder where no file is made. The tests that
        // expect a failed connection rest on opening not creating the missing file.
        return base->motor() == SqlDialecto::Motor::SQLite ? carpeta.filePath(QStringLiteral("no_existe.db"))
                                                           : QStringLiteral("kd_no_existe_replica");
    }

    // Stores the password exactly as given, so the caller chooses between clear, personal key and
    // installation key. The argument extra adds one more column, written COLUMN=value, whose value
    // goes into the statement as it stands and must therefore be a valid SQL literal.
    void puntoDeVenta(const QString &codigo, const QString &descripcion, const QString &servidor,
                      const QString &dbname, const QString &usuario, const QString &clave,
                      const QString &extra = QString())
    {
        // With extra "BAJA=1", %1 becomes ", BAJA" and %8 becomes ", 1"; without it both are empty
        // and the statement has just the six fixed columns. All eight texts go in through a single
        // arg() call, so a % sequence inside a value is not taken for a place marker.
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO V_TA_TPV (CODIGO, Descripcion, Server, Dbname, Usuario, PassWord%1) "
                          "VALUES (%2, %3, %4, %5, %6, %7%8)")
                          .arg(extra.isEmpty() ? QString() : QStringLiteral(", ") + extra.section(u'=', 0, 0),
                               DB_Dll::SQLValue(Valor(ToziJix2::CodigoFormateado(codigo))),
                               DB_Dll::SQLValue(Valor(descripcion)), DB_Dll::SQLValue(Valor(servidor)),
                               DB_Dll::SQLValue(Valor(dbname)), DB_Dll::SQLValue(Valor(usuario)),
                               DB_Dll::SQLValue(Valor(clave)),
                               extra.isEmpty() ? QString() : QStringLiteral(", ") + extra.section(u'=', 1)));
    }
    // The usual form: a point of sale whose password is already enciphered with
    // CifraSecretoCompartido, described as "PDV " and its code. It must be called while the
    // workstation still has the installation key.
    void puntoDeVenta(const QString &codigo, const BaseDestino &d, const QString &extra = QString())
    {
        puntoDeVenta(codigo, QStringLiteral("PDV ") + codigo, d.servidor, d.dbname, d.usuario,
                     CifraSecretoCompartido(d.clave), extra);
    }
    // The group companies' settings naming a target.
    void grupo(const BaseDestino &d, const QString &tipos = QStringLiteral("111"))
    {
        // The value "0" is what switches the group on: with the setting missing, blank or "1",
        // EsTablaReplicada answers false for the tables tried in
        // ReplicatedTablesFollowTheGroupSettings.
        fila(QStringLiteral("GRP_DESHABILITADO"), QStringLiteral("'0'"));
        // The list of tables goes in fila()'s third argument, with the second left as an empty
        // text. The bar after a name is part of the match, so it must close the last name too.
        fila(QStringLiteral("GRP_TABLAS"), QStringLiteral("''"), QStringLiteral("'|V_MA_ARTICULOS|'"));
        // One flag for each kind of operation; the third allows deletes. With "110" a delete is
        // not carried to the group, as ReplayReachesPointsOfSaleAndTheGroup checks.
        fila(QStringLiteral("GRP_TIPOS"), DB_Dll::SQLValue(Valor(tipos)));
        // The port is added on purpose: the connection must cut it off and use the bare server
        // name.
        fila(QStringLiteral("GRP_SERVER"), DB_Dll::SQLValue(Valor(d.servidor + QStringLiteral(":1433"))));
        fila(QStringLiteral("GRP_BASE"), DB_Dll::SQLValue(Valor(d.dbname)));
        fila(QStringLiteral("GRP_USER"), DB_Dll::SQLValue(Valor(d.usuario)));
        fila(QStringLiteral("GRP_PASSWORD"),
             DB_Dll::SQLValue(Valor(d.clave))); // in clear: enciphered on first use
    }
    // Writes straight through the given connection, so it can prepare either the source or a
    // target without a replay. The texts must hold no % followed by a digit, because the second
    // arg() call scans what the first one put in; "50% x_y" passes unchanged.
    static void articulo(ADODB::Connection &cn, const QString &codigo, const QString &descripcion,
                         int suspendido = 0)
    {
        cn.Execute(QStringLiteral(
                       "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES (%1, %2, %3)")
                       .arg(DB_Dll::SQLValue(Valor(codigo)), DB_Dll::SQLValue(Valor(descripcion)))
                       .arg(suspendido));
    }
    // A missing row gives "<ninguna>", so a test can tell an article that never arrived, or was
    // deleted, from one that arrived with an empty description.
    static QString descripcion(BaseDestino &d, const QString &codigo)
    {
        const auto f = d.filas(QStringLiteral("SELECT DESCRIPCION FROM V_MA_ARTICULOS WHERE IDARTICULO = ") +
                               DB_Dll::SQLValue(Valor(codigo)));
        return f.isEmpty() ? QStringLiteral("<ninguna>") : f[0][QStringLiteral("DESCRIPCION")].textoNoNulo();
    }

    // Holds the key files of every workstation of the test and is removed with the fixture, so no
    // key is left for the next test.
    QTemporaryDir claves;
};

// Needs no database: each case passes a value, a column type and the insert or update flag to
// ValorDeColumna and compares what would be bound. The column type decides between text, number, 1
// or 0 and date; the look of the value plays no part.
TEST(ReplicaReglas, ValuesAreWrittenByTheirColumnsTypeNeverByHowTheyLook)
{
    using namespace ADODB;
    // The value bound, shown as its literal would be: a text between apostrophes, Null, or the
    // invariant text of a number or a date.
    const auto literal = [](const Valor &v) {
        if (v.esNull())
            return QStringLiteral("Null");
        const QString texto = DB_Dll::TextoInvariante(v);
        // The apostrophes only mark a text for the comparison and nothing is escaped, so O'Brien
        // shows as 'O'Brien'. A doubled apostrophe in a result would mean that the value itself
        // had been changed.
        return v.esTexto() ? u'\'' + texto + u'\'' : texto;
    };
    const QDateTime fecha(QDate(2024, 5, 1), QTime(10, 30));
    // In a number column the comma is the decimal sign and repeated dots are separators: "1,5"
    // gives 1.5 and "1.234.567" gives 1234567. Reading stops where the number ends, so "1 OR 1=1"
    // gives 1, and "abc" gives 0.
    const struct {
        int tipo;
        Valor valor;
        // True when the value is for an update. It matters for Null in a text column: an insert
        // keeps Null, while an update writes an empty text. In the integer column Null stays Null
        // on an update too.
        bool actualizacion;
        const char *literal;
    } casos[] = {
        // Texts that look like numbers stay texts in a text column.
        {adVarChar, Valor(QStringLiteral("1,5")), false, "'1,5'"},
        {adVarWChar, Valor(QStringLiteral("1.234.567")), true, "'1.234.567'"},
        {adChar, Valor(QStringLiteral("-3")), false, "'-3'"},
        {adVarChar, Valor(QStringLiteral("1e5")), false, "'1e5'"},
        {adVarChar, Valor(QStringLiteral("O'Brien")), false, "'O'Brien'"}, // bound: never doubled
        {adVarChar, Valor(QStringLiteral("1); DELETE FROM V_MA_ARTICULOS --")), false,
         "'1); DELETE FROM V_MA_ARTICULOS --'"},
        {adNumeric, Valor(QStringLiteral("1,5")), false, "'1,5'"},
        {adVarChar, Valor(1.5), false, "'1.5'"},
        {adVarChar, Valor::Null(), false, "Null"},
        {adVarChar, Valor::Null(), true, "''"},
        // A number column always gets a number, whatever its value holds.
        {adDouble, Valor(1.5), false, "1.5"},
        {adDouble, Valor(QStringLiteral("1,5")), false, "1.5"},
        {adInteger, Valor(QStringLiteral("1.234.567")), true, "1234567"},
        {adCurrency, Valor(QStringLiteral(" -2,25 ")), false, "-2.25"},
        {adDouble, Valor(QStringLiteral("1; DELETE FROM V_MA_ARTICULOS")), false, "1"},
        {adDouble, Valor(QStringLiteral("1 OR 1=1")), true, "1"},
        {adDouble, Valor(QStringLiteral("abc")), false, "0"},
        {adInteger, Valor::Null(), true, "Null"},
        // A boolean column: 1 or 0.
        {adBoolean, Valor(QStringLiteral("No")), false, "0"},
        {adBoolean, Valor(QStringLiteral("1,5")), false, "1"},
        {adBoolean, Valor(QString()), true, "0"},
        // A date column gets the date; a text column its text.
        {adDBTimeStamp, Valor(fecha), false, "2024-05-01 10:30:00"},
        {adVarChar, Valor(fecha), false, "'2024-05-01 10:30:00'"},
    };
    for (const auto &c : casos) {
        const Valor v = ValorDeColumna(c.valor, c.tipo, c.actualizacion);
        EXPECT_EQ(literal(v), QString::fromLatin1(c.literal))
            << c.tipo << " " << c.valor.textoNoNulo().toStdString();
        // A date must stay a date value only in the date column; the same date in a text column
        // must have become text. A new case of type adDBTimeStamp therefore has to carry a date.
        EXPECT_EQ(v.esFecha(), c.tipo == adDBTimeStamp) << c.tipo;
    }
}

// The key columns are what the replay uses to find a row in a target, so a wrong or missing one
// would reach the wrong rows. The test pins the list for every rule, order and spelling included,
// since the comparison is exact.
TEST(ReplicaReglas, KeyColumnsOfEveryRule)
{
    // The longer names guard against a shorter one catching them: MA_CUENTASCCOSTO_UNEG has three
    // columns, MA_CUENTASCCOSTO two and MA_CUENTAS one. MA_OTRA falls back to Codigo, but
    // [MA_OTRA], MV_OTRO and DESCONOCIDA have no key at all, which is expected as an empty text.
    const QList<QPair<QString, QString>> casos = {
        {QStringLiteral("V_TA_CategoriaArticulo"), QStringLiteral("IdCategoria")},
        {QStringLiteral("S_TA_EQUIV"), QStringLiteral("IDARTICULO,IDUNIDAD,IDUNIDAD_EQUIV")},
        {QStringLiteral("V_MA_ARTCATREL"), QStringLiteral("IDARTICULO,IDCATEGORIA")},
        {QStringLiteral("V_TA_INTERODBC"), QStringLiteral("Proveedor")},
        {QStringLiteral("AC_VADOZAMES"), QStringLiteral("UNEGOCIO,FECHA,IDARTICULO")},
        {QStringLiteral("ta_cai"), QStringLiteral("cuenta,cai,vencimiento,tc,Sucursal,Letra")},
        {QStringLiteral("V_TA_Cpte"), QStringLiteral("CODIGO,TALONARIO")},
        {QStringLiteral("V_TA_PERCEPCION"), QStringLiteral("IDPERCEPCION")},
        {QStringLiteral("V_TA_RETENCIONES"), QStringLiteral("IDRETENCION")},
        {QStringLiteral("V_ta_PoliticaPrecios"), QStringLiteral("codigo")},
        {QStringLiteral("V_TA_TarifaFlete"), QStringLiteral("IdTarifaFlete")},
        {QStringLiteral("V_TA_UnidadNegocio"), QStringLiteral("Codigo")},
        {QStringLiteral("V_TA_FAMILIAS"), QStringLiteral("IdFamilia")},
        {QStringLiteral("V_TA_FAMILIAS_USUARIOS"), QStringLiteral("GrupoUser,IdFamilia")},
        {QStringLiteral("V_TA_Cajas"), QStringLiteral("IDCajas")},
        {QStringLiteral("v_ta_bancos"), QStringLiteral("IDbanco")},
        {QStringLiteral("V_TA_Tecnicos"), QStringLiteral("IDTecnico")},
        {QStringLiteral("V_TA_TipoArticulo"), QStringLiteral("IDTIPO")},
        {QStringLiteral("V_TA_CPRA_VTA"), QStringLiteral("IDCOND_CPRA_VTA")},
        {QStringLiteral("P_TA_Areas"), QStringLiteral("IDAreas")},
        {QStringLiteral("P_TA_TITULOs"), QStringLiteral("IDTITULO")},
        {QStringLiteral("P_MA_Empresas"), QStringLiteral("IDEmpresa")},
        {QStringLiteral("P_SINDICATOS"), QStringLiteral("IdSindicato")},
        {QStringLiteral("P_TA_Funciones"), QStringLiteral("IDFunciones")},
        {QStringLiteral("TA_Rubros"), QStringLiteral("IDRubro")},
        {QStringLiteral("TA_TipoArticulo"), QStringLiteral("IDTIPO")},
        {QStringLiteral("P_MA_Clientes"), QStringLiteral("IDCLIENTE")},
        {QStringLiteral("TA_Cpte"), QStringLiteral("CODIGO,DESCRIPCION")},
        {QStringLiteral("@Admin_V_MA_ARTICULOS"), QStringLiteral("IDARTICULO")},
        {QStringLiteral("MA_ARTICULOS"), QStringLiteral("IDARTICULO,DESCRIPCION")},
        {QStringLiteral("MA_MODELOS"), QStringLiteral("TIPO_REG,NOMBRE,SECUENCIA")},
        {QStringLiteral("MA_CHOFERES"), QStringLiteral("CODIGO,NOMBRES")},
        {QStringLiteral("MA_DESTINATARIOS"), QStringLiteral("CODIGO,NOMBRE")},
        {QStringLiteral("MA_VEHICULOS"), QStringLiteral("PATENTE,MODELO")},
        {QStringLiteral("MA_CONTACTOS_CUENTAS"), QStringLiteral("IDCONTACTO,CUENTA")},
        {QStringLiteral("MA_CONTACTOS"), QStringLiteral("IDCONTACTO")},
        {QStringLiteral("MV_EJERCICIOS"), QStringLiteral("PERIODO")},
        {QStringLiteral("@ADMIN_TA_USUARIOS"), QStringLiteral("NOMBRE,GRUPO")},
        {QStringLiteral("MV_APLICACION"),
         QStringLiteral(
             "CUENTA,TC,SUCURSAL,NUMERO,LETRA,TCO_ORIGEN,IDCOMPROBANTE_ORIGEN,IDCOMPROBANTE_PRINT")},
        {QStringLiteral("MV_ASIENTOS"),
         QStringLiteral("CUENTA,SECUENCIA,TC,SUCURSAL,NUMERO,LETRA,[NUMERO ASIENTO],MES_OPERATIVO")},
        {QStringLiteral("MV_ASIENTOSCCOSTO"),
         QStringLiteral("PERIODO,MES_OPERATIVO,[NUMERO ASIENTO],CUENTA,SECUENCIA,CCOSTO,TIPO_REG")},
        {QStringLiteral("MA_CUENTASCCOSTO"), QStringLiteral("CODIGO,CCOSTO")},
        {QStringLiteral("MA_CUENTASCCOSTO_UNEG"), QStringLiteral("CODIGO,CCOSTO,UNEGOCIO")},
        {QStringLiteral("MA_CUENTAS_CCDIST"), QStringLiteral("ID")},
        {QStringLiteral("TA_REPORTES"), QStringLiteral("NOMBRE")},
        {QStringLiteral("TA_PAISES"), QStringLiteral("CODIGO")},
        {QStringLiteral("TA_CONFIG_IMP_CPTE"), QStringLiteral("tc,letra,usuario")},
        {QStringLiteral("ta_menu"), QStringLiteral("Menu,Clave")},
        {QStringLiteral("MA_PROVEEDORES"), QStringLiteral("Codigo,Razon_Social")},
        {QStringLiteral("MA_CLIENTES_X"), QStringLiteral("Codigo,Codigo_sucursal")},
        {QStringLiteral("MA_CONVENIOS"), QStringLiteral("id")},
        {QStringLiteral("MA_CUENTAS"), QStringLiteral("codigo")},
        {QStringLiteral("MA_CUENTASADIC"), QStringLiteral("CODIGO")},
        {QStringLiteral("MA_CUENTAS_SALDOS"), QStringLiteral("CUENTA,IDVENDEDOR")},
        {QStringLiteral("MA_ESTADOS"), QStringLiteral("ID")},
        {QStringLiteral("MA_ClavePIN"), QStringLiteral("CUENTA,MOTIVO,FECHASOLICITUD")},
        {QStringLiteral("MA_CASH-GRUPO"), QStringLiteral("CODIGO_CASH")},
        {QStringLiteral("MA_OTRA"), QStringLiteral("Codigo")},
        {QStringLiteral("[MA_CAMPOS]"), QStringLiteral("Codigo,nombre")},
        {QStringLiteral("[MA_OTRA]"), QStringLiteral("")},
        {QStringLiteral("MV_PROYECTOS"), QStringLiteral("ID,ASUNTO")},
        {QStringLiteral("MV_AGENDA"), QStringLiteral("ID")},
        {QStringLiteral("MV_OTRO"), QStringLiteral("")},
        {QStringLiteral("v_ta_input_vadoza"), QStringLiteral("IdMotivoVta,CondIva")},
        {QStringLiteral("V_TA_Interfaces_asignacionCampos"),
         QStringLiteral("INTERFACE,CAMPO_ORIGEN,CAMPO_TABLA,TABLA_ORIGEN,CAMPO")},
        {QStringLiteral("V_MA_PRECIOS"), QStringLiteral("IDLISTA,TipoLista,IDARTICULO")},
        {QStringLiteral("V_MV_CPTEACCIONES"),
         QStringLiteral("TC,IDCOMPROBANTE,IDCOMPLEMENTO,TIPO_ACCION,FECHAHORA,SYSTEMUSER")},
        {QStringLiteral("C_MV_CPTEINSUMOS"), QStringLiteral("TC,IDCOMPROBANTE,CUENTA,IDARTICULO,CANTIDAD")},
        {QStringLiteral("P_MV_LIQUIDACIONES"), QStringLiteral("EMPRESA,NRO_LiQ,LEGAJO,PRIORIDAD,CONCEPTO")},
        {QStringLiteral("V_MV_STOCK"), QStringLiteral("TC,IDCOMPROBANTE,IDCOMPLEMENTO,SECUENCIA,IDARTICULO")},
        {QStringLiteral("DESCONOCIDA"), QStringLiteral("")},
    };
    for (const auto &[tabla, esperado] : casos) {
        const CamposClave c = ObtieneCamposClave(tabla);
        QStringList llenos;
        // Set at the first empty entry. The filled ones must come first without a break: "A", "",
        // "B" sets it at the second entry and fails at the third, while "A", "B", "" passes.
        bool hueco = false;
        for (const QString &campo : c) {
            if (campo.isEmpty())
                hueco = true;
            else if (hueco)
                ADD_FAILURE() << "hueco en las claves de " << tabla.toStdString();
            else
                llenos << campo;
        }
        // Only the filled entries are joined, so a table without key columns compares as the empty
        // text.
        EXPECT_EQ(llenos.join(u','), esperado) << tabla.toStdString();
    }
    // The second form returns the columns through eight arguments. MV_ASIENTOS fills all eight,
    // and the "x" put in c7 beforehand shows that old contents are replaced.
    QString c1, c2, c3, c4, c5, c6, c7 = QStringLiteral("x"), c8;
    ObtieneCamposClave(QStringLiteral("MV_ASIENTOS"), c1, c2, c3, c4, c5, c6, c7, c8);
    EXPECT_EQ(c7, QStringLiteral("[NUMERO ASIENTO]"));
    EXPECT_EQ(c8, QStringLiteral("MES_OPERATIVO"));
}

// Each case builds the settings from nothing and asks EsTablaReplicada about one table, so the
// cases do not depend on their order.
TEST_F(Replica, ReplicatedTablesFollowTheGroupSettings)
{
    // A null text means that the setting has no row at all; an empty one that is not null writes a
    // row with an empty value. The two are different cases for the code under test. All settings
    // are deleted first, so nothing of the previous case remains.
    auto fijar = [&](const QString &deshabilitado, const QString &tablas, const QString &checks) {
        ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION"));
        if (!deshabilitado.isNull())
            fila(QStringLiteral("GRP_DESHABILITADO"), DB_Dll::SQLValue(Valor(deshabilitado)));
        // Stored the same way as in grupo(): an empty value, and the list in the third argument.
        if (!tablas.isNull())
            fila(QStringLiteral("GRP_TABLAS"), QStringLiteral("''"), DB_Dll::SQLValue(Valor(tablas)));
        if (!checks.isNull())
            fila(QStringLiteral("GRP_CHECKS"), DB_Dll::SQLValue(Valor(checks)));
    };
    struct Caso {
        QString deshabilitado, tablas, checks, parametro, tabla;
        bool esperado;
    };
    // Default-constructed, hence null: it stands for "no row" in the cases below, unlike
    // QStringLiteral("").
    const QString nada;
    // The name is matched ignoring case, without its "@Admin_" mark and together with the bar
    // after it. So "V_MA_ARTICULOS|" accepts V_MA_ARTICULOS but not V_MA_ART, and V_MA_PRECIOS is
    // not found at the end of "|V_MA_ARTICULOS|V_MA_PRECIOS". Some tables pass without being
    // listed, such as MA_CONTACTOS_CUENTAS with an empty list.
    const QList<Caso> casos = {
        {nada, nada, nada, QStringLiteral(""), QStringLiteral("ma_contactos_cuentas"), false},
        {QStringLiteral("1"), QStringLiteral("|MA_CONTACTOS_CUENTAS|"), nada, QStringLiteral(""),
         QStringLiteral("ma_contactos_cuentas"), false},
        {QStringLiteral(" "), QStringLiteral("V_MA_ARTICULOS|"), nada, QStringLiteral(""),
         QStringLiteral("V_MA_ARTICULOS"), false},
        {QStringLiteral("0"), QStringLiteral(""), nada, QStringLiteral(""),
         QStringLiteral("MA_CONTACTOS_CUENTAS"), true},
        {QStringLiteral("0"), QStringLiteral(""), nada, QStringLiteral(""),
         QStringLiteral("ma_cuentas_servicios"), true},
        {QStringLiteral("0"), QStringLiteral(""), nada, QStringLiteral(""), QStringLiteral("V_MV_CPTE"),
         false},
        {QStringLiteral("0"), QStringLiteral("V_MA_ARTICULOS|"), nada, QStringLiteral(""),
         QStringLiteral("V_MA_ARTICULOS"), true},
        {QStringLiteral("0"), QStringLiteral("V_MA_ARTICULOS|"), nada, QStringLiteral(""),
         QStringLiteral("@Admin_v_ma_articulos"), true},
        {QStringLiteral("0"), QStringLiteral("V_MA_ARTICULOS|"), nada, QStringLiteral(""),
         QStringLiteral("V_MA_PRECIOS"), false},
        {QStringLiteral("0"), QStringLiteral("V_MA_ARTICULOS|"), nada, QStringLiteral(""),
         QStringLiteral("V_MA_ART"), false},
        {QStringLiteral("0"), QStringLiteral("|V_MA_ARTICULOS|V_MA_PRECIOS"), nada, QStringLiteral(""),
         QStringLiteral("V_MA_PRECIOS"), false},
        {QStringLiteral("0"), QStringLiteral("|TA_PAISES|"), nada, QStringLiteral(""),
         QStringLiteral("V_MV_CPTEINSUMOS"), true},
        {QStringLiteral("0"), QStringLiteral("|TA_PAISES|"), nada, QStringLiteral(""),
         QStringLiteral("V_MV_STATUS"), true},
        {QStringLiteral("0"), QStringLiteral("|MA_CUENTAS|"), QStringLiteral("0,1"), QStringLiteral("1"),
         QStringLiteral("MA_CUENTAS"), false},
        {QStringLiteral("0"), QStringLiteral("|MA_CUENTAS|"), QStringLiteral("0,1"), QStringLiteral(""),
         QStringLiteral("MA_CUENTAS"), true},
        {QStringLiteral("0"), QStringLiteral("|MA_CUENTAS|"), QStringLiteral("1,0"), QStringLiteral(""),
         QStringLiteral("MA_CUENTAS"), false},
        {QStringLiteral("0"), QStringLiteral("|MA_CUENTAS|"), QStringLiteral("1,0"), QStringLiteral("1"),
         QStringLiteral("MA_CUENTAS"), true},
        {QStringLiteral("0"), QStringLiteral("|MA_CUENTASADIC|"), QStringLiteral("0"), QStringLiteral("1"),
         QStringLiteral("MA_CUENTASADIC"), false},
        {QStringLiteral("0"), QStringLiteral("|MA_CUENTASADIC|"), QStringLiteral("0"), QStringLiteral(""),
         QStringLiteral("MA_CUENTASADIC"), true},
        {QStringLiteral("0"), QStringLiteral("|TA_PAISES|"), QStringLiteral("1,1"), QStringLiteral(""),
         QStringLiteral("MA_CUENTAS"), false},
    };
    for (const Caso &c : casos) {
        fijar(c.deshabilitado, c.tablas, c.checks);
        // A global that picks which flag of GRP_CHECKS counts for the MA_CUENTAS tables: the first
        // when it is empty, the second when it is "1". A 0 lets the table through: "0,1" accepts
        // it with an empty parameter and refuses it with "1". With only "0" stored, the parameter
        // "1" is refused as well.
        gParametroAdicional = c.parametro;
        EXPECT_EQ(EsTablaReplicada(c.tabla), c.esperado)
            << c.tabla.toStdString() << " con " << c.tablas.toStdString() << " / " << c.checks.toStdString();
    }
}

// VerificaCampos lists the columns of a table that are to be copied, leaving out the names passed
// to it, and returns their types through an argument.
TEST_F(Replica, ColumnListOfATargetTable)
{
    ejecutar(*db,
             QStringLiteral(
                 "CREATE TABLE T_PRUEBA (ID int NOT NULL, CODIGO varchar(10) NULL, IMAGEN varchar(10) NULL, "
                 "NOMBRE varchar(20) NULL)"));
    // Filled beforehand to show that each call replaces the contents instead of adding to them.
    QString tipos = QStringLiteral("antes");
    // ID and IMAGEN are left out because they are named here. TRANSMISION, RECEPCION and
    // OBSERVACIONES are not columns of this table, and naming them does no harm.
    EXPECT_EQ(VerificaCampos(QStringLiteral("t_prueba"), *db, QStringLiteral("ID"), QStringLiteral("IMAGEN"),
                             QStringLiteral("TRANSMISION"), QStringLiteral("RECEPCION"), false, tipos,
                             QStringLiteral("OBSERVACIONES"))
                  .toUpper(), // PostgreSQL keeps unquoted names in small letters
              QStringLiteral("CODIGO,NOMBRE"));
    // One type for each column listed, in a text separated by commas: two columns, two types.
    EXPECT_EQ(tipos.split(u',').size(), 2);
    // The mark before the table name is dropped, "id" excludes ID whatever its letter case, and
    // the true flag puts each name in brackets. IMAGEN appears now because nothing excludes it.
    EXPECT_EQ(VerificaCampos(QStringLiteral("@admin_T_PRUEBA"), *db, QStringLiteral("id"), QString(),
                             QString(), QString(), true, tipos)
                  .toUpper(),
              QStringLiteral("[CODIGO],[IMAGEN],[NOMBRE]"));
    // A table that does not exist gives an empty list, and the types left by the call before are
    // cleared.
    EXPECT_EQ(VerificaCampos(QStringLiteral("NO_EXISTE"), *db, QString(), QString(), QString(), QString(),
                             false, tipos),
              QString());
    EXPECT_EQ(tipos, QString());
}

// Covers both ways of calling ConectaServidorGrupo: with empty arguments, which it fills from the
// GRP_ settings, and with a target given by the caller.
TEST_F(Replica, TargetConnectionFromTheGroupSettings)
{
    BaseDestino d = destino();
    grupo(d);
    // Empty on entry, which makes the function read the settings; on return they hold what it
    // used.
    QString servidor, baseDatosGrupo, usuario;
    ConectaServidorGrupo(servidor, baseDatosGrupo, usuario, d.clave);
    // The caller gets the setting as stored, port included; the port is cut off only in the
    // connection object.
    EXPECT_EQ(servidor, d.servidor + QStringLiteral(":1433"));
    EXPECT_EQ(baseDatosGrupo, d.dbname);
    EXPECT_EQ(usuario, d.usuario);
    // A reference to the shared group connection, so after the second call g shows the new target.
    DB_Dll &g = gDB_DllGrupo();
    ASSERT_TRUE(g.gOpenFlag);
    EXPECT_EQ(g.gServidor, d.servidor); // the port after ":" left out
    // A second call closes the first connection and opens the given target, reading no setting.
    ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION"));
    BaseDestino otra = destino();
    // This row exists only in the second target. Reading it back proves which database is open,
    // which the open flag alone would not.
    otra.cn->Execute(QStringLiteral("INSERT INTO V_TA_Cajas (IdCajas, Descripcion) VALUES ('   9', 'OTRA')"));
    ConectaServidorGrupo(otra.servidor, otra.dbname, otra.usuario, otra.clave);
    ASSERT_TRUE(g.gOpenFlag);
    auto rs = g.gCnn().Execute(QStringLiteral("SELECT Descripcion FROM V_TA_Cajas"));
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Fields(0).Value().texto(), QStringLiteral("OTRA"));
}

// The time-out is a row of the statistics database, so the test changes it through est.cn and
// calls ConectaBaseEstadisticas again after each change.
TEST_F(Replica, StatisticsTimeOutRules)
{
    BaseDestino est = destino();
    // The base and the login must be in place before the first connection, which takes no
    // arguments.
    fijarBaseEstadisticas(est.dbname);
    fijarLoginInstalacion({est.usuario, est.clave, QString(), est.usuario, est.clave});
    // Queries again on each use, so the checks see the row as the last connection left it.
    auto timeOut = [&] {
        return est.filas(QStringLiteral("SELECT GRUPO, VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'TIMEOUT'"));
    };

    ConectaBaseEstadisticas(); // no row: 45, and a row TIMEOUT=0
    EXPECT_EQ(gTimeOut, 45);
    ASSERT_EQ(timeOut().size(), 1);
    EXPECT_EQ(timeOut()[0][QStringLiteral("GRUPO")].texto(), QStringLiteral("BaseDeDatos"));
    EXPECT_EQ(timeOut()[0][QStringLiteral("VALOR")].texto(), QStringLiteral("0"));
    ConectaBaseEstadisticas(); // the stored 0 still gives 45
    EXPECT_EQ(gTimeOut, 45);

    est.cn->Execute(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = '90' WHERE CLAVE = 'TIMEOUT'"));
    ConectaBaseEstadisticas();
    // A stored value within the range is used as it is.
    EXPECT_EQ(gTimeOut, 90);
    est.cn->Execute(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = '40000' WHERE CLAVE = 'TIMEOUT'"));
    ConectaBaseEstadisticas(); // out of range: 45, and the row stays as it is
    EXPECT_EQ(gTimeOut, 45);
    EXPECT_EQ(timeOut()[0][QStringLiteral("VALOR")].texto(), QStringLiteral("40000"));

    fijarBaseEstadisticas(baseInexistente()); // no statistics database: 45, nothing shown
    ConectaBaseEstadisticas();
    EXPECT_EQ(gTimeOut, 45);
    // The calls before had left this connection open; a failed attempt must not leave it marked as
    // open.
    EXPECT_FALSE(gDB_DllEstadisticas().gOpenFlag);
}

// Follows the flags in the row of V_TA_TPV as connections succeed and fail. The fourth argument is
// the password in clear and the fifth the code of the row to mark.
TEST_F(Replica, RemoteConnectionRecordsThePointOfSale)
{
    BaseDestino d = destino();
    puntoDeVenta(QStringLiteral("1"), d);
    // The right server with a database that does not exist, so that the failure comes from the
    // target and not from a missing row.
    puntoDeVenta(QStringLiteral("2"), QStringLiteral("CAIDO"), d.servidor, baseInexistente(), d.usuario,
                 d.clave);
    // Reads the row again on each call, because each connection attempt may have changed it.
    auto estado = [&](const char *codigo) {
        return filas(
                   QStringLiteral(
                       "SELECT CONECTADO, ULTIMA_DETECCION, PEND_ARTICULOS FROM V_TA_TPV WHERE CODIGO = '%1'")
                       .arg(ToziJix2::CodigoFormateado(QString::fromLatin1(codigo))))
            .value(0);
    };
    // The port of a MySQL server: false at once, the open connection untouched.
    ASSERT_TRUE(ConexionBaseRemota(d.servidor, d.dbname, d.usuario, d.clave, QStringLiteral("1")));
    // Compared with zero and not with 1, so any non-zero form of true is accepted.
    EXPECT_EQ(estado("1")[QStringLiteral("CONECTADO")].CLng() != 0, true);
    EXPECT_FALSE(
        ConexionBaseRemota(d.servidor, d.dbname, d.usuario, d.clave, QString(), QStringLiteral(" 3306 ")));
    // Still the connection opened for point of sale 1: the refusal by port comes before anything
    // is closed.
    EXPECT_TRUE(gDB_DllRemota().gOpenFlag);
    EXPECT_EQ(gDB_DllRemota().gCnn().CommandTimeout(), 360);
    EXPECT_EQ(gDB_DllRemota().gCnn().DefaultDatabase(), d.dbname);

    // An unreachable point of sale: CONECTADO 0 and the time of the attempt; no pending flag for this
    // program.
    EXPECT_FALSE(ConexionBaseRemota(QStringLiteral("tcp/") + d.servidor + QStringLiteral(":1433"),
                                    baseInexistente(), d.usuario, d.clave, QStringLiteral("2")));
    // Unlike the refusal by port, a real attempt that fails does close the connection that was
    // open before.
    EXPECT_FALSE(gDB_DllRemota().gOpenFlag);
    EXPECT_EQ(estado("2")[QStringLiteral("CONECTADO")].CLng(), 0);
    EXPECT_FALSE(estado("2")[QStringLiteral("ULTIMA_DETECCION")].esNull());
    EXPECT_EQ(estado("2")[QStringLiteral("PEND_ARTICULOS")].CLng(), 0);
    // Run as the article editor, the changes are marked pending there.
    fijarEditoresMaestros({{}, {}, {ToziJix2::NombreEjecutable()}});
    // The third list now holds the name of the running program, which makes it an article editor.
    // The database still cannot be reached, but this time the failure must set PEND_ARTICULOS,
    // which the check above found at 0.
    EXPECT_FALSE(ConexionBaseRemota(d.servidor, baseInexistente(), d.usuario, d.clave, QStringLiteral("2")));
    EXPECT_NE(estado("2")[QStringLiteral("PEND_ARTICULOS")].CLng(), 0);
}

// With server, base, user and password all empty, ConexionBaseRemota takes them from the
// statistics database. The test follows those settings from their defaults to what three
// workstations make of them.
TEST_F(Replica, RemoteConnectionFromTheStatisticsSettings)
{
    BaseDestino est = destino();
    BaseDestino remota = destino();
    fijarBaseEstadisticas(est.dbname);
    fijarLoginInstalacion({est.usuario, est.clave, QString(), est.usuario, est.clave});
    // The statistics connection has to be open first: the remote settings are read from it and
    // written to it.
    ConectaBaseEstadisticas();
    ASSERT_TRUE(gDB_DllEstadisticas().gOpenFlag);
    // The first default host does not answer; the fall-back one is the remote server.
    // (A SQLite file takes no password: any will do there.)
    const QString clave = remota.clave.isEmpty() ? QStringLiteral("secreta") : remota.clave;
    // The two hosts, the user and the password that serve as defaults for settings with no row.
    // Both hosts are the same server here; what makes the first attempt fail is the database name
    // stored for it below.
    fijarConfiguracionRemota({remota.servidor, remota.servidor, remota.usuario, clave});
    est.cn->Execute(
        QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'GRDBNAME', %1)")
            .arg(DB_Dll::SQLValue(Valor(baseInexistente()))));
    // GRDBNAME1 goes with the second host. It names the real target, so a successful connection
    // can only have come from the fall-back.
    est.cn->Execute(
        QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'GRDBNAME1', %1)")
            .arg(DB_Dll::SQLValue(Valor(remota.dbname))));
    ASSERT_TRUE(ConexionBaseRemota(QString(), QString(), QString(), QString(), QStringLiteral("1")));
    // The globals must hold the login that worked, not that of the first attempt.
    EXPECT_EQ(gBaseDatosRemota, remota.dbname);
    EXPECT_EQ(gServidorRemoto, remota.servidor);
    EXPECT_EQ(gClaveRemota, clave);
    const auto ajustes = est.filas(QStringLiteral("SELECT CLAVE, VALOR FROM TA_CONFIGURACION"));
    QHash<QString, QString> valores;
    for (const auto &f : ajustes)
        valores.insert(f[QStringLiteral("CLAVE")].texto(), f[QStringLiteral("VALOR")].textoNoNulo());
    // These rows were not inserted by the test: the defaults are written to the settings as they
    // are used, for the first host and for the fall-back.
    EXPECT_EQ(valores.value(QStringLiteral("GRSERVER")), remota.servidor);
    EXPECT_EQ(valores.value(QStringLiteral("GRUSER1")), remota.usuario);
    // The defaults of the passwords are stored enciphered, never in clear.
    for (const char *ajuste : {"GRPASS", "GRPASS1"}) {
        const QString guardada = valores.value(QString::fromLatin1(ajuste));
        EXPECT_EQ(Secretos::ambitoDe(guardada), Secretos::Ambito::Instalacion) << ajuste;
        // Being enciphered is not enough: the stored text must also give back the very password.
        EXPECT_EQ(ToziJix2::DescifraValor(guardada), clave);
    }
    // No point-of-sale statement on this path.
    EXPECT_TRUE(filas(QStringLiteral("SELECT * FROM V_TA_TPV")).isEmpty());

    // Another workstation with a copy of the installation key reads the stored passwords.
    otroPuesto(true);
    // Emptied so that the next check cannot pass on the value left by the first workstation.
    gClaveRemota.clear();
    ASSERT_TRUE(ConexionBaseRemota(QString(), QString(), QString(), QString(), QStringLiteral("1")));
    EXPECT_EQ(gClaveRemota, clave);

    // One without it is stopped with the reason, naming the setting: Cancel gives False, and no
    // connection is tried with an empty password.
    otroPuesto(false, "puesto3");
    DialogosDePrueba dialogos;
    // The answer is queued before the call, because the dialog is raised inside it.
    dialogos->responder(vbCancel);
    gClaveRemota.clear();
    EXPECT_FALSE(ConexionBaseRemota(QString(), QString(), QString(), QString(), QStringLiteral("1")));
    // Exactly one dialog: after Cancel the fall-back host is not tried, or its own password would
    // have raised a second one.
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral(
        "No se pudo descifrar el ajuste \"grpass\" de la base de estadísticas: falta el archivo de la clave "
        "de la instalación")))
        << dialogos->ultimo().texto.toStdString();
    EXPECT_NE(gDB_DllRemota().gCnn().State(), ADODB::adStateOpen);
    EXPECT_TRUE(gClaveRemota.isEmpty());
}

// The target logins live in the shared database: another workstation, with its own user key and a
// copy of the installation key, connects with the very passwords the first one stored.
TEST_F(Replica, AnotherWorkstationReadsTheTargetLogins)
{
    // Takes the dialogs for as long as it lives: it gives the queued answers in order and keeps
    // the texts shown. Here no answer is queued, because none is expected.
    DialogosDePrueba dialogos;
    BaseDestino pdv = destino();
    BaseDestino empresa = destino();
    // Replaced before the login is written to the tables, and with a different password for each
    // target, so a mix-up between the two would show.
    pdv.clave = claveDe(pdv, "clave-pdv");
    empresa.clave = claveDe(empresa, "clave-grupo");
    puntoDeVenta(QStringLiteral("1"), QStringLiteral("PDV 1"), pdv.servidor, pdv.dbname, pdv.usuario,
                 pdv.clave); // in clear, as typed into the table
    grupo(empresa);          // in clear too
    // Only the source has the article, so the first replay has to insert it in both targets.
    articulo(db->gCnn(), QStringLiteral("A1"), QStringLiteral("Tornillo"));

    replicarArticulo(QStringLiteral("A1"));
    EXPECT_EQ(descripcion(pdv, QStringLiteral("A1")), QStringLiteral("Tornillo"));
    EXPECT_EQ(descripcion(empresa, QStringLiteral("A1")), QStringLiteral("Tornillo"));
    // Written back under the installation key.
    EXPECT_EQ(Secretos::ambitoDe(guardada(QStringLiteral("1"))), Secretos::Ambito::Instalacion);
    EXPECT_EQ(Secretos::ambitoDe(Cfg(QStringLiteral("GRP_Password")).trimmed()),
              Secretos::Ambito::Instalacion);

    otroPuesto(true);
    // A new text, so the checks on the second replay cannot pass on what the first one left.
    ejecutar(*db, QStringLiteral(
                      "UPDATE V_MA_ARTICULOS SET DESCRIPCION = 'Tornillo largo' WHERE IDARTICULO = 'A1'"));
    replicarArticulo(QStringLiteral("A1"));
    // The password held by the connection object. On SQLite this is what shows that the right one
    // arrived, as the file would open with any.
    EXPECT_EQ(gDB_DllRemota().gUserPassWord, pdv.clave);
    EXPECT_EQ(gDB_DllGrupo().gUserPassWord, empresa.clave); // the group is the last target
    EXPECT_EQ(descripcion(pdv, QStringLiteral("A1")), QStringLiteral("Tornillo largo"));
    EXPECT_EQ(descripcion(empresa, QStringLiteral("A1")), QStringLiteral("Tornillo largo"));
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

// A target password this workstation cannot decipher stops serving that target with a message that
// says why; the replay never connects with an empty password in its place.
TEST_F(Replica, UndecipherableTargetPasswordStopsWithAMessage)
{
    DialogosDePrueba dialogos;
    BaseDestino pdv = destino();
    BaseDestino empresa = destino();
    pdv.clave = claveDe(pdv, "clave-pdv");
    empresa.clave = claveDe(empresa, "clave-grupo");
    puntoDeVenta(QStringLiteral("1"), pdv);
    grupo(empresa);
    // grupo() stores the password in clear, which a workstation without the key could use. It is
    // replaced by one under the installation key to make this target unreadable as well.
    ejecutar(*db, QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = %1 WHERE CLAVE = 'GRP_PASSWORD'")
                      .arg(DB_Dll::SQLValue(Valor(CifraSecretoCompartido(empresa.clave)))));
    articulo(db->gCnn(), QStringLiteral("A1"), QStringLiteral("Tornillo"));
    // The stored text as it was before the failed attempt, to compare with at the end.
    const QString antes = guardada(QStringLiteral("1"));

    otroPuesto(false);             // the administrator has not copied the key file here
    dialogos->responder(vbIgnore); // the point of sale: go on with the next target
    dialogos->responder(vbIgnore); // the group
    replicarArticulo(QStringLiteral("A1"));
    // One message for each target: the first failure does not stop the replay from trying the
    // group.
    ASSERT_EQ(dialogos->vistos().size(), 2);
    // The message must give the full path where this workstation looks for the key, since that is
    // where the file has to be copied.
    const QString falta = QStringLiteral("falta el archivo de la clave de la instalación (") +
                          claves.filePath(QStringLiteral("puesto2/instalacion.key")) + u')';
    EXPECT_TRUE(dialogos->vistos()[0].texto.contains(
        QStringLiteral("No se pudo descifrar la clave del punto de venta PDV 1 (V_TA_TPV.PassWord): ") +
        falta))
        << dialogos->vistos()[0].texto.toStdString();
    EXPECT_TRUE(dialogos->vistos()[1].texto.contains(
        QStringLiteral("No se pudo descifrar la clave del servidor del grupo (GRP_Password): ") + falta))
        << dialogos->vistos()[1].texto.toStdString();
    EXPECT_EQ(descripcion(pdv, QStringLiteral("A1")), QStringLiteral("<ninguna>"));
    EXPECT_EQ(descripcion(empresa, QStringLiteral("A1")), QStringLiteral("<ninguna>"));
    // No connection was left open for either target, so the missing rows do not come from a write
    // that failed later.
    EXPECT_FALSE(gDB_DllRemota().gOpenFlag);
    EXPECT_FALSE(gDB_DllGrupo().gOpenFlag);
    // A password that could not be read must stay as it was: writing anything back would lose it
    // for the workstations that can read it.
    EXPECT_EQ(guardada(QStringLiteral("1")), antes);
}

// A workstation without the installation key file rewrites nothing shared: a password found in clear
// is used as it is and stays so (it makes no key of its own to encipher it), and one under the
// installation key stops with the message that says where the key file goes. The first workstation
// then reads both, and moves the one in clear under the key.
TEST_F(Replica, KeylessWorkstationRewritesNothingShared)
{
    // The two targets differ in one thing: the point of sale has its password in clear, the group
    // has it under the installation key. One replay without the key therefore has to serve the
    // first and stop at the second.
    DialogosDePrueba dialogos;
    BaseDestino pdv = destino();
    BaseDestino empresa = destino();
    pdv.clave = claveDe(pdv, "clave-pdv");
    empresa.clave = claveDe(empresa, "clave-grupo");
    puntoDeVenta(QStringLiteral("1"), QStringLiteral("PDV 1"), pdv.servidor, pdv.dbname, pdv.usuario,
                 pdv.clave); // in clear, as typed into the table
    grupo(empresa);
    ejecutar(*db, QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = %1 WHERE CLAVE = 'GRP_PASSWORD'")
                      .arg(DB_Dll::SQLValue(Valor(CifraSecretoCompartido(empresa.clave)))));
    // Kept to check later that the failed reading did not rewrite the setting.
    const QString grupoAntes = Cfg(QStringLiteral("GRP_Password")).trimmed();
    articulo(db->gCnn(), QStringLiteral("A1"), QStringLiteral("Tornillo"));

    otroPuesto(false);
    const QString sinClave = claves.filePath(QStringLiteral("puesto2/instalacion.key"));
    dialogos->responder(vbIgnore); // the group: go on
    replicarArticulo(QStringLiteral("A1"));
    EXPECT_EQ(descripcion(pdv, QStringLiteral("A1")), QStringLiteral("Tornillo"));
    // Equal to the clear password, so serving the target did not rewrite its row.
    EXPECT_EQ(guardada(QStringLiteral("1")), pdv.clave);
    EXPECT_FALSE(QFileInfo::exists(sinClave)) << "a workstation never makes the installation key itself";
    // Only the group raises a message; a clear password needs no key and is no cause for one.
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_TRUE(dialogos->ultimo().texto.contains(
        QStringLiteral(
            "No se pudo descifrar la clave del servidor del grupo (GRP_Password): falta el archivo "
            "de la clave de la instalación (") +
        sinClave + u')'))
        << dialogos->ultimo().texto.toStdString();
    EXPECT_EQ(descripcion(empresa, QStringLiteral("A1")), QStringLiteral("<ninguna>"));
    EXPECT_EQ(Cfg(QStringLiteral("GRP_Password")).trimmed(), grupoAntes);

    // Back on the first workstation.
    Secretos::fijarArchivoClave(claves.filePath(QStringLiteral("clave.key")));
    // Both paths go back, the user key and the installation key, or the run would still be a mix
    // of two workstations.
    Secretos::fijarArchivoClaveInstalacion(claves.filePath(QStringLiteral("instalacion.key")));
    ejecutar(*db, QStringLiteral("UPDATE V_MA_ARTICULOS SET DESCRIPCION = 'Tuerca' WHERE IDARTICULO = 'A1'"));
    replicarArticulo(QStringLiteral("A1"));
    EXPECT_EQ(descripcion(pdv, QStringLiteral("A1")), QStringLiteral("Tuerca"));
    EXPECT_EQ(descripcion(empresa, QStringLiteral("A1")), QStringLiteral("Tuerca"));
    EXPECT_EQ(Secretos::ambitoDe(guardada(QStringLiteral("1"))), Secretos::Ambito::Instalacion);
    // Still the one message from before: the second replay raised none.
    EXPECT_EQ(dialogos->vistos().size(), 1);
}

// The default passwords of the statistics database's remote settings: a workstation without the
// installation key connects with them and leaves their settings blank; one with the key stores them
// enciphered.
TEST_F(Replica, KeylessWorkstationLeavesTheStatisticsPasswordsBlank)
{
    BaseDestino est = destino();
    BaseDestino remota = destino();
    fijarBaseEstadisticas(est.dbname);
    // The run's own login goes in both pairs of user and password; the text between them is left
    // empty.
    fijarLoginInstalacion({est.usuario, est.clave, QString(), est.usuario, est.clave});
    ConectaBaseEstadisticas();
    ASSERT_TRUE(gDB_DllEstadisticas().gOpenFlag);
    const QString clave = remota.clave.isEmpty() ? QStringLiteral("secreta") : remota.clave;
    fijarConfiguracionRemota({remota.servidor, remota.servidor, remota.usuario, clave});
    // The first database name is the good one here, so the first host answers and the fall-back
    // plays no part.
    est.cn->Execute(
        QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'GRDBNAME', %1)")
            .arg(DB_Dll::SQLValue(Valor(remota.dbname))));
    // Gives an empty text both for a row with a blank value and for no row at all, so the check
    // below accepts either.
    const auto grpass = [&] {
        return est.filas(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'GRPASS'"))
            .value(0)
            .value(QStringLiteral("VALOR"))
            .textoNoNulo();
    };

    otroPuesto(false);
    ASSERT_TRUE(ConexionBaseRemota(QString(), QString(), QString(), QString(), QStringLiteral("1")));
    // The connection used the default password in memory although it could not be stored.
    EXPECT_EQ(gClaveRemota, clave);
    EXPECT_EQ(grpass(), QString());
    EXPECT_FALSE(QFileInfo::exists(claves.filePath(QStringLiteral("puesto2/instalacion.key"))));

    // Only the installation key goes back; the user key is still that of "puesto2". Storing and
    // reading the shared passwords must depend on the installation key alone.
    Secretos::fijarArchivoClaveInstalacion(claves.filePath(QStringLiteral("instalacion.key")));
    ASSERT_TRUE(ConexionBaseRemota(QString(), QString(), QString(), QString(), QStringLiteral("1")));
    EXPECT_EQ(Secretos::ambitoDe(grpass()), Secretos::Ambito::Instalacion);
    // descifrar returns an optional, so a failed reading cannot be mistaken for an empty password.
    EXPECT_EQ(Secretos::descifrar(grpass()), std::optional<QString>(clave));
}

// Passwords an earlier version kept under the key of the user who stored them: that user's
// workstation still reads them and moves them under the installation key; another user's is stopped
// with the reason.
TEST_F(Replica, PasswordsUnderAPersonalKeyAreReadWhereTheyCan)
{
    DialogosDePrueba dialogos;
    BaseDestino pdv = destino();
    BaseDestino empresa = destino();
    pdv.clave = claveDe(pdv, "clave-pdv");
    empresa.clave = claveDe(empresa, "clave-grupo");
    // CifraValor uses the key of the current user, unlike CifraSecretoCompartido, which is meant
    // for passwords that several workstations read.
    puntoDeVenta(QStringLiteral("1"), QStringLiteral("PDV 1"), pdv.servidor, pdv.dbname, pdv.usuario,
                 ToziJix2::CifraValor(pdv.clave));
    grupo(empresa);
    ejecutar(*db, QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = %1 WHERE CLAVE = 'GRP_PASSWORD'")
                      .arg(DB_Dll::SQLValue(Valor(ToziJix2::CifraValor(empresa.clave)))));
    articulo(db->gCnn(), QStringLiteral("A1"), QStringLiteral("Tornillo"));
    // Saved now because the first replay replaces it with a text under the installation key; it is
    // put back later to give the second user something unreadable.
    const QString personalGrupo = Cfg(QStringLiteral("GRP_Password")).trimmed();

    // The user who stored them reads them and moves them under the installation key...
    replicarArticulo(QStringLiteral("A1"));
    EXPECT_EQ(Secretos::ambitoDe(guardada(QStringLiteral("1"))), Secretos::Ambito::Instalacion);
    EXPECT_EQ(gDB_DllRemota().gUserPassWord, pdv.clave);
    EXPECT_EQ(descripcion(pdv, QStringLiteral("A1")), QStringLiteral("Tornillo"));
    EXPECT_EQ(descripcion(empresa, QStringLiteral("A1")), QStringLiteral("Tornillo"));
    // ...another user reads the point of sale's now, but not a group password still under a personal
    // key.
    ejecutar(*db, QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = %1 WHERE CLAVE = 'GRP_PASSWORD'")
                      .arg(DB_Dll::SQLValue(Valor(personalGrupo))));
    otroPuesto(true);
    ejecutar(*db, QStringLiteral("UPDATE V_MA_ARTICULOS SET DESCRIPCION = 'Tuerca' WHERE IDARTICULO = 'A1'"));
    // One answer is enough: the first replay already moved the point of sale's password under the
    // installation key, so only the group stops.
    dialogos->responder(vbIgnore);
    replicarArticulo(QStringLiteral("A1"));
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_TRUE(dialogos->ultimo().texto.contains(
        QStringLiteral("No se pudo descifrar la clave del servidor del grupo (GRP_Password): fue cifrado con "
                       "la clave personal de otro usuario o de otro puesto")))
        << dialogos->ultimo().texto.toStdString();
    EXPECT_EQ(descripcion(pdv, QStringLiteral("A1")), QStringLiteral("Tuerca"));
    // The group keeps the text of the first replay, which shows that it was passed over and not
    // partly written.
    EXPECT_EQ(descripcion(empresa, QStringLiteral("A1")), QStringLiteral("Tornillo"));
}

// The full path of a replay: the points of sale are served from V_TA_TPV, then the group from its
// settings. The targets differ so that each reason to skip or serve one is seen in the same run.
TEST_F(Replica, ReplayReachesPointsOfSaleAndTheGroup)
{
    DialogosDePrueba dialogos;
    BaseDestino pdv = destino();
    BaseDestino empresa = destino();
    // 1 cannot be reached, 2 receives the change, 3 does not receive articles, 4 is inactive.
    puntoDeVenta(QStringLiteral("1"), QStringLiteral("CAIDO"), pdv.servidor, baseInexistente(), pdv.usuario,
                 pdv.clave);
    puntoDeVenta(QStringLiteral("2"), QStringLiteral("PDV 2"), pdv.servidor, pdv.dbname, pdv.usuario,
                 pdv.clave); // in clear
    BaseDestino excluido = destino();
    // The flag shuts out articles only and the row stays active, unlike code 4, which is out
    // altogether through BAJA.
    puntoDeVenta(QStringLiteral("3"), excluido, QStringLiteral("OL_ExceptoArticulos=1"));
    BaseDestino inactivo = destino();
    puntoDeVenta(QStringLiteral("4"), inactivo, QStringLiteral("BAJA=1"));
    grupo(empresa);

    // Suspended, unlike the default, so that the replay has a flag to copy besides the
    // description.
    articulo(db->gCnn(), QStringLiteral("A1"), QStringLiteral("Tornillo"), 1);
    articulo(db->gCnn(), QStringLiteral("A2"), QStringLiteral("Tuerca"));
    // The group already has both rows, so there the replay must update. A comparison that ignored
    // letter case would take TORNILLO and Tornillo as equal and leave the old text.
    articulo(*empresa.cn, QStringLiteral("A1"), QStringLiteral("TORNILLO")); // case-only difference
    articulo(*empresa.cn, QStringLiteral("A2"), QStringLiteral("Tuerca"));

    // One answer for the one target that fails, the unreachable point of sale.
    dialogos->responder(vbOK);
    QString tabla = QStringLiteral("@Admin_V_MA_ARTICULOS");
    // The six key values are empty and the rows are chosen by the condition at the end, so one
    // call carries both A1 and A2.
    ActualizaGEmpresas(tabla, 2, QString(), QString(), QString(), QString(), QString(), QString(),
                       QStringLiteral("IDARTICULO LIKE 'A%'"));
    // The argument comes back without its mark; the delete further down uses the variable in that
    // state.
    EXPECT_EQ(tabla, QStringLiteral("V_MA_ARTICULOS"));

    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("No se pudo conectar al Punto de ventas CAIDO"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador"));
    EXPECT_EQ(filas(QStringLiteral("SELECT CONECTADO FROM V_TA_TPV WHERE CODIGO = '   1'"))
                  .value(0)[QStringLiteral("CONECTADO")]
                  .CLng(),
              0);
    // Both rows reach the point of sale, inserted; the group's rows are updated, letter case included.
    EXPECT_EQ(descripcion(pdv, QStringLiteral("A1")), QStringLiteral("Tornillo"));
    EXPECT_EQ(descripcion(pdv, QStringLiteral("A2")), QStringLiteral("Tuerca"));
    EXPECT_NE(
        pdv.filas(QStringLiteral(
            "SELECT SUSPENDIDO FROM V_MA_ARTICULOS WHERE IDARTICULO = 'A1'"))[0][QStringLiteral("SUSPENDIDO")]
            .CLng(),
        0);
    EXPECT_EQ(descripcion(empresa, QStringLiteral("A1")), QStringLiteral("Tornillo"));
    // Still two rows: the update found the existing ones and did not add copies.
    EXPECT_EQ(empresa.filas(QStringLiteral("SELECT * FROM V_MA_ARTICULOS")).size(), 2);
    EXPECT_TRUE(excluido.filas(QStringLiteral("SELECT * FROM V_MA_ARTICULOS")).isEmpty());
    EXPECT_TRUE(inactivo.filas(QStringLiteral("SELECT * FROM V_MA_ARTICULOS")).isEmpty());
    // The clear passwords found were written back enciphered.
    const QString clavePdv = filas(QStringLiteral(
        "SELECT PassWord FROM V_TA_TPV WHERE CODIGO = '   2'"))[0][QStringLiteral("PASSWORD")]
                                 .texto();
    // An empty password has nothing to encipher and stays empty; any other must no longer be in
    // clear.
    EXPECT_TRUE(clavePdv.isEmpty() ? pdv.clave.isEmpty() : Secretos::pareceCifrado(clavePdv));
    const QString claveGrupo = Cfg(QStringLiteral("GRP_Password"));
    EXPECT_TRUE(claveGrupo.trimmed().isEmpty() ? empresa.clave.isEmpty()
                                               : Secretos::pareceCifrado(claveGrupo));
    EXPECT_TRUE(log.contenido().isEmpty());

    // A delete with the key value; the group's flags allow no delete.
    ejecutar(*db, QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = '110' WHERE CLAVE = 'GRP_TIPOS'"));
    // Code 1 still cannot be reached, so the delete raises the same message again and needs its
    // own answer.
    dialogos->responder(vbOK);
    // Operation 3 with a key value: only A2 goes. The group is enabled for the table, but the
    // third flag of GRP_TIPOS is now 0, so its row stays.
    ActualizaGEmpresas(tabla, 3, Valor(QStringLiteral("A2")));
    EXPECT_EQ(descripcion(pdv, QStringLiteral("A2")), QStringLiteral("<ninguna>"));
    EXPECT_EQ(descripcion(empresa, QStringLiteral("A2")), QStringLiteral("Tuerca"));
}

// The operator's texts reach the other companies as typed: the table mark, owner prefixes, table
// hints, backslashes, apostrophes and wildcards inside a value are text, whether the row is inserted
// at the point of sale or updated in the group.
TEST_F(Replica, OperatorTextsArriveAsTyped)
{
    DialogosDePrueba dialogos;
    BaseDestino pdv = destino();
    BaseDestino empresa = destino();
    puntoDeVenta(QStringLiteral("1"), pdv);
    grupo(empresa);
    // Each text holds something that has a meaning in a statement or a table name, so any
    // rewriting applied to the whole statement, values included, would alter it.
    const QStringList textos = {
        QStringLiteral("A@Admin_B"),
        QStringLiteral("Juan @admin_Perez dbo.MA_CUENTAS with(nolock)"),
        QStringLiteral("C:\\T\\n 50% x_y [z]"),
        QStringLiteral("O'Brien \\' -- (V_MA_ARTICULOS."),
    };
    for (int i = 0; i < textos.size(); ++i) {
        const QString codigo = QStringLiteral("T%1").arg(i);
        articulo(db->gCnn(), codigo, textos[i]);
        // The old row in the group forces an update there, while the point of sale, which has
        // none, gets an insert. Both ways of writing are tried with each text.
        articulo(*empresa.cn, codigo, QStringLiteral("antes"));
    }
    QString tabla = QStringLiteral("@Admin_V_MA_ARTICULOS");
    ActualizaGEmpresas(tabla, 2, QString(), QString(), QString(), QString(), QString(), QString(),
                       QStringLiteral("IDARTICULO LIKE 'T%'"));
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    EXPECT_TRUE(log.contenido().isEmpty());
    for (int i = 0; i < textos.size(); ++i) {
        // Adds the text to the message of a failed check, which would otherwise not say which one
        // broke.
        SCOPED_TRACE(textos[i].toStdString());
        const QString codigo = QStringLiteral("T%1").arg(i);
        EXPECT_EQ(descripcion(pdv, codigo), textos[i]);
        EXPECT_EQ(descripcion(empresa, codigo), textos[i]);
    }
}

// A key value is bound: one holding an apostrophe or SQL words finds its own row, and only it.
TEST_F(Replica, KeyValueFindsItsOwnRowWhateverItHolds)
{
    DialogosDePrueba dialogos;
    BaseDestino pdv = destino();
    puntoDeVenta(QStringLiteral("1"), pdv);
    // Put between apostrophes as it stands, this key would end the literal early and turn the rest
    // into a condition. As a bound value it is just the name of one article.
    const QString raro = QStringLiteral("O'B' OR '1'='1");
    articulo(db->gCnn(), raro, QStringLiteral("Nueva"));
    articulo(db->gCnn(), QStringLiteral("B1"), QStringLiteral("Otra"));
    articulo(*pdv.cn, raro, QStringLiteral("Vieja"));
    // The witness row: it differs from the source on purpose, so an update that reached beyond its
    // key would change "Intacta" to "Otra".
    articulo(*pdv.cn, QStringLiteral("B1"), QStringLiteral("Intacta"));
    replicarArticulo(raro);
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    EXPECT_TRUE(log.contenido().isEmpty()) << log.contenido().toStdString();
    EXPECT_EQ(descripcion(pdv, raro), QStringLiteral("Nueva"));
    EXPECT_EQ(descripcion(pdv, QStringLiteral("B1")), QStringLiteral("Intacta"));
    QString tabla = QStringLiteral("V_MA_ARTICULOS");
    // The delete is tried with the same key, where reaching a second row would lose it.
    ActualizaGEmpresas(tabla, 3, Valor(raro));
    EXPECT_EQ(descripcion(pdv, raro), QStringLiteral("<ninguna>"));
    EXPECT_EQ(descripcion(pdv, QStringLiteral("B1")), QStringLiteral("Intacta"));
}

// An operation with neither key value nor condition, or with a key value that no column can take,
// has no row to aim at. It must end in a message and leave the target as it was.
TEST_F(Replica, ReplayThatWouldTouchEveryRowIsRefused)
{
    DialogosDePrueba dialogos;
    BaseDestino pdv = destino();
    puntoDeVenta(QStringLiteral("1"), pdv);
    articulo(db->gCnn(), QStringLiteral("A1"), QStringLiteral("Tornillo"));
    articulo(*pdv.cn, QStringLiteral("A1"), QStringLiteral("Viejo"));
    dialogos->responder(vbOK);
    QString tabla = QStringLiteral("V_MA_ARTICULOS");
    // Operation 3 with nothing to choose the rows: without the refusal it would empty the table in
    // each target.
    ActualizaGEmpresas(tabla, 3);
    EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("V_MA_ARTICULOS")));
    EXPECT_TRUE(log.contenido().contains("ActualizaGEmpresas"));
    EXPECT_EQ(descripcion(pdv, QStringLiteral("A1")), QStringLiteral("Viejo"));
    // A table without key columns and a key value given is refused too.
    dialogos->responder(vbOK);
    // MV_OTRO has no key columns, as KeyColumnsOfEveryRule shows, so the value given below has no
    // column to be compared with.
    tabla = QStringLiteral("MV_OTRO");
    ActualizaGEmpresas(tabla, 2, Valor(QStringLiteral("1")));
    EXPECT_EQ(dialogos->vistos().size(), 2);
}

// The database counterpart of ValuesAreWrittenByTheirColumnsTypeNeverByHowTheyLook: the same kinds
// of text go through a whole replay, first as an insert and then as an update.
TEST_F(Replica, TextsThatLookLikeNumbersArriveAsTheyAre)
{
    DialogosDePrueba dialogos;
    BaseDestino pdv = destino();
    puntoDeVenta(QStringLiteral("1"), pdv);
    const bool sqlite = base->motor() == SqlDialecto::Motor::SQLite;
    // DtoMaximo is a float column: on SQLite it may hold a text too (a loose value), which arrives as
    // the number it states.
    const auto condicion = [&](const char *codigo, const char *descripcion, const char *habilitado,
                               const char *dto) {
        // Deleted first so that the helper can be called twice for one code. The second round then
        // changes the source row while the target still has the first version.
        ejecutar(*db, QStringLiteral("DELETE FROM V_TA_Cpra_Vta WHERE IDCOND_CPRA_VTA = '%1'")
                          .arg(QLatin1String(codigo)));
        // The last value goes in without apostrophes of its own, so the caller decides whether
        // DtoMaximo receives a number or, on SQLite, a quoted text.
        ejecutar(*db, QStringLiteral("INSERT INTO V_TA_Cpra_Vta (IDCOND_CPRA_VTA, DESCRIPCION, "
                                     "HabilitadoPara, DtoMaximo) VALUES ('%1', '%2', '%3', %4)")
                          .arg(QLatin1String(codigo), QLatin1String(descripcion), QLatin1String(habilitado),
                               QLatin1String(dto)));
    };
    const auto destinoDe = [&](const char *codigo) {
        const auto f = pdv.filas(QStringLiteral("SELECT DESCRIPCION, HabilitadoPara, DtoMaximo FROM "
                                                "V_TA_Cpra_Vta WHERE IDCOND_CPRA_VTA = '%1'")
                                     .arg(QLatin1String(codigo)));
        // Anything but one row is reported with its count, so a second insert of the same code
        // fails with "<2 filas>" rather than passing on its first row.
        if (f.size() != 1)
            return QStringList{QStringLiteral("<%1 filas>").arg(f.size())};
        return QStringList{f[0][QStringLiteral("DESCRIPCION")].textoNoNulo(),
                           f[0][QStringLiteral("HABILITADOPARA")].textoNoNulo(),
                           QString::number(f[0][QStringLiteral("DTOMAXIMO")].CDbl())};
    };
    QString tabla = QStringLiteral("V_TA_CPRA_VTA");
    // Inserted on the point of sale, then updated there.
    condicion("1", "1.234.567", "1,5", sqlite ? "'1,5'" : "1.5");
    condicion("2", "-3", "1e5", "2.5");
    // Operation 1, the insert, for both codes in one call.
    ActualizaGEmpresas(tabla, 1, QString(), QString(), QString(), QString(), QString(), QString(),
                       QStringLiteral("IDCOND_CPRA_VTA IN ('1', '2')"));
    // "1.234.567" and "1,5" arrive untouched in the text columns, while the '1,5' that SQLite
    // holds in the float column arrives as the number 1.5.
    EXPECT_EQ(destinoDe("1"),
              (QStringList{QStringLiteral("1.234.567"), QStringLiteral("1,5"), QStringLiteral("1.5")}));
    EXPECT_EQ(destinoDe("2"),
              (QStringList{QStringLiteral("-3"), QStringLiteral("1e5"), QStringLiteral("2.5")}));

    condicion("1", "2.345", "7,25", sqlite ? "'3,75'" : "3.75");
    condicion("2", "0,5", "1.000", "2.5");
    // Operation 2 on rows that the target already has. Code 2 keeps 2.5 while its texts change, so
    // an unchanged number must survive the update.
    ActualizaGEmpresas(tabla, 2, QString(), QString(), QString(), QString(), QString(), QString(),
                       QStringLiteral("IDCOND_CPRA_VTA IN ('1', '2')"));
    EXPECT_EQ(destinoDe("1"),
              (QStringList{QStringLiteral("2.345"), QStringLiteral("7,25"), QStringLiteral("3.75")}));
    EXPECT_EQ(destinoDe("2"),
              (QStringList{QStringLiteral("0,5"), QStringLiteral("1.000"), QStringLiteral("2.5")}));
    EXPECT_TRUE(log.contenido().isEmpty());
}

// The first target cannot be served and the second can; the second must still get its row.
TEST_F(Replica, TargetThatRefusesTheWriteIsReportedAndTheNextIsServed)
{
    DialogosDePrueba dialogos;
    BaseDestino sinTabla = destino();
    // The views go before the table because they read it; PostgreSQL refuses to drop a table on
    // which a view depends.
    sinTabla.cn->Execute(
        QStringLiteral("DROP VIEW VT_MA_PRECIOS_ARTICULOS")); // the price view reads the table
    sinTabla.cn->Execute(QStringLiteral("DROP VIEW STK_MA_PRECIOS_DEPOSITOS_MM")); // and the stock view
    sinTabla.cn->Execute(QStringLiteral("DROP TABLE V_MA_PRECIOS"));
    // PRECIO is required, has no default and does not exist in the source. As the columns are
    // taken from the target, the reading asks the source for a column it does not have.
    sinTabla.cn->Execute(QStringLiteral(
        "CREATE TABLE V_MA_PRECIOS (IDLISTA varchar(4) NOT NULL, IDARTICULO varchar(25) NOT NULL, "
        "TIPOLISTA varchar(1) NULL, PRECIO float NOT NULL)"));
    BaseDestino bien = destino();
    // The failing target has the lower code, so the good one comes after it.
    puntoDeVenta(QStringLiteral("1"), sinTabla);
    puntoDeVenta(QStringLiteral("2"), bien);
    // The apostrophe is doubled only for this statement; the value stored and expected at the
    // target is O'Brien.
    ejecutar(*db, QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO) VALUES ('1', 'O''Brien')"));
    dialogos->responder(vbIgnore); // the source lacks PRECIO: the read of the insert fails and is ignored
    QString tabla = QStringLiteral("V_MA_PRECIOS");
    // The condition may start with "where", here with a space before it; the other tests pass it
    // without the word.
    ActualizaGEmpresas(tabla, 1, QString(), QString(), QString(), QString(), QString(), QString(),
                       QStringLiteral(" where IDLISTA = '1'"));
    const auto filasBien = bien.filas(QStringLiteral("SELECT IDARTICULO FROM V_MA_PRECIOS"));
    // Exactly one row, so the failure at the first target neither stopped the replay nor made it
    // write twice.
    ASSERT_EQ(filasBien.size(), 1);
    EXPECT_EQ(filasBien[0][QStringLiteral("IDARTICULO")].texto(), QStringLiteral("O'Brien"));
    EXPECT_TRUE(sinTabla.filas(QStringLiteral("SELECT * FROM V_MA_PRECIOS")).isEmpty());
}

} // namespace
