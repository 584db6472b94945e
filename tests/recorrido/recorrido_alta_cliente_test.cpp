// The road of a new customer through the program's real windows, on the demo company of the engine
// of the run: a CUIT that no customer has typed into the sales form's account box opens the quick
// customer entry; the workstation has no company certificate, so the operator is told once that the
// tax agency's register cannot be consulted and types the data; «[F2] Cliente Habitual» creates the
// account under the customers' heading, and the invoice is saved to it.
#include "customers/frmclieventual_ventana.h"
#include "platform/moneda.h"
#include "recorrido/programa_prueba.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

using namespace recorrido;

// A CUIT of a registered taxpayer that the demo has not got.
const QString CuitNuevo = QStringLiteral("20123456786");

class RecorridoAltaCliente : public VentasEnDemo {
protected:
    // An invoice chosen, and what the number typed into «Cuenta:» brings: the notice that the register
    // cannot be asked, then the quick entry holding the number, worked by `accion`.
    void altaDesdeLaCuenta(const QString &numero, const std::function<void(FrmCliEventual &)> &accion)
    {
        elegirTipo(QStringLiteral("Factura"));
        operador.espera(QStringLiteral("padrón no disponible"),
                        mensajeCon(QStringLiteral("certificado digital")), pulsar(Qt::Key_Return));
        operador.espera(QStringLiteral("alta de cliente"), ventanaDe("FrmCliEventual"), [=](QWidget *w) {
            auto *ficha = dynamic_cast<FrmCliEventual *>(w);
            ASSERT_NE(ficha, nullptr);
            EXPECT_EQ(ficha->campo(QStringLiteral("NUMERO_DOCUMENTO")).trimmed(), numero);
            accion(*ficha);
        });
    }
};

TEST_F(RecorridoAltaCliente, ClienteNuevoDesdeLaCuentaYFacturado)
{
    f = &abrirVentas();
    altaDesdeLaCuenta(CuitNuevo, [&](FrmCliEventual &ficha) {
        QWidget *w = &ficha;
        const auto escribir = [&](const char *campo, const QString &texto) {
            QLineEdit *caja = nullptr;
            for (QLineEdit *c : ficha.txtfields)
                if (c && c->property("DataField").toString() == QLatin1String(campo))
                    caja = c;
            ASSERT_NE(caja, nullptr) << campo;
            caja->setFocus();
            caja->selectAll();
            teclear(caja, texto);
            QTest::keyClick(caja, Qt::Key_Return);
        };
        // Leaving the CUIT box again looks nothing up and tells nothing more.
        escribir("NUMERO_DOCUMENTO", CuitNuevo);
        escribir("CONTACTO", QStringLiteral("HERRERIA LOS ANDES"));
        escribir("CALLE", QStringLiteral("SARMIENTO 450"));
        escribir("LOCALIDAD", QStringLiteral("QUILMES"));
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F2);
    });
    escribirCampo("CUENTA", CuitNuevo);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();

    // The new account, under the customers' heading, with the data typed.
    const auto cuenta = filas(QStringLiteral("SELECT c.CODIGO, c.DESCRIPCION, a.CALLE, a.NUMERO_DOCUMENTO "
                                             "FROM MA_CUENTAS c JOIN MA_CUENTASADIC a ON a.CODIGO = c.CODIGO "
                                             "WHERE a.NUMERO_DOCUMENTO = '%1'")
                                  .arg(CuitNuevo));
    ASSERT_EQ(cuenta.size(), 1);
    const QString codigo = cuenta[0][QStringLiteral("CODIGO")].textoNoNulo().trimmed();
    EXPECT_EQ(codigo, QStringLiteral("C006"));
    EXPECT_EQ(cuenta[0][QStringLiteral("DESCRIPCION")].textoNoNulo().trimmed(),
              QStringLiteral("HERRERIA LOS ANDES"));
    EXPECT_EQ(campo("CUENTA")->text().trimmed(), codigo);

    // Invoiced: a registered taxpayer gets letter A.
    EXPECT_EQ(campo("LETRA")->text(), QStringLiteral("A"));
    lineaArticulo(1, "1006", 1);
    grabar(pagarEnEfectivo);
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(
        importe(
            QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND CUENTA = '%1'").arg(codigo)),
        Moneda::desdeDouble(4500 * 1.21));
    // The register was never asked, and said so once.
    int avisos = 0;
    for (const QString &m : operador.mensajes())
        avisos += m.contains(QStringLiteral("certificado")) ? 1 : 0;
    EXPECT_EQ(avisos, 1) << operador.mensajes().join(u'\n').toStdString();
}

// A number that is no account and no customer's document goes to the quick entry as the document
// number it looks up. With a CUIT whose check digit fails, «[F2] Cliente Habitual» refuses it with the
// header's own message before anything is written: the operator cancels, and no account was created.
TEST_F(RecorridoAltaCliente, CuitInvalidoNoCreaLaCuenta)
{
    const auto cuentas = [&] { return valor(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS")).CLng(); };
    const auto antes = cuentas();
    f = &abrirVentas();
    altaDesdeLaCuenta(QStringLiteral("001"), [&](FrmCliEventual &ficha) {
        QWidget *w = &ficha;
        for (QLineEdit *c : ficha.txtfields)
            if (c && c->property("DataField").toString() == QLatin1String("CONTACTO")) {
                c->setFocus();
                teclear(c, QStringLiteral("2"));
            }
        QWidget *foco = w->focusWidget() ? w->focusWidget() : w;
        QTest::keyClick(foco, Qt::Key_F2);
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
    });
    operador.espera(QStringLiteral("CUIT incorrecto"),
                    mensajeCon(QStringLiteral("Numero de CUIT/CUIL incorrecto!")), pulsar(Qt::Key_Return));
    escribirCampo("CUENTA", QStringLiteral("001"));
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_EQ(cuentas(), antes);
    EXPECT_EQ(
        valor(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTASADIC WHERE NUMERO_DOCUMENTO = '001'")).CLng(),
        0);
}

} // namespace
