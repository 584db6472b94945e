// The database object: the global objects, opening a server connection (connection strings, the
// open flag, the administrator flag, the failure message and the connection dialog), opening a
// local file, and the object-name functions. On the engine of this run.
#include "db/db_dll.h"
#include "db_prueba.h"
#include "schema/esquema.h"
#include "support/dialogos_prueba.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFileInfo>

using prueba::ConObjetoDB;

namespace {

class Apertura : public ConObjetoDB {
protected:
    // An empty local database file.
    QString archivoLocal()
    {
        // The file lives in the test's folder. Opening it for writing creates it with no content,
        // or empties it, and SQLite takes a file of zero bytes as an empty database.
        const QString ruta = carpeta.filePath(QStringLiteral("local.db"));
        QFile f(ruta);
        f.open(QIODevice::WriteOnly);
        return ruta;
    }
};

TEST_F(Apertura, LosObjetosGlobalesSeCreanAlUsarlosYSonDistintos)
{
    // The addresses are kept for two checks: five different ones in the set mean that no two
    // functions share an object, and a second call to gDB_Dll() must return the first address
    // again.
    DB_Dll *objetos[] = {&gDB_Dll(), &gDB_DllEstadisticas(), &gDB_DllRemota(), &gDB_DllServidorTPV(),
                         &gDB_DllGrupo()};
    for (DB_Dll *o : objetos) {
        EXPECT_FALSE(o->gOpenFlag);
        EXPECT_FALSE(o->gEsAdmin);
        EXPECT_FALSE(o->tieneConexion());
        EXPECT_EQ(o->gCnn().State(), ADODB::adStateClosed) << "an unopened object has a closed connection";
    }
    EXPECT_EQ(std::set<DB_Dll *>(std::begin(objetos), std::end(objetos)).size(), 5u);
    EXPECT_EQ(&gDB_Dll(), objetos[0]);

    gDB_Dll().gServidor = QStringLiteral("X");
    // The reset brings the properties back to empty. The object is asked for again afterwards, and
    // the addresses kept above are not used any more.
    reiniciarObjetosDB();
    EXPECT_TRUE(gDB_Dll().gServidor.isEmpty());
}

TEST_F(Apertura, CadenaDeConexionArmadaConLasPropiedades)
{
    // The cases follow the choices made when the string is built: a string given that is not blank
    // wins, then a "#" in the server, then the server form. In that form the extended properties
    // go at the end, and the timeout is left out when one is already there, as in "EMPRESA;Connect
    // Timeout=9".
    struct Caso {
        const char *servidor, *base, *proveedor, *extendido, *conexion, *esperada;
    } casos[] = {
        // A "#" anywhere marks Oracle: no timeout and no extension.
        {"SRV#A", "ORA", "", "App=1;", "",
         "Provider=OraOLEDB.Oracle.1;Data Source=ORA;User Id=usr;Password=clave;"},
        // The server form always names SQLOLEDB; a blank string given is built.
        {"127.0.0.1,1", "EMPRESA", "OraOLEDB.Oracle.1", "App=1;", "   ",
         "PROVIDER=SQLOLEDB;Server=127.0.0.1,1;Database =EMPRESA;UId=usr;Pwd=clave;Connect Timeout=5;App=1;"},
        // A value that already carries a timeout: no second one.
        {"127.0.0.1,1", "EMPRESA;Connect Timeout=9", "", "", "",
         "PROVIDER=SQLOLEDB;Server=127.0.0.1,1;Database =EMPRESA;Connect Timeout=9;UId=usr;Pwd=clave;"},
        // A string given is used as it is.
        {"127.0.0.1,1", "EMPRESA", "", "", " Provider=SQLite;Data Source=/no/hay.db",
         " Provider=SQLite;Data Source=/no/hay.db"},
    };
    for (const Caso &c : casos) {
        // Opening changes properties such as the provider, so each case starts from fresh objects.
        reiniciarObjetosDB();
        DB_Dll &db = gDB_Dll();
        db.gServidor = QString::fromUtf8(c.servidor);
        db.gDBName = QString::fromUtf8(c.base);
        db.gUsuario = QStringLiteral("usr");
        db.gUserPassWord = QStringLiteral("clave");
        db.gProveedor = QString::fromUtf8(c.proveedor);
        db.gExtended = QString::fromUtf8(c.extendido);
        // Messages are off, because none of these strings can open and a failure would otherwise
        // ask the user. The string is kept after the failure, and that is what is compared.
        db.OpenServerADODB(false, ADODB::adUseClient, QString::fromUtf8(c.conexion), true, false);
        EXPECT_EQ(db.gConnString, QString::fromUtf8(c.esperada)) << c.servidor;
        EXPECT_FALSE(db.gOpenFlag) << c.esperada;
        EXPECT_EQ(db.gCnn().State(), ADODB::adStateClosed);
    }
    // This is the object of the last case, where the provider was empty and a whole string was
    // given: the property is filled in even though the string does not use it.
    EXPECT_EQ(gDB_Dll().gProveedor, QStringLiteral("SQLOLEDB")) << "an empty provider becomes SQLOLEDB";
}

TEST_F(Apertura, AbreLaBaseYReabreConOtraCadena)
{
    DB_Dll &db = abierto();
    EXPECT_EQ(db.gCnn().State(), ADODB::adStateOpen);
    EXPECT_TRUE(db.gConnString.startsWith(QStringLiteral("PROVIDER=SQLOLEDB;Server=")));
    EXPECT_TRUE(db.gEsAdmin) << "without the administrator check the user counts as one";
    EXPECT_EQ(db.gCnn().CursorLocation, ADODB::adUseClient);

    // Opening an open object: closed and opened with the new string, without a message.
    DialogosDePrueba dialogos;
    // The object is still open from above. Both the string and the cursor location change, from
    // client to server, so values left from the first opening would show.
    db.OpenServerADODB(false, ADODB::adUseServer, base->cadena(), false, true);
    EXPECT_TRUE(db.gOpenFlag);
    EXPECT_EQ(db.gConnString, base->cadena());
    EXPECT_EQ(db.gCnn().ConnectionString, base->cadena());
    EXPECT_EQ(db.gCnn().CursorLocation, ADODB::adUseServer);
}

TEST_F(Apertura, BanderaDeAdministrador)
{
    DB_Dll &db = abierto();
    // The schema has not been applied yet, so there is no TA_USUARIOS to read and the flag stays
    // true, as the first opening left it.
    db.OpenServerADODB(false, ADODB::adUseClient, QString(), true, true);
    EXPECT_TRUE(db.gOpenFlag);
    EXPECT_TRUE(db.gEsAdmin) << "without the users table the flag keeps its value";

    ASSERT_TRUE(Esquema::aplicar(db.gCnn()).ok);
    ejecutar(db, QStringLiteral(
                     "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, Administrador) VALUES ('ANA', 'KD', 1)"));
    ejecutar(db, QStringLiteral(
                     "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, Administrador) VALUES ('LUIS', 'KD', 0)"));

    // The user's row decides only when validation and messages are both on and the object has a
    // database name. With either of the first two off the flag becomes true, even for LUIS, whose
    // row says 0. With no database name it keeps the value it had.
    struct Caso {
        const char *usuario;
        bool validaAdmin, muestraError, sinNombreDeBase, antes, despues;
    } casos[] = {
        {" ana ", true, true, false, false, true}, // the user's row: the name trimmed, in any case
        {"LUIS", true, true, false, true, false},
        {"NADIE", true, true, false, true, false}, // no row reads 0
        {"LUIS", true, false, false, false, true}, // without messages the table is enough
        {"LUIS", false, true, false, false, true},
        {"ANA", true, true, true, false, false}, // no database name: unchanged
        {"LUIS", true, true, true, true, true},
    };
    for (const Caso &c : casos) {
        ModGlobal::gUsuarioLogeado = QString::fromUtf8(c.usuario);
        // The properties are set again in each round, since a case may have cleared the database
        // name.
        configurar(db);
        if (c.sinNombreDeBase)
            db.gDBName.clear();
        // The starting value is the opposite of the expected one wherever the call must change it.
        // In the two cases without a database name it is the opposite of what the user's row says:
        // ANA stays false and LUIS stays true.
        db.gEsAdmin = c.antes;
        // Without a database name the object cannot build a usable string, so the whole one is
        // passed.
        db.OpenServerADODB(false, ADODB::adUseClient, c.sinNombreDeBase ? base->cadena() : QString(),
                           c.validaAdmin, c.muestraError);
        EXPECT_TRUE(db.gOpenFlag);
        EXPECT_EQ(db.gEsAdmin, c.despues)
            << c.usuario << " valida " << c.validaAdmin << " muestra " << c.muestraError;
    }
}

TEST_F(Apertura, FallaConMensajeYSiLaCorrigeElDialogoAbre)
{
    DB_Dll &db = gDB_Dll();
    configurar(db);
    const QString archivo = carpeta.filePath(QStringLiteral("falta.db"));
    // A missing SQLite file fails in the same way whichever engine this run uses, so the message
    // can be compared whole.
    db.gServidor = QStringLiteral("SQLITE");
    db.gDBName = archivo;
    db.gUsuario = QStringLiteral("operador");
    db.gUserPassWord = QStringLiteral("s3creta!");
    db.gExtended.clear();
    ModGlobal::gUsuarioLogeado = QStringLiteral("ANA");

    // The first placeholder is the missing file and the second the running program's name, taken
    // from the executable so that the test does not depend on what it is called. The third hint
    // names the connection's user, operador, and not the logged-in ANA. The mix of \r and \r\n is
    // part of the text compared.
    const QString mensaje =
        QStringLiteral(
            " Estado de Sql: \rNumero de Error: -2147467259\rDescripcion: No se puede abrir la base de datos "
            "\"%1\": el archivo no existe.\rCodigo Nativo: 4060\r\r\nNombre de Proceso: %2\r\r\n\r\n"
            "1. Verifique el Usuario, contraseña y base de datos\r\n"
            "2. Verifique el nombre del servidor, quizas necesite agregarle el nombre de la instancia, por "
            "ejemplo : SQLITE\\TOZIJIX\r\n"
            "3. Verifique si el inicio de sesion para el usuario operador existe\r\n\r\n\r\n"
            " - Desea Intentarlo Nuevamente??? ")
            .arg(archivo, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    {
        // The block ends the life of this dialog double before the second part creates its own, so
        // the answers and the dialogs seen do not mix.
        DialogosDePrueba dialogos;
        // No to the retry question: the call ends with the object closed instead of going on to
        // the connection dialog.
        dialogos->responder(vbNo);
        db.OpenServerADODB();
        EXPECT_FALSE(db.gOpenFlag);
        EXPECT_TRUE(db.gConnString.contains(archivo)) << "the string that failed is kept";
        EXPECT_EQ(dialogos->ultimo().texto, mensaje);
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral(" Error de Conexion a Base de Datos"));
        EXPECT_EQ(dialogos->ultimo().botones, vbYesNo);
        EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    }

    // Yes: the connection dialog corrects the database and the opening runs again.
    const QString hay = archivoLocal();
    DatosAcceso mostrado;
    // What the dialog was offered is copied before anything is changed, so the checks below see
    // the failed values. Only the database name is corrected; the server and the rest go back as
    // they came.
    VentanasDB::fijarDialogoAcceso([&](DatosAcceso &d) {
        mostrado = d;
        d.TxtDbName = hay;
        d.Aceptar = true;
    });
    DialogosDePrueba dialogos;
    dialogos->responder(vbYes);
    // Messages stay on by default here: the first failure asks, Yes leads to the dialog, and the
    // second opening uses the corrected name.
    db.OpenServerADODB(false, ADODB::adUseClient, QString(), false);
    EXPECT_EQ(mostrado.TxtDbName, archivo);
    EXPECT_EQ(mostrado.TxtServidor, QStringLiteral("SQLITE"));
    // The dialog offers the logged-in user, ANA, although the connection that failed was made as
    // operador.
    EXPECT_EQ(mostrado.TxtUserId, QStringLiteral("ANA"));
    EXPECT_EQ(mostrado.CboPlataformaDB, 0);
    EXPECT_TRUE(db.gOpenFlag);
    EXPECT_TRUE(db.gConnString.contains(QStringLiteral("Database =") + hay + u';'));
    EXPECT_EQ(db.gProveedor, QStringLiteral("SQLOLEDB"));
    // Every dialog of this second part is looked at; in the first part the comparison of the whole
    // text already covers it.
    for (const DialogoVisto &v : dialogos->vistos())
        EXPECT_FALSE(v.texto.contains(QStringLiteral("s3creta!"))) << "the database password is never shown";
}

TEST_F(Apertura, ElMensajeDeUnaClaveErroneaNombraElUsuarioYNoLaClave)
{
    // The case needs an engine that checks a password, so a run on SQLite skips it.
    if (!prueba::pruebaEnPostgres())
        GTEST_SKIP() << "sólo PostgreSQL pide clave";
    DB_Dll &db = gDB_Dll();
    configurar(db);
    db.gUserPassWord = QStringLiteral("no-es-la-clave-9");
    DialogosDePrueba dialogos;
    dialogos->responder(vbNo);
    db.OpenServerADODB();
    EXPECT_FALSE(db.gOpenFlag);
    // The user looked for is the one configurar set, whatever it is in this run; the wrong
    // password must not appear anywhere in the same message.
    EXPECT_TRUE(
        dialogos->ultimo().texto.contains(QStringLiteral("para el usuario %1 existe").arg(db.gUsuario)));
    EXPECT_FALSE(dialogos->ultimo().texto.contains(QStringLiteral("no-es-la-clave-9")));
}

TEST_F(Apertura, DialogoDeConexion)
{
    DB_Dll &db = abierto();
    // Kept now because choosing Oracle, further down, changes the property itself.
    const QString servidor = db.gServidor;

    // Cancelled: nothing is opened or closed.
    VentanasDB::fijarDialogoAcceso([](DatosAcceso &d) { d.Aceptar = false; });
    db.OpenServerADODB(true, ADODB::adUseClient, base->cadena(), false, false);
    // The flag tells how the last call ended and not whether there is a connection: after a
    // cancelled dialog it is false while the earlier connection is still open.
    EXPECT_FALSE(db.gOpenFlag);
    EXPECT_EQ(db.gCnn().State(), ADODB::adStateOpen);

    // Accepted: the string built from the dialog's values replaces the one given.
    VentanasDB::fijarDialogoAcceso([](DatosAcceso &d) { d.Aceptar = true; });
    // The string given points at a file that does not exist, so a successful opening proves that
    // it was not used.
    db.OpenServerADODB(true, ADODB::adUseClient, QStringLiteral("Provider=SQLite;Data Source=/no/hay.db"),
                       false, false);
    EXPECT_TRUE(db.gOpenFlag);
    EXPECT_TRUE(db.gConnString.startsWith(QStringLiteral("PROVIDER=SQLOLEDB;Server=") + servidor + u';'));

    // Oracle chosen: the server is marked, and an Oracle string fails to open here.
    VentanasDB::fijarDialogoAcceso([](DatosAcceso &d) {
        d.CboPlataformaDB = 1;
        d.Aceptar = true;
    });
    db.OpenServerADODB(true, ADODB::adUseClient, QString(), false, false);
    // The "#" is written into the server property, and that is the mark by which the string is
    // then built in the Oracle form.
    EXPECT_EQ(db.gServidor, u'#' + servidor);
    EXPECT_EQ(db.gProveedor, QStringLiteral("OraOLEDB.Oracle.1"));
    EXPECT_TRUE(db.gConnString.startsWith(QStringLiteral("Provider=OraOLEDB.Oracle.1;")));
    EXPECT_FALSE(db.gOpenFlag);
}

TEST_F(Apertura, ArchivoLocal)
{
    DB_Dll &db = gDB_Dll();
    DialogosDePrueba dialogos;

    // No file named and the file dialog cancelled: nothing is opened.
    dialogos->responderArchivo(std::nullopt);
    db.OpenLocalADODB();
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Buscar Base de Datos"));
    EXPECT_EQ(dialogos->ultimo().filtro, QStringLiteral("Base de Datos de Microsoft Access |*.MDB"));
    EXPECT_EQ(db.gCnn().State(), ADODB::adStateClosed);

    // A file that is not there: picked again in the file dialog.
    const QString local = archivoLocal();
    db.gProveedor = QStringLiteral("SQLite");
    db.gDBName = carpeta.filePath(QStringLiteral("falta.db"));
    // The missing file does not end the call: the file picked here takes its place, and the string
    // below names local.db and not falta.db.
    dialogos->responderArchivo(local);
    db.OpenLocalADODB();
    EXPECT_EQ(db.gCnn().State(), ADODB::adStateOpen);
    EXPECT_EQ(db.gConnString,
              QStringLiteral("PROVIDER=SQLite;Data Source =%1;User Id=;Password=;").arg(local));

    // Jet files have no engine here: the error is shown.
    reiniciarObjetosDB();
    DB_Dll &jet = gDB_Dll();
    jet.gProveedor = DB_Dll::pJETOLEDB40();
    jet.gDBName = QStringLiteral("C:\\datos\\empresa.mdb");
    dialogos->responder(vbOK);
    jet.OpenLocalADODB();
    // Only the start of the text is compared, the error number and two blanks; the description
    // after it is left free.
    EXPECT_TRUE(dialogos->ultimo().texto.startsWith(QStringLiteral("3706  ")))
        << dialogos->ultimo().texto.toStdString();
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    EXPECT_EQ(jet.gCnn().State(), ADODB::adStateClosed);
}

TEST(NombresDeObjetos, Funciones)
{
    // stSTF takes its argument by reference and may change it. With two parts, "dbo.TABLA", it
    // returns the table or the owner and leaves the argument alone. With three it cuts the first
    // part, so "base.dbo.TABLA" comes back as "dbo.TABLA" in both the result and the variable.
    // With one part the name itself is returned, even when the owner is asked for.
    QString nombre = QStringLiteral("dbo.TABLA");
    EXPECT_EQ(DB_Dll::stSTF(nombre, true), QStringLiteral("TABLA"));
    EXPECT_EQ(DB_Dll::stSTF(nombre, false), QStringLiteral("dbo"));
    EXPECT_EQ(nombre, QStringLiteral("dbo.TABLA"));
    nombre = QStringLiteral("base.dbo.TABLA");
    EXPECT_EQ(DB_Dll::stSTF(nombre, true), QStringLiteral("dbo.TABLA"));
    EXPECT_EQ(nombre, QStringLiteral("dbo.TABLA")) << "the owner is stripped from the argument too";
    nombre = QStringLiteral("TABLA");
    EXPECT_EQ(DB_Dll::stSTF(nombre, false), QStringLiteral("TABLA"));

    // Brackets are added for a name with a blank and not added twice; a simple name stays bare.
    EXPECT_EQ(DB_Dll::AddBrackets(QStringLiteral("Mi Tabla")), QStringLiteral("[Mi Tabla]"));
    EXPECT_EQ(DB_Dll::AddBrackets(QStringLiteral("[Mi Tabla]")), QStringLiteral("[Mi Tabla]"));
    EXPECT_EQ(DB_Dll::AddBrackets(QStringLiteral("Tabla")), QStringLiteral("Tabla"));
    // What follows the arrow is dropped together with the blank before it; a name without an arrow
    // comes back whole.
    EXPECT_EQ(DB_Dll::StripConnect(QStringLiteral("CLIENTES -> central")), QStringLiteral("CLIENTES"));
    EXPECT_EQ(DB_Dll::StripConnect(QStringLiteral("CLIENTES")), QStringLiteral("CLIENTES"));
    EXPECT_EQ(DB_Dll::StripBrackets(QStringLiteral("[Mi Tabla]")), QStringLiteral("Mi Tabla"));
    EXPECT_EQ(DB_Dll::StripBrackets(QStringLiteral("Tabla")), QStringLiteral("Tabla"));
    // Both kinds of separator are understood, and the last one goes with the file name. With no
    // separator there is no folder, and the result is empty rather than the name.
    EXPECT_EQ(DB_Dll::StripFileName(QStringLiteral("C:\\datos\\empresa.mdb")), QStringLiteral("C:\\datos"));
    EXPECT_EQ(DB_Dll::StripFileName(QStringLiteral("/datos/empresa.db")), QStringLiteral("/datos"));
    EXPECT_EQ(DB_Dll::StripFileName(QStringLiteral("empresa.mdb")), QString());
    EXPECT_EQ(DB_Dll::pJETOLEDB35(), QStringLiteral("Microsoft.Jet.OLEDB.3.51"));
}

} // namespace
