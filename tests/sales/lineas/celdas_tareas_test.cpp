// The task and other-concept cells of the field validation, on the engine of this run: task look-up
// by code and system, repeated codes, default hours, hours in minutes, the hour rate by price class
// and by letter; the other-concept detail (marked account text, perception marks), amounts, the
// document's total that follows them and the account look-up of the save.
#include "sales/lineas/celdas_tareas.h"

#include "document/totales_prueba.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/encabezado/campo_valida.h"
#include "util/ajustes.h"

#include <gtest/gtest.h>

namespace {

using namespace Ventas;

// Two characters of code 0xFF. A pair before and a pair after the account code separate it from
// the detail text, as in Marca + "41101" + Marca + "Fletes".
const QString Marca(2, QChar(0xFF));

// Validates the task grid and the other-concepts grid through one ValidacionCampos, on which both
// sets of cells are registered. A test puts tasks or accounts in the database, leaves a cell
// through tarea() or concepto(), and reads the grid, the error flag, the last box and the document
// total captured by MuestraImporte. Row 1 is the current row unless a test moves it, and dialogos
// lives as long as the fixture, so a box that should appear needs its reply queued beforehand.
class CeldasLineas : public prueba::ConTotales {
protected:
    void SetUp() override
    {
        prueba::ConTotales::SetUp();
        usarDialogoFalso();
        // The standard rate has to be in place before clsTotales is made on the next lines, since
        // the totals object takes it from there.
        ajuste("PIVA", "21");
        totalesPropios = std::make_unique<clsTotales>();
        f.CmbTC = {ItemTC(QStringLiteral("Factura"), QStringLiteral("FC"))};
        f.ListIndex = 0;
        v.cfg = [this](const QString &k) { return ajustes.value(k, QStringLiteral(" ")); };
        v.mCondIvaEmpresa = QStringLiteral("1");
        condicion("1"); // letter "A"
        g1.setCols(ColTarea::Columnas);
        // Four rows count the header, so the data rows are 1 to 3; the repeated-code test uses the
        // last of them.
        g1.setRows(4);
        g1.setRow(1);
        g3.setCols(ColOtroConcepto::Columnas);
        g3.setRows(4);
        g3.setRow(1);
        l.MSFlexGrid1 = &g1;
        l.MSFlexGrid2 = &g2;
        l.MSFlexGrid3 = &g3;
        l.mTotales = [this] { return totalesPropios.get(); };
        l.mCmnCptes = &cmn;
        l.ChkServiciosExentos = [this] { return servExentos; };
        l.ChkOtrosExentos = [this] { return otrosExentos; };
        l.MuestraImporte = [this](const QString &t) {
            ++totalesMostrados;
            totalMostrado = t;
        };
        l.DatosAdic = [this](const QString &codigo, ADODB::Recordset &) { adicionales << codigo; };
        // Registration closes the set-up, when l already carries the grids, the totals and the
        // callbacks that the cells work with.
        registrarCeldasTareas(v, l);
        registrarCeldasOtrosConceptos(v, l);
    }
    void condicion(const char *c)
    {
        const int i = f.IndiceCampo(QStringLiteral("CONDICIONIVA"));
        f.txtfields.at(std::size_t(i)).Text = QString::fromLatin1(c);
    }
    // A task of the master with its system letters (nullptr: NULL), minutes and rates.
    void tareaCompleta(const char *codigo, const char *habilitar, int minutos = 45, const char *tasa = "21")
    {
        ejecutar(
            *db,
            QStringLiteral("INSERT INTO V_TA_TAREAS (IDTAREA, DESCRIPCION, HABILITARPARA, HorasEstimadas, "
                           "descripcionadicional, pidedatosadic, ValorHora, ValorHora5, Costo, "
                           "CuentaContable, Exento, TasaIVA) VALUES (%1, ' Service ', %2, %3, "
                           "'Adicional', 1, 20, 50, 10, '41101', 0, %4)")
                .arg(DB_Dll::SQLValue(Valor(ToziJix2::CodigoFormateado(QString::fromLatin1(codigo), 4))),
                     habilitar ? DB_Dll::SQLValue(Valor(QString::fromLatin1(habilitar)))
                               : QStringLiteral("NULL"))
                .arg(minutos)
                .arg(QString::fromLatin1(tasa)));
    }
    void cuenta(const char *codigo, const char *medio)
    {
        ejecutar(
            *db,
            QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, MedioDePago) VALUES (%1, 'C', %2)")
                .arg(DB_Dll::SQLValue(Valor(QString::fromLatin1(codigo))),
                     medio ? DB_Dll::SQLValue(Valor(QString::fromLatin1(medio))) : QStringLiteral("NULL")));
    }
    // The operator leaves a cell of the task grid (txtEdit) / the other-concepts grid (txtEdit3).
    ControlSuelto tarea(const char *dataField, const QString &texto)
    {
        ControlSuelto c(QStringLiteral("txtEdit"), QString::fromLatin1(dataField), texto);
        v.CampoValida(c);
        return c;
    }
    ControlSuelto concepto(const char *dataField, const QString &texto)
    {
        ControlSuelto c(QStringLiteral("txtEdit3"), QString::fromLatin1(dataField), texto);
        v.CampoValida(c);
        return c;
    }
    QString c1(int col, int fila = 1) const { return g1.TextMatrix(fila, col); }
    QString c3(int col, int fila = 1) const { return g3.TextMatrix(fila, col); }
    static Moneda importe(const QString &t) { return Moneda::desdeTexto(t); }

    EstadoVentas f;
    bool carga = false;
    ValidacionCampos v{f, carga};
    QHash<QString, QString> ajustes;
    std::unique_ptr<clsTotales> totalesPropios; // made once the standard rate is set
    ClsCmnCptes cmn;
    LineasValidacion l;
    int servExentos = 0, otrosExentos = 0, totalesMostrados = 0;
    QString totalMostrado; // the document's total as the form shows it last
    QStringList adicionales;
    DialogosDePrueba dialogos;
};

// A task is found when its letters include "V" in either case, or when they are empty, which
// enables it for all systems; "C" alone and NULL are refused. A refusal clears the rest of the row
// but leaves the typed code for correction, whereas a task that is found keeps columns the master
// does not supply, such as the end date.
TEST_F(CeldasLineas, CodigoDeTareaSegunElSistemaHabilitado)
{
    struct Caso {
        const char *habilitar;
        bool encontrada;
    };
    for (const Caso &caso : {Caso{"V", true}, Caso{"v", true}, Caso{"", true}, Caso{"CV", true},
                             Caso{"C", false}, Caso{nullptr, false}}) {
        // The same code is inserted in each case, so the previous task must go first.
        ejecutar(*db, QStringLiteral("DELETE FROM V_TA_TAREAS"));
        tareaCompleta("7", caso.habilitar);
        for (int c = 1; c < g1.Cols(); ++c)
            g1.setTextMatrix(1, c, QString());
        g1.setTextMatrix(1, ColTarea::Codigo, QStringLiteral("7"));
        g1.setTextMatrix(1, ColTarea::FechaFin, QStringLiteral("viejo"));
        if (!caso.encontrada)
            dialogos->responder(vbOK);
        tarea("IdTarea", QStringLiteral("7"));
        const char *h = caso.habilitar ? caso.habilitar : "NULL";
        EXPECT_EQ(f.mHayError, !caso.encontrada) << h;
        if (caso.encontrada) {
            EXPECT_EQ(c1(ColTarea::Descripcion), QStringLiteral("Service")) << h;
            EXPECT_EQ(c1(ColTarea::CuentaContable), QStringLiteral("41101")) << h;
            EXPECT_EQ(c1(ColTarea::FechaFin), QStringLiteral("viejo")) << h;
        } else {
            EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("El Código Informado no es correcto")) << h;
            EXPECT_EQ(c1(ColTarea::Codigo), QStringLiteral("7")) << h;
            EXPECT_TRUE(c1(ColTarea::FechaFin).isEmpty()) << h;
        }
    }
}

// Blanks count as no code. The row is emptied without a box, and the document total is not shown
// again, unlike what happens after a valid code.
TEST_F(CeldasLineas, CodigoVacioLimpiaLaFilaSinMensajeNiTotal)
{
    g1.setTextMatrix(1, ColTarea::Descripcion, QStringLiteral("x"));
    g1.setTextMatrix(1, ColTarea::Total, QStringLiteral("9"));
    tarea("IdTarea", QStringLiteral("  "));
    EXPECT_FALSE(f.mHayError);
    EXPECT_TRUE(c1(ColTarea::Descripcion).isEmpty());
    EXPECT_TRUE(c1(ColTarea::Total).isEmpty());
    EXPECT_EQ(totalesMostrados, 0);
}

// A repeated code is a warning and not an error: the box names the other row and the cell still
// stands, both while typing and in the final validation. The comparison trims blanks, so " 7 " in
// row 3 matches "7".
TEST_F(CeldasLineas, CodigoRepetidoAvisaYSeAcepta)
{
    tareaCompleta("7", "V");
    g1.setTextMatrix(3, ColTarea::Codigo, QStringLiteral(" 7 "));
    dialogos->responder(vbOK);
    tarea("IdTarea", QStringLiteral("7"));
    EXPECT_FALSE(f.mHayError);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Tarea/Servicio ya informado en la Linea:  3"));
    EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso al Operador"));
    EXPECT_EQ(dialogos->ultimo().icono, vbQuestion);
    EXPECT_EQ(totalesMostrados, 1);

    f.mValidacionFinal = true;
    dialogos->responder(vbOK);
    tarea("IdTarea", QStringLiteral("7"));
    EXPECT_FALSE(f.mHayError);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Tarea/Servicio ya informado en la Linea:  3"));

    // "0007" and "7" are the same task but not the same text: no warning (an unexpected box fails).
    g1.setTextMatrix(3, ColTarea::Codigo, QStringLiteral("0007"));
    tarea("IdTarea", QStringLiteral("7"));
    EXPECT_FALSE(f.mHayError);
}

// Default hours come from the task's minutes and go only into an empty hours cell. They are
// written in the form the hour separator asks for: 45 minutes is "00:45" with a colon, and 45 / 60
// = "0.75" with a point. Hours already there, like "2:00", are respected.
TEST_F(CeldasLineas, HorasPorOmisionYPasadaPrevia)
{
    tareaCompleta("7", "V", 45);
    ajustes.insert(QStringLiteral("DatosAdicionalesTareasVadoza"), QStringLiteral("si"));
    tarea("IdTarea", QStringLiteral("7"));
    EXPECT_EQ(c1(ColTarea::Cantidad), QStringLiteral("00:45"));
    EXPECT_EQ(c1(ColTarea::ObservAdic), QStringLiteral("Adicional"));
    EXPECT_EQ(adicionales, QStringList{QStringLiteral("7")});

    {
        // The new reader answers one key and passes the others to the earlier reader. That one is
        // known only once instalar returns, so it is declared first and captured by reference. The
        // earlier reader must be put back before this block ends, or the installed lambda would
        // refer to a variable that no longer exists.
        Ajustes::Lector anterior;
        anterior = Ajustes::instalar(
            [&anterior](const QString &clave, const QString &grupo) -> std::optional<QString> {
                if (clave == u"SeparadorHora")
                    return QStringLiteral(".");
                return anterior ? anterior(clave, grupo) : std::nullopt;
            });
        // Emptied so that the default is applied again, this time with the other separator.
        g1.setTextMatrix(1, ColTarea::Cantidad, QString());
        tarea("IdTarea", QStringLiteral("7"));
        Ajustes::instalar(std::move(anterior));
    }
    EXPECT_EQ(c1(ColTarea::Cantidad), QStringLiteral("0.75"));

    g1.setTextMatrix(1, ColTarea::Cantidad, QStringLiteral("2:00"));
    tarea("IdTarea", QStringLiteral("7"));
    EXPECT_EQ(c1(ColTarea::Cantidad), QStringLiteral("2:00"));

    // The pre-save pass: no refill, no hours, no dialog; a blank additional description is filled.
    for (int c = 1; c < g1.Cols(); ++c)
        g1.setTextMatrix(1, c, QString());
    f.mValidacionFinal = true;
    tarea("IdTarea", QStringLiteral("7"));
    EXPECT_FALSE(f.mHayError);
    EXPECT_TRUE(c1(ColTarea::Descripcion).isEmpty());
    EXPECT_TRUE(c1(ColTarea::Cantidad).isEmpty());
    EXPECT_EQ(c1(ColTarea::ObservAdic), QStringLiteral("Adicional"));
    // The three calls made while typing asked for the additional data; the final validation did
    // not add a fourth.
    EXPECT_EQ(adicionales.size(), 3);
}

// Both ways of writing hours are reduced to minutes: "2:15" is 2 x 60 + 15 = 135, and "2.25" is
// 2.25 x 60 = 135. Zero and negative hours are refused and the cell keeps the last accepted text,
// "2.25".
TEST_F(CeldasLineas, HorasEnMinutos)
{
    tareaCompleta("7", "V");
    tarea("IdTarea", QStringLiteral("7")); // rate 20 on letter "A"
    g1.setTextMatrix(1, ColTarea::Codigo, QStringLiteral("7"));
    for (const char *h : {"2:15", "2.25"}) {
        tarea("HorasEstimadas", QString::fromLatin1(h));
        EXPECT_FALSE(f.mHayError) << h;
        EXPECT_EQ(c1(ColTarea::Cantidad), QString::fromLatin1(h));
        EXPECT_EQ(importe(c1(ColTarea::Total)), Moneda::desdeDouble(45)) << h; // 20 × 135 / 60
    }
    for (const char *h : {"0:00", "-1", "0"}) {
        dialogos->responder(vbOK);
        tarea("HorasEstimadas", QString::fromLatin1(h));
        EXPECT_TRUE(f.mHayError) << h;
        EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("La cantidad de horas debe ser mayor a cero"));
        EXPECT_EQ(c1(ColTarea::Cantidad), QStringLiteral("2.25")) << h;
    }
}

// Class "0" takes the cost, 10, and "5" takes its own column, 50. Class "1" gives the base rate of
// 20, and so do "9", which has no column of its own in this data, and an empty class, so an
// unexpected class does not give a rate of zero.
TEST_F(CeldasLineas, ValorHoraSegunClaseDePrecio)
{
    tareaCompleta("7", "V");
    ADODB::Recordset rs;
    QString sql = QStringLiteral("SELECT * FROM V_TA_TAREAS");
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, {});
    ASSERT_FALSE(rs.Eof());
    struct Caso {
        const char *clase;
        double valor;
    };
    for (const Caso &c : {Caso{"0", 10}, Caso{"5", 50}, Caso{"1", 20}, Caso{"9", 20}, Caso{"", 20}})
        EXPECT_EQ(ValorHoraT(rs, QString::fromLatin1(c.clase)), Moneda::desdeDouble(c.valor)) << c.clase;
}

TEST_F(CeldasLineas, ValorHoraSinIvaSegunLetra)
{
    tareaCompleta("7", "V", 60, "10.5");
    struct Caso {
        const char *condicion;
        const char *exento; // column 5
        double sinIva;
    };
    for (const Caso &c :
         {Caso{"3", "0", 100}, Caso{"1", "0", 110.5}, Caso{"3", "", 100}, Caso{"3", "1", 110.5}}) {
        condicion(c.condicion);
        g1.setTextMatrix(1, ColTarea::Codigo, QStringLiteral("7"));
        g1.setTextMatrix(1, ColTarea::Cantidad, QStringLiteral("1:00"));
        g1.setTextMatrix(1, ColTarea::TasaIVA, QStringLiteral("10.5"));
        g1.setTextMatrix(1, ColTarea::Exento, QString::fromLatin1(c.exento));
        tarea("ValorHora", QStringLiteral("110.5"));
        EXPECT_FALSE(f.mHayError) << c.condicion << c.exento;
        EXPECT_EQ(importe(c1(ColTarea::ImporteSinIVA)), Moneda::desdeDouble(c.sinIva))
            << c.condicion << "/" << c.exento;
    }
}

// The account reaches the line in two ways. Marked text carries it between the two marks: it is
// stored in its own column, and the marks are replaced by blanks in the grid and in the editor. In
// plain text the first word is looked up, and an account with a payment-means value such as "RG"
// marks the line as a perception, with rate -1 and that value as class.
TEST_F(CeldasLineas, DetalleConCuentaMarcada)
{
    cuenta("41101", nullptr);
    cuenta("41501", "RG");
    ControlSuelto e =
        concepto("OCDescripcion", Marca + QStringLiteral("41101") + Marca + QStringLiteral("Fletes"));
    EXPECT_FALSE(f.mHayError);
    EXPECT_EQ(c3(ColOtroConcepto::Cuenta), QStringLiteral("41101"));
    EXPECT_EQ(c3(ColOtroConcepto::Detalle), QStringLiteral("41101  Fletes"));
    EXPECT_EQ(e.Text(), QStringLiteral("41101  Fletes"));
    EXPECT_TRUE(c3(ColOtroConcepto::Clase).isEmpty());

    concepto("OCDescripcion", QStringLiteral("41501 Percepcion IIBB"));
    EXPECT_EQ(c3(ColOtroConcepto::TasaIVA), QStringLiteral("-1"));
    EXPECT_EQ(c3(ColOtroConcepto::Clase), QStringLiteral("RG"));

    // Back to an account that is not a perception account: the marks go.
    concepto("OCDescripcion", QStringLiteral("41101 Fletes"));
    EXPECT_TRUE(c3(ColOtroConcepto::TasaIVA).isEmpty());
    EXPECT_TRUE(c3(ColOtroConcepto::Clase).isEmpty());

    // One word never reads the account; the surcharge's own mark stays.
    concepto("OCDescripcion", QStringLiteral("41501"));
    EXPECT_TRUE(c3(ColOtroConcepto::Clase).isEmpty());
    // The rate is -1 as in a perception line, but the class is empty. That is what differs from
    // the earlier change to this same account, where the class was "RG" and both marks were
    // removed.
    g3.setTextMatrix(1, ColOtroConcepto::TasaIVA, QStringLiteral("-1"));
    concepto("OCDescripcion", QStringLiteral("41101 Fletes"));
    EXPECT_EQ(c3(ColOtroConcepto::TasaIVA), QStringLiteral("-1"));

    // An account code made of a quote reaches the database as a value.
    concepto("OCDescripcion", QStringLiteral("x' OR '1'='1 y"));
    EXPECT_FALSE(f.mHayError);
    EXPECT_TRUE(c3(ColOtroConcepto::Clase).isEmpty());
}

// With one mark and no closing one, the account cannot be cut out of the text. The failure ends in
// the general error box, answered here with abort; the cell is refused and no half-read account is
// stored.
TEST_F(CeldasLineas, DetalleMarcadoSinSegundoParVaAlTratamientoDeErrores)
{
    dialogos->responder(vbAbort);
    concepto("OCDescripcion", Marca + QStringLiteral("41101 Fletes"));
    EXPECT_TRUE(f.mHayError);
    EXPECT_TRUE(c3(ColOtroConcepto::Cuenta).isEmpty());
}

// With letter "B" either amount gives the other through the rate of 21: 100 becomes 121, and 242
// becomes 200. A non-zero amount on a line without detail fills it with "..." so the line is not
// left blank, while a zero does not. With the exempt box ticked both columns carry the same
// amount, and the final validation changes neither.
TEST_F(CeldasLineas, ImportesDeOtrosConceptos)
{
    condicion("3"); // letter "B"
    concepto("OCImporteSinIva", QStringLiteral("100"));
    EXPECT_EQ(c3(ColOtroConcepto::Detalle), QStringLiteral("..."));
    EXPECT_EQ(importe(c3(ColOtroConcepto::Importe)), Moneda::desdeDouble(121));

    g3.setTextMatrix(2, ColOtroConcepto::Detalle, QString());
    g3.setRow(2);
    concepto("OCImporteSinIva", QStringLiteral("0"));
    EXPECT_TRUE(c3(ColOtroConcepto::Detalle, 2).isEmpty());

    g3.setRow(1);
    concepto("OCImporte", QStringLiteral("242"));
    EXPECT_EQ(importe(c3(ColOtroConcepto::ImporteSinIVA)), Moneda::desdeDouble(200));
    EXPECT_EQ(importe(c3(ColOtroConcepto::Importe)), Moneda::desdeDouble(242));

    otrosExentos = 1;
    concepto("OCImporteSinIva", QStringLiteral("80"));
    EXPECT_EQ(importe(c3(ColOtroConcepto::Importe)), Moneda::desdeDouble(80));
    concepto("OCImporte", QStringLiteral("90"));
    EXPECT_EQ(importe(c3(ColOtroConcepto::Importe)), importe(c3(ColOtroConcepto::ImporteSinIVA)));

    f.mValidacionFinal = true;
    const QString antes1 = c3(ColOtroConcepto::ImporteSinIVA), antes2 = c3(ColOtroConcepto::Importe);
    concepto("OCImporte", QStringLiteral("500"));
    EXPECT_EQ(c3(ColOtroConcepto::ImporteSinIVA), antes1);
    EXPECT_EQ(c3(ColOtroConcepto::Importe), antes2);
}

// The form's total follows the other-concept lines as they are typed, changed and emptied.
TEST_F(CeldasLineas, ElTotalDelDocumentoSigueALosOtrosConceptos)
{
    condicion("3"); // letter "B": the amounts typed carry the VAT
    concepto("OCImporteSinIva", QStringLiteral("100"));
    EXPECT_EQ(importe(totalMostrado), Moneda::desdeDouble(121));
    g3.setRow(2);
    concepto("OCImporte", QStringLiteral("242"));
    EXPECT_EQ(importe(totalMostrado), Moneda::desdeDouble(363));
    g3.setRow(1);
    concepto("OCDescripcion", QString());
    EXPECT_EQ(importe(totalMostrado), Moneda::desdeDouble(242));
}

// An account counts as present on a line that has a detail, a non-zero amount and that same
// account once trimmed; lacking one of the three is enough for a no. The line tested is row 2
// while the current row is 1, so the search must go through the grid and not stop at the current
// row.
TEST_F(CeldasLineas, CuentaEnConceptos)
{
    struct Caso {
        const char *detalle, *importe, *cuenta;
        bool esta;
    };
    for (const Caso &c : {Caso{"Percepcion", "10", " 41501 ", true}, Caso{"", "10", "41501", false},
                          Caso{"Percepcion", "0", "41501", false}, Caso{"Percepcion", "", "41501", false},
                          Caso{"Percepcion", "10", "41502", false}}) {
        g3.setTextMatrix(2, ColOtroConcepto::Detalle, QString::fromLatin1(c.detalle));
        g3.setTextMatrix(2, ColOtroConcepto::ImporteSinIVA, QString::fromLatin1(c.importe));
        g3.setTextMatrix(2, ColOtroConcepto::Cuenta, QString::fromLatin1(c.cuenta));
        EXPECT_EQ(ExisteCuentaEnConceptos(g3, QStringLiteral("41501")), c.esta)
            << c.detalle << c.importe << c.cuenta;
    }
}

} // namespace
