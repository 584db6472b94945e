// What the viewer reads apart from the documents, on the engine of this run: its folders, the
// business units offered to a user, the status entries; and the check of a filter box.
#include "visor_prueba.h"

#include "viewer/visor_datos.h"
#include "viewer/visor_filtros.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QCoreApplication>

namespace {

using ::testing::ElementsAre;

using DatosVisor = prueba::ConVisor;

TEST_F(DatosVisor, FoldersFromTheSettings)
{
    EXPECT_EQ(Visor::CarpetaImagenesREC(),
              QCoreApplication::applicationDirPath() + QStringLiteral("/IMAGENES/REC/"));
    ajuste(QStringLiteral("FOLDER_UPLOAD_IMGWS"), QStringLiteral("/srv/rec"));
    EXPECT_EQ(Visor::CarpetaImagenesREC(), u"/srv/rec/");
    ejecutar(QStringLiteral(
        "UPDATE TA_CONFIGURACION SET VALOR = '/srv/rec/' WHERE CLAVE = 'FOLDER_UPLOAD_IMGWS'"));
    EXPECT_EQ(Visor::CarpetaImagenesREC(), u"/srv/rec/");

    // A value with blanks around is trimmed and nothing is written.
    ajuste(QStringLiteral("RutaDocumentos"), QStringLiteral(" docs "));
    EXPECT_EQ(Visor::RutaDocumentos(), u"docs");
    EXPECT_EQ(
        filas(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'RUTADOCUMENTOS'")).size(), 1);
    // A blank one is written first.
    ejecutar(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = '  ' WHERE CLAVE = 'RUTADOCUMENTOS'"));
    EXPECT_EQ(Visor::RutaDocumentos(), u"Documentos\\");
    const auto escritas =
        filas(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'RUTADOCUMENTOS'"));
    ASSERT_EQ(escritas.size(), 1);
    EXPECT_EQ(escritas[0].value(QStringLiteral("VALOR")).textoNoNulo(), u"Documentos\\");

    // The web images' path is kept as read: one blank when missing.
    EXPECT_EQ(Visor::RutaImgOTWeb(), u" ");
}

TEST_F(DatosVisor, BusinessUnitsOfAUser)
{
    unidad(QStringLiteral("   3"), QStringLiteral("Sur"));
    unidad(QStringLiteral("   1"), QStringLiteral("Casa Central"));
    unidad(QStringLiteral("   2"), QStringLiteral("Norte"));
    usuario(QStringLiteral("ANA"), QStringLiteral("   2"), true);
    usuario(QStringLiteral("LUIS"), QStringLiteral("   9"), false);

    const auto ana = Visor::UnidadDelUsuario(QStringLiteral("ANA"));
    ASSERT_TRUE(ana);
    EXPECT_EQ(ana->codigo, u"   2");
    EXPECT_EQ(ana->entrada, u"   2 Norte");
    EXPECT_THAT(Visor::OtrasUnidades(ana->codigo), ElementsAre(u"   1 Casa Central", u"   3 Sur"));
    EXPECT_EQ(Visor::CodigoDeEntrada(ana->entrada), u"   2");

    // A unit that is not in the table, and a user that is not there.
    EXPECT_FALSE(Visor::UnidadDelUsuario(QStringLiteral("LUIS")));
    EXPECT_FALSE(Visor::UnidadDelUsuario(QStringLiteral("O'Neil")));
    EXPECT_EQ(Visor::OtrasUnidades(QString()).size(), 3);
}

TEST_F(DatosVisor, StatusEntries)
{
    ejecutar(QStringLiteral("INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion, Tipo) VALUES ('   1', "
                            "'INGRESADO', 'P')"));
    ejecutar(QStringLiteral("INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion, Tipo) VALUES ('   3', "
                            "'FINALIZADO', 'F')"));
    QStringList e = Visor::EntradasEstados();
    e.sort();
    EXPECT_THAT(e, ElementsAre(u"   1   -   INGRESADO", u"   3   -   FINALIZADO"));
}

TEST(ValidacionFiltros, EachBoxByItsField)
{
    struct Caso {
        const char *campo, *texto;
        std::optional<QString> nuevo;
        const char *mensaje; // "" when the box passes
    };
    const Caso casos[] = {
        {"NUMERO", "12", QStringLiteral("00000012"), ""},
        {"numero", " 12 ", QStringLiteral("00000012"), ""},
        {"SUCURSAL", "7", QStringLiteral("0007"), ""},
        {"SUCURSAL", "0007", std::nullopt, ""},
        {"NUMERO", "12a", std::nullopt, ""},
        {"SUCURSAL", "ab", std::nullopt, ""},
        {"NUMERO", "   ", std::nullopt, ""},
        {"TC", "zz'", std::nullopt, ""},
        {"Nombre", "12", std::nullopt, ""},
        {"Fecha", "04/03/2024", std::nullopt, ""},
        {"Fecha_Hasta", "31/02/2024", std::nullopt, "El Campo Fechahasta no es una Fecha Valida"},
        {"Fecha", "", std::nullopt, "Debe Informar el Campo Fecha"},
        {"FECHA_HASTA", "hoy", std::nullopt, "El Campo Fechahasta no es una Fecha Valida"},
    };
    for (const Caso &c : casos) {
        const Visor::ValidacionCampo v = Visor::ValidarCampo(QLatin1String(c.campo), QLatin1String(c.texto));
        EXPECT_EQ(v.texto, c.nuevo) << c.campo << " " << c.texto;
        EXPECT_EQ(v.error, *c.mensaje != 0) << c.campo << " " << c.texto;
        EXPECT_EQ(v.mensaje, QLatin1String(c.mensaje)) << c.campo << " " << c.texto;
    }
}

} // namespace
