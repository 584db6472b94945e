// The authorisation password of the money transfers in the program, on the demo company of the
// engine of the run: the prompt opens from the menu with its header, an operator who types a wrong
// password is told so, and one who leaves it with Esc or its close box starts nothing.
#include "recorrido/programa_prueba.h"
#include "sales/arranque/menu_ventas.h"
#include "sales/formulario/frmimportar.h"
#include "sales/formulario/frmmvvadoza_menu.h"
#include "sales/formulario/frmmvvadoza_menus.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace recorrido;

class RecorridoClave : public VentasEnDemo {
protected:
    void llenarBase(ADODB::Connection &cn) override
    {
        VentasEnDemo::llenarBase(cn);
        cn.Execute(
            QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, PoliticaNegocio) VALUES "
                           "('DATOS', 'TPV_ClaveCancelar', ?, 0)"),
            {Valor(Ventas::HashClaveTPV(QStringLiteral("Pin7")))});
    }
    void transferencia()
    {
        operador.ejecuta(
            [&] { Vadoza::menus(*f).menus->item(QStringLiteral("MnuTransParciales"))->trigger(); });
    }
};

TEST_F(RecorridoClave, LaClaveErradaSeAvisaYLaCanceladaNoSigue)
{
    f = &abrirVentas();
    QStringList vistos;
    operador.espera(QStringLiteral("clave"), ventanaDe("FrmInputContrasenia"), [&vistos](QWidget *w) {
        auto *p = static_cast<FrmInputContrasenia *>(w);
        vistos << p->lblDescripcion->text() << p->Label1->text();
        EXPECT_TRUE(p->txtfields->text().isEmpty());
        teclear(p->txtfields, QStringLiteral("pin8"));
        QTest::keyClick(p->txtfields, Qt::Key_Return);
    });
    operador.espera(QStringLiteral("clave incorrecta"), mensajeCon(QStringLiteral("CLAVE INCORRECTA")),
                    pulsar(Qt::Key_Return));
    transferencia();
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("Ingrese la clave de autorizacion "),
                                   QStringLiteral("Ingrese la clave de autorizacion para Salir")}));

    // Esc, then the close box: nothing more is asked.
    operador.espera(QStringLiteral("clave con Esc"), ventanaDe("FrmInputContrasenia"),
                    pulsar(Qt::Key_Escape));
    transferencia();
    operador.espera(QStringLiteral("clave cerrada"), ventanaDe("FrmInputContrasenia"), [](QWidget *w) {
        teclear(static_cast<FrmInputContrasenia *>(w)->txtfields, QStringLiteral("Pin7"));
        w->close();
    });
    transferencia();
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
}

} // namespace
