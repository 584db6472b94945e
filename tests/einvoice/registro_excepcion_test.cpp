// The exception log of the tax agency's components, in the user's log folder beside KDERR.LOG.
#include "einvoice/registro_excepcion.h"
#include "platform/bitacora.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace ModFacturacionElectronica;

class RegistroExcepcion : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_carpeta.isValid());
        Bitacora::fijarCarpeta(m_carpeta.path());
    }
    QString archivo() const { return QDir(m_carpeta.path()).filePath(QStringLiteral("excepcion.txt")); }
    QByteArray contenido() const
    {
        QFile f(archivo());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_carpeta;
};

TEST_F(RegistroExcepcion, CuatroLineasPorLlamadaFallidaSinLasCredenciales)
{
    ComponenteAFIP c;
    c.Excepcion = QStringLiteral("Error de conexión");
    c.Traceback = QStringLiteral("CAESolicitar");
    c.XMLRequest = QStringLiteral("<soap:Body><ar:FECAESolicitar><ar:Auth><ar:Token>PD94bWw=</ar:Token>"
                                  "<ar:Sign>c2lnbg==</ar:Sign><ar:Cuit>20123456789</ar:Cuit></ar:Auth>"
                                  "</ar:FECAESolicitar></soap:Body>");
    c.XMLResponse = QStringLiteral("<Msg>Sin respuesta</Msg>");
    EXPECT_EQ(ArchivoExcepciones(), archivo());
    RegistraExcepcion(c);
    RegistraExcepcion(c);
    const QByteArray entrada =
        QStringLiteral("Error de conexión\r\nCAESolicitar\r\n"
                       "<soap:Body><ar:FECAESolicitar><ar:Auth><ar:Token></ar:Token>"
                       "<ar:Sign></ar:Sign><ar:Cuit>20123456789</ar:Cuit></ar:Auth>"
                       "</ar:FECAESolicitar></soap:Body>\r\n<Msg>Sin respuesta</Msg>\r\n")
            .toUtf8();
    EXPECT_EQ(contenido(), entrada + entrada);
    EXPECT_EQ(QFile(archivo()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());

    // Without an exception nothing is written.
    c.Excepcion.clear();
    RegistraExcepcion(c);
    EXPECT_EQ(contenido(), entrada + entrada);
}

TEST_F(RegistroExcepcion, SinExcepcionNoSeCreaElArchivo)
{
    ComponenteAFIP c;
    c.XMLRequest = QStringLiteral("<token>x</token>");
    RegistraExcepcion(c);
    EXPECT_FALSE(QFile::exists(archivo()));
}

TEST_F(RegistroExcepcion, LasCredencialesSeQuitanDeCualquierForma)
{
    const std::pair<const char *, const char *> casos[] = {
        {"<token>abc</token><sign>def</sign>", "<token></token><sign></sign>"},
        {"<TOKEN a=\"1\">abc\nxyz</TOKEN>", "<TOKEN a=\"1\"></TOKEN>"},
        {"<ns1:sign>s</ns1:sign><ns1:Cuit>1</ns1:Cuit>", "<ns1:sign></ns1:sign><ns1:Cuit>1</ns1:Cuit>"},
        {"<tokenExtra>x</tokenExtra>", "<tokenExtra>x</tokenExtra>"},
        {"<token/><sign></sign>", "<token/><sign></sign>"},
        {"<a:token>uno</a:token><b:token>dos</b:token>", "<a:token></a:token><b:token></b:token>"},
    };
    for (const auto &[entrada, salida] : casos)
        EXPECT_EQ(SinCredenciales(QString::fromLatin1(entrada)), QLatin1String(salida)) << entrada;
}

TEST_F(RegistroExcepcion, UnRegistroQueNoSePuedeEscribirFallaConSuMotivo)
{
    ASSERT_TRUE(QDir(m_carpeta.path()).mkdir(QStringLiteral("excepcion.txt")));
    ComponenteAFIP c;
    c.Excepcion = QStringLiteral("falla");
    try {
        RegistraExcepcion(c);
        ADD_FAILURE() << "no error";
    } catch (const ErrorVB &e) {
        EXPECT_EQ(e.Number, 75);
        EXPECT_TRUE(e.Description.contains(archivo())) << e.Description.toStdString();
    }
}

} // namespace
