// The picker's picture tools without their window on both engines: the assignment password kept as
// a hash, the picture folder and the files named in it, the statement that records a stored picture,
// and the side programs' launch texts.
#include "articles/picker/herramientas_imagenes.h"

#include "db/db_dll.h"
#include "platform/secretos/secretos.h"
#include "platform/tozijix2.h"
#include "startup/configuracion.h"
#include "util/archivos_base.h"

#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

namespace {

class HerramientasImagenes : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        ASSERT_TRUE(programaHerramientas.isValid());
        ModGlobal::FijarCarpetaPrograma(programaHerramientas.path());
    }
    void TearDown() override
    {
        ModGlobal::FijarCarpetaPrograma(QString());
        ConEsquema::TearDown();
    }
    static void ajusteHerramientas(const QString &clave, const QString &valor)
    {
        ModGlobal::GrabaDfg(clave, Valor(valor), QString(), false, QStringLiteral("DATOS"), false);
    }
    QTemporaryDir programaHerramientas;
};

TEST_F(HerramientasImagenes, ClaveGuardadaComoHashSinDistinguirMayusculas)
{
    // None set: no password, and nothing matches.
    EXPECT_EQ(ConsArticulos::ClaveAsignacionGuardada(), QString());
    EXPECT_FALSE(ConsArticulos::ClaveAsignacionCorrecta(QString(), QString()));
    // A clear value written by the installation is hashed and written back at first use.
    ajusteHerramientas(QStringLiteral("ClaveAsignacionImagenes"), QStringLiteral(" Fotos2024 "));
    const QString hash = ConsArticulos::ClaveAsignacionGuardada();
    EXPECT_TRUE(hash.startsWith(QStringLiteral("pbkdf2-sha256$")));
    EXPECT_EQ(ModGlobal::Cfg(QStringLiteral("ClaveAsignacionImagenes")).trimmed(), hash);
    EXPECT_FALSE(hash.contains(QStringLiteral("Fotos2024"), Qt::CaseInsensitive));
    EXPECT_EQ(ConsArticulos::ClaveAsignacionGuardada(), hash); // read again, kept as it is
    struct CasoClaveHerramientas {
        const char *entrada;
        bool vale;
    };
    const CasoClaveHerramientas casos[] = {
        {"Fotos2024", true}, {"fOTOS2024", true}, {"  FOTOS2024 ", true},
        {"Fotos202", false}, {"", false},         {"Fotos2024x", false},
    };
    for (const CasoClaveHerramientas &c : casos) {
        SCOPED_TRACE(c.entrada);
        EXPECT_EQ(ConsArticulos::ClaveAsignacionCorrecta(hash, QString::fromLatin1(c.entrada)), c.vale);
    }
    // A stored value that is no hash never matches, not even itself.
    EXPECT_FALSE(
        ConsArticulos::ClaveAsignacionCorrecta(QStringLiteral("Fotos2024"), QStringLiteral("Fotos2024")));
}

TEST_F(HerramientasImagenes, CarpetaYArchivos)
{
    // An empty setting gets the default, written and read again.
    EXPECT_EQ(ConsArticulos::CarpetaImagenesHerramientas(), QStringLiteral("Imagenes\\ImagenesWeb\\"));
    EXPECT_EQ(ModGlobal::Cfg(QStringLiteral("RutaImagenes")).trimmed(),
              QStringLiteral("Imagenes\\ImagenesWeb\\"));
    ajusteHerramientas(QStringLiteral("RutaImagenes"), QStringLiteral("  Fotos  "));
    EXPECT_EQ(ConsArticulos::CarpetaImagenesHerramientas(), QStringLiteral("Fotos"));

    const QString programa = QDir(programaHerramientas.path()).absolutePath() + u'/';
    struct CasoArchivoHerramientas {
        const char *carpeta;
        const char *archivo;
        QString esperado;
    };
    const CasoArchivoHerramientas casos[] = {
        {"Imagenes\\ImagenesWeb\\", "A100.bmp", programa + QStringLiteral("Imagenes/ImagenesWeb/A100.bmp")},
        {"Fotos", "TMP_A100.jpg", programa + QStringLiteral("Fotos/TMP_A100.jpg")},
        // An absolute folder is used as it stands.
        {"/srv/fotos", "A100.bmp", QStringLiteral("/srv/fotos/A100.bmp")},
        // Codes that would leave the folder or name no file.
        {"Fotos", "../A100.bmp", QString()},
        {"Fotos", "a/b.bmp", QString()},
        {"Fotos", "a\\b.bmp", QString()},
        {"Fotos", ".bmp", QString()},
        {"Fotos", " A1.bmp", QString()},
        {"", "A100.bmp", QString()},
    };
    for (const CasoArchivoHerramientas &c : casos) {
        SCOPED_TRACE(std::string(c.carpeta) + " " + c.archivo);
        EXPECT_EQ(
            ConsArticulos::ArchivoDeCarpeta(QString::fromLatin1(c.carpeta), QString::fromLatin1(c.archivo)),
            c.esperado);
    }
}

TEST_F(HerramientasImagenes, RegistraLaImagenEnSuFila)
{
    const QString codigo = ToziJix2::CodigoFormateado(QStringLiteral("A1"), ToziJix2::AnchoCodigoArticulo);
    for (const QString &c :
         {codigo, ToziJix2::CodigoFormateado(QStringLiteral("A2"), ToziJix2::AnchoCodigoArticulo)})
        db->gCnn().Execute(
            QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO, "
                           "SUSPENDIDOV, RutaImagen, DESDETRIGGER, Imagen) VALUES (?, 'X', 0, 0, "
                           "'vieja.png', 0, ?)"),
            {Valor(c), Valor(QByteArray("\x01\x02", 2))});
    // A path holding an apostrophe goes in as it is.
    ConsArticulos::RegistraImagenArticulo(Valor(codigo), QStringLiteral("Fotos\\O'Brien\\A1.jpg"));
    const auto f =
        filas(QStringLiteral("SELECT IDARTICULO, RutaImagen, Imagen, DESDETRIGGER FROM V_MA_ARTICULOS "
                             "ORDER BY IDARTICULO"));
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f[0][QStringLiteral("RUTAIMAGEN")].texto(), QStringLiteral("Fotos\\O'Brien\\A1.jpg"));
    EXPECT_TRUE(f[0][QStringLiteral("IMAGEN")].esNull());
    EXPECT_TRUE(f[0][QStringLiteral("DESDETRIGGER")].CBool());
    EXPECT_EQ(f[1][QStringLiteral("RUTAIMAGEN")].texto(), QStringLiteral("vieja.png"));
    EXPECT_FALSE(f[1][QStringLiteral("IMAGEN")].esNull());
    EXPECT_FALSE(f[1][QStringLiteral("DESDETRIGGER")].CBool());
}

TEST_F(HerramientasImagenes, ProgramasDelDetalle)
{
    // Before the program installs them: no programs.
    EXPECT_EQ(ConsArticulos::LanzamientoMaestroArticulos(QStringLiteral("A1")).programa,
              QStringLiteral("SHELL:"));
    ConsArticulos::fijarInstalacionHerramientas(
        {QStringLiteral("FichaStock.exe"), QStringLiteral(" ArtMaestro "), std::chrono::seconds(5)});
    const ConsArticulos::Lanzamiento ficha = ConsArticulos::LanzamientoFichaStock(QStringLiteral(" A 1 "));
    EXPECT_EQ(ficha.programa, QStringLiteral("SHELL:FichaStock.exe"));
    EXPECT_EQ(ficha.parametro, QStringLiteral("@IDARTICULO=A 1"));
    const ConsArticulos::Lanzamiento maestro =
        ConsArticulos::LanzamientoMaestroArticulos(QStringLiteral("A1"));
    EXPECT_EQ(maestro.programa, QStringLiteral("SHELL:ArtMaestro"));
    EXPECT_EQ(maestro.parametro, QStringLiteral("@IdArticulo=A1"));
    EXPECT_EQ(ConsArticulos::instalacionHerramientas().limiteDescarga, std::chrono::seconds(5));
}

} // namespace
