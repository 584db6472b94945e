// The sales form's save command on the demo company, on the engine of this run: an order note
// typed into the form is stored under its number with its line, and the form goes back to a blank
// document; a number taken by another workstation meanwhile is taken again and announced. The
// delivery run a picked document gave the form is stored with the header.
#include "db/modglobal_sesion.h"
#include "document/grilla/columnas_grilla.h"
#include "platform/ui/botones_vb.h"
#include "sales/comun/arranque_ventas.h"
#include "sales/comun/tipos_comprobante.h"
#include "sales/formulario/frmmvvadoza.h"
#include "sales/formulario/frmmvvadoza_grabacion.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_menus.h"
#include "sales/formulario/frmmvvadoza_totales.h"
#include "sales/formulario_demo_prueba.h"
#include "sales/grabar_prueba.h"
#include "sales/intentos_prueba.h"
#include "sales/lineas/recargo_tarjeta.h"
#include "sales/operador_prueba.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"
#include "viewer/estados.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

// Saves real documents into the demo company and reads the tables back. Each fixture opens the
// form for one voucher type; the two that save then fill the header and stub only the data checks
// and the totals dialog, leaving numbering and storing to the form's own routines. Those tests
// compare the stored identifiers before and after pressing the save key, then look at the rows and
// at the form. The last fixture saves nothing: it loads a delivery note's lines into an invoice
// and checks the totals.
class GuardadoEnFormulario : public prueba::FormularioEnDemo {
protected:
    void SetUp() override
    {
        prueba::FormularioEnDemo::SetUp();
        abrir(Ventas::LectorCfg(), {"NP"});
        // The checks before the save and the totals dialog are their own subsystems' tests.
        grabar.resto = &Vadoza::grabacion(f).grabarPropio;
        grabar.datosValidos = [] { return true; };
        Vadoza::grabacion(f).serviciosGrabar = &grabar;
        // The stub operator keeps the form's own one behind it, so only the totals question is
        // answered here and the others still go to the form.
        operador.resto = &Vadoza::grabacion(f).operadorPropio;
        Vadoza::grabacion(f).operador = &operador;
        // Stands for the operator accepting the totals dialog. Without Aceptar the save would
        // count as cancelled; the 100 matches the grid line of 2 units at 50.
        operador.totales = [](clsTotales &t, Ventas::LlamadaTotalizar &) {
            t.Aceptar = true;
            t.mTotal = Moneda(100);
        };
        intentos.resto = &Vadoza::grabacion(f).intentosPropios;
        // This second check belongs to the save attempts and is separate from the one stubbed
        // above, so both have to pass.
        intentos.datosValidos2 = [] { return true; };
        Vadoza::grabacion(f).serviciosIntentos = &intentos;
        Vadoza::marco(f).estado.CmbTC = {
            Ventas::ItemTC(QStringLiteral("Nota de Pedido"), QStringLiteral("NP"))};
        // The type is selected before the fields are filled, so whatever the selection does to the
        // header cannot overwrite the values typed below.
        Vadoza::marco(f).estado.SeleccionaTC(0);
        campo("CUENTA") = QStringLiteral("C001");
        campo("NOMBRE") = QStringLiteral("TALLER EL RAYO");
        campo("FECHA") = QStringLiteral("10/03/2026");
        campo("CONDICIONIVA") = QStringLiteral("1");
        campo("IDCOND_CPRA_VTA") = QStringLiteral("1");
        campo("SUCURSAL") = QStringLiteral("0001");
        campo("NUMERO") = QStringLiteral("00000001");
        campo("LETRA") = QStringLiteral("X");
        GrillaFlex &g = prueba::lineaDeArticulos(f);
        // Three rows leave row 1 for the article and an empty row 2 after it.
        g.setRows(3);
        g.setTextMatrix(1, ColArticulo::Codigo, QStringLiteral("A1"));
        // The apostrophe checks that the description reaches the table intact and does not break
        // the statement that stores it.
        g.setTextMatrix(1, ColArticulo::Descripcion, QStringLiteral("Filtro O'Neill"));
        g.setTextMatrix(1, ColArticulo::Cantidad, QStringLiteral("2"));
        g.setTextMatrix(1, ColArticulo::PrecioUnitario, QStringLiteral("50"));
        // Cells are written directly, so the total is given by hand: 2 times 50 is 100.
        g.setTextMatrix(1, ColArticulo::Total, QStringLiteral("100"));
    }
    // Lists the order notes of the test's customer in ascending identifier order, trimmed so that
    // column padding does not affect comparisons. The demo data may already hold some, which is
    // why the tests compare against a list taken beforehand.
    QStringList guardados()
    {
        QStringList l;
        for (const auto &fila : filas(QStringLiteral("SELECT TC, IDCOMPROBANTE FROM V_MV_CPTE WHERE CUENTA = "
                                                     "'C001' AND TC = 'NP' ORDER BY IDCOMPROBANTE")))
            l << fila[QStringLiteral("IDCOMPROBANTE")].textoNoNulo().trimmed();
        return l;
    }
    prueba::OperadorDePrueba operador;
    prueba::IntentosDePrueba intentos;
    prueba::GrabarDePrueba grabar;
};

TEST_F(GuardadoEnFormulario, NotaDePedidoQuedaGuardadaYElFormularioEnBlanco)
{
    const QStringList antes = guardados();
    {
        // No renumbering notice (the number shown is the one stored), and no box at all: the
        // document stored is told on the status line, which holds the form for no key.
        DialogosDePrueba d;
        QString tecla = QStringLiteral("GRABAR");
        Vadoza::menus(f).UtilJix1_click(tecla);
    }
    // The number in the message is the one typed in the header, X 0001-00000001, so the document
    // kept its number.
    EXPECT_EQ(Vadoza::marco(f).sbStatusBar->currentMessage(),
              QStringLiteral("Comprobante grabado: Nota de Pedido X 0001-00000001"));
    EXPECT_FALSE(Vadoza::marco(f).estado.mHayError);
    const QStringList despues = guardados();
    // The test stops if nothing was added, because constLast below needs a non-empty list.
    ASSERT_EQ(despues.size(), antes.size() + 1);
    // The new note is taken as the last identifier of the ordered list, and its lines are sought
    // by type and identifier together.
    const auto lineas =
        filas(QStringLiteral("SELECT IDARTICULO, DESCRIPCION FROM V_MV_CPTEINSUMOS WHERE TC = "
                             "'NP' AND IDCOMPROBANTE = '") +
              despues.constLast() + u'\'');
    ASSERT_EQ(lineas.size(), 1);
    EXPECT_EQ(lineas[0][QStringLiteral("DESCRIPCION")].textoNoNulo().trimmed(),
              QStringLiteral("Filtro O'Neill"));
    EXPECT_TRUE(Vadoza::lineas(f).area.MSFlexGrid2.TextMatrix(1, ColArticulo::Codigo).isEmpty())
        << "a blank document follows";
    ASSERT_TRUE(Vadoza::totales(f).totales) << "a fresh engine for the next document";
    EXPECT_EQ(Vadoza::totales(f).totales->mTotal, Moneda());
}

TEST_F(GuardadoEnFormulario, ElRepartoDeLaRecogidaSeGuardaConLaCabecera)
{
    // The setting that makes the form handle a delivery run is switched on by hand, as the
    // configuration the form was opened with is a default one.
    Vadoza::marco(f).ajustesBlanco.mPideNroReparto = true;
    Vadoza::marco(f).doc.mNroReparto = 12; // what a picked delivery note of run 12 left
    const QStringList antes = guardados();
    {
        DialogosDePrueba d;
        QString tecla = QStringLiteral("GRABAR");
        Vadoza::menus(f).UtilJix1_click(tecla);
    }
    EXPECT_FALSE(Vadoza::marco(f).estado.mHayError);
    const QStringList despues = guardados();
    ASSERT_EQ(despues.size(), antes.size() + 1);
    const auto cabecera =
        filas(QStringLiteral("SELECT IDREPARTO FROM V_MV_CPTE WHERE TC = 'NP' AND IDCOMPROBANTE = '") +
              despues.constLast() + u'\'');
    ASSERT_EQ(cabecera.size(), 1);
    // The run must come from the form's document, since the header fields filled in the fixture do
    // not include it.
    EXPECT_EQ(cabecera[0][QStringLiteral("IDREPARTO")].CLng(), 12);
    EXPECT_EQ(Vadoza::marco(f).doc.mNroReparto, 0) << "a blank document follows";
}

// A reception saved with a status chosen in its status box stores one movement of that status
// under the identifier the reception is stored with, in the save's transaction.
class RecepcionConEstado : public prueba::FormularioEnDemo {
protected:
    void SetUp() override
    {
        prueba::FormularioEnDemo::SetUp();
        abrir(Ventas::LectorCfg(), {"REC"});
        // The business unit is a global of the session, four characters wide with the digit at the
        // right; the movement must store it with the same padding.
        ModGlobal::gUnidadNegocio = QStringLiteral("   1");
        grabar.resto = &Vadoza::grabacion(f).grabarPropio;
        grabar.datosValidos = [] { return true; };
        Vadoza::grabacion(f).serviciosGrabar = &grabar;
        operador.resto = &Vadoza::grabacion(f).operadorPropio;
        Vadoza::grabacion(f).operador = &operador;
        // Accepting is enough here: the fixture enters no article lines, so no total is set.
        operador.totales = [](clsTotales &t, Ventas::LlamadaTotalizar &) { t.Aceptar = true; };
        intentos.resto = &Vadoza::grabacion(f).intentosPropios;
        intentos.datosValidos2 = [] { return true; };
        Vadoza::grabacion(f).serviciosIntentos = &intentos;
        Vadoza::marco(f).estado.CmbTC = {
            Ventas::ItemTC(QStringLiteral("Recepcion de Equipos"), QStringLiteral("REC"))};
        Vadoza::marco(f).estado.SeleccionaTC(0);
        campo("CUENTA") = QStringLiteral("C001");
        campo("NOMBRE") = QStringLiteral("TALLER EL RAYO");
        campo("FECHA") = QStringLiteral("10/03/2026");
        campo("CONDICIONIVA") = QStringLiteral("1");
        campo("IDCOND_CPRA_VTA") = QStringLiteral("1");
        campo("SUCURSAL") = QStringLiteral("0001");
        campo("NUMERO") = QStringLiteral("00000003");
        campo("LETRA") = QStringLiteral("X");
        // The box is emptied first so that the two entries have known positions. Index 1 selects
        // EN REPARACION, which the movement must hold as status "   2" with its text in the
        // observations.
        Vadoza::grabacion(f).CmbEstado->clear();
        Vadoza::grabacion(f).CmbEstado->addItems(
            {QStringLiteral("INGRESADO"), QStringLiteral("EN REPARACION")});
        Vadoza::grabacion(f).CmbEstado->setCurrentIndex(1);
    }
    // Reads the movements of every reception, without filtering by document, so a stray or
    // duplicated movement would also be counted.
    QList<QHash<QString, Valor>> movimientosRecepcion()
    {
        return filas(QStringLiteral("SELECT IDCOMPROBANTE, IDESTADO, CUENTA, OBSERVACIONES, UNEGOCIO FROM "
                                    "V_MV_STATUS WHERE TC = 'REC'"));
    }
    QStringList recepciones()
    {
        QStringList l;
        for (const auto &fila : filas(QStringLiteral("SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE TC = 'REC' "
                                                     "ORDER BY IDCOMPROBANTE")))
            l << fila[QStringLiteral("IDCOMPROBANTE")].textoNoNulo().trimmed();
        return l;
    }
    prueba::OperadorDePrueba operador;
    prueba::IntentosDePrueba intentos;
    prueba::GrabarDePrueba grabar;
};

TEST_F(RecepcionConEstado, ElEstadoElegidoSeGuardaConLaRecepcion)
{
    const QStringList antes = recepciones();
    {
        DialogosDePrueba d;
        QString tecla = QStringLiteral("GRABAR");
        Vadoza::menus(f).UtilJix1_click(tecla);
    }
    ASSERT_FALSE(Vadoza::marco(f).estado.mHayError);
    const QStringList despues = recepciones();
    ASSERT_EQ(despues.size(), antes.size() + 1);
    // The new identifier is found by difference with the earlier list, so the result does not
    // depend on where the new number falls in the order.
    QString nueva;
    for (const QString &id : despues)
        if (!antes.contains(id))
            nueva = id;
    const auto m = movimientosRecepcion();
    // Exactly one movement is expected: none would mean the chosen status was lost, and two that
    // it was inserted twice.
    ASSERT_EQ(m.size(), 1);
    // The movement is compared without trimming, so it must carry the reception's final identifier
    // with no padding.
    EXPECT_EQ(m[0][QStringLiteral("IDCOMPROBANTE")].textoNoNulo(), nueva);
    EXPECT_EQ(m[0][QStringLiteral("IDESTADO")].textoNoNulo(), QStringLiteral("   2"));
    EXPECT_EQ(m[0][QStringLiteral("CUENTA")].textoNoNulo(), QStringLiteral("C001"));
    EXPECT_EQ(m[0][QStringLiteral("OBSERVACIONES")].textoNoNulo(), QStringLiteral("EN REPARACION"));
    EXPECT_EQ(m[0][QStringLiteral("UNEGOCIO")].textoNoNulo(), QStringLiteral("   1"));
}

TEST_F(RecepcionConEstado, UnaGrabacionQueFallaNoDejaMovimiento)
{
    // A statement after the status's fails: the reception and its movement go together.
    Vadoza::grabacion(f).InsertaEstado = [](ADODB::Guion &lista, const QString &TC,
                                            const QString &IdComprobante, const QString &IdEstado,
                                            const QString &Cuenta) {
        // The normal status statement goes first, so the movement is part of the work that must be
        // undone when the next statement fails.
        lista << ABM_Varios::SentenciaEstado(TC, IdComprobante, IdEstado, Cuenta);
        // The table does not exist, so the engine rejects this statement whatever data the
        // document holds.
        lista << ADODB::Sentencia{QStringLiteral("INSERT INTO NO_EXISTE (X) VALUES (1)"), {}};
    };
    const QStringList antes = recepciones();
    {
        DialogosDePrueba d;
        // The failure is announced in a box that needs an answer. The count below checks that it
        // is shown once and not repeated by further attempts.
        d->responder(vbOK);
        QString tecla = QStringLiteral("GRABAR");
        Vadoza::menus(f).UtilJix1_click(tecla);
        EXPECT_EQ(d->vistos().size(), 1);
    }
    EXPECT_TRUE(Vadoza::marco(f).estado.mHayError);
    // The two lists are equal, so neither the reception nor, by the next check, its movement
    // survived the failed save.
    EXPECT_EQ(recepciones(), antes);
    EXPECT_TRUE(movimientosRecepcion().isEmpty());
}

// The invoice that a delivery note's save generates takes the note's lines into the form and totals
// the document they make: the demo's note (one drill at 20.000 without VAT, to a final consumer)
// gives an invoice of 24.200.
class CompaneroEnFormulario : public prueba::FormularioEnDemo {
protected:
    void SetUp() override
    {
        prueba::FormularioEnDemo::SetUp();
        abrir(Ventas::LectorCfg(), {"FC"});
    }
};

TEST_F(CompaneroEnFormulario, LaFacturaDelRemitoSeTotalizaConSusLineas)
{
    // The customer and the tax condition are set before the lines are taken, because the totals
    // depend on them.
    campo("CUENTA") = QStringLiteral("C002");
    campo("CONDICIONIVA") = QStringLiteral("5");
    Ventas::DocumentoVenta remito;
    // Describes the source document by its type and its three parts: branch 0001, number 00000001
    // and letter X. Only these are filled, so the lines have to be read from the database.
    remito.encabezado.tipoAplicado = QStringLiteral("RM");
    remito.aplicado = {QStringLiteral("0001"), QStringLiteral("00000001"), QStringLiteral("X")};
    DialogosDePrueba d;
    // Calls the routine the save attempts would use, directly and with the form's own services, as
    // this fixture installs no stubs.
    ASSERT_TRUE(Vadoza::grabacion(f).serviciosIntentos->TomaCompanero(remito, QString()));
    const GrillaFlex &g = Vadoza::lineas(f).area.MSFlexGrid2;
    // Row 1 is read next, so the grid must have at least two rows; the test stops here if no line
    // was taken.
    ASSERT_GE(g.Rows(), 2);
    EXPECT_EQ(g.TextMatrix(1, ColArticulo::Codigo).trimmed(), QStringLiteral("TAL-13"));
    ASSERT_TRUE(Vadoza::totales(f).totales);
    const clsTotales &t = *Vadoza::totales(f).totales;
    // The net of 20000 plus 4200 of tax, which is 21 percent, gives 24200. A total of 20000 would
    // mean the tax had not been added to the note's price.
    EXPECT_EQ(t.mTotal, Moneda(24200));
    EXPECT_EQ(t.mNetoGravado, Moneda(20000));
    EXPECT_EQ(t.mRepuestosSinIVA, Moneda(20000));
    // Taking the lines and totalling them must ask the operator nothing, so no box may have been
    // shown.
    EXPECT_TRUE(d->vistos().isEmpty());
}

} // namespace
