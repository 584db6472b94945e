// The work-order task dialog: the lines of the recordset, the ticked ones as a condition on their
// id after "OK", "Marcar Todo", and nothing when closed.
#include "document/consulta/frmtareasot.h"

#include "db/db_dll.h"
#include "support/dialogos_prueba.h"
#include "support/esquema_prueba.h"

#include <gtest/gtest.h>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The condition starts with " and (" so that it can be added to an existing WHERE. Each id adds "
// id = n" and they are joined by " or ", hence the two blanks before the second id. No ids give an
// empty text, which restricts nothing when added to a query.
TEST(TareasOTElegidas, CondicionDeLasTildadas)
{
    EXPECT_EQ(FrmTareasOT::ArmaWhr({}), QString());
    EXPECT_EQ(FrmTareasOT::ArmaWhr({5}), QStringLiteral(" and ( id = 5) "));
    EXPECT_EQ(FrmTareasOT::ArmaWhr({5, 7}), QStringLiteral(" and ( id = 5 or  id = 7) "));
}

// elegir loads a new dialog from the stored tasks, lets a test act as the operator, and returns
// the condition left in Whr.
class DialogoTareasOT : public prueba::ConEsquema {
protected:
    void SetUp() override
    {
        prueba::ConEsquema::SetUp();
        ejecutar(*db, QStringLiteral(
                          "INSERT INTO V_MV_CPTETAREAS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDTAREA, "
                          "DESCRIPCION, Horas) VALUES ('OT', '000100000001X', 0, '  T1', 'Revision', 60), "
                          "('OT', '000100000001X', 0, '  T2', 'Pintura', 90), "
                          "('OT', '000100000001X', 0, '  T3', 'Armado', NULL)"));
        // The INSERT gives no ids, so they are read back, in the same order that elegir loads the
        // lines: row n of the list is ids[n].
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
        // Closed before the dialog is shown, so Cargar must already have taken all it needs from
        // the recordset.
        gDB_Dll().CierraRecordset(rs);
        DialogosDePrueba dialogos;
        dialogos->alMostrar([&](QWidget *w) {
            auto *f = qobject_cast<FrmTareasOT *>(w);
            EXPECT_NE(f, nullptr);
            // EXPECT_NE does not stop the function, so the pointer still has to be checked before
            // use.
            if (f)
                accion(*f);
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
    ASSERT_EQ(ids.size(), 3);
    EXPECT_EQ(elegir([](FrmTareasOT &f) {
                  ASSERT_EQ(f.Lista->rowCount(), 3);
                  EXPECT_EQ(f.Lista->item(1, 2)->text(), QStringLiteral("Pintura"));
                  // The third task has NULL hours, shown as an empty cell.
                  EXPECT_EQ(f.Lista->item(2, 3)->text(), QString());
                  f.Lista->item(0, 0)->setCheckState(Qt::Checked);
                  f.Lista->item(2, 0)->setCheckState(Qt::Checked);
                  f.CmdOK->click();
              }),
              QStringLiteral(" and ( id = %1 or  id = %2) ").arg(ids[0], ids[2]));
    // Each call makes its own dialog, so the ticks of the previous one do not carry over.
    EXPECT_EQ(elegir([](FrmTareasOT &f) {
                  f.CmdMarcarTodo->click();
                  f.CmdOK->click();
              }),
              QStringLiteral(" and ( id = %1 or  id = %2 or  id = %3) ").arg(ids[0], ids[1], ids[2]));
    // OK with nothing ticked gives the same empty text as closing.
    EXPECT_EQ(elegir([](FrmTareasOT &f) { f.CmdOK->click(); }), QString());
    // Ticks are discarded on closing: only OK turns them into a condition.
    EXPECT_EQ(elegir([](FrmTareasOT &f) {
                  f.CmdMarcarTodo->click();
                  f.CmdCerrar->click();
              }),
              QString());
}

} // namespace
