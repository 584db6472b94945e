// The romaneo station as the program's first window, on the demo company of the engine of the run:
// the waiting troops of today's sheet, a click that loads the ovine troop, "Cancelar", edit mode from
// the command line, a partial intake, and closing the station, which ends the program through its
// closing routine.
#include "db/db_dll.h"
#include "document/grilla/grilla_flex.h"
#include "document/grilla/grilla_flex_vista.h"
#include "recorrido/programa_prueba.h"
#include "recorrido/revision_pantalla.h"
#include "recorrido/servidor_propio.h"
#include "startup/barra_estado_ui.h"
#include "weighing/romaneo/estacion/frmconfirmatropa.h"
#include "weighing/romaneo/estacion/frmcorrige.h"
#include "weighing/romaneo/estacion/frmdientes.h"
#include "weighing/romaneo/estacion/frmfechahora.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

using namespace recorrido;

class RecorridoRomaneo : public ProgramaEnDemo {};

TEST_F(RecorridoRomaneo, CargaUnaTropaDeLaListaYAlCerrarTerminaElPrograma)
{
    auto *f = dynamic_cast<frmConfirmaTropa *>(&abrirRomaneo());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Romaneo"));
    EXPECT_EQ(f->lblTitulo->text(), QStringLiteral("CARGA DE ROMANEO"));
    // The status bar names the user and the cash desk of the start.
    EXPECT_FALSE(f->sbStatusBar->barra().Panels(QStringLiteral("USUARIO")).Text.trimmed().isEmpty());
    EXPECT_FALSE(f->sbStatusBar->barra().Panels(QStringLiteral("SERVER")).Text.trimmed().isEmpty());
    ASSERT_EQ(f->lstTropas->count(), 2);
    EXPECT_TRUE(f->lstTropas->item(1)->text().startsWith(QStringLiteral("102")));
    operador.ejecuta([&] {
        QTest::mouseClick(f->lstTropas->viewport(), Qt::LeftButton, {},
                          f->lstTropas->visualItemRect(f->lstTropas->item(1)).center());
    });
    EXPECT_EQ(f->txtfields[0]->text(), QStringLiteral("102"));
    EXPECT_EQ(f->lblPlanilla->text(), QStringLiteral("1"));
    EXPECT_EQ(f->LblCantidad->text(), QStringLiteral("15"));
    EXPECT_EQ(f->lblCarnicero->text(), QStringLiteral("CB1 / CARNICERIA LA PAMPA"));
    EXPECT_EQ(f->txtfields[3]->text(), QStringLiteral("CO"));
    EXPECT_FALSE(f->txtfields[3]->isEnabled());
    EXPECT_EQ(f->estacion.MSFlexGrid5.ColWidth(3), 0);
    EXPECT_EQ(f->OptCategoria[0]->text(), QStringLiteral("CO"));
    EXPECT_TRUE(f->OptCategoria[0]->isChecked());
    EXPECT_FALSE(f->FrmFaena->isEnabled());
    EXPECT_TRUE(f->Timer1->isActive());

    operador.ejecuta([&] { QTest::mouseClick(f->CmdInicializa, Qt::LeftButton); });
    EXPECT_EQ(f->LblCantidad->text(), QStringLiteral("0"));
    EXPECT_EQ(f->lblPlanilla->text(), QString());
    EXPECT_EQ(f->txtfields[0]->text(), QStringLiteral("102"));
    EXPECT_TRUE(f->FrmFaena->isEnabled());

    EXPECT_TRUE(valor(QStringLiteral("SELECT MAX(EGRESO) FROM CONTROL_ACCESO")).esNull());
    operador.ejecuta([&] { QTest::mouseClick(f->CmdCancelar, Qt::LeftButton); });
    EXPECT_FALSE(valor(QStringLiteral("SELECT MAX(EGRESO) FROM CONTROL_ACCESO")).esNull());
}

TEST_F(RecorridoRomaneo, UnaPesadaOvinaSeGrabaYPreparaLaSiguiente)
{
    auto *f = dynamic_cast<frmConfirmaTropa *>(&abrirRomaneo());
    ASSERT_NE(f, nullptr);
    operador.ejecuta([&] {
        QTest::mouseClick(f->lstTropas->viewport(), Qt::LeftButton, {},
                          f->lstTropas->visualItemRect(f->lstTropas->item(1)).center());
    });
    ASSERT_EQ(f->txtfields[0]->text(), QStringLiteral("102"));
    const QString secuencia = f->txtfields[1]->text();
    operador.ejecuta([&] {
        QTest::mouseClick(f->ChkImprimir, Qt::LeftButton); // no label: the demo folder has none
        f->txtfields[2]->setText(QStringLiteral("25,5"));
        QTest::mouseClick(f->CmdAgregar, Qt::LeftButton);
    });
    EXPECT_TRUE(operador.inesperadas().isEmpty());
    EXPECT_EQ(
        valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_TROPA_ROMANEO WHERE IDTROPA = 102 AND SECUENCIA = ") +
              secuencia)
            .CLng(),
        1);
    EXPECT_EQ(f->txtfields[1]->text(), QString::number(secuencia.toInt() + 1));
    EXPECT_EQ(f->txtfields[2]->text(), QString());
    EXPECT_TRUE(f->txtfields[2]->hasFocus() || !f->isActiveWindow());
}

// A bovine half graded from the keyboard alone: each value of «Datos Adicionales» typed and
// confirmed with Enter moves on to the next one, the last one to «Aceptar», and Enter there accepts;
// the head is stored with its grading.
TEST_F(RecorridoRomaneo, LosDatosAdicionalesSeAceptanConEnter)
{
    auto *f = dynamic_cast<frmConfirmaTropa *>(&abrirRomaneo());
    ASSERT_NE(f, nullptr);
    operador.ejecuta([&] {
        QTest::mouseClick(f->lstTropas->viewport(), Qt::LeftButton, {},
                          f->lstTropas->visualItemRect(f->lstTropas->item(0)).center());
    });
    ASSERT_EQ(f->txtfields[0]->text(), QStringLiteral("101"));
    const QString secuencia = f->txtfields[1]->text();
    QStringList focos;
    operador.espera(QStringLiteral("datos adicionales"), ventanaDe("FrmDientes"), [&](QWidget *w) {
        auto *d = dynamic_cast<FrmDientes *>(w);
        ASSERT_NE(d, nullptr);
        const char *const nombres[] = {"Dientes", "Conformacion", "Contusiones", "Terminacion"};
        for (const char *v : {"4", "B", "1", "2"}) {
            QWidget *caja = QApplication::focusWidget();
            QString nombre;
            for (int i = 0; i < 4; ++i)
                if (caja == d->txtFields[std::size_t(i)])
                    nombre = QString::fromLatin1(nombres[i]);
            focos << nombre;
            teclear(caja, QString::fromLatin1(v));
            QTest::keyClick(caja, Qt::Key_Return);
        }
        QWidget *boton = QApplication::focusWidget();
        focos << (qobject_cast<QPushButton *>(boton) ? qobject_cast<QPushButton *>(boton)->text()
                                                     : QString());
        QTest::keyClick(boton, Qt::Key_Return);
        if (d->isVisible())
            d->close(); // not accepted: nothing is stored
    });
    operador.ejecuta([&] {
        QTest::mouseClick(f->ChkImprimir, Qt::LeftButton); // no label: the demo folder has none
        f->txtfields[2]->setText(QStringLiteral("120"));
        QTest::mouseClick(f->CmdAgregar, Qt::LeftButton);
    });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(focos, (QStringList{QStringLiteral("Dientes"), QStringLiteral("Conformacion"),
                                  QStringLiteral("Contusiones"), QStringLiteral("Terminacion"),
                                  QStringLiteral("Aceptar")}));
    const QList<Fila> cabeza = filas(
        QStringLiteral("SELECT dientes, Conformacion, Contusiones, Terminacion FROM V_MV_TROPA_ROMANEO WHERE "
                       "IDTROPA = 101 AND SECUENCIA = ") +
        secuencia);
    ASSERT_EQ(cabeza.size(), 1);
    EXPECT_EQ(cabeza[0].value(QStringLiteral("DIENTES")).CLng(), 4);
    EXPECT_EQ(cabeza[0].value(QStringLiteral("CONFORMACION")).textoNoNulo().trimmed(), QStringLiteral("B"));
    EXPECT_EQ(cabeza[0].value(QStringLiteral("CONTUSIONES")).CLng(), 1);
    EXPECT_EQ(cabeza[0].value(QStringLiteral("TERMINACION")).CLng(), 2);
}

TEST_F(RecorridoRomaneo, UnIngresoParcialCierraLaTropaConSuRemanente)
{
    auto *f = dynamic_cast<frmConfirmaTropa *>(&abrirRomaneo());
    ASSERT_NE(f, nullptr);
    operador.ejecuta([&] {
        QTest::mouseClick(f->lstTropas->viewport(), Qt::LeftButton, {},
                          f->lstTropas->visualItemRect(f->lstTropas->item(1)).center());
    });
    ASSERT_EQ(f->cmdConfirmar->text(), QStringLiteral("Ingreso Parcial"));
    operador.espera(QStringLiteral("lo que se grabó"),
                    mensajeCon(QStringLiteral("Tropa 102: 2 medias ingresadas al stock con el ingreso IR ")),
                    pulsar(Qt::Key_Return));
    operador.ejecuta([&] {
        QTest::mouseClick(f->ChkImprimir, Qt::LeftButton);
        f->txtfields[2]->setText(QStringLiteral("25,5"));
        QTest::mouseClick(f->CmdAgregar, Qt::LeftButton);
        QTest::mouseClick(f->cmdConfirmar, Qt::LeftButton);
    });
    EXPECT_TRUE(operador.pendientes().isEmpty()) << operador.pendientes().join(u',').toStdString();
    EXPECT_TRUE(operador.inesperadas().isEmpty());
    EXPECT_TRUE(operador.mensajes().last().contains(QStringLiteral("remanente de 14 cabezas")))
        << operador.mensajes().last().toStdString();
    // The ovine head's two halves into troop stock, the troop closed with the 14 heads left.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_TROPA_STOCK WHERE idTropa = 102")).CLng(), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT Remanente FROM V_MV_TROPA WHERE IDTROPA = 102")).CLng(), 14);
    EXPECT_EQ(f->lstTropas->count(), 1);
    EXPECT_EQ(f->txtfields[0]->text(), QStringLiteral("102"));
    EXPECT_TRUE(f->cmdConfirmar->isEnabled());
}

TEST_F(RecorridoRomaneo, EnModoEdicionSeEscribeLaTropa)
{
    auto *f = dynamic_cast<frmConfirmaTropa *>(&abrirRomaneo(QStringLiteral("@ParametroAdicional=Edita;")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->lblTitulo->text(), QStringLiteral("EDICIÓN ROMANEO"));
    EXPECT_FALSE(f->lstTropas->isVisibleTo(f));
    EXPECT_TRUE(f->CmdModificarCat->isVisibleTo(f));
    EXPECT_EQ(f->cmdConfirmar->text(), QStringLiteral("Confirmar Modificacion"));
    // A typed troop without its sheet: the lookup lists that troop's rows, and the one chosen loads.
    QStringList filas;
    operador.espera(QStringLiteral("consulta"), ventanaDe("Lib_FrmCons3"), [&filas](QWidget *w) {
        if (auto *lista = w->findChild<QAbstractItemView *>(QStringLiteral("ListView1")))
            for (int r = 0; r < lista->model()->rowCount(); ++r)
                filas << lista->model()->index(r, 0).data().toString().trimmed();
        QTest::keyClick(w->focusWidget(), Qt::Key_Down);
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    });
    operador.ejecuta([&] {
        teclear(f->txtfields[0], QStringLiteral("101"));
        QTest::keyClick(f->txtfields[0], Qt::Key_Return);
    });
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(filas, QStringList{QStringLiteral("101")});
    EXPECT_EQ(f->lblPlanilla->text(), QStringLiteral("1"));
    EXPECT_TRUE(f->lblTitulo->text().startsWith(QStringLiteral("EDICIÓN ROMANEO - TROPA Nº 101")))
        << f->lblTitulo->text().toStdString();
    EXPECT_FALSE(f->Timer1->isActive() && f->estacion.vista.LblFinalizadaVisible);
}

TEST_F(RecorridoRomaneo, EnModoEdicionConfirmarGrabaYDejaLaEstacionVacia)
{
    auto *f = dynamic_cast<frmConfirmaTropa *>(&abrirRomaneo(QStringLiteral("@ParametroAdicional=Edita;")));
    ASSERT_NE(f, nullptr);
    operador.espera(QStringLiteral("consulta"), ventanaDe("Lib_FrmCons3"), [](QWidget *w) {
        QTest::keyClick(w->focusWidget(), Qt::Key_Down);
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    });
    operador.ejecuta([&] {
        teclear(f->txtfields[0], QStringLiteral("101"));
        QTest::keyClick(f->txtfields[0], Qt::Key_Return);
    });
    ASSERT_EQ(f->lblPlanilla->text(), QStringLiteral("1"));
    operador.espera(QStringLiteral("modificado"), mensajeCon(QStringLiteral("Modificado correctamente!")),
                    pulsar(Qt::Key_Return));
    operador.ejecuta([&] { QTest::mouseClick(f->cmdConfirmar, Qt::LeftButton); });
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(f->lblTitulo->text(), QStringLiteral("EDICIÓN ROMANEO"));
    EXPECT_EQ(f->lblPlanilla->text(), QString());
    EXPECT_TRUE(f->cmdConfirmar->isEnabled());
}

TEST_F(RecorridoRomaneo, EnModoEdicionSeCorrigenLaCategoriaYLaHoraDeFin)
{
    auto *f = dynamic_cast<frmConfirmaTropa *>(&abrirRomaneo(QStringLiteral("@ParametroAdicional=Edita;")));
    ASSERT_NE(f, nullptr);
    // Troop 101 with one head weighed and its romaneo finished at 17:45:30 of its DTE day.
    const QDate dte =
        valor(QStringLiteral("SELECT fechadte FROM V_MV_TROPA WHERE IDTROPA = 101")).CDate().date();
    ADODB::Connection &cn = gDB_Dll().gCnn();
    cn.Execute(
        QStringLiteral("INSERT INTO V_MV_TROPA_ROMANEO (IDPLANILLA, IDTROPA, ORDEN, SECUENCIA, KGD, KGI, "
                       "Categoria) VALUES (1, 101, 1, 1, 100, 99, 'NO')"),
        {});
    cn.Execute(QStringLiteral("UPDATE V_MV_TROPA SET fechahorafinromaneo = ? WHERE IDTROPA = 101"),
               {Valor(QDateTime(dte, QTime(17, 45, 30)))});
    operador.espera(QStringLiteral("consulta"), ventanaDe("Lib_FrmCons3"), [](QWidget *w) {
        QTest::keyClick(w->focusWidget(), Qt::Key_Down);
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    });
    operador.ejecuta([&] {
        teclear(f->txtfields[0], QStringLiteral("101"));
        QTest::keyClick(f->txtfields[0], Qt::Key_Return);
    });
    ASSERT_EQ(f->estacion.MSFlexGrid5.TextMatrix(1, 0), QStringLiteral("1"));
    ASSERT_TRUE(f->CmdModifcarFechaFinRomaneo->isEnabled());

    f->estacion.MSFlexGrid5.fijarCeldaActual(1, 2);
    operador.espera(QStringLiteral("corrige"), ventanaDe("FrmCorrige"), [](QWidget *w) {
        auto *d = static_cast<FrmCorrige *>(w);
        d->txtfields[3]->setText(QStringLiteral("vq"));
        d->CmdGrabar->click();
    });
    operador.ejecuta([&] { QTest::mouseClick(f->CmdModificarCat, Qt::LeftButton); });
    EXPECT_TRUE(f->estacion.MSFlexGrid5.TextMatrix(1, 1).startsWith(QStringLiteral("VQ - ")));

    operador.espera(QStringLiteral("fecha y hora"), ventanaDe("FrmFechaHora"), [](QWidget *w) {
        auto *d = static_cast<FrmFechaHora *>(w);
        d->txtFields[1]->setText(QStringLiteral("18:05"));
        d->CmdSearch->click();
    });
    operador.ejecuta([&] { QTest::mouseClick(f->CmdModifcarFechaFinRomaneo, Qt::LeftButton); });
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT fechahorafinromaneo FROM V_MV_TROPA WHERE IDTROPA = 101")).CDate(),
              QDateTime(dte, QTime(18, 5)));
    EXPECT_TRUE(f->LblFinalizada->text().contains(QStringLiteral("18:05")));
}

// Today's troops with heads already weighed: the ovine 102 with fourteen of its fifteen lambs, and
// the bovine 101 with all twenty steers and heifers on both sides.
class RecorridoRomaneoPesado : public RecorridoRomaneo {
protected:
    void llenarBase(ADODB::Connection &cn) override
    {
        RecorridoRomaneo::llenarBase(cn);
        const auto cabeza = [&cn](int tropa, int orden, int secuencia, const char *categoria, const char *kgi,
                                  const char *kgd) {
            cn.Execute(
                QStringLiteral("INSERT INTO V_MV_TROPA_ROMANEO (IDPLANILLA, IDTROPA, ORDEN, SECUENCIA, KGI, "
                               "KGD, Categoria, dientes, congelado) VALUES (1, ?, ?, ?, ?, ?, ?, 2, 0)"),
                {Valor(tropa), Valor(orden), Valor(secuencia), Valor(QString::fromLatin1(kgi).toDouble()),
                 Valor(QString::fromLatin1(kgd).toDouble()), Valor(QString::fromLatin1(categoria))});
        };
        for (int s = 1; s <= 20; ++s)
            cabeza(101, 1, s, s <= 12 ? "NO" : "VQ", "110.5", "112.25");
        for (int s = 21; s <= 34; ++s)
            cabeza(102, 2, s, "CO", "21.5", "0.0001");
    }
    frmConfirmaTropa *cargar(int item)
    {
        auto *f = dynamic_cast<frmConfirmaTropa *>(&abrirRomaneo());
        if (!f)
            return nullptr;
        operador.ejecuta([&] {
            QTest::mouseClick(f->lstTropas->viewport(), Qt::LeftButton, {},
                              f->lstTropas->visualItemRect(f->lstTropas->item(item)).center());
        });
        return f;
    }
};

// The last lamb weighed closes troop 102, which leaves the waiting list at once.
TEST_F(RecorridoRomaneoPesado, LaTropaCerradaSaleDeLaListaEnEspera)
{
    frmConfirmaTropa *f = cargar(1);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->txtfields[0]->text(), QStringLiteral("102"));
    ASSERT_EQ(f->lstTropas->count(), 2);
    operador.ejecuta([&] {
        QTest::mouseClick(f->ChkImprimir, Qt::LeftButton);
        f->txtfields[2]->setText(QStringLiteral("22,5"));
        QTest::mouseClick(f->CmdAgregar, Qt::LeftButton);
    });
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_FALSE(
        valor(QStringLiteral("SELECT fechahorafinromaneo FROM V_MV_TROPA WHERE IDTROPA = 102")).esNull());
    ASSERT_EQ(f->lstTropas->count(), 1);
    EXPECT_TRUE(f->lstTropas->item(0)->text().startsWith(QStringLiteral("101")));
}

// Troop 101 loaded at 1366x768: the grid scrolled to its end shows head 20 whole, every caption of
// the station fits, and each head shows the number its halves are read by at the packing station.
TEST_F(RecorridoRomaneoPesado, LaGrillaMuestraSuUltimaCabezaYElNumeroDePieza)
{
    frmConfirmaTropa *f = cargar(0);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->txtfields[0]->text(), QStringLiteral("101"));
    QStringList fallas;
    for (const QSize pantalla : PantallasRevisadas) {
        operador.ejecuta([&] { mostrarEnPantalla(f, pantalla); });
        fallas << revisarPantalla(
            f, QStringLiteral("romaneo %1x%2").arg(pantalla.width()).arg(pantalla.height()));
        QTableView *grilla = f->MSFlexGrid5;
        grilla->scrollToBottom();
        QApplication::processEvents();
        const GrillaFlex &g = f->estacion.MSFlexGrid5;
        int ultima = 0;
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 0) == QLatin1String("20"))
                ultima = r;
        ASSERT_GT(ultima, 0);
        EXPECT_EQ(
            g.TextMatrix(ultima, 6),
            valor(QStringLiteral("SELECT ID FROM V_MV_TROPA_ROMANEO WHERE IDTROPA = 101 AND SECUENCIA = 20"))
                .textoNoNulo()
                .trimmed());
        EXPECT_EQ(g.TextMatrix(0, 6), QStringLiteral("Pieza"));
        const QRect celda = grilla->visualRect(g.index(ultima, 0));
        EXPECT_TRUE(grilla->viewport()->rect().contains(celda))
            << pantalla.height() << ": " << celda.bottom() << " > " << grilla->viewport()->height();
    }
    EXPECT_TRUE(fallas.isEmpty()) << fallas.join(u'\n').toStdString();
}

// The romaneo station on a server restarted, or with its connection ended from the server's side,
// before each step (a server of the test's own): the troop read from the list and a weighing stored,
// once, as on a sound link.
class EnlaceRomaneo : public servidorPropio::TrasCadaCorte<RecorridoRomaneo> {
protected:
};

TEST_P(EnlaceRomaneo, LaTropaYLaPesadaTrasUnCorte)
{
    auto *f = dynamic_cast<frmConfirmaTropa *>(&abrirRomaneo());
    ASSERT_NE(f, nullptr);
    const long antes = valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_TROPA_ROMANEO")).CLng();
    cortar();
    operador.ejecuta([&] {
        QTest::mouseClick(f->lstTropas->viewport(), Qt::LeftButton, {},
                          f->lstTropas->visualItemRect(f->lstTropas->item(1)).center());
    });
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    ASSERT_EQ(f->txtfields[0]->text(), QStringLiteral("102"));
    EXPECT_EQ(f->LblCantidad->text(), QStringLiteral("15"));
    const QString secuencia = f->txtfields[1]->text();
    cortar();
    operador.ejecuta([&] {
        QTest::mouseClick(f->ChkImprimir, Qt::LeftButton);
        f->txtfields[2]->setText(QStringLiteral("25,5"));
        QTest::mouseClick(f->CmdAgregar, Qt::LeftButton);
    });
    EXPECT_TRUE(operador.inesperadas().isEmpty()) << operador.inesperadas().join(u'\n').toStdString();
    EXPECT_TRUE(operador.mensajes().isEmpty()) << operador.mensajes().join(u'|').toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_TROPA_ROMANEO")).CLng(), antes + 1);
    EXPECT_EQ(
        valor(QStringLiteral("SELECT COUNT(*) FROM V_MV_TROPA_ROMANEO WHERE IDTROPA = 102 AND SECUENCIA = ") +
              secuencia)
            .CLng(),
        1);
    EXPECT_EQ(f->txtfields[1]->text(), QString::number(secuencia.toInt() + 1));
    EXPECT_EQ(terminaciones, 0);
}

INSTANTIATE_TEST_SUITE_P(Enlace, EnlaceRomaneo, servidorPropio::LosCortes, servidorPropio::nombreCorte);

} // namespace
