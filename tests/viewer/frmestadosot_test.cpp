// The status history form on the engine of this run: the movements of every unit oldest first by
// their day-first date, a code missing from the catalogue, the trailing empty row; the refusals of
// "Guardar", the question of "Eliminar", a change and a deletion that touch only the listed
// document's movement and leave an action row; the code checked on Enter, not on every key.
#include "visor_prueba.h"

#include "document/grilla/grilla_flex.h"
#include "lookup/formularios_consulta.h"
#include "platform/ui/botones_vb.h"
#include "util/listview_reporte.h"
#include "viewer/frmfcrmpendientes.h"
#include "viewer/ordenes_trabajo/acciones_ordenes.h"
#include "viewer/ordenes_trabajo/frmestadosot.h"
#include "viewer/visor_filas.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// The two document codes differ in a single digit, so a filter that matched loosely or ignored the
// document would show up in the tests.
const QString OtEstados = QStringLiteral("000100000077X");
const QString OtOtra = QStringLiteral("000100000078X");

class EstadosOT : public prueba::ConVisor {
protected:
    void SetUp() override
    {
        // The base has to prepare the database before the rows below can be inserted.
        ConVisor::SetUp();
        // Codes are stored padded to four characters, while the form shows and accepts them
        // without blanks. Code 9 is left out on purpose, as a movement below uses it.
        ejecutar(
            QStringLiteral("INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion, Tipo) VALUES ('   1', "
                           "'INGRESADO', 'P'), ('   2', 'EN REPARACION', 'P'), ('  12', 'ESPERA', 'P')"));
        // The rows are not inserted in date order, and sorting the dates as text would also fail:
        // "01/03/24" would come before "15/01/24" and "28/02/24". Number 1 is repeated across
        // units and documents, so it does not identify a movement by itself.
        mov(1, QStringLiteral("   1"), OtEstados, QStringLiteral("   1"), QStringLiteral("28/02/24 10:00"));
        mov(1, QStringLiteral("   2"), OtEstados, QStringLiteral("   9"), QStringLiteral("01/03/24 09:00"));
        mov(2, QStringLiteral("   1"), OtEstados, QStringLiteral("   2"), QStringLiteral("15/01/24 08:00"));
        mov(1, QStringLiteral("   3"), OtOtra, QStringLiteral("   1"), QStringLiteral("02/01/24 08:00"));
        // The type and the document choose the rows to list, so both are set before Form_Load
        // reads them.
        f.pTC = QStringLiteral("OT");
        f.pIdComprobante = OtEstados;
        f.Form_Load();
    }
    void mov(int nromov, const QString &unidad, const QString &id, const QString &estado,
             const QString &fecha)
    {
        // The texts get their quotes from v(), so the placeholders have none. The number is put in
        // first and the four texts together in one call, so a % inside one of them is not taken
        // for another placeholder.
        ejecutar(QStringLiteral(
                     "INSERT INTO V_MV_STATUS (NROMOV, UNEGOCIO, TC, IDCOMPROBANTE, IDESTADO, FECHAHORA, "
                     "OBSERVACIONES) VALUES (%1, %2, 'OT', %3, %4, %5, 'nota')")
                     .arg(nromov)
                     .arg(v(unidad), v(id), v(estado), v(fecha)));
    }
    QStringList grilla() const
    {
        QStringList r;
        // Row 0 is the header. The four columns joined are movement number, status code,
        // description and date; the trailing empty row therefore reads "|||".
        for (int i = 1; i < f.MSFlexGrid1->Rows(); ++i)
            r << QStringList{f.MSFlexGrid1->TextMatrix(i, 0), f.MSFlexGrid1->TextMatrix(i, 1),
                             f.MSFlexGrid1->TextMatrix(i, 2), f.MSFlexGrid1->TextMatrix(i, 3)}
                     .join(u'|');
        return r;
    }
    // "unit/number/code/date/notes" of every movement, by unit and number.
    QStringList movimientos()
    {
        QStringList r;
        // Sorting by document first puts the other document's movement last. The unit is trimmed
        // but the status code is not, so the expected texts also check its padding.
        for (const auto &m : filas(QStringLiteral("SELECT UNEGOCIO, NROMOV, IDESTADO, FECHAHORA, "
                                                  "OBSERVACIONES, IDCOMPROBANTE FROM V_MV_STATUS "
                                                  "ORDER BY IDCOMPROBANTE, UNEGOCIO, NROMOV")))
            r << QStringList{m.value(QStringLiteral("UNEGOCIO")).textoNoNulo().trimmed(),
                             m.value(QStringLiteral("NROMOV")).textoNoNulo(),
                             m.value(QStringLiteral("IDESTADO")).textoNoNulo(),
                             m.value(QStringLiteral("FECHAHORA")).textoNoNulo(),
                             m.value(QStringLiteral("OBSERVACIONES")).textoNoNulo()}
                     .join(u'/');
        return r;
    }
    // Gives "type document action" for each action row. The query sets no order, so the rows come
    // as the engine returns them.
    QStringList acciones()
    {
        QStringList r;
        for (const auto &a :
             filas(QStringLiteral("SELECT TC, IdComprobante, Tipo_accion FROM V_MV_CPTEACCIONES")))
            r << a.value(QStringLiteral("TC")).textoNoNulo() + u' ' +
                     a.value(QStringLiteral("IDCOMPROBANTE")).textoNoNulo() + u' ' +
                     a.value(QStringLiteral("TIPO_ACCION")).textoNoNulo();
        return r;
    }
    void teclear(QLineEdit *caja, const QString &texto)
    {
        for (QChar c : texto) {
            // The event carries only the character, with key code 0, and is sent straight to the
            // box, so neither a visible window nor the focus is needed.
            QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(caja, &tecla);
        }
    }

    // Built with the fixture, before SetUp inserts anything; the movements are read when Form_Load
    // runs.
    frmEstadosOT f;
};

TEST_F(EstadosOT, ListsEveryUnitsMovementsOldestFirstWithAnEmptyLastRow)
{
    // The movement whose code 9 has no catalogue entry is still listed, with its description
    // empty, instead of being dropped from the history.
    EXPECT_EQ(grilla(), QStringList({QStringLiteral("2|2|EN REPARACION|15/01/24 08:00"),
                                     QStringLiteral("1|1|INGRESADO|28/02/24 10:00"),
                                     QStringLiteral("1|9||01/03/24 09:00"), QStringLiteral("|||")}));
    // There are three movements, so row 4 is the empty one. Neither this click nor the one on the
    // header may load an id, because the buttons act on the movement loaded in the boxes.
    f.MSFlexGrid1_Click(4); // the empty row
    f.MSFlexGrid1_Click(0); // the header
    EXPECT_TRUE(f.txtId->text().isEmpty());
    f.MSFlexGrid1_Click(2);
    EXPECT_EQ(f.txtId->text(), QStringLiteral("1"));
    // The stored code is '   1'; the box gets it without its blanks.
    EXPECT_EQ(f.txtEstado->text(), QStringLiteral("1"));
    EXPECT_EQ(f.txtDescripcion->text(), QStringLiteral("INGRESADO"));
    EXPECT_EQ(f.txtFecha->text(), QStringLiteral("28/02/24 10:00"));
}

TEST_F(EstadosOT, GuardarRefusesWhatCannotStand)
{
    const QStringList antes = movimientos();
    // The answer is queued before the click because the message is shown and answered inside the
    // call.
    dialogos->responder(vbOK);
    f.CmdGuardar_Click();
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("Debe seleccionar un estado"));
    // The first three cases have a good date and a bad code, the last three a good code and a bad
    // date, so each one can fail for only one reason. The code with quotes must be handled as
    // plain text that matches no entry.
    const struct {
        const char *codigo, *fecha, *mensaje;
    } casos[] = {{"", "01/03/24 10:00", "Debe ingresar un estado válido"},
                 {"77", "01/03/24 10:00", "Debe ingresar un estado válido"},
                 {"1' OR '1'='1", "01/03/24 10:00", "Debe ingresar un estado válido"},
                 {"2", "31/02/2025 10:00", "Debe ingresar una fecha válida"},
                 {"2", "", "Debe ingresar una fecha válida"},
                 {"2", "mañana", "Debe ingresar una fecha válida"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensaje);
        // Selecting the row again loads a valid movement, so that only the two boxes changed below
        // differ from it.
        f.MSFlexGrid1_Click(2);
        f.txtEstado->setText(QString::fromUtf8(c.codigo));
        f.txtFecha->setText(QString::fromUtf8(c.fecha));
        dialogos->responder(vbOK);
        f.CmdGuardar_Click();
        EXPECT_EQ(dialogos->ultimo().texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(dialogos->ultimo().titulo, QStringLiteral("Aviso"));
    }
    // Eliminar asks, and No keeps the movement.
    f.MSFlexGrid1_Click(2);
    dialogos->responder(vbNo);
    f.cmdEliminar_Click();
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral("¿Está seguro que desea eliminar el estado INGRESADO del "
                             "comprobante OT - 000100000077X?\r\nNo se podrá recuperar."));
    // The copy was taken before the first click, so this covers the refused saves as well as the
    // deletion answered with No.
    EXPECT_EQ(movimientos(), antes);
    EXPECT_TRUE(acciones().isEmpty());
}

TEST_F(EstadosOT, AChangeAndADeletionTouchOnlyTheListedMovement)
{
    f.MSFlexGrid1_Click(2); // unit 1, number 1 of this document; the other document has a number 1 too
    // Setting the text does not run the check made on Enter, so the description is filled in by
    // hand; it goes into the question and into the saved notes.
    f.txtEstado->setText(QStringLiteral("12"));
    f.txtDescripcion->setText(QStringLiteral("ESPERA"));
    // Day and month have one digit here; they are stored as "05/01/2025 08:30:00", just as the
    // code 12 is stored as '  12'.
    f.txtFecha->setText(QStringLiteral("5/1/2025 8:30"));
    dialogos->responder(vbYes);
    f.CmdGuardar_Click();
    EXPECT_EQ(dialogos->ultimo().texto,
              QStringLiteral(
                  "¿Está seguro que desea actualizar el estado ESPERA del comprobante OT - 000100000077X?"));
    // Only the first entry changes, its notes going from "nota" to "ESPERA". Unit 2's number 1 and
    // the other document's number 1 stay as they were, so the update must match unit and document
    // besides the number.
    EXPECT_EQ(movimientos(), QStringList({QStringLiteral("1/1/  12/05/01/2025 08:30:00/ESPERA"),
                                          QStringLiteral("1/2/   2/15/01/24 08:00/nota"),
                                          QStringLiteral("2/1/   9/01/03/24 09:00/nota"),
                                          QStringLiteral("3/1/   1/02/01/24 08:00/nota")}));
    EXPECT_TRUE(f.txtId->text().isEmpty()); // cleared and read again
    // Three movements and the empty row: the change updates a movement and adds none.
    EXPECT_EQ(grilla().size(), 4);

    f.MSFlexGrid1_Click(2); // unit 2's number 1 is now second: 01/03/24 comes before 05/01/2025
    EXPECT_EQ(f.txtEstado->text(), QStringLiteral("9"));
    dialogos->responder(vbYes);
    f.cmdEliminar_Click();
    // Unit 1 has a number 1 in the same document, so a deletion by document and number alone would
    // leave two movements, not three.
    EXPECT_EQ(movimientos().size(), 3);
    EXPECT_FALSE(movimientos().join(u' ').contains(QStringLiteral("01/03/24")));
    // The change leaves an M and the deletion a B, both for the listed document.
    EXPECT_EQ(acciones(),
              QStringList({QStringLiteral("OT 000100000077X M"), QStringLiteral("OT 000100000077X B")}));
}

TEST_F(EstadosOT, TheCodeIsCheckedOnEnterNotOnEachKey)
{
    // The first key alone gives "1", a catalogue code by itself, so a check on every key could act
    // on it before the 2 arrives.
    teclear(f.txtEstado, QStringLiteral("12"));
    EXPECT_EQ(f.txtEstado->text(), QStringLiteral("12"));
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f.txtEstado, &enter);
    EXPECT_EQ(f.txtDescripcion->text(), QStringLiteral("ESPERA"));
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    // Code 7 is not in the catalogue, so this time Enter needs an answer ready for its message.
    f.txtEstado->setText(QStringLiteral("7"));
    dialogos->responder(vbOK);
    QApplication::sendEvent(f.txtEstado, &enter);
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("El estado ingresado es incorrecto"));
}

// A lookup that answers the code with its blanks, as the catalogue stores it.
class ConsultaEstadoDePrueba : public FormularioConsultaLista {
public:
    void DesmarcarTodos() override {}
    // Returns at once with the padded code, without showing anything.
    void MostrarModal() override { ValorDevuelto = QStringLiteral("  12"); }
};

TEST_F(EstadosOT, F5PutsTheChosenCodeTrimmedWithItsDescription)
{
    // The earlier factory is put back right after the key is handled, before the checks, so later
    // tests do not get this lookup.
    auto anterior = VentanasConsulta::fijarFabricaLista([]() -> std::unique_ptr<FormularioConsultaLista> {
        return std::make_unique<ConsultaEstadoDePrueba>();
    });
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    // The key is sent to the form itself, not to the code box, so F5 has to work at form level.
    QApplication::sendEvent(&f, &f5);
    VentanasConsulta::fijarFabricaLista(std::move(anterior));
    // The lookup answered '  12'; the blanks are removed for the box, and the description is still
    // found.
    EXPECT_EQ(f.txtEstado->text(), QStringLiteral("12"));
    EXPECT_EQ(f.txtDescripcion->text(), QStringLiteral("ESPERA"));
}

TEST_F(EstadosOT, VerEstadosOpensTheFormOfTheSelectedRowOnly)
{
    FrmFCRmPendientes visor;
    // Sets up the columns, and must come before the row is built, because the row takes its number
    // of cells from the model.
    visor.Encolumnar();
    AccionesOrdenes a;
    a.cmdVerEstados_Click(visor); // no row: nothing opens
    ModeloListView::Fila fila(visor.modeloLista->CantidadColumnas());
    fila.celdas[size_t(Visor::ColTC)].texto = QStringLiteral("OT");
    fila.celdas[size_t(Visor::ColNroCpte)].texto = OtEstados;
    visor.modeloLista->AgregarFilas({std::move(fila)});
    // The handler works on the current row of the list; adding the row is not enough to open the
    // form.
    visor.ListView1->setCurrentIndex(visor.modeloLista->index(0, 0));
    QStringList vistas;
    // The form is read while it is being shown, so the keys and the rows it was given are recorded
    // at that moment.
    dialogos->alMostrar([&](QWidget *w) {
        auto *e = dynamic_cast<frmEstadosOT *>(w);
        if (e)
            vistas << e->pTC + u' ' + e->pIdComprobante + u' ' + QString::number(e->MSFlexGrid1->Rows());
        return 0;
    });
    a.cmdVerEstados_Click(visor);
    // Five rows are the header, the three movements of this document and the empty one. The single
    // entry also shows that the form opened just once.
    EXPECT_EQ(vistas, QStringList{QStringLiteral("OT 000100000077X 5")});
}

} // namespace
