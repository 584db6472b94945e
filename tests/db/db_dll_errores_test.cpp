// The database object: the error dialog and log, and keeping the connection alive (silent repair,
// the lost-connection question, the reconnection window), on the engine of this run and, on
// PostgreSQL, with a link the server really drops.
#include "db/db_dll.h"
#include "db/frmreconectar.h"
#include "db_prueba.h"
#include "platform/bitacora.h"
#include "support/dialogos_prueba.h"
#include "support/reloj_prueba.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>

using prueba::ConObjetoDB;

namespace {

class Errores : public ConObjetoDB {};

TEST_F(Errores, TratamientoErroresMuestraYRegistra)
{
    RelojFalso reloj(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
    DB_Dll &db = gDB_Dll();
    db.gLogErr = carpeta.filePath(QStringLiteral("KDERR.LOG"));
    DialogosDePrueba dialogos;

    dialogos->responder(vbRetry);
    EXPECT_EQ(db.TratamientoErrores(
                  ErrorVB(3021, QStringLiteral("  Fin de archivo. "), QStringLiteral("ADODB.Recordset")),
                  std::nullopt, QStringLiteral("CierraRecordset")),
              vbRetry);
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("Ha ocurrido el Siguiente Error (3021) Fin de archivo."));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador"));
    EXPECT_EQ(dialogos->ultimo().codigo, vbAbortRetryIgnore + vbCritical);

    // Without a routine, OK of a box with buttons 0, and a description that names a password.
    db.gUserPassWord = QStringLiteral("clave-base");
    dialogos->responder(vbOK);
    EXPECT_EQ(db.TratamientoErrores(ErrorVB(-5, QStringLiteral("falló Pwd=clave-base; con clave-base")), 0),
              vbOK);
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador"));
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("Ha ocurrido el Siguiente Error (-5) falló Pwd=****; con ****"));

    // Number 0: nothing shown, nothing logged.
    EXPECT_EQ(db.TratamientoErrores(ErrorVB(0, QStringLiteral("nada"))), 0);

    EXPECT_EQ(leerLog(),
              QStringLiteral("03-05-2024 09:07:03 Rutina: - CierraRecordset Mensaje Ha ocurrido el Siguiente "
                             "Error (3021) Fin de archivo. Respondió : Reintentar\r\n"
                             "03-05-2024 09:07:03 Rutina:  Mensaje Ha ocurrido el Siguiente Error (-5) falló "
                             "Pwd=****; con **** Respondió : \r\n"));

    // The property, and the default log in the user's log folder.
    db.setArchivoErrores(Valor(QStringLiteral("/otro/KD.LOG")));
    EXPECT_EQ(db.ArchivoErrores().texto(), QStringLiteral("/otro/KD.LOG"));
    db.setArchivoErrores(Valor());
    EXPECT_EQ(db.archivoLog(), Bitacora::carpeta() + QStringLiteral("KDERR.LOG"));
}

TEST_F(Errores, ReintentaConectar)
{
    EXPECT_FALSE(gDB_Dll().ReintentaConectar()) << "an object never opened has no string to reopen";
    EXPECT_FALSE(gDB_Dll().gOpenFlag);

    DB_Dll &db = abierto();
    db.gCnn().simularPerdidaConexion();
    EXPECT_TRUE(db.ReintentaConectar());
    EXPECT_TRUE(db.gOpenFlag);
    EXPECT_EQ(db.gCnn().CommandTimeout(), 10);
    EXPECT_EQ(db.gCnn().ConnectionString.count(QStringLiteral("Connect Timeout="), Qt::CaseInsensitive), 1);

    db.gConnString = base->cadena();
    EXPECT_TRUE(db.ReintentaConectar());
    EXPECT_TRUE(db.gCnn().ConnectionString.endsWith(QStringLiteral(";Connect Timeout=5")));

    db.gConnString = cadenaRota();
    EXPECT_FALSE(db.ReintentaConectar());
    EXPECT_FALSE(db.gOpenFlag);
    EXPECT_EQ(db.gCnn().State(), ADODB::adStateClosed);
}

TEST(FrmReconectar, SeCargaSinRespuestaYNoSeCierraDesdeElTitulo)
{
    frmReconectar f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Intentando reconectar con el servidor…"));
    EXPECT_FALSE(f.CmdReintentar->isEnabled());
    EXPECT_EQ(f.prgIntentos->value(), 0);
    EXPECT_FALSE(f.Cancelar);
    f.show();
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    f.cmdCancelar->click();
    EXPECT_TRUE(f.Cancelar);
}

class Reconexion : public ConObjetoDB {
protected:
    void SetUp() override
    {
        ConObjetoDB::SetUp();
        DB_Dll &db = abierto();
        ejecutar(db,
                 QStringLiteral(
                     "CREATE TABLE T_ZONAS (Codigo varchar(4) NOT NULL PRIMARY KEY, Zona varchar(30) NULL)"));
        ejecutar(db, QStringLiteral("INSERT INTO T_ZONAS VALUES ('   1', 'Norte')"));
        cadenaBuena = db.gConnString;
    }

    // The reconnection window is the real form; each change of its progress bar is recorded and
    // handed to `alAvanzar`, which may press its buttons or bring the server back. Whether
    // "Reintentar" is enabled is recorded when the attempt lets window events run.
    void usarVentana(std::function<void(frmReconectar &, int)> alAvanzar)
    {
        VentanasDB::fijarFabricaReconectar([this, alAvanzar] {
            auto f = std::make_unique<frmReconectar>();
            ventanas.push_back(f.get());
            frmReconectar *v = f.get();
            QObject::connect(v->prgIntentos, &QProgressBar::valueChanged, [this, v, alAvanzar](int valor) {
                progreso.push_back(valor);
                QTimer::singleShot(0, v, [this, v, valor] {
                    if (valor > 0)
                        reintentarHabilitado.push_back(v->CmdReintentar->isEnabled() == (valor == 100));
                });
                alAvanzar(*v, valor);
            });
            return f;
        });
    }

    // Opens the zones on the object; true when the recordset is open.
    bool abrirZonas()
    {
        QString sql = QStringLiteral("SELECT * FROM T_ZONAS");
        gDB_Dll().AbrirRecordset(sql, rs);
        return rs.State() == ADODB::adStateOpen;
    }

    RelojFalso reloj;
    QString cadenaBuena;
    ADODB::Recordset rs;
    std::vector<frmReconectar *> ventanas;
    std::vector<int> progreso;
    std::vector<bool> reintentarHabilitado; // per attempt: enabled exactly in the last one
};

TEST_F(Reconexion, UnEnlaceCaidoSeReparaEnSilencio)
{
    DB_Dll &db = gDB_Dll();
    for (int vez = 0; vez < 3; ++vez) {
        db.gCnn().simularPerdidaConexion();
        EXPECT_TRUE(abrirZonas()) << vez;
    }
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_TRUE(db.gOpenFlag);
    EXPECT_TRUE(progreso.empty()) << "no window and no question";
}

// A read inside a transaction that the lost link took along: nothing is shown (the owner of the
// transaction tells it once it rolled back), the failure is kept for it, and the link is repaired
// for what follows.
TEST_F(Reconexion, DentroDeUnaTransaccionLaFallaQuedaParaSuDueno)
{
    DB_Dll &db = gDB_Dll();
    db.gCnn().BeginTrans();
    db.gCnn().simularPerdidaConexion();
    DialogosDePrueba dialogos;
    EXPECT_FALSE(abrirZonas());
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    EXPECT_TRUE(db.hayFallaEnTransaccion());
    const auto falla = db.tomarFallaEnTransaccion();
    ASSERT_TRUE(falla.has_value());
    EXPECT_EQ(falla->Number, -2147467259);
    EXPECT_FALSE(db.hayFallaEnTransaccion());
    EXPECT_EQ(db.gCnn().nivelTransaccion(), 0);
    db.gCnn().RollbackTrans(); // the owner's rollback of the lost transaction is quiet
    EXPECT_TRUE(abrirZonas()) << "the connection was repaired for what follows";
}

TEST_F(Reconexion, SiNoSeReparaPreguntaYNoCierraElPrograma)
{
    DB_Dll &db = gDB_Dll();
    db.gConnString = cadenaRota();
    db.gCnn().simularPerdidaConexion();
    DialogosDePrueba dialogos;
    dialogos->responder(vbNo);
    EXPECT_THROW(abrirZonas(), prueba::FinDelPrograma);
    EXPECT_EQ(terminaciones, 1);
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Conexión a la base de datos"));
    EXPECT_EQ(
        dialogos->ultimo().texto,
        QStringLiteral(
            "SE PERDIÓ LA CONEXION CON EL SERVIDOR. (%1) \r\n\r\n¿Querés que intentemos reconectar (Sí) "
            "\r\no cerrar la aplicación (No)?")
            .arg(db.gServidor));
    EXPECT_EQ(dialogos->ultimo().codigo, vbYesNo + vbCritical);
}

TEST_F(Reconexion, CerrarSistemaEnLaVentanaTerminaElPrograma)
{
    DB_Dll &db = gDB_Dll();
    db.gConnString = cadenaRota();
    db.gCnn().simularPerdidaConexion();
    usarVentana([&](frmReconectar &v, int valor) {
        EXPECT_TRUE(v.isVisible());
        if (valor == 30)
            v.cmdCancelar->click();
    });
    DialogosDePrueba dialogos;
    dialogos->responder(vbYes);
    const QDateTime inicio = reloj.ahora();
    EXPECT_THROW(abrirZonas(), prueba::FinDelPrograma);
    EXPECT_EQ(terminaciones, 1);
    EXPECT_EQ(progreso, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(reintentarHabilitado, std::vector<bool>(3, true));
    EXPECT_EQ(inicio.msecsTo(reloj.ahora()), 3 * 500) << "half a second between attempts";
    EXPECT_EQ(ventanas.size(), 1u);
}

TEST_F(Reconexion, ReintentarEmpiezaOtraSerieHastaQueElServidorVuelve)
{
    DB_Dll &db = gDB_Dll();
    db.gConnString = cadenaRota();
    db.gCnn().simularPerdidaConexion();
    int series = 1;
    QString mensaje;
    usarVentana([&](frmReconectar &v, int valor) {
        mensaje = v.lblMensaje->text();
        if (valor == 100) // pressed while the last attempt lets window events run
            QTimer::singleShot(0, &v, [&v] { v.CmdReintentar->click(); });
        if (valor == 0)
            ++series;
        if (series == 2 && valor == 20)
            db.gConnString = cadenaBuena; // the server is back for this attempt
    });
    DialogosDePrueba dialogos;
    dialogos->responder(vbYes);
    EXPECT_TRUE(abrirZonas());
    EXPECT_EQ(terminaciones, 0);
    EXPECT_EQ(progreso, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 0, 10, 20}));
    EXPECT_EQ(reintentarHabilitado, std::vector<bool>(12, true));
    EXPECT_EQ(mensaje, QStringLiteral("Intentando reconectar con el servidor...\r\nAbrirRecordset"));
    EXPECT_TRUE(db.gOpenFlag);

    // Repaired: the next drop gets its silent repair again.
    db.gCnn().simularPerdidaConexion();
    progreso.clear();
    EXPECT_TRUE(abrirZonas());
    EXPECT_TRUE(progreso.empty());
}

TEST_F(Reconexion, ElServidorCortaElEnlace)
{
    if (!prueba::pruebaEnPostgres())
        GTEST_SKIP() << "sólo PostgreSQL";
    DB_Dll &db = gDB_Dll();
    auto pid = [&db] {
        ADODB::Recordset r;
        QString sql = QStringLiteral("SELECT pg_backend_pid() AS pid");
        db.AbrirRecordset(sql, r);
        return r.State() == ADODB::adStateOpen ? r.Fields(0).Value().CLng() : 0;
    };
    auto cortar = [](int backend) {
        QString error;
        const QString nombre = QStringLiteral("kdprueba_corte");
        bool ok = false;
        {
            ASSERT_TRUE(QSqlDatabase::contains(nombre) || prueba::abrirPostgres(nombre, &error))
                << error.toStdString();
            QSqlQuery q(QSqlDatabase::database(nombre));
            ok = q.exec(QStringLiteral("SELECT pg_terminate_backend(%1, 5000)").arg(backend)) && q.next() &&
                 q.value(0).toBool();
        }
        ASSERT_TRUE(ok);
    };

    const int primero = pid();
    ASSERT_NE(primero, 0);
    cortar(primero);
    EXPECT_TRUE(abrirZonas()) << "repaired without a word";
    EXPECT_NE(pid(), primero);

    // Inside a transaction the statement is not run again; the failure is in the error collection.
    db.gCnn().BeginTrans();
    cortar(pid());
    QString sql = QStringLiteral("UPDATE T_ZONAS SET Zona = 'Sur'");
    long afectados = 0;
    db.EjecutaConsultaSQL(sql, afectados);
    ASSERT_GE(db.gCnn().Errors().Count(), 1);
    EXPECT_EQ(db.gCnn().Errors().Item(0).NativeError, ADODB::Errores::NativoRedPerdida);
    EXPECT_EQ(db.gCnn().nivelTransaccion(), 0);
    ASSERT_TRUE(abrirZonas());
    EXPECT_EQ(rs.Fields(QStringLiteral("Zona")).Value().texto(), QStringLiteral("Norte"));
}

} // namespace
