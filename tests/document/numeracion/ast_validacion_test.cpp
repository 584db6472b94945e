// The number validation against the books and the recording of a used number, on the engine of this
// run.
#include "document/numeracion_prueba.h"
#include "platform/reloj.h"
#include "support/impresion_qt.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

namespace {

using prueba::columna;
using prueba::letra;

// This tail closes the texts of the range, expiry and unusable-number failures in the table below.
// The invalid-letter text and the one for a type without its current book are expected without it.
const QString Cierre =
    QStringLiteral("\r\rVerifique los datos desde la TABLA DE COMPROBANTES y vuelta a Intentarlo");

// Calls the validation directly and collects what it returns and what it writes through its
// reference arguments. The tests set ast::gTalonarioActual themselves, because a number that fits
// no range is judged against that global.
class Validacion : public prueba::ConNumeracion {
protected:
    // The letter and the message go in and come out through the same arguments, so both are kept
    // here as the call leaves them.
    struct Resultado {
        bool ok = false;
        QString letra, mensaje;
    };
    // previo is the text already in the message on entry. It shows how each outcome treats that
    // text: success empties it, a range failure is written after it, and an expired range or an
    // invalid letter replaces it.
    Resultado validar(const char *tc, const char *suc, const char *numero, const char *letra_,
                      const char *fecha = "", const char *previo = "previo")
    {
        Resultado r;
        r.letra = QString::fromLatin1(letra_);
        r.mensaje = QString::fromLatin1(previo);
        r.ok = ast::ValidaNumeroComprobante(QString::fromLatin1(tc), QString::fromLatin1(suc),
                                            QString::fromLatin1(numero), r.letra, r.mensaje,
                                            QString::fromLatin1(fecha));
        return r;
    }
};

// A book of FC, point of sale 1: letter A numbers 100 to 200 until 17/12/2026, letter X 1 to 50. A
// number outside every range is checked against the book current before (the book choice's).
TEST_F(Validacion, RangoLetraYVencimiento)
{
    // For letter A the counter is 150 and the upper limit 200, and the added column sets the lower
    // limit to 100. The counter plays no part in validating: 100 passes although it is below 150.
    // With ModificaNumeracion at 'NO' the limits bind, unlike the free book of the next test.
    libro("FC", 3, QStringLiteral("AX"),
          letra("A", 1, 150, 200) + columna("A_NRO_DESDE", "100") + columna("VenceA", "'2026-12-17'") +
              letra("X", 1, 10, 50) + columna("X_NRO_DESDE", "1") + columna("ModificaNumeracion", "'NO'"));
    // The message is compared whole, the text from before included, so any change of wording or
    // spacing in the function has to be made here too.
    const QString desde99 = QStringLiteral("previo\rEl Nomero de comprobante (99) no respeta el parametro "
                                           "NRO DESDE del comprobante (100) , Nro de "
                                           "Control: 3");
    const QString hasta201 = QStringLiteral("previo\rEl Nomero de comprobante (201) no respeta el parametro "
                                            "NRO HASTA del comprobante (200) , Nro de "
                                            "Control: 3");
    // There is no "previo" at the start, since the expiry text takes the place of the earlier
    // message instead of following it.
    const QString vencida = QStringLiteral("El rango de numeracion del comprobante FC Control nro: 3 se "
                                           "encuenta vencida...! Debe dar de alta un "
                                           "nuevo talonario para el comprobante FC");
    // letraFinal is separate from letra because the call may change the letter: "a" is accepted
    // and keeps its case, while an empty letter comes back as X. Both limits are inclusive, so 100
    // and 200 pass while 99 and 201 fail; the expiry day itself, 17/12/2026, still passes and the
    // 18th does not.
    struct Caso {
        const char *numero, *letra, *fecha;
        bool ok;
        QString letraFinal, mensaje;
    } casos[] = {
        {"00000150", "a", "", true, QStringLiteral("a"), QString()},
        {"100", "A", "", true, QStringLiteral("A"), QString()},
        {"200", "A", "", true, QStringLiteral("A"), QString()},
        {"99", "A", "", false, QStringLiteral("A"), desde99 + Cierre},
        {"201", "A", "", false, QStringLiteral("A"), hasta201 + Cierre},
        {"150", "A", "17/12/2026", true, QStringLiteral("A"), QString()},
        {"150", "A", "18/12/2026", false, QStringLiteral("A"), vencida + Cierre},
        // An empty letter uses the X columns and comes back X.
        {"50", "", "", true, QStringLiteral("X"), QString()},
        {"60", "", "", false, QStringLiteral("X"),
         QStringLiteral(
             "previo\rEl Nomero de comprobante (60) no respeta el parametro NRO HASTA del comprobante "
             "(50) , Nro de Control: 3") +
             Cierre},
        {"0", "A", "", false, QStringLiteral("A"), QStringLiteral("previo") + Cierre},
        {"abc", "A", "", false, QStringLiteral("A"), QStringLiteral("previo") + Cierre},
        {"150", "Z", "", false, QStringLiteral("Z"),
         QStringLiteral(" La letra Informada no es Valida, la misma debe ser A,B,C,E,R,X,M")},
        {"150", "A,B", "", false, QStringLiteral("A,B"),
         QStringLiteral(" La letra Informada no es Valida, la misma debe ser A,B,C,E,R,X,M")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.numero) + " " + c.letra + " " + c.fecha);
        // Set again for each row, so that no case depends on the book a previous call may have
        // left as current.
        ast::gTalonarioActual = 3;
        const Resultado r = validar("FC", "0001", c.numero, c.letra, c.fecha);
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.letra, c.letraFinal);
        EXPECT_EQ(r.mensaje, c.mensaje);
    }
    // Every refusal above is reported through the result and the message; the validation opens no
    // dialog.
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

// Covers the cases where the range check does not decide: a free book, external types, and a
// current book that the type lacks.
TEST_F(Validacion, LibroLibreExternosYSinLibroActual)
{
    // A free book takes any number, 0 and a text included.
    libro("RC", 1, QStringLiteral("X"), letra("X", 1, 0, 0) + columna("ModificaNumeracion", "'SI'"));
    // The book's upper limit is 0, yet 7 passes: ModificaNumeracion at 'SI' lifts the range check
    // altogether.
    ast::gTalonarioActual = 1;
    for (const char *numero : {"0", "abc", "7"}) {
        SCOPED_TRACE(numero);
        const Resultado r = validar("RC", "0001", numero, "X");
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.mensaje, QString());
    }

    // Both external types get identical books, so only the type code can account for the
    // difference: FCC is refused with the message left as it was, and FC is accepted with the
    // message emptied.
    libro("FCC", 1, QStringLiteral("R"), letra("R", 1, 1) + columna("EXTERNO", "'SI'"));
    libro("FC", 1, QStringLiteral("R"), letra("R", 1, 1) + columna("EXTERNO", "'SI'"));
    // Neither type has a book 5, so finding 5 afterwards shows that the global was left alone.
    ast::gTalonarioActual = 5;
    Resultado r = validar("FCC", "0001", "12", "R");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.mensaje, QStringLiteral("previo"));
    r = validar("FC", "0001", "12", "R");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.mensaje, QString());
    EXPECT_EQ(ast::gTalonarioActual, 5); // an external type picks no book

    // No book of the point of sale holds the number: the checks run against the current book, which
    // the type does not have.
    libro("ND", 1, QStringLiteral("A"), letra("A", 1, 10, 100));
    // 500 is above 100, the end of book 1, so that book is not picked, and ND has no book 9 to
    // check against. The answer is therefore the configuration message, not the one about NRO
    // HASTA.
    ast::gTalonarioActual = 9;
    r = validar("ND", "0001", "500", "A");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.mensaje, QStringLiteral("Debe configurar la numeracioN de Comprobantes"));
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

// Runs the recording of a used number under a fixed clock, so the modification time it stores can
// be compared exactly.
class RegistroNumero : public prueba::ConNumeracion {
protected:
    void SetUp() override
    {
        // The override replaces the base set-up, so it must be called here for the inherited
        // fixture to be ready.
        prueba::ConNumeracion::SetUp();
        Reloj::usarFalso(QDateTime(QDate(2026, 12, 17), QTime(9, 30)));
    }
    void TearDown() override
    {
        // The false clock is set through a static call and outlives the fixture object; left in
        // place, it would reach tests that run later in the same process.
        Reloj::usarReal();
        prueba::ConNumeracion::TearDown();
    }
    // script chooses between running the change now (false) and handing back its SQL in sqlScript
    // (true). With aviso null a missing book is announced in a dialog; with a target the text goes
    // there and no dialog opens.
    ast::Registro registrar(const char *tc, const char *suc, const char *numero, QString &letra_, bool script,
                            QString &sqlScript, bool control = false, const char *sistema = "VADOZA",
                            QString *aviso = nullptr)
    {
        return ast::ActualizaUltimoNumero(QString::fromLatin1(tc), QString::fromLatin1(sistema),
                                          QString::fromLatin1(suc), QString::fromLatin1(numero), letra_,
                                          script, sqlScript, control, false, aviso);
    }
    // Takes one entry of the first row, so the query should select a single column. A query
    // without rows gives a default Valor instead of stopping the test.
    Valor valor(const QString &consulta)
    {
        const auto f = filas(consulta);
        return f.isEmpty() ? Valor() : f.first().constBegin().value();
    }
    // The column and the type are written into the SQL text, so pass only literals of the tests.
    // For example, contador("X_ULTIMO_NRO", "CMV", 2) asks for X_ULTIMO_NRO where CODIGO = 'CMV'
    // AND TALONARIO = 2.
    Valor contador(const char *columna_, const char *tc = "FC", int talonario = 1)
    {
        return valor(QStringLiteral("SELECT %1 FROM V_TA_CPTE WHERE CODIGO = '%2' AND TALONARIO = %3")
                         .arg(QLatin1String(columna_), QLatin1String(tc))
                         .arg(talonario));
    }
};

TEST_F(RegistroNumero, ContadorNuloVacioYMayor)
{
    libro("FC", 1, QStringLiteral("AX"), letra("A", 1, 0, 1000) + letra("X", 1, 0, 1000));
    // In SQL a comparison with NULL is never true, so a plain "counter below 124" condition would
    // skip this row. The null counter needs its own case.
    ejecutar(*db, QStringLiteral("UPDATE V_TA_CPTE SET A_ULTIMO_NRO = NULL"));
    QString script;
    QString l = QStringLiteral("A");
    // Run now: a null counter takes the number, with the time of the change.
    EXPECT_EQ(registrar("FC", "0001", "124", l, false, script), ast::Registro::Hecho);
    EXPECT_EQ(contador("A_ULTIMO_NRO").CLng(), 124);
    EXPECT_EQ(contador("FechaHora_Modificacion").CDate(), QDateTime(QDate(2026, 12, 17), QTime(9, 30)));
    // A counter at or above the number stays.
    for (const char *numero : {"124", "90"}) {
        // 124 equals the counter and 90 is below it. Both still answer Hecho: an already
        // sufficient counter counts as recorded, not as NadaQueRegistrar.
        EXPECT_EQ(registrar("FC", "0001", numero, l, false, script), ast::Registro::Hecho);
        EXPECT_EQ(contador("A_ULTIMO_NRO").CLng(), 124);
    }
    // An empty letter is recorded under X and comes back X.
    QString vacia;
    EXPECT_EQ(registrar("FC", "0001", "7", vacia, false, script), ast::Registro::Hecho);
    EXPECT_EQ(vacia, QStringLiteral("X"));
    // Each letter has its own counter: 7 is recorded under X although A already stands at 124.
    EXPECT_EQ(contador("X_ULTIMO_NRO").CLng(), 7);
    EXPECT_TRUE(script.isEmpty());
    // Run now never writes a control row, whatever the caller asks.
    EXPECT_EQ(registrar("FC", "0001", "125", l, false, script, true, "Contable"), ast::Registro::Hecho);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM V_MV_CTROL_CPTE")), 0);
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(RegistroNumero, ScriptDelContadorYFilaDeControl)
{
    // The calls below leave control at false, yet a control row is expected: the book's SISTEMA of
    // 'Contable' is enough to ask for it.
    libro("FC", 1, QStringLiteral("A"), letra("A", 1, 100) + columna("SISTEMA", "'Contable'"));
    QString l = QStringLiteral("A");
    QString script;
    EXPECT_EQ(registrar("FC", "0001", "124", l, true, script), ast::Registro::Hecho);
    // The control row carries the number before the one recorded, padded to eight digits: 124 is
    // passed and '00000123' is written.
    const QString control = QStringLiteral("\r\n INSERT INTO V_MV_CTROL_CPTE (TC,SUCURSAL,NUMERO,LETRA) "
                                           "VALUES ('FC','0001','00000123','A')\r\n");
    EXPECT_EQ(script,
              QStringLiteral(" UPDATE V_TA_CPTE SET A_ULTIMO_NRO = 124 WHERE CODIGO = 'FC' AND TALONARIO=1") +
                  control);
    EXPECT_EQ(contador("A_ULTIMO_NRO").CLng(), 100); // nothing ran
    // Running the text proves that the engine accepts both statements as one script, beyond the
    // match of the strings.
    ejecutar(*db, script);
    EXPECT_EQ(contador("A_ULTIMO_NRO").CLng(), 124);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM V_MV_CTROL_CPTE WHERE NUMERO = '00000123'")),
              1);

    // The counter already there: at most the control row.
    script.clear();
    // The script was emptied first because the control row is added to what it holds; the earlier
    // text would otherwise still stand before it. With the counter at 124 no UPDATE is due, so the
    // row is all that remains.
    EXPECT_EQ(registrar("FC", "0001", "124", l, true, script), ast::Registro::Hecho);
    EXPECT_EQ(script, control);
}

TEST_F(RegistroNumero, TipoMapeadoOtraSucursalYTablaDeComprobantes)
{
    libro("FC", 1, QStringLiteral("B"), letra("B", 1, 10));
    // The setting sends the numbering of NC to the books of FC. Its blanks must be trimmed, or no
    // book would match; the expected UPDATE accordingly names 'FC'.
    ajuste("NUM_NC", " FC ");
    QString l = QStringLiteral("B");
    QString script;
    const QString nc = QStringLiteral("NC");
    EXPECT_EQ(ast::ActualizaUltimoNumero(nc, QStringLiteral("VADOZA"), QStringLiteral("0001"),
                                         QStringLiteral("31"), l, true, script, false, false),
              ast::Registro::Hecho);
    EXPECT_EQ(script,
              QStringLiteral(" UPDATE V_TA_CPTE SET B_ULTIMO_NRO = 31 WHERE CODIGO = 'FC' AND TALONARIO=1"));

    // A point of sale other than the book's records nothing.
    script = QStringLiteral("sin tocar");
    // Tried in both modes: the mark in script shows that nothing is written there, and the
    // counter, still 10, that nothing ran.
    EXPECT_EQ(registrar("FC", "0002", "40", l, true, script), ast::Registro::NadaQueRegistrar);
    EXPECT_EQ(registrar("FC", "0002", "40", l, false, script), ast::Registro::NadaQueRegistrar);
    EXPECT_EQ(script, QStringLiteral("sin tocar"));
    EXPECT_EQ(contador("B_ULTIMO_NRO").CLng(), 10);

    // A book found only in TA_COMPROBANTES gets its statement there, and is never lowered either.
    libro("CMV", 2, QStringLiteral("X"), letra("X", 1, 5, 20));
    ejecutar(*db, QStringLiteral("INSERT INTO TA_COMPROBANTES (CODIGO, SISTEMA, TALONARIO, X_SUC_DEFAULT, "
                                 "X_ULTIMO_NRO) VALUES ('CMV', 'STOCK', 1, 1, 50)"));
    // Book 1 of CMV exists only in TA_COMPROBANTES, as V_TA_CPTE holds just book 2. Making 1 the
    // current book is what leads the recording to the other table.
    ast::gTalonarioActual = 1;
    QString x = QStringLiteral("X");
    script.clear();
    EXPECT_EQ(registrar("CMV", "0001", "61", x, true, script, false, "STOCK"), ast::Registro::Hecho);
    EXPECT_EQ(script, QStringLiteral(" UPDATE TA_COMPROBANTES SET X_ULTIMO_NRO = 61 WHERE CODIGO = 'CMV' AND "
                                     "SISTEMA = 'STOCK' AND TALONARIO = 1"));
    // The 61 above was only scripted, so the stored counter is still 50: 30 leaves it there, and
    // 52 then raises it.
    EXPECT_EQ(registrar("CMV", "0001", "30", x, false, script, false, "STOCK"), ast::Registro::Hecho);
    EXPECT_EQ(valor(QStringLiteral("SELECT X_ULTIMO_NRO FROM TA_COMPROBANTES")).CLng(), 50);
    EXPECT_EQ(registrar("CMV", "0001", "52", x, false, script, false, "STOCK"), ast::Registro::Hecho);
    EXPECT_EQ(valor(QStringLiteral("SELECT X_ULTIMO_NRO FROM TA_COMPROBANTES")).CLng(), 52);
    // Book 2 shares the type and the letter but must keep its own counter.
    EXPECT_EQ(contador("X_ULTIMO_NRO", "CMV", 2).CLng(), 5);
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(RegistroNumero, FallasYNadaQueRegistrar)
{
    libro("FC", 1, QStringLiteral("A"), letra("A", 1, 100));
    QString script;
    // A letter or number that is not one reaches no statement.
    for (const char *l : {"A'; DELETE V_TA_CPTE --", "Z"}) {
        QString letra_ = QString::fromLatin1(l);
        // The letter forms part of a column name, as in A_ULTIMO_NRO, and SQL cannot bind a name
        // as a value. It therefore has to be checked before any statement is built.
        EXPECT_EQ(registrar("FC", "0001", "124", letra_, true, script), ast::Registro::Fallido) << l;
    }
    QString a = QStringLiteral("A");
    // These calls run at once instead of scripting, so a number wrongly accepted would show in the
    // counter checked next.
    for (const char *n : {"12a", "", "1 OR 1=1", "-5"})
        EXPECT_EQ(registrar("FC", "0001", n, a, false, script), ast::Registro::Fallido) << n;
    EXPECT_EQ(contador("A_ULTIMO_NRO").CLng(), 100);
    EXPECT_TRUE(script.isEmpty());

    // A type with no book at all: the message, or the caller's text.
    dialogos->responder(vbOK);
    EXPECT_EQ(registrar("PX", "0001", "5", a, true, script), ast::Registro::Fallido);
    ASSERT_EQ(dialogos->vistos().size(), 1);
    const QString texto =
        QStringLiteral("Error en grabacion del Comprobante, no se ha encontrado el comprobante configurado");
    EXPECT_EQ(dialogos->vistos()[0].texto, texto);
    EXPECT_EQ(dialogos->vistos()[0].titulo, QStringLiteral("ATENCION"));
    EXPECT_EQ(dialogos->vistos()[0].icono, vbCritical);
    QString aviso;
    // The count of dialogs stays at the one from the previous call, which shows that the text went
    // to aviso instead.
    EXPECT_EQ(registrar("PX", "0001", "5", a, true, script, false, "VADOZA", &aviso), ast::Registro::Fallido);
    EXPECT_EQ(aviso, texto);
    EXPECT_EQ(dialogos->vistos().size(), 1);

    // An external type whose books lack the current one: an empty script, nothing to record.
    libro("FCE", 4, QStringLiteral("A"), letra("A", 9, 1) + columna("EXTERNO", "'S'"));
    ast::gTalonarioActual = 2;
    script = QStringLiteral("algo");
    // The same result left the script untouched for a foreign point of sale, but here the script
    // is emptied. A caller cannot infer the state of its script from NadaQueRegistrar alone.
    EXPECT_EQ(registrar("FCE", "0001", "5", a, true, script), ast::Registro::NadaQueRegistrar);
    EXPECT_TRUE(script.isEmpty());
}

// The script with its values bound holds the statements of the text form, with a "?" for each value
// (its texts carry no literal, so the counter statement's text is the same for every number); run on
// the engine, it moves the counter and writes the control row.
TEST_F(RegistroNumero, GuionConLosValoresEnlazados)
{
    // Nothing is run until the last loop, so all rows of the table start from these counters: A at
    // 100, B at 10, and CMV's book 1 at 50.
    libro("FC", 1, QStringLiteral("AB"),
          letra("A", 1, 100) + letra("B", 1, 10) + columna("SISTEMA", "'Contable'"));
    ajuste("NUM_NC", " FC ");
    libro("CMV", 2, QStringLiteral("X"), letra("X", 1, 5, 20));
    ejecutar(*db, QStringLiteral("INSERT INTO TA_COMPROBANTES (CODIGO, SISTEMA, TALONARIO, X_SUC_DEFAULT, "
                                 "X_ULTIMO_NRO) VALUES ('CMV', 'STOCK', 1, 1, 50)"));
    libro("FCE", 4, QStringLiteral("A"), letra("A", 9, 1) + columna("EXTERNO", "'S'"));
    // The statements of a script with their values written in, as the text form writes them.
    auto escrito = [](const ADODB::Guion &guion) {
        QString texto;
        for (const ADODB::Sentencia &s : guion) {
            // i counts the "?" found and must end equal to the number of values. QList::value
            // gives a default when the index is past the end, so a missing value shows up as a
            // failed check, not a crash.
            qsizetype i = 0;
            for (const QChar c : s.texto) {
                if (c != u'?') {
                    texto += c;
                    continue;
                }
                const Valor &v = s.valores.value(i++);
                // Text values get SQL quotes and the rest go in bare, so 124 stays a number while
                // 'FC' is quoted.
                texto += v.esTexto() ? prueba::sql(v.texto()) : v.textoNoNulo();
            }
            EXPECT_EQ(i, s.valores.size()) << s.texto.toStdString();
        }
        return texto;
    };
    // sentencias is the size the bound script must have at the end, counting any entry it held
    // before the call that survives.
    struct Caso {
        const char *tc, *sistema, *numero, *letra;
        int talonario;
        bool control;
        ast::Registro resultado;
        qsizetype sentencias;
    } casos[] = {
        {"FC", "VADOZA", "124", "A", 1, false, ast::Registro::Hecho, 2},           // counter, control row
        {"FC", "VADOZA", "90", "A", 1, false, ast::Registro::Hecho, 2},            // the control row added
        {"NC", "VADOZA", "31", "B", 1, false, ast::Registro::Hecho, 2},            // the mapped type's book
        {"CMV", "STOCK", "61", "X", 1, true, ast::Registro::Hecho, 2},             // TA_COMPROBANTES
        {"FCE", "VADOZA", "5", "A", 2, false, ast::Registro::NadaQueRegistrar, 0}, // external: emptied
    };
    for (const Caso &c : casos) {
        const QString tc = QString::fromLatin1(c.tc), sistema = QString::fromLatin1(c.sistema);
        const QString numero = QString::fromLatin1(c.numero);
        // Each form gets its own copy of the letter, since the call may change it and the second
        // must not start from the first one's result.
        QString l1 = QString::fromLatin1(c.letra), l2 = l1, texto = QStringLiteral("previo");
        // Both scripts start with "previo" to show what happens to earlier content. A counter
        // statement replaces it, so 124 gives counter plus control row; 90 is below 100 and needs
        // none, so "previo" stays and the control row follows it. Both make two entries.
        ADODB::Guion guion{{QStringLiteral("previo"), {}}};
        ast::gTalonarioActual = std::int16_t(c.talonario);
        EXPECT_EQ(ast::ActualizaUltimoNumero(tc, sistema, QStringLiteral("0001"), numero, l1, true, texto,
                                             c.control, false),
                  c.resultado)
            << c.tc;
        // Set again so that the second form starts from the same current book as the first,
        // whatever the first call left there.
        ast::gTalonarioActual = std::int16_t(c.talonario);
        EXPECT_EQ(ast::ActualizaUltimoNumero(tc, sistema, QStringLiteral("0001"), numero, l2, guion,
                                             c.control, false),
                  c.resultado)
            << c.tc;
        EXPECT_EQ(guion.size(), c.sentencias) << c.tc;
        EXPECT_EQ(escrito(guion), texto) << c.tc;
        for (const ADODB::Sentencia &s : guion)
            EXPECT_FALSE(s.texto.contains(u'\'') ||
                         s.texto.contains(QRegularExpression(QStringLiteral("[0-9]"))))
                << s.texto.toStdString();
    }
    EXPECT_EQ(contador("A_ULTIMO_NRO").CLng(), 100); // nothing ran

    // One case for each table that holds counters: FC in V_TA_CPTE and CMV in TA_COMPROBANTES.
    for (const Caso &c : {casos[0], casos[3]}) {
        QString l = QString::fromLatin1(c.letra);
        ADODB::Guion guion;
        ast::gTalonarioActual = std::int16_t(c.talonario);
        // Opened before the script is built, so that reading the counter and running the
        // statements fall within the same transaction.
        ADODB::Transaccion tx(db->gCnn());
        ASSERT_EQ(ast::ActualizaUltimoNumero(QString::fromLatin1(c.tc), QString::fromLatin1(c.sistema),
                                             QStringLiteral("0001"), QString::fromLatin1(c.numero), l, guion,
                                             c.control, false),
                  ast::Registro::Hecho);
        long filas = 0;
        db->gCnn().Execute(guion, &filas);
        tx.commit();
        // The count adds up the whole script: one row updated for the counter and one inserted for
        // the control.
        EXPECT_EQ(filas, 2) << c.tc;
    }
    EXPECT_EQ(contador("A_ULTIMO_NRO").CLng(), 124);
    EXPECT_EQ(valor(QStringLiteral("SELECT X_ULTIMO_NRO FROM TA_COMPROBANTES")).CLng(), 61);
    // Again the number before the recorded one: 124 gives '00000123' and 61 gives '00000060'. CMV
    // gets its row because its case passes control as true.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM V_MV_CTROL_CPTE WHERE (TC = 'FC' AND NUMERO = "
                                    "'00000123' AND LETRA = 'A') OR (TC = 'CMV' AND NUMERO = '00000060' AND "
                                    "SUCURSAL = '0001' AND LETRA = 'X')")),
              2);
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

} // namespace
