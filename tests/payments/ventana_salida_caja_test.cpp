// The cash movement window offscreen, on this run's database: its start values, the business units
// and the number they propose, the keys of its boxes, the keypad, the save command with its
// renumbering, prints and notice, the reconciliation refusal and the control state kept between
// openings.
#include "payments/frmsalidacaja.h"

#include "controls/busquedacodigo.h"
#include "db/modglobal_sesion.h"
#include "output/reports/asientos_comprobante.h"
#include "payments/uctecladonum.h"
#include "startup/ajustes_prueba.h"
#include "support/dialogos_prueba.h"
#include "support/fecha_servidor_prueba.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class VentanaSalidaCaja : public prueba::ConAjustes {
protected:
    void SetUp() override
    {
        ConAjustes::SetUp();
        servidor = std::make_unique<prueba::FechaServidorDePrueba>(
            *base, QDateTime(QDate(2025, 3, 15), QTime(9, 0)));
        ModGlobal::gUsuarioLogeado = QStringLiteral("CAJERO");
        ModGlobal::gCaja = QStringLiteral("1");
        fila(QStringLiteral("FECHAOPERDESDE"), QStringLiteral("'01/01/2000'"));
        fila(QStringLiteral("FECHAOPERHASTA"), QStringLiteral("'31/12/2099'"));
        fila(QStringLiteral("TPV_TCEGRESO"), QStringLiteral("'EC'"));
        fila(QStringLiteral("TPV_CUENTAEGRESO"), QStringLiteral("'5.1.01'"));
        for (const char *s : {
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, MEDIODEPAGO, TITULO, CAJAYBANCO) VALUES "
                 "('1.1.01', "
                 "'CAJA', 'EF', 0, 1)",
                 "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TITULO, CAJAYBANCO) VALUES ('5.1.01', "
                 "'GASTOS', 0, 1)",
                 "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, SISTEMA, LETRAS, X_SUC_DEFAULT, "
                 "X_ULTIMO_NRO, X_NRO_HASTA) VALUES ('EC', 1, 'EGRESO DE CAJA', 'VADOZA', 'X', 2, 15, "
                 "99999999)",
                 "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, SISTEMA, LETRAS, UNEGOCIO, "
                 "X_SUC_DEFAULT, "
                 "X_ULTIMO_NRO, X_NRO_HASTA, MODIFICANUMERACION) VALUES ('EC', 2, 'EGRESO DE CAJA', "
                 "'VADOZA', 'X', "
                 "'  A1', 7, 40, 99999999, 'SI')",
                 "INSERT INTO V_TA_UNIDADNEGOCIO (CODIGO, DESCRIPCION) VALUES ('   1', 'CENTRAL'), ('A1', "
                 "'ANEXO')",
                 "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, UNEGOCIO) VALUES ('CAJERO', 'VADOZA', '   1')",
             })
            ejecutar(*db, QString::fromLatin1(s));
        anterior = ast::fijarImprimeAsiento([this](const QString &TC, const QString &Suc, const QString &Nro,
                                                   const QString &Letra, const QString &, const QString &,
                                                   const Valor &, bool, bool Pantalla, bool Mm80) {
            impresiones << QStringLiteral("%1 %2%3%4 %5 %6")
                               .arg(TC, Suc, Nro, Letra,
                                    Pantalla ? QStringLiteral("pantalla") : QStringLiteral("impresora"),
                                    Mm80 ? QStringLiteral("80mm") : QStringLiteral("A4"));
        });
    }
    void TearDown() override
    {
        ast::fijarImprimeAsiento(anterior);
        servidor.reset();
        ConAjustes::TearDown();
    }
    // The window loaded and shown, as the sales form's menu opens it.
    std::unique_ptr<FrmSalidaCaja> abrir(const QString &tc = QString(),
                                         const QString &cuenta = QStringLiteral("1.1.01"))
    {
        auto w = std::make_unique<FrmSalidaCaja>();
        w->setProperty("TC_DEFAULT", tc);
        w->setProperty("CUENTA_DEFAULT", cuenta);
        w->setProperty("Importe", QStringLiteral("999"));
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
    }
    QString numero(FrmSalidaCaja &w)
    {
        return w.texto(QStringLiteral("SUCURSAL")) + w.texto(QStringLiteral("NUMERO")) +
               w.texto(QStringLiteral("LETRA"));
    }
    int lineas() { return int(filas(QStringLiteral("SELECT ID FROM MV_ASIENTOS")).size()); }

    std::unique_ptr<prueba::FechaServidorDePrueba> servidor;
    ast::RutinaImprimeAsiento anterior;
    QStringList impresiones;
};

TEST_F(VentanaSalidaCaja, ValoresIniciales)
{
    DialogosDePrueba dialogos;
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Movimientos de Caja"));
    EXPECT_EQ(w->texto(QStringLiteral("TC")), QStringLiteral("EC"));
    EXPECT_EQ(w->lblTC->text(), QStringLiteral("...")); // until the type is checked
    EXPECT_EQ(w->texto(QStringLiteral("Cuenta")), QStringLiteral("1.1.01"));
    EXPECT_EQ(w->lblcuenta->text(), QStringLiteral("CAJA"));
    EXPECT_EQ(w->texto(QStringLiteral("CuentaContra")), QStringLiteral("5.1.01"));
    EXPECT_EQ(w->texto(QStringLiteral("Fecha")), QStringLiteral("15/03/2025"));
    EXPECT_EQ(w->texto(QStringLiteral("Importe")), QString());
    EXPECT_EQ(w->texto(QStringLiteral("Observaciones")), QStringLiteral("Egreso de caja"));
    EXPECT_EQ(w->CmbTipo->currentText(), QStringLiteral("Egresos"));
    // The user's unit first, then the "A" units; the first one's book proposes the number.
    ASSERT_EQ(w->cboUNegocio->count(), 2);
    EXPECT_EQ(w->cboUNegocio->currentText(), QStringLiteral("   1 CENTRAL"));
    EXPECT_EQ(numero(*w), QStringLiteral("000200000015X"));
    EXPECT_FALSE(w->campo(QStringLiteral("NUMERO"))->isEnabled());
    // The date was confirmed at the load: the focus moved on to the amount.
    EXPECT_EQ(QApplication::focusWidget(), w->campo(QStringLiteral("Importe")));
    EXPECT_TRUE(dialogos->vistos().isEmpty());

    // Another unit: its book's number replaces what was typed, and its boxes may be changed.
    w->campo(QStringLiteral("NUMERO"))->setText(QStringLiteral("00000099"));
    w->cboUNegocio->setCurrentIndex(1);
    emit w->cboUNegocio->activated(1);
    EXPECT_EQ(numero(*w), QStringLiteral("000700000040X"));
    EXPECT_TRUE(w->campo(QStringLiteral("NUMERO"))->isEnabled());
}

TEST_F(VentanaSalidaCaja, SinTipoConfiguradoQuedaUnBlanco)
{
    ejecutar(*db, QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'TPV_TCEGRESO'"));
    DialogosDePrueba dialogos;
    auto w = abrir();
    EXPECT_EQ(w->texto(QStringLiteral("TC")), QStringLiteral(" "));
    dialogos->responder(vbOK);
    w->CampoValida(w->campo(QStringLiteral("TC")));
    EXPECT_TRUE(w->hayError());
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Debe ingresar un tipo de comprobante"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("KD - Aviso al Usuario"));
}

TEST_F(VentanaSalidaCaja, TeclasYTeclado)
{
    DialogosDePrueba dialogos;
    auto w = abrir();
    QLineEdit *importe = w->campo(QStringLiteral("Importe"));
    // F5 where there is no lookup confirms as Enter does.
    importe->setFocus();
    importe->setText(QStringLiteral("12"));
    QTest::keyClick(importe, Qt::Key_F5);
    EXPECT_NE(QApplication::focusWidget(), importe);
    EXPECT_TRUE(importe->text().startsWith(QStringLiteral("12")));
    // An amount with letters is refused and keeps the focus.
    importe->setFocus();
    importe->setText(QStringLiteral("12x"));
    dialogos->responder(vbOK);
    QTest::keyClick(importe, Qt::Key_Return);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Debe ingresar un valor numerico"));
    EXPECT_EQ(QApplication::focusWidget(), importe);
    // Enter in the concept starts a new line; the focus stays.
    w->Observaciones->setFocus();
    w->Observaciones->moveCursor(QTextCursor::End);
    QTest::keyClick(w->Observaciones, Qt::Key_Return);
    QTest::keyClicks(w->Observaciones, QStringLiteral("vale"));
    EXPECT_EQ(w->Observaciones->toPlainText(), QStringLiteral("Egreso de caja\nvale"));
    EXPECT_EQ(QApplication::focusWidget(), w->Observaciones);
    // The keypad writes into the box that last had the focus, even after a button took it.
    importe->setFocus();
    w->CmdConsultarDatos->setFocus();
    emit w->UCTecladoNum1->ValorTecleado(QStringLiteral("45"));
    EXPECT_EQ(importe->text(), QStringLiteral("45"));
    // Its enter moves on to the next control.
    importe->setFocus();
    emit w->UCTecladoNum1->Avanzar();
    EXPECT_NE(QApplication::focusWidget(), importe);
    // A code picked in the search box goes into the box, which is confirmed (its description shown).
    QLineEdit *contra = w->campo(QStringLiteral("CuentaContra"));
    contra->setFocus();
    w->BusquedaCodigo1->Codigo = QStringLiteral(" 5.1.01 ");
    emit w->BusquedaCodigo1->CodigoElegido();
    EXPECT_EQ(contra->text(), QStringLiteral("5.1.01"));
    EXPECT_EQ(w->lblCuentaContra->text(), QStringLiteral("GASTOS"));
    EXPECT_NE(QApplication::focusWidget(), contra);
    // While the search list shows, F2 and Esc do nothing.
    w->BusquedaCodigo1->show();
    QTest::keyClick(importe, Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    w->BusquedaCodigo1->hide();
    QTest::keyClick(importe, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(VentanaSalidaCaja, GuardarRenumeraImprimeYPreparaElSiguiente)
{
    ejecutar(*db,
             QStringLiteral(
                 "UPDATE V_TA_CPTE SET MODIFICANUMERACION = 'SI', X_ULTIMO_NRO = 16 WHERE TALONARIO = 1"));
    // Another program linked voucher 15 first, under its unique key.
    ejecutar(*db,
             QStringLiteral(
                 "CREATE UNIQUE INDEX UX_PRUEBA_ORIGEN ON MV_APLICACION (TCO_ORIGEN, IDCOMPROBANTE_ORIGEN)"));
    ejecutar(*db,
             QStringLiteral("INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) "
                            "VALUES ('VJ', '000100000001X', 'EC', '000200000015X')"));
    DialogosDePrueba dialogos;
    auto w = abrir(QStringLiteral("EC"));
    w->setProperty("Recepcion", QStringLiteral("000100000001X"));
    w->ChkImprimir->setChecked(true);
    w->ChkImprimirComandera->setChecked(true);
    w->campo(QStringLiteral("NUMERO"))->setText(QStringLiteral("15"));
    w->campo(QStringLiteral("Importe"))->setText(QStringLiteral("100"));
    w->setProperty("Aceptar", true);
    dialogos->responder(vbOK);                        // "El numero asignado es: "
    dialogos->alMostrar([](QWidget *) { return 0; }); // "Grabado correctamente"
    w->EjecutaComando(QStringLiteral("grabar"));
    EXPECT_FALSE(w->property("Aceptar").toBool());
    ASSERT_EQ(dialogos->vistos().size(), 2);
    EXPECT_EQ(dialogos->vistos()[0].texto, QStringLiteral("El numero asignado es: 0002 00000016X"));
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("Aviso al Operador"));
    EXPECT_EQ(dialogos->vistos()[1].nombreFormulario, QStringLiteral("FrmMsgBox"));
    EXPECT_EQ(impresiones, (QStringList{QStringLiteral("EC 000200000016X impresora A4"),
                                        QStringLiteral("EC 000200000016X impresora 80mm")}));
    EXPECT_EQ(lineas(), 2);
    // Ready for the next one.
    EXPECT_EQ(w->texto(QStringLiteral("Importe")), QString());
    EXPECT_EQ(w->texto(QStringLiteral("Observaciones")), QStringLiteral("Egreso de caja"));
    EXPECT_EQ(numero(*w), QStringLiteral("000200000017X"));
    EXPECT_EQ(QApplication::focusWidget(), w->campo(QStringLiteral("Importe")));
}

TEST_F(VentanaSalidaCaja, NingunaImpresionYConciliacionFinalizada)
{
    ejecutar(*db,
             QStringLiteral("INSERT INTO VT_CUENTAS_CONC (CUENTA, FECHAD, FECHAH, IDCONCILIACION) VALUES "
                            "('1.1.01', '2025-03-01', '2025-03-15', 3)"));
    DialogosDePrueba dialogos;
    auto w = abrir(QStringLiteral("EC"));
    w->ChkImprimir->setChecked(false);
    w->ChkImprimirComandera->setChecked(false);
    w->campo(QStringLiteral("Importe"))->setText(QStringLiteral("100"));
    dialogos->responder(vbOK);
    w->EjecutaComando(QStringLiteral("GRABAR"));
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_TRUE(dialogos->vistos()[0].texto.contains(QStringLiteral("1.1.01")));
    EXPECT_EQ(lineas(), 0);
    EXPECT_EQ(w->texto(QStringLiteral("Importe")), QStringLiteral("100,00")); // kept for another try
    // The day after the reconciliation it is stored, and nothing is printed.
    w->campo(QStringLiteral("Fecha"))->setText(QStringLiteral("16/03/2025"));
    dialogos->alMostrar([](QWidget *) { return 0; });
    w->EjecutaComando(QStringLiteral("GRABAR"));
    EXPECT_EQ(lineas(), 2);
    EXPECT_TRUE(impresiones.isEmpty());
}

TEST_F(VentanaSalidaCaja, UnaLecturaQueFallaSeMuestraUnaVezYNoGraba)
{
    DialogosDePrueba dialogos;
    auto w = abrir(QStringLiteral("EC"));
    w->campo(QStringLiteral("Importe"))->setText(QStringLiteral("100"));
    // The book's table is gone once the window is open: the check of its type cannot read it.
    // The types' lookup view goes first: it reads the table.
    ejecutar(*db, QStringLiteral("DROP VIEW IF EXISTS VT_TA_CPTE"));
    ejecutar(*db, QStringLiteral("DROP TABLE V_TA_CPTE"));
    dialogos->responder(vbOK);
    w->EjecutaComando(QStringLiteral("GRABAR"));
    ASSERT_EQ(dialogos->vistos().size(), 1);
    EXPECT_EQ(dialogos->vistos()[0].icono, vbCritical);
    EXPECT_TRUE(dialogos->vistos()[0].texto.startsWith(QStringLiteral("Ha ocurrido el Siguiente Error")));
    EXPECT_TRUE(dialogos->vistos()[0].texto.contains(QStringLiteral("V_TA_CPTE"), Qt::CaseInsensitive))
        << dialogos->vistos()[0].texto.toStdString();
    EXPECT_EQ(lineas(), 0);
    EXPECT_EQ(w->texto(QStringLiteral("Importe")), QStringLiteral("100")); // kept for another try
}

TEST_F(VentanaSalidaCaja, LasOpcionesDeImpresionVuelvenEnLaSiguienteApertura)
{
    DialogosDePrueba dialogos;
    {
        auto w = abrir();
        w->OptPantalla->setChecked(true);
        w->ChkImprimirComandera->setChecked(true);
        w->ChkImprimir->setFocus();
        w->ChkImprimir->setChecked(true);
        w->campo(QStringLiteral("Importe"))->setFocus(); // "Hoja A4/Carta" loses the focus
        EXPECT_EQ(filas(QStringLiteral(
                            "SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'CUVX_IMPRIMIRSALIDACAJA'"))
                      .value(0)
                      .value(QStringLiteral("VALOR"))
                      .textoNoNulo(),
                  QStringLiteral("1"));
    }
    auto w = abrir();
    EXPECT_TRUE(w->OptPantalla->isChecked());
    EXPECT_TRUE(w->ChkImprimirComandera->isChecked());
    EXPECT_TRUE(w->ChkImprimir->isChecked());
}

} // namespace
