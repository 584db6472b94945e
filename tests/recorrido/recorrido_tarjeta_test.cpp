// A card payment in instalments on the demo company: the demo's card has its surcharge plans, so
// the totals dialog opens «Cobranzas con Tarjetas de Crédito.» for it; the clerk chooses three
// instalments and types the card number, the coupon and the authorisation. What is stored keeps the
// coupon, the authorisation and the instalments whole, and of the card number its last four digits
// only: no row of the tables that keep card data holds the full number.
#include "payments/cuotas_tarjeta.h"
#include "payments/frmcuotas.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmmvvadozatotales.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

using namespace recorrido;

class RecorridoTarjeta : public VentasEnDemo {};

TEST_F(RecorridoTarjeta, LaVentaEnCuotasGuardaElNumeroCubierto)
{
    const QString numero = QStringLiteral("4509123456789012");
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C001"));
    lineaArticulo(1, "1003", 1);
    grabar([&](QWidget *w) {
        auto *d = dynamic_cast<FrmMvVadozaTotales *>(w);
        ASSERT_NE(d, nullptr);
        operador.espera(QStringLiteral("cuotas de la tarjeta"), ventanaDe("FrmCuotas"), [&](QWidget *c) {
            auto *frm = static_cast<FrmCuotas *>(c);
            const auto escribir = [&](int campo, const QString &texto) {
                QLineEdit *caja = frm->TxtFields[std::size_t(campo)];
                caja->setFocus();
                caja->selectAll();
                teclear(caja, texto);
            };
            escribir(CuotasTarjeta::Cuotas, QStringLiteral("3"));
            QTest::keyClick(frm->TxtFields[CuotasTarjeta::Cuotas], Qt::Key_Return);
            escribir(CuotasTarjeta::Socio, numero);
            escribir(CuotasTarjeta::CuponNro, QStringLiteral("0077"));
            escribir(CuotasTarjeta::Autorizacion, QStringLiteral("A123"));
            frm->CmdAceptar->click();
        });
        d->TxtAux1W->setFocus();
        d->TxtAux1W->selectAll();
        teclear(d->TxtAux1W, QStringLiteral("VI"));
        QTest::keyClick(d->TxtAux1W, Qt::Key_Return);
        esperar(20);
        if (QApplication::focusWidget() == d->TxtAux2W) {
            QTest::keyClick(d->TxtAux2W, Qt::Key_Return);
            esperar(20);
        }
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F2);
    });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();

    const QList<Fila> tarjeta = filas(QStringLiteral(
        "SELECT TJ_NroSocio, TJ_NroCupon, TJ_Autorizo, TJ_Cuotas FROM MV_ASIENTOS WHERE CUENTA = '1.1.04'"));
    ASSERT_EQ(tarjeta.size(), 1);
    EXPECT_EQ(tarjeta[0].value(QStringLiteral("TJ_NROSOCIO")).textoNoNulo(),
              QStringLiteral("************9012"));
    EXPECT_EQ(tarjeta[0].value(QStringLiteral("TJ_NROCUPON")).textoNoNulo(), QStringLiteral("0077"));
    EXPECT_EQ(tarjeta[0].value(QStringLiteral("TJ_AUTORIZO")).textoNoNulo(), QStringLiteral("A123"));
    EXPECT_EQ(tarjeta[0].value(QStringLiteral("TJ_CUOTAS")).CLng(), 3);

    // Every value of the tables that keep card data (the entry lines, the documents and the print
    // rows): no run of 13 to 19 digits, blanks or dashes between them, that spells the number.
    static const QRegularExpression corrida(QStringLiteral("\\d(?:[ -]?\\d){12,18}"));
    for (const char *tabla : {"MV_ASIENTOS", "V_MV_CPTE", "AUX_MV_CPTE"}) {
        for (const Fila &fila : filas(QStringLiteral("SELECT * FROM ") + QLatin1String(tabla)))
            for (auto it = fila.cbegin(); it != fila.cend(); ++it) {
                const QString texto = it.value().textoNoNulo();
                for (auto m = corrida.globalMatch(texto); m.hasNext();) {
                    QString digitos = m.next().captured();
                    digitos.remove(QRegularExpression(QStringLiteral("[ -]")));
                    EXPECT_FALSE(numero.contains(digitos) || digitos.contains(numero))
                        << tabla << '.' << it.key().toStdString() << ": " << texto.toStdString();
                }
                EXPECT_FALSE(texto.contains(numero)) << tabla << '.' << it.key().toStdString();
            }
    }
}

} // namespace
