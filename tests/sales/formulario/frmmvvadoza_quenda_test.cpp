// The sales form offscreen with the customer-specific order split: the type list, its lock and the
// header follow the passes; the grids are the form's own, the reload and the save are doubles.
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_grabacion.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/grabar_prueba.h"

#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "sales/comun/tipos_comprobante.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "util/globales.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

class FormQuenda : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModGlobal::gParametroAdicional.clear();
        Ventas::EntornoCarga e;
        e.cfg = [](const QString &) { return QStringLiteral(" "); };
        e.tipos.definido = [](const QString &tc) { return tc == QLatin1String("FC"); };
        e.tipos.tieneLetras = [](const QString &) { return false; };
        e.tipos.cfg = e.cfg;
        Vadoza::marco(f).estado.pLlamadaInterna = true;
        Vadoza::marco(f).Load(e);
        Vadoza::marco(f).estado.CmbTC = {
            Ventas::ItemTC(QStringLiteral("Factura"), QStringLiteral("FC")),
            Ventas::ItemTC(QStringLiteral("Factura Electrónica"), QStringLiteral("eFC")),
            Ventas::ItemTC(QStringLiteral("Proforma"), QStringLiteral("FP"))};
        Vadoza::encabezado(f).CmbTC->clear();
        Vadoza::encabezado(f).CmbTC->addItems(Vadoza::marco(f).estado.CmbTC);
        Vadoza::encabezado(f).CmbTC->setCurrentIndex(0);
        Vadoza::marco(f).estado.lblTC = QStringLiteral("NP");
        Vadoza::encabezado(f).lblTC->setText(QStringLiteral("NP"));
        const auto campo = [this](const char *dataField) -> QString & {
            return Vadoza::marco(f)
                .estado
                .txtfields[std::size_t(Vadoza::marco(f).estado.IndiceCampo(QString::fromLatin1(dataField)))]
                .Text;
        };
        campo("AP_SUCURSAL") = QStringLiteral("0001");
        campo("AP_NUMERO") = QStringLiteral("00000042");
        campo("AP_LETRA") = QStringLiteral("X");
        Vadoza::lineas(f).serviciosQuenda.getClasificacionCliente = [this] { return clasificacion; };
        Vadoza::lineas(f).serviciosQuenda.InicializaGrids = [this] {
            GrillaFlex &g = Vadoza::lineas(f).area.MSFlexGrid2;
            g.setRows(1);
            g.setCols(ColArticulo::Columnas);
        };
        Vadoza::lineas(f).serviciosQuenda.AsignarDatosComprobante = [this](ClsCmnCptes::ArgumentosCarga &a) {
            GrillaFlex &g = *a.MSFlexGrid2;
            g.setRows(3);
            g.setTextMatrix(1, ColArticulo::Codigo, QStringLiteral("ART1"));
            g.setTextMatrix(1, ColArticulo::Presentacion, QStringLiteral("B"));
            g.setTextMatrix(1, ColArticulo::Cantidad, QStringLiteral("5"));
            g.setTextMatrix(1, ColArticulo::TasaIVA, QStringLiteral("21"));
        };
    }
    void TearDown() override
    {
        ModGlobal::gParametroAdicional.clear();
        formulario.reset();
        reiniciarObjetosDB(); // the load made the program's database object: it goes with the test
    }

    Vadoza::Formulario formulario = Vadoza::crear();
    FrmMvVadoza &f = *formulario;
    QString clasificacion;
};

TEST_F(FormQuenda, ClasificacionTresBloqueaLaListaEnFacturaElectronica)
{
    clasificacion = QStringLiteral("3");
    Vadoza::lineas(f).Quenda_AnalizaComprobante(QString());
    EXPECT_TRUE(Vadoza::encabezado(f).CmbTC->currentText().endsWith(QStringLiteral("eFC")));
    EXPECT_FALSE(Vadoza::encabezado(f).CmbTC->isEnabled());
    EXPECT_EQ(Vadoza::encabezado(f).lblTC->text(), QStringLiteral("NP"));
    EXPECT_FALSE(Vadoza::marco(f).doc.mEnAnalisisPresentacion);
}

TEST_F(FormQuenda, ProformaForzadaSeGrabaConLaListaBloqueada)
{
    clasificacion = QStringLiteral("4");
    QStringList grabados;
    Vadoza::lineas(f).serviciosQuenda.Grabar = [&] {
        grabados << Ventas::CodigoDeItem(Vadoza::encabezado(f).CmbTC->currentText()) + QLatin1Char(' ') +
                        Vadoza::lineas(f).area.MSFlexGrid2.TextMatrix(1, ColArticulo::TasaIVA) +
                        QLatin1Char(' ') + Vadoza::encabezado(f).lblTC->text() + QLatin1Char(' ') +
                        (Vadoza::marco(f).doc.mEnAnalisisPresentacion ? QStringLiteral("analisis")
                                                                      : QStringLiteral("-"));
        Vadoza::marco(f).estado.mHayError = true; // kept on the form: no blank document
    };
    Vadoza::lineas(f).Quenda_AnalizaComprobante(QStringLiteral("fp"));
    EXPECT_EQ(grabados, QStringList{QStringLiteral("FP 10,5 NP analisis")});
    EXPECT_FALSE(Vadoza::encabezado(f).CmbTC->isEnabled());
    EXPECT_FALSE(Vadoza::marco(f).doc.mEnAnalisisPresentacion);
    EXPECT_EQ(Vadoza::encabezado(f)
                  .txtfields[std::size_t(Vadoza::marco(f).estado.IndiceCampo(QStringLiteral("AP_NUMERO")))]
                  ->text(),
              QStringLiteral("00000042"));
}

TEST_F(FormQuenda, GrabacionRechazadaDetieneLaDivision)
{
    DialogosDePrueba dialogos;
    int validaciones = 0;
    prueba::GrabarDePrueba grabar(Vadoza::grabacion(f).grabarPropio);
    Vadoza::grabacion(f).serviciosGrabar = &grabar;
    grabar.datosValidos = [&] {
        ++validaciones;
        Vadoza::marco(f).estado.mHayError = true;
        return false;
    };
    Vadoza::lineas(f).Quenda_AnalizarArticulosSegunPresentacionFC(QStringLiteral("2"));
    EXPECT_EQ(validaciones, 1);
    EXPECT_TRUE(Vadoza::marco(f).estado.mHayError);
    EXPECT_EQ(Vadoza::lineas(f).area.MSFlexGrid2.TextMatrix(1, ColArticulo::Cantidad),
              QStringLiteral("5")); // not blanked
    EXPECT_FALSE(Vadoza::marco(f).doc.mEnAnalisisPresentacion);
}

// On the engine of this run: the classification comes from the customer's row, the grids are laid
// out by the form, and the form's own blank document ends the split.
class FormQuendaConBase : public prueba::ConEsquema {
protected:
    void TearDown() override
    {
        ModGlobal::gParametroAdicional.clear();
        prueba::ConEsquema::TearDown();
    }
};

TEST_F(FormQuendaConBase, DivisionCompletaPorLaClasificacionDelCliente)
{
    ejecutar(*db, QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, Clasificacion) VALUES ('C2', '2')"));
    ModGlobal::gParametroAdicional.clear();
    Ventas::EntornoCarga e;
    e.cfg = [](const QString &) { return QStringLiteral(" "); };
    e.tipos.definido = [](const QString &tc) { return tc == QLatin1String("FC"); };
    e.tipos.tieneLetras = [](const QString &) { return false; };
    e.tipos.cfg = e.cfg;
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
    Vadoza::marco(f).estado.pLlamadaInterna = true;
    Vadoza::marco(f).pasosDescarga.GuardaAnchosGrilla = [] {};
    Vadoza::marco(f).pasosDescarga.GuardaConfigForm = [] {};
    Vadoza::marco(f).pasosDescarga.FinalizarAplicacion = [] {};
    Vadoza::marco(f).Load(e);
    Vadoza::marco(f).estado.CmbTC = {
        Ventas::ItemTC(QStringLiteral("Factura"), QStringLiteral("FC")),
        Ventas::ItemTC(QStringLiteral("Factura Electrónica"), QStringLiteral("eFC")),
        Ventas::ItemTC(QStringLiteral("Proforma"), QStringLiteral("FP"))};
    Vadoza::encabezado(f).CmbTC->clear();
    Vadoza::encabezado(f).CmbTC->addItems(Vadoza::marco(f).estado.CmbTC);
    Vadoza::encabezado(f).CmbTC->setCurrentIndex(0);
    const auto campo = [&f](const char *dataField) -> QString & {
        return Vadoza::marco(f)
            .estado
            .txtfields[std::size_t(Vadoza::marco(f).estado.IndiceCampo(QString::fromLatin1(dataField)))]
            .Text;
    };
    campo("CUENTA") = QStringLiteral("C2");
    campo("AP_SUCURSAL") = QStringLiteral("0001");
    campo("AP_NUMERO") = QStringLiteral("00000042");
    campo("AP_LETRA") = QStringLiteral("X");
    Vadoza::marco(f).estado.lblTC = QStringLiteral("NP");

    // The order: one "B" line of 5 and one "C" line of 2; the save lowers what is pending.
    double pendienteB = 5, pendienteC = 2;
    const auto carga = [&](GrillaFlex &g) {
        g.setRows(3);
        g.setTextMatrix(1, ColArticulo::Codigo, QStringLiteral("B"));
        g.setTextMatrix(1, ColArticulo::Presentacion, QStringLiteral("B"));
        g.setNumero(1, ColArticulo::Cantidad, pendienteB);
        g.setNumero(1, ColArticulo::CantidadConsulta, pendienteB);
        g.setTextMatrix(2, ColArticulo::Codigo, QStringLiteral("C"));
        g.setTextMatrix(2, ColArticulo::Presentacion, QStringLiteral("C"));
        g.setNumero(2, ColArticulo::Cantidad, pendienteC);
        g.setNumero(2, ColArticulo::CantidadConsulta, pendienteC);
    };
    carga(Vadoza::lineas(f).area.MSFlexGrid2);
    QStringList cargas, grabados;
    Vadoza::lineas(f).serviciosQuenda.AsignarDatosComprobante = [&](ClsCmnCptes::ArgumentosCarga &a) {
        cargas << a.TC + QLatin1Char(' ') + a.SucNroLetra + QLatin1Char(' ') + a.CpteDestino;
        carga(*a.MSFlexGrid2);
    };
    Vadoza::lineas(f).serviciosQuenda.Grabar = [&] {
        const GrillaFlex &g = Vadoza::lineas(f).area.MSFlexGrid2;
        grabados << Ventas::CodigoDeItem(Vadoza::encabezado(f).CmbTC->currentText()) + QLatin1Char(' ') +
                        g.TextMatrix(1, ColArticulo::Cantidad) + QLatin1Char(' ') +
                        g.TextMatrix(2, ColArticulo::Cantidad) + QLatin1Char('/') +
                        g.TextMatrix(2, ColArticulo::Exento);
        pendienteB -= g.Numero(1, ColArticulo::Cantidad);
        pendienteC -= g.Numero(2, ColArticulo::Cantidad);
        Vadoza::marco(f).estado.mHayError = false;
    };
    Vadoza::lineas(f).Quenda_AnalizaComprobante(QString());
    EXPECT_EQ(grabados, (QStringList{QStringLiteral("eFC 2 0/"), QStringLiteral("FP 3 2/1")}));
    EXPECT_EQ(cargas, QStringList{QStringLiteral("NP 000100000042X FP")});
    EXPECT_FALSE(Vadoza::marco(f).doc.mEnAnalisisPresentacion);
    // The blank document: no article line left, the applied document emptied.
    EXPECT_TRUE(Vadoza::lineas(f).area.MSFlexGrid2.TextMatrix(1, ColArticulo::Codigo).trimmed().isEmpty());
    EXPECT_TRUE(campo("AP_NUMERO").isEmpty());
}

} // namespace
