// Skins, fonts, flat look, command-bar themes and the program icon.
#include "db/db_dll.h"
#include "platform/ini.h"
#include "support/entorno_prueba.h"
#include "util/estilos.h"
#include "util/formato.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace ModGlobal;

namespace {

// Each test gets an empty program folder, the user "ana" and the database "Empresa1", which
// together choose the section ANA_EMPRESA1 of the settings. Command-bar themes are recorded in
// temas instead of being applied.
class Estilos : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ini::fijarCarpetaPrograma(dir.path());
        m_entorno.fijar("USER", "ana");
        gDB_Dll().gDBName = QStringLiteral("Empresa1");
        // The earlier hook is kept for TearDown. The new one captures this, so it must not stay
        // installed after the fixture is gone.
        m_anterior = fijarTemaBarra(
            [this](QWidget *barra, int tema) { temas << qMakePair(barra->objectName(), tema); });
    }
    void TearDown() override
    {
        fijarTemaBarra(std::move(m_anterior));
        Ini::fijarCarpetaPrograma({});
    }
    void ajuste(const QString &seccion, const QString &clave, const QString &valor)
    {
        // Settings go to the ini file inside the temporary folder. A failed ASSERT ends only this
        // helper, not the test that called it, but the test is still marked as failed.
        ASSERT_TRUE(Ini::escribir(dir.filePath(QStringLiteral("hb316lk.ini")), seccion, clave, valor));
    }

    // A form with labels of several fonts, entry controls, a button and a command bar.
    struct Formulario {
        QWidget form;
        // One label in a symbol font, one above the size limit and one just at 12 points: the
        // cases the font change tells apart.
        QLabel *simbolo, *grande, *doce;
        QLineEdit *texto;
        QComboBox *combo;
        QPushButton *boton;
        QWidget *barra;
        // The controls are children of form, which deletes them, so the plain pointers are valid
        // as long as the Formulario lives.
        explicit Formulario(const QString &nombre)
        {
            form.setObjectName(nombre);
            auto etiqueta = [this](const char *n, const QString &familia, int puntos) {
                auto *l = new QLabel(QStringLiteral("x"), &form);
                l->setObjectName(QString::fromLatin1(n));
                l->setFont(QFont(familia, puntos));
                return l;
            };
            simbolo = etiqueta("lblSimbolo", QStringLiteral("Marlett"), 10);
            grande = etiqueta("lblGrande", QStringLiteral("Serif"), 14);
            doce = etiqueta("lblDoce", QStringLiteral("Serif"), 12);
            texto = new QLineEdit(&form);
            texto->setObjectName(QStringLiteral("txtNombre"));
            combo = new QComboBox(&form);
            combo->setObjectName(QStringLiteral("cboLista"));
            boton = new QPushButton(QStringLiteral("Aceptar"), &form);
            boton->setObjectName(QStringLiteral("cmdAceptar"));
            barra = new QWidget(&form);
            barra->setObjectName(QStringLiteral("UtilJix1"));
            // The bar is a plain QWidget, so its kind is given by this property.
            barra->setProperty("TipoControl", QStringLiteral("UtilJix"));
        }
    };

    QTemporaryDir dir;
    QList<QPair<QString, int>> temas;

private:
    prueba::EntornoFijado m_entorno;
    TemaBarra m_anterior;
};

TEST_F(Estilos, DefaultsWithoutIniFile)
{
    // No ini file exists yet, so each value is its default; style 4 then leads to the iTunes skin
    // and theme 5.
    const ConfigEstilo c = LeeConfigEstilo(QStringLiteral("ana"), QStringLiteral("Empresa1"));
    EXPECT_EQ(c.fuente, QStringLiteral("Segoe UI"));
    EXPECT_EQ(c.tamano, 9);
    EXPECT_EQ(c.estilo, 4);
    const Skin s = SkinDeEstilo(c.estilo);
    EXPECT_EQ(s.archivo, QStringLiteral("Styles/iTunes"));
    EXPECT_EQ(s.ajustes, QStringLiteral("Normalitunes.ini"));
    EXPECT_EQ(TemaDeEstilo(c.estilo), 5);
}

TEST_F(Estilos, SkinAndThemeByStyleNumber)
{
    // For styles 0 to 4 the theme is the style plus one. Any other number, negative ones included,
    // takes the skin of style 0 but theme 2, not 1.
    const struct {
        int estilo;
        const char *skin;
        int tema;
    } casos[] = {{0, "Office2007", 1}, {1, "Vista", 2},      {2, "Luna", 3},       {3, "Royale", 4},
                 {4, "iTunes", 5},     {5, "Office2007", 2}, {7, "Office2007", 2}, {-1, "Office2007", 2}};
    for (const auto &c : casos) {
        EXPECT_EQ(SkinDeEstilo(c.estilo).nombre, QString::fromLatin1(c.skin)) << c.estilo;
        EXPECT_EQ(TemaDeEstilo(c.estilo), c.tema) << c.estilo;
        EXPECT_FALSE(SkinDeEstilo(c.estilo).hoja.isEmpty());
    }
    EXPECT_NE(SkinDeEstilo(1).hoja, SkinDeEstilo(2).hoja);
}

TEST_F(Estilos, SettingsPerUserAndDatabase)
{
    // The section is user, underscore and database in capitals, followed by the key name as
    // written.
    EXPECT_EQ(SeccionEstilo(QStringLiteral("ana"), QStringLiteral("Empresa1"), QStringLiteral("Font")),
              QStringLiteral("ANA_EMPRESA1Font"));
    // The spaces around the name are there to be trimmed on reading.
    ajuste(QStringLiteral("ANA_EMPRESA1Font"), QStringLiteral("Font"), QStringLiteral(" DejaVu Sans "));
    ajuste(QStringLiteral("ANA_EMPRESA1FontSize"), QStringLiteral("FontSize"), QStringLiteral("11"));
    ajuste(QStringLiteral("ANA_EMPRESA1Styles"), QStringLiteral("Styles"), QStringLiteral("2"));
    // A second database of the same user, with a style of its own, shows that the settings do not
    // mix.
    ajuste(QStringLiteral("ANA_EMPRESA2Styles"), QStringLiteral("Styles"), QStringLiteral("0"));
    const ConfigEstilo uno = LeeConfigEstilo(QStringLiteral("ana"), QStringLiteral("Empresa1"));
    EXPECT_EQ(uno.fuente, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(uno.tamano, 11);
    EXPECT_EQ(uno.estilo, 2);
    // Letter case in user and database makes no difference. Only the style was written for this
    // database, so the font falls back to its default on its own.
    const ConfigEstilo dos = LeeConfigEstilo(QStringLiteral("Ana"), QStringLiteral("empresa2"));
    EXPECT_EQ(dos.fuente, QStringLiteral("Segoe UI"));
    EXPECT_EQ(dos.estilo, 0);
}

TEST_F(Estilos, FontsFlatLookAndCommandBarTheme)
{
    ajuste(QStringLiteral("ANA_EMPRESA1Font"), QStringLiteral("Font"), QStringLiteral("DejaVu Sans"));
    ajuste(QStringLiteral("ANA_EMPRESA1FontSize"), QStringLiteral("FontSize"), QStringLiteral("10"));
    ajuste(QStringLiteral("ANA_EMPRESA1Styles"), QStringLiteral("Styles"), QStringLiteral("1"));
    Formulario f(QStringLiteral("FrmPrueba"));
    AplicaEstiloFormulario(&f.form, true);
    EXPECT_EQ(f.form.styleSheet(), SkinDeEstilo(1).hoja);
    // Symbol fonts must stay, because their letters are drawn as signs and another family would
    // show plain text.
    EXPECT_EQ(f.simbolo->font().family(), QStringLiteral("Marlett"));
    // The 14-point label keeps family and size, while the 12-point one takes both from the
    // settings and shrinks to 10.
    EXPECT_EQ(f.grande->font().pointSize(), 14);
    EXPECT_EQ(f.grande->font().family(), QStringLiteral("Serif"));
    EXPECT_EQ(f.doce->font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(f.doce->font().pointSize(), 10);
    EXPECT_EQ(f.texto->font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(f.texto->property("plano").toBool());
    EXPECT_TRUE(f.combo->property("plano").toBool());
    EXPECT_TRUE(f.boton->property("plano").toBool());
    // The flat look is for the entry controls and the button; labels do not get the property.
    EXPECT_FALSE(f.doce->property("plano").toBool());
    // Style 1 gives theme 2, and the bar receives it exactly once.
    EXPECT_EQ(temas, (QList<QPair<QString, int>>{{QStringLiteral("UtilJix1"), 2}}));

    Formulario sinPlano(QStringLiteral("FrmOtro"));
    // With false the fonts are still changed and only the flat look is left out.
    AplicaEstiloFormulario(&sinPlano.form, false);
    EXPECT_FALSE(sinPlano.texto->property("plano").toBool());
    EXPECT_EQ(sinPlano.texto->font().family(), QStringLiteral("DejaVu Sans"));
}

TEST_F(Estilos, MdiFormIsSkinnedButKeepsItsControls)
{
    // The object name makes the difference: this form gets the skin and the bar theme, but the
    // fonts and look of its controls stay. With no ini file the style is 4 and the theme 5.
    Formulario f(QStringLiteral("frmmdi"));
    AplicaEstiloFormulario(&f.form, true);
    EXPECT_EQ(f.form.styleSheet(), SkinDeEstilo(4).hoja);
    EXPECT_EQ(f.doce->font().family(), QStringLiteral("Serif"));
    EXPECT_FALSE(f.texto->property("plano").toBool());
    EXPECT_EQ(temas, (QList<QPair<QString, int>>{{QStringLiteral("UtilJix1"), 5}}));
}

TEST_F(Estilos, IconFromTheCurrentFolderOrLeftAlone)
{
    QWidget form;
    const QString antes = QDir::currentPath();
    // The current folder belongs to the whole process, so it is put back both before the skip and
    // after the icon is loaded.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const qint64 sinIcono = form.windowIcon().cacheKey();
    AplicaIconoFormulario(&form); // neither the resource nor the file: the icon stays
    // An equal cache key means that the icon was not replaced.
    EXPECT_EQ(form.windowIcon().cacheKey(), sinIcono);
    if (!QImageWriter::supportedImageFormats().contains("ico")) {
        QDir::setCurrent(antes);
        GTEST_SKIP() << "no ICO image support";
    }
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::red);
    // The relative name puts the file in the current folder, where AplicaIconoFormulario looks for
    // it.
    ASSERT_TRUE(img.save(QStringLiteral("vorlane.ico"), "ICO"));
    AplicaIconoFormulario(&form);
    QDir::setCurrent(antes);
    ASSERT_FALSE(form.windowIcon().availableSizes().isEmpty());
    // A red pixel in the middle shows that the icon comes from the file just written.
    EXPECT_EQ(form.windowIcon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
}

} // namespace
