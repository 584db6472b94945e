// The rows the fill run writes for a document's notes, section titles, other concepts and tasks,
// and the document-wide texts it copies into them, on the engine of this run.
#include "output/printwork/aux_mv_cpte.h"
#include "output/printwork/filas_tareas.h"
#include "output/printwork/genera_auxiliar.h"
#include "support/impresion_prueba.h"

#include "document/servicios/impresora_comprobante.h"
#include "startup/configuracion.h"
#include "support/esquema_prueba.h"
#include "util/ajustes.h"
#include "util/globales.h"

#include <gtest/gtest.h>

namespace {

using PrintWork::GeneracionAuxiliar;
using PrintWork::PedidoImpresion;
using Fila = QHash<QString, Valor>;

// Fixture that fills the source tables of a voucher, runs the print work and reads the resulting
// AUX_MV_CPTE rows back in print order.
class FilasImpresion : public prueba::ConEsquema {
protected:
    // The previous settings reader is saved before the test's own is installed, so TearDown can
    // put it back.
    void SetUp() override
    {
        ConEsquema::SetUp();
        m_lector = Ajustes::instalar({});
        ModGlobal::InstalaLectorAjustes();
        // The number of decimals is a process-wide global. It is fixed at 2 because the expected
        // amounts are texts such as "100,00", and the old value is kept for the tests that follow.
        m_decimales = ModGlobal::gCantidadDecimales;
        ModGlobal::gCantidadDecimales = QStringLiteral("2");
    }
    void TearDown() override
    {
        ModGlobal::gCantidadDecimales = m_decimales;
        Ajustes::instalar(std::move(m_lector));
        ConEsquema::TearDown();
    }
    // An engine error becomes a non-fatal failure showing the statement, and the test continues.
    void sql(const QString &texto, const QList<Valor> &valores = {})
    {
        try {
            db->gCnn().Execute(texto, valores);
        } catch (const ErrorVB &e) {
            ADD_FAILURE() << texto.toStdString() << ": " << e.Description.toStdString();
        }
    }
    // Inserts without deleting first, so a loop that sets the same key again must empty
    // TA_CONFIGURACION beforehand. The third value goes to VALORAUX, where the payment terms are
    // read from.
    void ajuste(const QString &clave, const QString &valor, const QString &aux = {})
    {
        sql(QStringLiteral(
                "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX) VALUES ('DATOS', ?, ?, ?)"),
            {Valor(clave), Valor(valor), Valor(aux)});
    }
    // The amount is fixed at 1234.50, which the amount in words depends on. The business unit is
    // NULL unless given, and selects the payment terms.
    void documento(const QString &tc, const QString &id, const Valor &unidad = Valor::Null())
    {
        sql(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IMPORTE, UNEGOCIO) "
                           "VALUES (?, ?, 0, ?, ?)"),
            {Valor(tc), Valor(id), Valor(Moneda::desdeDouble(1234.5)), unidad});
    }
    // The kind decides where the note ends up: EN in the header of the rows, PP in a footer row,
    // OC in a row of its own under a section title. Amounts, trip date and trip number matter for
    // OC.
    void nota(const QString &tc, const QString &id, const char *tipo, const QString &texto,
              const Valor &importe = Valor::Null(), const Valor &sinIva = Valor::Null(),
              const Valor &fecha = Valor::Null(), const Valor &viaje = Valor::Null())
    {
        sql(QStringLiteral("INSERT INTO V_MV_CPTE_OBSERV (TC, IDCOMPROBANTE, IDCOMPLEMENTO, TIPO_OBS, "
                           "OBSERVACION, IMPORTE, IMPORTE_S_IVA, fechavj, NroViaje) "
                           "VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?)"),
            {Valor(tc), Valor(id), Valor(QString::fromLatin1(tipo)), Valor(texto), importe, sinIva, fecha,
             viaje});
    }
    // Horas is filled with minutes: the default 605 prints as 10:05. The three amounts are
    // constants that reappear in Columna5 to Columna7. A null adicional, the default, is stored as
    // NULL and an empty one as empty text.
    void tarea(const QString &tc, const QString &id, const QString &codigo, const QString &descripcion,
               const Valor &minutos = Valor(605.0), const QString &adicional = {})
    {
        sql(QStringLiteral(
                "INSERT INTO V_MV_CPTETAREAS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDTAREA, DESCRIPCION, Horas, "
                "ValorHora, Total, valorHora_S_Iva, descripcionadicional) VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?, "
                "?)"),
            {Valor(tc), Valor(id), Valor(codigo), Valor(descripcion), minutos,
             Valor(Moneda::desdeDouble(1210)), Valor(Moneda::desdeDouble(12202.5)),
             Valor(Moneda::desdeDouble(1000)), adicional.isNull() ? Valor::Null() : Valor(adicional)});
    }
    // Diary line of a task, a separate source from V_MV_CPTETAREAS; here too the time is in
    // minutes.
    void diario(const QString &tc, const QString &id, const QString &codigo, const QString &descripcion,
                const Valor &notas, const Valor &minutos)
    {
        sql(QStringLiteral(
                "INSERT INTO V_MV_DIARIOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDTAREA, Descripcion, "
                "observaciones, Minutos) VALUES (?, ?, 0, ?, ?, ?, ?)"),
            {Valor(tc), Valor(id), Valor(codigo), Valor(descripcion), notas, minutos});
    }
    // The run of the callers' single-document form; true when every statement ran.
    bool correr(const QString &tc, const QString &id, std::int16_t lineas = 3, const QString &idtarea = {})
    {
        // lineas is the height of a section title group. An empty idtarea prints the whole
        // document, a filled one just that task.
        PedidoImpresion p = ImpresionPrueba::unDocumento(tc, id);
        p.LineasSeccion = lineas;
        p.idtarea = idtarea;
        GeneracionAuxiliar run(*db);
        return run.Correr(p);
    }
    // The work rows of a document, in print order.
    QList<Fila> filasDe(const QString &id)
    {
        // ID follows the order of writing, so sorting by it gives the sequence the print will
        // show.
        return prueba::filasDe(db->gCnn(),
                               QStringLiteral("SELECT * FROM AUX_MV_CPTE WHERE IDCOMPROBANTE = '%1' "
                                              "ORDER BY ID")
                                   .arg(id));
    }
    // Blanks are kept, unlike a trimmed read: tests compare with " " and with six spaces. A NULL
    // reads as empty text, so use nulo to tell the two apart.
    static QString texto(const Fila &f, const char *columna) { return ImpresionPrueba::textoDe(f, columna); }
    static bool nulo(const Fila &f, const char *columna)
    {
        return f.value(QString::fromLatin1(columna).toUpper()).esNull();
    }
    // The kinds of the rows, with the title of an 'M' row: "'' 3 M:title 3 OC".
    static QString tipos(const QList<Fila> &filas)
    {
        // Reduces a run to one line, so that order, kinds and titles are checked in a single
        // comparison. The document's own row has an empty kind and is written '' to stay visible.
        QStringList r;
        for (const Fila &f : filas) {
            const QString t = texto(f, "Tipo");
            r << (t.isEmpty() ? QStringLiteral("''")
                  : t == u"M" ? QStringLiteral("M:") + texto(f, "SECCION")
                              : t);
        }
        return r.join(u' ');
    }
    static QList<Fila> deTipo(const QList<Fila> &filas, const char *tipo)
    {
        return ImpresionPrueba::filasDeTipo(filas, tipo);
    }

    // The final letter matters: on an A voucher the other concepts show the amount without tax, on
    // a B voucher the amount with tax.
    const QString A1 = QStringLiteral("000100000001A"), B1 = QStringLiteral("000100000001B"),
                  B2 = QStringLiteral("000100000002B");
    const QString OC = QStringLiteral("Otros Conceptos - Observaciones - Comentarios");

private:
    Ajustes::Lector m_lector;
    QString m_decimales;
};

// A group has as many rows as its height, with the title at position height / 2 counted from zero.
// Height 4 gives two blank rows, the title and one more; height 5 has two on each side.
TEST_F(FilasImpresion, GruposDeTituloPorAltura)
{
    documento(QStringLiteral("FC"), B1);
    nota(QStringLiteral("FC"), B1, "OC", QStringLiteral("Flete"));
    struct Caso {
        std::int16_t altura;
        const char *filas;
    };
    // The limits: 1, 0 and -1 leave the title alone, while -2 gives one blank row and no title.
    const Caso casos[] = {
        {4, "3 3 M 3"}, {3, "3 M 3"}, {1, "M"}, {0, "M"}, {-1, "M"}, {-2, "3"}, {5, "3 3 M 3 3"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.altura);
        // The same voucher is printed again on every turn, so the exact comparison also shows that
        // rows of the previous run are gone.
        ASSERT_TRUE(correr(QStringLiteral("FC"), B1, c.altura));
        const QList<Fila> filas = filasDe(B1);
        // The document's row comes first and the note last, with the group between them. The M
        // placeholder is then expanded to the form tipos writes; for -2 there is none to expand.
        QString esperadas = QStringLiteral("'' ") + QString::fromLatin1(c.filas) + QStringLiteral(" OC");
        EXPECT_EQ(tipos(filas), esperadas.replace(QStringLiteral("M"), QStringLiteral("M:") + OC));
        for (const Fila &f : filas) {
            EXPECT_EQ(texto(f, "Usuario"), ModGlobal::ClaveEstacionImpresion().trimmed());
            EXPECT_EQ(texto(f, "TC"), QStringLiteral("FC"));
            EXPECT_EQ(f.value(QStringLiteral("IDCOMPLEMENTO")).CLng(), 0);
            // Blank rows must have a NULL title, not an empty one.
            if (texto(f, "Tipo") == u"3") {
                EXPECT_TRUE(nulo(f, "SECCION"));
            }
        }
    }
}

// With several notes of a kind the first one inserted counts, for the header as for the footer.
TEST_F(FilasImpresion, EncabezadoYPieDelDocumento)
{
    // The apostrophe would break a statement that pasted the text in, so this also checks that
    // notes are passed as values.
    const QString conApostrofo = QStringLiteral("Entregar a D'Angelo");
    documento(QStringLiteral("FC"), B1);
    documento(QStringLiteral("FC"), B2);
    nota(QStringLiteral("FC"), B1, "EN", conApostrofo);
    nota(QStringLiteral("FC"), B1, "EN", QStringLiteral("Segunda"));
    nota(QStringLiteral("FC"), B1, "PP", QStringLiteral("Pie; -- 'fin'"));
    nota(QStringLiteral("FC"), B1, "PP", QStringLiteral("Otro pie"));
    nota(QStringLiteral("FC"), B1, "OC", QStringLiteral("Flete"));
    nota(QStringLiteral("FC"), B2, "EN", QStringLiteral("Propio del segundo"));

    // Built by hand because correr handles a single voucher; here one run covers two through a
    // list of quoted ids.
    PedidoImpresion p;
    p.tc = QStringLiteral("FC");
    p.ListaIdComprobante = QStringLiteral("'%1', '%2'").arg(B1, B2);
    // Height 1 leaves out the blank rows and keeps the expected sequence short.
    p.LineasSeccion = 1;
    GeneracionAuxiliar run(*db);
    ASSERT_TRUE(run.Correr(p));

    const QList<Fila> primero = filasDe(B1);
    // The closing '' is the footer row, added after the sections with the same empty kind as the
    // first row.
    EXPECT_EQ(tipos(primero), QStringLiteral("'' M:") + OC + QStringLiteral(" OC ''"));
    ASSERT_EQ(primero.size(), 4);
    // The footer text belongs to the last row and is not copied to the first, whereas the header
    // is repeated on every row.
    EXPECT_TRUE(nulo(primero[0], "PieDePagina"));
    EXPECT_EQ(texto(primero[3], "PieDePagina"), QStringLiteral("Pie; -- 'fin'"));
    for (const Fila &f : primero)
        EXPECT_EQ(texto(f, "Encabezado"), conApostrofo);

    // Without footer notes there is no footer row; the other document keeps its own header.
    const QList<Fila> segundo = filasDe(B2);
    // This voucher has neither sections nor footer, so its own row is all that remains.
    ASSERT_EQ(segundo.size(), 1);
    EXPECT_EQ(texto(segundo[0], "Encabezado"), QStringLiteral("Propio del segundo"));

    // Without header notes the header reads ".".
    sql(QStringLiteral("DELETE FROM V_MV_CPTE_OBSERV"));
    // The default height of 3 makes no difference here: without a section no title group is
    // written.
    ASSERT_TRUE(correr(QStringLiteral("FC"), B1));
    const QList<Fila> sinNotas = filasDe(B1);
    ASSERT_EQ(sinNotas.size(), 1);
    EXPECT_EQ(texto(sinNotas[0], "Tipo"), QString());
    EXPECT_EQ(texto(sinNotas[0], "Encabezado"), QStringLiteral("."));
}

// These texts belong to the whole document and have to be on all its rows, title and blank ones
// included.
TEST_F(FilasImpresion, ImporteEnLetrasYFormaDePagoEnTodasLasFilas)
{
    // Leading blanks and more than 250 characters, to exercise both trimming and cutting. The
    // percent sign and semicolon must come through unchanged.
    const QString largo = QStringLiteral("  Contado 10% desc.; ") + QString(300, u'x');
    ajuste(QStringLiteral("FormaDePago_UN_1"), QStringLiteral("x"), largo);
    // The unit is padded with blanks but the key is FormaDePago_UN_1, so the unit must be trimmed
    // before the key is built. The second voucher has no unit and therefore no payment terms.
    documento(QStringLiteral("OT"), B1, Valor(QStringLiteral("   1")));
    documento(QStringLiteral("OT"), B2);
    nota(QStringLiteral("OT"), B2, "OC", QStringLiteral("Flete"));
    for (const QString &id : {B1, B2})
        tarea(QStringLiteral("OT"), id, QStringLiteral("T1"), QStringLiteral("Revisión"));

    // The words for 1234.50: the whole part spelled out after a leading blank, the cents as a
    // fraction of 100.
    const QString letras = QStringLiteral(" un mil doscientos treinta y cuatro Pesos con 50/100");
    // Trimmed first and cut afterwards; in the opposite order the two leading blanks would use up
    // part of the 250 characters.
    const QString forma = largo.trimmed().left(250);
    struct Caso {
        QString id, idtarea, filas, formaDePago;
    };
    // A run for one task lacks the document's own row. When a voucher has both tasks and other
    // concepts, the tasks come first and each section gets its own title group.
    const Caso casos[] = {
        {B1, {}, QStringLiteral("'' 3 M:Detalles de Tareas a Realizar 3 TA"), forma},
        {B1, QStringLiteral("T1"), QStringLiteral("3 M:Detalles de Tareas a Realizar 3 TA"), forma},
        {B2,
         {},
         QStringLiteral("'' 3 M:Detalles de Tareas a Realizar 3 TA 3 M:") + OC + QStringLiteral(" 3 OC"),
         {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE((c.id + u' ' + c.idtarea).toStdString());
        ASSERT_TRUE(correr(QStringLiteral("OT"), c.id, 3, c.idtarea));
        const QList<Fila> filas = filasDe(c.id);
        EXPECT_EQ(tipos(filas), c.filas);
        for (const Fila &f : filas) {
            EXPECT_EQ(texto(f, "IMPORTEENLETRAS"), letras);
            EXPECT_EQ(texto(f, "FormaDePago"), c.formaDePago);
            // Without terms the column must be NULL; texto alone would accept an empty text as
            // well.
            EXPECT_EQ(nulo(f, "FormaDePago"), c.formaDePago.isEmpty());
            // A single task gets no header note.
            EXPECT_EQ(nulo(f, "Encabezado"), !c.idtarea.isEmpty());
        }
    }
}

// Checks which amount each column shows, when zeros are hidden and what happens to the trip data.
TEST_F(FilasImpresion, OtrosConceptos)
{
    const Valor cero(Moneda(0));
    const Valor conIva(Moneda::desdeDouble(121)), sinIva(Moneda::desdeDouble(100));
    const QDateTime fecha(QDate(2024, 3, 5), QTime(0, 0));
    struct Caso {
        QString id;
        const char *ignora; // IgnoraImportesCeroEnOC; nullptr: missing
        Valor importe, importeSinIva, fechavj, viaje;
        const char *col6, *col7, *col12, *col13; // nullptr: NULL
    };
    // With 121 and 100, an A voucher shows 100,00 in both columns, a B voucher 121,00 and 100,00.
    // The setting hides zeros, ignoring case and blanks. On A the hidden zero is the amount
    // without tax, although the other is 121. Without the setting a NULL amount prints as 0,00.
    const Caso casos[] = {
        {A1, nullptr, conIva, sinIva, Valor(fecha), Valor(QStringLiteral("V-7")), "100,00", "100,00",
         "05/03/2024", "V-7"},
        {B1, nullptr, conIva, sinIva, Valor::Null(), Valor::Null(), "121,00", "100,00", nullptr, nullptr},
        {B1, "si", cero, cero, Valor::Null(), Valor::Null(), "", "", nullptr, nullptr},
        {B1, nullptr, cero, Valor::Null(), Valor::Null(), Valor::Null(), "0,00", "0,00", nullptr, nullptr},
        {A1, " SI ", conIva, cero, Valor::Null(), Valor::Null(), "", "", nullptr, nullptr},
        {B1, "NO", cero, cero, Valor::Null(), Valor::Null(), "0,00", "0,00", nullptr, nullptr},
    };
    // The outer blanks must be removed; the apostrophe, semicolon and dashes must stay.
    const QString textoNota = QStringLiteral("  Flete a D'Angelo; -- 'urgente'  ");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.id.toStdString() + " " + (c.ignora ? c.ignora : "-") + " " + c.col6);
        // Vouchers and settings repeat from case to case, so the three tables are emptied. A
        // setting left over would change the cases that test its absence.
        sql(QStringLiteral("DELETE FROM V_MV_CPTE"));
        sql(QStringLiteral("DELETE FROM V_MV_CPTE_OBSERV"));
        sql(QStringLiteral("DELETE FROM TA_CONFIGURACION"));
        if (c.ignora)
            ajuste(QStringLiteral("IgnoraImportesCeroEnOC"), QString::fromLatin1(c.ignora));
        documento(QStringLiteral("FC"), c.id);
        nota(QStringLiteral("FC"), c.id, "OC", textoNota, c.importe, c.importeSinIva, c.fechavj, c.viaje);
        ASSERT_TRUE(correr(QStringLiteral("FC"), c.id, 1));
        const QList<Fila> oc = deTipo(filasDe(c.id), "OC");
        ASSERT_EQ(oc.size(), 1);
        const Fila &f = oc.first();
        // Columna1 is empty because a note has no code; its text goes in Columna2.
        EXPECT_EQ(texto(f, "Columna1"), QString());
        EXPECT_EQ(texto(f, "Columna2"), textoNota.trimmed());
        for (const char *col : {"Columna3", "Columna4", "Columna5", "Columna8"})
            EXPECT_EQ(texto(f, col), QStringLiteral("0")) << col;
        EXPECT_EQ(texto(f, "Columna6"), QString::fromLatin1(c.col6));
        EXPECT_EQ(texto(f, "Columna7"), QString::fromLatin1(c.col7));
        // A hidden amount is empty text, not NULL, so a report can tell it from a column that does
        // not apply.
        EXPECT_EQ(nulo(f, "Columna6"), false);
        EXPECT_EQ(nulo(f, "Columna12"), c.col12 == nullptr);
        // fromLatin1 of a null pointer gives a null QString, which equals empty text, so this line
        // needs no branch for the cases without a date.
        EXPECT_EQ(texto(f, "Columna12"), QString::fromLatin1(c.col12));
        EXPECT_EQ(nulo(f, "Columna13"), c.col13 == nullptr);
        EXPECT_EQ(texto(f, "Columna13"), QString::fromLatin1(c.col13));
        for (const char *col : {"Columna9", "Columna10", "Columna11", "Columna14", "Columna16"})
            EXPECT_TRUE(nulo(f, col)) << col;
    }
    // A single-task run writes no other concepts, and a document without them gets no title.
    ASSERT_TRUE(correr(QStringLiteral("FC"), B1, 3, QStringLiteral("T1")));
    // The last case left an OC note on this voucher, so its absence here comes from the task
    // filter. The task title group is written even though the voucher has no tasks.
    EXPECT_EQ(tipos(filasDe(B1)), QStringLiteral("3 M:Detalles de Tareas Realizadas 3"));
    sql(QStringLiteral("DELETE FROM V_MV_CPTE_OBSERV"));
    ASSERT_TRUE(correr(QStringLiteral("FC"), B1, 3));
    EXPECT_EQ(tipos(filasDe(B1)), QStringLiteral("''"));
}

// The voucher type decides the title: PR and OT announce tasks to be done, FC and RM tasks already
// done.
TEST_F(FilasImpresion, FilasDeTareas)
{
    // Mixes escapes that get replaced with one, \'fa, that has to stay.
    const QString rtf = QStringLiteral("{\\rtf1\\fbidis\\ansi Tel\\e9fono del \\E1rea, men\\'fa}");
    struct Caso {
        const char *tc, *ocultaHoras, *separador;
        Valor minutos;
        QString adicional;
        const char *titulo, *horas;
    };
    // Hours are hidden for OT alone: PR with the same setting still prints 10:05. With "." as
    // separator the time is a decimal fraction: 90 minutes give 1.50 and none gives .00. The fifth
    // case runs with a lower-case type.
    const Caso casos[] = {
        {"PR", nullptr, nullptr, Valor(605.0), rtf, "Detalles de Tareas a Realizar", "10:05"},
        {"FC", nullptr, nullptr, Valor(90.0), QStringLiteral("texto plano"), "Detalles de Tareas Realizadas",
         "01:30"},
        {"OT", "SI", nullptr, Valor(605.0), {}, "Detalles de Tareas a Realizar", "      "},
        {"PR", "si", nullptr, Valor(605.0), {}, "Detalles de Tareas a Realizar", "10:05"},
        {"ot", "no", nullptr, Valor(60.0), QStringLiteral("  {\\RTF1\\ANSI x}"),
         "Detalles de Tareas a Realizar", "01:00"},
        {"RM", nullptr, nullptr, Valor::Null(), {}, "Detalles de Tareas Realizadas", "00:00"},
        {"RM", nullptr, ".", Valor::Null(), {}, "Detalles de Tareas Realizadas", ".00"},
        {"RM", nullptr, ".", Valor(90.0), {}, "Detalles de Tareas Realizadas", "1.50"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.tc) + " " + c.horas);
        // Each case starts without its predecessor's tasks and settings, since the same voucher
        // and keys are inserted again.
        for (const char *t : {"V_MV_CPTE", "V_MV_CPTETAREAS", "TA_CONFIGURACION"})
            sql(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        if (c.ocultaHoras)
            ajuste(QStringLiteral("NoMostrarImportesEnOT"), QString::fromLatin1(c.ocultaHoras));
        if (c.separador)
            ajuste(QStringLiteral("SeparadorHora"), QString::fromLatin1(c.separador));
        // The tables hold the type in upper case while the run below receives it as the case has
        // it, so "ot" must still find its voucher.
        const QString tc = QString::fromLatin1(c.tc).toUpper();
        documento(tc, B1);
        tarea(tc, B1, QStringLiteral(" T1 "), QStringLiteral(" Cambio de correa; -- D'Angelo "), c.minutos,
              c.adicional);
        // A second task with NULL minutes in every case, to follow the empty time through both
        // separators.
        tarea(tc, B1, QStringLiteral("T2"), QStringLiteral("Limpieza"), Valor::Null());
        ASSERT_TRUE(correr(QString::fromLatin1(c.tc), B1, 1));
        const QList<Fila> filas = filasDe(B1);
        // Additional text gets a row of its own if it is RTF, whatever the case of the mark.
        // "texto plano" therefore adds none.
        const bool conAdicional = c.adicional.contains(QLatin1String("rtf1"), Qt::CaseInsensitive);
        EXPECT_EQ(tipos(filas), QStringLiteral("'' M:") + QString::fromLatin1(c.titulo) +
                                    (conAdicional ? QStringLiteral(" TA TA TA") : QStringLiteral(" TA TA")));
        const QList<Fila> ta = deTipo(filas, "TA");
        ASSERT_EQ(ta.size(), conAdicional ? 3 : 2);
        EXPECT_EQ(texto(ta[0], "Columna1"), QStringLiteral("T1"));
        EXPECT_EQ(texto(ta[0], "Columna2"), QStringLiteral("Cambio de correa; -- D'Angelo"));
        // A task row has a single blank here, while the row of its additional text has an empty
        // string.
        EXPECT_EQ(texto(ta[0], "Columna3"), QStringLiteral(" "));
        EXPECT_EQ(texto(ta[0], "Columna4"), QString::fromLatin1(c.horas));
        // Decimal comma and no thousands separator.
        EXPECT_EQ(texto(ta[0], "Columna5"), QStringLiteral("1210,00"));
        EXPECT_EQ(texto(ta[0], "Columna6"), QStringLiteral("12202,50"));
        EXPECT_EQ(texto(ta[0], "Columna7"), QStringLiteral("1000,00"));
        if (conAdicional) {
            QString corregido = c.adicional;
            EXPECT_EQ(texto(ta[1], "Columna1"), QStringLiteral("T1"));
            // The function changes its argument, so it works on a copy of the const case. The
            // leading blanks of the RTF text are kept.
            EXPECT_EQ(texto(ta[1], "Columna2"), ModGlobal::CorrigeAcentosRTF(corregido));
            EXPECT_EQ(texto(ta[1], "Columna3"), QString());
            EXPECT_FALSE(nulo(ta[1], "Columna3"));
            for (const char *col : {"Columna4", "Columna5", "Columna6", "Columna7"})
                EXPECT_EQ(texto(ta[1], col), QStringLiteral("0")) << col;
        }
        // A null hour field reads as no time.
        EXPECT_EQ(texto(ta.last(), "Columna1"), QStringLiteral("T2"));
        // With hidden hours the second task is blank as well, so its time is not compared.
        if (QLatin1String(c.horas) != QLatin1String("      ")) {
            EXPECT_EQ(texto(ta.last(), "Columna4"),
                      c.separador ? QStringLiteral(".00") : QStringLiteral("00:00"));
        }
    }
    // Reads the voucher of the last case: tasks do not alter the amount in words.
    EXPECT_EQ(texto(filasDe(B1).first(), "IMPORTEENLETRAS").left(4), QStringLiteral(" un "));
}

// A task is looked up among the voucher's tasks first, and in the diary when it is not there.
TEST_F(FilasImpresion, UnaTareaConSuDiario)
{
    documento(QStringLiteral("OT"), B1);
    tarea(QStringLiteral("OT"), B1, QStringLiteral("T1"), QStringLiteral("Con líneas"));
    tarea(QStringLiteral("OT"), B1, QStringLiteral("T9"), QStringLiteral("Otra tarea"));
    // T1 exists as a task, so this line must not be printed nor add a row.
    diario(QStringLiteral("OT"), B1, QStringLiteral("T1"), QStringLiteral("No se lee"), Valor::Null(),
           Valor(1.0));
    // Notes made of blanks count as none, so the description is printed as plain trimmed text.
    diario(QStringLiteral("OT"), B1, QStringLiteral("T2"), QStringLiteral("  Diagnóstico  "),
           Valor(QStringLiteral(" \t ")), Valor(605.0));
    // Real notes turn the text into RTF: the trimmed description, a line break, one blank and the
    // notes as they are. Their two leading blanks plus that one make the three expected.
    diario(QStringLiteral("OT"), B1, QStringLiteral("T2"), QStringLiteral(" Reparación "),
           Valor(QStringLiteral("  cambio de D'Angelo; --  ")), Valor::Null());
    // Same task code on another voucher; it would appear as a third row for T2 if the search went
    // by task alone.
    diario(QStringLiteral("OT"), B2, QStringLiteral("T2"), QStringLiteral("De otro documento"), Valor::Null(),
           Valor(1.0));

    struct Caso {
        const char *idtarea;
        QString filas;
        QStringList columna2, columna4;
    };
    const QString titulo = QStringLiteral("M:Detalles de Tareas a Realizar");
    // T3 is in neither source and gives the title with no rows below it. T9 is never asked for, so
    // it must not show up beside T1.
    const Caso casos[] = {
        {"T1", titulo + QStringLiteral(" TA"), {QStringLiteral("Con líneas")}, {QStringLiteral("10:05")}},
        {"T2",
         titulo + QStringLiteral(" TA TA"),
         {QStringLiteral("Diagnóstico"),
          QStringLiteral("{\\rtf1\\ansi Reparación\r\n   cambio de D'Angelo; --  ")},
         {QStringLiteral("10:05"), QStringLiteral("00:00")}},
        {"T3", titulo, {}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.idtarea);
        ASSERT_TRUE(correr(QStringLiteral("OT"), B1, 1, QString::fromLatin1(c.idtarea)));
        const QList<Fila> filas = filasDe(B1);
        EXPECT_EQ(tipos(filas), c.filas);
        const QList<Fila> ta = deTipo(filas, "TA");
        // Must be fatal: the loop indexes the expected lists by the number of rows found.
        ASSERT_EQ(ta.size(), c.columna2.size());
        for (qsizetype i = 0; i < ta.size(); ++i) {
            EXPECT_EQ(texto(ta[i], "Columna1"), QString::fromLatin1(c.idtarea));
            EXPECT_EQ(texto(ta[i], "Columna2"), c.columna2[i]);
            EXPECT_EQ(texto(ta[i], "Columna3"), QStringLiteral(" "));
            EXPECT_EQ(texto(ta[i], "Columna4"), c.columna4[i]);
        }
    }
    // Hidden hours of a work order are blanked on diary rows too.
    ajuste(QStringLiteral("NoMostrarImportesEnOT"), QStringLiteral("SI"));
    // The setting is added after the loop, so the cases above ran with visible hours.
    ASSERT_TRUE(correr(QStringLiteral("OT"), B1, 1, QStringLiteral("T2")));
    const QList<Fila> ta = deTipo(filasDe(B1), "TA");
    ASSERT_EQ(ta.size(), 2);
    for (const Fila &f : ta) {
        EXPECT_EQ(texto(f, "Columna4"), QStringLiteral("      "));
        // The diary has no prices, so these columns hold the text "0" and not NULL.
        for (const char *col : {"Columna5", "Columna6", "Columna7"})
            EXPECT_EQ(texto(f, col), QStringLiteral("0")) << col;
    }
}

TEST(CorrigeAcentosRTF, ReemplazaLasCuatroEscapesYLaU)
{
    // Both cases of \e1, \e9, \ed and \f3 are replaced. The form with an apostrophe, \'e1, stays,
    // as do \f1 and \e2. Accented ú and Ú both become a plain lower-case u.
    const std::pair<QString, QString> casos[] = {
        {QStringLiteral("\\E1rea"), QStringLiteral("área")},
        {QStringLiteral("Tel\\e9fono"), QStringLiteral("Teléfono")},
        {QStringLiteral("men\\'fa"), QStringLiteral("men\\'fa")},
        {QStringLiteral("menú MENÚ"), QStringLiteral("menu MENu")},
        {QStringLiteral("\\ED\\f3\\F3 \\'e1"), QStringLiteral("íóó \\'e1")},
        {QStringLiteral("a\\f1 \\e2"), QStringLiteral("a\\f1 \\e2")},
    };
    for (const auto &[antes, despues] : casos) {
        // The text is changed in place, so each case needs a copy of its own.
        QString t = antes;
        EXPECT_EQ(ModGlobal::CorrigeAcentosRTF(t), despues) << antes.toStdString();
        // The result and the modified argument must be the same; callers may use either.
        EXPECT_EQ(t, despues);
    }
}

} // namespace
