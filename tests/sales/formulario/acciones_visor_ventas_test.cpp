// «Modificar» on a reception of the viewer's list, on the demo company of the engine of this run: the
// sales form opens it for change, offering only receptions, with the reception loaded once and the
// viewer's business unit; other rows do not open the form.
#include "db/modglobal_sesion.h"
#include "document/grilla/columnas_grilla.h"
#include "platform/ui/botones_vb.h"
#include "sales/formulario/acciones_visor_ventas.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario_demo_prueba.h"
#include "support/dialogos_prueba.h"
#include "util/listview_reporte.h"
#include "util/modelo_listview.h"
#include "viewer/frmfcrmpendientes.h"
#include "viewer/visor_filas.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QCoreApplication>

namespace {

// Stores a reception with two articles, puts a single row in the viewer's list and calls the
// viewer's actions on it. The actions read the selected row, and the tests then look inside the
// sales form they opened, or check that there is none.
class ModificarRecepcion : public prueba::FormularioEnDemo {
protected:
    void SetUp() override
    {
        prueba::FormularioEnDemo::SetUp();
        // The demo company has to exist before the inserts below, which write into its tables.
        Demo::crearEmpresaDemo(db->gCnn(), QStringLiteral("ADMIN"), QStringLiteral("x"));
        ModGlobal::gUsuarioLogeado = QStringLiteral("ADMIN");
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, "
                                "LETRA, FECHA, CUENTA, NOMBRE) VALUES ('REC', '000100000050X', 0, '0001', "
                                "'00000050', 'X', '2026-03-02', 'C002', 'FERRETERIA SAN MARTIN')"));
        // Two different codes, so that a reception loaded twice would show as four rows instead of
        // two.
        for (const char *a : {"A1", "A2"})
            ejecutar(*db,
                     QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, "
                                    "IDARTICULO, DESCRIPCION, CANTIDAD) VALUES ('REC', '000100000050X', 0, "
                                    "'%1', 'Pieza', 1)")
                         .arg(QLatin1String(a)));
        visor.Encolumnar();
        // The unit is the first four characters of this text, padding included: the test expects "
        // 2", not "2".
        visor.cboUnegocio->addItem(QStringLiteral("   2 SUCURSAL NORTE"));
        // Offers invoices as well as receptions, so that finding a single type in the opened form
        // proves that the list was narrowed.
        acciones.entorno = [] { return prueba::entornoDeFormulario(prueba::sinAjustes, {"FC", "REC"}); };
    }
    void TearDown() override
    {
        if (FrmMvVadoza *v = acciones.formulario()) {
            Vadoza::ventana(*v).close();
            // The closed form is deleted through a deferred event, and no event loop runs here to
            // deliver it. Sending it by hand destroys the form before the base fixture is taken
            // down.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        prueba::FormularioEnDemo::TearDown();
    }
    // Leaves the list with exactly this row and makes it current. The row needs as many cells as
    // the model has columns, since cells are reached by column number.
    void fila(const QString &tc, const QString &id, const QString &complemento = QStringLiteral("0"))
    {
        ModeloListView::Fila r(visor.modeloLista->CantidadColumnas());
        r.celdas[size_t(Visor::ColCuenta)].texto = QStringLiteral("C002");
        r.celdas[size_t(Visor::ColTC)].texto = tc;
        r.celdas[size_t(Visor::ColNroCpte)].texto = id;
        r.celdas[size_t(Visor::ColComplemento)].texto = complemento;
        visor.modeloLista->Limpiar();
        visor.modeloLista->AgregarFilas({std::move(r)});
        visor.ListView1->setCurrentIndex(visor.modeloLista->index(0, 0));
    }

    FrmFCRmPendientes visor;
    AccionesVisorVentas acciones;
};

TEST_F(ModificarRecepcion, OpensTheStoredReceptionForChangeOnce)
{
    fila(QStringLiteral("REC"), QStringLiteral("000100000050X"));
    DialogosDePrueba dialogos;
    visor.ListView1_DblClick(); // nothing installed: nothing happens
    acciones.CmdModificar_Click(visor);
    FrmMvVadoza *v = acciones.formulario();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(Vadoza::marco(*v).PEsModificacionCpte);
    EXPECT_TRUE(Vadoza::marco(*v).estado.pLlamadaInterna);
    EXPECT_TRUE(Vadoza::marco(*v).estado.mModificacionRecepcion);
    EXPECT_EQ(ModGlobal::gUnidadNegocio, QStringLiteral("   2"));
    ASSERT_EQ(Vadoza::encabezado(*v).CmbTC->count(), 1);
    EXPECT_TRUE(Vadoza::encabezado(*v).CmbTC->itemText(0).startsWith(QStringLiteral("Recepcion de Equipos")));
    // Looks the field up by its data field each time, because its position in txtfields is not
    // fixed for the test.
    const auto campo = [v](const char *c) {
        return Vadoza::marco(*v)
            .estado.txtfields[std::size_t(Vadoza::marco(*v).estado.IndiceCampo(QLatin1String(c)))]
            .Text;
    };
    EXPECT_EQ(campo("CUENTA"), QStringLiteral("C002"));
    EXPECT_EQ(campo("NUMERO"), QStringLiteral("00000050"));
    QStringList codigos;
    // Starts at row 1 and skips rows without a code, so blank rows in the grid do not affect the
    // comparison.
    for (int r = 1; r < Vadoza::lineas(*v).area.MSFlexGrid2.Rows(); ++r)
        if (!Vadoza::lineas(*v).area.MSFlexGrid2.TextMatrix(r, ColArticulo::Codigo).trimmed().isEmpty())
            codigos << Vadoza::lineas(*v).area.MSFlexGrid2.TextMatrix(r, ColArticulo::Codigo).trimmed();
    EXPECT_EQ(codigos, QStringList({QStringLiteral("A1"), QStringLiteral("A2")}));

    // While it is open another change brings it forward.
    acciones.CmdModificar_Click(visor);
    // The same pointer means that the open form was reused; a second form would have replaced it.
    EXPECT_EQ(acciones.formulario(), v);
}

TEST_F(ModificarRecepcion, OtherRowsDoNotOpenTheForm)
{
    // The number is that of the stored reception, so the type alone has to keep the form from
    // opening. The empty list is tried next.
    fila(QStringLiteral("FC"), QStringLiteral("000100000050X"));
    acciones.CmdModificar_Click(visor);
    visor.modeloLista->Limpiar();
    acciones.CmdModificar_Click(visor);
    EXPECT_EQ(acciones.formulario(), nullptr);
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    // A reception by type, but with a bar inside its id, so it matches no stored document. An
    // answer is scripted because a message may be shown.
    fila(QStringLiteral("REC"), QStringLiteral("0001|0000050X"));
    acciones.CmdModificar_Click(visor);
    EXPECT_EQ(acciones.formulario(), nullptr);
}

// «&Requerimiento» on the reception's analysis row: the requirement is made and the reception opens
// for change.
TEST_F(ModificarRecepcion, TheRequirementOpensTheReceptionForChange)
{
    // A second record of the same reception, told apart by complement 1; the row selected below
    // points to it and not to complement 0.
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, "
                      "CUENTA) VALUES ('REC', '000100000050X', 1, '0001', '00000050', 'X', 'C002')"));
    fila(QStringLiteral("REC"), QStringLiteral("000100000050X"), QStringLiteral("1"));
    DialogosDePrueba dialogos;
    acciones.CmdRequerimiento_Click(visor);
    ASSERT_NE(acciones.formulario(), nullptr);
    EXPECT_TRUE(acciones.formulario()->estado.mModificacionRecepcion);
    // The requirement is stored under the next complement, 2. Exactly one record shows that the
    // action wrote it once.
    EXPECT_EQ(filas(QStringLiteral("SELECT ID FROM V_MV_CPTE WHERE TC = 'REC' AND IDCOMPLEMENTO = 2")).size(),
              1);
}

} // namespace
