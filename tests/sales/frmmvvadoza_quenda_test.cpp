// The sales form offscreen with the customer-specific order split: the type list, its lock and the
// header follow the passes; the grids are the form's own, the reload and the save are doubles.
#include "sales/frmmvvadoza.h"

#include "document/columnas_grilla.h"
#include "sales/tipos_comprobante.h"
#include "support/dialogos_prueba.h"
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
        f.estado.pLlamadaInterna = true;
        f.Load(e);
        f.estado.CmbTC = {Ventas::ItemTC(QStringLiteral("Factura"), QStringLiteral("FC")),
                          Ventas::ItemTC(QStringLiteral("Factura Electrónica"), QStringLiteral("eFC")),
                          Ventas::ItemTC(QStringLiteral("Proforma"), QStringLiteral("FP"))};
        f.CmbTC->clear();
        f.CmbTC->addItems(f.estado.CmbTC);
        f.CmbTC->setCurrentIndex(0);
        f.estado.lblTC = QStringLiteral("NP");
        f.lblTC->setText(QStringLiteral("NP"));
        const auto campo = [this](const char *dataField) -> QString & {
            return f.estado.txtfields[std::size_t(f.estado.IndiceCampo(QString::fromLatin1(dataField)))].Text;
        };
        campo("AP_SUCURSAL") = QStringLiteral("0001");
        campo("AP_NUMERO") = QStringLiteral("00000042");
        campo("AP_LETRA") = QStringLiteral("X");
        f.serviciosQuenda.getClasificacionCliente = [this] { return clasificacion; };
        f.serviciosQuenda.InicializaGrids = [this] {
            GrillaFlex &g = f.area.MSFlexGrid2;
            g.setRows(1);
            g.setCols(ColArticulo::Columnas);
        };
        f.serviciosQuenda.AsignarDatosComprobante = [this](ClsCmnCptes::ArgumentosCarga &a) {
            GrillaFlex &g = *a.MSFlexGrid2;
            g.setRows(3);
            g.setTextMatrix(1, ColArticulo::Codigo, QStringLiteral("ART1"));
            g.setTextMatrix(1, ColArticulo::Presentacion, QStringLiteral("B"));
            g.setTextMatrix(1, ColArticulo::Cantidad, QStringLiteral("5"));
            g.setTextMatrix(1, ColArticulo::TasaIVA, QStringLiteral("21"));
        };
    }
    void TearDown() override { ModGlobal::gParametroAdicional.clear(); }

    FrmMvVadoza f;
    QString clasificacion;
};

TEST_F(FormQuenda, ClasificacionTresBloqueaLaListaEnFacturaElectronica)
{
    clasificacion = QStringLiteral("3");
    f.Quenda_AnalizaComprobante(QString());
    EXPECT_TRUE(f.CmbTC->currentText().endsWith(QStringLiteral("eFC")));
    EXPECT_FALSE(f.CmbTC->isEnabled());
    EXPECT_EQ(f.lblTC->text(), QStringLiteral("NP"));
    EXPECT_FALSE(f.doc.mEnAnalisisPresentacion);
}

TEST_F(FormQuenda, ProformaForzadaSeGrabaConLaListaBloqueada)
{
    clasificacion = QStringLiteral("4");
    QStringList grabados;
    f.serviciosQuenda.Grabar = [&] {
        grabados << Ventas::CodigoDeItem(f.CmbTC->currentText()) + QLatin1Char(' ') +
                        f.area.MSFlexGrid2.TextMatrix(1, ColArticulo::TasaIVA) + QLatin1Char(' ') +
                        f.lblTC->text() + QLatin1Char(' ') +
                        (f.doc.mEnAnalisisPresentacion ? QStringLiteral("analisis") : QStringLiteral("-"));
        f.estado.mHayError = true; // kept on the form: no blank document
    };
    f.Quenda_AnalizaComprobante(QStringLiteral("fp"));
    EXPECT_EQ(grabados, QStringList{QStringLiteral("FP 10,5 NP analisis")});
    EXPECT_FALSE(f.CmbTC->isEnabled());
    EXPECT_FALSE(f.doc.mEnAnalisisPresentacion);
    EXPECT_EQ(f.txtfields[std::size_t(f.estado.IndiceCampo(QStringLiteral("AP_NUMERO")))]->text(),
              QStringLiteral("00000042"));
}

TEST_F(FormQuenda, SinComandoDeGrabarLaDivisionSeDetiene)
{
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    f.Quenda_AnalizarArticulosSegunPresentacionFC(QStringLiteral("2"));
    EXPECT_TRUE(dialogos->ultimo().texto.startsWith(QStringLiteral("Opcion no Implementada!")));
    EXPECT_TRUE(f.estado.mHayError);
    EXPECT_EQ(f.area.MSFlexGrid2.TextMatrix(1, ColArticulo::Cantidad), QStringLiteral("5")); // not blanked
    EXPECT_FALSE(f.doc.mEnAnalisisPresentacion);
}

} // namespace
