// The task additional-data dialog: loading, the boxes' checks and lookups, handing the data back,
// the notes' toolbar and clipboard, and the spell check.
#include "support/diccionario_prueba.h"
#include "visor_prueba.h"

#include "lookup/formularios_consulta.h"
#include "util/rtf.h"
#include "viewer/ordenes_trabajo/frmdatosadictareas.h"

#include <gtest/gtest.h>
#include <optional>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFile>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>

namespace {

// The expected texts below come from this source: "Cambiar el filtro ya", a paragraph break, then
// "Centrado". The bold word takes positions 11 to 16, and \pard resets the paragraph before \qc
// centres the second one. Changing a word here shifts the offsets the tests use.
const QString kNotasConFormato = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Cambiar el "
                                                "{\\b filtro} ya\\par\\pard\\qc Centrado\\par}");

// A list lookup form that records its query and answers the code the test gives.
class ListaTecnicos : public FormularioConsultaLista {
public:
    // The query list is taken by reference because the lookup owns and destroys this form, while
    // the test reads the recorded queries afterwards.
    ListaTecnicos(QString respuesta, QStringList &sqls) : m_respuesta(std::move(respuesta)), m_sqls(sqls) {}
    void DesmarcarTodos() override {}
    void MostrarModal() override
    {
        // The caller has to fill sql before showing the form; it is recorded at that moment, and
        // ValorDevuelto is the only way the answer gets back.
        m_sqls << sql;
        ValorDevuelto = m_respuesta;
    }

private:
    QString m_respuesta;
    QStringList &m_sqls;
};

// Each test starts with a dialog whose members are filled but not yet loaded, so it can still
// replace a member before calling abrir(), which is when Form_Load reads them.
class DatosAdicTareas : public prueba::ConVisor {
protected:
    void SetUp() override
    {
        // The base comes first because it prepares the database that the inserts below need.
        ConVisor::SetUp();
        // The code is stored padded to four characters, so the tests must write '   7' with its
        // three blanks. The second row carries an apostrophe, doubled here for SQL, to exercise
        // the quoting in the technician queries.
        ejecutar(
            QStringLiteral("INSERT INTO V_TA_Tecnicos (IdTecnico, NOMBRE) VALUES ('   7', 'Juan Perez')"));
        ejecutar(QStringLiteral(
            "INSERT INTO V_TA_Tecnicos (IdTecnico, NOMBRE) VALUES ('O''Neil', 'Ana O''Neil')"));
        // The setter returns the factory it replaces, kept for TearDown. The lambda reads
        // respuestaConsulta when a lookup is opened, not now, so a test may choose the answer as
        // late as just before pressing F5.
        m_fabrica = VentanasConsulta::fijarFabricaLista([this]() -> std::unique_ptr<FormularioConsultaLista> {
            return std::make_unique<ListaTecnicos>(respuestaConsulta, consultas);
        });
        // The spell check tests work with other dictionary folders; the variable belongs to the
        // whole process, so its value is kept here and put back in TearDown.
        m_dicpath = qgetenv("DICPATH");
        f = std::make_unique<FrmDatosAdicTareas>();
        f->CodigoTarea = QStringLiteral("T1");
        f->Descripcion = QStringLiteral("Service");
        f->FechaEstInicio = QStringLiteral("10/03/2025");
        f->FechaEstFin = QStringLiteral("12/03/2025");
        f->IdTecnico = QStringLiteral("   7");
        f->DatosAdicionales = kNotasConFormato;
    }
    void TearDown() override
    {
        // The dialog goes first, while the lookup factory and what the base fixture prepared are
        // still in place.
        f.reset();
        qputenv("DICPATH", m_dicpath);
        VentanasConsulta::fijarFabricaLista(std::move(m_fabrica));
        ConVisor::TearDown();
    }
    // The dialog loaded and shown, so the focus moves between its boxes.
    void abrir()
    {
        // Loading precedes showing, and the pending events are then run so that the window is
        // really up before a test moves the focus or sends keys.
        f->Form_Load();
        f->show();
        QApplication::processEvents();
    }
    // Finds a box by its field name, so a table of cases can name the box it works on as plain
    // text.
    QLineEdit *caja(const char *campo) { return f->campo(QString::fromLatin1(campo)); }
    // Enter typed in a box.
    void enter(const char *campo, const QString &texto)
    {
        QLineEdit *c = caja(campo);
        // The focus is placed first because the tests judge a check by whether the focus stays in
        // this box or leaves it.
        c->setFocus();
        // setText replaces the whole content without any key event, so the Return that follows is
        // the only key the box receives.
        c->setText(texto);
        QTest::keyClick(c, Qt::Key_Return);
    }
    // The notes as they would go back.
    Rtf::Documento notas() const { return Rtf::Leer(NotasRtf::Fuente(*f->txtRtf->document())); }
    // Selects the characters [desde, hasta) of the notes.
    void seleccionar(int desde, int hasta)
    {
        // The first position drops the anchor and the second drags the cursor away from it. A
        // paragraph break counts as one position: in "uno dos\ntres" the break is 7 and "tres"
        // starts at 8.
        QTextCursor c(f->txtRtf->document());
        c.setPosition(desde);
        c.setPosition(hasta, QTextCursor::KeepAnchor);
        f->txtRtf->setTextCursor(c);
    }
    // A small dictionary in its own folder, named as the installed Spanish ones are.
    void diccionario(const QStringList &palabras)
    {
        // Held by the fixture so that the dictionary outlives this call and is still there when
        // the test presses the spell check button.
        m_diccionario.emplace(palabras);
        // A failed ASSERT only leaves this helper; the calling test goes on, with the failure
        // recorded.
        ASSERT_TRUE(m_diccionario->listo());
    }

    std::unique_ptr<FrmDatosAdicTareas> f;
    // What the next lookup answers; an empty text until a test sets it.
    QString respuestaConsulta;
    // One entry for each lookup shown, so its size also tells how many were opened.
    QStringList consultas;
    // Stays empty, to serve as a dictionary folder in which nothing can be found.
    QTemporaryDir m_carpeta;
    std::optional<prueba::DiccionarioDePrueba> m_diccionario;

private:
    // The factory that was in force before SetUp; it is moved back in TearDown, so it can be
    // restored only once.
    VentanasConsulta::FabricaLista m_fabrica;
    QByteArray m_dicpath;
};

TEST_F(DatosAdicTareas, CargaElTituloLasNotasConFormatoYLasCajas)
{
    abrir();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Datos Adicionales de Tareas"));
    EXPECT_EQ(f->lblTarea->text(), QStringLiteral("T1 - Service"));
    const QTextDocument *doc = f->txtRtf->document();
    EXPECT_EQ(doc->toPlainText(), QStringLiteral("Cambiar el filtro ya\nCentrado"));
    // The cursor is left at the end of the notes. characterCount() includes the closing paragraph
    // mark: 20 + 1 + 8 characters give 30, and the last valid position is 29.
    EXPECT_EQ(f->txtRtf->textCursor().position(), doc->characterCount() - 1);
    QTextCursor c(doc->begin());
    // charFormat() describes the character before the cursor, so position 13 reads the "i" at 12,
    // the second letter of the bold word, and position 3 below reads the "m" of "Cambiar".
    c.setPosition(13); // inside "filtro"
    EXPECT_GE(c.charFormat().fontWeight(), QFont::Bold);
    c.setPosition(3);
    EXPECT_LT(c.charFormat().fontWeight(), QFont::Bold);
    // The alignment is a set of flags that may hold a vertical part too, hence a bit test instead
    // of an equality.
    EXPECT_TRUE(doc->lastBlock().blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_EQ(caja("FechaEstInicio")->text(), QStringLiteral("10/03/2025"));
    EXPECT_EQ(caja("FechaEstFin")->text(), QStringLiteral("12/03/2025"));
    EXPECT_EQ(caja("IdTecnico")->text(), QStringLiteral("   7"));
    // Loading does not look up the name, even though the code '   7' exists in the table; the
    // label changes only when the box is checked.
    EXPECT_EQ(f->LblResponsable->text(), QStringLiteral("..."));
}

// An opener that knows the dialog only by name sets its members and priority boxes as properties,
// runs its load by name and reads the properties back once it is accepted.
TEST_F(DatosAdicTareas, LosMiembrosYLasPrioridadesSonPropiedades)
{
    // A dialog of its own, because the fixture's one already has its members assigned directly.
    FrmDatosAdicTareas d;
    // Through a plain QWidget pointer only the meta-object names are reachable. setProperty on an
    // undeclared name would just create a dynamic property, so the checks below look at the
    // dialog's real widgets.
    QWidget *w = &d;
    w->setProperty("CodigoTarea", QStringLiteral("T2"));
    w->setProperty("Descripcion", QStringLiteral("Limpieza"));
    w->setProperty("IdTecnico", QStringLiteral("   7"));
    w->setProperty("DatosAdicionales", QStringLiteral("Notas"));
    w->setProperty("chkPri_Baja", true);
    // Returns false if Form_Load cannot be invoked by name. The direct connection runs it before
    // the call returns, so its results can be checked at once.
    ASSERT_TRUE(QMetaObject::invokeMethod(w, "Form_Load", Qt::DirectConnection));
    EXPECT_EQ(d.lblTarea->text(), QStringLiteral("T2 - Limpieza"));
    EXPECT_EQ(d.campo(QStringLiteral("IdTecnico"))->text(), QStringLiteral("   7"));
    EXPECT_TRUE(d.chkPri_Baja->isChecked());
    EXPECT_FALSE(w->property("chkPri_Alta").toBool());
    d.campo(QStringLiteral("IdTecnico"))->setText(QStringLiteral("O'Neil"));
    d.chkPri_Alta->setChecked(true);
    d.CmdAceptar_Click();
    EXPECT_EQ(w->property("IdTecnico").toString(), QStringLiteral("O'Neil"));
    // Plain notes went in, but RTF comes back: accepting rewrites the member from the editor's
    // document.
    EXPECT_EQ(w->property("DatosAdicionales").toString(), NotasRtf::Fuente(*d.txtRtf->document()));
    EXPECT_TRUE(w->property("chkPri_Alta").toBool());
    // Baja is still set after Alta was checked, so the two priority boxes do not exclude each
    // other.
    EXPECT_TRUE(w->property("chkPri_Baja").toBool());
}

// Runs a table of entries through one open dialog and checks for each the error flag, the message,
// the technician's name and where the focus ends.
TEST_F(DatosAdicTareas, ValidaTecnicoYFechasAlPulsarEnter)
{
    struct CasoValida {
        const char *nombre;
        // When this is empty the start date has nothing to be compared with, which is why
        // 01/01/2000 passes. With 05/03/2025 the same day passes and 04/03/2025 is refused.
        const char *inicioComprobante;
        const char *campo;
        const char *inicio; // the start box before
        // Dates are read day first, so "1/13/2025" fails for its month 13, and 31/02/2025 fails
        // because the day does not exist.
        const char *texto;
        const char *mensaje; // nullptr: passes and the focus moves on
        const char *responsable;
    } casos[] = {
        {"técnico existente", "", "IdTecnico", "", "   7", nullptr, "Juan Perez"},
        {"técnico con apóstrofo", "", "IdTecnico", "", "O'Neil", nullptr, "Ana O'Neil"},
        {"técnico vaciado", "", "IdTecnico", "", "", nullptr, "..."},
        {"técnico inexistente", "", "IdTecnico", "", "99", "El Técnico informado no Existe!!!", "..."},
        {"fin anterior al inicio", "", "FechaEstFin", "10/03/2025", "09/03/2025",
         "La fecha estimada de fin no puede ser menor a la del inicio", "..."},
        {"fin el mismo día", "", "FechaEstFin", "10/03/2025", "10/03/2025", nullptr, "..."},
        {"día inexistente", "", "FechaEstFin", "10/03/2025", "31/02/2025",
         "La Fecha Ingresada no es válida!!!", "..."},
        {"fin vacío", "", "FechaEstFin", "", "", nullptr, "..."},
        {"inicio sin fecha del comprobante", "", "FechaEstInicio", "", "01/01/2000", nullptr, "..."},
        {"inicio el día del comprobante", "05/03/2025", "FechaEstInicio", "", "05/03/2025", nullptr, "..."},
        {"inicio anterior al comprobante", "05/03/2025", "FechaEstInicio", "", "04/03/2025",
         "La fecha estimada de Inicio no puede ser menor a la del movimiento", "..."},
        {"inicio inválido", "", "FechaEstInicio", "", "1/13/2025", "La Fecha Ingresada no es válida!!!",
         "..."},
    };
    abrir();
    // The dialog is shared by the cases, so whatever a case depends on is set again here.
    // FechaEstFin is not: it is empty from the "fin vacío" case on, and the start date cases run
    // that way.
    for (const CasoValida &c : casos) {
        SCOPED_TRACE(c.nombre);
        f->FechaInicioComprobante = QString::fromUtf8(c.inicioComprobante);
        caja("FechaEstInicio")->setText(QString::fromUtf8(c.inicio));
        // Without this a name found by an earlier case would still be showing when a later one
        // expects "...".
        f->LblResponsable->setText(QStringLiteral("..."));
        // A new script for each case, so that ultimo() can only be a message of this case.
        DialogosDePrueba guion;
        if (c.mensaje)
            guion->responder(vbOK);
        enter(c.campo, QString::fromUtf8(c.texto));
        // The flag must also go back to false when an entry passes after one that failed.
        EXPECT_EQ(f->lHayError, c.mensaje != nullptr);
        EXPECT_EQ(f->LblResponsable->text(), QString::fromUtf8(c.responsable));
        if (c.mensaje) {
            EXPECT_EQ(guion->ultimo().texto, QString::fromUtf8(c.mensaje));
            EXPECT_EQ(guion->ultimo().icono, vbCritical);
            EXPECT_EQ(guion->ultimo().titulo, QStringLiteral("Aviso al operador..."));
            // A refused entry keeps the focus in its box. focusWidget() gives the child that holds
            // the focus within the dialog, whether or not the window is the active one.
            EXPECT_EQ(f->focusWidget(), caja(c.campo));
        } else
            EXPECT_NE(f->focusWidget(), caja(c.campo));
    }
}

TEST_F(DatosAdicTareas, FinComparadoConUnInicioQueNoEsFechaVaAlTratamientoDeErrores)
{
    abrir();
    // With the start box empty, the end date is valid in itself but has no date to be compared
    // with, and the error dialog appears.
    caja("FechaEstInicio")->clear();
    {
        // Ignore: the box fails its rule with the rule's message.
        DialogosDePrueba guion;
        // Two answers are queued in the order the dialogs come: Ignore for the error, then OK for
        // the rule's own message.
        guion->responder(vbIgnore);
        guion->responder(vbOK);
        enter("FechaEstFin", QStringLiteral("12/03/2025"));
        EXPECT_TRUE(f->lHayError);
        EXPECT_EQ(guion->ultimo().texto,
                  QStringLiteral("La fecha estimada de fin no puede ser menor a la del inicio"));
    }
    {
        // Abort: the validation ends without marking the box.
        DialogosDePrueba guion;
        guion->responder(vbAbort);
        enter("FechaEstFin", QStringLiteral("12/03/2025"));
        // The flag was true after the block above, so this also shows that the new validation
        // cleared it before it was aborted.
        EXPECT_FALSE(f->lHayError);
        EXPECT_EQ(guion->vistos().size(), 1);
    }
}

TEST_F(DatosAdicTareas, F5AbreElCalendarioOLaConsultaYF2Acepta)
{
    abrir();
    {
        // The date picker's date fills the box and is checked as Enter checks it.
        DialogosDePrueba guion;
        // The picked date is earlier than the start, 10/03/2025, so a second answer is needed for
        // the message that follows the picker.
        guion->responderTexto(QStringLiteral("08/03/2025"));
        guion->responder(vbOK);
        caja("FechaEstFin")->setFocus();
        QTest::keyClick(caja("FechaEstFin"), Qt::Key_F5);
        ASSERT_FALSE(guion->vistos().isEmpty());
        EXPECT_EQ(guion->vistos().first().clase, DialogoVisto::Fecha);
        // The picker opens on the date already in the box.
        EXPECT_EQ(guion->vistos().first().porDefecto, QStringLiteral("12/03/2025"));
        EXPECT_EQ(caja("FechaEstFin")->text(), QStringLiteral("08/03/2025"));
        EXPECT_TRUE(f->lHayError);
        EXPECT_EQ(guion->ultimo().texto,
                  QStringLiteral("La fecha estimada de fin no puede ser menor a la del inicio"));
    }
    {
        DialogosDePrueba guion;
        // An empty answer with the flag set leaves the earlier date in place instead of blanking
        // the box. No message is scripted because no check is expected.
        guion->responderTexto(QString(), true);
        QTest::keyClick(caja("FechaEstFin"), Qt::Key_F5);
        EXPECT_EQ(caja("FechaEstFin")->text(), QStringLiteral("08/03/2025"));
    }
    // The technician box: the table lookup of its tag.
    respuestaConsulta = QStringLiteral("O'Neil");
    caja("IdTecnico")->setFocus();
    QTest::keyClick(caja("IdTecnico"), Qt::Key_F5);
    ASSERT_EQ(consultas.size(), 1);
    EXPECT_TRUE(consultas[0].contains(QLatin1String("v_ta_tecnicos"), Qt::CaseInsensitive))
        << consultas[0].toStdString();
    EXPECT_EQ(caja("IdTecnico")->text(), QStringLiteral("O'Neil"));
    EXPECT_EQ(f->LblResponsable->text(), QStringLiteral("Ana O'Neil"));
    // F2 hands the boxes back.
    caja("FechaEstFin")->setText(QStringLiteral("20/03/2025"));
    // The key goes to another box than the one just changed: F2 accepts the whole dialog, not the
    // box that has the focus.
    QTest::keyClick(caja("FechaEstInicio"), Qt::Key_F2);
    EXPECT_EQ(f->result(), int(QDialog::Accepted));
    EXPECT_EQ(f->IdTecnico, QStringLiteral("O'Neil"));
    EXPECT_EQ(f->FechaEstFin, QStringLiteral("20/03/2025"));
}

TEST_F(DatosAdicTareas, AceptarDevuelveLasCajasYLasNotasComoRtf)
{
    abrir();
    // A start box holding only blanks does not overwrite the caller's date, so 10/03/2025 is
    // expected back, whereas the emptied technician box does come back empty.
    caja("FechaEstInicio")->setText(QStringLiteral("  "));
    caja("FechaEstFin")->setText(QStringLiteral("31/02/2025")); // typed without Enter: not checked
    caja("IdTecnico")->clear();
    // Read before accepting, as the reference for what is handed back.
    const Rtf::Documento antes = notas();
    f->CmdAceptar->click();
    EXPECT_EQ(f->FechaEstInicio, QStringLiteral("10/03/2025"));
    EXPECT_EQ(f->FechaEstFin, QStringLiteral("31/02/2025"));
    EXPECT_EQ(f->IdTecnico, QString());
    EXPECT_TRUE(Rtf::EsRtf(f->DatosAdicionales));
    // Both sides are compared as parsed documents, so the test does not depend on how the RTF
    // source is written.
    EXPECT_EQ(Rtf::Leer(f->DatosAdicionales), antes);
    EXPECT_EQ(antes.texto(), QStringLiteral("Cambiar el filtro ya\nCentrado"));
    EXPECT_FALSE(f->isVisible());
}

TEST_F(DatosAdicTareas, LaCruzDeCierreDejaLosValoresDelLlamador)
{
    abrir();
    caja("FechaEstInicio")->setText(QStringLiteral("01/04/2025"));
    caja("IdTecnico")->setText(QStringLiteral("99"));
    f->txtRtf->setPlainText(QStringLiteral("otra cosa"));
    // Closing the window skips the copy from the boxes to the members, so the three edits above
    // must leave no trace in them.
    f->close();
    EXPECT_EQ(f->FechaEstInicio, QStringLiteral("10/03/2025"));
    EXPECT_EQ(f->IdTecnico, QStringLiteral("   7"));
    EXPECT_EQ(f->DatosAdicionales, kNotasConFormato);
}

// Each entry is checked twice: as shown after loading and as read back from the RTF that accepting
// produces.
TEST_F(DatosAdicTareas, NotasConCaracteresEspecialesYRtfDaniadoVuelvenEnteras)
{
    // In RTF, braces and backslashes are markup, so the plain text case holds only if the writer
    // escapes them. \'92 and \'e1 are character codes that must come out as ’ and á. The damaged
    // source leaves two groups open and still has to yield its text, without the font table's
    // "Arial;".
    struct CasoNotas {
        const char *nombre;
        const char *entrada;
        const char *texto;
    } casos[] = {
        {"texto llano", "L'Amour {llaves} \\barra\\ 'año' ñandú\nsegunda",
         "L'Amour {llaves} \\barra\\ 'año' ñandú\nsegunda"},
        {"rtf con escapes", "{\\rtf1 It\\'92s O'Neil \\{x\\} c:\\\\tmp \\'e1rbol\\par}",
         "It’s O'Neil {x} c:\\tmp árbol"},
        {"rtf dañado", "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\b Quedan {\\i estas", "Quedan estas"},
        {"vacías", "", ""},
    };
    for (const CasoNotas &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The dialog is loaded and accepted without being shown; neither step needs the window.
        FrmDatosAdicTareas d;
        d.DatosAdicionales = QString::fromUtf8(c.entrada);
        d.Form_Load();
        EXPECT_EQ(d.txtRtf->toPlainText(), QString::fromUtf8(c.texto));
        d.CmdAceptar_Click();
        EXPECT_EQ(Rtf::Leer(d.DatosAdicionales).texto(), QString::fromUtf8(c.texto));
    }
}

TEST_F(DatosAdicTareas, LaBarraDaFormatoALaSeleccion)
{
    // Replaces the formatted notes before loading. The offsets used below are: "uno" 0 to 2, "dos"
    // 4 to 6, "tres" 8 to 11, "cuatro" from 13.
    f->DatosAdicionales = QStringLiteral("uno dos\ntres\ncuatro");
    abrir();
    seleccionar(0, 3); // "uno"
    for (const char *clave : {"Bold", "Italic", "Underline"})
        f->botonBarra(QString::fromLatin1(clave))->trigger();
    Rtf::Documento d = notas();
    ASSERT_EQ(d.parrafos.size(), 3);
    // The formatted "uno" and the untouched " dos" must stay two runs; more would mean that the
    // three buttons had split the selection.
    ASSERT_EQ(d.parrafos[0].tramos.size(), 2);
    EXPECT_EQ(d.parrafos[0].tramos[0].texto, QStringLiteral("uno"));
    EXPECT_TRUE(d.parrafos[0].tramos[0].negrita);
    EXPECT_TRUE(d.parrafos[0].tramos[0].cursiva);
    EXPECT_TRUE(d.parrafos[0].tramos[0].subrayado);
    EXPECT_FALSE(d.parrafos[0].tramos[1].negrita);
    // Pressed again: off.
    f->botonBarra(QStringLiteral("Bold"))->trigger();
    // Only the bold goes. The run is still apart from " dos" because it keeps its italic, so index
    // 0 still means "uno".
    EXPECT_FALSE(notas().parrafos[0].tramos[0].negrita);
    EXPECT_TRUE(notas().parrafos[0].tramos[0].cursiva);

    // Paragraphs: the ones the selection touches.
    seleccionar(5, 10); // from "dos" into "tres"
    // The selection covers just "os", the break and "tr", yet both paragraphs change as a whole,
    // and the third, which it does not reach, stays as it was.
    f->botonBarra(QStringLiteral("Center"))->trigger();
    f->botonBarra(QStringLiteral("Bullets"))->trigger();
    d = notas();
    EXPECT_EQ(d.parrafos[0].alineacion, Rtf::Alineacion::Centro);
    EXPECT_EQ(d.parrafos[1].alineacion, Rtf::Alineacion::Centro);
    EXPECT_EQ(d.parrafos[2].alineacion, Rtf::Alineacion::Izquierda);
    EXPECT_TRUE(d.parrafos[0].vineta);
    EXPECT_TRUE(d.parrafos[1].vineta);
    EXPECT_FALSE(d.parrafos[2].vineta);
    // Bullets works as a switch, while the alignment buttons replace one another: pressing Right
    // takes the paragraphs out of Center.
    f->botonBarra(QStringLiteral("Bullets"))->trigger();
    f->botonBarra(QStringLiteral("Align Right"))->trigger();
    d = notas();
    EXPECT_FALSE(d.parrafos[0].vineta);
    EXPECT_FALSE(d.parrafos[1].vineta);
    EXPECT_EQ(d.parrafos[1].alineacion, Rtf::Alineacion::Derecha);
    f->botonBarra(QStringLiteral("Align Left"))->trigger();
    EXPECT_EQ(notas().parrafos[1].alineacion, Rtf::Alineacion::Izquierda);

    // Font and colour: the chooser's answer.
    seleccionar(9, 12); // "res" of "tres"
    {
        DialogosDePrueba guion;
        // The two handlers are used in the order they are queued, so the font one must come first,
        // as the Font button is pressed first.
        guion->alMostrar([](QWidget *w) {
            auto *fd = dynamic_cast<QFontDialog *>(w);
            // An ASSERT cannot be used in a lambda that returns a value, so the failure is
            // recorded and the pointer tested separately.
            EXPECT_NE(fd, nullptr);
            if (fd) {
                QFont fuente(QStringLiteral("DejaVu Serif"));
                fuente.setPointSizeF(14);
                fd->setCurrentFont(fuente);
            }
            return int(QDialog::Accepted);
        });
        guion->alMostrar([](QWidget *w) {
            auto *cd = dynamic_cast<QColorDialog *>(w);
            EXPECT_NE(cd, nullptr);
            if (cd)
                cd->setCurrentColor(QColor(0x12, 0x34, 0x56));
            return int(QDialog::Accepted);
        });
        f->botonBarra(QStringLiteral("Font"))->trigger();
        f->botonBarra(QStringLiteral("Font Color"))->trigger();
    }
    d = notas();
    // The last run of "tres", since the unselected "t" stays in a run of its own. It is a
    // reference into d, so d must not be assigned again while t is in use.
    const Rtf::Tramo &t = d.parrafos[1].tramos.last();
    EXPECT_EQ(t.texto, QStringLiteral("res"));
    EXPECT_EQ(t.fuente, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(t.tamano, 14);
    // Red is the highest byte: 0x12, 0x34 and 0x56 make 0x123456.
    EXPECT_EQ(t.color, 0x123456u);
    EXPECT_EQ(d.texto(), QStringLiteral("uno dos\ntres\ncuatro"));
}

TEST_F(DatosAdicTareas, CortarYCopiarComoRtfPegarComoTexto)
{
    f->DatosAdicionales = kNotasConFormato;
    abrir();
    seleccionar(11, 17); // "filtro", bold
    f->botonBarra(QStringLiteral("Copy"))->trigger();
    const QMimeData *datos = QApplication::clipboard()->mimeData();
    ASSERT_NE(datos, nullptr);
    ASSERT_TRUE(datos->hasFormat(QStringLiteral("text/rtf"))) << datos->formats().join(u' ').toStdString();
    // Latin-1 turns each byte into one character, which leaves the RTF source unchanged for the
    // reader.
    const Rtf::Documento copiado = Rtf::Leer(QString::fromLatin1(datos->data(QStringLiteral("text/rtf"))));
    EXPECT_EQ(copiado.texto(), QStringLiteral("filtro"));
    // value(0) gives a default element when the list is empty, so a bad copy fails the check
    // instead of reading out of range.
    EXPECT_TRUE(copiado.parrafos.value(0).tramos.value(0).negrita);
    // Pasted at the start: the text without its bold.
    seleccionar(0, 0);
    f->botonBarra(QStringLiteral("Paste"))->trigger();
    // The pasted word joins the run that follows it, which happens only if it took on the same
    // format; had it kept its bold it would be a separate run.
    EXPECT_EQ(notas().parrafos[0].tramos[0].texto, QStringLiteral("filtroCambiar el "));
    EXPECT_FALSE(notas().parrafos[0].tramos[0].negrita);
    seleccionar(0, 6);
    f->botonBarra(QStringLiteral("Cut"))->trigger();
    EXPECT_EQ(f->txtRtf->toPlainText(), QStringLiteral("Cambiar el filtro ya\nCentrado"));
    // Cut also leaves plain text on the clipboard, not only the RTF form.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("filtro"));
}

TEST_F(DatosAdicTareas, OrtografiaCambiaLaPalabraYConservaElFormato)
{
    // Every word of the notes is listed except "fitlro" and "xyz", so these are the only two the
    // check may stop at. The capitalised forms are given as well, for the words that begin a
    // paragraph.
    diccionario({QStringLiteral("cambiar"), QStringLiteral("el"), QStringLiteral("filtro"),
                 QStringLiteral("ya"), QStringLiteral("centrado"), QStringLiteral("Cambiar"),
                 QStringLiteral("Centrado")});
    f->DatosAdicionales = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Cambiar el {\\b "
                                         "fitlro} ya xyz\\par\\pard\\qc Centrado\\par}");
    abrir();
    DialogosDePrueba guion;
    QStringList palabras;
    guion->alMostrar([&](QWidget *w) {
        palabras << w->findChild<QLabel *>(QStringLiteral("lblPalabra"))->text();
        // The change box comes already filled with the suggestion, and answering 1 applies it.
        EXPECT_EQ(w->findChild<QLineEdit *>(QStringLiteral("txtCambiarA"))->text(), QStringLiteral("filtro"));
        return 1; // change
    });
    guion->alMostrar([&](QWidget *w) {
        palabras << w->findChild<QLabel *>(QStringLiteral("lblPalabra"))->text();
        return 2; // ignore
    });
    f->botonBarra(QStringLiteral("Spell Check"))->trigger();
    // The order shows that the check went on from the corrected word to the next unknown one.
    EXPECT_EQ(palabras, (QStringList{QStringLiteral("fitlro"), QStringLiteral("xyz")}));
    const Rtf::Documento d = notas();
    EXPECT_EQ(d.texto(), QStringLiteral("Cambiar el filtro ya xyz\nCentrado"));
    // "Cambiar el ", "filtro" and " ya xyz": the replacement must take over the bold of the word
    // it replaces, or the middle run would disappear.
    ASSERT_EQ(d.parrafos[0].tramos.size(), 3);
    EXPECT_EQ(d.parrafos[0].tramos[1].texto, QStringLiteral("filtro"));
    EXPECT_TRUE(d.parrafos[0].tramos[1].negrita);
    EXPECT_EQ(d.parrafos[1].alineacion, Rtf::Alineacion::Centro);
}

TEST_F(DatosAdicTareas, OrtografiaSinDiccionarioAvisaYNoTocaLasNotas)
{
    qputenv("DICPATH", QFile::encodeName(m_carpeta.path())); // a folder with no dictionary
    abrir();
    // Compared in full at the end, format included, to show that a check without a dictionary
    // changes nothing.
    const Rtf::Documento antes = notas();
    DialogosDePrueba guion;
    guion->responder(vbOK);
    f->botonBarra(QStringLiteral("Spell Check"))->trigger();
    EXPECT_TRUE(guion->ultimo().texto.contains(QLatin1String("diccionario")));
    EXPECT_EQ(notas(), antes);
}

} // namespace
