// The work-order task dialog: the lines of the recordset, the ticked ones as a condition on their
// id after "OK", "Marcar Todo", and nothing when closed.
#include "document/consulta/frmtareasot.h"

#include "db/db_dll.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

// ArmaWhr joins the ids with "or" inside one pair of brackets and starts with " and ", so the
// result can be appended to an existing WHERE. With no ids it gives an empty string, since empty
// brackets would not be valid SQL.
TEST(TareasOTElegidas, CondicionDeLasTildadas)
{
    EXPECT_EQ(FrmTareasOT::ArmaWhr({}), QString());
    EXPECT_EQ(FrmTareasOT::ArmaWhr({5}), QStringLiteral(" and ( id = 5) "));
    EXPECT_EQ(FrmTareasOT::ArmaWhr({5, 7}), QStringLiteral(" and ( id = 5 or  id = 7) "));
}

// Fixture with three task lines of one work order. The third has neither description nor time, to
// show how nulls are displayed.
class DialogoTareasOT : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO V_MV_CPTETAREAS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDTAREA, "
                          "DESCRIPCION, Horas) VALUES ('OT', '000100000001X', 0, '  T1', 'Revision', 60), "
                          "('OT', '000100000001X', 0, '  T2', 'Pintura', 90), "
                          "('OT', '000100000001X', 0, '  T3', NULL, NULL)"));
        // The ids are given by the database, so they are read back. They are in ID order, the same
        // as the query in elegir, so ids[r] belongs to row r of the dialog.
        for (const auto &f : filas(QStringLiteral("SELECT ID FROM V_MV_CPTETAREAS ORDER BY ID")))
            ids << f.value(QStringLiteral("ID")).textoNoNulo();
    }
    // The dialog on the task lines, shown with the operator's action.
    QString elegir(const std::function<void(FrmTareasOT &)> &accion)
    {
        ADODB::Recordset rs;
        QString sql = QStringLiteral("SELECT * FROM V_MV_CPTETAREAS WHERE TC = ? ORDER BY ID");
        gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(QStringLiteral("OT"))});
        FrmTareasOT d;
        d.Cargar(rs);
        // The recordset is closed before the dialog is shown, so Cargar must already have copied
        // all that the dialog displays.
        gDB_Dll().CierraRecordset(rs);
        DialogosDePrueba dialogos;
        dialogos->alMostrar([&](QWidget *w) {
            auto *f = qobject_cast<FrmTareasOT *>(w);
            EXPECT_NE(f, nullptr);
            if (f)
                accion(*f);
            // The same value is returned whatever the operator did. The outcome is read from Whr,
            // not from the modal result.
            return 1;
        });
        Dialogos::MostrarModal(&d);
        EXPECT_EQ(dialogos->ultimo().nombreFormulario, QStringLiteral("FrmTareasOT"));
        return d.Whr;
    }
    QStringList ids;
};

TEST_F(DialogoTareasOT, LasTildadasAlAceptar)
{
    // The checks below index ids[0] to ids[2], so a wrong count has to stop the test here.
    ASSERT_EQ(ids.size(), 3);
    // All three ticked at load, the work order above them: OK at once takes them all.
    EXPECT_EQ(elegir([this](FrmTareasOT &f) {
                  EXPECT_EQ(f.windowTitle(), QStringLiteral("Tareas OT"));
                  EXPECT_EQ(f.lblTitulo->text(), QStringLiteral("OT Nro: 000100000001X"));
                  // A failed ASSERT leaves only this lambda, so the missing rows are not touched
                  // and OK is not pressed.
                  ASSERT_EQ(f.Lvw->rowCount(), 3);
                  for (int r = 0; r < 3; ++r) {
                      EXPECT_EQ(f.Lvw->item(r, FrmTareasOT::ColTilde)->checkState(), Qt::Checked);
                      // The key of a row is the letter A followed by the record's id, for example
                      // "A5" for id 5.
                      EXPECT_EQ(f.Clave(r), QStringLiteral("A") + ids[r]);
                  }
                  // The id column is kept in the table but hidden from the operator.
                  EXPECT_TRUE(f.Lvw->isColumnHidden(FrmTareasOT::ColId));
                  EXPECT_EQ(f.Lvw->horizontalHeaderItem(FrmTareasOT::ColDescripcion)->text(),
                            QStringLiteral("Descripción"));
                  // The code is stored as "  T1" and shown without its padding.
                  EXPECT_EQ(f.Lvw->item(0, FrmTareasOT::ColIdTarea)->text(), QStringLiteral("T1"));
                  EXPECT_EQ(f.Lvw->item(1, FrmTareasOT::ColDescripcion)->text(), QStringLiteral("Pintura"));
                  EXPECT_EQ(f.Lvw->item(1, FrmTareasOT::ColTiempo)->text(), QStringLiteral("90"));
                  // A null time, description or total shows empty.
                  EXPECT_EQ(f.Lvw->item(2, FrmTareasOT::ColTiempo)->text(), QString());
                  EXPECT_EQ(f.Lvw->item(2, FrmTareasOT::ColDescripcion)->text(), QString());
                  EXPECT_EQ(f.Lvw->item(2, FrmTareasOT::ColImporte)->text(), QString());
                  f.cmdOK->click();
              }),
              QStringLiteral(" and ( id = %1 or  id = %2 or  id = %3) ").arg(ids[0], ids[1], ids[2]));
    // OK with nothing ticked gives an empty condition, the same as closing the dialog. A caller
    // that looks only at Whr cannot tell the two apart.
    EXPECT_EQ(elegir([](FrmTareasOT &f) {
                  f.cmdNada->click();
                  f.cmdOK->click();
              }),
              QString());
    EXPECT_EQ(elegir([](FrmTareasOT &f) {
                  f.cmdNada->click();
                  // Only the middle row is ticked again, so the condition must carry ids[1] and
                  // not simply the first id.
                  f.Lvw->item(1, FrmTareasOT::ColTilde)->setCheckState(Qt::Checked);
                  f.cmdOK->click();
              }),
              QStringLiteral(" and ( id = %1) ").arg(ids[1]));
    EXPECT_EQ(elegir([](FrmTareasOT &f) {
                  f.cmdNada->click();
                  // cmdTodo has to tick the rows that cmdNada has just cleared. The initial ticks
                  // alone would not prove that it works.
                  f.cmdTodo->click();
                  f.cmdOK->click();
              }),
              QStringLiteral(" and ( id = %1 or  id = %2 or  id = %3) ").arg(ids[0], ids[1], ids[2]));
    // Closed with its close box: nothing.
    EXPECT_EQ(elegir([](FrmTareasOT &f) { f.reject(); }), QString());
}

} // namespace
