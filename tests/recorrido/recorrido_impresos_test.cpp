// The printed documents of the demo company: documents typed in the sales form with the print button
// of the bar pressed print, after the save, on the printer of their type with the templates the
// program ships (copied into the report folder under the names the report tables fall back to). The
// printer is captured as one PDF file per job, read back with poppler and, for the agency's QR, zbar.
#include "agencia/agencia_simulada.h"
#include "einvoice/ventana_mensajes.h"
#include "output/reports/componente_reporte.h"
#include "output/reports/imprimir_comprobante.h"
#include "output/reports/salida_reporte_ui.h"
#include "platform/agencia_local.h"
#include "platform/ini.h"
#include "platform/secretos/secretos.h"
#include "platform/tozijix2.h"
#include "recorrido/agencia_recorrido.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "sales/formulario/frmmvvadozatotales.h"
#include "support/pdf_prueba.h"
#include "util/formato.h"
#include "util/soporte.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLineEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace recorrido;

// The demo's registered customer (invoice letter A).
const QString ClienteInscripto = QStringLiteral("C001");

// The templates and the report names they are copied under, as the program installs them.
const std::pair<const char *, const char *> Formularios[] = {
    {"factura", "FC"},     {"factura", "NC"},       {"factura", "ND"},        {"factura", "TK"},
    {"factura", "TKFC"},   {"remito", "RM"},        {"presupuesto", "PR"},    {"presupuesto", "NP"},
    {"presupuesto", "FP"}, {"orden_trabajo", "OT"}, {"orden_trabajo", "REC"},
};

QString montoTexto(double m)
{
    return ModGlobal::FmtMoneda(Valor(Moneda::desdeDouble(m)), 2, true);
}

class RecorridoImpresos : public VentasEnDemo {
protected:
    void llenarBase(ADODB::Connection &cn) override
    {
        VentasEnDemo::llenarBase(cn);
        for (const char *tc : {"FC", "NC", "RM", "PR", "NP"})
            for (const char *letra : {"A", "B", "E", "R", "X"})
                cn.Execute(QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, USUARIO, impresora, "
                                          "CantCopias, CantLineas, DestinoDefault) VALUES (?, ?, NULL, "
                                          "'Mostrador|LPT1', ?, 0, 'Impresora')"),
                           {Valor(QString::fromLatin1(tc)), Valor(QString::fromLatin1(letra)),
                            Valor(QString::fromLatin1(*tc == 'F' && *letra == 'A' ? "2" : "1"))});
    }
    void SetUp() override
    {
        VentasEnDemo::SetUp();
        ASSERT_TRUE(informes.isValid() && salida.isValid());
        // KD_GUARDAR_PDF=1 keeps the printed PDFs in the temporary folder, to look at them.
        salida.setAutoRemove(qEnvironmentVariableIsEmpty("KD_GUARDAR_PDF"));
        for (const auto &[origen, nombre] : Formularios)
            ASSERT_TRUE(
                QFile::copy(QStringLiteral(KD_CARPETA_FORMULARIOS "/%1.json").arg(QLatin1String(origen)),
                            QDir(informes.path()).filePath(QLatin1String(nombre) + QStringLiteral(".RPT"))));
        // The agency's logos beside the templates, as the program installs them.
        for (const char *logo : {"AFIP.PNG", "ARCA.PNG"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(KD_CARPETA_FORMULARIOS "/%1").arg(QLatin1String(logo)),
                                    QDir(informes.path()).filePath(QLatin1String(logo))));
        m_fabrica = Reportes::fijarFabricaImpresora([this](const QString &) {
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            trabajos << QDir(salida.path()).filePath(QStringLiteral("trabajo%1.pdf").arg(m_numero++));
            p->setOutputFileName(trabajos.last());
            return p;
        });
    }
    void TearDown() override
    {
        Reportes::fijarFabricaImpresora(std::move(m_fabrica));
        VentasEnDemo::TearDown();
    }
    // A document of the type and customer with the lines (article, quantity), saved with the print
    // button pressed and paid in cash when the type asks for it; its id.
    QString grabarImpreso(const QString &tipo, const QString &cliente,
                          const QList<std::pair<const char *, int>> &lineas, bool pagar = true)
    {
        if (!f) {
            f = &abrirVentas();
            ToziJix2::FijarCarpetaInformes(informes.path());
        }
        elegirTipo(tipo);
        elegirCliente(cliente);
        const QString id = campo("SUCURSAL")->text() + campo("NUMERO")->text() + campo("LETRA")->text();
        int fila = 1;
        for (const auto &[articulo, cantidad] : lineas)
            lineaArticulo(fila++, articulo, cantidad);
        Vadoza::menus(*f).TbarImpBotones[0]->setChecked(true);
        if (pagar)
            grabar(pagarEnEfectivo);
        else
            grabar([](QWidget *w) { QTest::keyClick(w->focusWidget(), Qt::Key_F2); });
        return id;
    }
    // The stored header amount of the document.
    Moneda cabecera(const char *columna, const QString &tc, const QString &id)
    {
        return importe(QStringLiteral("SELECT %1 FROM V_MV_CPTE WHERE TC = '%2' AND IDCOMPROBANTE = '%3'")
                           .arg(QLatin1String(columna), tc, id));
    }

    QTemporaryDir informes, salida;
    QStringList trabajos;

private:
    Reportes::FabricaImpresora m_fabrica;
    int m_numero = 0;
};

TEST_F(RecorridoImpresos, FacturaADiscriminaElIvaDeCadaTasa)
{
    // 2 x 4.500 at 21 % and 1 x 140.000 at 10,5 %, to the registered customer: two copies.
    const QString id = grabarImpreso(QStringLiteral("Factura"), ClienteInscripto, {{"1006", 2}, {"1011", 1}});
    EXPECT_TRUE(operador.inesperadas().isEmpty());
    ASSERT_EQ(id.right(1), QStringLiteral("A"));
    ASSERT_EQ(trabajos.size(), 2);
    const QString t = PdfPrueba::texto(trabajos[0]);
    SCOPED_TRACE(t.toStdString());
    EXPECT_EQ(cabecera("NetoGravado", QStringLiteral("FC"), id), Moneda(149000));
    EXPECT_EQ(cabecera("IMPORTE", QStringLiteral("FC"), id), Moneda::desdeDouble(149000 + 1890 + 14700));
    const QStringList esperados{
        // The letter, the agency's code of an invoice A, the copy, the numbers.
        QStringLiteral("A"),
        QStringLiteral("COD. 01"),
        QStringLiteral("FACTURA"),
        QStringLiteral("ORIGINAL"),
        QStringLiteral("Punto de Venta - Comp. Nro: ") + id.left(4) + u'-' + id.mid(4, 8),
        QStringLiteral("Fecha de Emisión: ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")),
        // The issuer.
        QStringLiteral("EMPRESA DEMO S.A."),
        QStringLiteral("AV. CORRIENTES 1234 (1043) CIUDAD DE BUENOS AIRES - CABA"),
        QStringLiteral("Tel:011-4328-1100"),
        QStringLiteral("CUIT: 30-71234567-1"),
        QStringLiteral("Ingresos Brutos: 901-123456-7"),
        QStringLiteral("Inicio de Actividades: 01/01/2020"),
        QStringLiteral("Condición frente al IVA: RESPONSABLE INSCRIPTO"),
        // The receiver and the sale condition.
        QStringLiteral("Señor(es): TALLER EL RAYO"),
        QStringLiteral("BV. OROÑO 1450"),
        QStringLiteral("CUIT: 30-70123456-8"),
        QStringLiteral("Condición de venta: CONTADO"),
        // The lines without VAT, with their rates.
        QStringLiteral("CINTA METRICA 5 M"),
        QStringLiteral("PLACA MADRE NOTEBOOK 15"),
        QStringLiteral("10,5"),
        montoTexto(4500),
        montoTexto(9000),
        montoTexto(140000),
        // The totals.
        QStringLiteral("Importe Neto Gravado: $ ") + montoTexto(149000),
        QStringLiteral("IVA 21 %"),
        montoTexto(1890),
        QStringLiteral("IVA 10,5 %"),
        montoTexto(14700),
        QStringLiteral("TOTAL: $ ") + montoTexto(165590),
        QStringLiteral("Son:"),
    };
    for (const QString &e : esperados)
        EXPECT_TRUE(t.contains(e)) << e.toStdString();
    EXPECT_TRUE(PdfPrueba::texto(trabajos[1]).contains(QStringLiteral("DUPLICADO")));
    // Neither the consumer's VAT nor an authorisation that does not exist, nor the agency's QR.
    EXPECT_FALSE(t.contains(QStringLiteral("IVA Contenido")));
    EXPECT_FALSE(t.contains(QStringLiteral("CAE")));
    EXPECT_TRUE(PdfPrueba::imagenes(trabajos[0]).isEmpty());
}

struct CasoFamilia {
    const char *tipo, *cliente;
    bool pagar;
    std::vector<const char *> esperados, ausentes;
};

// The printed text holds each expected text of the case and none of its absent ones.
void compruebaTextos(const QString &t, const CasoFamilia &c)
{
    SCOPED_TRACE(t.toStdString());
    for (const char *e : c.esperados)
        EXPECT_TRUE(t.contains(QString::fromUtf8(e))) << e;
    for (const char *e : c.ausentes)
        EXPECT_FALSE(t.contains(QString::fromUtf8(e))) << e;
}

TEST_F(RecorridoImpresos, CadaFamiliaConSusDatos)
{
    // One line of 2 x 4.500 at 21 % on each document.
    const std::vector<CasoFamilia> casos = {
        {"Factura",
         "C005",
         true,
         {"B", "COD. 06", "FACTURA", "ORIGINAL", "Señor(es): LOPEZ MARIA", "DNI: 28765432",
          "Condición frente al IVA: CONSUMIDOR FINAL", "5.445,00", "10.890,00",
          "Régimen de Transparencia Fiscal al Consumidor (Ley 27.743)", "IVA Contenido: $ 1.890,00",
          "TOTAL: $ 10.890,00", "Son:"},
         {"Importe Neto Gravado", "IVA 21 %", "CAE", "DOCUMENTO NO VALIDO"}},
        {"Remito",
         "C001",
         false,
         {"R", "REMITO", "DOCUMENTO NO VALIDO COMO FACTURA", "Señor(es): TALLER EL RAYO", "CINTA METRICA 5 M",
          "Recibí conforme", "EMPRESA DEMO S.A.", "CUIT: 30-71234567-1"},
         {"COD.", "TOTAL", "4.500,00", "IVA Contenido"}},
        {"Presupuestos",
         "C001",
         false,
         {"X", "PRESUPUESTO", "DOCUMENTO NO VALIDO COMO FACTURA", "Señor(es): TALLER EL RAYO", "4.500,00",
          "TOTAL: $ "},
         {"COD.", "CAE"}},
    };
    for (const CasoFamilia &c : casos) {
        SCOPED_TRACE(c.tipo);
        trabajos.clear();
        grabarImpreso(QString::fromUtf8(c.tipo), QString::fromLatin1(c.cliente), {{"1006", 2}}, c.pagar);
        EXPECT_TRUE(operador.inesperadas().isEmpty());
        ASSERT_EQ(trabajos.size(), 1);
        compruebaTextos(PdfPrueba::texto(trabajos[0]), c);
        EXPECT_TRUE(PdfPrueba::imagenes(trabajos[0]).isEmpty());
    }
}

TEST_F(RecorridoImpresos, ElPresupuestoConDescuentoGeneralSumaPorSiMismo)
{
    // 4 x 4.500 at 21 % with a general discount of 10 % typed in the totals dialog: 19.602 in all.
    // To the consumer the lines carry their VAT, and the discount with them; to the registered
    // customer they go without it, the net and its VAT under the discount.
    const std::vector<CasoFamilia> casos = {
        {"Presupuestos",
         "C005",
         false,
         {"PRESUPUESTO", "21.780,00", "Subtotal: $ 21.780,00", "Descuento 10 %", "-2.178,00",
          "IVA contenido: $ 3.402,00", "TOTAL: $ 19.602,00"},
         {"Neto:", "16.200,00", "IVA 21 %"}},
        {"Presupuestos",
         "C001",
         false,
         {"PRESUPUESTO", "18.000,00", "Subtotal: $ 18.000,00", "Descuento 10 %", "-1.800,00",
          "Neto: $ 16.200,00", "IVA 21 %", "3.402,00", "TOTAL: $ 19.602,00"},
         {"IVA contenido", "21.780,00"}},
    };
    for (const CasoFamilia &c : casos) {
        SCOPED_TRACE(c.cliente);
        trabajos.clear();
        if (!f) {
            f = &abrirVentas();
            ToziJix2::FijarCarpetaInformes(informes.path());
        }
        elegirTipo(QString::fromUtf8(c.tipo));
        elegirCliente(QString::fromLatin1(c.cliente));
        lineaArticulo(1, "1006", 4);
        Vadoza::menus(*f).TbarImpBotones[0]->setChecked(true);
        grabar([](QWidget *w) {
            auto *d = dynamic_cast<FrmMvVadozaTotales *>(w);
            ASSERT_NE(d, nullptr);
            d->SSTab1->setCurrentIndex(0);
            QApplication::processEvents();
            QLineEdit *porcentaje =
                d->txtfields[std::size_t(d->IndiceCampo(QStringLiteral("PorcentDescuento")))];
            QTest::mouseClick(porcentaje, Qt::LeftButton);
            QTest::keyClick(porcentaje, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(porcentaje, QStringLiteral("10"));
            QTest::keyClick(porcentaje, Qt::Key_Return);
            QTest::keyClick(w->focusWidget(), Qt::Key_F2);
        });
        EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'|').toStdString();
        ASSERT_EQ(trabajos.size(), 1);
        compruebaTextos(PdfPrueba::texto(trabajos[0]), c);
    }
}

TEST_F(RecorridoImpresos, FacturaElectronicaConSuCaeYElQrDeLaAgencia)
{
    const QString id = grabarImpreso(QStringLiteral("Factura"), ClienteConsumidorFinal, {{"1006", 2}});
    // The authorisation the agency granted, then the reprint of the saved document.
    {
        gDB_Dll().gCnn().Execute(
            QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS (TC, IdComprobante, CAE, VtoCAE, "
                           "Fecha_CPTE) VALUES ('FC', ?, '75123456789012', ?, ?)"),
            {Valor(id), Valor(QDateTime(QDate::currentDate().addDays(10), QTime(0, 0))),
             Valor(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")))});
    }
    trabajos.clear();
    Reportes::PreparaDocumento(QStringLiteral("FC"), id.left(4), id.mid(4, 8), id.mid(12, 1),
                               QStringLiteral("0"), 1);
    QStringList parametros{QString()};
    Reportes::ImprimeDocumentoEn(QStringLiteral("FC"), id, QStringLiteral("0"), QString(),
                                 Reportes::ComponenteReporte::CodigoImpresora, parametros, true);
    ASSERT_EQ(trabajos.size(), 1);
    const QString t = PdfPrueba::texto(trabajos[0]);
    SCOPED_TRACE(t.toStdString());
    EXPECT_TRUE(t.contains(QStringLiteral("CAE N°: 75123456789012")));
    EXPECT_TRUE(t.contains(QStringLiteral("Fecha de Vto. de CAE: ") +
                           QDate::currentDate().addDays(10).toString(QStringLiteral("dd/MM/yyyy"))));
    EXPECT_TRUE(t.contains(QStringLiteral("ORIGINAL")));
    EXPECT_TRUE(t.contains(QStringLiteral("AV. CORRIENTES 1234")));
    // The agency's QR names this very voucher, with its authorisation.
    QJsonObject qr;
    for (const QByteArray &png : PdfPrueba::imagenes(trabajos[0]))
        if (qr.isEmpty())
            qr = PdfPrueba::jsonQR(PdfPrueba::leeQR(png));
    ASSERT_FALSE(qr.isEmpty());
    EXPECT_EQ(PdfPrueba::imagenes(trabajos[0]).size(), 2); // the QR and the agency's logo
    EXPECT_EQ(qr.value(QLatin1String("cuit")).toInteger(), 30712345671);
    EXPECT_EQ(qr.value(QLatin1String("ptoVta")).toInteger(), 1);
    EXPECT_EQ(qr.value(QLatin1String("tipoCmp")).toInteger(), 6);
    EXPECT_EQ(qr.value(QLatin1String("nroCmp")).toInteger(), id.mid(4, 8).toInt());
    EXPECT_DOUBLE_EQ(qr.value(QLatin1String("importe")).toDouble(), 10890);
    EXPECT_EQ(qr.value(QLatin1String("tipoCodAut")).toString(), QStringLiteral("E"));
    EXPECT_EQ(qr.value(QLatin1String("codAut")).toInteger(), 75123456789012);
}

TEST_F(RecorridoImpresos, CientoVeinteRenglonesPasanDePaginaConTransporte)
{
    QList<std::pair<const char *, int>> lineas;
    for (int i = 0; i < 120; ++i)
        lineas << std::pair{i % 2 == 0 ? "1003" : "1008", 1};
    const QString id = grabarImpreso(QStringLiteral("Factura"), ClienteConsumidorFinal, lineas);
    ASSERT_EQ(trabajos.size(), 1);
    const int paginas = PdfPrueba::paginas(trabajos[0]);
    ASSERT_GE(paginas, 3);
    // Lines of 1.815,00 and 943,80 with VAT: the running total of a page's lines.
    double acumulado = 0;
    int renglones = 0;
    for (int p = 1; p <= paginas; ++p) {
        SCOPED_TRACE(p);
        const QString t = PdfPrueba::texto(trabajos[0], p);
        SCOPED_TRACE(t.toStdString());
        // The heading on every page, the carry-over under it after the first.
        EXPECT_TRUE(t.contains(QStringLiteral("EMPRESA DEMO S.A.")));
        EXPECT_TRUE(t.contains(QStringLiteral("Punto de Venta - Comp. Nro: 0001-") + id.mid(4, 8)));
        const auto transporte = [&t](double monto) {
            return t.contains(QRegularExpression(QStringLiteral("Transporte\\s+") +
                                                 QRegularExpression::escape(montoTexto(monto))));
        };
        if (p > 1) {
            EXPECT_TRUE(transporte(acumulado)) << acumulado;
        }
        const int aqui =
            int(t.count(QStringLiteral("DISCO DE CORTE")) + t.count(QStringLiteral("CABLE UNIPOLAR")));
        for (int k = 0; k < aqui; ++k)
            acumulado += (renglones + k) % 2 == 0 ? 1815 : 943.8;
        renglones += aqui;
        // The carry-over closes every page but the last; the totals print on the last one only.
        EXPECT_EQ(t.contains(QStringLiteral("TOTAL: $")), p == paginas);
        EXPECT_EQ(t.contains(QStringLiteral("Son:")), p == paginas);
        if (p < paginas) {
            EXPECT_EQ(t.count(QStringLiteral("Transporte")), p == 1 ? 1 : 2);
            EXPECT_TRUE(transporte(acumulado)) << acumulado;
        }
    }
    EXPECT_EQ(renglones, 120);
    EXPECT_TRUE(
        PdfPrueba::texto(trabajos[0], paginas).contains(QStringLiteral("TOTAL: $ ") + montoTexto(acumulado)));
}

// The demo company's electronic invoices against the simulated agency, started in this process as
// the program agencia-simulada starts it: its certificates made in its folder, its authority installed
// as the program's homologation authority and its state in its file; the demo's settings point at it
// (its port and folder here are the test's).
class RecorridoFacturaElectronica : public ConAgencia<RecorridoImpresos> {
protected:
    QList<agencia::AgenciaSimulada::Comprobante> autorizados(int tipoAfip)
    {
        return simulada.comprobantes(CuitDemo, tipoAfip, 2);
    }

    const QString CuitDemo = QStringLiteral("30712345671");
    agencia::AgenciaSimulada &simulada = agenciaPrueba.simulada;
};

TEST_F(RecorridoFacturaElectronica, FacturasBYAAutorizadasPorLaAgenciaEImpresasConSuCae)
{
    struct Caso {
        const char *cliente, *letra;
        int tipoAfip;
    };
    // The consumer's invoice B, and the registered customer's A.
    for (const Caso &c : {Caso{"C005", "B", 6}, Caso{"C001", "A", 1}}) {
        SCOPED_TRACE(c.letra);
        trabajos.clear();
        grabarImpreso(QStringLiteral("E-Factura"), QString::fromLatin1(c.cliente), {{"1006", 2}});
        EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
        const QList<agencia::AgenciaSimulada::Comprobante> a = autorizados(c.tipoAfip);
        ASSERT_EQ(a.size(), 1);
        const QString id =
            QStringLiteral("0002%1%2").arg(a[0].numero, 8, 10, QChar(u'0')).arg(QLatin1String(c.letra));
        // The document stored under the number the agency authorised, with its CAE.
        EXPECT_EQ(
            valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'")
                      .arg(id))
                .CLng(),
            1);
        EXPECT_EQ(valor(QStringLiteral("SELECT CAE FROM V_MV_CPTE_ELECTRONICOS WHERE TC = 'FC' AND "
                                       "IDCOMPROBANTE = '%1'")
                            .arg(id))
                      .textoNoNulo()
                      .trimmed(),
                  a[0].cae);
        EXPECT_EQ(a[0].total, QStringLiteral("10890.00"));
        // Printed with the CAE, its due date and the agency's QR of this voucher.
        ASSERT_FALSE(trabajos.isEmpty());
        const QString t = PdfPrueba::texto(trabajos[0]);
        SCOPED_TRACE(t.toStdString());
        EXPECT_TRUE(t.contains(QStringLiteral("CAE N°: ") + a[0].cae));
        EXPECT_TRUE(t.contains(QStringLiteral("Fecha de Vto. de CAE: ") +
                               QDate::fromString(a[0].vencimiento, QStringLiteral("yyyyMMdd"))
                                   .toString(QStringLiteral("dd/MM/yyyy"))));
        EXPECT_TRUE(t.contains(QStringLiteral("Punto de Venta - Comp. Nro: 0002-") + id.mid(4, 8)));
        QJsonObject qr;
        for (const QByteArray &png : PdfPrueba::imagenes(trabajos[0]))
            if (qr.isEmpty())
                qr = PdfPrueba::jsonQR(PdfPrueba::leeQR(png));
        EXPECT_EQ(qr.value(QLatin1String("tipoCmp")).toInteger(), c.tipoAfip);
        EXPECT_EQ(qr.value(QLatin1String("ptoVta")).toInteger(), 2);
        EXPECT_EQ(QString::number(qr.value(QLatin1String("codAut")).toInteger()), a[0].cae);
    }
    // What the agency authorised stays in its state file.
    QFile estado(agenciaPrueba.archivoEstado());
    ASSERT_TRUE(estado.open(QIODevice::ReadOnly));
    EXPECT_TRUE(estado.readAll().contains(autorizados(1).value(0).cae.toUtf8()));
}

// The export invoice to the customer abroad names the customer's tax id as such, never as a
// document "SIN IDENTIFICAR".
TEST_F(RecorridoFacturaElectronica, LaFacturaDeExportacionNombraElIdImpositivoDelCliente)
{
    grabarImpreso(QStringLiteral("E-Factura"), QStringLiteral("C006"), {{"1003", 2}});
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    ASSERT_EQ(autorizados(19).size(), 1);
    ASSERT_FALSE(trabajos.isEmpty());
    const QString t = PdfPrueba::texto(trabajos[0]);
    SCOPED_TRACE(t.toStdString());
    EXPECT_TRUE(t.contains(QStringLiteral("IMPORTADORA PAULISTA LTDA")));
    EXPECT_TRUE(t.contains(QStringLiteral("ID IMPOSITIVO: 12345678000195")));
    EXPECT_FALSE(t.contains(QStringLiteral("SIN IDENTIFICAR")));
}

TEST_F(RecorridoFacturaElectronica, LaVerificacionDeNumeracionTraeLaDeLaAgencia)
{
    simulada.fijarUltimo(CuitDemo, 6, 2, 41);
    simulada.fijarUltimo(CuitDemo, 1, 2, 7);
    f = &abrirVentas();
    operador.ejecuta([&] {
        Vadoza::ventana(*f).findChild<QAction *>(QStringLiteral("Mnu_VerificarNumeracioneFC"))->trigger();
    });
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_FALSE(ModFacturacionElectronica::VentanaMensajes().Texto().contains(QStringLiteral("ERROR")))
        << ModFacturacionElectronica::VentanaMensajes().Texto().toStdString();
    const auto libro =
        filas(QStringLiteral("SELECT A_ULTIMO_NRO, B_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'FC' "
                             "AND B_SUC_DEFAULT = 2"));
    ASSERT_EQ(libro.size(), 1);
    EXPECT_EQ(libro[0][QStringLiteral("B_ULTIMO_NRO")].CLng(), 42);
    EXPECT_EQ(libro[0][QStringLiteral("A_ULTIMO_NRO")].CLng(), 8);
    // The next e-invoice B is the agency's next number.
    elegirTipo(QStringLiteral("E-Factura"));
    elegirCliente(QStringLiteral("C005"));
    EXPECT_EQ(campo("SUCURSAL")->text(), QStringLiteral("0002"));
    EXPECT_EQ(campo("NUMERO")->text(), QStringLiteral("00000042"));
}

// Paper invoices keep to the paper point of sale 0001 whatever the electronic books of the unit: two
// in a row (the second from the blank form the save leaves, its type still chosen), before and after
// the numbering check has set up the electronic books at 0002.
TEST_F(RecorridoFacturaElectronica, LasFacturasDePapelSiguenEnElPuntoDeVentaDePapel)
{
    simulada.fijarUltimo(CuitDemo, 6, 2, 41);
    f = &abrirVentas();
    ToziJix2::FijarCarpetaInformes(informes.path());
    for (const bool verificada : {false, true}) {
        SCOPED_TRACE(verificada ? "after the check" : "before the check");
        if (verificada)
            operador.ejecuta([&] {
                Vadoza::ventana(*f)
                    .findChild<QAction *>(QStringLiteral("Mnu_VerificarNumeracioneFC"))
                    ->trigger();
            });
        elegirTipo(QStringLiteral("Factura"));
        for (int vez = 0; vez < 2; ++vez) {
            SCOPED_TRACE(vez);
            trabajos.clear();
            elegirCliente(ClienteConsumidorFinal);
            EXPECT_EQ(campo("SUCURSAL")->text(), QStringLiteral("0001"));
            const QString id = campo("SUCURSAL")->text() + campo("NUMERO")->text() + campo("LETRA")->text();
            lineaArticulo(1, "1001", 1);
            Vadoza::menus(*f).TbarImpBotones[0]->setChecked(true);
            grabar(pagarEnEfectivo);
            EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
            EXPECT_EQ(
                valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = "
                                     "'%1'")
                          .arg(id))
                    .CLng(),
                1)
                << id.toStdString();
            ASSERT_EQ(trabajos.size(), 1);
            const QString t = PdfPrueba::texto(trabajos[0]);
            EXPECT_TRUE(t.contains(QStringLiteral("Punto de Venta - Comp. Nro: 0001-") + id.mid(4, 8)))
                << t.toStdString();
            EXPECT_FALSE(t.contains(QStringLiteral("CAE")));
        }
    }
    // None went to the electronic point of sale, and the agency was asked for none.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND SUCURSAL <> '0001'")).CLng(),
        0);
    EXPECT_EQ(autorizados(6).size(), 0);
}

} // namespace
