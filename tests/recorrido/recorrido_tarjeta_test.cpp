// A card payment in instalments on the demo company: the demo's card has its surcharge plans, so
// the totals dialog opens «Cobranzas con Tarjetas de Crédito.» for it; the clerk chooses three
// instalments and types the card number, the coupon and the authorisation. What is stored keeps the
// coupon, the authorisation and the instalments whole, and of the card number its last four digits
// only: no row of the tables that keep card data holds the full number.
#include "payments/cuotas_tarjeta.h"
#include "payments/frmcuotas.h"
#include "payments/frmdatostarjeta.h"
#include "platform/tozijix2.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmmvvadoza_totales.h"
#include "sales/formulario/frmmvvadozatotales.h"
#include "sales/totales/modmediosdepago.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

using namespace recorrido;

class RecorridoTarjeta : public VentasEnDemo {
protected:
    // «Cobranzas con Tarjetas de Crédito.» answered with one instalment, which has no surcharge:
    // the amount then asks for the card data.
    void unaCuota()
    {
        operador.espera(QStringLiteral("cuotas de la tarjeta"), ventanaDe("FrmCuotas"), [](QWidget *c) {
            auto *frm = static_cast<FrmCuotas *>(c);
            QLineEdit *cuotas = frm->TxtFields[CuotasTarjeta::Cuotas];
            cuotas->setFocus();
            cuotas->selectAll();
            teclear(cuotas, QStringLiteral("1"));
            QTest::keyClick(cuotas, Qt::Key_Return);
            frm->CmdAceptar->click();
        });
    }
    // «Cobranzas con Tarjetas de Crédito.» left with Esc: the empty number of instalments warns first,
    // the warning is taken with Enter and the window closes.
    void cuotasConEsc()
    {
        operador.espera(QStringLiteral("cuotas de la tarjeta"), ventanaDe("FrmCuotas"), [](QWidget *c) {
            auto *frm = static_cast<FrmCuotas *>(c);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            esperar(50);
            if (frm->isVisible()) {
                ADD_FAILURE() << "Esc: «Cobranzas con Tarjetas de Crédito.» sigue abierta";
                frm->reject();
            }
        });
        operador.espera(QStringLiteral("cuotas vacías"), mensajeCon(CuotasTarjeta::MensajeMayorACero),
                        pulsar(Qt::Key_Return));
    }
    // «VI» typed in the quick entry and its proposed amount taken with Enter.
    static void pagoConVisa(FrmMvVadozaTotales *d) { pagarConMedio(d, QStringLiteral("VI")); }
    // The payment rows of the grid: account, description and amount.
    static QStringList pagos(FrmMvVadozaTotales *d)
    {
        QStringList l;
        const GrillaFlex &g = d->MSFlexGrid2;
        for (int r = 1; r < g.Rows(); ++r)
            if (!g.TextMatrix(r, ModMediosDePago::ColCpte).trimmed().isEmpty() ||
                !g.TextMatrix(r, ModMediosDePago::ColImporte).trimmed().isEmpty())
                l << g.TextMatrix(r, ModMediosDePago::ColCpte).trimmed() + u'|' +
                         g.TextMatrix(r, ModMediosDePago::ColDescripcion).trimmed() + u'|' +
                         g.TextMatrix(r, ModMediosDePago::ColImporte).trimmed();
        return l;
    }
    // The card data typed field by field, each left with Enter (Tab out of the notes, where Enter
    // stays): the focus ends on «Aceptar».
    static void teclearDatos(FrmDatosTarjeta *frm)
    {
        QWidget *socio = frm->campo(QStringLiteral("SOCIO"));
        socio->setFocus();
        teclear(socio, QStringLiteral("4509123456789012"));
        QTest::keyClick(socio, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), frm->campo(QStringLiteral("OBSERVACIONES")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        for (const char *valor : {"0077", "1", "A123"}) {
            teclear(QApplication::focusWidget(), QString::fromLatin1(valor));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
    }
    // Every value of the tables that keep card data (the entry lines, the documents and the print
    // rows): no run of 13 to 19 digits, blanks or dashes between them, that spells the number.
    void numeroNoGuardado(const QString &numero)
    {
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
    // The texts a box shows from now on, kept to be looked at.
    static void vigilar(QLineEdit *caja, QStringList &vistos)
    {
        QObject::connect(caja, &QLineEdit::textChanged, caja, [&vistos](const QString &t) { vistos << t; });
    }
    // A card reader's swipe, typed key by key into the box that has the keyboard, then its Enter.
    static void pasarTarjeta()
    {
        teclear(QApplication::focusWidget(), Pistas);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    static inline const QString Numero = QStringLiteral("4509950012345678");
    static inline const QString Pistas = QStringLiteral(
        "%B4509950012345678^PEREZ/JUAN^2812101000000000000000000?;4509950012345678=2812101000000?");

    // A dialog still open after the clerk's keys is a failure; closed here so the road goes on.
    static void debeCerrar(FrmDatosTarjeta *frm, const char *tecla)
    {
        esperar(20);
        if (frm->isVisible()) {
            ADD_FAILURE() << tecla << ": «Datos Tarjeta» sigue abierta";
            frm->reject();
        }
    }
};

// Enter on the focused button presses it, as in the program's other windows: after the
// authorisation Enter goes on to «Aceptar», and Enter there accepts the data typed.
TEST_F(RecorridoTarjeta, EnterEnElBotonConElFocoLoPulsa)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C001"));
    lineaArticulo(1, "1003", 1);
    QStringList filas;
    grabar([&](QWidget *w) {
        auto *d = dynamic_cast<FrmMvVadozaTotales *>(w);
        ASSERT_NE(d, nullptr);
        unaCuota();
        operador.espera(QStringLiteral("datos de tarjeta"), ventanaDe("FrmDatosTarjeta"), [&](QWidget *t) {
            auto *frm = static_cast<FrmDatosTarjeta *>(t);
            teclearDatos(frm);
            EXPECT_EQ(QApplication::focusWidget(), frm->CmdAceptar);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            debeCerrar(frm, "Enter en «Aceptar»");
        });
        pagoConVisa(d);
        const GrillaFlex &g = d->MSFlexGrid2;
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, ModMediosDePago::ColCpte).trimmed() == QLatin1String("VI")) {
                QStringList celdas;
                for (int c = ModMediosDePago::ColSocioNro; c <= ModMediosDePago::ColAutorizacion; ++c)
                    celdas << g.TextMatrix(r, c).trimmed();
                filas << celdas.join(u'|');
            }
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F2);
    });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(filas, QStringList{QStringLiteral("************9012|0077|1|A123")});
    EXPECT_EQ(
        valor(QStringLiteral("SELECT TJ_NroCupon FROM MV_ASIENTOS WHERE CUENTA = '1.1.04'")).textoNoNulo(),
        QStringLiteral("0077"));
}

// «Cobranzas con Tarjetas de Crédito.» worked with the keyboard alone: the number of instalments and
// Enter (the surcharge and the amount to pay come out, the focus goes on to the card number), Enter
// through the card number, the coupon, the authorisation and the amount to pay to «Aceptar», and
// Enter there accepts.
TEST_F(RecorridoTarjeta, LasCuotasSeAceptanConEnterEnAceptar)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C001"));
    lineaArticulo(1, "1003", 1);
    grabar([&](QWidget *w) {
        auto *d = dynamic_cast<FrmMvVadozaTotales *>(w);
        ASSERT_NE(d, nullptr);
        operador.espera(QStringLiteral("cuotas de la tarjeta"), ventanaDe("FrmCuotas"), [](QWidget *c) {
            auto *frm = static_cast<FrmCuotas *>(c);
            QLineEdit *cuotas = frm->TxtFields[CuotasTarjeta::Cuotas];
            cuotas->setFocus();
            teclear(cuotas, QStringLiteral("3"));
            QTest::keyClick(cuotas, Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), frm->TxtFields[CuotasTarjeta::Socio]);
            for (const char *valor : {"4509123456789012", "0077", "A123"}) {
                teclear(QApplication::focusWidget(), QString::fromLatin1(valor));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
            EXPECT_EQ(QApplication::focusWidget(), frm->TxtFields[CuotasTarjeta::Importe]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), frm->CmdAceptar);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            esperar(20);
            if (frm->isVisible()) {
                ADD_FAILURE() << "Enter en «Aceptar»: «Cobranzas con Tarjetas de Crédito.» sigue abierta";
                frm->CmdAceptar->click();
            }
        });
        pagoConVisa(d);
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F2);
    });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT TJ_Cuotas FROM MV_ASIENTOS WHERE CUENTA = '1.1.04'")).CLng(), 3);
}

// «[ESC] Cancelar» in «Datos Tarjeta», by Esc or by Enter on the focused button: no card payment is
// left behind. The grid and «Faltante» are as before the card was chosen (a cash row given before
// the card stays whole), the quick entry proposes the cash payment again, and the sale paid in cash
// stores no card line and keeps the cash row given first.
struct CancelacionTarjeta {
    const char *nombre;
    bool conEnter;        // Enter on «[ESC] Cancelar», else Esc
    const char *efectivo; // a cash amount given before the card, or none
    bool escEnCuotas;     // «Cobranzas con Tarjetas de Crédito.» left with Esc, else one instalment
};

class CancelarDatosTarjeta : public RecorridoTarjeta,
                             public ::testing::WithParamInterface<CancelacionTarjeta> {};

TEST_P(CancelarDatosTarjeta, NoDejaElPagoConTarjeta)
{
    const CancelacionTarjeta &caso = GetParam();
    f = &abrirVentas();
    elegirTipo(caso.efectivo ? QStringLiteral("Factura Contado") : QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C001"));
    lineaArticulo(1, "1003", 1);
    QStringList antes, despues;
    QString faltanteAntes, faltanteDespues, propuestaAntes, propuesta;
    const auto propuestaDe = [](FrmMvVadozaTotales *d) {
        return d->TxtAux1W->text().trimmed() + u'|' + d->TxtAux2W->text().trimmed();
    };
    const int documentos = valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE")).CLng();
    grabar([&](QWidget *w) {
        auto *d = dynamic_cast<FrmMvVadozaTotales *>(w);
        ASSERT_NE(d, nullptr);
        if (caso.efectivo)
            pagarConMedio(d, QStringLiteral("EF"), QString::fromLatin1(caso.efectivo));
        antes = pagos(d);
        faltanteAntes = d->lblVueltoW->text();
        propuestaAntes = propuestaDe(d);
        if (caso.escEnCuotas)
            cuotasConEsc();
        else
            unaCuota();
        operador.espera(QStringLiteral("datos de tarjeta"), ventanaDe("FrmDatosTarjeta"), [&](QWidget *t) {
            auto *frm = static_cast<FrmDatosTarjeta *>(t);
            teclear(frm->campo(QStringLiteral("SOCIO")), QStringLiteral("4509"));
            if (caso.conEnter) {
                frm->CmdCancelar->setFocus();
                QTest::keyClick(frm->CmdCancelar, Qt::Key_Return);
            } else {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            }
            debeCerrar(frm, caso.conEnter ? "Enter en «[ESC] Cancelar»" : "Esc");
        });
        pagoConVisa(d);
        despues = pagos(d);
        faltanteDespues = d->lblVueltoW->text();
        propuesta = propuestaDe(d);
        if (caso.efectivo) {
            pagarConMedio(d, QStringLiteral("EF"));
            QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F2);
        } else {
            d->TxtAux1W->setFocus();
            pagarEnEfectivo(w);
        }
    });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(despues, antes);
    EXPECT_EQ(faltanteDespues, faltanteAntes);
    if (!caso.efectivo)
        EXPECT_TRUE(propuestaAntes.startsWith(QStringLiteral("EF|"))) << propuestaAntes.toStdString();
    EXPECT_EQ(propuesta, propuestaAntes);
    if (caso.efectivo) {
        // The cash row given first is saved as it was, beside the cash that paid the rest.
        const QString efectivo =
            valor(QStringLiteral("SELECT Codigo FROM MA_CUENTAS WHERE CODIGOOPCIONAL = 'EF'")).textoNoNulo();
        QList<Moneda> importes;
        for (const Fila &fila : filas(QStringLiteral("SELECT CUENTA, IMPORTE FROM MV_ASIENTOS")))
            if (fila.value(QStringLiteral("CUENTA")).textoNoNulo().trimmed() == efectivo.trimmed())
                importes << fila.value(QStringLiteral("IMPORTE")).CCur();
        EXPECT_TRUE(importes.contains(ToziJix2::TextoAImporte(QString::fromLatin1(caso.efectivo))))
            << importes.size();
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE CUENTA = '1.1.04'")).CLng(), 0);
    EXPECT_GT(valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE")).CLng(), documentos);
}

INSTANTIATE_TEST_SUITE_P(
    Recorrido, CancelarDatosTarjeta,
    ::testing::Values(CancelacionTarjeta{"Esc", false, nullptr, false},
                      CancelacionTarjeta{"EnterEnCancelar", true, nullptr, false},
                      CancelacionTarjeta{"EscTrasElEfectivo", false, "1000", false},
                      CancelacionTarjeta{"EscEnCuotasTrasElEfectivo", false, "1000", true}),
    [](const ::testing::TestParamInfo<CancelacionTarjeta> &i) { return std::string(i.param.nombre); });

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
        responderCuotas({QStringLiteral("3"), numero, QStringLiteral("0077"), QStringLiteral("A123")});
        pagarConMedio(d, QStringLiteral("VI"));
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

    numeroNoGuardado(numero);
}

// A card swiped through a reader into «Datos Tarjeta de Crédito» (the Visa in one instalment): the
// standard tracks fill the number, covered, the holder's name into the notes and the holder and expiry
// under the number; the number is never shown in clear. The sale stores the number covered, the
// holder in the notes, and the card pays the invoice's total.
TEST_F(RecorridoTarjeta, LaTarjetaPasadaPorElLectorLlenaLosDatosTarjeta)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C001"));
    lineaArticulo(1, "1003", 1);
    QStringList vistos;
    QString socio, notas, leyenda, pie;
    grabar([&](QWidget *w) {
        auto *d = dynamic_cast<FrmMvVadozaTotales *>(w);
        ASSERT_NE(d, nullptr);
        unaCuota();
        operador.espera(QStringLiteral("datos de tarjeta"), ventanaDe("FrmDatosTarjeta"), [&](QWidget *t) {
            auto *frm = static_cast<FrmDatosTarjeta *>(t);
            auto *caja = static_cast<QLineEdit *>(frm->campo(QStringLiteral("SOCIO")));
            vigilar(caja, vistos);
            caja->setFocus();
            pasarTarjeta();
            socio = caja->text();
            notas = frm->texto(QStringLiteral("OBSERVACIONES"));
            leyenda = frm->LblLectura->text();
            EXPECT_EQ(QApplication::focusWidget(), frm->campo(QStringLiteral("CUPONNRO")));
            for (const char *valor : {"0077", "1", "A123"}) {
                teclear(QApplication::focusWidget(), QString::fromLatin1(valor));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            debeCerrar(frm, "Enter en «Aceptar»");
        });
        pagoConVisa(d);
        pie = Vadoza::totales(*f).LblTotal->text();
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F2);
    });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(socio, QStringLiteral("************5678"));
    EXPECT_EQ(notas, QStringLiteral("PEREZ/JUAN"));
    EXPECT_EQ(leyenda, QStringLiteral("Titular: PEREZ/JUAN   Vence: 12/28"));
    EXPECT_TRUE(vistos.filter(QStringLiteral("45099500")).isEmpty()) << vistos.join(u'\n').toStdString();

    const QList<Fila> tarjeta =
        filas(QStringLiteral("SELECT TJ_NroSocio, TJ_NroCupon, TJ_Autorizo, TJ_Cuotas, "
                             "TJ_Observaciones, IMPORTE FROM MV_ASIENTOS WHERE CUENTA = '1.1.04'"));
    ASSERT_EQ(tarjeta.size(), 1);
    EXPECT_EQ(tarjeta[0].value(QStringLiteral("TJ_NROSOCIO")).textoNoNulo(),
              QStringLiteral("************5678"));
    EXPECT_EQ(tarjeta[0].value(QStringLiteral("TJ_OBSERVACIONES")).textoNoNulo(),
              QStringLiteral("PEREZ/JUAN"));
    EXPECT_EQ(tarjeta[0].value(QStringLiteral("TJ_NROCUPON")).textoNoNulo(), QStringLiteral("0077"));
    EXPECT_EQ(tarjeta[0].value(QStringLiteral("TJ_AUTORIZO")).textoNoNulo(), QStringLiteral("A123"));
    EXPECT_EQ(tarjeta[0].value(QStringLiteral("TJ_CUOTAS")).CLng(), 1);
    const Moneda total = ToziJix2::TextoAImporte(pie);
    ASSERT_GT(total, Moneda());
    EXPECT_EQ(tarjeta[0].value(QStringLiteral("IMPORTE")).CCur(), total) << pie.toStdString();
    numeroNoGuardado(Numero);
}

// The same swipe in «Cobranzas con Tarjetas de Crédito.» (three instalments, 10 % surcharge): into
// «Tarjeta Nº», a box of 20 characters that the reader's keys arrive at one by one, or as the window
// opens, with the focus still in the instalments. The whole track is read, «Tarjeta Nº» shows the
// number covered and the line under it the holder and the expiry, and no box shows the number. The
// card pays the amount with its surcharge; the rows keep the number covered.
class PasadaEnLasCuotas : public RecorridoTarjeta, public ::testing::WithParamInterface<bool> {};

TEST_P(PasadaEnLasCuotas, GuardaElNumeroCubierto)
{
    const bool alAbrir = GetParam();
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C001"));
    lineaArticulo(1, "1003", 1);
    QStringList vistos;
    QString socio, leyenda, aPagar;
    grabar([&](QWidget *w) {
        auto *d = dynamic_cast<FrmMvVadozaTotales *>(w);
        ASSERT_NE(d, nullptr);
        operador.espera(QStringLiteral("cuotas de la tarjeta"), ventanaDe("FrmCuotas"), [&](QWidget *c) {
            auto *frm = static_cast<FrmCuotas *>(c);
            QLineEdit *cuotas = frm->TxtFields[CuotasTarjeta::Cuotas];
            for (int i : {CuotasTarjeta::Cuotas, CuotasTarjeta::Socio, CuotasTarjeta::CuponNro,
                          CuotasTarjeta::Autorizacion, CuotasTarjeta::Importe})
                vigilar(frm->TxtFields[std::size_t(i)], vistos);
            cuotas->setFocus();
            if (alAbrir) {
                pasarTarjeta();
                EXPECT_EQ(QApplication::focusWidget(), cuotas);
            }
            teclear(cuotas, QStringLiteral("3"));
            QTest::keyClick(cuotas, Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), frm->TxtFields[CuotasTarjeta::Socio]);
            if (alAbrir)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            else
                pasarTarjeta();
            socio = frm->TxtFields[CuotasTarjeta::Socio]->text();
            leyenda = frm->LblLectura->text();
            EXPECT_EQ(QApplication::focusWidget(), frm->TxtFields[CuotasTarjeta::CuponNro]);
            for (const char *valor : {"0077", "A123"}) {
                teclear(QApplication::focusWidget(), QString::fromLatin1(valor));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
            aPagar = frm->TxtFields[CuotasTarjeta::Importe]->text();
            frm->CmdAceptar->click();
        });
        pagoConVisa(d);
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F2);
    });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(socio, QStringLiteral("************5678"));
    EXPECT_EQ(leyenda, QStringLiteral("Titular: PEREZ/JUAN   Vence: 12/28"));
    EXPECT_TRUE(vistos.filter(QStringLiteral("45099500")).isEmpty()) << vistos.join(u'\n').toStdString();

    const QList<Fila> tarjeta =
        filas(QStringLiteral("SELECT TJ_NroSocio, TJ_NroCupon, TJ_Autorizo, TJ_Cuotas, IMPORTE FROM "
                             "MV_ASIENTOS WHERE CUENTA = '1.1.04'"));
    ASSERT_EQ(tarjeta.size(), 1);
    EXPECT_EQ(tarjeta[0].value(QStringLiteral("TJ_NROSOCIO")).textoNoNulo(),
              QStringLiteral("************5678"));
    EXPECT_EQ(tarjeta[0].value(QStringLiteral("TJ_NROCUPON")).textoNoNulo(), QStringLiteral("0077"));
    EXPECT_EQ(tarjeta[0].value(QStringLiteral("TJ_AUTORIZO")).textoNoNulo(), QStringLiteral("A123"));
    EXPECT_EQ(tarjeta[0].value(QStringLiteral("TJ_CUOTAS")).CLng(), 3);
    const Moneda importe = ToziJix2::TextoAImporte(aPagar);
    ASSERT_GT(importe, Moneda());
    EXPECT_EQ(tarjeta[0].value(QStringLiteral("IMPORTE")).CCur(), importe) << aPagar.toStdString();
    numeroNoGuardado(Numero);
}

INSTANTIATE_TEST_SUITE_P(Recorrido, PasadaEnLasCuotas, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &i) {
                             return i.param ? std::string("AlAbrirLaVentana") : std::string("EnElNumero");
                         });

// Three instalments of the demo's Visa (10 % surcharge). Enter on the empty number of instalments
// warns once (but for the window's first key, the clerk's Enter for the totals' amount); the surcharge
// accepted with the totals dialog joins the document as its «Recargo» line, and the totals shown follow it:
// the dialog's «Totales» tab and the form's footer say the amount to pay, the one the card is charged.
TEST_F(RecorridoTarjeta, ElRecargoDeLasCuotasSumaALosTotalesMostrados)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(ClienteConsumidorFinal);
    lineaArticulo(1, "1002", 1);
    QString aPagar, totalDialogo, pie;
    grabar([&](QWidget *w) {
        auto *d = dynamic_cast<FrmMvVadozaTotales *>(w);
        ASSERT_NE(d, nullptr);
        operador.espera(QStringLiteral("cuotas de la tarjeta"), ventanaDe("FrmCuotas"), [&](QWidget *c) {
            auto *frm = static_cast<FrmCuotas *>(c);
            QLineEdit *cuotas = frm->TxtFields[CuotasTarjeta::Cuotas];
            operador.espera(QStringLiteral("cuotas vacías"), mensajeCon(CuotasTarjeta::MensajeMayorACero),
                            pulsar(Qt::Key_Return));
            cuotas->setFocus();
            QTest::keyClick(cuotas, Qt::Key_Return);
            QTest::keyClick(cuotas, Qt::Key_Return);
            esperar(50);
            cuotas->setFocus();
            teclear(cuotas, QStringLiteral("3"));
            QTest::keyClick(cuotas, Qt::Key_Return);
            aPagar = frm->TxtFields[CuotasTarjeta::Importe]->text();
            frm->CmdAceptar->click();
        });
        pagoConVisa(d);
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F2);
        // Accepted and hidden; the save has not gone on yet.
        for (QLineEdit *e : d->txtfields)
            if (e && e->property("DataField").toString().compare(u"Total", Qt::CaseInsensitive) == 0)
                totalDialogo = e->text();
        pie = Vadoza::totales(*f).LblTotal->text();
    });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(operador.mensajes().filter(CuotasTarjeta::MensajeMayorACero).size(), 1)
        << operador.mensajes().join(u'\n').toStdString();
    const Moneda importe = ToziJix2::TextoAImporte(aPagar);
    ASSERT_GT(importe, Moneda());
    EXPECT_EQ(ToziJix2::TextoAImporte(totalDialogo), importe) << totalDialogo.toStdString();
    EXPECT_EQ(ToziJix2::TextoAImporte(pie), importe) << pie.toStdString();
    EXPECT_EQ(this->importe(QStringLiteral("SELECT IMPORTE FROM MV_ASIENTOS WHERE CUENTA = '1.1.04'")),
              importe);
}

} // namespace
