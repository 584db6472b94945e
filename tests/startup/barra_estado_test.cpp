// The status bar of the main windows, the company's VAT rates and the point-of-sale server setting.
#include "startup/ajustes_prueba.h"
#include "startup/barra_estado.h"
#include "startup/empresa.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace ModGlobal;

namespace {

class BarraEstadoTest : public prueba::ConAjustes {
protected:
    void SetUp() override
    {
        ConAjustes::SetUp();
        m_version = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationVersion(QStringLiteral("2.7"));
        barra.Width = 10000;
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_TA_Cajas (IdCajas, Descripcion) VALUES ('   2', 'CAJA DOS')"));
    }
    void TearDown() override
    {
        QCoreApplication::setApplicationVersion(m_version);
        ConAjustes::TearDown();
    }
    QString texto(const char *clave) { return barra.Panels(QString::fromLatin1(clave)).Text; }
    void actualizar(const QString &mensaje)
    {
        QString m = mensaje;
        ActualizaBarraEstado(barra, m);
    }
    QList<QHash<QString, Valor>> cajas()
    {
        return filas(QStringLiteral("SELECT * FROM V_TA_Cajas ORDER BY IdCajas"));
    }

    BarraEstado barra;
    QString m_version;
};

TEST_F(BarraEstadoTest, LaPrimeraLlamadaLlenaTodoYLasSiguientesSoloElMensaje)
{
    gUsuarioLogeado = QStringLiteral("ANA");
    gCaja = QStringLiteral("2");
    int avisos = 0;
    barra.alCambiar = [&] { ++avisos; };
    actualizar(QStringLiteral("hola"));

    const double partes[] = {0.05, 0.15, 0.15, 0.15, 0.1, 0.1, 0.3};
    for (int i = 1; i <= 7; ++i)
        EXPECT_DOUBLE_EQ(barra.Panels(i).Width, 10000 * partes[i - 1]) << "panel " << i;
    EXPECT_EQ(texto("VERSION"), QStringLiteral("V.2.7.0"));
    EXPECT_EQ(texto("SERVER"), QStringLiteral("Srv: ") + db->gServidor);
    EXPECT_EQ(texto("USUARIO"), QStringLiteral("Uid: ANA"));
    EXPECT_EQ(texto("CAJA"), QStringLiteral("2 CAJA DOS"));
    EXPECT_EQ(texto("MENSAJE"), QStringLiteral("hola"));
    for (const char *clave : {"SERVER", "USUARIO", "CAJA"})
        EXPECT_EQ(barra.Panels(QString::fromLatin1(clave)).ToolTipText, texto(clave)) << clave;
    EXPECT_TRUE(barra.Panels(6).Fecha);
    EXPECT_EQ(cajas().size(), 1) << "an existing cash desk gets no second row";
    EXPECT_EQ(avisos, 1);

    // Filled: another call changes the message only.
    gUsuarioLogeado = QStringLiteral("BETO");
    barra.Width = 500;
    actualizar(QStringLiteral("otro"));
    EXPECT_EQ(texto("MENSAJE"), QStringLiteral("otro"));
    EXPECT_EQ(texto("USUARIO"), QStringLiteral("Uid: ANA"));
    EXPECT_DOUBLE_EQ(barra.Panels(7).Width, 3000);
    EXPECT_EQ(avisos, 2);

    // An emptied "SERVER" panel asks for the whole bar again.
    barra.Panels(QStringLiteral("SERVER")).Text.clear();
    actualizar(QString());
    EXPECT_EQ(texto("USUARIO"), QStringLiteral("Uid: BETO"));
    EXPECT_DOUBLE_EQ(barra.Panels(7).Width, 150);
}

TEST_F(BarraEstadoTest, ElUsuarioComoEstaGuardadoYLaBaseEmbebidaPorElNombreDeSuArchivo)
{
    ejecutar(*db, QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, Administrador, ESGRUPO) "
                                 "VALUES ('Admin', 'HB316LK', 1, 0)"));
    // The login keeps the name as typed; the change of user, the row's name. Both show the row's.
    for (const char *usuario : {" aDMIN", "Admin"}) {
        gUsuarioLogeado = QString::fromLatin1(usuario);
        barra.Panels(QStringLiteral("SERVER")).Text.clear();
        actualizar(QString());
        EXPECT_EQ(texto("USUARIO"), QStringLiteral("Uid: Admin")) << usuario;
    }
    const PanelEstado &panel = barra.Panels(QStringLiteral("BASEDEDATOS"));
    if (db->gCnn().motor() == SqlDialecto::Motor::SQLite) {
        ASSERT_TRUE(db->gDBName.contains(u'/')) << "a file in a folder";
        EXPECT_EQ(panel.Text, QStringLiteral("Db: ") + QFileInfo(db->gDBName).fileName());
    } else {
        EXPECT_EQ(panel.Text, QStringLiteral("Db: ") + db->gDBName);
    }
    EXPECT_EQ(panel.ToolTipText, QStringLiteral("Db: ") + db->gDBName) << "the whole path in the tip";
}

TEST_F(BarraEstadoTest, UnaCajaQueFaltaSeAgregaYSinUsuarioSeVeElLoginDeLaConexion)
{
    // Not an administrator: the description is read through the shared synonym, the row is added to
    // the table itself.
    db->gEsAdmin = false;
    gCaja.clear();
    actualizar(QString());
    EXPECT_EQ(gCaja, QStringLiteral("1"));
    const auto filas = cajas();
    ASSERT_EQ(filas.size(), 2);
    EXPECT_EQ(filas[0].value(QStringLiteral("IDCAJAS")).textoNoNulo(), QStringLiteral("   1"));
    EXPECT_EQ(filas[0].value(QStringLiteral("DESCRIPCION")).textoNoNulo(), QStringLiteral("CAJA 1"));
    EXPECT_EQ(texto("CAJA"), QStringLiteral("1 CAJA 1"));
    EXPECT_EQ(texto("USUARIO"), QStringLiteral("Uid: ") + db->gUsuario);

    // Refilled: the row is there, no second one.
    barra.Panels(QStringLiteral("SERVER")).Text.clear();
    actualizar(QString());
    EXPECT_EQ(cajas().size(), 2);
}

TEST_F(BarraEstadoTest, UnPanelQueFaltaNoDetieneAlResto)
{
    barra.quitarPanel(QStringLiteral("CAJA"));
    gCaja = QStringLiteral("5");
    DialogosDePrueba dialogos; // nothing is shown
    actualizar(QStringLiteral("m"));
    EXPECT_EQ(texto("MENSAJE"), QStringLiteral("m"));
    EXPECT_EQ(texto("SERVER"), QStringLiteral("Srv: ") + db->gServidor);
    EXPECT_EQ(texto("VERSION"), QStringLiteral("V.2.7.0"));
    EXPECT_EQ(cajas().size(), 2) << "the cash desk row is added all the same";
    EXPECT_THROW(barra.Panels(QStringLiteral("CAJA")), ErrorVB);
    EXPECT_THROW(barra.Panels(8), ErrorVB);
}

TEST(TextoVersionTest, PartesQueFaltanSonCero)
{
    EXPECT_EQ(TextoVersion(QStringLiteral("1.2.3")), QStringLiteral("V.1.2.3"));
    EXPECT_EQ(TextoVersion(QStringLiteral("4")), QStringLiteral("V.4.0.0"));
    EXPECT_EQ(TextoVersion(QString()), QStringLiteral("V.0.0.0"));
}

class AlicuotasTest : public prueba::ConAjustes {};

TEST_F(AlicuotasTest, UnaAlicuotaEsDeLaEmpresaCuandoIgualaAUnaDeLasCinco)
{
    fila(QStringLiteral("PIVA"), QStringLiteral("'21'"));
    fila(QStringLiteral("PIVAREC"), QStringLiteral("'10,5'"));
    fila(QStringLiteral("PIVADIF"), QStringLiteral("'27.0000'"));
    fila(QStringLiteral("PIVADIF1"), QStringLiteral("'10,7'"));
    fila(QStringLiteral("PIVADIF2"), QStringLiteral("'2.5'"));
    struct Caso {
        float alicuota;
        bool esperado;
    };
    for (const Caso &c : {Caso{21.f, true}, Caso{10.5f, true}, Caso{27.f, true}, Caso{10.7f, true},
                          Caso{2.5f, true}, Caso{19.f, false}, Caso{21.0001f, false}, Caso{0.f, false}}) {
        float a = c.alicuota;
        EXPECT_EQ(CargaAlicuotasIVA(a), c.esperado) << c.alicuota;
    }
    // A missing rate setting reads as 0.
    ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'PIVADIF2'"));
    float cero = 0;
    EXPECT_TRUE(CargaAlicuotasIVA(cero));
}

TEST_F(AlicuotasTest, ServidorTPV)
{
    EXPECT_FALSE(UsaServidorTPV()) << "missing";
    fila(QStringLiteral("TPV_SERVER"), QStringLiteral("'   '"));
    EXPECT_FALSE(UsaServidorTPV()) << "blank";
    ejecutar(*db,
             QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = 'central:5432' WHERE CLAVE = 'TPV_SERVER'"));
    EXPECT_TRUE(UsaServidorTPV());
}

} // namespace
