// The totals dialog's payment grid editor, cheque entry from the portfolio and payment lookups on the
// model, with the payment accounts, banks and cheques of this run's database, the lookups answered
// by the scripted list form, and the payment totals, change and default line recorded.
#include "sales/totales/modelo_totales.h"

#include "lookup/consulta_prueba.h"
#include "platform/tozijix2.h"
#include "sales/modelo_totales_prueba.h"
#include "sales/totales/consulta_cuentas_mp.h"
#include "sales/totales/modmediosdepago.h"
#include "util/globales.h"

#include <gtest/gtest.h>

namespace {

using namespace ModMediosDePago;
using Ventas::RefControl;

constexpr int Enter = 13;

class ModeloDelEditorDePagos : public Ventas::ModeloTotales {
public:
    void ObtieneTotales(bool) override { pasos << QStringLiteral("totales"); }
    void MuestraVuelto() override { pasos << QStringLiteral("vuelto"); }
    void MediosPagoDefault() override { pasos << QStringLiteral("default"); }
    // The payment cells' own checks are not here: a value is refused when the test says so.
    void CampoValida(const RefControl &) override { mErrorValidacion = rechazar; }
    void txtEdit2_KeyDown(int &KeyCode, int Shift) override
    {
        teclas << KeyCode;
        ModeloTotales::txtEdit2_KeyDown(KeyCode, Shift);
    }

    QStringList pasos;
    QList<int> teclas;
    bool rechazar = false;
};

using prueba::EditorDePagos;

class EditorPagos : public prueba::ConConsultas {
protected:
    void SetUp() override
    {
        ConConsultas::SetUp();
        consulta().gUsarMascarasConsultas = false;
        ModGlobal::gUsuarioLogeado = QStringLiteral("ana");
        InicializaGridsMP(m.MSFlexGrid2, medidorFijo(100));
        ejecutar(QStringLiteral(
            "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CodigoOpcional, MedioDePago, TipoVista) VALUES "
            "('11010001', 'Caja en pesos', '01', 'EF', NULL), ('11020001', 'Tarjeta Visa', '02', 'TJ', "
            "NULL), "
            "('11030001', 'Cheques de terceros', '03', 'CH', NULL), "
            "('11050007', 'Banco cuenta corriente', '05', 'CH', 'BC'), "
            "('11300005', 'Cliente Gomez', '40', NULL, NULL), ('11040001', 'Anticipos', '04', '', NULL)"));
        ejecutar(
            QStringLiteral("INSERT INTO V_TA_Bancos (IdBanco, DESCRIPCION) VALUES ('   7', 'Banco Siete'), "
                           "('  11', 'Banco Once')"));
        ejecutar(QStringLiteral("INSERT INTO MV_CHEQUES_CARTERA (IdBanco, NroComprobanteBancario, Importe, "
                                "VENCIMIENTO, Clearing, "
                                "Cuenta, CuentaOrigen, ChPropio) VALUES "
                                "('   7', 'A-00012', 1500, '2026-12-30', 48, '11030001', '11300005', 0), "
                                "('  11', 'B-1', 200, '2026-11-01', 24, '11030001', NULL, 0), "
                                "('  11', '777', 90, '2027-01-15', 0, '11030001', NULL, 0)"));
    }
    void TearDown() override
    {
        ModGlobal::gUsuarioLogeado.clear();
        ConConsultas::TearDown();
    }

    GrillaFlex &g() { return m.MSFlexGrid2; }
    // A payment grid of `lineas` lines whose account cells hold these codes.
    void lineas(std::initializer_list<const char *> cuentas)
    {
        g().setRows(int(cuentas.size()) + 1);
        int i = 1;
        for (const char *c : cuentas)
            g().setTextMatrix(i++, ColCpte, QString::fromLatin1(c));
    }
    // A key typed on the closed cell (fila, col): whether the editor opened there.
    bool abre(int fila, int col, int tecla = '5')
    {
        m.txtEdit2.Visible = false;
        g().fijarCeldaActual(fila, col);
        m.MSFlexGrid2_KeyPress(tecla);
        return m.txtEdit2.Visible;
    }
    // The editor open on (fila, col) holding texto (by default the cell's own), then Enter: the
    // cell reached.
    std::pair<int, int> enter(int fila, int col, const char *texto = nullptr)
    {
        g().fijarCeldaActual(fila, col);
        m.txtEdit2.Visible = true;
        m.txtEdit2.Text = texto ? QString::fromLatin1(texto) : g().Text();
        m.TextPropiedades(EditorDePagos, col);
        int k = Enter;
        m.txtEdit2_KeyDown(k, 0);
        return {g().Row(), g().Col()};
    }

    ModeloDelEditorDePagos m;
};

TEST_F(EditorPagos, PropiedadesDelEditorPorColumna)
{
    struct Caso {
        int col;
        const char *DataField;
        const char *Tag;
        int MaxLength;
    };
    const Caso casos[] = {{0, "MP_Cuenta", "", 4},
                          {2, "MP_Banco", "V_TA_BANCOS", 4},
                          {4, "MP_Serie", "Serie", 8},
                          {6, "MP_Vencimiento", "FECHA", 10},
                          {7, "MP_Importe", "", 0},
                          {9, "", "", 0},
                          {3, "", "", 0}};
    for (RefControl caja : {EditorDePagos, RefControl{RefControl::TxtAux1}, RefControl{RefControl::TxtAux2}})
        for (const Caso &c : casos) {
            m.TextPropiedades(caja, 2); // column 2 first, so each case shows what it clears
            m.TextPropiedades(caja, c.col);
            const Ventas::CajaTexto &t = *m.caja(caja);
            EXPECT_EQ(t.DataField, QLatin1String(c.DataField)) << t.Name.toStdString() << " " << c.col;
            EXPECT_EQ(t.Tag, QLatin1String(c.Tag)) << c.col;
            EXPECT_EQ(t.MaxLength, c.MaxLength) << c.col;
        }

    // Another box keeps what it holds.
    m.txtEdit2.Name = QStringLiteral("txtOtro");
    m.txtEdit2.DataField = QStringLiteral("Propio");
    m.TextPropiedades(EditorDePagos, 9);
    EXPECT_EQ(m.txtEdit2.DataField, QStringLiteral("Propio"));
}

TEST_F(EditorPagos, CeldasQueAbrenEnUnDocumentoDeCliente)
{
    lineas({"01", "CB", "03", "02"});
    for (int col : {ColCodBanco, ColSerie, ColNumero, ColVencimiento, ColClearing})
        EXPECT_FALSE(abre(1, col)) << "cash, column " << col;
    for (int col : {ColCodBanco, ColVencimiento, ColClearing})
        EXPECT_FALSE(abre(4, col)) << "card, column " << col;
    for (int col : {ColSerie, ColClearing})
        EXPECT_FALSE(abre(2, col)) << "CB, column " << col;
    for (int fila : {1, 3})
        for (int col : {ModMediosDePago::ColDescripcion, ColBanco})
            EXPECT_FALSE(abre(fila, col)) << fila << ", column " << col;
    for (int col : {ColCpte, ColImporte})
        EXPECT_TRUE(abre(1, col)) << "cash, column " << col;
    EXPECT_TRUE(abre(2, ColNumero));
    for (int col : {ColCodBanco, ColSerie, ColNumero, ColVencimiento, ColImporte, ColClearing})
        EXPECT_TRUE(abre(3, col)) << "cheque, column " << col;
    EXPECT_TRUE(m.pasos.isEmpty());
}

TEST_F(EditorPagos, TeclaYDobleClicAbrenElEditor)
{
    lineas({"01"});
    g().setTextMatrix(1, ColImporte, QStringLiteral("123,45"));
    m.focosPedidos.clear();
    ASSERT_TRUE(abre(1, ColImporte, '5'));
    EXPECT_EQ(m.txtEdit2.Text, QStringLiteral("5"));
    EXPECT_EQ(m.txtEdit2.SelStart, 1);
    EXPECT_EQ(m.txtEdit2.DataField, QStringLiteral("MP_Importe"));
    EXPECT_EQ(m.focosPedidos.last(), QStringLiteral("txtEdit2"));
    EXPECT_EQ(g().TextMatrix(1, ColImporte), QStringLiteral("123,45")) << "the cell waits for a confirmation";

    m.txtEdit2.Visible = false;
    m.MSFlexGrid2_DblClick();
    EXPECT_TRUE(m.txtEdit2.Visible);
    EXPECT_EQ(m.txtEdit2.Text, QStringLiteral("123,45"));
    EXPECT_EQ(m.txtEdit2.SelStart, 6);
    EXPECT_EQ(m.mTxtActivo.tipo, RefControl::TxtEdit2);

    // Typed and not confirmed: leaving the cell or the grid taking the focus keeps the text.
    m.txtEdit2.Text = QStringLiteral("99");
    m.MSFlexGrid2_LeaveCell();
    EXPECT_FALSE(m.txtEdit2.Visible);
    EXPECT_EQ(g().TextMatrix(1, ColImporte), QStringLiteral("99"));
    m.txtEdit2.Visible = true;
    m.txtEdit2.Text = QStringLiteral("98");
    m.MSFlexGrid2_GotFocus();
    EXPECT_EQ(g().TextMatrix(1, ColImporte), QStringLiteral("98"));
    EXPECT_EQ(m.pasos, QStringList{QStringLiteral("totales")});
}

TEST_F(EditorPagos, CeldasQueAbrenEnUnDocumentoDeProveedor)
{
    m.pEsProveedores = true;
    lineas({"03", "05", "01"});
    for (int col : {ColVencimiento, ColImporte, ColClearing})
        EXPECT_FALSE(abre(1, col)) << "portfolio cheque, column " << col;
    EXPECT_TRUE(abre(1, ColSerie));
    EXPECT_TRUE(abre(2, ColImporte)) << "own cheque";
    EXPECT_TRUE(abre(2, ColVencimiento)) << "own cheque";
    EXPECT_FALSE(abre(3, ColSerie));
    EXPECT_FALSE(abre(2, ColMedioDePago));
}

TEST_F(EditorPagos, MonedaExtranjeraPasaALaLineaSiguiente)
{
    lineas({"01"});
    g().setTextMatrix(1, ColMoneda, QStringLiteral("2"));
    m.pEsFacturaContado = true;
    EXPECT_FALSE(abre(1, ColImporte));
    EXPECT_EQ(g().Rows(), 3);
    EXPECT_EQ(g().Row(), 2);
    EXPECT_EQ(g().Col(), 0);
    EXPECT_EQ(m.pasos, QStringList{QStringLiteral("default")});

    // Not a cash sale, or a supplier document: the move without the default line.
    for (auto [proveedor, contado] : {std::pair{false, false}, std::pair{true, true}}) {
        m.pasos.clear();
        m.pEsFacturaContado = contado;
        m.pEsProveedores = proveedor;
        EXPECT_FALSE(abre(1, ColImporte));
        EXPECT_EQ(g().Row(), 2);
        EXPECT_TRUE(m.pasos.isEmpty()) << proveedor;
    }
}

TEST_F(EditorPagos, EnterLlevaALaCeldaQueElPagoNecesita)
{
    lineas({"02", "03", "NC", "01"});
    struct Caso {
        int fila, col;
        int filaFinal, colFinal;
    };
    const Caso casos[] = {
        {1, ColCpte, 1, ColImporte},   // card: straight to the amount
        {2, ColCpte, 2, ColCodBanco},  // cheque: the bank first
        {2, ColCodBanco, 2, ColSerie}, // the bank's name is skipped
        {2, ColSerie, 2, ColNumero},   // otherwise the next column
        {2, ColNumero, 2, ColVencimiento},
        {3, ColNumero, 3, ColImporte}, // "NC": no due date
        {2, ColImporte, 2, ColClearing},
        {3, ColImporte, 4, 0}, // "NC": the next line
        {1, ColImporte, 2, 0}, // card: the next line
    };
    for (const Caso &c : casos)
        EXPECT_EQ(enter(c.fila, c.col), std::make_pair(c.filaFinal, c.colFinal)) << c.fila << ", " << c.col;

    // The confirmed text is in the cell; from the clearing of the last line a line is added.
    EXPECT_EQ(enter(4, ColClearing, "48"), std::make_pair(5, 0));
    EXPECT_EQ(g().Rows(), 6);
    EXPECT_EQ(g().TextMatrix(4, ColClearing), QStringLiteral("48"));
    EXPECT_FALSE(m.txtEdit2.Visible);

    // A refused value: the editor stays open with the text and nothing moves.
    m.rechazar = true;
    EXPECT_EQ(enter(2, ColCpte, "ZZ"), std::make_pair(2, int(ColCpte)));
    EXPECT_TRUE(m.txtEdit2.Visible);
    EXPECT_EQ(g().TextMatrix(2, ColCpte), QStringLiteral("03"));
}

TEST_F(EditorPagos, ImporteConfirmadoORechazadoPideLaLineaPorDefecto)
{
    lineas({"01"});
    for (bool rechazar : {false, true}) {
        m.pasos.clear();
        m.rechazar = rechazar;
        enter(1, ColImporte, "10");
        EXPECT_TRUE(m.pasos.contains(QStringLiteral("default"))) << rechazar;
    }
    m.pasos.clear();
    m.rechazar = false;
    enter(1, ColCpte, "01");
    EXPECT_FALSE(m.pasos.contains(QStringLiteral("default")));

    // Keys that confirm nothing do nothing.
    m.txtEdit2.Visible = true;
    int k = 'a';
    m.txtEdit2_KeyDown(k, 0);
    EXPECT_TRUE(m.txtEdit2.Visible);
}

TEST_F(EditorPagos, ArribaAbajoYEscape)
{
    lineas({"01", "01"});
    int arriba = 38, abajo = 40, escape = 27;
    g().fijarCeldaActual(1, ColImporte);
    m.EditKeyCode(g(), EditorDePagos, arriba, 0);
    EXPECT_EQ(g().Row(), 1);
    g().fijarCeldaActual(2, ColImporte);
    m.EditKeyCode(g(), EditorDePagos, abajo, 0);
    EXPECT_EQ(g().Row(), 2);
    EXPECT_EQ(g().Rows(), 3) << "Down never adds a line";
    m.EditKeyCode(g(), EditorDePagos, arriba, 0);
    EXPECT_EQ(g().Row(), 1);
    m.EditKeyCode(g(), EditorDePagos, abajo, 0);
    EXPECT_EQ(std::make_pair(g().Row(), g().Col()), std::make_pair(2, 0));

    // Escape hides the editor and drops what it holds.
    g().fijarCeldaActual(1, ColImporte);
    g().setText(QStringLiteral("10"));
    m.txtEdit2.Visible = true;
    m.txtEdit2.Text = QStringLiteral("999");
    m.EditKeyCode(g(), EditorDePagos, escape, 0);
    EXPECT_FALSE(m.txtEdit2.Visible);
    EXPECT_EQ(g().Text(), QStringLiteral("10"));
}

TEST_F(EditorPagos, SuprimirEInsertar)
{
    lineas({"01", "02", "03"});
    int suprimir = 46, insertar = 45;
    g().fijarCeldaActual(2, ColImporte);
    m.MSFlexGrid2_KeyDown(suprimir, 0);
    ASSERT_EQ(g().Rows(), 3);
    EXPECT_EQ(g().TextMatrix(1, ColCpte), QStringLiteral("01"));
    EXPECT_EQ(g().TextMatrix(2, ColCpte), QStringLiteral("03"));
    // The totals are taken without the line, and the label is shown last.
    ASSERT_FALSE(m.pasos.isEmpty());
    EXPECT_EQ(m.pasos.first(), QStringLiteral("totales"));
    EXPECT_EQ(m.pasos.last(), QStringLiteral("vuelto"));

    g().fijarCeldaActual(1, 0);
    m.MSFlexGrid2_KeyDown(insertar, 0);
    ASSERT_EQ(g().Rows(), 4);
    EXPECT_EQ(g().TextMatrix(1, ColCpte), QStringLiteral("01"));
    EXPECT_EQ(g().TextMatrix(2, ColCpte), QString());
    EXPECT_EQ(g().TextMatrix(3, ColCpte), QStringLiteral("03"));

    // The only line is blanked, all 18 cells, and stays.
    lineas({"01"});
    for (int c = 0; c < Columnas; ++c)
        g().setTextMatrix(1, c, QStringLiteral("v"));
    g().fijarCeldaActual(1, 3);
    m.MSFlexGrid2_KeyDown(suprimir, 0);
    ASSERT_EQ(g().Rows(), 2);
    for (int c = 0; c < Columnas; ++c)
        EXPECT_EQ(g().TextMatrix(1, c), QString()) << c;
}

TEST_F(EditorPagos, FiltroDeTeclas)
{
    // The account column takes at most 4 characters; a selection typed over makes room.
    g().fijarCeldaActual(1, ColCpte);
    m.txtEdit2.Text = QStringLiteral("0123");
    int k = '4';
    m.txtEdit2_KeyPress(k);
    EXPECT_EQ(k, 0);
    m.txtEdit2.SelLength = 4;
    k = '4';
    m.txtEdit2_KeyPress(k);
    EXPECT_EQ(k, '4');
    for (int control : {1, 9, 22}) {
        k = control;
        m.txtEdit2_KeyPress(k);
        EXPECT_EQ(k, 0) << control;
    }
    // A control character typed into the grid is dropped before it opens anything.
    lineas({"01"});
    EXPECT_FALSE(abre(1, ColImporte, 1));
    EXPECT_TRUE(abre(1, ColImporte, 8)) << "Backspace opens with the cell's text";
}

TEST_F(EditorPagos, F5SinEditorActivoNoHaceNada)
{
    m.CmdConsultar();
    EXPECT_TRUE(vistas.isEmpty());
    EXPECT_TRUE(m.teclas.isEmpty());
}

TEST_F(EditorPagos, F5EnLaCuentaListaLasCuentasDelUsuario)
{
    lineas({""});
    g().fijarCeldaActual(1, ColCpte);
    m.MSFlexGrid2_GotFocus();

    // Unrestricted: every account with a payment kind, by description.
    QStringList lista;
    alMostrar([&](prueba::FormaGuionada &f) {
        for (const auto &fila : f.filas())
            lista << fila.value(QStringLiteral("CODIGOOPCIONAL")).textoNoNulo();
        f.elegir(QStringLiteral("CodigoOpcional"), QStringLiteral("02"));
    });
    m.CmdConsultar();
    EXPECT_EQ(lista, (QStringList{QStringLiteral("05"), QStringLiteral("01"), QStringLiteral("03"),
                                  QStringLiteral("02")}));
    EXPECT_EQ(vistas.last().CampoDevuelto, QStringLiteral("CodigoOpcional"));
    EXPECT_EQ(m.teclas, QList<int>{Enter});
    EXPECT_EQ(g().TextMatrix(1, ColCpte), QStringLiteral("02"));
    EXPECT_EQ(g().Col(), ColImporte) << "validated and moved on as typed";

    // A restricted user (a name with an apostrophe) sees the accounts of its rows that have a
    // payment kind, an empty one included.
    ModGlobal::gUsuarioLogeado = QStringLiteral("o'neil");
    ejecutar(
        QStringLiteral("INSERT INTO MA_CUENTAS_USUARIOS (Cuenta, GrupoUser) VALUES ('11010001', 'o''neil'), "
                       "('11300005', 'o''neil'), ('11040001', 'o''neil'), ('11020001', 'ana')"));
    lista.clear();
    g().fijarCeldaActual(1, ColCpte);
    m.mTxtActivo = EditorDePagos;
    m.TextPropiedades(EditorDePagos, ColCpte);
    alMostrar([&](prueba::FormaGuionada &f) {
        for (const auto &fila : f.filas())
            lista << fila.value(QStringLiteral("CODIGOOPCIONAL")).textoNoNulo();
        f.cancelar();
    });
    m.CmdConsultar();
    lista.sort();
    EXPECT_EQ(lista, (QStringList{QStringLiteral("01"), QStringLiteral("04")}));
    // Nothing chosen: the empty value is written and Enter sent all the same.
    EXPECT_EQ(m.txtEdit2.Text, QString());
    EXPECT_EQ(m.teclas, (QList<int>{Enter, Enter}));
}

TEST_F(EditorPagos, F5EnElBancoYEnLaSerieDeUnCliente)
{
    lineas({"03"});
    g().fijarCeldaActual(1, ColCodBanco);
    m.MSFlexGrid2_GotFocus();
    alMostrar(elegir(QStringLiteral("IDBANCO"), QStringLiteral("7")));
    m.CmdConsultar();
    EXPECT_EQ(vistas.last().CampoDevuelto, QStringLiteral("IDBANCO"));
    EXPECT_EQ(g().TextMatrix(1, ColCodBanco), QStringLiteral("7"));
    EXPECT_EQ(g().Col(), ColSerie);

    // The series of a customer document and the due date open nothing.
    const int vistos = int(vistas.size());
    for (int col : {ColSerie, ColVencimiento}) {
        g().fijarCeldaActual(1, col);
        m.MSFlexGrid2_GotFocus();
        m.CmdConsultar();
    }
    EXPECT_EQ(vistas.size(), vistos);
    EXPECT_EQ(m.teclas, QList<int>{Enter});
}

TEST_F(EditorPagos, ChequeDeCarteraElegidoEnLaSerie)
{
    m.pEsProveedores = true;
    lineas({"03"});
    g().fijarCeldaActual(1, ColSerie);
    m.MSFlexGrid2_GotFocus();
    QStringList orden;
    alMostrar([&](prueba::FormaGuionada &f) {
        for (const auto &fila : f.filas())
            orden << fila.value(QStringLiteral("NROCOMPROBANTEBANCARIO")).textoNoNulo();
        f.elegir(QStringLiteral("NroComprobanteBancario"), QStringLiteral("A-00012"));
    });
    m.CmdConsultar();
    EXPECT_EQ(orden, (QStringList{QStringLiteral("B-1"), QStringLiteral("A-00012"), QStringLiteral("777")}));
    EXPECT_EQ(vistas.last().CmpsDevueltos,
              (QStringList{QStringLiteral("Banco"), QStringLiteral("ChPropio")}));

    EXPECT_EQ(g().TextMatrix(1, ColCodBanco).trimmed(), QStringLiteral("7"));
    EXPECT_EQ(g().TextMatrix(1, ColSerie), QStringLiteral("A"));
    EXPECT_EQ(g().TextMatrix(1, ColNumero), QStringLiteral("00012"));
    EXPECT_EQ(g().Importe(1, ColImporte), Moneda(1500));
    EXPECT_TRUE(g().TextMatrix(1, ColVencimiento).contains(QStringLiteral("30/12/2026")))
        << g().TextMatrix(1, ColVencimiento).toStdString();
    EXPECT_EQ(g().TextMatrix(1, ColClearing), QStringLiteral("48"));
    EXPECT_EQ(g().TextMatrix(1, ColBanco), QStringLiteral("Banco Siete"));
    EXPECT_EQ(g().TextMatrix(1, ColCpte), QStringLiteral("03"));
    EXPECT_EQ(g().TextMatrix(1, ColCuentaOrigen), QStringLiteral("11300005"));
    // A new empty line, then Down and Insert.
    EXPECT_EQ(m.teclas, (QList<int>{40, 45}));
    EXPECT_EQ(g().Rows(), 3);
    EXPECT_EQ(g().Row(), 2);
    EXPECT_EQ(g().TextMatrix(2, ColCpte), QString());
}

TEST_F(EditorPagos, AgregaChequeFueraDeCarteraRepetidoOSinGuion)
{
    m.pEsProveedores = true;
    lineas({"03"});
    // Not in the portfolio (apostrophes included): nothing changes, nothing is said.
    for (auto [banco, nro] :
         {std::pair{"   7", "A-99999"}, std::pair{"7'", "A'-00012"}, std::pair{"'", "'"}}) {
        QString b = QString::fromLatin1(banco), n = QString::fromLatin1(nro);
        m.AgregaCheque(b, n);
        EXPECT_EQ(g().Rows(), 2) << banco;
        EXPECT_EQ(g().TextMatrix(1, ColCodBanco), QString()) << banco;
    }

    // A number without the dash goes whole into the number's cell.
    QString b = QStringLiteral("  11"), n = QStringLiteral("777");
    m.AgregaCheque(b, n);
    EXPECT_EQ(g().TextMatrix(1, ColSerie), QString());
    EXPECT_EQ(g().TextMatrix(1, ColNumero), QStringLiteral("777"));
    EXPECT_EQ(g().TextMatrix(1, ColCuentaOrigen), QString());

    // The same cheque again on line 2: line 1 goes and the cheque stays on the new line.
    g().setRow(2);
    m.pasos.clear();
    dialogos->responder(vbOK);
    m.AgregaCheque(b, n);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("El Cheque Informado Ya fue Cargado en la Fila 1"));
    EXPECT_EQ(m.pasos, QStringList{QStringLiteral("totales")});
    ASSERT_EQ(g().Rows(), 3);
    EXPECT_EQ(g().TextMatrix(1, ColNumero), QStringLiteral("777"));
    EXPECT_EQ(g().TextMatrix(2, ColNumero), QString());
}

TEST_F(EditorPagos, CargoMediosDePago)
{
    lineas({"  ", " ", ""});
    g().setTextMatrix(0, ColCpte, QStringLiteral("Cpte"));
    EXPECT_FALSE(m.CargoMediosDePago());
    g().setTextMatrix(3, ColCpte, QStringLiteral("01"));
    EXPECT_TRUE(m.CargoMediosDePago());
}

TEST_F(EditorPagos, ListaDeCuentasInstalada)
{
    auto anterior = ModGlobal::fijarConsultaCuentasMedioDePago([] { return QStringLiteral("02"); });
    EXPECT_EQ(ModGlobal::ConsultaCuentasMedioDePago(), QStringLiteral("02"));
    ModGlobal::fijarConsultaCuentasMedioDePago(std::move(anterior));
    alMostrar(cancelar());
    EXPECT_EQ(ModGlobal::ConsultaCuentasMedioDePago(), QString());
}

} // namespace
