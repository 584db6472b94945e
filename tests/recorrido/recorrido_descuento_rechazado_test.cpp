// An electronic invoice with a general discount that the agency refuses: the document stays on the
// form, and «Grabar» again opens the totals with the discount the clerk typed, proposing the
// discounted amount; the invoice then authorised carries it.
#include "agencia/agencia_simulada.h"
#include "einvoice/ventana_mensajes.h"
#include "platform/tozijix2.h"
#include "recorrido/agencia_recorrido.h"
#include "recorrido/programa_prueba.h"
#include "sales/formulario/frmmvvadozatotales.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <utility>

namespace {

using namespace recorrido;

class RecorridoDescuentoRechazado : public ConAgencia<VentasEnDemo> {
protected:
    // The demo company's vouchers B at the electronic point of sale, as the agency holds them.
    QList<agencia::AgenciaSimulada::Comprobante> autorizadas()
    {
        return agenciaPrueba.simulada.comprobantes(QStringLiteral("30712345671"), 6, 2);
    }
    // The totals' box of that data field.
    static QLineEdit *caja(FrmMvVadozaTotales *d, const char *dataField)
    {
        return d->txtfields[std::size_t(d->IndiceCampo(QString::fromLatin1(dataField)))];
    }
};

// E-Factura B of one 1001 (94.380) to the final consumer, 10 % off in the totals, refused; the
// certificate put right, «Grabar» again shows the 10 % and the invoice is authorised for 84.942.
TEST_F(RecorridoDescuentoRechazado, ElDescuentoQuedaParaElSegundoGrabar)
{
    f = &abrirVentas();
    elegirTipo(QStringLiteral("E-Factura"));
    elegirCliente(ClienteConsumidorFinal);
    lineaArticulo(1, "1001", 1);
    // The agency refuses the login the save needs: the ticket it gave is forgotten, and the company
    // signs with a certificate the agency did not issue.
    QTemporaryDir ajena;
    agencia::crearAutoridad(ajena.path(), QStringLiteral("ajena"), 3);
    agenciaPrueba.simulada.olvidarTickets();
    ADODB::Connection &cn = gDB_Dll().gCnn();
    for (const auto &[clave, archivo] :
         {std::pair{"RUTA_CRT", "ajena.crt"}, std::pair{"RUTA_ARCHIVOPRIVADA", "ajena.key"}})
        cn.Execute(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = ? WHERE CLAVE = ?"),
                   {Valor(ajena.filePath(QLatin1String(archivo))), Valor(QString::fromLatin1(clave))});
    QString totalConDescuento;
    grabar([&](QWidget *w) {
        auto *d = dynamic_cast<FrmMvVadozaTotales *>(w);
        ASSERT_NE(d, nullptr);
        QLineEdit *porcentaje = caja(d, "PorcentDescuento");
        QTest::mouseClick(porcentaje, Qt::LeftButton);
        porcentaje->selectAll();
        QTest::keyClicks(porcentaje, QStringLiteral("10"));
        QTest::keyClick(porcentaje, Qt::Key_Return);
        totalConDescuento = d->textoDeCampo(QStringLiteral("TOTAL"));
        pagarEnEfectivo(w);
    });
    const QString rechazo = ModFacturacionElectronica::VentanaMensajes().Texto();
    EXPECT_TRUE(rechazo.contains(QStringLiteral("cms.sign.invalid"))) << rechazo.toStdString();
    ASSERT_TRUE(autorizadas().isEmpty());
    ASSERT_EQ(ToziJix2::TextoAImporte(totalConDescuento), Moneda(84942)); // 94.380 less 10 %

    // The certificate put right, «Grabar» again.
    agenciaPrueba.apuntar(cn);
    QString porcentajeVisto, totalVisto;
    grabar([&](QWidget *w) {
        auto *d = dynamic_cast<FrmMvVadozaTotales *>(w);
        ASSERT_NE(d, nullptr);
        porcentajeVisto = caja(d, "PorcentDescuento")->text();
        totalVisto = d->textoDeCampo(QStringLiteral("TOTAL"));
        pagarEnEfectivo(w);
    });
    EXPECT_EQ(ToziJix2::TextoAImporte(porcentajeVisto), Moneda(10)) << porcentajeVisto.toStdString();
    EXPECT_EQ(totalVisto, totalConDescuento);
    const QList<agencia::AgenciaSimulada::Comprobante> a = autorizadas();
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(Moneda::desdeTexto(a[0].total), Moneda(84942));
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
}

} // namespace
