// The cost-centre split of an entry line without its window, on both engines: where the proposal
// comes from, the two boxes, the cell checks, the grid keys, the show decision, accept and cancel,
// the search, the statements and the remainder, and hostile codes staying values.
#include "accounting/confirma_ccosto.h"

#include "lookup/formularios_consulta.h"
#include "startup/carga_configuracion.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"
#include "support/guion_prueba.h"
#include "util/globales.h"

#include <gtest/gtest.h>

namespace {

using Contabilidad::FrmConfirmaCCosto;

// The tree lookup answers a code and counts its showings.
class ArbolCCosto : public FormularioConsultaArbol {
public:
    // The answer is taken over by value, but vistas is kept by reference, so the list passed in
    // must outlive this object.
    ArbolCCosto(QString respuesta, QStringList &vistas) : m_respuesta(std::move(respuesta)), m_vistas(vistas)
    {
    }
    // Stands in for the modal window and returns at once. It notes the query and the returned
    // field as they are at the moment of showing, so a test sees what the form had set up by then,
    // and only afterwards leaves the answer where the form reads it.
    void MostrarModal() override
    {
        m_vistas << sql + u'|' + CampoDevuelto;
        ValorDevuelto = m_respuesta;
    }

private:
    QString m_respuesta;
    // Refers to the fixture's list, so the record of showings remains after the form has let go of
    // the lookup object.
    QStringList &m_vistas;
};

// Each account in the fixture stands for one source of the split or one outcome of the show
// decision, and the tests name accounts by number. Changing a percentage or a flag here changes
// amounts worked out in several tests.
class ConfirmaCCosto : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        ConEsquema::SetUp();
        // Two decimals are what make the grid show "60,00" and "150,00"; the expected texts in the
        // tests depend on this setting.
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        // The unit is padded to four characters, as in the key of its MA_CUENTASCCOSTO_UNEG row.
        // It is set again for each test because one of them changes it.
        ModGlobal::gUnidadNegocio = QStringLiteral("   1");
        // Codes are stored padded on the left to four characters, while the grid shows them
        // trimmed, as "AB". TT is a heading, which the cell check refuses. The percent sign in
        // "Comisión 10%" is there for the search test, where it must be found as an ordinary
        // character.
        for (const auto &[codigo, descripcion, titulo] :
             {std::tuple{"  AB", "Ventas mostrador", 0}, std::tuple{"  CD", "Ventas salón", 0},
              std::tuple{"  EF", "Administración", 0}, std::tuple{"  PC", "Comisión 10%", 0},
              std::tuple{"  TT", "Titulo general", 1}})
            insertar(
                QStringLiteral("INSERT INTO TA_CCOSTO (CODIGO, DESCRIPCION, Titulo) VALUES (?, ?, ?)"),
                {Valor(QString::fromUtf8(codigo)), Valor(QString::fromUtf8(descripcion)), Valor(titulo)});
        // The second value is the account's distribution table, stored as null when empty. 4.1.04
        // has only the USACCOSTOS mark and no rows, and 4.1.05 has neither, which separates an
        // account that takes a split without a proposal from one that takes none.
        for (const auto &[codigo, dist, usa] :
             {std::tuple{"4.1.01", "", 0}, std::tuple{"4.1.02", "  D1", 0}, std::tuple{"4.1.03", "", 0},
              std::tuple{"4.1.04", "", 1}, std::tuple{"4.1.05", "", 0}, std::tuple{"4.1.06", "  D2", 0},
              std::tuple{"4.1.07", "", 0}, std::tuple{"4.1.08", "", 0}, std::tuple{"4.1.09", "", 0}})
            insertar(
                QStringLiteral(
                    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CC_DIST, USACCOSTOS) VALUES (?, ?, ?, ?)"),
                {Valor(QLatin1String(codigo)), Valor(QStringLiteral("Cuenta ") + QLatin1String(codigo)),
                 *dist ? Valor(QLatin1String(dist)) : Valor::Null(), Valor(usa)});
        // Fixed splits: account, cost centre, percentage, varies by unit, asks for confirmation.
        for (const auto &[cuenta, ccosto, porcentaje, varia, pide] :
             {std::tuple{"4.1.01", "  AB", 60.0, 0, 0}, std::tuple{"4.1.01", "  CD", 40.0, 0, 0},
              std::tuple{"4.1.02", "  EF", 50.0, 0, 0}, std::tuple{"4.1.02", "  PC", 50.0, 0, 0},
              std::tuple{"4.1.03", "  AB", 100.0, 1, 0}, std::tuple{"4.1.07", "  AB", 50.5, 0, 1},
              std::tuple{"4.1.07", "  CD", 49.5, 0, 1}, std::tuple{"4.1.08", "  AB", 150.0, 0, 1},
              std::tuple{"4.1.09", "  AB", 50.0, 0, 1}, std::tuple{"4.1.09", "  CD", 50.0, 0, 1}})
            insertar(
                QStringLiteral("INSERT INTO MA_CUENTASCCOSTO (CODIGO, CCOSTO, PORCENTAJE, VARIABLEPORUD, "
                               "Pideconfirmacion) VALUES (?, ?, ?, ?, ?)"),
                {Valor(QLatin1String(cuenta)), Valor(QLatin1String(ccosto)), Valor(porcentaje), Valor(varia),
                 Valor(pide)});
        // The general row of 4.1.03 gives everything to AB and this one gives everything to CD, so
        // the centre in the grid reveals which table was read.
        insertar(QStringLiteral("INSERT INTO MA_CUENTASCCOSTO_UNEG (CODIGO, UNEGOCIO, CCOSTO, PORCENTAJE) "
                                "VALUES ('4.1.03', '   1', '  CD', 100)"));
        // The last value is PIDECONFIRMACION. As DecisionDeMostrar shows, the 1 of D1 goes with a
        // split taken without showing the form, and the 0 of D2 with the form being shown.
        for (const auto &[codigo, nombre, ccosto, porcentaje, pide] :
             {std::tuple{"  D1", "Ventas", "  AB", 70.0, 1}, std::tuple{"  D1", "Ventas", "  CD", 30.0, 1},
              std::tuple{"  D2", "Otro", "  EF", 100.0, 0}})
            insertar(
                QStringLiteral("INSERT INTO MA_CUENTAS_CCDIST (CODIGO, NOMBRE, CONCEPTO, CCOSTO, PORCENTAJE, "
                               "PIDECONFIRMACION) VALUES (?, ?, 'Reparto', ?, ?, ?)"),
                {Valor(QLatin1String(codigo)), Valor(QLatin1String(nombre)), Valor(QLatin1String(ccosto)),
                 Valor(porcentaje), Valor(pide)});
        // The factory reads respuestaArbol when a lookup is created, so a test may set or change
        // the answer after SetUp. It holds a pointer to this fixture, so each SetUp has to install
        // it again.
        VentanasConsulta::fijarFabricaArbol(
            [this] { return std::make_unique<ArbolCCosto>(respuestaArbol, arbolesVistos); });
    }
    void insertar(const QString &sql, const QList<Valor> &valores = {})
    {
        if (valores.isEmpty())
            db->gCnn().Execute(sql);
        else
            db->gCnn().Execute(sql, valores);
    }
    // A form loaded with the proposal of the account for a line amount.
    bool cargar(FrmConfirmaCCosto &f, const QString &cuenta, const QString &importe, const QString &dist = {},
                const ADODB::Guion &actual = {})
    {
        // Form_Load runs before each proposal, also when a test loads the same form twice. The
        // amount is a text with a decimal comma, such as "100,01".
        f.Form_Load();
        QString c = cuenta;
        Moneda m = Moneda::desdeTexto(importe);
        return f.CargarCcostos(c, m, dist, actual);
    }
    // The columns are line number, centre, description, percentage and amount, from 0 to 4. Row 0
    // holds the headings, so the rows of the split start at 1.
    QStringList fila(const FrmConfirmaCCosto &f, int r) const
    {
        QStringList celdas;
        for (int c = 0; c < 5; ++c)
            celdas << f.FgCCosto.TextMatrix(r, c);
        return celdas;
    }
    // The cell check on the editor at a cell, with a value.
    void revisar(FrmConfirmaCCosto &f, int r, int c, const QString &valor)
    {
        // The order matters: the cell becomes the current one, the editor takes on the properties
        // of its column, and only then comes the text to check. The check applied depends on the
        // cell and its column, and the outcome is read afterwards through Error().
        f.FgCCosto.fijarCeldaActual(r, c);
        f.editor().Text_Propiedades(c);
        f.txtEdit2.setText(valor);
        f.CampoValida(f.txtEdit2);
    }
    QString respuestaArbol;
    QStringList arbolesVistos;
};

QStringList filaEsperada(const char *a, const char *b, const char *c, const char *d, const char *e)
{
    return {QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c), QString::fromUtf8(d),
            QString::fromUtf8(e)};
}

// ---- Where the proposal comes from -------------------------------------------------------------------

TEST_F(ConfirmaCCosto, OrigenesDeLaPropuesta)
{
    {
        SCOPED_TRACE("split fijo: 60 y 40 % de 250");
        FrmConfirmaCCosto f;
        EXPECT_TRUE(cargar(f, QStringLiteral("4.1.01"), QStringLiteral("250")));
        EXPECT_TRUE(f.gHayCCostos);
        EXPECT_EQ(f.CuentaCC, QStringLiteral("4.1.01"));
        EXPECT_EQ(f.lblCuenta, QStringLiteral("4.1.01 Cuenta 4.1.01"));
        EXPECT_EQ(f.lblImporte, QStringLiteral("250"));
        // Rows() counts the heading row, so two centres give 3.
        ASSERT_EQ(f.FgCCosto.Rows(), 3);
        EXPECT_EQ(fila(f, 0), filaEsperada("Línea", "C.Costo", "Descripción", "Porcentaje", "Importe"));
        EXPECT_EQ(fila(f, 1), filaEsperada("1", "AB", "Ventas mostrador", "60,00", "150,00"));
        EXPECT_EQ(fila(f, 2), filaEsperada("2", "CD", "Ventas salón", "40,00", "100,00"));
        EXPECT_EQ(f.lblRestoImporte.Caption, QStringLiteral("...")) << "the loader computes no remainder";
    }
    {
        SCOPED_TRACE("tabla de distribución de la cuenta, aunque tenga split fijo");
        FrmConfirmaCCosto f;
        // The fixed split of this account is EF and PC at 50 % each, so AB and CD at 70 and 30 %
        // can only come from table D1. The amounts are 70 % of 250, which is 175, and 30 %, which
        // is 75.
        EXPECT_TRUE(cargar(f, QStringLiteral("4.1.02"), QStringLiteral("250")));
        ASSERT_EQ(f.FgCCosto.Rows(), 3);
        EXPECT_EQ(fila(f, 1), filaEsperada("1", "AB", "Ventas mostrador", "70,00", "175,00"));
        EXPECT_EQ(fila(f, 2), filaEsperada("2", "CD", "Ventas salón", "30,00", "75,00"));
        // The list holds an empty item and then D1 and D2, which is why item 0 clears the grid and
        // item 2 loads D2.
        ASSERT_EQ(f.cboTablasDist.size(), 3);
        EXPECT_EQ(f.cboTablasDist[0], QString());
        ASSERT_GE(f.cboTablasDistIndex, 0);
        EXPECT_EQ(f.cboTablasDist[f.cboTablasDistIndex], QStringLiteral("  D1    - Ventas - Reparto"));
        // The list's empty item empties the grid.
        f.cboTablasDist_Click(0);
        EXPECT_EQ(f.FgCCosto.Rows(), 1);
        // Another table: its rows, amounts of the line.
        f.cboTablasDist_Click(2);
        ASSERT_EQ(f.FgCCosto.Rows(), 2);
        EXPECT_EQ(fila(f, 1), filaEsperada("1", "EF", "Administración", "100,00", "250,00"));
    }
    {
        SCOPED_TRACE("tabla impuesta");
        FrmConfirmaCCosto f;
        // The table is asked for as "D2" although it is stored with leading blanks, and it wins
        // over the fixed split that the account has.
        EXPECT_TRUE(cargar(f, QStringLiteral("4.1.01"), QStringLiteral("80"), QStringLiteral("D2")));
        ASSERT_EQ(f.FgCCosto.Rows(), 2);
        EXPECT_EQ(fila(f, 1), filaEsperada("1", "EF", "Administración", "100,00", "80,00"));
    }
    {
        SCOPED_TRACE("varía por unidad de negocio: la de la unidad del usuario");
        FrmConfirmaCCosto f;
        // The general row of the account is marked as varying by unit, which sends the look-up to
        // the rows of unit 1.
        EXPECT_TRUE(cargar(f, QStringLiteral("4.1.03"), QStringLiteral("10")));
        ASSERT_EQ(f.FgCCosto.Rows(), 2);
        EXPECT_EQ(f.FgCCosto.TextMatrix(1, 1), QStringLiteral("CD"));
    }
    {
        SCOPED_TRACE("varía por unidad, la unidad no tiene filas: las de la cuenta");
        // Unit 2 has no rows of its own for this account. The value is set before the form loads,
        // and the blocks that follow in this test keep running with it.
        ModGlobal::gUnidadNegocio = QStringLiteral("2");
        FrmConfirmaCCosto f;
        EXPECT_TRUE(cargar(f, QStringLiteral("4.1.03"), QStringLiteral("10")));
        ASSERT_EQ(f.FgCCosto.Rows(), 2);
        EXPECT_EQ(f.FgCCosto.TextMatrix(1, 1), QStringLiteral("AB"));
    }
    {
        SCOPED_TRACE("USACCOSTOS 1 sin filas");
        FrmConfirmaCCosto f;
        // The result and gHayCCostos answer different questions: the account takes a split, so the
        // load returns true, but no rows were proposed, so the flag stays false and only the
        // heading remains.
        EXPECT_TRUE(cargar(f, QStringLiteral("4.1.04"), QStringLiteral("10")));
        EXPECT_FALSE(f.gHayCCostos);
        EXPECT_EQ(f.FgCCosto.Rows(), 1);
        EXPECT_EQ(f.lblCuenta, QStringLiteral("4.1.04 Cuenta 4.1.04"));
    }
    {
        SCOPED_TRACE("cuenta sin reparto; cuenta vacía");
        FrmConfirmaCCosto f;
        // With no table, no fixed rows and no USACCOSTOS mark the load returns false. After the
        // blank account the label is empty too, so nothing of the earlier account is left on the
        // form.
        EXPECT_FALSE(cargar(f, QStringLiteral("4.1.05"), QStringLiteral("10")));
        EXPECT_FALSE(cargar(f, QStringLiteral("   "), QStringLiteral("10")));
        EXPECT_FALSE(f.gHayCCostos);
        EXPECT_EQ(f.lblCuenta, QString());
    }
}

TEST_F(ConfirmaCCosto, CargarCcostosEditNumeraLasFilas)
{
    FrmConfirmaCCosto f;
    // Loading first gives the form the line amount of 200, which the recordset does not carry.
    // CargarCcostosEdit then replaces the two rows already in the grid: appending would leave 5
    // rows, not 3.
    cargar(f, QStringLiteral("4.1.01"), QStringLiteral("200"));
    QString sql =
        QStringLiteral("SELECT CCOSTO, PORCENTAJE FROM MA_CUENTASCCOSTO WHERE CODIGO = '4.1.07' ORDER BY ID");
    ADODB::Recordset rs;
    db->AbrirRecordset(sql, rs, nullptr, ADODB::adOpenStatic);
    f.CargarCcostosEdit(rs);
    ASSERT_EQ(f.FgCCosto.Rows(), 3);
    EXPECT_EQ(fila(f, 1), filaEsperada("1", "AB", "Ventas mostrador", "50,50", "101,00"));
    EXPECT_EQ(fila(f, 2), filaEsperada("2", "CD", "Ventas salón", "49,50", "99,00"));
    // The recordset has been read through to its end by the load.
    EXPECT_TRUE(rs.Eof());
}

// ---- The two boxes --------------------------------------------------------------------------------

TEST_F(ConfirmaCCosto, CajasDePorcentajeEImporte)
{
    DialogosDePrueba dialogos;
    FrmConfirmaCCosto f;
    cargar(f, QStringLiteral("4.1.01"), QStringLiteral("250"));
    // No row has been taken yet, so the percentage only fills the other box: 40 % of 250 is 100.
    // The focus moves to the amount and the grid must stay as it was loaded.
    f.txtPorcentaje.Text = QStringLiteral("40");
    f.txtPorcentaje_Enter();
    EXPECT_EQ(f.TxtImporte.Text, QStringLiteral("100,00"));
    EXPECT_EQ(f.txtPorcentaje.Text, QStringLiteral("40,00"));
    EXPECT_EQ(f.Foco, QStringLiteral("TxtImporte"));
    EXPECT_EQ(fila(f, 1), filaEsperada("1", "AB", "Ventas mostrador", "60,00", "150,00"));
    EXPECT_EQ(fila(f, 2), filaEsperada("2", "CD", "Ventas salón", "40,00", "100,00"));

    struct CasoCaja {
        bool porcentaje;
        const char *texto;
        const char *mensaje;
    };
    // The percentage must lie between 0 and 100 and the amount between 0 and the line's 250, so
    // 250,01 is already too much. Text that is no number has a message of its own in both boxes.
    const CasoCaja casos[] = {
        {true, "101", "El porcentaje debe ser un valor entre 0 y 100!!!"},
        {true, "-1", "El porcentaje debe ser un valor entre 0 y 100!!!"},
        {true, "abc", "Debe ingresar un valor numérico!!!"},
        {false, "250,01", "El importe no puede ser mayor al importe total!!!"},
        {false, "-1", "Debe ingresar un valor positivo!!!"},
        {false, "doce", "Debe ingresar un valor numérico!!!"},
    };
    for (const CasoCaja &c : casos) {
        SCOPED_TRACE(c.texto);
        // The focus is cleared so that the check below can tell that a refused value moved it
        // nowhere. The text stays in the box for the operator to correct.
        f.Foco.clear();
        dialogos->responder(vbOK);
        FrmConfirmaCCosto::Caja &caja = c.porcentaje ? f.txtPorcentaje : f.TxtImporte;
        caja.Text = QString::fromUtf8(c.texto);
        c.porcentaje ? f.txtPorcentaje_Enter() : f.TxtImporte_Enter();
        EXPECT_EQ(dialogos->ultimo().texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador..."));
        EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
        EXPECT_TRUE(f.Error());
        EXPECT_EQ(caja.Text, QString::fromUtf8(c.texto));
        EXPECT_EQ(f.Foco, QString());
    }

    // The amount box with no row taken writes nothing; a row taken by its code takes the boxes.
    f.txtPorcentaje.Text.clear();
    f.TxtImporte.Text = QStringLiteral("25");
    f.TxtImporte_Enter();
    // Row 0 means that no row is taken, and it is also the heading row of the grid. Writing
    // without this distinction would put the percentage over the word "Porcentaje".
    EXPECT_EQ(f.FilaActual(), 0);
    EXPECT_EQ(f.FgCCosto.TextMatrix(0, 3), QStringLiteral("Porcentaje"));
    // The code is found whatever its letter case: "cd" takes row 2, fills the boxes from it and
    // paints it green.
    f.txtCCosto.Text = QStringLiteral("cd");
    f.TomarDatosgrid();
    EXPECT_EQ(f.FilaActual(), 2);
    EXPECT_EQ(f.txtPorcentaje.Text, QStringLiteral("40,00"));
    // CellBackColor speaks of the current cell, so a cell of row 2 has to be made current before
    // its colour is read.
    f.FgCCosto.fijarCeldaActual(2, 3);
    EXPECT_EQ(f.FgCCosto.CellBackColor(), Contabilidad::ColorVerdeCC);
    // With a row taken the amount is written to it: 25 of 250 is 10 %. The rows now add up to 150
    // + 25 = 175, which leaves 75 or 30 % to share out, shown in red. Once written, the row
    // returns to white and the code box is emptied for the next centre.
    f.TxtImporte.Text = QStringLiteral("25");
    f.TxtImporte_Enter();
    EXPECT_EQ(fila(f, 2), filaEsperada("2", "CD", "Ventas salón", "10,00", "25,00"));
    EXPECT_EQ(f.FgCCosto.CellBackColor(), Contabilidad::ColorBlancoCC);
    EXPECT_EQ(f.txtCCosto.Text, QString());
    EXPECT_EQ(f.lblRestoImporte.Caption, QStringLiteral("175,00"));
    EXPECT_EQ(f.lblSaldoImporte.Caption, QStringLiteral("75,00"));
    EXPECT_EQ(f.lblSaldoPorc.Caption, QStringLiteral("30,00"));
    EXPECT_EQ(f.lblRestoImporte.ForeColor, Contabilidad::ColorRojoCC);
}

// The remainder adds the rows at the program's decimals and is green when they make the line.
TEST_F(ConfirmaCCosto, RestoALosDecimalesDelPrograma)
{
    struct CasoResto {
        const char *linea, *a, *b, *resto;
        bool verde;
    };
    // In the first case 10,40 and 20,40 must make exactly 30,80, which a comparison of raw binary
    // fractions could miss. In the last one the row with -5 is not added, so the total shown is
    // 0,00 and not -5,00.
    const CasoResto casos[] = {
        {"30,80", "10,40", "20,40", "30,80", true},
        {"31", "10,40", "20,40", "30,80", false},
        {"1", "0,50", "0,50", "1,00", true},
        {"100", "0,00", "-5", "0,00", false},
    };
    for (const CasoResto &c : casos) {
        SCOPED_TRACE(c.linea);
        FrmConfirmaCCosto f;
        cargar(f, QStringLiteral("4.1.01"), QString::fromUtf8(c.linea));
        // The cells are written directly, so the checks of the editor do not run and even a
        // negative amount can reach the calculation.
        f.FgCCosto.setTextMatrix(1, 4, QString::fromUtf8(c.a));
        f.FgCCosto.setTextMatrix(2, 4, QString::fromUtf8(c.b));
        f.ObtenerRestoImporte();
        EXPECT_EQ(f.lblRestoImporte.Caption, QString::fromUtf8(c.resto));
        const ColorVB color = c.verde ? Contabilidad::ColorVerdeCC : Contabilidad::ColorRojoCC;
        // The four labels share one colour, so an unfinished split shows red in totals and
        // balances alike.
        for (const auto *e : {&f.lblRestoImporte, &f.lblRestoPorc, &f.lblSaldoImporte, &f.lblSaldoPorc})
            EXPECT_EQ(e->ForeColor, color);
    }
    FrmConfirmaCCosto cero;
    // With a line of 0 there is nothing to divide by, so the percentage has to be given as 0,00
    // without a division.
    cargar(cero, QStringLiteral("4.1.01"), QStringLiteral("0"));
    cero.ObtenerRestoImporte();
    EXPECT_EQ(cero.lblRestoPorc.Caption, QStringLiteral("0,00")) << "a line of 0: percentages of 0";
}

// ---- Cell checks ----------------------------------------------------------------------------------

TEST_F(ConfirmaCCosto, ComprobacionDeCeldas)
{
    DialogosDePrueba dialogos;
    FrmConfirmaCCosto f;
    cargar(f, QStringLiteral("4.1.01"), QStringLiteral("250"));
    f.MsflexKey(45); // row 3, without a cost centre
    struct CasoCelda {
        int fila, col;
        const char *valor;
        const char *mensaje; // "" passes
    };
    // The cases run in order on one form, and the later ones leave the values examined after the
    // loop. An empty percentage passes on row 3, which has no centre, but is refused on row 1,
    // which has one. The limits themselves, 0 and 100 % and the full 250, are accepted.
    const CasoCelda casos[] = {
        {3, 1, "ab", "El Centro de Costo se repite en la línea 1"},
        {3, 1, "TT", "El centro de Costos es Titulo, seleccione otro!"},
        {3, 1, "ZZ", "El Centro de Costo ingresado es inexistente."},
        {3, 1, "O'K", "El Centro de Costo ingresado es inexistente."},
        {3, 1, "", ""},
        {3, 3, "", ""},
        {1, 3, "", "Debe ingresar un porcentaje!!!"},
        {1, 4, "", "Debe ingresar un importe!!!"},
        {1, 3, "x", "Debe ingresar un valor numérico!!!"},
        {1, 3, "100,01", "El porcentaje debe ser un valor entre 0 y 100!!!"},
        {1, 4, "250,01", "El importe no puede ser mayor al importe total!!!"},
        {1, 4, "-1", "Debe ingresar un valor positivo!!!"},
        {3, 1, "ef", ""},
        {1, 3, "0", ""},
        {1, 3, "100", ""},
        {1, 4, "250", ""},
    };
    for (const CasoCelda &c : casos) {
        SCOPED_TRACE(std::string(c.valor) + " en " + std::to_string(c.fila) + "," + std::to_string(c.col));
        const bool falla = *c.mensaje != 0;
        if (falla)
            dialogos->responder(vbOK);
        // The dialogs seen accumulate over the loop, so a passing case is recognised by the count
        // staying the same.
        const qsizetype antes = dialogos->vistos().size();
        revisar(f, c.fila, c.col, QString::fromUtf8(c.valor));
        EXPECT_EQ(f.Error(), falla);
        if (falla) {
            EXPECT_EQ(dialogos->ultimo().texto, QString::fromUtf8(c.mensaje));
            EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador..."));
        } else {
            EXPECT_EQ(dialogos->vistos().size(), antes);
        }
    }
    // What the passing checks left: the description of a found centre (a heading's too, refused),
    // the other cell of the row computed, and the editor's text formatted.
    EXPECT_EQ(f.FgCCosto.TextMatrix(3, 2), QStringLiteral("Administración"));
    // The last check was the amount 250 on row 1, which is the whole line and therefore 100 %.
    EXPECT_EQ(f.FgCCosto.TextMatrix(1, 3), QStringLiteral("100,00"));
    EXPECT_EQ(f.txtEdit2.text(), QStringLiteral("250,00"));
    // 250 on row 1 and the 100 still on row 2 make 350, more than the line. A cell check limits a
    // single cell and not the sum; the sum is judged on accepting.
    EXPECT_EQ(f.lblRestoImporte.Caption, QStringLiteral("350,00"))
        << "an amount check computes the remainder";
    dialogos->responder(vbOK);
    // The description is written even though the centre is refused, so the operator can see which
    // heading was typed.
    revisar(f, 3, 1, QStringLiteral("TT"));
    EXPECT_EQ(f.FgCCosto.TextMatrix(3, 2), QStringLiteral("Titulo general"));
    // The calculation also runs the other way: 40 % of 250 writes 100,00 in the amount cell.
    revisar(f, 1, 3, QStringLiteral("40"));
    EXPECT_EQ(f.FgCCosto.TextMatrix(1, 4), QStringLiteral("100,00"));
}

// ---- Grid keys and the cell editor ----------------------------------------------------------------

TEST_F(ConfirmaCCosto, TeclasDeLaGrilla)
{
    DialogosDePrueba dialogos;
    FrmConfirmaCCosto f;
    cargar(f, QStringLiteral("4.1.01"), QStringLiteral("250"));
    // Delete on row 1 blanks it, number included.
    f.FgCCosto.fijarCeldaActual(1, 1);
    // The number of rows stays at 3 after this key, so the row is emptied in place and row 2 keeps
    // its position.
    f.MsflexKey(46);
    ASSERT_EQ(f.FgCCosto.Rows(), 3);
    EXPECT_EQ(fila(f, 1), filaEsperada("", "", "", "", ""));
    // Insert appends a row numbered with its index; Delete on the last of three removes it.
    f.MsflexKey(45);
    ASSERT_EQ(f.FgCCosto.Rows(), 4);
    EXPECT_EQ(f.FgCCosto.TextMatrix(3, 0), QStringLiteral("3"));
    f.FgCCosto.fijarCeldaActual(3, 2);
    f.MsflexKey(46);
    EXPECT_EQ(f.FgCCosto.Rows(), 3);
    // The number comes from the row's index, so after the removal the new row is 3 again and the
    // numbering has no gap.
    f.MsflexKey(45);
    EXPECT_EQ(f.FgCCosto.TextMatrix(3, 0), QStringLiteral("3"));
    EXPECT_TRUE(f.MsflexKey(35)) << "End moves the focus on";

    // A letter on column 2 moves to column 3 without editing.
    f.FgCCosto.fijarCeldaActual(2, 2);
    int letra = 'q';
    // Column 2 is the description, which follows from the centre and is not typed. The cursor goes
    // to the percentage and the letter is dropped.
    f.FgCCosto_KeyPress(letra);
    EXPECT_FALSE(f.txtEdit2.isVisible());
    EXPECT_EQ(f.FgCCosto.Col(), 3);
    // "," typed twice in a percentage keeps one separator.
    int cinco = '5';
    // A digit on the percentage column opens the editor and is kept as its first character.
    f.FgCCosto_KeyPress(cinco);
    ASSERT_TRUE(f.txtEdit2.isVisible());
    EXPECT_EQ(f.txtEdit2.DataField(), QStringLiteral("Porcentaje"));
    // The editor already holds "5": the first comma is added, the second is dropped and the 5
    // follows, which gives "5,5".
    f.Escribir(QStringLiteral(",,5"));
    EXPECT_EQ(f.txtEdit2.text(), QStringLiteral("5,5"));
    int enter = 13;
    EXPECT_TRUE(f.txtEdit2_KeyDown(enter));
    // Enter checks the value, writes it with two decimals and works out the other cell, 5.5 % of
    // 250 being 13,75. The cursor then moves on to the amount.
    EXPECT_EQ(f.FgCCosto.TextMatrix(2, 3), QStringLiteral("5,50"));
    EXPECT_EQ(f.FgCCosto.TextMatrix(2, 4), QStringLiteral("13,75"));
    EXPECT_EQ(f.FgCCosto.Col(), 4);
    // Enter on column 4 of the last row appends a row and goes to its column 1.
    f.FgCCosto.fijarCeldaActual(3, 4);
    int uno = '1';
    f.FgCCosto_KeyPress(uno);
    // The key code is set again before each call, so the test does not depend on what the handler
    // left in the variable.
    enter = 13;
    f.txtEdit2_KeyDown(enter);
    // Row 3 was the last one, so leaving its amount with Enter opens row 4, ready for the next
    // centre. The amount is accepted although row 3 has no centre.
    ASSERT_EQ(f.FgCCosto.Rows(), 5);
    EXPECT_EQ(f.FgCCosto.TextMatrix(3, 4), QStringLiteral("1,00"));
    EXPECT_EQ(f.FgCCosto.TextMatrix(4, 0), QStringLiteral("4"));
    EXPECT_EQ(f.FgCCosto.Row(), 4);
    EXPECT_EQ(f.FgCCosto.Col(), 1);
    // A refused value keeps the editor open and the cell where it was.
    int z = 'Z';
    f.FgCCosto_KeyPress(z);
    dialogos->responder(vbOK);
    enter = 13;
    f.txtEdit2_KeyDown(enter);
    EXPECT_TRUE(f.txtEdit2.isVisible());
    EXPECT_EQ(f.FgCCosto.Col(), 1);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("El Centro de Costo ingresado es inexistente."));
    // The refused value left the editor open, and cancelling closes it before the form goes away.
    f.editor().Cancelar();
}

TEST_F(ConfirmaCCosto, ConsultaF5SoloEnElCentroDeCosto)
{
    FrmConfirmaCCosto f;
    cargar(f, QStringLiteral("4.1.01"), QStringLiteral("250"));
    // The blanks around the answer are deliberate: the grid must receive "EF".
    respuestaArbol = QStringLiteral(" EF ");
    // Before any event of the grid or the editor, and on a percentage cell: nothing.
    f.CmdConsultar_Click();
    f.FgCCosto.fijarCeldaActual(1, 3);
    f.FgCCosto_Click();
    // 116 is F5, which does the same as the consult button. The current cell is a percentage, so
    // no tree may open.
    f.Form_KeyDown(116);
    EXPECT_TRUE(arbolesVistos.isEmpty());
    // On a cost-centre cell: the tree, and the choice checked and written; the cursor goes on.
    f.MsflexKey(45);
    f.FgCCosto.fijarCeldaActual(3, 1);
    // Setting the current cell is followed by a click, because without an earlier event of the
    // grid or the editor the consult key does nothing.
    f.FgCCosto_Click();
    f.Form_KeyDown(116);
    ASSERT_EQ(arbolesVistos.size(), 1);
    // The recorded text is the query, a bar, and the name of the field whose value the lookup
    // gives back.
    EXPECT_EQ(arbolesVistos[0],
              QStringLiteral("SELECT Codigo, DESCRIPCION FROM Ta_Ccosto ORDER BY Codigo|Codigo"));
    EXPECT_EQ(f.FgCCosto.TextMatrix(3, 1), QStringLiteral("EF"));
    EXPECT_EQ(f.FgCCosto.TextMatrix(3, 2), QStringLiteral("Administración"));
    // The cursor jumps from column 1 to 3, over the description, just as it does after a typed
    // centre.
    EXPECT_EQ(f.FgCCosto.Col(), 3);
    // A centre already in the grid is refused: the editor stays open with it.
    DialogosDePrueba dialogos;
    dialogos->responder(vbOK);
    // Takes effect for the next lookup, since the factory reads the answer when it creates one. AB
    // already stands in row 1.
    respuestaArbol = QStringLiteral("AB");
    f.MsflexKey(45);
    f.FgCCosto.fijarCeldaActual(4, 1);
    f.FgCCosto_Click();
    f.CmdConsultar_Click();
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("El Centro de Costo se repite en la línea 1"));
    EXPECT_TRUE(f.txtEdit2.isVisible());
    // The refused choice lives only in the editor; the cell itself has not been touched.
    EXPECT_EQ(f.FgCCosto.TextMatrix(4, 1), QString());
    f.editor().Cancelar();
}

// ---- Show decision --------------------------------------------------------------------------------

TEST_F(ConfirmaCCosto, DecisionDeMostrar)
{
    struct CasoMostrar {
        const char *cuenta, *importe;
        bool mostrar;
    };
    // Judging by the rows in SetUp, a flag of 1 allows the split to be taken unseen and a flag of
    // 0 shows the form. For a fixed split the figures must hold as well: 50.5 and 49.5 % of 200
    // are 101 and 99, which make the line, whereas 150 % gives 300 and forces the form to be
    // shown.
    const CasoMostrar casos[] = {
        {"4.1.02", "250", false}, // distribution table that asks no confirmation
        {"4.1.06", "250", true},  // distribution table that asks
        {"4.1.01", "250", true},  // fixed split, flag false
        {"4.1.07", "200", false}, // fixed split, true: 50,5 and 49,5 pass both checks
        {"4.1.08", "200", true},  // 150 % becomes 100, but the amounts do not make the line
    };
    for (const CasoMostrar &c : casos) {
        SCOPED_TRACE(c.cuenta);
        FrmConfirmaCCosto f;
        ASSERT_TRUE(cargar(f, QLatin1String(c.cuenta), QLatin1String(c.importe)));
        // Starts as the opposite of the expected answer, so a call that left the variable alone
        // would fail.
        bool mostrar = !c.mostrar;
        f.Pideconfirmacion(mostrar);
        EXPECT_EQ(mostrar, c.mostrar);
    }
    FrmConfirmaCCosto f;
    cargar(f, QStringLiteral("4.1.08"), QStringLiteral("200"));
    bool mostrar = false;
    f.Pideconfirmacion(mostrar);
    // The decision also changes the grid: the percentage is cut from 150 to 100 while the amount
    // keeps the 300 worked out on loading. That mismatch with the line of 200 is what brings the
    // form up.
    EXPECT_EQ(f.FgCCosto.TextMatrix(1, 3), QStringLiteral("100"));
    EXPECT_EQ(f.FgCCosto.TextMatrix(1, 4), QStringLiteral("300,00")) << "the amount stays";
}

// ---- Accept and cancel ----------------------------------------------------------------------------

TEST_F(ConfirmaCCosto, AceptarFueraDeLimitesYCancelar)
{
    DialogosDePrueba dialogos;
    FrmConfirmaCCosto f;
    cargar(f, QStringLiteral("4.1.01"), QStringLiteral("250"));
    // The amounts now add up to 150 + 98,80 = 248,80 while the percentages still make 100. A gap
    // of 1,20 is too large to be taken as rounding, so accepting must refuse.
    f.FgCCosto.setTextMatrix(2, 4, QStringLiteral("98,80"));
    dialogos->responder(vbOK);
    // 113 is F2, the key that accepts. After the refusal the form is still open, so Oculto stays
    // false.
    f.Form_KeyDown(113);
    EXPECT_FALSE(f.Oculto);
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("ATENCIÓN"));
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("LOS DATOS ESTÁN FUERA DE LOS LÍMITES ESPERADOS!!!\r\n\r\nValores esperados:\r\n"
                             "    Porcentaje = 100.000\r\n    Importe = 250,00\r\nValores resultantes:\r\n"
                             "    Porcentaje = 100,00\r\n    Importe = 248,80\r\n\r\n"
                             "Por favor corrija los datos y vuelva a intentarlo."));
    // Escape while a cell is edited: cancelled, no check, nothing committed.
    f.FgCCosto.fijarCeldaActual(1, 1);
    int z = 'Z';
    f.FgCCosto_KeyPress(z);
    ASSERT_TRUE(f.txtEdit2.isVisible());
    // 27 is Escape. Both cancelling and accepting hide the form, so a caller has to read gCancelar
    // to tell them apart: it is true here and stays false after an accepted split.
    f.Form_KeyDown(27);
    EXPECT_TRUE(f.gCancelar);
    EXPECT_TRUE(f.Oculto);
    EXPECT_FALSE(f.txtEdit2.isVisible());
    EXPECT_EQ(f.FgCCosto.TextMatrix(1, 1), QStringLiteral("AB"));
}

// The rows add up to the line once accepted: a rounding difference goes into the last counted row.
TEST_F(ConfirmaCCosto, LaDiferenciaDeRedondeoVaALaUltimaFila)
{
    {
        SCOPED_TRACE("aceptada por el operador");
        FrmConfirmaCCosto f;
        cargar(f, QStringLiteral("4.1.01"), QStringLiteral("100"));
        for (int r = 1; r <= 2; ++r) {
            // Three rows of 33,33 make 99,99, one cent short of the line of 100. That is small
            // enough to accept, and the missing 0,01 goes to row 3, in the percentage as well as
            // in the amount.
            f.FgCCosto.setTextMatrix(r, 3, QStringLiteral("33,33"));
            f.FgCCosto.setTextMatrix(r, 4, QStringLiteral("33,33"));
        }
        f.MsflexKey(45);
        f.FgCCosto.setTextMatrix(3, 1, QStringLiteral("EF"));
        f.FgCCosto.setTextMatrix(3, 3, QStringLiteral("33,33"));
        f.FgCCosto.setTextMatrix(3, 4, QStringLiteral("33,33"));
        f.MsflexKey(45); // an empty last row takes nothing
        f.CmdAceptar_Click();
        EXPECT_TRUE(f.Oculto);
        EXPECT_FALSE(f.gCancelar);
        EXPECT_EQ(fila(f, 3), filaEsperada("3", "EF", "Administración", "33,34", "33,34"));
        EXPECT_EQ(f.FgCCosto.TextMatrix(4, 4), QString());
    }
    {
        SCOPED_TRACE("tomada sin mostrar");
        FrmConfirmaCCosto f;
        // Half of 100,01 is 50,005, which the grid holds as 50,00 in both rows, so the split is
        // one cent short when it is loaded.
        cargar(f, QStringLiteral("4.1.09"), QStringLiteral("100,01"));
        EXPECT_EQ(f.FgCCosto.TextMatrix(2, 4), QStringLiteral("50,00"));
        // The correction must also happen when nobody sees the form: the decision adds the missing
        // 0,01 to row 2, which becomes 50,01, and then answers that showing is not needed. Without
        // it the statements would not add up to the entry line.
        bool mostrar = true;
        f.Pideconfirmacion(mostrar);
        EXPECT_FALSE(mostrar);
        EXPECT_EQ(f.FgCCosto.TextMatrix(1, 4), QStringLiteral("50,00"));
        EXPECT_EQ(f.FgCCosto.TextMatrix(2, 4), QStringLiteral("50,01"));
    }
}

TEST_F(ConfirmaCCosto, CargarNoTocaElModoDeLanzamiento)
{
    // Loading a proposal must leave this global as it found it, both when it holds a value and
    // when it is empty. The empty one comes last, so later tests do not inherit a mode from here.
    for (const QString &modo : {QStringLiteral("venta|x"), QString()}) {
        ModGlobal::gParametroAdicional = modo;
        FrmConfirmaCCosto f;
        cargar(f, QStringLiteral("4.1.01"), QStringLiteral("10"));
        EXPECT_EQ(ModGlobal::gParametroAdicional, modo);
    }
}

// ---- The search -----------------------------------------------------------------------------------

TEST_F(ConfirmaCCosto, BusquedaDeCentros)
{
    FrmConfirmaCCosto f;
    cargar(f, QStringLiteral("4.1.01"), QStringLiteral("250"));
    f.txtCCosto_GotFocus();
    EXPECT_EQ(f.txtCCosto.BackColor, Contabilidad::ColorCianCC);
    // The blank in front and the capitals must not matter: the text is sought in the descriptions
    // and finds the two that contain "Ventas".
    f.txtCCosto.Text = QStringLiteral(" VENT");
    f.txtCCosto_KeyUp();
    EXPECT_TRUE(f.listVisible);
    // Only a copy is sorted, because the order of the form's own list is not part of the check.
    // The double click needs a position in that original list, so the item is looked up there
    // again.
    QStringList lista = f.list;
    lista.sort();
    // An item is the description, fifty blanks, a bar between blanks and the stored four-character
    // code.
    const QString blancos(50, u' ');
    EXPECT_EQ(lista, (QStringList{QStringLiteral("Ventas mostrador") + blancos + QStringLiteral(" |   AB"),
                                  QStringLiteral("Ventas salón") + blancos + QStringLiteral(" |   CD")}));
    const int cd = int(f.list.indexOf(lista[1]));
    // Choosing an item puts the trimmed code in the box and takes its row at once: the boxes show
    // 40,00 and 100,00, the row turns green and the list closes.
    f.list_DblClick(cd);
    EXPECT_EQ(f.txtCCosto.Text, QStringLiteral("CD"));
    EXPECT_EQ(f.FilaActual(), 2);
    EXPECT_FALSE(f.listVisible);
    EXPECT_EQ(f.txtPorcentaje.Text, QStringLiteral("40,00"));
    EXPECT_EQ(f.TxtImporte.Text, QStringLiteral("100,00"));
    // The colour belongs to single cells, so each column of the taken row is made current in turn.
    for (int c = 1; c <= 4; ++c) {
        f.FgCCosto.fijarCeldaActual(2, c);
        EXPECT_EQ(f.FgCCosto.CellBackColor(), Contabilidad::ColorVerdeCC);
    }
    // Leaving the box hides and empties the list, unless the operator goes down to it.
    f.txtCCosto_KeyUp();
    // 40 is the down arrow. The focus is then on its way to the list, so the loss of focus that
    // follows must not hide it.
    f.txtCCosto_KeyDown(40);
    EXPECT_EQ(f.Foco, QStringLiteral("list"));
    f.txtCCosto_LostFocus();
    EXPECT_TRUE(f.listVisible);
    // Once an item has been chosen the focus goes to the percentage, and from then on leaving the
    // code box closes the list as usual.
    f.list_Enter(0);
    EXPECT_EQ(f.Foco, QStringLiteral("txtPorcentaje"));
    f.txtCCosto_LostFocus();
    EXPECT_FALSE(f.listVisible);
    EXPECT_TRUE(f.list.isEmpty());
}

// Search texts and codes with quotes, wildcards or SQL words are values: found as typed, or nothing.
TEST_F(ConfirmaCCosto, TextosHostilesSonValores)
{
    FrmConfirmaCCosto f;
    cargar(f, QStringLiteral("4.1.02"), QStringLiteral("250"));
    struct CasoBusqueda {
        const char *texto;
        int hallados;
    };
    // Used as a wildcard "%" would match each description, but only "Comisión 10%" contains that
    // character, hence 1. "_" occurs in none of them, hence 0. An empty text lists two centres and
    // not the whole table.
    const CasoBusqueda casos[] = {
        {"%", 1}, {"10%", 1}, {"_", 0}, {"' OR '1'='1", 0}, {"x'); DROP TABLE TA_CCOSTO;--", 0}, {"", 2}};
    for (const CasoBusqueda &c : casos) {
        SCOPED_TRACE(c.texto);
        f.txtCCosto.Text = QString::fromUtf8(c.texto);
        f.txtCCosto_KeyUp();
        EXPECT_EQ(f.list.size(), c.hallados);
    }
    // The five centres of SetUp are still there, so the DROP inside the search text was not run.
    EXPECT_EQ(prueba::filasDe(db->gCnn(), QStringLiteral("SELECT CODIGO FROM TA_CCOSTO")).size(), 5);
    // Each text is tried as the account and then as the distribution table. The second try uses
    // 4.1.05, which has no split of its own, so rows could only come from the text being read as
    // SQL.
    for (const char *cuenta : {"4.1.01' OR '1'='1", "x'; DELETE FROM MA_CUENTAS;--"}) {
        SCOPED_TRACE(cuenta);
        FrmConfirmaCCosto g;
        EXPECT_FALSE(cargar(g, QString::fromUtf8(cuenta), QStringLiteral("10")));
        EXPECT_FALSE(cargar(g, QStringLiteral("4.1.05"), QStringLiteral("10"), QString::fromUtf8(cuenta)));
        // Starts at false and must become true: with no split loaded there is nothing that could
        // be accepted unseen.
        bool mostrar = false;
        g.Pideconfirmacion(mostrar);
        EXPECT_TRUE(mostrar);
    }
    // The nine accounts of SetUp must remain after the DELETE text has been used in both places.
    EXPECT_EQ(prueba::filasDe(db->gCnn(), QStringLiteral("SELECT CODIGO FROM MA_CUENTAS")).size(), 9);
}

// ---- The statements -------------------------------------------------------------------------------

TEST_F(ConfirmaCCosto, SentenciasDelReparto)
{
    FrmConfirmaCCosto f;
    cargar(f, QStringLiteral("4.1.01"), QStringLiteral("250"));
    f.MsflexKey(45);
    f.FgCCosto.setTextMatrix(3, 3, QStringLiteral("10,00")); // a percentage without a centre: no line
    // The counter grows by one for each statement made: from 4 to 6 for the two rows that have a
    // centre.
    Contabilidad::gContadorCCosto = 4;
    const ADODB::Guion script = f.SCriptCCosto(
        QStringLiteral("2024"), QStringLiteral("12"), QStringLiteral("D"), QStringLiteral("VTA"),
        QStringLiteral("1"), QStringLiteral("2024-03-05"), QStringLiteral("1"));
    // The entry number and the sequence arrive as text and are written as numbers, without quotes.
    // The "1" given for Moneda is padded to four characters, and the month 3 is taken from the
    // date 2024-03-05.
    const QString cabeza = QStringLiteral("INSERT INTO MV_ASIENTOSCCOSTO (PERIODO,[NUMERO "
                                          "ASIENTO],[DEBE-HABER],Tipo_Reg,Moneda,Fecha,MES_OPERATIVO,"
                                          "CUENTA,SECUENCIA,CCosto,Porcentaje,Importe) VALUES "
                                          "('2024',12,'D','VTA','   1','2024-03-05',3,'4.1.01',1,");
    // The rows are written from the last to the first, so CD precedes AB, and a reader of the list
    // must not expect the order of the grid.
    EXPECT_EQ(prueba::textos(script), (QStringList{cabeza + QStringLiteral("'CD',40,100)"),
                                                   cabeza + QStringLiteral("'AB',60,150)")}));
    // Each statement must be recognised as a cost-centre one, since the form uses such a list
    // later to rebuild the split.
    for (const ADODB::Sentencia &s : script)
        EXPECT_TRUE(Contabilidad::EsSentenciaCCosto(s)) << s.texto.toStdString();
    EXPECT_EQ(Contabilidad::gContadorCCosto, 6);
    // The statements run on the engine.
    db->gCnn().Execute(script);
    // The alias N gives a plain name to a column that contains a blank. Ordering by centre makes
    // the rows independent of the order in which they were inserted.
    const auto filas = prueba::filasDe(
        db->gCnn(),
        QStringLiteral("SELECT CCosto, Porcentaje, Importe, MES_OPERATIVO, [NUMERO ASIENTO] AS N, "
                       "SECUENCIA, Moneda FROM MV_ASIENTOSCCOSTO ORDER BY CCosto"));
    ASSERT_EQ(filas.size(), 2);
    EXPECT_EQ(filas[0].value(QStringLiteral("CCOSTO")).textoNoNulo(), QStringLiteral("AB"));
    EXPECT_EQ(filas[0].value(QStringLiteral("IMPORTE")).CCur(), Moneda(150));
    EXPECT_EQ(filas[1].value(QStringLiteral("PORCENTAJE")).CCur(), Moneda(40));
    EXPECT_EQ(filas[1].value(QStringLiteral("MES_OPERATIVO")).CLng(), 3);
    EXPECT_EQ(filas[1].value(QStringLiteral("N")).CLng(), 12);
    EXPECT_EQ(filas[1].value(QStringLiteral("MONEDA")).textoNoNulo(), QStringLiteral("   1"));

    // Placeholders pass through; a row of "0,00" gives no line; a counter at -1 stays.
    f.FgCCosto.setTextMatrix(2, 3, QStringLiteral("0,00"));
    // A counter of -1 is a value that SCriptCCosto does not move, although a statement is
    // produced.
    Contabilidad::gContadorCCosto = -1;
    // The two marks are written as quoted texts where numbers would stand otherwise: '@@@@9999'
    // for the entry number and '@@@@8888' for the sequence. They are the only texts that may
    // replace a number here.
    const ADODB::Guion marcado = f.SCriptCCosto(
        QStringLiteral("2024"), Contabilidad::MarcaNumeroAsiento, QStringLiteral("H"), QStringLiteral("VTA"),
        QStringLiteral("1"), QStringLiteral("2024-11-05"), Contabilidad::MarcaSecuencia);
    // Stops the test if the count is wrong, before the first statement is read below.
    ASSERT_EQ(marcado.size(), 1);
    EXPECT_TRUE(prueba::textos(marcado)[0].endsWith(
        QStringLiteral("VALUES ('2024','@@@@9999','H','VTA','   1','2024-11-05',11,'4.1.01',"
                       "'@@@@8888','AB',60,150)")));
    // Any other text as the entry number or the sequence is no number.
    EXPECT_THROW(f.SCriptCCosto(QStringLiteral("2024"), QStringLiteral("12 OR 1=1"), QStringLiteral("H"),
                                QStringLiteral("VTA"), QStringLiteral("1"), QStringLiteral("2024-11-05"),
                                QStringLiteral("1")),
                 ErrorVB);
    EXPECT_EQ(Contabilidad::gContadorCCosto, -1);

    // The split chosen before comes back: numbered by its place in the list, amounts of the new line;
    // a statement of another kind in the list gives no row.
    FrmConfirmaCCosto g;
    // The earlier statements take precedence over the fixed split of the account. Only their
    // centres and percentages are kept: the 40 % that was 100 of a line of 250 becomes 40 of the
    // new line of 100.
    EXPECT_TRUE(cargar(g, QStringLiteral("4.1.01"), QStringLiteral("100"), QString(),
                       script + ADODB::Guion{{QStringLiteral("DELETE FROM MV_ASIENTOSCCOSTO"), {}}}));
    ASSERT_EQ(g.FgCCosto.Rows(), 3);
    // A split that comes back is numbered from 0, its place in the list, while a fresh proposal is
    // numbered from 1. CD comes first because the statements were written from the last row up.
    EXPECT_EQ(fila(g, 1), filaEsperada("0", "CD", "Ventas salón", "40,00", "40,00"));
    EXPECT_EQ(fila(g, 2), filaEsperada("1", "AB", "Ventas mostrador", "60,00", "60,00"));
    EXPECT_TRUE(g.gHayCCostos);
}

} // namespace
