// The request and answer records, the tax agency's codes, the tag reader and the CAE bar code.
#include "einvoice/codigos_afip.h"
#include "einvoice/registros_cpte.h"
#include "startup/configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "util/ajustes.h"

#include <gtest/gtest.h>

namespace {

using namespace ModFacturacionElectronica;

TEST(RegistrosCpteElect, UnRegistroNuevoEstaVacioYUnaRespuestaSinLlenarEsUnFracaso)
{
    const clsCpteElect c;
    for (const QString *t : {&c.CbuEmisor, &c.TC, &c.Sucursal, &c.Numero, &c.Letra, &c.TCAplicacion,
                             &c.FechaAplicacion, &c.SistemaDeTransmisionMiPymeFCE, &c.idMonedaAFIP,
                             &c.tipoDocCliente, &c.fechaComprobante, &c.CondIVACliente, &c.itemsFactura})
        EXPECT_TRUE(t->isEmpty());
    for (const Moneda *m : {&c.importeNetoGravado, &c.importeIva1, &c.AlicIva4, &c.importePercepcionesIVA,
                            &c.importeTributos, &c.importeTotal, &c.tipoExportacion, &c.paisDestino})
        EXPECT_EQ(m->crudo(), 0);
    EXPECT_EQ(c.concepto, 0);
    EXPECT_FALSE(c.pEsMiPyMEsFCE);
    EXPECT_FALSE(c.AplicacionMiPymeRechazado);

    const ResCpteEleC r;
    EXPECT_FALSE(r.success);
    EXPECT_TRUE(r.Mensaje.isEmpty());
    EXPECT_TRUE(r.Cae.isEmpty());
    EXPECT_TRUE(r.UltimoNumero.isEmpty());
}

TEST(CodigosFE, TiposDeComprobanteAlicuotasYCondiciones)
{
    const struct {
        const char *tc, *letra;
        bool miPyME;
        int codigo;
    } comprobantes[] = {{"FC", "A", false, 1},  {"NC ", "A", false, 3}, {"fc", "b", false, 6},
                        {"FCM", "", true, 51},  {"NCC", "", true, 213}, {"NDC", "", false, 12},
                        {"FC", "M", true, 51},  {"NC", "C", true, 213}, {"ND", "C", false, 12},
                        {"ND", "C", true, 212}, {"FC", "A", true, 201}, {"NC", "E", false, 21},
                        {"TK", "B", false, 0},  {"FC", " A", false, 0}};
    for (const auto &k : comprobantes)
        EXPECT_EQ(CodigoTipoCpteAFIP(QString::fromLatin1(k.tc), QString::fromLatin1(k.letra), k.miPyME),
                  k.codigo)
            << k.tc << "|" << k.letra << "|" << k.miPyME;

    const std::pair<double, int> alicuotas[] = {{0, 3}, {10.5, 4}, {21, 5}, {27, 6},
                                                {5, 8}, {2.5, 9},  {19, 0}, {21.0001, 0}};
    for (const auto &[alicuota, codigo] : alicuotas)
        EXPECT_EQ(CodigoAlicuotaIvaAFIP(alicuota), codigo) << alicuota;

    const std::pair<const char *, const char *> condiciones[] = {
        {"1", "1"},   {"2", "2"},   {"3", "5"}, {"4", "4"},   {"5", "6"},
        {"6", "7"},   {"7", "9"},   {"8", "4"}, {"9", "1"},   {"10", "10"},
        {"11", "11"}, {"1.5", "1"}, {"", "1"},  {"abc", "1"}, {" 8 ", "4"}};
    for (const auto &[condicion, codigo] : condiciones)
        EXPECT_EQ(CondicionIvaReceptorAFIP(QString::fromLatin1(condicion)), QLatin1String(codigo))
            << condicion;
}

TEST(CodigosFE, ElTextoEntreDosEtiquetas)
{
    const struct {
        const char *texto, *inicio, *fin, *resultado;
    } casos[] = {
        {"<r><Msg>Rechazado</Msg></r>", "<Msg>", "</Msg>", "Rechazado"},
        {"<r><msg>en minusculas</msg></r>", "<Msg>", "</Msg>", "en minusculas"},
        {"<Msg>primero</Msg><Msg>segundo</Msg>", "<Msg>", "</Msg>", "primero"},
        {"</Msg> antes <Msg>sin fin", "<Msg>", "</Msg>", ""},
        {"<Msg>sin fin", "<Msg>", "</Msg>", ""},
        {"sin etiquetas", "<Msg>", "</Msg>", ""},
        {"<Msg></Msg>", "<Msg>", "</Msg>", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ValorTagXML(QString::fromLatin1(c.texto), QString::fromLatin1(c.inicio),
                              QString::fromLatin1(c.fin)),
                  QLatin1String(c.resultado))
            << c.texto;
}

TEST(CodigosFE, ElDigitoVerificador)
{
    EXPECT_EQ(DigitoVerificador(QStringLiteral("123")), QStringLiteral("6"));
    EXPECT_EQ(DigitoVerificador(QString()), QStringLiteral("0"));
    EXPECT_EQ(DigitoVerificador(QStringLiteral("307123456780100027512345678901220250430")),
              QStringLiteral("7"));
    for (const char *malo : {"12a4", "12 4", "-1", "１２"}) {
        try {
            DigitoVerificador(QString::fromUtf8(malo));
            ADD_FAILURE() << malo;
        } catch (const ErrorVB &e) {
            EXPECT_EQ(e.Number, 13) << malo;
        }
    }
}

class CodigosFEBase : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        m_lector = Ajustes::instalar({});
        ModGlobal::InstalaLectorAjustes();
    }
    void TearDown() override
    {
        Ajustes::instalar(std::move(m_lector));
        ConEsquema::TearDown();
    }
    void sql(const QString &texto, const QList<Valor> &valores) { db->gCnn().Execute(texto, valores); }
    void ajuste(const QString &clave, const QString &valor)
    {
        sql(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = ?"), {Valor(clave)});
        sql(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', ?, ?)"),
            {Valor(clave), Valor(valor)});
    }
    Ajustes::Lector m_lector;
};

TEST_F(CodigosFEBase, LosDocumentosPorCodigoYPorDescripcion)
{
    const std::pair<const char *, const char *> tipos[] = {{"  7", "C.I. Extranjera"},
                                                           {"  8", "D.N.I."},
                                                           {"  9", "c_u_i_t"},
                                                           {" 10", "Pasaporte"},
                                                           {" 11", "L.C."},
                                                           {" 12", "Otro"},
                                                           {" 13", ""}};
    for (const auto &[codigo, descripcion] : tipos)
        sql(QStringLiteral("INSERT INTO TA_TIPODOCUMENTO (CODIGO, DESCRIPCION) VALUES (?, ?)"),
            {Valor(QString::fromLatin1(codigo)), Valor(QString::fromLatin1(descripcion))});
    const std::pair<const char *, int> casos[] = {{" 3 ", 96}, {"1", 80},  {"2", 86},  {"4", 89},  {"80", 80},
                                                  {"7", 91},   {"8", 96},  {" 9", 80}, {"10", 94}, {"11", 90},
                                                  {"12", 99},  {"13", 99}, {"99", 99}, {"", 99}};
    for (const auto &[codigo, esperado] : casos)
        EXPECT_EQ(CodigoTipoDocAFIP(QString::fromLatin1(codigo)), esperado) << codigo;
}

TEST_F(CodigosFEBase, ElCodigoDeBarrasDelCAE)
{
    ajuste(QStringLiteral("CUIT"), QStringLiteral("30-71234567-8"));
    const QString comun =
        GeneraCodigoBarraCAE(QStringLiteral("FC"), QStringLiteral("2"), QStringLiteral("A"),
                             QStringLiteral("75123456789012"), QStringLiteral("20250430"), false);
    EXPECT_EQ(comun, QStringLiteral("3071234567801000275123456789012202504307"));
    const QString miPyME =
        GeneraCodigoBarraCAE(QStringLiteral("FC"), QStringLiteral("2"), QStringLiteral("A"),
                             QStringLiteral("75123456789012"), QStringLiteral("20250430"), true);
    EXPECT_EQ(miPyME.size(), comun.size() + 1);
    EXPECT_TRUE(miPyME.startsWith(QStringLiteral("30712345678201")));
    EXPECT_EQ(miPyME.right(1), DigitoVerificador(miPyME.left(miPyME.size() - 1)));

    // A CUIT written with dots, slashes and blanks; a type outside the table is "00".
    ajuste(QStringLiteral("CUIT"), QStringLiteral(" 30.71234567/8 "));
    EXPECT_TRUE(GeneraCodigoBarraCAE(QStringLiteral("TK"), QStringLiteral("0012"), QStringLiteral("B"),
                                     QStringLiteral("1"), QStringLiteral("2"), false)
                    .startsWith(QStringLiteral("30712345678000012")));
    // Digits that are not digits raise to the caller.
    EXPECT_THROW(GeneraCodigoBarraCAE(QStringLiteral("FC"), QStringLiteral("2"), QStringLiteral("A"),
                                      QStringLiteral("CAE-1"), QStringLiteral("20250430"), false),
                 ErrorVB);
}

} // namespace
