// The sales form offscreen with the customer-specific order split: the type list, its lock and the
// header follow the passes; the grids are the form's own, the reload and the save are doubles.
#include "sales/formulario/frmmvvadoza.h"

#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "sales/arranque/tipos_comprobante.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "util/globales.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// The form is built with the fixture and loaded in SetUp, so a test just sets clasificacion and
// starts the split. The doubles capture the fixture itself and read its members when called, which
// is why a value set after SetUp still reaches them.
class FormQuenda : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This global outlives a test, so it is emptied before the load and again in TearDown; a
        // value left behind would reach the next form.
        ModGlobal::gParametroAdicional.clear();
        Ventas::EntornoCarga e;
        e.cfg = [](const QString &) { return QStringLiteral(" "); };
        e.tipos.definido = [](const QString &tc) { return tc == QLatin1String("FC"); };
        e.tipos.tieneLetras = [](const QString &) { return false; };
        e.tipos.cfg = e.cfg;
        f.estado.pLlamadaInterna = true;
        f.Load(e);
        // The list the load made is replaced in the state first and copied to the combo below;
        // both must hold the same texts in the same order, since the tests read the type from the
        // combo's text.
        f.estado.CmbTC = {Ventas::ItemTC(QStringLiteral("Factura"), QStringLiteral("FC")),
                          Ventas::ItemTC(QStringLiteral("Factura Electrónica"), QStringLiteral("eFC")),
                          Ventas::ItemTC(QStringLiteral("Proforma"), QStringLiteral("FP"))};
        f.CmbTC->clear();
        f.CmbTC->addItems(f.estado.CmbTC);
        f.CmbTC->setCurrentIndex(0);
        // The header type is put in the state and in its label, because the tests compare the
        // label once the passes are over.
        f.estado.lblTC = QStringLiteral("NP");
        f.lblTC->setText(QStringLiteral("NP"));
        // Returns a reference into the state's fields, so an assignment writes the field itself.
        // The index is used unchecked: the name must be one of the header's fields.
        const auto campo = [this](const char *dataField) -> QString & {
            return f.estado.txtfields[std::size_t(f.estado.IndiceCampo(QString::fromLatin1(dataField)))].Text;
        };
        // Branch, number and letter of the applied order, 4 + 8 + 1 characters, which join into
        // the key 000100000042X.
        campo("AP_SUCURSAL") = QStringLiteral("0001");
        campo("AP_NUMERO") = QStringLiteral("00000042");
        campo("AP_LETRA") = QStringLiteral("X");
        f.serviciosQuenda.getClasificacionCliente = [this] { return clasificacion; };
        // Leaves row 0 alone and makes the columns exist, so that the loader below can write
        // article cells by column number.
        f.serviciosQuenda.InicializaGrids = [this] {
            GrillaFlex &g = f.area.MSFlexGrid2;
            g.setRows(1);
            g.setCols(ColArticulo::Columnas);
        };
        // Each reload writes the same line again, 5 units at 21, into the grid it is handed; row 2
        // stays blank below it. A rate other than 21 at the save therefore comes from the pass
        // itself.
        f.serviciosQuenda.AsignarDatosComprobante = [this](ClsCmnCptes::ArgumentosCarga &a) {
            GrillaFlex &g = *a.MSFlexGrid2;
            g.setRows(3);
            g.setTextMatrix(1, ColArticulo::Codigo, QStringLiteral("ART1"));
            g.setTextMatrix(1, ColArticulo::Presentacion, QStringLiteral("B"));
            g.setTextMatrix(1, ColArticulo::Cantidad, QStringLiteral("5"));
            g.setTextMatrix(1, ColArticulo::TasaIVA, QStringLiteral("21"));
        };
    }
    // The form goes before the database objects are reset, while what it may still use exists.
    // From the reset on, f refers to nothing.
    void TearDown() override
    {
        ModGlobal::gParametroAdicional.clear();
        formulario.reset();
        reiniciarObjetosDB(); // the load made the program's database object: it goes with the test
    }

    std::unique_ptr<FrmMvVadoza> formulario = std::make_unique<FrmMvVadoza>();
    // Bound to the object made on the line above, so formulario has to stay declared first:
    // members are initialised in order of declaration.
    FrmMvVadoza &f = *formulario;
    QString clasificacion;
};

// With no type in the argument the classification decides: 3 selects the electronic invoice and
// leaves the list locked, while the header keeps the order's NP.
TEST_F(FormQuenda, ClasificacionTresBloqueaLaListaEnFacturaElectronica)
{
    clasificacion = QStringLiteral("3");
    f.Quenda_AnalizaComprobante(QString());
    EXPECT_TRUE(f.CmbTC->currentText().endsWith(QStringLiteral("eFC")));
    EXPECT_FALSE(f.CmbTC->isEnabled());
    EXPECT_EQ(f.lblTC->text(), QStringLiteral("NP"));
    EXPECT_FALSE(f.doc.mEnAnalisisPresentacion);
}

// The argument forces the type, in lower case here. The form stays on the saved document because
// the save raises the error flag.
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
    // One save in all, and its rate is half of the loaded one: 21 becomes 10,5.
    EXPECT_EQ(grabados, QStringList{QStringLiteral("FP 10,5 NP analisis")});
    EXPECT_FALSE(f.CmbTC->isEnabled());
    EXPECT_FALSE(f.doc.mEnAnalisisPresentacion);
    EXPECT_EQ(f.txtfields[std::size_t(f.estado.IndiceCampo(QStringLiteral("AP_NUMERO")))]->text(),
              QStringLiteral("00000042"));
}

// A refused validation ends the split at its first pass. Classification 2 makes two saves when
// nothing is refused, as the last test shows, so the count of 1 proves the stop.
TEST_F(FormQuenda, GrabacionRechazadaDetieneLaDivision)
{
    DialogosDePrueba dialogos;
    int validaciones = 0;
    f.serviciosGrabar.DatosValidos = [&] {
        ++validaciones;
        f.estado.mHayError = true;
        return false;
    };
    f.Quenda_AnalizarArticulosSegunPresentacionFC(QStringLiteral("2"));
    EXPECT_EQ(validaciones, 1);
    EXPECT_TRUE(f.estado.mHayError);
    EXPECT_EQ(f.area.MSFlexGrid2.TextMatrix(1, ColArticulo::Cantidad), QStringLiteral("5")); // not blanked
    // The analysis flag has to be cleared on the refused path too, or the form would stay in the
    // middle of a split.
    EXPECT_FALSE(f.doc.mEnAnalisisPresentacion);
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

// Runs both passes with 5 units of B and 2 of C: the first save takes 2 and 0, the grid is
// reloaded with the 3 and 2 left, and the second save takes those.
TEST_F(FormQuendaConBase, DivisionCompletaPorLaClasificacionDelCliente)
{
    ejecutar(*db, QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, Clasificacion) VALUES ('C2', '2')"));
    ModGlobal::gParametroAdicional.clear();
    Ventas::EntornoCarga e;
    e.cfg = [](const QString &) { return QStringLiteral(" "); };
    e.tipos.definido = [](const QString &tc) { return tc == QLatin1String("FC"); };
    e.tipos.tieneLetras = [](const QString &) { return false; };
    e.tipos.cfg = e.cfg;
    FrmMvVadoza f;
    f.estado.pLlamadaInterna = true;
    // The unload steps are emptied, so closing this form stores no widths or settings and does not
    // end the test program.
    f.pasosDescarga.GuardaAnchosGrilla = [] {};
    f.pasosDescarga.GuardaConfigForm = [] {};
    f.pasosDescarga.FinalizarAplicacion = [] {};
    f.Load(e);
    f.estado.CmbTC = {Ventas::ItemTC(QStringLiteral("Factura"), QStringLiteral("FC")),
                      Ventas::ItemTC(QStringLiteral("Factura Electrónica"), QStringLiteral("eFC")),
                      Ventas::ItemTC(QStringLiteral("Proforma"), QStringLiteral("FP"))};
    f.CmbTC->clear();
    f.CmbTC->addItems(f.estado.CmbTC);
    f.CmbTC->setCurrentIndex(0);
    const auto campo = [&f](const char *dataField) -> QString & {
        return f.estado.txtfields[std::size_t(f.estado.IndiceCampo(QString::fromLatin1(dataField)))].Text;
    };
    campo("CUENTA") = QStringLiteral("C2");
    campo("AP_SUCURSAL") = QStringLiteral("0001");
    campo("AP_NUMERO") = QStringLiteral("00000042");
    campo("AP_LETRA") = QStringLiteral("X");
    f.estado.lblTC = QStringLiteral("NP");

    // The order: one "B" line of 5 and one "C" line of 2; the save lowers what is pending.
    double pendienteB = 5, pendienteC = 2;
    // Reads the pending amounts when called, so a reload after a save shows what that save left.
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
    // Filled directly and not through the service, so cargas lists just the reloads the split asks
    // for.
    carga(f.area.MSFlexGrid2);
    QStringList cargas, grabados;
    f.serviciosQuenda.AsignarDatosComprobante = [&](ClsCmnCptes::ArgumentosCarga &a) {
        cargas << a.TC + QLatin1Char(' ') + a.SucNroLetra + QLatin1Char(' ') + a.CpteDestino;
        carga(*a.MSFlexGrid2);
    };
    f.serviciosQuenda.Grabar = [&] {
        const GrillaFlex &g = f.area.MSFlexGrid2;
        grabados << Ventas::CodigoDeItem(f.CmbTC->currentText()) + QLatin1Char(' ') +
                        g.TextMatrix(1, ColArticulo::Cantidad) + QLatin1Char(' ') +
                        g.TextMatrix(2, ColArticulo::Cantidad) + QLatin1Char('/') +
                        g.TextMatrix(2, ColArticulo::Exento);
        // What was saved comes off the order: B goes from 5 to 3, and C stays at 2 after a first
        // pass that saved 0 of it.
        pendienteB -= g.Numero(1, ColArticulo::Cantidad);
        pendienteC -= g.Numero(2, ColArticulo::Cantidad);
        // A clear flag tells the split that the save went through and the next pass may start.
        f.estado.mHayError = false;
    };
    f.Quenda_AnalizaComprobante(QString());
    EXPECT_EQ(grabados, (QStringList{QStringLiteral("eFC 2 0/"), QStringLiteral("FP 3 2/1")}));
    // A single reload, between the passes, with the order's type and key as source and the second
    // pass's type as destination.
    EXPECT_EQ(cargas, QStringList{QStringLiteral("NP 000100000042X FP")});
    EXPECT_FALSE(f.doc.mEnAnalisisPresentacion);
    // The blank document: no article line left, the applied document emptied.
    EXPECT_TRUE(f.area.MSFlexGrid2.TextMatrix(1, ColArticulo::Codigo).trimmed().isEmpty());
    EXPECT_TRUE(campo("AP_NUMERO").isEmpty());
}

} // namespace
