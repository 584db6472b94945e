// The sales form's stored header, business unit of the point of sale, fiscal date and event log
// offscreen, on the engine of this run: the routines reach the widgets, and the load, the launch
// modes and the menu command call them.
#include "db/modglobal_sesion.h"
#include "sales/encabezado/rama_condicion_lista.h"
#include "sales/entorno_formulario_prueba.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_grabacion.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_menu.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "sales/formulario/frmunegocio.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Exercises the header routines on a form over a test database: naming and numbering the point of
// sale, changing business unit from the menu, filling the controls from a stored document, and
// taking the fiscal date and writing the event log. The fixture seeds one FC book and its unit and
// neutralises the unload steps. Each test calls Load first, then triggers a routine directly,
// through a service hook or through the menu, and compares widgets, state or session globals with
// the seeded rows.
class EncabezadoCpteEnFormulario : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        // This row is what the numbering test reads back: point of sale 2, last number 41, letters
        // AB and unit '   1'. Codes are padded with blanks on the left, and the unit must match
        // the V_TA_UnidadNegocio row below exactly, blanks included.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, MODIFICANUMERACION, "
                                "A_SUC_DEFAULT, A_ULTIMO_NRO, A_NRO_HASTA, UNEGOCIO) VALUES ('FC', 1, 'AB', "
                                "'NO', 2, 41, 99999999, '   1')"));
        ejecutar(*db, QStringLiteral("INSERT INTO V_TA_UnidadNegocio (CODIGO, DESCRIPCION) VALUES "
                                     "('   1', 'CASA CENTRAL')"));
        // Marked as called from another window and given empty unload steps, so closing the form
        // neither saves settings nor ends the test process.
        Vadoza::marco(f).estado.pLlamadaInterna = true;
        Vadoza::marco(f).pasosDescarga.GuardaAnchosGrilla = [] {};
        Vadoza::marco(f).pasosDescarga.GuardaConfigForm = [] {};
        Vadoza::marco(f).pasosDescarga.FinalizarAplicacion = [] {};
        Vadoza::marco(f).pasosDescarga.FinDelPrograma = [] {};
    }
    // Finds the edit box by its data field name; the state's field list and the widget array share
    // one index.
    QLineEdit *caja(const char *dataField)
    {
        return Vadoza::encabezado(f)
            .txtfields[std::size_t(Vadoza::marco(f).estado.IndiceCampo(QLatin1String(dataField)))];
    }
    // Turns the document into an invoice with company and customer both under VAT condition 1. The
    // tests call it after Load, because it replaces the type list and clears a letter that Load
    // has set.
    void factura()
    {
        Vadoza::marco(f).ajustesBlanco.mCondIvaEmpresa = QStringLiteral("1");
        Vadoza::marco(f).estado.CmbTC = {Ventas::ItemTC(QStringLiteral("Factura"), QStringLiteral("FC"))};
        Vadoza::marco(f).estado.ListIndex = 0;
        Vadoza::marco(f)
            .estado
            .txtfields[std::size_t(Vadoza::marco(f).estado.IndiceCampo(QStringLiteral("CONDICIONIVA")))]
            .Text = QStringLiteral("1");
        // The letter the load's numbering gave the document without a customer goes with it.
        Vadoza::marco(f)
            .estado.txtfields[std::size_t(Vadoza::marco(f).estado.IndiceCampo(QStringLiteral("LETRA")))]
            .Text.clear();
    }
    // The form is built with the fixture object, before SetUp runs. fPropio must stay declared
    // ahead of f, which is a reference into it.
    Vadoza::Formulario fPropio = Vadoza::crear();
    FrmMvVadoza &f = *fPropio;
};

TEST_F(EncabezadoCpteEnFormulario, UnidadDelPuntoDeVentaYRenumeracion)
{
    Vadoza::marco(f).Load(prueba::entornoDeFacturas());
    DialogosDePrueba dialogos;
    ASSERT_TRUE(Vadoza::encabezado(f).LblDescPDV);
    // Both hooks are asserted before use: Load has to bind the routine for itself and for the
    // menus, and an unbound one stops the test here.
    ASSERT_TRUE(Vadoza::marco(f).serviciosCarga.CargarDescUnegocio);
    ASSERT_TRUE(Vadoza::menus(f).menus->servicios.CargarDescUnegocio);
    factura();
    Vadoza::menus(f).menus->servicios.CargarDescUnegocio(QStringLiteral("0002"));
    EXPECT_EQ(Vadoza::encabezado(f).LblDescPDV->text(), QStringLiteral("CASA CENTRAL"));
    // Point of sale, number and letter read as one text: 0002, then 00000041 from the seeded last
    // number 41, then A.
    EXPECT_EQ(caja("SUCURSAL")->text() + caja("NUMERO")->text() + caja("LETRA")->text(),
              QStringLiteral("000200000041A"));

    // No seeded book has point of sale 7, so the label falls back to dots instead of keeping CASA
    // CENTRAL.
    QString otro = QStringLiteral("0007");
    Vadoza::encabezado(f).CargarDescUnegocio(otro);
    EXPECT_EQ(Vadoza::encabezado(f).LblDescPDV->text(), QStringLiteral("..."));
}

TEST_F(EncabezadoCpteEnFormulario, CambioDeUnidadYPuntoDeVentaPorElMenu)
{
    // A second FC book at point of sale 3 gives the dialog two choices, 0002 and 0003.
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, A_SUC_DEFAULT) VALUES ('FC', 2, 3)"));
    // The doubled quote stores Caja O'4, so the test also covers a description with an apostrophe.
    ejecutar(*db, QStringLiteral("INSERT INTO V_TA_Cajas (IdCajas, Descripcion, UNIDADNEGOCIO) VALUES "
                                 "('   4', 'Caja O''4', '   1')"));
    ejecutar(*db, QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, UNegocio, IdCaja) VALUES "
                                 "('Cajera', 'HB316LK', '   1', '   4')"));
    // The session globals outlive the test, so they are kept here and put back at the end for the
    // tests that follow.
    const QString usuario = ModGlobal::gUsuarioLogeado, cajaAntes = ModGlobal::gCaja,
                  unidadAntes = ModGlobal::gUnidadNegocio;
    ModGlobal::gUsuarioLogeado = QStringLiteral("Cajera");
    // Box and unit start at values that differ from the user's row, so the checks after the
    // command pass only if it really changes them.
    ModGlobal::gCaja = QStringLiteral("  77");
    ModGlobal::gUnidadNegocio = QStringLiteral("9");
    Vadoza::marco(f).Load(prueba::entornoDeFacturas());
    factura();
    caja("SUCURSAL")->setText(QStringLiteral("0002"));
    {
        DialogosDePrueba dialogos;
        // Runs in place of the modal loop: it inspects the dialog, operates it and returns the
        // result the caller would get from the operator.
        dialogos->alMostrar([](QWidget *w) {
            auto *frm = dynamic_cast<FrmUnegocio *>(w);
            EXPECT_NE(frm, nullptr);
            if (!frm)
                return 0;
            EXPECT_EQ(frm->windowTitle(), QStringLiteral("Cambiar Unidad de Negocio"));
            EXPECT_EQ(frm->cboUnegocio->currentText(), QStringLiteral("   1 CASA CENTRAL"));
            EXPECT_EQ(frm->cboCaja->count(), 1);
            EXPECT_EQ(frm->cboCaja->currentText(), QStringLiteral("   4 Caja O'4"));
            EXPECT_EQ(frm->CboPDV->count(), 2);
            EXPECT_EQ(frm->CboPDV->currentText(), QStringLiteral("0002")); // the document's own
            // Entry 1 is 0003. The click on cmdSiguiente has to set the dialog's result, which is
            // then handed back as the answer.
            frm->CboPDV->setCurrentIndex(1);
            frm->cmdSiguiente->click();
            return int(frm->result());
        });
        Vadoza::menus(f).menus->Mnu_CambiarUnidadNegocio_Click();
    }
    EXPECT_EQ(ModGlobal::gCaja, QStringLiteral("   4"));
    EXPECT_EQ(ModGlobal::gUnidadNegocio, QStringLiteral("   1"));
    EXPECT_EQ(Vadoza::marco(f).estado.mSucursalActual.trimmed(), QStringLiteral("0003"));
    ModGlobal::gUsuarioLogeado = usuario;
    ModGlobal::gCaja = cajaAntes;
    ModGlobal::gUnidadNegocio = unidadAntes;
}

TEST_F(EncabezadoCpteEnFormulario, CabeceraGuardadaEnLosControles)
{
    Vadoza::marco(f).Load(prueba::entornoDeFacturas());
    // Colour 255 is a Visual Basic colour with red in the lowest byte, so it must come out as
    // #ff0000 in the style sheet below, not as blue.
    ejecutar(*db, QStringLiteral("INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion, Tipo, Color) VALUES "
                                 "('  02', 'TERMINADO', 'F', 255)"));
    // Links the stored invoice to state '  02'; the document row itself carries no state, so
    // CmbEstado is filled through this table.
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_MV_STATUS (NROMOV, UNEGOCIO, TC, IDCOMPROBANTE, IDESTADO) VALUES "
                            "(1, '   1', 'FC', '0001000000001A', '  02')"));
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, NOMBRE, SucursalCuenta, "
                                 "DOMICILIO, PorcDescuento1) VALUES ('FC', '0001000000001A', 'C001', "
                                 "'TALLER EL RAYO', 0, 'SAN MARTIN 10', 4)"));
    QStringList validados;
    // Stands in for the field validation and notes, at the moment of each call, the field and what
    // the account box shows, which makes the order of copying visible.
    Vadoza::marco(f).estado.seams.CampoValida = [&](int campo) {
        validados << Vadoza::marco(f).estado.txtfields[std::size_t(campo)].DataField + u'=' +
                         caja("CUENTA")->text();
        return true;
    };
    ASSERT_TRUE(Vadoza::marco(f).serviciosLanzamiento.AsignaDatosEncabezadoCpte);
    ADODB::Recordset rs;
    QString sql = QStringLiteral("SELECT * FROM V_MV_CPTE WHERE IDCOMPROBANTE = '0001000000001A'");
    gDB_Dll().AbrirRecordset(sql, rs);
    {
        DialogosDePrueba dialogos;
        Vadoza::marco(f).serviciosLanzamiento.AsignaDatosEncabezadoCpte(rs);
    }
    gDB_Dll().CierraRecordset(rs);
    // The validation sees the account already in its box.
    EXPECT_EQ(validados, QStringList{QStringLiteral("SucursalCuenta=C001")});
    EXPECT_EQ(caja("Nombre")->text(), QStringLiteral("TALLER EL RAYO"));
    EXPECT_EQ(caja("DOMICILIO")->text(), QStringLiteral("SAN MARTIN 10"));
    // The columns count from 1 and the array from 0: PorcDescuento1 lands in element 0.
    EXPECT_EQ(Vadoza::marco(f).doc.mPorcDescuento[0], 4);
    EXPECT_EQ(Vadoza::grabacion(f).CmbEstado->currentText(), QStringLiteral("TERMINADO"));
    EXPECT_EQ(Vadoza::grabacion(f).CmbEstado->toolTip(), QStringLiteral("TERMINADO"));
    EXPECT_TRUE(Vadoza::grabacion(f).CmbEstado->styleSheet().contains(QStringLiteral("#ff0000")))
        << Vadoza::grabacion(f).CmbEstado->styleSheet().toStdString();

    // A recordset without a row copies nothing and asks nothing.
    sql = QStringLiteral("SELECT * FROM V_MV_CPTE WHERE IDCOMPROBANTE = 'ninguno'");
    gDB_Dll().AbrirRecordset(sql, rs);
    // Emptied after the first load, so that an empty list below proves the second call validated
    // nothing.
    validados.clear();
    {
        DialogosDePrueba dialogos;
        Vadoza::encabezado(f).AsignaDatosEncabezadoCpte(rs);
    }
    gDB_Dll().CierraRecordset(rs);
    EXPECT_TRUE(validados.isEmpty());
}

TEST_F(EncabezadoCpteEnFormulario, FechaFiscalYRegistroDeEventos)
{
    Vadoza::marco(f).Load(prueba::entornoDeFacturas());
    auto falso = std::make_unique<Ventas::ControladorFiscalFalso>();
    // The controller gives year, month and day in two digits each: 250918 becomes 18/09/2025 in
    // the box.
    falso->fechaFiscal = QStringLiteral("250918");
    // fijarRtPrnFiscal returns the controller it replaces. The destructor puts that one back on
    // every way out, including an early return from the ASSERT below, so the fake does not leak
    // into other tests.
    struct Restituye {
        std::unique_ptr<Ventas::Rt_PrnFiscal> anterior;
        ~Restituye() { Ventas::fijarRtPrnFiscal(std::move(anterior)); }
    } restituye{Ventas::fijarRtPrnFiscal(std::move(falso))};
    Vadoza::encabezado(f).PoneFechaFiscal();
    EXPECT_EQ(caja("Fecha")->text(), QStringLiteral("18/09/2025"));
    // Once taken from the fiscal controller, the date can no longer be edited by the operator.
    EXPECT_FALSE(caja("Fecha")->isEnabled());

    QTemporaryDir eventos;
    Vadoza::marco(f).CarpetaEventos = eventos.path();
    Vadoza::marco(f).NombrePrograma = QStringLiteral("hb316lk");
    Vadoza::marco(f).estado.mTC = QStringLiteral("FC");
    Vadoza::marco(f).estado.mIdComprobante = QStringLiteral("000100000012A");
    QString evento = QStringLiteral("Grabado");
    Vadoza::marco(f).RegistraEventosVsC(evento);
    QFile archivo(QDir(eventos.path()).filePath(QStringLiteral("EVENTVSC.LOG")));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    // Only the end of the line is compared, leaving whatever precedes the program name free. The
    // parts are separated by single blanks and the line closes with CR LF.
    EXPECT_TRUE(QString::fromUtf8(archivo.readAll())
                    .endsWith(QStringLiteral(" hb316lk FC 000100000012A Grabado\r\n")));
}

} // namespace
