// The rows a reception stores beside its header, on both engines: its article and task lines, its
// notes, its other concepts and the real charges it applies, its attached files, its recipient and
// its board row; what runs after the commit (the e-mail trigger and the print); and a failure in any
// row, which leaves nothing of the reception.
#include "reception/recepcion_prueba.h"

#include "document/grilla/columnas_grilla.h"
#include "reception/lineas/reglas_lineas.h"
#include "support/hijo_prueba.h"

#include <gtest/gtest.h>

namespace {

using prueba::ConRecepcion;

// The branch in four digits, the number in eight and the letter: 0003 + 00000007 + X. It is the
// key of the first reception a test saves from the book that SetUp inserts; the next one saved
// gets 000300000008X.
const QString ClaveFilas = QStringLiteral("000300000007X");

// Adds to the base fixture a numbering book, a form filled far enough to be saved, and short
// readers for the stored rows. The tests fill the grids or fields they care about, save through
// grabar and then compare what the tables hold.
class FilasRecepcion : public ConRecepcion {
protected:
    void SetUp() override
    {
        // The base goes first, since the insert below already uses the db it prepares. The book's
        // X_SUC_DEFAULT 3 and X_ULTIMO_NRO 7 give the key its 0003 and 00000007: the first save
        // takes 7 itself, not 8.
        ConRecepcion::SetUp();
        ejecutar(*db,
                 QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, MODIFICANUMERACION, "
                                "X_SUC_DEFAULT, X_ULTIMO_NRO, X_NRO_HASTA) VALUES ('PR', 0, NULL, 'NO', 3, "
                                "7, 99999999)"));
    }

    // A new reception of the customer C001 on the form, numbered 0003-00000007 X by the book.
    std::unique_ptr<Recepcion::EstadoRecepcion> nueva()
    {
        // The load and the initialisation come before the fields, so that what the test sets is
        // the last word. Printing is left off here; a test that wants it turns TbarImpImprimir on
        // after this call.
        auto f = formulario();
        f->Form_Load();
        f->Inicializa();
        f->mAlta = true;
        f->TbarImpImprimir = false;
        f->Texto(QStringLiteral("Fecha")) = QStringLiteral("15/03/2024");
        f->Texto(QStringLiteral("CUENTA")) = QStringLiteral("C001");
        f->Texto(QStringLiteral("NOMBRE")) = QStringLiteral("Taller Sur");
        f->Texto(QStringLiteral("DOMICILIO")) = QStringLiteral("Calle 1");
        return f;
    }
    // The cells of a line of the grid (grown to hold the row).
    static void linea(GrillaFlex &g, int fila, std::initializer_list<std::pair<int, const char *>> celdas)
    {
        // Rows count from 0, so writing row 3 needs four of them. The rows jumped over stay blank,
        // which is how the tests get empty lines between filled ones.
        if (g.Rows() <= fila)
            g.setRows(fila + 1);
        for (const auto &[col, texto] : celdas)
            g.setTextMatrix(fila, col, QString::fromUtf8(texto));
    }
    // Saves and expects success. No answer is prepared for a dialog, so the tests that await a
    // message call ActualizarDatos themselves with their own DialogosDePrueba.
    void grabar(Recepcion::EstadoRecepcion &f)
    {
        DialogosDePrueba dialogos;
        f.ActualizarDatos();
        EXPECT_FALSE(f.mError);
    }
    // Ordered by ID, the rows come back in the order they were inserted, so r[0] is the first one
    // written. The key is pasted into the SQL text, which suits the plain keys used here but not
    // one holding an apostrophe.
    QList<QHash<QString, Valor>> de(const char *tabla, const QString &clave = ClaveFilas)
    {
        return filas(QStringLiteral("SELECT * FROM %1 WHERE TC = 'REC' AND IDCOMPROBANTE = '%2' ORDER BY ID")
                         .arg(QLatin1String(tabla), clave));
    }
    // The rows are keyed by upper-case column name, so callers may write the name in any case. A
    // misspelt column raises no error: it reads as a default Valor. NULL and empty text are not
    // told apart here, hence the separate esNull checks in the tests.
    static QString t(const QHash<QString, Valor> &fila, const char *col)
    {
        return fila.value(QString::fromLatin1(col).toUpper()).textoNoNulo();
    }
    static double n(const QHash<QString, Valor> &fila, const char *col)
    {
        return fila.value(QString::fromLatin1(col).toUpper()).CDbl();
    }
    // Counts by fetching the rows, so the query selects a plain column and not COUNT(*), which
    // would give one row whatever the table holds.
    int cuantas(const QString &sql) { return int(filas(sql).size()); }
};

TEST_F(FilasRecepcion, LasLineasDeArticulosLlevanElCostoDelMaestroYLaTasaDeLaEmpresa)
{
    // The company's rate, which a line with rate 0 that is not exempt has to take.
    ajuste("PIVA", "21");
    // The master stores the code padded on the left while the grid holds a bare A1; the cost is
    // found only if the save pads the code before looking it up.
    ejecutar(*db, QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, COSTO) VALUES "
                                 "('                       A1', 'Bomba', 55.5)"));
    auto f = nueva();
    GrillaFlex &g = f->MSFlexGrid2;
    // Row 1: a known article, grid cost ignored, rate 0 not exempt; row 2 empty; row 3: unknown,
    // exempt at 0, blank unit, two and a half; row 4: a price that is not a number.
    linea(g, 1,
          {{ColArticulo::Codigo, "A1"},
           {ColArticulo::Descripcion, " Bomba d'agua "},
           {ColArticulo::Unidad, "UN"},
           {ColArticulo::Cantidad, "1"},
           {ColArticulo::Costo, "999"},
           {ColArticulo::PrecioUnitario, "121"},
           {ColArticulo::PrecioSinIVA, "100"},
           {ColArticulo::Total, "121"},
           {ColArticulo::Exento, "0"},
           {ColArticulo::TasaIVA, "0"},
           {ColRecepcion::PrecioLista, "90"},
           {ColArticulo::PorcDto, "10"},
           {ColArticulo::ImporteDescuento, "12,1"}});
    // Cells that are not given stay blank. The quantity uses a decimal comma, and -1 is the grid's
    // mark for true, so the zero rate of this line is kept instead of becoming 21.
    linea(g, 3,
          {{ColArticulo::Codigo, "ZZ"},
           {ColArticulo::Unidad, "  "},
           {ColArticulo::Cantidad, "2,5"},
           {ColArticulo::Exento, "-1"},
           {ColArticulo::TasaIVA, "0"}});
    linea(
        g, 4,
        {{ColArticulo::Codigo, "ZZ"}, {ColArticulo::PrecioUnitario, "abc"}, {ColArticulo::TasaIVA, "10,5"}});
    grabar(*f);

    const auto r = de("V_MV_CPTEINSUMOS");
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(t(r[0], "IdArticulo").trimmed(), QStringLiteral("A1"));
    EXPECT_EQ(t(r[0], "Descripcion"), QStringLiteral("Bomba d'agua"));
    EXPECT_EQ(t(r[0], "IdUnidad").trimmed(), QStringLiteral("UN"));
    // The master's 55.5 wins over the 999 typed in the grid.
    EXPECT_DOUBLE_EQ(n(r[0], "Costo"), 55.5);
    EXPECT_DOUBLE_EQ(n(r[0], "AlicIVA"), 21);
    EXPECT_FALSE(r[0].value(QStringLiteral("EXENTO")).CBool());
    EXPECT_DOUBLE_EQ(n(r[0], "Importe"), 121);
    EXPECT_DOUBLE_EQ(n(r[0], "Importe_S_IVA"), 100);
    EXPECT_DOUBLE_EQ(n(r[0], "PrecioOld"), 90);
    EXPECT_DOUBLE_EQ(n(r[0], "PorcDto"), 10);
    EXPECT_DOUBLE_EQ(n(r[0], "ImporteDto"), 12.1);
    // The sequence is the grid row, not a running count: the three rows hold 1, 3 and 4, so the
    // blank line leaves a hole.
    EXPECT_EQ(n(r[0], "SECUENCIA"), 1);
    EXPECT_EQ(n(r[0], "CANTIDADPREPARADA"), 0);

    // An article missing from the master is still stored, with cost 0.
    EXPECT_EQ(n(r[1], "Costo"), 0);
    EXPECT_EQ(n(r[1], "AlicIVA"), 0);
    EXPECT_TRUE(r[1].value(QStringLiteral("EXENTO")).CBool());
    // A unit of blanks is stored as NULL, not as empty text.
    EXPECT_TRUE(r[1].value(QStringLiteral("IDUNIDAD")).esNull());
    EXPECT_DOUBLE_EQ(n(r[1], "Cantidad"), 2.5);
    EXPECT_EQ(n(r[1], "SECUENCIA"), 3);

    // The text "abc" in the price does not stop the save; the amount is stored as 0 and the line
    // keeps its own rate of 10,5.
    EXPECT_EQ(n(r[2], "Importe"), 0);
    EXPECT_DOUBLE_EQ(n(r[2], "AlicIVA"), 10.5);
    EXPECT_EQ(n(r[2], "SECUENCIA"), 4);
}

TEST_F(FilasRecepcion, LasTareasGuardanSusMinutosSuDescripcionAdicionalYSuTecnico)
{
    ajuste("PIVA", "21");
    auto f = nueva();
    GrillaFlex &g = f->MSFlexGrid1;
    // The quantity of a task is a time: 0:45 is stored in Horas as 45, that is, in minutes. The
    // figures agree with each other: 1210 an hour for 45 of 60 minutes is 907,5.
    linea(g, 1,
          {{ColTarea::Codigo, "DIAG"},
           {ColTarea::Descripcion, "Diagnóstico"},
           {ColTarea::Cantidad, "0:45"},
           {ColTarea::Importe, "1210"},
           {ColTarea::ImporteSinIVA, "1000"},
           {ColTarea::Total, "907,5"},
           {ColTarea::TasaIVA, "0"},
           {ColTarea::ObservAdic, " Revisar 'fuente'\r\nsin tapa "},
           {ColTarea::IdTecnico, "3"},
           {ColTarea::FechaInicio, "02/03/2025"},
           {ColTarea::FechaFin, " 05/03/2025 "}});
    // The second task has no time, technician or dates, and its additional description is blanks
    // alone; these are the cases where NULL and empty text part ways below.
    linea(g, 2, {{ColTarea::Codigo, "CAMB"}, {ColTarea::TasaIVA, "10,5"}, {ColTarea::ObservAdic, "   "}});
    grabar(*f);

    const auto r = de("V_MV_CPTETAREAS");
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(t(r[0], "IdTarea").trimmed(), QStringLiteral("DIAG"));
    EXPECT_EQ(n(r[0], "Horas"), 45);
    EXPECT_DOUBLE_EQ(n(r[0], "ValorHora"), 1210);
    EXPECT_DOUBLE_EQ(n(r[0], "ValorHora_S_IVA"), 1000);
    EXPECT_DOUBLE_EQ(n(r[0], "Total"), 907.5);
    EXPECT_DOUBLE_EQ(n(r[0], "AlicIVA"), 21);
    // The additional description keeps its outer spaces, apostrophes and line break exactly,
    // unlike the article's description, which is trimmed.
    EXPECT_EQ(t(r[0], "DescripcionAdicional"), QStringLiteral(" Revisar 'fuente'\r\nsin tapa "));
    EXPECT_EQ(n(r[0], "Secuencia"), 1);
    // The technician and dates of the task's additional data, as the reception loads them back.
    EXPECT_EQ(t(r[0], "IdTecnico"), QStringLiteral("   3"));
    EXPECT_EQ(t(r[0], "FechaEstInicio"), QStringLiteral("02/03/2025"));
    EXPECT_EQ(t(r[0], "FechaEstFin"), QStringLiteral("05/03/2025"));
    // Without a technician or a start date the columns are NULL, but a blank additional
    // description is stored as empty text. The esNull checks are needed because t() reads both
    // alike.
    EXPECT_TRUE(r[1].value(QStringLiteral("IDTECNICO")).esNull());
    EXPECT_TRUE(r[1].value(QStringLiteral("FECHAESTINICIO")).esNull());
    EXPECT_EQ(n(r[1], "Horas"), 0);
    EXPECT_DOUBLE_EQ(n(r[1], "AlicIVA"), 10.5);
    EXPECT_EQ(t(r[1], "DescripcionAdicional"), QString());
    EXPECT_FALSE(r[1].value(QStringLiteral("DESCRIPCIONADICIONAL")).esNull());
}

TEST_F(FilasRecepcion, LasNotasGuardanSuTextoExactoYLosOtrosConceptosSinApostrofes)
{
    auto f = nueva();
    // An apostrophe, a line break and a piece of SQL in one note: the text must reach the table as
    // data, so the header row is counted at the end.
    f->TxtObsEnc = QStringLiteral("Equipo de 'Juan'\nsin cargador; DROP TABLE V_MV_CPTE");
    // The word null as typed text must be stored as those four letters, not as a database NULL.
    f->TxtObsPP = QStringLiteral("null");
    GrillaFlex &g = f->MSFlexGrid3;
    linea(g, 1,
          {{ColOtroConcepto::Detalle, " Flete 'urgente' "},
           {ColOtroConcepto::ImporteSinIVA, "100"},
           {ColOtroConcepto::Importe, "121"}});
    // A blank detail with an amount that is not a number still makes a row, with empty text and
    // amount 0. Row 2, with no cell filled, makes none.
    linea(g, 3, {{ColOtroConcepto::Detalle, "   "}, {ColOtroConcepto::Importe, "x"}});
    grabar(*f);

    const auto r = de("V_MV_CPTE_OBSERV");
    // The order is fixed: the header note (EN), the PP note, then one OC row for each used line of
    // the grid.
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(t(r[0], "TIPO_OBS").trimmed(), QStringLiteral("EN"));
    EXPECT_EQ(t(r[0], "OBSERVACION"), QStringLiteral("Equipo de 'Juan'\nsin cargador; DROP TABLE V_MV_CPTE"));
    EXPECT_EQ(t(r[1], "TIPO_OBS").trimmed(), QStringLiteral("PP"));
    EXPECT_EQ(t(r[1], "OBSERVACION"), QStringLiteral("null"));
    EXPECT_EQ(t(r[2], "TIPO_OBS").trimmed(), QStringLiteral("OC"));
    // Other concepts are trimmed and lose their apostrophes, while the two notes above keep
    // theirs.
    EXPECT_EQ(t(r[2], "OBSERVACION"), QStringLiteral("Flete urgente"));
    EXPECT_DOUBLE_EQ(n(r[2], "Importe"), 121);
    EXPECT_DOUBLE_EQ(n(r[2], "Importe_S_IVA"), 100);
    EXPECT_EQ(n(r[2], "Secuencia"), 1);
    EXPECT_EQ(t(r[3], "OBSERVACION"), QString());
    EXPECT_FALSE(r[3].value(QStringLiteral("OBSERVACION")).esNull());
    EXPECT_EQ(n(r[3], "Importe"), 0);
    EXPECT_EQ(n(r[3], "Secuencia"), 3);
    EXPECT_EQ(cuantas(QStringLiteral("SELECT ID FROM V_MV_CPTE")), 1);
}

TEST_F(FilasRecepcion, LosCargosSeLimitanPorSuSaldoYPorElTotalSinIva)
{
    // Charges 0, 1 and 2 of the cases below, with balances 60, 100 and 100.
    for (const char *saldo : {"60", "100", "100"})
        ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CargosAplicados (CUENTA, SALDO) VALUES ('C001', %1)")
                          .arg(QLatin1String(saldo)));
    // The engine assigns the IDs, so they are read back rather than taken as 1, 2 and 3. They are
    // narrowed to 16 bits because that is how the list of applied charges is filled.
    QList<std::int16_t> ids;
    for (const auto &c : filas(QStringLiteral("SELECT ID FROM V_MV_CargosAplicados ORDER BY ID")))
        ids << std::int16_t(c.value(QStringLiteral("ID")).CLng());
    ASSERT_EQ(ids.size(), 3);
    // The charges are applied in the order listed, and escritos holds the amounts expected in the
    // table in that same order.
    struct Caso {
        const char *nombre;
        Moneda total;
        QList<std::pair<int, int>> cargos; // index of the charge, amount
        QList<double> escritos;
    };
    // Each charge is cut to its balance and to what is left of the total. First case: 100 asked,
    // balance 60, so 60. Second: 70 of 100 leaves 30, so the 50 becomes 30 and the third charge is
    // not written. Third: with total 0 the first charge is still written, as 0, and the loop ends
    // there, so the end is tested after a row is written.
    const QList<Caso> casos = {
        {"el saldo limita", Moneda(1000), {{0, 100}}, {60}},
        {"el total limita y corta", Moneda(100), {{1, 70}, {2, 50}, {0, 10}}, {70, 30}},
        {"total cero", Moneda(), {{1, 20}, {2, 30}}, {0}},
        {"sólo el registro vacío", Moneda(1000), {}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CREALES_APLICACION"));
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CPTE"));
        auto f = nueva();
        // This amount is the total without VAT that limits the charges. The list of charges is
        // global, not part of the form, so it is filled after nueva(); charges left over from an
        // earlier case would show up as rows in the last case, which expects none.
        f->mTotales().mServiciosSinIVA = c.total;
        for (const auto &[i, importe] : c.cargos)
            Recepcion::gCargosRealesAplicados.push_back({ids[i], Moneda(importe)});
        grabar(*f);
        QList<double> escritos;
        // The key is taken from the form, since this test saves several receptions and ClaveFilas
        // names just the first number.
        for (const auto &r : de("V_MV_CREALES_APLICACION", f->mClaveGrabacion.IdComprobante))
            escritos << n(r, "Importe");
        EXPECT_EQ(escritos, c.escritos);
    }
}

TEST_F(FilasRecepcion, UnCargoSinSaldoDetieneLaGrabacionSinEscribirNada)
{
    auto f = nueva();
    f->mTotales().mServiciosSinIVA = Moneda(100);
    // No charge with this ID exists, so it has no balance to draw on. The total of 100 is above
    // zero, so the total is not what stops it.
    Recepcion::gCargosRealesAplicados.push_back({std::int16_t(4321), Moneda(10)});
    {
        DialogosDePrueba dialogos;
        // The answer is prepared before the save, which asks for it while it runs.
        dialogos->responder(vbAbort);
        f->ActualizarDatos();
        // An assertion, not an expectation: first() on an empty list would be undefined behaviour.
        ASSERT_FALSE(dialogos->vistos().isEmpty());
        EXPECT_TRUE(dialogos->vistos().first().texto.contains(QStringLiteral("El cargo 4321 no tiene saldo")))
            << dialogos->vistos().first().texto.toStdString();
    }
    EXPECT_TRUE(f->mError);
    // The counts have no filter by key, so a row left under any number would be seen.
    EXPECT_EQ(cuantas(QStringLiteral("SELECT ID FROM V_MV_CPTE")), 0);
    EXPECT_EQ(cuantas(QStringLiteral("SELECT ID FROM V_MV_CPTE_OBSERV")), 0);
}

TEST_F(FilasRecepcion, UnaFilaRechazadaDeshaceTodaLaRecepcion)
{
    // The database refuses the task line of row 3, after the header and the article rows.
    if (db->gCnn().motor() == SqlDialecto::Motor::SQLite)
        db->gCnn().ejecutarDelMotor({QStringLiteral(
            "CREATE TRIGGER prueba_tarea BEFORE INSERT ON V_MV_CPTETAREAS WHEN NEW.SECUENCIA = 3 BEGIN "
            "SELECT RAISE(ABORT, 'tarea rechazada por la prueba'); END")});
    else
        db->gCnn().ejecutarDelMotor(
            {QStringLiteral(
                 "CREATE FUNCTION prueba_tarea() RETURNS trigger AS $$ BEGIN IF NEW.secuencia = 3 "
                 "THEN RAISE EXCEPTION 'tarea rechazada por la prueba'; END IF; RETURN NEW; END $$ "
                 "LANGUAGE plpgsql"),
             QStringLiteral(
                 "CREATE TRIGGER prueba_tarea BEFORE INSERT ON v_mv_cptetareas FOR EACH ROW EXECUTE "
                 "FUNCTION prueba_tarea()")});
    // The grid row is the sequence, so the task on row 3 is the one the trigger refuses. By then
    // the header, the article and the task on row 1 have gone in, and the rollback has something
    // to undo.
    auto f = nueva();
    linea(f->MSFlexGrid2, 1, {{ColArticulo::Codigo, "A1"}});
    linea(f->MSFlexGrid1, 1, {{ColTarea::Codigo, "DIAG"}});
    linea(f->MSFlexGrid1, 3, {{ColTarea::Codigo, "CAMB"}});
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        f->ActualizarDatos();
        // Exactly one message, and it carries the database's own text, so the user sees why the
        // save failed.
        ASSERT_EQ(dialogos->vistos().size(), 1);
        EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("tarea rechazada")));
    }
    EXPECT_TRUE(f->mError);
    for (const char *tabla :
         {"V_MV_CPTE", "V_MV_CPTEINSUMOS", "V_MV_CPTETAREAS", "V_MV_CPTE_OBSERV", "V_MV_CPTEACCIONES"})
        EXPECT_EQ(cuantas(QStringLiteral("SELECT ID FROM %1").arg(QLatin1String(tabla))), 0) << tabla;
    // The recipients are checked apart from the loop because the query there selects ID. A
    // successful save with this name and address would have added a recipient.
    EXPECT_EQ(cuantas(QStringLiteral("SELECT CODIGO FROM MA_DESTINATARIOS")), 0);
}

TEST_F(FilasRecepcion, LosArchivosAgregadosSeGuardanYLosQuitadosSeBorran)
{
    auto f = nueva();
    // One path has outer spaces and the last entry is empty; the rows read at the end hold neither
    // blanks nor an empty path.
    f->mDocumentos = QStringList{QStringLiteral("/home/ana/fotos/frente.jpg"),
                                 QStringLiteral(" /home/ana/o'brien.pdf "), QString()};
    grabar(*f);
    // Another program attaches a file meanwhile.
    ejecutar(*db, QStringLiteral("INSERT INTO V_MV_CpteDoc (TC, IDCOMPROBANTE, IDCOMPLEMENTO, DOCUMENTO) "
                                 "VALUES ('REC', '000300000007X', 0, '/otro/plano.dwg')"));

    // A second form opens the same reception as a modification, so the key is given field by field
    // instead of being drawn from the book.
    auto g = formulario();
    g->Form_Load();
    g->Inicializa();
    g->PEsModificacionCpte = true;
    g->mModificacion = true;
    g->TbarImpImprimir = false;
    g->Texto(QStringLiteral("SUCURSAL")) = QStringLiteral("0003");
    g->Texto(QStringLiteral("NUMERO")) = QStringLiteral("00000007");
    g->Texto(QStringLiteral("LETRA")) = QStringLiteral("X");
    g->Texto(QStringLiteral("IDCOMPLEMENTO")) = QStringLiteral("0");
    g->Texto(QStringLiteral("Fecha")) = QStringLiteral("15/03/2024");
    // The files the reception had when it was loaded, against the list now on screen. The
    // difference decides: frente.jpg is in both and stays, o'brien.pdf is just in the first and is
    // deleted, nuevo.txt is just in the second and is inserted. plano.dwg is in neither, so it
    // must survive: the save may not delete everything and write the list again.
    g->mDocumentosGuardados = {QStringLiteral("/home/ana/fotos/frente.jpg"),
                               QStringLiteral("/home/ana/o'brien.pdf")};
    g->mDocumentos = QStringList{QStringLiteral("/home/ana/fotos/frente.jpg"), QString(),
                                 QStringLiteral("/tmp/nuevo.txt"), QString()};
    grabar(*g);
    QStringList documentos;
    for (const auto &r : de("V_MV_CpteDoc"))
        documentos << t(r, "Documento");
    // The order matters too. By ID, frente.jpg still comes before plano.dwg, which shows that its
    // row was kept and not deleted and inserted again.
    EXPECT_EQ(documentos, (QStringList{QStringLiteral("/home/ana/fotos/frente.jpg"),
                                       QStringLiteral("/otro/plano.dwg"), QStringLiteral("/tmp/nuevo.txt")}));
}

TEST_F(FilasRecepcion, ElDestinatarioSeInsertaOActualizaPorNombreYDomicilio)
{
    // Each recipient is written as five fields joined by a bar, both for the rows already there
    // and for those expected, so that a whole row is compared as one text.
    struct Caso {
        const char *nombre;
        QStringList previas; // CLIENTE|CODIGO|SUCURSAL|NOMBRE|DOMICILIO
        const char *nombreCaja;
        QStringList despues;
        const char *telefono; // of the first row after the save
    };
    // Codes are text padded on the left, which makes them sort by number as long as the width is
    // the same.
    const QString uno = QStringLiteral("               1"), cinco = QStringLiteral("               5");
    // The match is by name and address. A row of the same customer is updated and keeps its code
    // and branch. A row under * also counts as found, so nothing is inserted, but the update asks
    // for customer C001 and touches no row: the phone stays "viejo". A row of another customer
    // does not count, so a new one is added with the highest code of all customers plus one: 5
    // gives 6.
    const QList<Caso> casos = {
        {"tabla vacía: el código 1",
         {},
         "Taller Sur",
         {QStringLiteral("C001|") + uno + QStringLiteral("||Taller Sur|Calle 1")},
         "4444"},
        {"guardado de este cliente: se actualiza",
         {QStringLiteral("C001|") + cinco + QStringLiteral("|    A1|Taller Sur|Calle 1")},
         "Taller Sur",
         {QStringLiteral("C001|") + cinco + QStringLiteral("|    A1|Taller Sur|Calle 1")},
         "4444"},
        {"sólo de todos los clientes: el update no cambia nada",
         {QStringLiteral("*|") + cinco + QStringLiteral("||Taller Sur|Calle 1")},
         "Taller Sur",
         {QStringLiteral("*|") + cinco + QStringLiteral("||Taller Sur|Calle 1")},
         "viejo"},
        {"con apóstrofe: un código nuevo, sin él",
         {QStringLiteral("C002|") + cinco + QStringLiteral("||OBrien|Calle 1")},
         "O'Brien",
         {QStringLiteral("C001|               6||OBrien|Calle 1"),
          QStringLiteral("C002|") + cinco + QStringLiteral("||OBrien|Calle 1")},
         "4444"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        ejecutar(*db, QStringLiteral("DELETE FROM MA_DESTINATARIOS"));
        ejecutar(*db, QStringLiteral("DELETE FROM V_MV_CPTE"));
        for (const QString &p : c.previas) {
            // Empty parts are kept by split, so a blank branch still holds its place and v[3] and
            // v[4] remain the name and the address.
            const QStringList v = p.split(u'|');
            db->gCnn().Execute(
                QStringLiteral("INSERT INTO MA_DESTINATARIOS (CLIENTE, CODIGO, SUCURSAL, NOMBRE, "
                               "DOMICILIO, TELEFONO) VALUES (?, ?, ?, ?, ?, 'viejo')"),
                {Valor(v[0]), Valor(v[1]), Valor(v[2]), Valor(v[3]), Valor(v[4])});
        }
        auto f = nueva();
        f->Texto(QStringLiteral("NOMBRE")) = QString::fromUtf8(c.nombreCaja);
        f->Texto(QStringLiteral("TELEFONO")) = QStringLiteral("4444");
        grabar(*f);
        QStringList despues;
        const auto guardados =
            filas(QStringLiteral("SELECT * FROM MA_DESTINATARIOS ORDER BY CLIENTE, CODIGO"));
        // The old rows start with the phone "viejo" and the form has 4444, so the phone tells an
        // update from a row left alone. With no rows, value(0) gives an empty row and the check
        // fails without a crash.
        EXPECT_EQ(t(guardados.value(0), "TELEFONO"), QString::fromLatin1(c.telefono));
        for (const auto &r : guardados)
            despues << QStringList{t(r, "CLIENTE").trimmed(), t(r, "CODIGO"), t(r, "SUCURSAL"),
                                   t(r, "NOMBRE"), t(r, "DOMICILIO")}
                           .join(u'|');
        EXPECT_EQ(despues, c.despues);
    }
}

TEST_F(FilasRecepcion, ElDestinatarioElegidoLlenaElEncabezado)
{
    // The codes are stored padded and the name has outer spaces; the form must receive them
    // trimmed.
    ejecutar(*db,
             QStringLiteral("INSERT INTO MA_DESTINATARIOS (CLIENTE, CODIGO, SUCURSAL, NOMBRE, DOMICILIO, "
                            "CPOSTAL, LOCALIDAD, TELEFONO, PROVINCIA, CONDIVA, TIPODOCUMENTO, NRODOCUMENTO) "
                            "VALUES ('C001', '               2', '     1', ' Ana Diaz ', 'Mitre 5', '1000', "
                            "'Lanus', '555', '   1', '   5', '  96', '30111222')"));
    auto f = nueva();
    // The customer, code and branch are given without padding and must still find the padded row.
    QString cli = QStringLiteral("C001"), cod = QStringLiteral("2"), suc = QStringLiteral("1");
    f->AsignarDatosDestinatario(cli, cod, suc);
    EXPECT_EQ(f->Texto(QStringLiteral("NOMBRE")), QStringLiteral("Ana Diaz"));
    EXPECT_EQ(f->Texto(QStringLiteral("DOMICILIO")), QStringLiteral("Mitre 5"));
    EXPECT_EQ(f->Texto(QStringLiteral("CODIGOPOSTAL")), QStringLiteral("1000"));
    EXPECT_EQ(f->Texto(QStringLiteral("LOCALIDAD")), QStringLiteral("Lanus"));
    EXPECT_EQ(f->Texto(QStringLiteral("TELEFONO")), QStringLiteral("555"));
    EXPECT_EQ(f->Texto(QStringLiteral("IDPROVINCIA")), QStringLiteral("1"));
    EXPECT_EQ(f->Texto(QStringLiteral("CONDICIONIVA")), QStringLiteral("5"));
    EXPECT_EQ(f->Texto(QStringLiteral("DOCUMENTOTIPO")), QStringLiteral("96"));
    EXPECT_EQ(f->Texto(QStringLiteral("DOCUMENTONUMERO")), QStringLiteral("30111222"));
    // Another branch: nothing changes.
    f->Texto(QStringLiteral("NOMBRE")) = QStringLiteral("Otro");
    suc = QStringLiteral("2");
    f->AsignarDatosDestinatario(cli, cod, suc);
    EXPECT_EQ(f->Texto(QStringLiteral("NOMBRE")), QStringLiteral("Otro"));
}

// Another workstation saves a reception with a new recipient while this one holds the recipients:
// it waits, then draws the next code.
TEST_F(FilasRecepcion, DosRecepcionesConDestinatariosNuevosALaVezTomanDosCodigos)
{
    // The lock is held inside this transaction until the commit, so the recipient inserted below
    // and the lock are released together.
    ADODB::Transaccion tx(db->gCnn());
    db->gCnn().bloquearClave(QStringLiteral("MA_DESTINATARIOS"));
    ejecutar(*db,
             QStringLiteral("INSERT INTO MA_DESTINATARIOS (CLIENTE, CODIGO, SUCURSAL, NOMBRE, DOMICILIO) "
                            "VALUES ('C009', '               1', '', 'primera', '')"));
    // A separate process on the same database, since the wait has to happen between two real
    // connections.
    prueba::HijoConcurrente otro(base->cadena(), {QStringLiteral("grabar"), QStringLiteral("segunda")},
                                 QStringLiteral("kd_hijo_recepcion"));
    // The commit must come after the other process is seen waiting; otherwise it might simply run
    // later and the test would prove nothing.
    ASSERT_TRUE(otro.esperarBloqueado());
    tx.commit();
    const QStringList lineas = otro.terminar();
    // The other process gets number 7 because this one saved no reception, it just inserted a
    // recipient.
    ASSERT_TRUE(lineas.contains(QStringLiteral("grabado 000300000007X"))) << lineas.join(u'\n').toStdString();
    QStringList codigos;
    for (const auto &r : filas(QStringLiteral("SELECT CODIGO, NOMBRE FROM MA_DESTINATARIOS ORDER BY CODIGO")))
        codigos << t(r, "CODIGO").trimmed() + u' ' + t(r, "NOMBRE");
    // The second code has to be read after the lock is granted. Read before it, the table would
    // look empty and both recipients would get code 1.
    EXPECT_EQ(codigos, (QStringList{QStringLiteral("1 primera"), QStringLiteral("2 segunda")}));
}

TEST_F(FilasRecepcion, TrasGrabarVinculaElTableroDisparaElCorreoEImprime)
{
    ejecutar(*db, QStringLiteral("INSERT INTO V_TABLERO_AT (PRV_DIAGNOSTICO) VALUES (NULL)"));
    const qint64 idTablero =
        filas(QStringLiteral("SELECT ID FROM V_TABLERO_AT")).value(0).value(QStringLiteral("ID")).CLng();
    // One log for the three services, so that their order is checked as well as their arguments.
    QStringList llamadas;
    const auto servicios = [&](bool falla) {
        Recepcion::ServiciosTrasGrabarRecepcion s;
        s.DisparaEventoMail = [&](const QString &codigo, const QString &cuenta, const QString &tc,
                                  const QString &id) {
            llamadas << QStringList{QStringLiteral("mail"), codigo, cuenta, tc.trimmed(), id}.join(u'|');
        };
        s.GeneraAuxiliarComprobante = [&](const QString &tc, const QString &suc, const QString &nro,
                                          const QString &letra, const QString &comp, int lineas) {
            llamadas << QStringList{QStringLiteral("auxiliar"), tc.trimmed(), suc, nro, letra, comp,
                                    QString::number(lineas)}
                            .join(u'|');
        };
        // falla is captured by value because the callback runs long after servicios has returned
        // and its parameter is gone. The call is logged before the throw, so a failed print leaves
        // its trace too.
        s.ImprimirComprobante = [&, falla](const QString &tc, const QString &id, const QString &comp,
                                           const QString &variante) {
            llamadas << QStringList{QStringLiteral("imprimir"), tc.trimmed(), id, comp, variante}.join(u'|');
            if (falla)
                throw ErrorVB(482, QStringLiteral("impresora apagada"), QStringLiteral("prueba"));
        };
        return s;
    };

    auto f = nueva();
    f->pIdTablero = QString::number(idTablero);
    f->TbarImpImprimir = true;
    f->mServiciosTrasGrabar = servicios(false);
    grabar(*f);
    // The board row, whose diagnosis was NULL, now holds the key of the reception.
    EXPECT_EQ(
        t(filas(QStringLiteral("SELECT PRV_DIAGNOSTICO FROM V_TABLERO_AT")).value(0), "PRV_DIAGNOSTICO"),
        ClaveFilas);
    // The e-mail trigger comes first, then the auxiliary data of the voucher and last the print,
    // which receives the full key where the step before it receives branch, number and letter
    // apart.
    EXPECT_EQ(llamadas,
              (QStringList{QStringLiteral("mail|PRA|C001|REC|") + ClaveFilas,
                           QStringLiteral("auxiliar|REC|0003|00000007|X|0|3"),
                           QStringLiteral("imprimir|REC|") + ClaveFilas + QStringLiteral("|0|PR")}));

    // The print fails: told, and the reception stays.
    llamadas.clear();
    auto g = nueva();
    g->TbarImpImprimir = true;
    g->mServiciosTrasGrabar = servicios(true);
    {
        DialogosDePrueba dialogos;
        dialogos->responder(vbOK);
        g->ActualizarDatos();
        ASSERT_EQ(dialogos->vistos().size(), 1);
        EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("impresora apagada")));
        EXPECT_TRUE(dialogos->ultimo().texto.contains(QStringLiteral("quedó grabada")));
    }
    // The commit is already done when the print runs, so its failure is reported but does not
    // count as a failed save: mError stays false and the second reception, number 8, is in the
    // table.
    EXPECT_FALSE(g->mError);
    EXPECT_EQ(cuantas(QStringLiteral("SELECT ID FROM V_MV_CPTE WHERE IDCOMPROBANTE = '000300000008X'")), 1);
    // The print button up: the trigger alone.
    llamadas.clear();
    // nueva() leaves TbarImpImprimir off, so of the three services the save calls a single one.
    auto h = nueva();
    h->mServiciosTrasGrabar = servicios(false);
    grabar(*h);
    EXPECT_EQ(llamadas.size(), 1);
}

} // namespace
