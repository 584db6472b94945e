// The letter a paper invoice of the demo company takes from the customer's VAT condition, as the
// electronic one does: A to a registered customer and to a small taxpayer (monotributo), B to a final
// consumer; and the invoice is saved with it. On the workstation that created the demo company,
// which the program makes its fiscal one, as on any other.
#include "platform/ini.h"
#include "recorrido/programa_prueba.h"

#include <QTemporaryDir>

namespace {

using namespace recorrido;

class RecorridoLetraCondicion : public VentasEnDemo, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override
    {
        VentasEnDemo::TearDown();
        Ini::fijarCarpetaPrograma({});
    }
    QTemporaryDir carpeta;
};

TEST_P(RecorridoLetraCondicion, LaFacturaEnPapelTomaLaLetraDeLaCondicion)
{
    // The demo's own workstation has the printer simulator's record in Printers.Fis, whose check
    // runs on every customer chosen.
    if (GetParam())
        puestoFiscal(carpeta.path());
    const struct {
        const char *cliente, *letra;
    } casos[] = {
        {"C005", "B"}, // consumidor final
        {"C002", "A"}, // responsable monotributo, after a B
        {"C001", "A"}, // responsable inscripto
    };
    f = &abrirVentas();
    // The form opens on the electronic invoice; the clerk moves to the paper one.
    elegirTipo(QStringLiteral("E-Factura"));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cliente);
        elegirTipo(QStringLiteral("Factura"));
        elegirCliente(QString::fromLatin1(c.cliente));
        EXPECT_EQ(campo("LETRA")->text().trimmed(), QLatin1String(c.letra));
        const QString id = campo("SUCURSAL")->text() + campo("NUMERO")->text() + campo("LETRA")->text();
        lineaArticulo(1, "1003", 1);
        grabar(pagarEnEfectivo);
        EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
        EXPECT_EQ(
            valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'")
                      .arg(id))
                .textoNoNulo()
                .trimmed(),
            QStringLiteral("1"))
            << id.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Puesto, RecorridoLetraCondicion, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &i) {
                             return i.param ? std::string("Fiscal") : std::string("Comun");
                         });

} // namespace
