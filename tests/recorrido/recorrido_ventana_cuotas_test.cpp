// «Cobranzas con Tarjetas de Crédito.» as the clerk meets it from the totals dialog: the Visa typed in
// the quick entry and Enter open it. The clerk's next Enter, given as for any means to take the amount
// the totals proposed, checks nothing, and the window is worked with the keyboard alone: the
// instalments, then the card data where the keys go next, then the amount to pay, all amounts shown
// as the program shows amounts.
#include "payments/cuotas_tarjeta.h"
#include "payments/frmcuotas.h"
#include "platform/tozijix2.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmmvvadozatotales.h"
#include "sales/totales/modmediosdepago.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

using namespace recorrido;

class RecorridoVentanaCuotas : public VentasEnDemo {
protected:
    // The invoice to C001 of one 1003, the totals dialog answered by `enTotales`.
    void factura(const Accion &enTotales)
    {
        f = &abrirVentas();
        elegirTipo(QStringLiteral("Factura"));
        elegirCliente(QStringLiteral("C001"));
        lineaArticulo(1, "1003", 1);
        grabar(enTotales);
        EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
        EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    }
    // The key typed where the focus is.
    static void enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
};

// «VI», Enter and Enter, as for any means (the code, then the amount the totals proposed): the
// window opens on the first Enter, and the second one, meant for the proposed amount, finds the
// instalments still empty. It is not their check: no «Debe ingresar un valor mayor a cero!!!», and the
// clerk types the instalments in the box that has the keyboard.
TEST_F(RecorridoVentanaCuotas, ElEnterDelImportePropuestoNoAvisa)
{
    factura([&](QWidget *w) {
        auto *d = dynamic_cast<FrmMvVadozaTotales *>(w);
        ASSERT_NE(d, nullptr);
        operador.espera(QStringLiteral("cuotas de la tarjeta"), ventanaDe("FrmCuotas"), [&](QWidget *c) {
            auto *frm = static_cast<FrmCuotas *>(c);
            enter();
            esperar(20);
            EXPECT_EQ(QApplication::focusWidget(), frm->TxtFields[CuotasTarjeta::Cuotas]);
            teclear(QApplication::focusWidget(), QStringLiteral("3"));
            enter();
            EXPECT_EQ(QApplication::focusWidget(), frm->TxtFields[CuotasTarjeta::Socio]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        });
        d->TxtAux1W->setFocus();
        d->TxtAux1W->selectAll();
        teclear(d->TxtAux1W, QStringLiteral("VI"));
        enter();
        esperar(20);
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F2);
    });
    EXPECT_TRUE(operador.mensajes().isEmpty()) << operador.mensajes().join(u'\n').toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT TJ_Cuotas FROM MV_ASIENTOS WHERE CUENTA = '1.1.04'")).CLng(), 3);
}

// Three instalments (10 % surcharge), then the card number, coupon and authorisation typed each
// where the keys go, Enter on the amount to pay and on «Aceptar». The card is charged the amount
// with its surcharge; the number typed went to the card number, not over the amount.
TEST_F(RecorridoVentanaCuotas, LasCuotasYLosDatosDeLaTarjetaConElTeclado)
{
    QStringList mostrados;
    QString aPagar;
    factura([&](QWidget *w) {
        operador.espera(QStringLiteral("cuotas de la tarjeta"), ventanaDe("FrmCuotas"), [&](QWidget *c) {
            auto *frm = static_cast<FrmCuotas *>(c);
            const auto texto = [&](int campo) { return frm->TxtFields[std::size_t(campo)]->text(); };
            teclear(QApplication::focusWidget(), QStringLiteral("3"));
            enter();
            for (int campo : {CuotasTarjeta::Total, CuotasTarjeta::Percepciones, CuotasTarjeta::Recargo,
                              CuotasTarjeta::Importe})
                mostrados << texto(campo);
            aPagar = texto(CuotasTarjeta::Importe);
            EXPECT_EQ(QApplication::focusWidget(), frm->TxtFields[CuotasTarjeta::Socio]);
            for (const char *valor : {"4509123456789012", "0077", "A123"}) {
                teclear(QApplication::focusWidget(), QString::fromLatin1(valor));
                enter();
            }
            EXPECT_EQ(QApplication::focusWidget(), frm->TxtFields[CuotasTarjeta::Importe]);
            EXPECT_EQ(texto(CuotasTarjeta::Importe), aPagar);
            enter();
            EXPECT_EQ(QApplication::focusWidget(), frm->CmdAceptar);
            enter();
            esperar(20);
            if (frm->isVisible()) {
                ADD_FAILURE() << "Enter en «Aceptar»: «Cobranzas con Tarjetas de Crédito.» sigue abierta";
                frm->reject();
            }
        });
        pagarConMedio(w, QStringLiteral("VI"));
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F2);
    });
    EXPECT_TRUE(operador.mensajes().isEmpty()) << operador.mensajes().join(u'\n').toStdString();
    // Each amount grouped in thousands with two decimals.
    static const QRegularExpression importe(QStringLiteral("^\\d{1,3}(\\.\\d{3})*,\\d{2}$"));
    ASSERT_EQ(mostrados.size(), 4);
    for (const QString &m : mostrados)
        EXPECT_TRUE(importe.match(m).hasMatch()) << m.toStdString();
    const Moneda total = ToziJix2::TextoAImporte(mostrados[0]);
    EXPECT_EQ(ToziJix2::TextoAImporte(mostrados[2]), total * Moneda::desdeTexto(QStringLiteral("0,1")));
    EXPECT_EQ(ToziJix2::TextoAImporte(aPagar), total + ToziJix2::TextoAImporte(mostrados[2]));
    const QList<Fila> tarjeta = filas(QStringLiteral(
        "SELECT IMPORTE, TJ_NroSocio, TJ_NroCupon, TJ_Cuotas FROM MV_ASIENTOS WHERE CUENTA = '1.1.04'"));
    ASSERT_EQ(tarjeta.size(), 1);
    EXPECT_EQ(tarjeta[0].value(QStringLiteral("IMPORTE")).CCur(), ToziJix2::TextoAImporte(aPagar));
    EXPECT_EQ(tarjeta[0].value(QStringLiteral("TJ_NROSOCIO")).textoNoNulo(),
              QStringLiteral("************9012"));
    EXPECT_EQ(tarjeta[0].value(QStringLiteral("TJ_NROCUPON")).textoNoNulo(), QStringLiteral("0077"));
    EXPECT_EQ(tarjeta[0].value(QStringLiteral("TJ_CUOTAS")).CLng(), 3);
}

} // namespace
