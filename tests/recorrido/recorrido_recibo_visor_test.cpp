// A cash sale's receipt: shown again from the viewer (the type CBCT listed with F9, the receipt
// picked and «&Ver / Imprimir» pressed, the report window's texts kept) it shows the invoice it pays,
// its payment means and its totals; printed with «Imprimir Recibo» ticked for an invoice in dollars
// paid in pesos, every figure is in pesos, so that nothing is left on account.
#include "output/reports/salida_reporte_ui.h"
#include "platform/tozijix2.h"
#include "recorrido/agencia_recorrido.h"
#include "recorrido/impresora_pdf.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "support/pdf_prueba.h"
#include "util/formato.h"
#include "util/listview_reporte.h"
#include "util/modelo_listview.h"
#include "viewer/frmfcrmpendientes.h"
#include "viewer/visor_filas.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace recorrido;

class RecorridoReciboVisor : public ConAgencia<VentasEnDemo> {
protected:
    // The export invoices and their receipts (letter E) print at once on the test's printer.
    void llenarBase(ADODB::Connection &cn) override
    {
        ConAgencia<VentasEnDemo>::llenarBase(cn);
        for (const char *tc : {"FC", "CBCT"})
            cn.Execute(QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, USUARIO, impresora, "
                                      "CantCopias, CantLineas, DestinoDefault) VALUES (?, 'E', NULL, "
                                      "'Mostrador|LPT1', 1, 0, 'Impresora')"),
                       {Valor(QString::fromLatin1(tc))});
    }
    void SetUp() override
    {
        ConAgencia<VentasEnDemo>::SetUp();
        ASSERT_TRUE(informes.isValid() && impresora.valida());
        for (const auto &[origen, nombre] :
             {std::pair{KD_FORMULARIO_COMPROBANTE, "FC.RPT"}, std::pair{KD_FORMULARIO_RECIBO, "CBCT.RPT"}})
            ASSERT_TRUE(QFile::copy(QString::fromUtf8(origen),
                                    QDir(informes.path()).filePath(QString::fromLatin1(nombre))));
        for (const char *logo : {"AFIP.PNG", "ARCA.PNG"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(KD_CARPETA_FORMULARIOS "/%1").arg(QLatin1String(logo)),
                                    QDir(informes.path()).filePath(QLatin1String(logo))));
    }
    void TearDown() override
    {
        if (pantallas)
            Reportes::fijarSalida(anterior);
        ToziJix2::FijarCarpetaInformes({});
        ConAgencia<VentasEnDemo>::TearDown();
    }

    // The customer's only cash receipt: its identifier.
    QString recibo(const QString &cliente)
    {
        const auto r =
            filas(QStringLiteral("SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE TC = 'CBCT' AND CUENTA = '%1'")
                      .arg(cliente));
        EXPECT_EQ(r.size(), 1);
        return r.isEmpty() ? QString() : r[0][QStringLiteral("IDCOMPROBANTE")].textoNoNulo().trimmed();
    }

    // In the viewer: type CBCT, F9, the receipt's row clicked and «&Ver / Imprimir»; the text of what
    // the report window showed.
    QString verEnElVisor(const QString &id)
    {
        f = nullptr;
        auto *visor = dynamic_cast<FrmFCRmPendientes *>(&abrirVisor());
        EXPECT_NE(visor, nullptr);
        if (!visor)
            return {};
        ToziJix2::FijarCarpetaInformes(informes.path());
        pantallas = std::make_shared<VistasPrevias>();
        anterior = Reportes::fijarSalida(pantallas);
        QTest::mouseClick(visor->OptTipo[4], Qt::LeftButton);
        QLineEdit *tipo = visor->txtfields[11];
        tipo->setFocus();
        QTest::keyClicks(tipo, QStringLiteral("CBCT"));
        operador.ejecuta([&] { QTest::keyClick(tipo, Qt::Key_F9); });
        const ModeloListView *m = visor->modeloLista;
        int fila = -1;
        for (int r = 0; m && r < m->CantidadFilas() && fila < 0; ++r)
            if (m->texto(r, Visor::ColNroCpte).trimmed() == id)
                fila = r;
        EXPECT_GE(fila, 0) << id.toStdString();
        if (fila < 0)
            return {};
        QAbstractItemView *lista = visor->ListView1;
        const QRect celda = lista->visualRect(lista->model()->index(fila, 1));
        operador.ejecuta(
            [&] { QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, celda.center()); });
        operador.ejecuta([&] { QTest::mouseClick(visor->CmdVer, Qt::LeftButton); });
        EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
        EXPECT_EQ(pantallas->vistas.size(), 1);
        return pantallas->vistas.isEmpty() ? QString() : pantallas->vistas.last().join(u'\n');
    }

    // The amount a footer line of the receipt prints after its caption.
    static QString cifra(const QString &texto, const QString &rotulo)
    {
        const QRegularExpressionMatch m = QRegularExpression(QRegularExpression::escape(rotulo) +
                                                             QStringLiteral("\\s*(-?[0-9.]+,[0-9]{2})"))
                                              .match(texto);
        return m.hasMatch() ? m.captured(1) : QString();
    }

    QTemporaryDir informes;
    ImpresoraPdf impresora;                   // the PDF of each print job, in order
    std::shared_ptr<VistasPrevias> pantallas; // the report window's, once the viewer shows a document
    std::shared_ptr<Reportes::SalidaReporte> anterior;
};

// The reprint holds what the receipt printed when it was recorded: the invoice it pays, the cash and
// the totals.
TEST_F(RecorridoReciboVisor, ElReciboVistoDesdeElVisorMuestraLoQueContiene)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("Factura"));
    elegirCliente(ClienteConsumidorFinal);
    lineaArticulo(1, "1006", 2); // 2 x 4.500 + 21 %
    grabar(pagarEnEfectivo);
    ASSERT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();

    const QString t = verEnElVisor(recibo(ClienteConsumidorFinal));
    SCOPED_TRACE(t.toStdString());
    EXPECT_TRUE(t.contains(QStringLiteral("RECIBO")));
    EXPECT_TRUE(t.contains(QStringLiteral("FC 0001-00000001 B")));
    EXPECT_TRUE(t.contains(QStringLiteral("CAJA")));
    EXPECT_EQ(cifra(t, QStringLiteral("Total comprobantes:")).toStdString(), "10.890,00");
    EXPECT_EQ(cifra(t, QStringLiteral("Total medios de pago:")).toStdString(), "10.890,00");
    EXPECT_EQ(cifra(t, QStringLiteral("A cuenta:")).toStdString(), "0,00");
    EXPECT_TRUE(t.contains(QStringLiteral("Son: Diez Mil Ochocientos Noventa Pesos")));
}

// An «E-Factura» in dollars paid in pesos, printed with its receipt: the invoice's amount, what the
// receipt applies to it and the payments are all in pesos at the invoice's rate, and the receipt
// leaves nothing on account.
TEST_F(RecorridoReciboVisor, ElReciboDeUnaFacturaEnDolaresDaCadaCifraEnPesos)
{
    f = &abrirVentas();
    ToziJix2::FijarCarpetaInformes(informes.path());
    elegirTipo(QStringLiteral("E-Factura"));
    elegirCliente(QStringLiteral("C006"));
    QComboBox *monedas = Vadoza::ventana(*f).findChild<QComboBox *>(QStringLiteral("CmbMoneda"));
    ASSERT_NE(monedas, nullptr);
    const int dolares = monedas->findText(QStringLiteral("DOLARES"));
    ASSERT_GE(dolares, 0);
    operador.ejecuta([&] {
        monedas->setCurrentIndex(dolares);
        emit monedas->activated(dolares);
    });
    lineaArticulo(1, "1006", 1);
    lineaArticulo(2, "1001", 2);
    Vadoza::menus(*f).TbarImpBotones[0]->setChecked(true);
    operador.espera(QStringLiteral("totales en dolares"),
                    mensajeCon(QStringLiteral("Los Totales estan expresados en la moneda DOLARES")),
                    pulsar(Qt::Key_Return));
    operador.espera(QStringLiteral("totales y pagos"), ventanaDe("FrmMvVadozaTotales"), [](QWidget *w) {
        // The cash proposed (the total, in pesos at the rate) taken, «Imprimir Recibo» ticked, F2.
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
        auto *recibo = w->findChild<QCheckBox *>(QStringLiteral("ChkImprimeCobranza"));
        ASSERT_NE(recibo, nullptr);
        QTest::mouseClick(recibo, Qt::LeftButton, {}, QPoint(5, recibo->height() / 2));
        ASSERT_TRUE(recibo->isChecked());
        QTest::keyClick(w->focusWidget(), Qt::Key_F2);
    });
    operador.ejecuta([&] { Vadoza::menus(*f).MnuGrabar->trigger(); });
    ASSERT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    ASSERT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
    const auto cab = filas(QStringLiteral("SELECT IMPORTE, COTIZACION FROM V_MV_CPTE WHERE TC = 'FC' AND "
                                          "CUENTA = 'C006'"));
    ASSERT_EQ(cab.size(), 1);
    ASSERT_EQ(cab[0][QStringLiteral("COTIZACION")].CDbl(), 1050.0);
    const QString enPesos =
        ModGlobal::FmtMoneda(Valor(cab[0][QStringLiteral("IMPORTE")].CCur() * Moneda(1050)), 2, true);

    QString t;
    for (const QString &trabajo : impresora.trabajos) {
        const QString texto = PdfPrueba::texto(trabajo);
        if (texto.contains(QStringLiteral("RECIBO")))
            t = texto;
    }
    ASSERT_FALSE(t.isEmpty()) << impresora.trabajos.size();
    SCOPED_TRACE(t.toStdString());
    EXPECT_EQ(cifra(t, QStringLiteral("Total comprobantes:")).toStdString(), enPesos.toStdString());
    EXPECT_EQ(cifra(t, QStringLiteral("Total aplicado:")).toStdString(), enPesos.toStdString());
    EXPECT_EQ(cifra(t, QStringLiteral("Total medios de pago:")).toStdString(), enPesos.toStdString());
    EXPECT_EQ(cifra(t, QStringLiteral("A cuenta:")).toStdString(), "0,00");
}

} // namespace
