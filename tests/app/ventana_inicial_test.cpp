// The first window named on the command line: the built windows start the program, any other name
// is refused with a message that says why.
#include "app/arranque_programa.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

namespace {

TEST(VentanaInicial, NombresQueInicianElPrograma)
{
    const struct {
        const char *nombre;
        Inicio::Ventana ventana;
    } casos[] = {
        {"", Inicio::Ventana::Visor},
        {"visor", Inicio::Ventana::Visor},
        {" VENTAS ", Inicio::Ventana::Ventas},
        {"Ventas", Inicio::Ventana::Ventas},
        {"UtilidadesFiscal", Inicio::Ventana::UtilidadesFiscal},
        {" articulos", Inicio::Ventana::Articulos},
        {"recepcion", Inicio::Ventana::Recepcion},
        {"RecepcionModificacion", Inicio::Ventana::RecepcionModificacion},
        {"Romaneo", Inicio::Ventana::Romaneo},
        {"Renumeracion ", Inicio::Ventana::Renumeracion},
        {"FTP", Inicio::Ventana::Ftp},
        {"Empaque", Inicio::Ventana::Empaque},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        const Inicio::Eleccion e = Inicio::elegirVentana(QString::fromLatin1(c.nombre));
        ASSERT_TRUE(e.ventana.has_value());
        EXPECT_EQ(*e.ventana, c.ventana);
        EXPECT_TRUE(e.error.isEmpty());
    }
}

TEST(VentanaInicial, VentanaInexistenteOTodaviaNoHecha)
{
    const struct {
        const char *nombre;
        const char *mensaje;
    } casos[] = {
        {"facturas", "No hay una ventana «facturas»"},
        {"ventas;rm -rf", "No hay una ventana"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        const Inicio::Eleccion e = Inicio::elegirVentana(QString::fromUtf8(c.nombre));
        EXPECT_FALSE(e.ventana.has_value());
        EXPECT_TRUE(e.error.contains(QString::fromUtf8(c.mensaje))) << e.error.toStdString();
    }
    // The message of an unknown name lists the names that start the program.
    EXPECT_TRUE(Inicio::elegirVentana(QStringLiteral("x"))
                    .error.contains(QStringLiteral("visor, ventas, utilidadesfiscal")));
}

// Qt's own dialogs speak Spanish once the program loads Qt's translations.
TEST(VentanaInicial, LosDialogosDeQtEnCastellano)
{
    ASSERT_TRUE(Inicio::cargarTraducciones()) << "Qt's Spanish translations are not installed";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Imprimir"));
}

} // namespace
