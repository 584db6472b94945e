// The totals dialog's payment cell rules, card instalments, quick entry and receipt numbering
// helpers on the model, with the payment accounts, banks, cheque books and cheques of this run's
// database; the refusals and the payment prompts are scripted.
#include "sales/totales/modelo_totales.h"

#include "db/db_dll.h"
#include "platform/tozijix2.h"
#include "sales/modelo_totales_prueba.h"
#include "sales/totales/formularios_pago.h"
#include "sales/totales/modmediosdepago.h"
#include "startup/ajustes_prueba.h"
#include "support/dialogos_prueba.h"
#include "util/globales.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace ModMediosDePago;
using Ventas::RefControl;

using prueba::EditorDePagos;
// The messages separate their heading from what follows with a lone carriage return, while the
// lines of the account list end in carriage return and line feed. The tests depend on that
// difference.
const QString CR = QStringLiteral("\r");

// Counts the requests for default payments and notes a cheque as "bank|number" instead of loading
// it, so a test can check that the rule asked for the right cheque without the line being filled.
class ModeloCeldas : public Ventas::ModeloTotales {
public:
    void MediosPagoDefault() override { ++defaults; }
    void AgregaCheque(QString &CodBanco, QString &NroCheque) override
    {
        cheques << CodBanco + QLatin1Char('|') + NroCheque;
    }
    int defaults = 0;
    QStringList cheques;
};

class CeldasPago : public prueba::ConAjustes {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the inserts that follow run on the database it
        // provides.
        ConAjustes::SetUp();
        // Bank accounts hang from 1105: chapter 1, sub-chapter 1, heading 2 and sub-heading 4 digits.
        fila(QStringLiteral("TituloBancos"), QStringLiteral("'1105'"));
        // The four lengths add up to 1 + 1 + 2 + 4 = 8 digits, the size of the account codes
        // below: 11050007 splits into 1, 1, 05 and 0007. The quotes are added because fila takes
        // its value as an SQL literal.
        for (const char *d :
             {"Digitos_Capitulo=1", "Digitos_SubCapitulo=1", "Digitos_Rubro=2", "Digitos_SubRubro=4"}) {
            const QStringList kv = QString::fromLatin1(d).split(QLatin1Char('='));
            fila(kv[0], QLatin1Char('\'') + kv[1] + QLatin1Char('\''));
        }
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
        // The restrictions in MA_CUENTAS_USUARIOS are matched against this name, so a row for
        // 'ana' limits the user of these tests and a row for another group does not include it.
        ModGlobal::gUsuarioLogeado = QStringLiteral("ana");
        // CodigoOpcional is the short code the tests type, and CODIGO the account it leads to. The
        // rows differ in what the rules look at: 02 asks for card data and 06 does not, 05 is a
        // bank account of view BC, and 07 is in currency 2.
        ejecutar(*db,
                 QStringLiteral(
                     "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CodigoOpcional, MedioDePago, TipoVista, "
                     "NoPideDatosTarjeta, Moneda) VALUES "
                     "('11010001', 'Caja en pesos', 'EF', 'EF', NULL, NULL, '1'), "
                     "('11020001', 'Tarjeta Visa', '02', 'TJ', NULL, 0, NULL), "
                     "('11020002', 'Tarjeta Naranja', '06', 'TJ', NULL, 1, NULL), "
                     "('11030001', 'Cheques de terceros', '03', 'CH', NULL, NULL, NULL), "
                     "('11050007', 'Banco cuenta corriente', '05', 'CH', 'BC', NULL, NULL), "
                     "('11060001', 'Caja en dolares', '07', 'EF', NULL, NULL, '2')"));
        // Bank codes are stored right-aligned in four characters, so a typed "7" has to be brought
        // to "   7" before it finds its row.
        ejecutar(*db, QStringLiteral("INSERT INTO V_TA_BANCOS (IdBanco, DESCRIPCION) VALUES ('   7', 'Banco "
                                     "Siete'), ('  11', 'Banco Once')"));
        // Bank 7 has account 11050007, its deferred account 11050008 and numbers 100 to 200. The
        // book of bank 11 hangs from other accounts, which makes that bank known but wrong for
        // payment code 05.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_TA_CTRL_CHEQUERAS (IdBanco, CuentaBanco, CuentaBancoDiferido, "
                                "Serie, Numero_Desde, Numero_Hasta) VALUES "
                                "('   7', '11050007', '11050008', 'A', 100, 200), "
                                "('  11', '11059999', '11059998', 'B', 1, 50)"));
        // Cheque A-150 is registered under the deferred account, not under the one typed as 05, so
        // it is found only if the search takes in both accounts of the cheque book.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO MV_CHEQUES_FIRMADOS (CUENTA, NroComprobanteBancario, Importe) "
                                "VALUES ('11050008', 'A-150', 10)"));
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO MV_CHEQUES_CARTERA (IdBanco, NroComprobanteBancario, Importe, "
                          "Clearing, Cuenta, ChPropio) VALUES ('   7', 'X-12', 1500, 48, '11030001', 0)"));
        // A fixed text width takes font measurement out of the grid set-up, so the result does not
        // depend on the fonts installed.
        InicializaGridsMP(m.MSFlexGrid2, medidorFijo(100));
    }
    void TearDown() override
    {
        // The three prompts are global functions that may capture the fixture or the locals of a
        // test. They are emptied here so that no later test calls into objects that are gone.
        fijarPideDatosTarjeta({});
        fijarPideCotizacion({});
        fijarFrmCuotas({});
        ModGlobal::gUsuarioLogeado.clear();
        ConAjustes::TearDown();
    }

    GrillaFlex &g() { return m.MSFlexGrid2; }
    QString celda(int col) { return g().TextMatrix(1, col); }
    // Validates texto typed in column col of line 1 (account cuenta) in the cell editor: the refusal
    // message, or nullopt when accepted.
    std::optional<QString> validar(const char *cuenta, int col, const QString &texto, int cuadros = 1)
    {
        // The account goes in first because the rules for the other columns depend on it. When the
        // column under test is the account itself, the cell starts blank and the code arrives as
        // the typed text.
        g().setTextMatrix(1, ColCpte, QString::fromLatin1(cuenta));
        g().fijarCeldaActual(1, col);
        // Opens the cell editor for the column, after which the text is replaced as if typed.
        // Setting the text earlier would leave it exposed to whatever the opening puts in the box.
        m.TextPropiedades(EditorDePagos, col);
        m.txtEdit2.Text = texto;
        DialogosDePrueba dialogos;
        // One answer is queued for each box the caller expects. A refusal normally shows one, and
        // a number outside the cheque books shows two.
        for (int i = 0; i < cuadros; ++i)
            dialogos->responder(vbOK);
        m.CampoValida(EditorDePagos);
        if (!m.mErrorValidacion) {
            // An accepted value consumes no answer, so the queued ones are cleared before the
            // scripted dialogs go out of scope.
            dialogos->limpiar();
            return std::nullopt;
        }
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al operador!!"));
        EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
        return dialogos->ultimo().texto;
    }

    ModeloCeldas m;
};

// One line of the table: the kind of document, the account of the line, the column, the typed text
// and the expected refusal.
struct CeldaDePago {
    bool proveedor;
    const char *cuenta;
    int col;
    const char *texto;
    const char *mensaje; // nullptr: accepted
};

TEST_F(CeldasPago, RechazosYAceptacionesPorCelda)
{
    // Neighbouring rows mark the edges of a rule. "-150" is a number and "1-500" is not; clearing
    // takes 48 and 168 but not 50; an empty number or bank is refused on a cheque account and
    // accepted on cash. For an own cheque 300 is outside the book of 100 to 200, and 150 is inside
    // but already registered. A time is not a date, and a due date equal to the document's passes.
    const CeldaDePago casos[] = {
        {false, "EF", ColImporte, "", "Debe informar el Importe"},
        {true, "EF", ColImporte, "12a", "Campo Importe: Se requiere un valor numerico"},
        {false, "EF", ColImporte, "-150", nullptr},
        {false, "EF", ColImporte, "1-500", "Campo Importe: Se requiere un valor numerico"},
        {false, "EF", ColClearing, "48", nullptr},
        {false, "EF", ColClearing, "168", nullptr},
        {false, "EF", ColClearing, "50", "Campo Clearing: Valor incorrecto"},
        {false, "EF", ColClearing, "x", "Campo Clearing: Se requiere un valor numerico"},
        {false, "03", ColNumero, "12a", "Numero Comprobante: Se requiere un valor numerico"},
        {false, "03", ColNumero, "", "Numero Comprobante: Se requiere un valor"},
        {false, "EF", ColNumero, "", nullptr},
        {false, "03", ColNumero, "999999", nullptr},
        {true, "05", ColNumero, "300", "El Numero informado no es valido, verifique el control de Chequeras"},
        {true, "05", ColNumero, "150", "El Numero de Cheque ya se encuentra registrado"},
        {true, "03", ColNumero, "99", "El Cheque Informado es Inexistente!!"},
        {false, "03", ColCodBanco, "0999", "Codigo de Banco Inexistente!!1"},
        {false, "03", ColCodBanco, "", "Codigo de Banco: Se requiere un valor"},
        {false, "EF", ColCodBanco, "", nullptr},
        {false, "03", ColCodBanco, "7'", "Codigo de Banco Inexistente!!1"},
        {true, "05", ColCodBanco, "11", "El Banco Informado no es correcto!!"},
        {true, "05", ColCodBanco, "7", nullptr},
        {false, "EF", ColVencimiento, "31/02/2025", "Campo Vencimiento: Se requiere una Fecha"},
        {false, "EF", ColVencimiento, "10:30", "Campo Vencimiento: Se requiere una Fecha"},
        {false, "03", ColVencimiento, "", "Campo Vencimiento: Se requiere una Fecha"},
        {false, "EF", ColVencimiento, "09/03/2025",
         "Campo Vencimiento: La fecha no puede ser menor a la fecha del Comprobante (10/03/2025)"},
        {false, "EF", ColVencimiento, "10/03/2025", nullptr},
    };
    m.pFechaCpte = QStringLiteral("10/03/2025");
    for (const CeldaDePago &c : casos) {
        m.pEsProveedores = c.proveedor;
        // Series and bank are written again for each case, because an earlier row may have left
        // other values in the cells and the cheque rules read them from the line.
        g().setTextMatrix(1, ColSerie, QStringLiteral("A"));
        g().setTextMatrix(1, ColCodBanco, QStringLiteral("7"));
        // A number outside the cheque books shows the enabled ranges before the refusal.
        const int cuadros = QByteArray(c.mensaje ? c.mensaje : "").startsWith("El Numero informado") ? 2 : 1;
        const std::optional<QString> r = validar(c.cuenta, c.col, QString::fromLatin1(c.texto), cuadros);
        if (c.mensaje)
            EXPECT_EQ(r.value_or(QStringLiteral("(aceptado)")), QString::fromLatin1(c.mensaje))
                << c.col << " " << c.texto;
        else
            EXPECT_FALSE(r.has_value())
                << c.col << " " << c.texto << ": " << r.value_or(QString()).toStdString();
    }
}

TEST_F(CeldasPago, CeldasQueLasReglasEscriben)
{
    // A negative customer amount is kept as typed and painted red.
    ASSERT_FALSE(validar("EF", ColImporte, QStringLiteral("-150")));
    EXPECT_EQ(celda(ColImporte), QStringLiteral("-150"));
    // CellBackColor reports the current cell, so the grid is placed on the amount again before
    // reading it.
    g().fijarCeldaActual(1, ColImporte);
    EXPECT_EQ(g().CellBackColor(), ColorRGB(255, 0, 0));

    // An empty clearing on a line with a bank becomes 48.
    g().setTextMatrix(1, ColCodBanco, QStringLiteral("7"));
    // The optional holds the refusal message, so ASSERT_FALSE means that the value was accepted.
    ASSERT_FALSE(validar("03", ColClearing, QString()));
    EXPECT_EQ(celda(ColClearing), QStringLiteral("48"));

    // A refused bank leaves its name blank; a known one writes it.
    g().setTextMatrix(1, ColBanco, QStringLiteral("viejo"));
    ASSERT_TRUE(validar("03", ColCodBanco, QStringLiteral("0999")));
    EXPECT_EQ(celda(ColBanco), QString());
    ASSERT_FALSE(validar("03", ColCodBanco, QStringLiteral("11")));
    EXPECT_EQ(celda(ColBanco), QStringLiteral("Banco Once"));

    // A received cheque found in the portfolio fills its line.
    m.pEsProveedores = true;
    g().setTextMatrix(1, ColSerie, QStringLiteral("X"));
    // Series X and number 12 are joined into X-12, the form in which the portfolio keeps the
    // number. The line is then left to AgregaCheque, which this model only notes.
    ASSERT_FALSE(validar("03", ColNumero, QStringLiteral("12")));
    EXPECT_EQ(m.cheques, QStringList{QStringLiteral("7|X-12")});
}

TEST_F(CeldasPago, ChequePropioYaCargadoEnOtraFila)
{
    m.pEsProveedores = true;
    // Row 0 is the heading, so three rows make two payment lines. Both carry the same bank and
    // series, leaving the number as the one thing that can tell the cheques apart.
    g().setRows(3);
    for (int fila : {1, 2}) {
        g().setTextMatrix(fila, ColCodBanco, QStringLiteral("7"));
        g().setTextMatrix(fila, ColSerie, QStringLiteral("A"));
    }
    g().setTextMatrix(2, ColNumero, QStringLiteral("120"));
    // 120 lies within the cheque book and is not registered, so the line below it is the sole
    // reason for the refusal, and the message names that row. With 121 the same line is accepted.
    EXPECT_EQ(validar("05", ColNumero, QStringLiteral("120")),
              QStringLiteral("El Cheque Informado Ya fue Cargado en la Fila 2"));
    EXPECT_FALSE(validar("05", ColNumero, QStringLiteral("121")));
}

TEST_F(CeldasPago, TarjetaEnLaCeldaDeImporte)
{
    DatosTarjeta visto;
    int pedidos = 0;
    fijarPideDatosTarjeta([&](DatosTarjeta &d) {
        ++pedidos;
        // The copy is taken before the answers are written, so it holds what the form was given
        // and not what it returned.
        visto = d;
        d.SocioNro = QStringLiteral("S9");
        d.Cuotas = QStringLiteral("3");
    });
    // An account that asks for card data opens the card form...
    ASSERT_FALSE(validar("02", ColImporte, QStringLiteral("100")));
    EXPECT_EQ(pedidos, 1);
    // The form receives the full account and its description, although the line carries the short
    // code 02.
    EXPECT_EQ(visto.Codigo, QStringLiteral("11020001"));
    EXPECT_EQ(visto.Descripcion, QStringLiteral("Tarjeta Visa"));
    EXPECT_EQ(celda(ColSocioNro), QStringLiteral("S9"));
    EXPECT_EQ(celda(ColCuotas), QStringLiteral("3"));
    // ...unless its notes carry the surcharge.
    g().setTextMatrix(1, ColObservaciones, QStringLiteral("@10"));
    ASSERT_FALSE(validar("02", ColImporte, QStringLiteral("100")));
    EXPECT_EQ(pedidos, 1);

    // One that does not ask puts "1" in the blank card cells.
    for (int col = ColSocioNro; col <= ColObservaciones; ++col)
        g().setTextMatrix(1, col, QString());
    // A coupon already present must survive: the rule fills blank cells and leaves this 77 alone.
    g().setTextMatrix(1, ColCuponNro, QStringLiteral("77"));
    ASSERT_FALSE(validar("06", ColImporte, QStringLiteral("100")));
    EXPECT_EQ(pedidos, 1);
    EXPECT_EQ(celda(ColSocioNro), QStringLiteral("1"));
    EXPECT_EQ(celda(ColCuponNro), QStringLiteral("77"));
    EXPECT_EQ(celda(ColCuotas), QStringLiteral("1"));
    EXPECT_EQ(celda(ColAutorizacion), QStringLiteral("1"));
    EXPECT_EQ(celda(ColObservaciones), QStringLiteral("1"));
}

TEST_F(CeldasPago, CuentaDePago)
{
    std::optional<QString> r = validar("", ColCpte, QString());
    ASSERT_TRUE(r);
    // The accepted codes follow the heading. The first listed is 02 although the cash account EF
    // was inserted before it, so the list does not follow the order of insertion.
    EXPECT_TRUE(r->startsWith(QStringLiteral("Debe informar el Medio de Pago") + CR + QStringLiteral("02: ")))
        << r->toStdString();
    EXPECT_TRUE(r->contains(QStringLiteral("05: Banco cuenta corriente\r\n"))) << r->toStdString();

    // The apostrophe checks that an unknown code reaches the query as a value: the answer is the
    // ordinary refusal with its list, not a database error.
    r = validar("", ColCpte, QStringLiteral("Z'1"));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->startsWith(QStringLiteral("Tipo de Movimiento Incorrecto!!!") + CR + CR +
                              QStringLiteral("Posibles Valores:") + CR))
        << r->toStdString();
    EXPECT_TRUE(r->contains(QStringLiteral("07: Caja en dolares\r\n")));

    // An account outside the user's group.
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO MA_CUENTAS_USUARIOS (Cuenta, GrupoUser) VALUES ('11010001', 'ana')"));
    EXPECT_EQ(validar("", ColCpte, QStringLiteral("03")),
              QStringLiteral("No esta Autorizado para utilizar este Medio de Pago"));
    ASSERT_FALSE(validar("", ColCpte, QStringLiteral("EF")));
    EXPECT_EQ(celda(ModMediosDePago::ColDescripcion), QStringLiteral("Caja en pesos"));
    EXPECT_EQ(celda(ColMedioDePago), QStringLiteral("EF"));
    // In currency 1 the rate is written as 1 and no prompt takes part; the rate prompt is not even
    // installed at this point.
    EXPECT_EQ(celda(ColMoneda), QStringLiteral("1"));
    EXPECT_EQ(celda(ColCotizacion), QStringLiteral("1"));
    // The restriction has to go before the next steps, or codes 05 and 07 would be refused as not
    // authorised.
    ejecutar(*db, QStringLiteral("DELETE FROM MA_CUENTAS_USUARIOS"));

    // A "BC" account writes its cheque book's bank.
    ASSERT_FALSE(validar("", ColCpte, QStringLiteral("05")));
    // Trimmed before comparing, because the bank may arrive in its padded four-character form.
    EXPECT_EQ(celda(ColCodBanco).trimmed(), QStringLiteral("7"));
    EXPECT_EQ(celda(ColMedioDePago), QStringLiteral("CH"));

    // A foreign currency asks the rate and takes its amount.
    DatosCotizacion pedida;
    // The request is copied before it is answered, so the currency checked is the one passed to
    // the prompt.
    fijarPideCotizacion([&](DatosCotizacion &d) {
        pedida = d;
        d.Cotizacion = QStringLiteral("950");
        d.Importe = QStringLiteral("9500");
    });
    ASSERT_FALSE(validar("", ColCpte, QStringLiteral("07")));
    EXPECT_EQ(pedida.Moneda, QStringLiteral("2"));
    EXPECT_EQ(celda(ColMoneda), QStringLiteral("2"));
    EXPECT_EQ(celda(ColCotizacion), QStringLiteral("950"));
    EXPECT_EQ(celda(ColImporte), QStringLiteral("9500"));
    // The amount also reaches the quick entry box, so the cell and TxtAux2 have to agree after the
    // rate is given.
    EXPECT_EQ(m.TxtAux2.Text, QStringLiteral("9500"));
}

TEST_F(CeldasPago, SinCuentasDefinidas)
{
    // With no short code on any account there is nothing to offer, and the message says so instead
    // of calling EF incorrect with an empty list.
    ejecutar(*db, QStringLiteral("UPDATE MA_CUENTAS SET CodigoOpcional = NULL"));
    EXPECT_EQ(validar("", ColCpte, QStringLiteral("EF")),
              QStringLiteral("No se ha definido las cuentas a utilizar para medios de Pago"));
}

TEST_F(CeldasPago, ValidaCuentaMedioDePago)
{
    // The argument is both input and output: the short code goes in with its blanks and the full
    // account comes out. The return value tells something else, whether the user may use it.
    QString codigo = QStringLiteral(" 02 ");
    EXPECT_TRUE(ModGlobal::ValidaCuentaMedioDePago(codigo));
    EXPECT_EQ(codigo, QStringLiteral("11020001"));
    codigo = QStringLiteral("  ");
    EXPECT_FALSE(ModGlobal::ValidaCuentaMedioDePago(codigo));
    EXPECT_EQ(codigo, QString());
    // An unknown code returns true with the argument emptied, as long as the user has no
    // restriction. A caller therefore has to look at the account as well as at the result.
    codigo = QStringLiteral("no'hay");
    EXPECT_TRUE(ModGlobal::ValidaCuentaMedioDePago(codigo)); // not restricted
    EXPECT_EQ(codigo, QString());
    // One row for 'ana' and one for another group. Account 02 stays allowed, 03 is refused because
    // its row is not the user's, and the unknown code now returns false too.
    ejecutar(*db,
             QStringLiteral("INSERT INTO MA_CUENTAS_USUARIOS (Cuenta, GrupoUser) VALUES ('11020001', 'ana'), "
                            "('11030001', 'otro')"));
    codigo = QStringLiteral("02");
    EXPECT_TRUE(ModGlobal::ValidaCuentaMedioDePago(codigo));
    codigo = QStringLiteral("03");
    EXPECT_FALSE(ModGlobal::ValidaCuentaMedioDePago(codigo));
    codigo = QStringLiteral("no'hay");
    EXPECT_FALSE(ModGlobal::ValidaCuentaMedioDePago(codigo));
}

// ---- Card instalments ------------------------------------------------------------------------------

class Cuotas : public CeldasPago {
protected:
    void SetUp() override
    {
        CeldasPago::SetUp();
        // The first card has a plan of 3 instalments with a surcharge of 10, and the second has
        // plans whose surcharge is 0. That difference decides whether the instalment form opens.
        ejecutar(*db, QStringLiteral("INSERT INTO TA_MONEDAS_BILLETE (CUENTA, DENOMINACION, Recargo) VALUES "
                                     "('11020001', 1, 0), ('11020001', 3, 10), ('11020002', 1, 0), "
                                     "('11020002', 6, 0)"));
        // The document total is the ceiling for the amount proposed on the form, and the label
        // supplies the amount when the line has none.
        m.pTotal = Moneda(500);
        m.lblVuelto.Caption = QStringLiteral("Faltante: 320,50");
        fijarFrmCuotas([this](FrmCuotas &f) {
            // Copied before anything is answered, so visto shows what the form proposed. When
            // aceptar is false the function leaves at once, which stands for a cancelled form.
            visto = f;
            ++mostrado;
            if (!aceptar)
                return;
            f.pAceptar = true;
            // The figures fit together: 320,50 plus a surcharge of 32,05 is 352,55. Position 0
            // holds the instalments, 1 the amount with surcharge, and 4, 5 and 6 the member,
            // coupon and authorisation.
            f.pRecargoTjt = ToziJix2::TextoAImporte(QStringLiteral("32,05"));
            f.txtfields[0] = QStringLiteral("3");
            f.txtfields[1] = QStringLiteral("352,55");
            f.txtfields[4] = QStringLiteral("S1");
            f.txtfields[5] = QStringLiteral("C1");
            f.txtfields[6] = QStringLiteral("A1");
        });
    }
    // The outputs start with values that no answer gives, such as 7 instalments and a surcharge of
    // 2, so an output left alone can be told from one that was written.
    struct Salidas {
        std::int16_t cuotas = 7;
        Moneda tjt = Moneda(1), recargo = Moneda(2);
        QString socio = QStringLiteral("s"), cupon = QStringLiteral("c"), autorizo = QStringLiteral("a");
    };
    Salidas ver(const char *cuenta, Moneda saldo)
    {
        Salidas s;
        QString c = QString::fromLatin1(cuenta);
        m.VerCuotas(c, s.cuotas, s.tjt, s.recargo, saldo, s.socio, s.cupon, s.autorizo);
        return s;
    }

    FrmCuotas visto;
    int mostrado = 0;
    bool aceptar = true;
};

TEST_F(Cuotas, SinRecargoNoHayFormulario)
{
    const Salidas s = ver("11020002", Moneda(100));
    EXPECT_EQ(mostrado, 0);
    EXPECT_EQ(s.cuotas, 7);
    EXPECT_EQ(s.tjt, Moneda(1));
    EXPECT_EQ(s.socio, QStringLiteral("s"));
    // An account with no plans behaves like one without surcharge, and its apostrophe must not
    // break the query.
    ver("sin'planes", Moneda(100));
    EXPECT_EQ(mostrado, 0);
}

TEST_F(Cuotas, ImporteQueSeProponeYResultado)
{
    // No amount typed: the shortfall the label shows; none shown: 0.
    ver("11020001", Moneda(0));
    EXPECT_EQ(visto.pTotalTjt, ToziJix2::TextoAImporte(QStringLiteral("320,5")));
    EXPECT_EQ(visto.pCuenta, QStringLiteral("11020001"));
    EXPECT_EQ(visto.txtfields[4], QStringLiteral("s"));
    // The label now speaks of change and not of a shortfall, so its 12 must not be taken as an
    // amount to charge.
    m.lblVuelto.Caption = QStringLiteral("Su vuelto: 12");
    ver("11020001", Moneda(0));
    EXPECT_EQ(visto.pTotalTjt, Moneda(0));
    // A line amount above the document total: the total.
    ver("11020001", Moneda(800));
    EXPECT_EQ(visto.pTotalTjt, Moneda(500));

    const Salidas s = ver("11020001", Moneda(100));
    EXPECT_EQ(s.cuotas, 3);
    EXPECT_EQ(s.tjt, ToziJix2::TextoAImporte(QStringLiteral("352,55")));
    EXPECT_EQ(s.recargo, ToziJix2::TextoAImporte(QStringLiteral("32,05")));
    EXPECT_EQ(s.socio + s.cupon + s.autorizo, QStringLiteral("S1C1A1"));
    EXPECT_EQ(m.scCuotas, 0); // not a credit application

    m.esSolicitudCredito = true;
    // Cancelling keeps the outputs at their starting values and leaves the credit application
    // without instalments, even though esSolicitudCredito is set.
    aceptar = false;
    const Salidas c = ver("11020001", Moneda(100));
    EXPECT_EQ(c.cuotas, 7);
    EXPECT_EQ(c.recargo, Moneda(2));
    EXPECT_EQ(m.scCuotas, 0);
    aceptar = true;
    ver("11020001", Moneda(100));
    EXPECT_EQ(m.scCuotas, 3);
    EXPECT_EQ(m.scImporte, ToziJix2::TextoAImporte(QStringLiteral("352,55")));
}

TEST_F(Cuotas, CuentaDeTarjetaConRecargoEnLaLinea)
{
    ASSERT_FALSE(validar("", ColCpte, QStringLiteral("02")));
    EXPECT_EQ(mostrado, 1);
    // The surcharge is kept in the notes behind the @ mark, while the amount cell takes the figure
    // that already includes it. The quick entry box gets that same amount.
    EXPECT_EQ(celda(ColObservaciones), QStringLiteral("@32,05"));
    EXPECT_EQ(celda(ColImporte), QStringLiteral("352,55"));
    EXPECT_EQ(celda(ColCuotas), QStringLiteral("3"));
    EXPECT_EQ(m.TxtAux2.Text, QStringLiteral("352,55"));

    // Cancelled with a blank amount: the balance still to be paid, the other lines' payments and the
    // discount granted each taken once.
    aceptar = false;
    // Takes away what the accepted form left behind, the surcharge here and the line's cells
    // below, so the second entry is worked out from the blank line.
    m.mImporteRecargoTJT = Moneda(0);
    for (int col = ColImporte; col <= ColObservaciones; ++col)
        g().setTextMatrix(1, col, QString());
    g().setRows(3);
    g().setTextMatrix(2, ColCpte, QStringLiteral("  EF"));
    g().setTextMatrix(2, ColImporte, QStringLiteral("100"));
    // The balance is 500 of debits, less the 100 of the cash line, less the 50 of discount: 350.
    // Counting the payment or the discount twice would give 250 or 300.
    m.setTxtTot_Debitos(QStringLiteral("500"));
    m.setTxtTot_Descuentos(QStringLiteral("50"));
    ASSERT_FALSE(validar("", ColCpte, QStringLiteral("02")));
    EXPECT_EQ(ToziJix2::TextoAImporte(celda(ColImporte)), Moneda(350));
    EXPECT_EQ(ToziJix2::TextoAImporte(m.TxtAux2.Text), Moneda(350));
}

TEST_F(Cuotas, CtaSolicitudCredito)
{
    // The setting names the account, 11020002, while the user types 06, so the comparison is made
    // after the code has been resolved. Choosing another card on the same line lowers the flag
    // again.
    fila(QStringLiteral("CtaSolicitudCredito"), QStringLiteral("'11020002'"));
    ASSERT_FALSE(validar("", ColCpte, QStringLiteral("06")));
    EXPECT_TRUE(m.esSolicitudCredito);
    ASSERT_FALSE(validar("", ColCpte, QStringLiteral("02")));
    EXPECT_FALSE(m.esSolicitudCredito);
}

// ---- Quick entry -----------------------------------------------------------------------------------

TEST_F(CeldasPago, EntradaRapida)
{
    // The key is passed by reference and the handler can set it to 0, as the blocked Enter further
    // down shows, so it is put back to 13 before each new press.
    int enter = 13;
    m.TxtAux1.Text = QStringLiteral("EF");
    m.TxtAux1_KeyPress(enter);
    EXPECT_EQ(celda(ColCpte), QStringLiteral("  EF")); // the code in its four-character form
    EXPECT_EQ(m.LblDescAux.Caption, QStringLiteral("Caja en pesos"));
    EXPECT_EQ(m.focosPedidos.value(m.focosPedidos.size() - 1), QStringLiteral("TxtAux2"));

    m.TxtAux2.Text = QStringLiteral("300");
    enter = 13;
    m.TxtAux2_KeyPress(enter);
    EXPECT_EQ(celda(ColImporte), QStringLiteral("300"));
    // Enter on a valid amount closes the line: the default payments are asked for once, a row is
    // added and made current, both boxes are emptied and the focus goes back to the account box.
    EXPECT_EQ(m.defaults, 1);
    EXPECT_EQ(g().Rows(), 3);
    EXPECT_EQ(g().Row(), 2);
    EXPECT_EQ(m.TxtAux1.Text, QString());
    EXPECT_EQ(m.TxtAux2.Text, QString());
    EXPECT_EQ(m.focosPedidos.value(m.focosPedidos.size() - 1), QStringLiteral("TxtAux1"));

    // A refused code empties the cell and keeps the box's text.
    m.TxtAux1.Text = QStringLiteral("QQ");
    {
        // The refusal raises a box, so its answer is queued in an inner scope that ends before the
        // accepted entries that follow.
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        enter = 13;
        m.TxtAux1_KeyPress(enter);
    }
    EXPECT_EQ(g().TextMatrix(2, ColCpte), QString());
    EXPECT_EQ(m.TxtAux1.Text, QStringLiteral("QQ"));
    EXPECT_EQ(g().Rows(), 3);

    // A refused amount stops before the line is closed.
    m.TxtAux1.Text = QStringLiteral("EF");
    enter = 13;
    m.TxtAux1_KeyPress(enter);
    m.TxtAux2.Text = QStringLiteral("x1");
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        enter = 13;
        m.TxtAux2_KeyPress(enter);
    }
    EXPECT_EQ(g().Rows(), 3);
    EXPECT_EQ(m.TxtAux2.Text, QStringLiteral("x1"));

    // Eleven characters turn invisible and Enter does nothing.
    m.TxtAux1.Text = QStringLiteral("12345678901");
    int tecla = 'A';
    m.TxtAux1_KeyDown(tecla, 0);
    EXPECT_EQ(m.TxtAux1.ForeColor, ColorRGB(255, 255, 255));
    EXPECT_EQ(m.TxtAux1.BackColor, ColorRGB(255, 255, 255));
    enter = 13;
    m.TxtAux1_KeyPress(enter);
    EXPECT_EQ(enter, 0);
    EXPECT_EQ(g().TextMatrix(2, ColCpte), QStringLiteral("  EF"));

    // The amount box sends the focus back while the account box is blank.
    m.TxtAux1.Text = QStringLiteral("  ");
    m.TxtAux2_GotFocus();
    EXPECT_EQ(m.focosPedidos.value(m.focosPedidos.size() - 1), QStringLiteral("TxtAux1"));
}

TEST_F(Cuotas, EntradaRapidaConRecargoCompletaLaLinea)
{
    // One Enter on the account is enough. The accepted form already supplies the amount, so the
    // amount step runs without a second key press and empties the box.
    int enter = 13;
    m.TxtAux1.Text = QStringLiteral("02");
    m.TxtAux1_KeyPress(enter);
    EXPECT_EQ(g().TextMatrix(1, ColObservaciones), QStringLiteral("@32,05"));
    EXPECT_EQ(g().Rows(), 3); // the amount step closed the line
    EXPECT_EQ(m.TxtAux1.Text, QString());
}

TEST_F(CeldasPago, AceptarSinCobrosCargaLoTipeado)
{
    m.setTxtTot_Debitos(QStringLiteral("300"));
    m.TxtAux1.Text = QStringLiteral("EF");
    m.TxtAux2.Text = QStringLiteral("300");
    m.CmdAceptar_Click();
    EXPECT_EQ(g().TextMatrix(1, ColCpte), QStringLiteral("  EF"));
    EXPECT_EQ(ToziJix2::TextoAImporte(g().TextMatrix(1, ColImporte)), Moneda(300));
    EXPECT_EQ(m.TxtAux1.Text, QString());
}

// ---- Numbering -------------------------------------------------------------------------------------

TEST_F(CeldasPago, NumeracionDelRecibo)
{
    // Read before any setting exists, so CB is the value given by default.
    EXPECT_EQ(m.FNTC(), QStringLiteral("CB"));
    fila(QStringLiteral("EQU_NC"), QStringLiteral("' 03 '"));
    fila(QStringLiteral("EQU_FC"), QStringLiteral("'01'"));
    fila(QStringLiteral("NUM_TK"), QStringLiteral("'FC'"));
    // The code is matched whatever its case and surrounding blanks, and the blanks around the
    // stored ' 03 ' are removed. PG and ND, which have no setting here, give an empty text.
    EXPECT_EQ(m.ObtieneEQCpteCont(QStringLiteral("nc")), QStringLiteral("03"));
    EXPECT_EQ(m.ObtieneEQCpteCont(QStringLiteral(" FC ")), QStringLiteral("01"));
    EXPECT_EQ(m.ObtieneEQCpteCont(QStringLiteral("PG")), QString());
    EXPECT_EQ(m.ObtieneEQCpteCont(QStringLiteral("ND")), QString());
    // The default is one blank and not an empty text.
    EXPECT_EQ(m.ObtieneTipoRegCont(), QStringLiteral(" "));
    // Without a setting for the code the argument comes back exactly as given, blanks and lower
    // case included. TK has one and is numbered as FC.
    EXPECT_EQ(m.NumerarEnBaseA(QStringLiteral(" nc ")), QStringLiteral(" nc "));
    EXPECT_EQ(m.NumerarEnBaseA(QStringLiteral("TK")), QStringLiteral("FC"));

    // The dialog's own fields hold no point of sale, number or letter: nothing changes.
    std::vector<QString> antes;
    // The texts are copied first so that the whole set of fields can be compared afterwards, not
    // just those a receipt number would use.
    for (const auto &c : m.TxtFields)
        antes.push_back(c.Text);
    m.AsignarNumeroComprobante();
    for (std::size_t i = 0; i < antes.size(); ++i)
        EXPECT_EQ(m.TxtFields[i].Text, antes[i]);
}

} // namespace
