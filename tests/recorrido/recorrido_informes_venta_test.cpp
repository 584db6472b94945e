// The sales form's reports and the distribution centre's order pick in the program, on the demo
// company of the engine of the run: «Abrir Cajon» (Ctrl+J) prints AC80MM on the receipt printer and
// logs the opening; «Notas de Pedido» (F9) of the distribution centre asks the order filter and picks
// the order typed there; a sale in instalments on the credit-application card account shows
// «Solicitud_credito»; the perception codes show only for a company that is a perception agent.
#include "document/grilla/columnas_grilla.h"
#include "platform/tozijix2.h"
#include "recorrido/impresora_pdf.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmfiltroocpend.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_menu.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "sales/formulario/frmmvvadozatotales.h"
#include "support/pdf_prueba.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace recorrido;

// Where the operator's keys go: the control with the focus, or the form.
QWidget *enfocado(QWidget *ventana)
{
    return QApplication::focusWidget() ? QApplication::focusWidget() : ventana;
}

// The report folder of the test with the program's templates, and the printer writing PDF files.
class RecorridoCajon : public VentasEnDemo {
protected:
    void SetUp() override
    {
        VentasEnDemo::SetUp();
        ASSERT_TRUE(informes.isValid() && impresora.valida());
        ASSERT_TRUE(QFile::copy(QStringLiteral(KD_CARPETA_FORMULARIOS "/apertura_cajon.json"),
                                QDir(informes.path()).filePath(QStringLiteral("AC80MM.rpt"))));
    }
    QTemporaryDir informes;
    ImpresoraPdf impresora;
};

TEST_F(RecorridoCajon, CtrlJImprimeLaAperturaYLaRegistra)
{
    f = &abrirVentas();
    ToziJix2::FijarCarpetaInformes(informes.path());
    QAction *cajon = Vadoza::menus(*f).menus->item(QStringLiteral("MnuComprobante6"));
    ASSERT_NE(cajon, nullptr);
    ASSERT_TRUE(cajon->isEnabled());
    operador.ejecuta([&] { QTest::keyClick(enfocado(ventana.get()), Qt::Key_J, Qt::ControlModifier); });
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    ASSERT_EQ(impresora.trabajos.size(), 1);
    EXPECT_TRUE(PdfPrueba::texto(impresora.trabajos.first()).contains(QStringLiteral("APERTURA DE CAJON")))
        << PdfPrueba::texto(impresora.trabajos.first()).toStdString();
    const QList<Fila> log =
        filas(QStringLiteral("SELECT Tipo_accion FROM V_MV_CPTEACCIONES WHERE TC = 'APMC'"));
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log.first().value(QStringLiteral("TIPO_ACCION")).textoNoNulo().trimmed(), QStringLiteral("A"));
}

// Two pending order notes of the distribution centre; the filter picks the second.
class RecorridoPedidosCD : public VentasEnDemo {
protected:
    void llenarBase(ADODB::Connection &cn) override
    {
        VentasEnDemo::llenarBase(cn);
        // The distribution centre's account, which its orders are written to.
        cn.Execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, PoliticaNegocio) "
                                  "VALUES ('DATOS', 'CuentaCtroDist', 'C002', 0)"));
        const QString disco = QStringLiteral("1003").rightJustified(25, u' ');
        for (const char *n : {"5", "6"}) {
            const QString numero = QStringLiteral("0000000") + QLatin1String(n);
            const QString id = QStringLiteral("0001") + numero + u'X';
            cn.Execute(
                QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, "
                               "LETRA, FECHA, CUENTA, NOMBRE, IMPORTE, IMPORTE_S_IVA, FINALIZADA, "
                               "ANULADA, BLOQUEADA, MONEDA) VALUES ('NP', ?, 0, '0001', ?, 'X', "
                               "'2024-03-01 10:00:00', 'C002', 'FERRETERIA SAN MARTIN', 2, 2, 0, 0, 0, "
                               "'1')"),
                {Valor(id), Valor(numero)});
            cn.Execute(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, "
                                      "IDARTICULO, DESCRIPCION, Cantidad, IdUnidad, Importe, Importe_S_IVA, "
                                      "SECUENCIA, IdDeposito) VALUES ('NP', ?, 0, ?, 'Disco', ?, 'UN', 1, 1, "
                                      "1, '   1')"),
                       {Valor(id), Valor(disco), Valor(QString::fromLatin1(n).toInt())});
        }
    }
};

TEST_F(RecorridoPedidosCD, F9PideElFiltroYTomaElPedidoElegido)
{
    f = &abrirVentas(QStringLiteral("@ParametroAdicional=SoloNotasPedidoCD;"));
    QStringList vistos;
    operador.espera(QStringLiteral("filtro de pedidos"), ventanaDe("FrmFiltroOCPend"), [](QWidget *w) {
        auto *d = static_cast<FrmFiltroOCPend *>(w);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Ingrese el pedido buscado"));
        EXPECT_FALSE(d->TxtFields[3]->isVisible());
        for (auto [i, texto] : {std::pair{0, "1"}, std::pair{1, "6"}}) {
            d->TxtFields[std::size_t(i)]->setFocus();
            teclear(d->TxtFields[std::size_t(i)], QString::fromLatin1(texto));
            QTest::keyClick(d->TxtFields[std::size_t(i)], Qt::Key_Return);
        }
        EXPECT_EQ(d->TxtFields[1]->text(), QStringLiteral("00000006"));
        teclear(d->TxtFields[2], QStringLiteral("X"));
        d->cmdOK->click();
    });
    operador.espera(QStringLiteral("consulta de notas de pedido"), ventanaDe("FrmConsComprobantes"),
                    elegirDeLaConsulta(vistos));
    // The order's account validated after the pick asks for the business unit the order goes to:
    // the operator leaves it for later.
    operador.espera(QStringLiteral("unidad de negocio destino"), ventanaDe("Lib_FrmCons3"), [](QWidget *w) {
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
    });
    operador.ejecuta([&] { QTest::keyClick(enfocado(ventana.get()), Qt::Key_F9); });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(vistos, QStringList{QStringLiteral("000100000006X")});
    const GrillaFlex &g = Vadoza::lineas(*f).area.MSFlexGrid2;
    ASSERT_GE(g.Rows(), 2);
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Codigo).trimmed(), QStringLiteral("1003"));
}

// A sale paid on the card account the company names for credit applications ("CtaSolicitudCredito"),
// in three instalments with the demo's surcharge plan: the application is registered and its report shown.
class RecorridoSolicitudCredito : public VentasEnDemo {
protected:
    void llenarBase(ADODB::Connection &cn) override
    {
        VentasEnDemo::llenarBase(cn);
        cn.Execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, PoliticaNegocio) "
                                  "VALUES ('DATOS', 'CtaSolicitudCredito', '1.1.04', 0)"));
        // The book of the instalment vouchers ("SC").
        cn.Execute(
            QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, SISTEMA, LETRAS, "
                           "ModificaNumeracion, X_SUC_DEFAULT, X_ULTIMO_NRO, X_NRO_DESDE, X_NRO_HASTA) "
                           "VALUES ('SC', 1, 'Solicitud de Credito', 'Contable', 'X', 'NO', 1, 1, 1, "
                           "99999999)"));
    }
    void SetUp() override
    {
        VentasEnDemo::SetUp();
        ASSERT_TRUE(informes.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral(KD_CARPETA_FORMULARIOS "/solicitud_credito.json"),
                                QDir(informes.path()).filePath(QStringLiteral("Solicitud_credito.rpt"))));
        salida = std::make_shared<VistasPrevias>();
        m_anterior = Reportes::fijarSalida(salida);
    }
    void TearDown() override
    {
        Reportes::fijarSalida(std::move(m_anterior));
        VentasEnDemo::TearDown();
    }
    QTemporaryDir informes;
    std::shared_ptr<VistasPrevias> salida;
    std::shared_ptr<Reportes::SalidaReporte> m_anterior;
};

TEST_F(RecorridoSolicitudCredito, LaVentaEnCuotasMuestraLaSolicitud)
{
    f = &abrirVentas();
    ToziJix2::FijarCarpetaInformes(informes.path());
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(QStringLiteral("C001"));
    lineaArticulo(1, "1003", 1);
    grabar([&](QWidget *w) {
        auto *d = dynamic_cast<FrmMvVadozaTotales *>(w);
        ASSERT_NE(d, nullptr);
        responderCuotas({QStringLiteral("3"), {}, {}, {}});
        pagarConMedio(d, QStringLiteral("VI"));
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F2);
    });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    const QList<Fila> factura =
        filas(QStringLiteral("SELECT IDCOMPROBANTE, ADICIONALDMD FROM V_MV_CPTE WHERE TC = 'FC'"));
    ASSERT_EQ(factura.size(), 1);
    EXPECT_EQ(factura.first().value(QStringLiteral("ADICIONALDMD")).textoNoNulo().trimmed(),
              QStringLiteral("3"));
    bool solicitud = false;
    for (const QStringList &v : salida->vistas)
        solicitud = solicitud || (v.contains(QStringLiteral("SOLICITUD DE CREDITO")) &&
                                  v.join(u' ').contains(QStringLiteral("Cantidad de cuotas: 3")));
    EXPECT_TRUE(solicitud) << salida->vistas.size();
}

// The perception codes and their captions by the company's agent setting.
class RecorridoPercepciones : public VentasEnDemo,
                              public ::testing::WithParamInterface<std::pair<const char *, bool>> {
protected:
    void llenarBase(ADODB::Connection &cn) override
    {
        VentasEnDemo::llenarBase(cn);
        cn.Execute(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'AGENTEDERETENCION'"));
        cn.Execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, PoliticaNegocio) "
                                  "VALUES ('DATOS', 'AGENTEDERETENCION', ?, 0)"),
                   {Valor(QString::fromLatin1(GetParam().first))});
    }
};

TEST_P(RecorridoPercepciones, LasCajasDePercepcionSiguenAlAgente)
{
    f = &abrirVentas();
    const bool agente = GetParam().second;
    for (const char *dataField : {"RETIVA_IDRETENCION", "RETIBR_IDRETENCION"}) {
        QLineEdit *caja = campo(dataField);
        ASSERT_NE(caja, nullptr);
        EXPECT_EQ(caja->isVisible(), agente) << dataField;
    }
    for (const char *caption : {"Perc.IVA:", "Perc.IIBB:"}) {
        bool visto = false;
        for (QLabel *l : ventana->findChildren<QLabel *>())
            if (l->text() == QLatin1String(caption))
                visto = visto || l->isVisible();
        EXPECT_EQ(visto, agente) << caption;
    }
}

INSTANTIATE_TEST_SUITE_P(Agente, RecorridoPercepciones,
                         ::testing::Values(std::pair{"SI", true}, std::pair{"NO", false}));

} // namespace
