// The reception's cell rules on both engines, each cell validated as its editor confirms it: the
// task code with its catalogue, hour rate by price class and task data dialog; hours and hour rate;
// the other concepts; the article code with its master, price, notes and stock; the quantity and
// the discount of a supplies line.
#include "reception/recepcion_prueba.h"

#include "document/stock/stock.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "startup/carga_configuracion.h"
#include "util/ajustes.h"
#include "util/formato.h"
#include "util/scripts.h"

#include <gtest/gtest.h>

namespace {

using namespace Recepcion;

// Fixture for the cell rules: it seeds the tasks and VAT settings, builds the form on demand and
// offers short helpers to put text in a cell, confirm an editor and read the result.
class CeldasRec : public prueba::ConRecepcion {
protected:
    void SetUp() override
    {
        ConRecepcion::SetUp();
        // The articles' tests lean on PIVA: article A1 is stored with rate 0 and not exempt, and
        // its line is expected to carry 21.
        ajuste("CONDIVA", "1");
        ajuste("PIVA", "21");
        // The statements run in order, and the delete must come before the insert of the same VAT
        // condition. Task 1 has all the data (90 minutes, three hour rates, a cost, notes, and it
        // asks for task data); task 2 has a rate, is exempt and does not ask.
        for (const char *sql : {
                 "DELETE FROM TA_CONDIVA WHERE CODIGO = '1'",
                 "INSERT INTO TA_CONDIVA (CODIGO, DESCRIPCION) VALUES ('1', 'Responsable Inscripto')",
                 "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, MODIFICANUMERACION, X_SUC_DEFAULT, "
                 "X_ULTIMO_NRO, X_NRO_HASTA) VALUES ('PR', 0, 'X', 'NO', 1, 1, 99999999)",
                 "INSERT INTO V_TA_TAREAS (IDTAREA, DESCRIPCION, HorasEstimadas, descripcionadicional, "
                 "pidedatosadic, ValorHora, ValorHora2, ValorHora3, Costo, CuentaContable, Exento, TasaIVA) "
                 "VALUES ('   1', ' Diagnostico ', 90, 'Revisar equipo', 1, 1000, 1200, 1300, 400, '4.1.01', "
                 "0, "
                 "21)",
                 "INSERT INTO V_TA_TAREAS (IDTAREA, DESCRIPCION, ValorHora, Exento) VALUES ('   2', "
                 "'Limpieza', "
                 "500, 1)",
             })
            ejecutar(*db, QString::fromLatin1(sql));
        // Both are process-wide values that some tests change, so they are kept here and given
        // back in TearDown.
        anteriorMaxDto = ModGlobal::gMaxDto;
        anteriorBL = ModGlobal::gUnidadMedidaBL;
    }
    void TearDown() override
    {
        // The stock hooks are emptied first. A derived fixture installs one that points to itself,
        // and it must not outlive that object.
        Stock::fijarControlStock({});
        Stock::fijarConvierteCantidadUnidad({});
        ModGlobal::gMaxDto = anteriorMaxDto;
        ModGlobal::gUnidadMedidaBL = anteriorBL;
        ConRecepcion::TearDown();
    }
    // The form in reception entry, on a letter "A" customer.
    EstadoRecepcion &form()
    {
        // The form is built on first use, so a test can change settings and rows beforehand. After
        // f.reset() the next call builds a new form that reads them again, with empty grids.
        if (!f) {
            f = formulario();
            f->Form_Load();
            f->Inicializa();
            f->DetalleOn(true);
            f->Texto(QStringLiteral("CONDICIONIVA")) = QStringLiteral("1");
            f->Texto(QStringLiteral("CLASEPR")) = QStringLiteral("1");
        }
        return *f;
    }
    // An article of the master (code padded as stored) with further columns.
    void articulo(const char *codigo, const char *columnas, const char *valores)
    {
        // Column names and values go into the statement as text, so the caller quotes its own
        // strings. The code is padded to the article width, the form in which the rules look it
        // up.
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, %1) VALUES ('%2', %3)")
                     .arg(QLatin1String(columnas),
                          ToziJix2::CodigoFormateado(QLatin1String(codigo), ToziJix2::AnchoCodigoArticulo),
                          QString::fromUtf8(valores)));
    }
    // The cell's editor confirmed with that text; true when accepted.
    bool valida(int grilla, int fila, int col, const QString &texto)
    {
        // Follows the steps of an operator: go to the cell, set up the editor for that column,
        // type, confirm. The setup comes before the text because the editor is shared by the
        // columns of a grid. The result is read from mError, so a refusal gives false whether or
        // not a message was shown.
        EstadoRecepcion &e = form();
        e.lineas.area.IrACelda(grilla, fila, col);
        EditorCelda &editor = e.lineas.editor(grilla);
        e.mCmnCptes().TextPropiedades(&editor, col);
        editor.setText(texto);
        e.CampoValida(editor);
        return !e.mError;
    }
    QString celda(int grilla, int fila, int col)
    {
        return form().lineas.grilla(grilla).TextMatrix(fila, col);
    }
    // Writes straight into the grid with no rule run, to prepare what a line held before the cell
    // under test. It adds rows when the row does not exist yet.
    void poner(int grilla, int fila, int col, const char *texto)
    {
        GrillaFlex &g = form().lineas.grilla(grilla);
        if (fila >= g.Rows())
            g.setRows(fila + 1);
        g.setTextMatrix(fila, col, QString::fromUtf8(texto));
    }
    // Amounts are compared as money and not as text, so the number of decimals shown in a cell
    // does not matter.
    static Moneda importe(const QString &texto) { return ToziJix2::TextoAImporte(texto); }
    // Returns the messages shown, in order. An empty list proves that no dialog opened.
    static QStringList textos(DialogosDePrueba &d)
    {
        QStringList r;
        for (const auto &v : d->vistos())
            r << v.texto;
        return r;
    }

    // Null until form() is called; tests reset it to start a case on a new form.
    std::unique_ptr<EstadoRecepcion> f;
    Moneda anteriorMaxDto;
    QString anteriorBL;
};

// ---- Tasks ----------------------------------------------------------------------------------------

// The code is found without the blanks that pad it; the rate follows the price class as text; a
// code the catalogue lacks (or one carrying SQL) blanks its line and is refused.
TEST_F(CeldasRec, ElCodigoDeTareaLlenaLaLineaConElValorDeSuClase)
{
    // Class 0 takes the cost (400), 2 and 3 their own rates (1200 and 1300). Empty, 1 and the
    // unknown class 9 take the base rate of 1000. " 2" and "02" also give 1000 because the class
    // is compared as text, not as a number.
    const struct {
        const char *codigo, *clase;
        bool acepta;
        int valor; // the rate without VAT of the line
    } casos[] = {
        {"1", "", true, 1000},          {" 1 ", "1", true, 1000}, {"1", "0", true, 400},
        {"1", "3", true, 1300},         {"1", "2", true, 1200},   {"1", " 2", true, 1000},
        {"1", "02", true, 1000},        {"1", "9", true, 1000},   {"9", "", false, 0},
        {"1' OR '1'='1", "", false, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << "«" << c.codigo << "» clase «" << c.clase << "»");
        f.reset();
        form().Texto(QStringLiteral("CLASEPR")) = QString::fromLatin1(c.clase);
        // The cell holds X and not the confirmed code, and the total an arbitrary 55, so the
        // checks can tell what the rule writes, blanks or leaves alone.
        poner(GrillaTareas, 1, ColTarea::Codigo, "X");
        poner(GrillaTareas, 1, ColTarea::Total, "55");
        DialogosDePrueba dialogos;
        if (!c.acepta)
            dialogos->responder(vbOK);
        EXPECT_EQ(valida(GrillaTareas, 1, ColTarea::Codigo, QString::fromLatin1(c.codigo)), c.acepta);
        // The rule does not touch the code cell, accepted or refused: X is still there.
        EXPECT_EQ(celda(GrillaTareas, 1, ColTarea::Codigo), QStringLiteral("X"));
        if (!c.acepta) {
            EXPECT_EQ(textos(dialogos), QStringList{QStringLiteral("El Código Informado no es correcto")});
            // Starts at column 1 because column 0 is the code, just checked to be kept.
            for (int col = 1; col < ColTarea::Columnas; ++col)
                EXPECT_EQ(celda(GrillaTareas, 1, col), QString()) << col;
            continue;
        }
        EXPECT_EQ(celda(GrillaTareas, 1, ColTarea::Descripcion), QStringLiteral("Diagnostico"));
        EXPECT_EQ(importe(celda(GrillaTareas, 1, ColTarea::ImporteSinIVA)), Moneda(c.valor));
        EXPECT_EQ(importe(celda(GrillaTareas, 1, ColTarea::Importe)), Moneda(c.valor)); // letter A
        // The empty hours cell was filled with the estimated 90 minutes, so the total is one and a
        // half times the rate: 1000 gives 1500 and 1300 gives 1950.
        EXPECT_EQ(importe(celda(GrillaTareas, 1, ColTarea::Total)), Moneda(c.valor * 3 / 2));
        EXPECT_EQ(celda(GrillaTareas, 1, ColTarea::CuentaContable), QStringLiteral("4.1.01"));
        EXPECT_EQ(celda(GrillaTareas, 1, ColTarea::Exento), QStringLiteral("0"));
        EXPECT_EQ(ToziJix2::TextoANumero(celda(GrillaTareas, 1, ColTarea::TasaIVA)), 21);
        EXPECT_EQ(celda(GrillaTareas, 1, ColTarea::ObservAdic), QStringLiteral("Revisar equipo"));
    }
}

// The estimated time fills only an empty hours cell, in the hour separator of the settings.
TEST_F(CeldasRec, LasHorasEstimadasLlenanSoloUnaCeldaVacia)
{
    // The estimate is 90 minutes. With no separator set, or with ":", it is shown as 01:30; with
    // "." it becomes decimal hours, 1.50. The last case already has 2:00, which stays.
    const struct {
        const char *separador, *antes, *despues;
    } casos[] = {{"", "", "01:30"}, {":", "", "01:30"}, {".", "", "1.50"}, {"", "2:00", "2:00"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << "«" << c.separador << "» «" << c.antes << "»");
        const QString separador = QString::fromLatin1(c.separador);
        Ajustes::Lector anterior;
        // Declared first and assigned afterwards because the new reader refers to it: it answers
        // SeparadorHora itself and passes other keys to the reader that was there before.
        anterior =
            Ajustes::instalar([&](const QString &clave, const QString &grupo) -> std::optional<QString> {
                if (clave == u"SeparadorHora")
                    return separador;
                return anterior ? anterior(clave, grupo) : std::nullopt;
            });
        f.reset();
        poner(GrillaTareas, 1, ColTarea::Cantidad, c.antes);
        DialogosDePrueba dialogos;
        EXPECT_TRUE(valida(GrillaTareas, 1, ColTarea::Codigo, QStringLiteral("1")));
        // The previous reader goes back before this pass ends, since the installed one refers to
        // variables of this pass.
        Ajustes::instalar(std::move(anterior));
        EXPECT_EQ(celda(GrillaTareas, 1, ColTarea::Cantidad), QString::fromLatin1(c.despues));
    }
}

// Hours are read into minutes ("1:30" and "1.5" are 90, "1,5" is 60) and price the line; below zero
// they are refused and nothing is written.
TEST_F(CeldasRec, LasHorasPrecianLaLinea)
{
    // At a rate of 1000, 1:30 and 1.5 are 90 minutes and give 1500, while 1,5 counts as one hour
    // and gives 1000. Zero hours are accepted and give 0.
    const struct {
        const char *horas;
        bool acepta;
        int total;
    } casos[] = {{"1:30", true, 1500}, {"1.5", true, 1500}, {"1,5", true, 1000},
                 {"-0:30", true, 500}, {"-1:30", false, 0}, {"0", true, 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.horas);
        f.reset();
        poner(GrillaTareas, 1, ColTarea::Codigo, "1");
        poner(GrillaTareas, 1, ColTarea::ImporteSinIVA, "1000");
        // Old hours that differ from each typed value: finding 9:00 again after a refusal shows
        // that the cell was not written.
        poner(GrillaTareas, 1, ColTarea::Cantidad, "9:00");
        DialogosDePrueba dialogos;
        if (!c.acepta)
            dialogos->responder(vbOK);
        EXPECT_EQ(valida(GrillaTareas, 1, ColTarea::Cantidad, QString::fromLatin1(c.horas)), c.acepta);
        if (!c.acepta) {
            EXPECT_EQ(textos(dialogos),
                      QStringList{QStringLiteral("La cantidad de horas debe ser mayor o igual a cero")});
            EXPECT_EQ(celda(GrillaTareas, 1, ColTarea::Cantidad), QStringLiteral("9:00"));
            continue;
        }
        // The cell keeps the hours as they were typed, "1.5" included; only the total is computed
        // from the minutes.
        EXPECT_EQ(celda(GrillaTareas, 1, ColTarea::Cantidad), QString::fromLatin1(c.horas));
        EXPECT_EQ(importe(celda(GrillaTareas, 1, ColTarea::Total)), Moneda(c.total));
    }
}

// The typed hour rate loses its VAT when the letter's prices carry it.
TEST_F(CeldasRec, ElValorHoraSinIvaSegunLaLetra)
{
    // Condition 1 has prices without VAT, so 1000 stays 1000. Condition 4 has prices with VAT, so
    // 1210 at 21 % is stored as 1210 / 1.21 = 1000.
    for (const auto &[condicion, tipeado, sinIva] :
         {std::tuple{"1", "1000", 1000}, std::tuple{"4", "1210", 1000}}) {
        SCOPED_TRACE(condicion);
        f.reset();
        form().Texto(QStringLiteral("CONDICIONIVA")) = QString::fromLatin1(condicion);
        // Deleting first lets the second pass insert the same condition again.
        ejecutar(*db, QStringLiteral("DELETE FROM TA_CONDIVA WHERE CODIGO = '4'"));
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO TA_CONDIVA (CODIGO, DESCRIPCION) VALUES ('4', 'Consumidor Final')"));
        poner(GrillaTareas, 1, ColTarea::Codigo, "1");
        poner(GrillaTareas, 1, ColTarea::Cantidad, "2:00");
        poner(GrillaTareas, 1, ColTarea::TasaIVA, "21");
        DialogosDePrueba dialogos;
        EXPECT_TRUE(valida(GrillaTareas, 1, ColTarea::Importe, QString::fromLatin1(tipeado)));
        EXPECT_EQ(importe(celda(GrillaTareas, 1, ColTarea::ImporteSinIVA)), Moneda(sinIva));
        // The total is in the same terms as the typed rate, VAT included where the rate has it:
        // two hours give 2000 in the first case and 2420 in the second.
        EXPECT_EQ(importe(celda(GrillaTareas, 1, ColTarea::Total)),
                  importe(QString::fromLatin1(tipeado)) * 2);
    }
}

// The task data dialog opens only with the setting and a task that asks for it; it gets the line's
// values and the priority box of its cell, and gives back the notes, dates, technician, the user and
// the priority of the last box ticked.
TEST_F(CeldasRec, LosDatosAdicionalesDeLaTarea)
{
    // Priorities 1 to 4 tick one box each, and an empty cell ticks the same one as 2. In the last
    // two cases the dialog must not open: once because the setting is NO, once because task 2 does
    // not ask for data.
    const struct {
        const char *ajuste, *codigo, *prioridad;
        bool abre, alta, intermedia, baja, finalizada;
    } casos[] = {
        {"SI", "1", "2", true, false, true, false, false},
        {"SI", "1", "", true, false, true, false, false},
        {"SI", "1", "1", true, true, false, false, false},
        {"SI", "1", "3", true, false, false, true, false},
        {"SI", "1", "4", true, false, false, false, true},
        {"NO", "1", "2", false, false, false, false, false},
        {"SI", "2", "2", false, false, false, false, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.ajuste << " " << c.codigo << " «" << c.prioridad << "»");
        // Removes the row of the previous case, so that the form reads the value written next.
        ejecutar(*db,
                 QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'DatosAdicionalesTareasPR'"));
        ajuste("DatosAdicionalesTareasPR", c.ajuste);
        f.reset();
        ventana.datosAbiertos.clear();
        // Plays the operator who fills in the dialog and closes it. Two priority boxes are left
        // ticked on purpose, and the notes carry RTF marks and an apostrophe that must come back
        // unchanged.
        ventana.alCerrarDatos = [](VentanaRecepcion::DatosAdicTarea &d) {
            d.DatosAdicionales = QStringLiteral("{\\rtf1 O'Neil}");
            d.FechaEstInicio = QStringLiteral("02/03/2026");
            d.FechaEstFin = QStringLiteral("05/03/2026");
            d.IdTecnico = QStringLiteral("  7");
            d.chkPri_Alta = false;
            d.chkPri_Intermedia = true;
            d.chkPri_Baja = true;
            d.chkPri_Finalizada = false;
        };
        form().Texto(QStringLiteral("Fecha")) = QStringLiteral("01/03/2026");
        poner(GrillaTareas, 1, ColTarea::Prioridad, c.prioridad);
        // An end date already on the line, to check that it reaches the dialog. It differs from
        // the date given back, so the two cannot be confused.
        poner(GrillaTareas, 1, ColTarea::FechaFin, "09/03/2026");
        DialogosDePrueba dialogos;
        EXPECT_TRUE(valida(GrillaTareas, 1, ColTarea::Codigo, QString::fromLatin1(c.codigo)));
        ASSERT_EQ(ventana.datosAbiertos.size(), c.abre ? 1u : 0u);
        if (!c.abre) {
            // Without the dialog the priority cell stays as it was, even in the case where it
            // might have been given a default.
            EXPECT_EQ(celda(GrillaTareas, 1, ColTarea::Prioridad), QString::fromLatin1(c.prioridad));
            continue;
        }
        // This record holds the values with which the dialog opened, before the closing callback
        // changed them: the notes are still the task's own and the end date the one from the cell.
        const VentanaRecepcion::DatosAdicTarea &d = ventana.datosAbiertos.front();
        EXPECT_EQ(d.CodigoTarea, QStringLiteral("1"));
        EXPECT_EQ(d.Descripcion, QStringLiteral("Diagnostico"));
        EXPECT_EQ(d.FechaInicioComprobante, QStringLiteral("01/03/2026"));
        EXPECT_EQ(d.DatosAdicionales, QStringLiteral("Revisar equipo"));
        EXPECT_EQ(d.FechaEstFin, QStringLiteral("09/03/2026"));
        EXPECT_EQ(std::tuple(d.chkPri_Alta, d.chkPri_Intermedia, d.chkPri_Baja, d.chkPri_Finalizada),
                  std::tuple(c.alta, c.intermedia, c.baja, c.finalizada));
        EXPECT_EQ(celda(GrillaTareas, 1, ColTarea::ObservAdic), QStringLiteral("{\\rtf1 O'Neil}"));
        EXPECT_EQ(celda(GrillaTareas, 1, ColTarea::FechaInicio), QStringLiteral("02/03/2026"));
        EXPECT_EQ(celda(GrillaTareas, 1, ColTarea::FechaFin), QStringLiteral("05/03/2026"));
        EXPECT_EQ(celda(GrillaTareas, 1, ColTarea::IdTecnico), QStringLiteral("  7"));
        EXPECT_EQ(celda(GrillaTareas, 1, ColTarea::Usuario), QStringLiteral("ANA"));
        // Boxes 2 and 3 were both ticked on closing, and the later one wins.
        EXPECT_EQ(celda(GrillaTareas, 1, ColTarea::Prioridad), QStringLiteral("3"));
    }
}

// Notes already on the line stay; a whole-grid pass neither refills the line nor asks.
TEST_F(CeldasRec, LasNotasDeLaLineaSeConservan)
{
    // The setting must be stored before the first poner(), which is what builds the form.
    ajuste("DatosAdicionalesTareasPR", "SI");
    poner(GrillaTareas, 1, ColTarea::ObservAdic, "Ya anotado");
    DialogosDePrueba dialogos;
    EXPECT_TRUE(valida(GrillaTareas, 1, ColTarea::Codigo, QStringLiteral("1")));
    ASSERT_EQ(ventana.datosAbiertos.size(), 1u);
    // The dialog is offered the line's own notes and not the task's "Revisar equipo", which fills
    // in only where there are none.
    EXPECT_EQ(ventana.datosAbiertos.front().DatosAdicionales, QStringLiteral("Ya anotado"));
    EXPECT_EQ(celda(GrillaTareas, 1, ColTarea::ObservAdic), QStringLiteral("Ya anotado"));

    ventana.datosAbiertos.clear();
    // A description that the catalogue does not have: if the pass below filled the line again, it
    // would turn back into "Diagnostico".
    poner(GrillaTareas, 1, ColTarea::Descripcion, "A mano");
    poner(GrillaTareas, 1, ColTarea::Codigo, "1");
    form().TotalizarDetalleTareas();
    EXPECT_TRUE(ventana.datosAbiertos.empty());
    EXPECT_EQ(celda(GrillaTareas, 1, ColTarea::Descripcion), QStringLiteral("A mano"));
}

// ---- Other concepts -------------------------------------------------------------------------------

TEST_F(CeldasRec, ElOtroConceptoConYSinIva)
{
    // The exempt concept has the same amount with and without VAT. The other adds 21 %, so 100
    // becomes 121. The flag belongs to the form and is set before the cell is confirmed.
    for (const auto &[exento, conIva] : {std::pair{true, 100}, std::pair{false, 121}}) {
        SCOPED_TRACE(exento);
        f.reset();
        form().ChkOtrosExentos = exento;
        poner(GrillaOtros, 1, ColOtroConcepto::Detalle, "Flete");
        DialogosDePrueba dialogos;
        EXPECT_TRUE(valida(GrillaOtros, 1, ColOtroConcepto::ImporteSinIVA, QStringLiteral("100")));
        EXPECT_EQ(importe(celda(GrillaOtros, 1, ColOtroConcepto::ImporteSinIVA)), Moneda(100));
        EXPECT_EQ(importe(celda(GrillaOtros, 1, ColOtroConcepto::Importe)), Moneda(conIva));
    }
    // An emptied description blanks the amounts and the account, not the description cell.
    poner(GrillaOtros, 1, ColOtroConcepto::Cuenta, "4.1.02");
    DialogosDePrueba dialogos;
    // This goes on with the form of the last pass, whose line still holds 100 and 121, so there
    // are amounts to blank.
    EXPECT_TRUE(valida(GrillaOtros, 1, ColOtroConcepto::Detalle, QString()));
    EXPECT_EQ(celda(GrillaOtros, 1, ColOtroConcepto::Detalle), QStringLiteral("Flete"));
    for (int col : {ColOtroConcepto::ImporteSinIVA, ColOtroConcepto::Importe, ColOtroConcepto::Cuenta})
        EXPECT_EQ(celda(GrillaOtros, 1, col), QString()) << col;
}

// ---- Articles -------------------------------------------------------------------------------------

class ArticulosRec : public CeldasRec {
protected:
    // Adds three articles to the base data and replaces the stock lookup with a fixed figure.
    void SetUp() override
    {
        CeldasRec::SetUp();
        // A1 has blanks around its description and unit to show that they are trimmed, a stored
        // rate of 0 without being exempt, serial numbers on, and a reorder point of 4.
        articulo("A1", "DESCRIPCION, SUSPENDIDO, TasaIVA, Exento, IdUnidad, UsaSerie, PuntoPedido, PRECIO1",
                 "' Tornillo ', 0, 0, 0, ' UN ', 1, 4, 100");
        // EX is exempt, so its rate of 0 is kept, in contrast with the 0 of A1. S1, below, is
        // suspended.
        articulo("EX", "DESCRIPCION, TasaIVA, Exento, IdUnidad, PRECIO1", "'Libro', 0, 1, 'UN', 50");
        articulo("S1", "DESCRIPCION, SUSPENDIDO, PRECIO1", "'Viejo', 1, 10");
        // The lookup answers through its last argument and leaves it alone for a blank article. It
        // reads the member at the time of the call, so a test may change the stock after SetUp.
        // The base TearDown removes it.
        Stock::fijarControlStock(
            [this](const QString &, const QString &articulo, const QString &, double &s) {
                if (!articulo.trimmed().isEmpty())
                    s = stock;
            });
    }
    double stock = 7;
};

// Confirms codes that exist, are missing or are suspended. Accepted ones take price, rate and
// stock, and a quantity of 1 if the cell was empty; refused ones show one message.
TEST_F(ArticulosRec, ElCodigoDeArticuloLlenaLaLinea)
{
    // A quantity already typed (5) is kept and an empty one becomes 1. A missing code blanks the
    // quantity, whereas the suspended S1 leaves its 3 in place.
    const struct {
        const char *codigo, *cantidadAntes, *cantidad, *mensaje;
        double tasa;
    } casos[] = {
        {"A1", "5", "5", "", 21},
        {"A1", "", "1", "", 21},
        {"EX", "", "1", "", 0},
        {"ZZ", "", "", "El Código Informado no es Correcto", 0},
        {"A1'--", "", "", "El Código Informado no es Correcto", 0},
        {"S1", "3", "3",
         "El Código Informado S1 se encuentra suspendido, para utilizarlo debe habilitarlo desde Maestro de "
         "Articulos",
         0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        f.reset();
        // As with the tasks, X shows that the rule leaves the code cell alone, and the total of 9
        // shows whether a refusal blanked the line.
        poner(GrillaArticulos, 1, ColArticulo::Codigo, "X");
        poner(GrillaArticulos, 1, ColArticulo::Cantidad, c.cantidadAntes);
        poner(GrillaArticulos, 1, ColArticulo::Total, "9");
        DialogosDePrueba dialogos;
        const QString mensaje = QString::fromUtf8(c.mensaje);
        if (!mensaje.isEmpty())
            dialogos->responder(vbOK);
        EXPECT_EQ(valida(GrillaArticulos, 1, ColArticulo::Codigo, QString::fromLatin1(c.codigo)),
                  mensaje.isEmpty());
        EXPECT_EQ(textos(dialogos), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        EXPECT_EQ(celda(GrillaArticulos, 1, ColArticulo::Codigo), QStringLiteral("X"));
        EXPECT_EQ(celda(GrillaArticulos, 1, ColArticulo::Cantidad), QString::fromLatin1(c.cantidad));
        if (!mensaje.isEmpty()) {
            // Suspended: nothing touched; missing: the line blanked.
            EXPECT_EQ(celda(GrillaArticulos, 1, ColArticulo::Total),
                      QString::fromLatin1(QByteArray(c.codigo) == "S1" ? "9" : ""));
            continue;
        }
        EXPECT_EQ(ToziJix2::TextoANumero(celda(GrillaArticulos, 1, ColArticulo::TasaIVA)), c.tasa);
        EXPECT_EQ(ToziJix2::TextoANumero(celda(GrillaArticulos, 1, ColArticulo::StockDisponible)), 7);
        const Moneda precio(QByteArray(c.codigo) == "A1" ? 100 : 50);
        EXPECT_EQ(importe(celda(GrillaArticulos, 1, ColArticulo::PrecioSinIVA)), precio);
        // Price times the quantity now in the line: A1 with 5 gives 500, and EX with the default 1
        // gives 50.
        EXPECT_EQ(importe(celda(GrillaArticulos, 1, ColArticulo::Total)),
                  precio * std::int64_t(ToziJix2::TextoAEntero(QString::fromLatin1(c.cantidad))));
    }
}

// Checks the remaining cells filled from the article master, then repeats the entry with the
// article's type added to the description.
TEST_F(ArticulosRec, LaLineaTomaLosDatosDelMaestro)
{
    DialogosDePrueba dialogos;
    EXPECT_TRUE(valida(GrillaArticulos, 1, ColArticulo::Codigo, QStringLiteral("A1")));
    EXPECT_EQ(celda(GrillaArticulos, 1, ColArticulo::Descripcion), QStringLiteral("Tornillo"));
    EXPECT_EQ(celda(GrillaArticulos, 1, ColArticulo::Unidad), QStringLiteral("UN"));
    EXPECT_EQ(celda(GrillaArticulos, 1, ColArticulo::Exento), QStringLiteral("0"));
    // Yes is stored in the grid as -1 and no as 0, so the master's 1 for serial numbers must show
    // as -1. Code that compares with 1 would miss it.
    EXPECT_EQ(celda(GrillaArticulos, 1, ColArticulo::PideSerie), QStringLiteral("-1"));
    EXPECT_EQ(celda(GrillaArticulos, 1, ColArticulo::PideLote), QStringLiteral("0"));
    EXPECT_EQ(ToziJix2::TextoANumero(celda(GrillaArticulos, 1, ColArticulo::StockMinimo)), 4);
    EXPECT_EQ(celda(GrillaArticulos, 1, ColArticulo::ListaConIVA), QStringLiteral("0"));
    // The status bar shows the line.
    EXPECT_TRUE(form().StatB.Panels(4).Text.contains(QStringLiteral("Tornillo")));

    // With the type in the description: the article's type in brackets, cut to the cell's 50.
    ejecutar(*db, QStringLiteral("UPDATE V_MA_ARTICULOS SET idTipo = '   3', DESCRIPCION = '%1'")
                      .arg(QString(45, u'D')));
    // The description takes 45 characters, which leaves 5 of the 50 for " (Ferreteria)": just "
    // (Fer" fits.
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO V_TA_TipoArticulo (IDTIPO, DESCRIPCION) VALUES ('   3', 'Ferreteria')"));
    // A new form is needed for an untouched line; the flag is then set on it directly, before the
    // code is confirmed.
    f.reset();
    form().mUsaTipoArtEnDescripcion = true;
    EXPECT_TRUE(valida(GrillaArticulos, 1, ColArticulo::Codigo, QStringLiteral("A1")));
    EXPECT_EQ(celda(GrillaArticulos, 1, ColArticulo::Descripcion),
              QString(45, u'D') + QStringLiteral(" (Fer"));
}

// While a stored reception is changed the price is today's, whatever the header's date.
TEST_F(ArticulosRec, EnModificacionElPrecioEsElDeHoy)
{
    // Class 5 is the offer price, so the list below has 100 as the normal price and 80 as the
    // offer.
    ajuste("ClasePrecioOferta", "5");
    ejecutar(*db, QStringLiteral(
                      "INSERT INTO V_MA_PRECIOSCAB (IDLISTA, TIPOLISTA, NOMBRE, ConIva, IdMoneda) VALUES "
                      "('   1', 'V', 'Lista', 0, '1')"));
    // The offer starts yesterday by the server's date, so it is valid today whenever the test
    // runs. SQLValue writes the date as a literal for the engine in use.
    const QString ayer =
        DB_Dll::SQLValue(Valor(QDateTime(ModGlobal::FechaServidor().date().addDays(-1), QTime())));
    ejecutar(*db,
             QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA, PRECIO1, PRECIO5, "
                            "fhofertadesde) VALUES ('   1', '%1', 'V', 100, 80, %2)")
                 .arg(ToziJix2::CodigoFormateado(QStringLiteral("A1"), ToziJix2::AnchoCodigoArticulo), ayer));
    // With the header dated 2020 the offer has not begun, so a new reception gets 100. In
    // modification the date of the header is passed over and today's offer of 80 applies.
    for (const auto &[modificacion, precio] : {std::pair{false, 100}, std::pair{true, 80}}) {
        SCOPED_TRACE(modificacion);
        f.reset();
        form().Texto(QStringLiteral("IdLista")) = QStringLiteral("1");
        form().Texto(QStringLiteral("CLASEPR")) = QStringLiteral("1");
        form().Texto(QStringLiteral("fecha")) = QStringLiteral("01/01/2020");
        form().mModificacion = modificacion;
        DialogosDePrueba dialogos;
        EXPECT_TRUE(valida(GrillaArticulos, 1, ColArticulo::Codigo, QStringLiteral("A1")));
        EXPECT_EQ(importe(celda(GrillaArticulos, 1, ColArticulo::PrecioSinIVA)), Moneda(precio));
    }
}

// The article's notes become note lines under it, one a line; a blank line of the notes leaves a
// row gap. Only when InsertaObserv reads as yes.
TEST_F(ArticulosRec, LasNotasDelArticuloSonLineas)
{
    // SI, verdadero and -1 all count as yes; NO and an empty text do not.
    for (const char *inserta : {"SI", "verdadero", "-1", "NO", ""}) {
        SCOPED_TRACE(inserta);
        // Three lines of notes: one plain, one of blanks only, and one with blanks around it that
        // must be trimmed.
        ejecutar(*db, QStringLiteral("UPDATE V_MA_ARTICULOS SET notas = 'Primera\r\n   \r\n Tercera ', "
                                     "InsertaObserv = '%1'")
                          .arg(QLatin1String(inserta)));
        f.reset();
        DialogosDePrueba dialogos;
        const int filas = form().MSFlexGrid2.Rows();
        // The code goes into the last row of the grid, so there is no room below and the notes
        // have to add rows of their own.
        const int ultima = filas - 1;
        EXPECT_TRUE(valida(GrillaArticulos, ultima, ColArticulo::Codigo, QStringLiteral("A1")));
        const bool inserta_ = QByteArray(inserta) != "NO" && QByteArray(inserta) != "";
        if (!inserta_) {
            EXPECT_EQ(form().MSFlexGrid2.Rows(), filas);
            continue;
        }
        // Three rows are added for two notes, because the blank line takes a row as well.
        // Asserted, since the loop below reads those rows.
        ASSERT_EQ(form().MSFlexGrid2.Rows(), filas + 3);
        // A note line is marked with * as its code and carries quantity 0 and unit 1. The row for
        // the blank line is left empty in all four cells.
        const QStringList esperadas[] = {
            {QStringLiteral("*"), QStringLiteral("Primera"), QStringLiteral("0"), QStringLiteral("1")},
            {QString(), QString(), QString(), QString()},
            {QStringLiteral("*"), QStringLiteral("Tercera"), QStringLiteral("0"), QStringLiteral("1")}};
        for (int i = 0; i < 3; ++i) {
            const int fila = ultima + 1 + i;
            EXPECT_EQ((QStringList{celda(GrillaArticulos, fila, ColArticulo::Codigo),
                                   celda(GrillaArticulos, fila, ColArticulo::Descripcion),
                                   celda(GrillaArticulos, fila, ColArticulo::Cantidad),
                                   celda(GrillaArticulos, fila, ColArticulo::Unidad)}),
                      esperadas[i])
                << fila;
        }
    }
}

// The whole-grid recalculation runs the code rule again: the VAT rate and the amounts are refreshed,
// the description, unit, prices, notes and stock stay as they are.
TEST_F(ArticulosRec, ElRecalculoNoTocaLoCargado)
{
    // Notes are switched on so that a pass which inserted them again would show up as extra rows.
    ejecutar(*db, QStringLiteral("UPDATE V_MA_ARTICULOS SET notas = 'Nota', InsertaObserv = 'SI'"));
    // Each value differs from what the master or the stock lookup would give (Tornillo, UN, price
    // 100, stock 7), so a cell that is filled again is noticed. The rate starts at 0 so that its
    // refresh is seen.
    for (const auto &[col, texto] :
         std::initializer_list<std::pair<int, const char *>>{{ColArticulo::Codigo, "A1"},
                                                             {ColArticulo::Descripcion, "Tornillo especial"},
                                                             {ColArticulo::Unidad, "CJ"},
                                                             {ColArticulo::Cantidad, "2"},
                                                             {ColArticulo::PrecioSinIVA, "60"},
                                                             {ColArticulo::StockDisponible, "99"},
                                                             {ColArticulo::TasaIVA, "0"}})
        poner(GrillaArticulos, 1, col, texto);
    // Cuts the grid to the heading and this one line, which makes the row count below exact.
    form().MSFlexGrid2.setRows(2);
    DialogosDePrueba dialogos;
    std::int16_t clase = 0;
    form().TotalizarDetalleArticulos(false, clase, QString());
    EXPECT_FALSE(form().mError);
    EXPECT_EQ(form().MSFlexGrid2.Rows(), 2);
    EXPECT_EQ(celda(GrillaArticulos, 1, ColArticulo::Descripcion), QStringLiteral("Tornillo especial"));
    EXPECT_EQ(celda(GrillaArticulos, 1, ColArticulo::Unidad), QStringLiteral("CJ"));
    EXPECT_EQ(celda(GrillaArticulos, 1, ColArticulo::StockDisponible), QStringLiteral("99"));
    EXPECT_EQ(importe(celda(GrillaArticulos, 1, ColArticulo::PrecioSinIVA)), Moneda(60));
    EXPECT_EQ(ToziJix2::TextoANumero(celda(GrillaArticulos, 1, ColArticulo::TasaIVA)), 21);
    // The total uses the price on the line, 60 for each of 2, and not the master's 100.
    EXPECT_EQ(importe(celda(GrillaArticulos, 1, ColArticulo::Total)), Moneda(120));
}

// An empty code blanks the line without a word and leaves no last prices; a code's last prices are
// those of this customer's quotes.
TEST_F(ArticulosRec, ElCodigoVacioBlanqueaLaLinea)
{
    // An earlier description and quantity, so that blanking has something to remove. No answer is
    // queued for a dialog, as none is expected.
    poner(GrillaArticulos, 1, ColArticulo::Descripcion, "Algo");
    poner(GrillaArticulos, 1, ColArticulo::Cantidad, "3");
    DialogosDePrueba dialogos;
    EXPECT_TRUE(valida(GrillaArticulos, 1, ColArticulo::Codigo, QString()));
    EXPECT_EQ(celda(GrillaArticulos, 1, ColArticulo::Descripcion), QString());
    EXPECT_EQ(celda(GrillaArticulos, 1, ColArticulo::Cantidad), QString());
    ADODB::Recordset &ultimos = form().lineas.mRsUltimosPrecios;
    // The recordset must be open and empty, not closed: asking a closed one for Eof is an error,
    // hence the assertion on its state first.
    ASSERT_EQ(ultimos.State(), ADODB::adStateOpen);
    EXPECT_TRUE(ultimos.Eof());
}

// Quantities: below zero and texts that are no number are refused with nothing written; "1,5" is
// one and a half.
TEST_F(ArticulosRec, LaCantidadSeValidaYRecalculaLaLinea)
{
    // At a price of 100 the totals follow the quantity: 3 gives 300 and 1,5 gives 150. Zero is
    // accepted and gives 0. Text that is not a number has its own message, and SQL in the cell is
    // treated as such text.
    const struct {
        const char *cantidad, *mensaje;
        int total;
    } casos[] = {
        {"3", "", 300},
        {"1,5", "", 150},
        {"0", "", 0},
        {"-1", "La cantidad debe ser mayor a cero", 0},
        {"abc", "Debe ingresar un valor numerico", 0},
        {"2'; DROP TABLE V_MA_ARTICULOS; --", "Debe ingresar un valor numerico", 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cantidad);
        f.reset();
        poner(GrillaArticulos, 1, ColArticulo::Codigo, "A1");
        poner(GrillaArticulos, 1, ColArticulo::PrecioSinIVA, "100");
        poner(GrillaArticulos, 1, ColArticulo::TasaIVA, "21");
        // The quantity before the change; a refusal must leave this 8 in the cell.
        poner(GrillaArticulos, 1, ColArticulo::Cantidad, "8");
        const QString mensaje = QString::fromUtf8(c.mensaje);
        DialogosDePrueba dialogos;
        if (!mensaje.isEmpty())
            dialogos->responder(vbOK);
        EXPECT_EQ(valida(GrillaArticulos, 1, ColArticulo::Cantidad, QString::fromLatin1(c.cantidad)),
                  mensaje.isEmpty());
        EXPECT_EQ(textos(dialogos), mensaje.isEmpty() ? QStringList() : QStringList{mensaje});
        if (!mensaje.isEmpty()) {
            EXPECT_EQ(celda(GrillaArticulos, 1, ColArticulo::Cantidad), QStringLiteral("8"));
            continue;
        }
        EXPECT_EQ(celda(GrillaArticulos, 1, ColArticulo::Cantidad), QString::fromLatin1(c.cantidad));
        EXPECT_EQ(importe(celda(GrillaArticulos, 1, ColArticulo::Total)), Moneda(c.total));
        // Confirming a quantity also looks up the stock again: the cell was empty before and now
        // shows 7.
        EXPECT_EQ(ToziJix2::TextoANumero(celda(GrillaArticulos, 1, ColArticulo::StockDisponible)), 7);
    }
}

// The stock marks: the cell tinted when the stock does not cover a quantity (never for 0), the
// warning at the reorder point (never with a point of 0); neither refuses.
TEST_F(ArticulosRec, LaCantidadMarcaElStock)
{
    // Each mark has its own setting, and both are on so that the cases show when one appears
    // without the other.
    ajuste("UsaResalteStockFacturacion", "SI");
    ajuste("AvisaStockCritico", "SI");
    stock = 10;
    // The colours of a cell whose stock falls short and of a normal one. The second name ends in
    // an underscore so that it does not hide the fixture's ventana.
    const ColorVB falta = static_cast<ColorVB>(0x80000018u), ventana_ = static_cast<ColorVB>(0x80000005u);
    // With 10 in stock, 5 units leave 5, which reaches the reorder point of 5 and warns; 4 leave 6
    // and do not. 12 exceed the stock and tint the cell, while exactly 10 are covered and do not.
    const struct {
        const char *cantidad, *puntoPedido;
        bool avisa;
        ColorVB color;
    } casos[] = {
        {"5", "5", true, ventana_},  {"4", "5", false, ventana_},  {"12", "0", false, falta},
        {"0", "0", false, ventana_}, {"10", "0", false, ventana_},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.cantidad << " / " << c.puntoPedido);
        f.reset();
        poner(GrillaArticulos, 1, ColArticulo::Codigo, "A1");
        poner(GrillaArticulos, 1, ColArticulo::StockMinimo, c.puntoPedido);
        DialogosDePrueba dialogos;
        if (c.avisa)
            dialogos->responder(vbOK);
        EXPECT_TRUE(valida(GrillaArticulos, 1, ColArticulo::Cantidad, QString::fromLatin1(c.cantidad)));
        EXPECT_EQ(textos(dialogos),
                  c.avisa ? QStringList{QStringLiteral(
                                "Atención el Articulo se encuentra por debajo de su punto de reposición (5)")}
                          : QStringList());
        // The colour is read from the current cell, which is the quantity cell that valida() moved
        // to.
        EXPECT_EQ(form().MSFlexGrid2.CellBackColor(), c.color);
    }
}

// The packages of the line follow the new quantity.
TEST_F(ArticulosRec, LosBultosSiguenALaCantidad)
{
    // The unit in which packages are counted; TearDown gives back the earlier value.
    ModGlobal::gUnidadMedidaBL = QStringLiteral("BL");
    // Four units make one package, and a conversion to another unit gives 0. So 8 units must show
    // 2 packages and 12 must show 3; a figure of 0 would mean that the wrong unit was asked for.
    Stock::fijarConvierteCantidadUnidad([](const QString &, const QString &, double cantidad,
                                           const QString &a) { return a == u"BL" ? cantidad / 4 : 0; });
    poner(GrillaArticulos, 1, ColArticulo::Codigo, "A1");
    poner(GrillaArticulos, 1, ColArticulo::Unidad, "UN");
    DialogosDePrueba dialogos;
    EXPECT_TRUE(valida(GrillaArticulos, 1, ColArticulo::Cantidad, QStringLiteral("8")));
    EXPECT_EQ(ToziJix2::TextoANumero(celda(GrillaArticulos, 1, ColArticulo::Bultos)), 2);
    // Confirmed again on the same line, to show that a package count already present is replaced.
    EXPECT_TRUE(valida(GrillaArticulos, 1, ColArticulo::Cantidad, QStringLiteral("12")));
    EXPECT_EQ(ToziJix2::TextoANumero(celda(GrillaArticulos, 1, ColArticulo::Bultos)), 3);
}

// Discounts up to the maximum, of 100 and negative ones pass; a refused one leaves the cell and the
// line's amounts as they were.
TEST_F(ArticulosRec, ElDescuentoHastaElMaximo)
{
    // The line is worth 200. With a maximum of 10, a discount of 10 gives 180, 7,5 gives 185 and
    // -5 raises it to 210. 15 is refused, yet 100 passes and gives 0. A maximum of 0 still lets 0
    // through.
    const struct {
        int maximo;
        const char *descuento;
        bool acepta;
        int total;
    } casos[] = {
        {10, "10", true, 180},  {10, "100", true, 0}, {10, "-5", true, 210}, {10, "7,5", true, 185},
        {10, "15", false, 200}, {0, "1", false, 200}, {0, "0", true, 200},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.maximo << " " << c.descuento);
        // The maximum is a process-wide value, set here before the form is built and given back in
        // TearDown.
        ModGlobal::gMaxDto = Moneda(c.maximo);
        f.reset();
        poner(GrillaArticulos, 1, ColArticulo::Codigo, "A1");
        poner(GrillaArticulos, 1, ColArticulo::PrecioSinIVA, "100");
        poner(GrillaArticulos, 1, ColArticulo::TasaIVA, "21");
        poner(GrillaArticulos, 1, ColArticulo::Cantidad, "2");
        poner(GrillaArticulos, 1, ColArticulo::PorcDto, "");
        // The total is put in by hand because poner() computes nothing; a refused discount must
        // leave this 200 as it is.
        poner(GrillaArticulos, 1, ColArticulo::Total, "200");
        DialogosDePrueba dialogos;
        if (!c.acepta)
            dialogos->responder(vbOK);
        EXPECT_EQ(valida(GrillaArticulos, 1, ColArticulo::PorcDto, QString::fromLatin1(c.descuento)),
                  c.acepta);
        if (!c.acepta) {
            // The message quotes the maximum in force, and the discount cell stays empty as it was
            // before.
            EXPECT_EQ(
                textos(dialogos),
                QStringList{QStringLiteral("No se puede ingresar un descuento mayor al %1 %").arg(c.maximo)});
            EXPECT_EQ(celda(GrillaArticulos, 1, ColArticulo::PorcDto), QString());
        } else {
            EXPECT_EQ(celda(GrillaArticulos, 1, ColArticulo::PorcDto), QString::fromLatin1(c.descuento));
        }
        EXPECT_EQ(importe(celda(GrillaArticulos, 1, ColArticulo::Total)), Moneda(c.total));
    }
}

} // namespace
