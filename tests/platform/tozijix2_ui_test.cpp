// The support library's operations on controls, on real widgets (offscreen).
#include "platform/ui/tozijix2_ui.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

// Belonging to an array depends on having an index at all, not on its value: index 0 is a valid
// member, and -1 means that no index was set.
TEST(ControlesToziJix2, ArregloDeControles)
{
    QLineEdit suelta, miembro;
    EXPECT_FALSE(ToziJix2::EsArregloDeControles(&suelta));
    EXPECT_EQ(ToziJix2::IndiceDeControl(&suelta), -1);
    ToziJix2::FijaIndiceDeControl(&miembro, 0);
    EXPECT_TRUE(ToziJix2::EsArregloDeControles(&miembro));
    EXPECT_EQ(ToziJix2::IndiceDeControl(&miembro), 0);
}

TEST(ControlesToziJix2, EnterPasaAlSiguienteControlHabilitado)
{
    QWidget ventana;
    auto *capas = new QVBoxLayout(&ventana);
    auto *a = new QLineEdit(&ventana), *deshabilitada = new QLineEdit(&ventana), *c = new QLineEdit(&ventana);
    capas->addWidget(a);
    capas->addWidget(deshabilitada);
    capas->addWidget(c);
    // Placed between the two enabled boxes, so the focus reaches the last one only if the disabled
    // box is skipped.
    deshabilitada->setEnabled(false);
    ventana.show();
    // A widget holds the keyboard focus only while its window is active, so the window is shown
    // and activated before setFocus. Pending events are processed before each check so that
    // hasFocus is up to date.
    QApplication::setActiveWindow(&ventana);
    a->setFocus();
    QApplication::processEvents();
    ToziJix2::PasaFoco(a, 65);
    QApplication::processEvents();
    EXPECT_TRUE(a->hasFocus()) << "only Enter moves the focus";
    ToziJix2::PasaFoco(a, 13);
    QApplication::processEvents();
    EXPECT_TRUE(c->hasFocus());
}

TEST(ControlesToziJix2, FiltroDeTeclasDeFechas)
{
    QLineEdit fecha, texto;
    // The filter recognises a date box by this property; the other box is left without it for
    // comparison.
    fecha.setProperty("Tag", QStringLiteral("FECHA"));
    struct Caso {
        int tecla;
        // A result of 0 means the key is discarded. "-" and "." are turned into "/", and 8, the
        // backspace, must pass or the box could not be corrected.
        int esperada;
    } casos[] = {{'1', '1'}, {'/', '/'}, {'-', '/'}, {'.', '/'}, {8, 8}, {'a', 0}, {' ', 0}};
    for (const auto &c : casos) {
        // FiltraTecla changes the key in place, so each box gets its own copy.
        int t = c.tecla;
        ToziJix2::FiltraTecla(&fecha, t);
        EXPECT_EQ(t, c.esperada) << c.tecla;
        int u = c.tecla;
        ToziJix2::FiltraTecla(&texto, u);
        EXPECT_EQ(u, c.tecla) << "boxes without the tag take every key";
    }
}

// A form's filter hands its box's events on: only a pressed key goes through the box's key filter
// (a release of the same key, or a focus change, is not a typed character).
TEST(ControlesToziJix2, EventoDeUnaCajaPorSuFiltroDeTeclas)
{
    QLineEdit fecha;
    fecha.setProperty("Tag", QStringLiteral("FECHA"));
    // True means the event is used up. For "-" the filter writes "/" itself, so the original key
    // must go no further; for "a" it writes nothing. "1" needs no change, so false leaves it to
    // the box's normal handling, which never runs here, and the text stays "/".
    QKeyEvent guion(QEvent::KeyPress, Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"));
    EXPECT_TRUE(ToziJix2::FiltraEventoEnCaja(&fecha, &guion));
    EXPECT_EQ(fecha.text(), QStringLiteral("/"));
    QKeyEvent letra(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    EXPECT_TRUE(ToziJix2::FiltraEventoEnCaja(&fecha, &letra));
    QKeyEvent cifra(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    EXPECT_FALSE(ToziJix2::FiltraEventoEnCaja(&fecha, &cifra));
    QKeyEvent suelta(QEvent::KeyRelease, Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"));
    EXPECT_FALSE(ToziJix2::FiltraEventoEnCaja(&fecha, &suelta));
    QFocusEvent foco(QEvent::FocusIn);
    EXPECT_FALSE(ToziJix2::FiltraEventoEnCaja(&fecha, &foco));
    EXPECT_EQ(fecha.text(), QStringLiteral("/")) << "only the pressed key wrote to the box";
}

TEST(ControlesToziJix2, IconoDeUnArchivo)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString ruta = QDir(carpeta.path()).filePath(QStringLiteral("presupuesto.pdf"));
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.close();
    EXPECT_FALSE(ToziJix2::IconoArchivo(ruta).isNull());
    // Blanks around the path are trimmed before the file is looked up.
    EXPECT_FALSE(ToziJix2::IconoArchivo(QStringLiteral("  ") + ruta + QStringLiteral(" ")).isNull());
    // No icon: an empty path, a file that is not there.
    for (const QString &sinIcono : {QString(), QStringLiteral("   "), ruta + QStringLiteral(".borrado")})
        EXPECT_TRUE(ToziJix2::IconoArchivo(sinIcono).isNull()) << sinIcono.toStdString();
}
