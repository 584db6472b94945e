#pragma once
// Fixture of the lookup windows' tests: the lookup fixture (database with the schema, settings of
// the test, temporary program folder, scripted dialogs) with the real list and tree windows
// installed, and helpers to run a window the way an operator does: shown, active, keys typed.

#include "consulta_prueba.h"
#include "lookup/lib_frmcons3.h"
#include "lookup/lib_frmcons3tree.h"
#include "lookup/ventanas_consulta.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace prueba {

class ConVentanas : public ConConsultas {
protected:
    void SetUp() override
    {
        ConConsultas::SetUp();
        m_listaGuionada = VentanasConsulta::fijarFabricaLista({});
        m_arbolAnterior = VentanasConsulta::fijarFabricaArbol({});
        instalarFormulariosConsulta();
    }
    void TearDown() override
    {
        VentanasConsulta::fijarFabricaArbol(std::move(m_arbolAnterior));
        VentanasConsulta::fijarFabricaLista(std::move(m_listaGuionada));
        ConConsultas::TearDown();
    }

    // Shows a window and makes it the active one, as the modal loop would.
    static void activar(QWidget *w)
    {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    // The next modal window runs this action (shown and active) instead of its loop.
    template <typename Forma> void alMostrarForma(std::function<void(Forma &)> accion)
    {
        dialogos->alMostrar([accion](QWidget *w) {
            auto *f = qobject_cast<Forma *>(w);
            EXPECT_NE(f, nullptr) << "otra ventana: " << w->metaObject()->className();
            if (!f)
                return 0;
            activar(f);
            accion(*f);
            return 0;
        });
    }

    // The texts of a list row, column by column.
    static QStringList textos(const QTreeWidgetItem *fila)
    {
        QStringList r;
        for (int i = 0; i < fila->columnCount(); ++i)
            r << fila->text(i);
        return r;
    }
    // The first texts of the list's rows, in the list's order.
    static QStringList primeras(const QTreeWidget *lista)
    {
        QStringList r;
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            r << lista->topLevelItem(i)->text(0);
        return r;
    }
    static QStringList captions(const QTreeWidget *lista)
    {
        QStringList r;
        for (int i = 0; i < lista->columnCount(); ++i)
            r << lista->headerItem()->text(i);
        return r;
    }

    // A list window with a query, loaded (not shown).
    std::unique_ptr<Lib_FrmCons3> listaCargada(const QString &sql)
    {
        auto f = std::make_unique<Lib_FrmCons3>();
        f->sql = sql;
        f->Form_Load();
        return f;
    }

private:
    VentanasConsulta::FabricaLista m_listaGuionada;
    VentanasConsulta::FabricaArbol m_arbolAnterior;
};

} // namespace prueba
