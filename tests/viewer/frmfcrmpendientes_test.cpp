// The viewer window as the operator meets it, on the engine of this run: its start, the type options,
// the filter boxes and their lookups, the business units, the load from the window, the status area's
// layout, the actions handed on, and the closing of the program.
#include "db/sentencia_texto.h"
#include "visor_prueba.h"

#include "controls/busquedacodigo.h"
#include "controls/fhocx.h"
#include "lookup/formularios_consulta.h"
#include "lookup/geometria_twips.h"
#include "lookup/lib_clscons3.h"
#include "platform/ini.h"
#include "platform/reloj.h"
#include "startup/arranque.h"
#include "util/listview_reporte.h"
#include "viewer/acciones_visor.h"
#include "viewer/frmfcrmpendientes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using ::testing::ElementsAre;
using namespace GeometriaTwips;

// A list lookup form that records its query and answers with the value the test gives ("" cancels).
class ListaDePrueba : public FormularioConsultaLista {
public:
    ListaDePrueba(QString respuesta, QStringList &sqls) : m_respuesta(std::move(respuesta)), m_sqls(sqls) {}
    void DesmarcarTodos() override {}
    void MostrarModal() override
    {
        m_sqls << TextoSentencia({sql, Parametros}); // the values bound as the literals they stand for
        ValorDevuelto = m_respuesta;
    }

private:
    QString m_respuesta;
    QStringList &m_sqls;
};

// Records the actions the window hands on.
class AccionesDePrueba : public AccionesVisor {
public:
    explicit AccionesDePrueba(QStringList &vistas) : m_vistas(vistas) {}
    void CmdModificar_Click(FrmFCRmPendientes &) override { m_vistas << QStringLiteral("Modificar"); }
    void CmdRecepcion_Click(FrmFCRmPendientes &) override { m_vistas << QStringLiteral("Recepcion"); }
    void CmdExcel_Click(FrmFCRmPendientes &) override { m_vistas << QStringLiteral("Excel"); }
    void cmdBotones_Click(FrmFCRmPendientes &, int Index) override
    {
        m_vistas << QStringLiteral("Botones%1").arg(Index);
    }
    void ListView1_MouseDown(FrmFCRmPendientes &, int Button) override
    {
        m_vistas << QStringLiteral("MouseDown%1").arg(Button);
    }

private:
    QStringList &m_vistas;
};

class VentanaVisor : public prueba::ConVisor {
protected:
    void SetUp() override
    {
        ConVisor::SetUp();
        Ini::fijarCarpetaPrograma(programa.path());
        m_fin = FrmFCRmPendientes::fijarFinDelPrograma([this] { ++finales; });
        m_fabrica = VentanasConsulta::fijarFabricaLista([this]() -> std::unique_ptr<FormularioConsultaLista> {
            return std::make_unique<ListaDePrueba>(respuestaConsulta, consultas);
        });
        unidad(QStringLiteral("   1"), QStringLiteral("Casa Central"));
        unidad(QStringLiteral("   2"), QStringLiteral("Norte"));
        unidad(QStringLiteral("   3"), QStringLiteral("Sur"));
    }
    void TearDown() override
    {
        form.reset();
        VentanasConsulta::fijarFabricaLista(std::move(m_fabrica));
        FrmFCRmPendientes::fijarFinDelPrograma(std::move(m_fin));
        Ini::fijarCarpetaPrograma({});
        ConVisor::TearDown();
    }

    // The window loaded for a user of the system (central administrator or not, with the unit given).
    FrmFCRmPendientes &abrir(const QString &nombre = QStringLiteral("ANA"),
                             const QString &unidadUsuario = QStringLiteral("   2"), bool central = true)
    {
        usuario(nombre, unidadUsuario, central, QStringLiteral("clave"));
        ModGlobal::gUsuarioLogeado = nombre;
        ModGlobal::gClaveUsuario = QStringLiteral("clave");
        form = std::make_unique<FrmFCRmPendientes>();
        form->Form_Load();
        return *form;
    }
    QLineEdit *caja(const QString &dataField) const { return form->campo(dataField); }
    QStringList entradasUnidades() const
    {
        QStringList r;
        for (int i = 0; i < form->cboUnegocio->count(); ++i)
            r << form->cboUnegocio->itemText(i);
        return r;
    }
    // The access rows of the database, read on a connection of its own (the closing releases the
    // program's database object).
    QList<QHash<QString, Valor>> accesos()
    {
        ADODB::Connection cn;
        cn.Open(base->cadena());
        return prueba::filasDe(cn, QStringLiteral("SELECT * FROM Control_Acceso ORDER BY ID"));
    }

    QTemporaryDir programa;
    std::unique_ptr<FrmFCRmPendientes> form;
    int finales = 0;
    QString respuestaConsulta;
    QStringList consultas;

private:
    FrmFCRmPendientes::FinDelPrograma m_fin;
    VentanasConsulta::FabricaLista m_fabrica;
};

TEST_F(VentanaVisor, StartsWithAnEmptyListAndReadsNoDocument)
{
    ajuste(QStringLiteral("FOLDER_UPLOAD_IMGWS"), QStringLiteral("/srv/rec"));
    ajuste(QStringLiteral("RutaDocumentos"), QStringLiteral(" docs "));
    // Without the documents table any read of it would fail with a message.
    for (const char *vista : {"V_RemitosPendientes", "V_OT_Pendientes", "V_PR_PENDIENTES",
                              "VT_TAREASAFACTURAR", "VE_CPTES_IMPAGOS", "VE_CPTES_CREDITOS_PENDIENTES"})
        ejecutar(QStringLiteral("DROP VIEW %1").arg(QLatin1String(vista)));
    ejecutar(QStringLiteral("DROP TABLE V_MV_CPTE"));

    FrmFCRmPendientes &f = abrir();
    EXPECT_EQ(f.windowTitle(), u"Visor de Comprobantes");
    EXPECT_TRUE(f.OptTipo[0]->isChecked());
    EXPECT_FALSE(f.CmdGenerar->isHidden());
    EXPECT_EQ(f.txtfields[11]->text(), u"");
    EXPECT_EQ(f.modeloLista->CantidadColumnas(), 19);
    EXPECT_EQ(f.modeloLista->CantidadFilas(), 0);
    EXPECT_EQ(f.modeloDetalle->CantidadColumnas(), 10);
    EXPECT_TRUE(f.ListView1->isColumnHidden(Visor::ColComplemento));
    EXPECT_EQ(f.ListView1->columnWidth(Visor::ColRazonSocial), f.ListView1->anchoLetras(30));
    EXPECT_EQ(f.mCarpetaImagenesREC, u"/srv/rec/");
    EXPECT_EQ(f.mRutaDocumentos, u"docs");
    const auto ruta =
        filas(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'RUTADOCUMENTOS'"));
    ASSERT_EQ(ruta.size(), 1);
    EXPECT_EQ(ruta[0].value(QStringLiteral("VALOR")).textoNoNulo(), u" docs ");
    EXPECT_EQ(f.mRutaImgOTWeb, u" ");
    // The hidden date boxes hold today's date; the date-range control is empty.
    EXPECT_EQ(caja(QStringLiteral("Fecha"))->text(), Reloj::hoy().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(caja(QStringLiteral("Fecha_Hasta"))->text(), caja(QStringLiteral("Fecha"))->text());
    EXPECT_TRUE(caja(QStringLiteral("Fecha"))->isHidden());
    EXPECT_EQ(f.FhOcx1->Fh_Desde, u"");
    EXPECT_FALSE(f.cmdInsertarEstado->isEnabled());
    EXPECT_FALSE(f.frmBotones->isEnabled());
    EXPECT_TRUE(f.Lblinfo->isHidden());
    EXPECT_TRUE(f.BusquedaCodigo1->isHidden());
    EXPECT_TRUE(f.FrmEstados->isHidden());
    EXPECT_TRUE(f.cmdConsulta->isEnabled());
    EXPECT_EQ(f.LBLUNEG->text(), u"..");
    EXPECT_EQ(f.mCampoActual, 0);

    // "Todos" empties the type box and hides "Generar OT/PR"; "Recepcion" writes "REC" and shows it.
    f.OptTipo[4]->click();
    EXPECT_EQ(f.txtfields[11]->text(), u"");
    EXPECT_TRUE(f.CmdGenerar->isHidden());
    f.OptTipo[2]->click();
    EXPECT_EQ(f.txtfields[11]->text(), u"OT");
    f.OptTipo[0]->click();
    EXPECT_EQ(f.txtfields[11]->text(), u"REC");
    EXPECT_FALSE(f.CmdGenerar->isHidden());
}

TEST_F(VentanaVisor, F9ListsWithTheFiltersOfTheWindow)
{
    prueba::Documento rec;
    alta(rec);
    rec.tc = QStringLiteral("OT");
    rec.anulada = true;
    alta(rec);
    FrmFCRmPendientes &f = abrir();
    f.cmdInsertarEstado->setEnabled(true);
    f.CmdRefresh->click();
    ASSERT_EQ(f.modeloLista->CantidadFilas(), 1);
    EXPECT_EQ(f.modeloLista->texto(0, Visor::ColTC), u"REC");
    EXPECT_EQ(f.txtfields[11]->text(), u"REC");
    EXPECT_FALSE(f.cmdInsertarEstado->isEnabled());
    EXPECT_EQ(caja(QStringLiteral("Fecha"))->text(), u"01/01/1990");
    EXPECT_EQ(caja(QStringLiteral("Fecha_Hasta"))->text(), u"01/01/2050");

    f.OptTipo[4]->click();
    f.ChkAnulada->setChecked(true);
    f.CmdRefresh->click();
    ASSERT_EQ(f.modeloLista->CantidadFilas(), 1);
    EXPECT_EQ(f.modeloLista->texto(0, Visor::ColTC), u"OT");

    // A to-date that is not a date stops the load with its box's message; the list stays.
    f.FhOcx1->Fh_Hasta = QStringLiteral("31/02/2024");
    dialogos->responder(vbOK);
    f.CmdRefresh->click();
    EXPECT_EQ(dialogos->ultimo().texto, u"El Campo Fechahasta no es una Fecha Valida");
    EXPECT_EQ(dialogos->ultimo().titulo, u"Aviso al operador...");
    EXPECT_EQ(dialogos->ultimo().icono, vbInformation);
    EXPECT_EQ(f.modeloLista->CantidadFilas(), 1);
    EXPECT_TRUE(f.mErrorValidacion);

    // A double click on a row hands "Modificar" on; so do the action buttons.
    QStringList acciones;
    AccionesVisor::instalar(std::make_unique<AccionesDePrueba>(acciones));
    emit f.ListView1->doubleClicked(f.modeloLista->index(0, 0));
    f.CmdRecepcion->click();
    f.CmdExcel->click();
    f.frmBotones->setEnabled(true);
    f.cmdBotones[2]->click();
    emit f.ListView1->customContextMenuRequested(QPoint(1, 1)); // a right click on the list
    EXPECT_THAT(acciones, ElementsAre(u"Modificar", u"Recepcion", u"Excel", u"Botones2", u"MouseDown2"));
    // An action the installed object does not provide belongs to a subsystem not built yet.
    dialogos->responder(vbOK);
    f.CmdEmail->click();
    EXPECT_TRUE(dialogos->ultimo().texto.startsWith(u"Opcion no Implementada!"))
        << dialogos->ultimo().texto.toStdString();
    EXPECT_EQ(acciones.size(), 5);
    // With none installed the buttons do nothing.
    AccionesVisor::instalar(nullptr);
    f.CmdModificar->click();
    EXPECT_EQ(acciones.size(), 5);
}

TEST_F(VentanaVisor, FilterBoxesCheckConfirmAndLookUp)
{
    FrmFCRmPendientes &f = abrir();
    const int numero = f.indiceCampo(QStringLiteral("numero"));
    const int sucursal = f.indiceCampo(QStringLiteral("SUCURSAL"));
    struct Caso {
        int caja;
        const char *texto, *queda;
    };
    for (const Caso &c : {Caso{numero, "12", "00000012"}, Caso{sucursal, "7", "0007"},
                          Caso{numero, "12a", "12a"}, Caso{sucursal, "  ", "  "}}) {
        f.txtfields[size_t(c.caja)]->setText(QLatin1String(c.texto));
        int enter = 13;
        f.txtfields_KeyDown(c.caja, enter, 0);
        EXPECT_EQ(f.txtfields[size_t(c.caja)]->text(), QLatin1String(c.queda));
        EXPECT_FALSE(f.mErrorValidacion);
    }

    // The type box looks the document types up (the start-up leaves the saved query file in place).
    respuestaConsulta = QStringLiteral("RM ");
    f.txtfields_GotFocus(11);
    EXPECT_TRUE(f.cmdConsulta->isEnabled());
    f.CmdConsulta_Click();
    EXPECT_EQ(f.txtfields[11]->text(), u"RM");
    ASSERT_EQ(consultas.size(), 1);
    consultas.clear();

    // A customer picked from "Cliente desde" fills both boxes; from "Hasta" only that one.
    const int desde = f.indiceCampo(QStringLiteral("Cliente_Desde"));
    f.txtfields_GotFocus(desde);
    EXPECT_TRUE(f.cmdConsulta->isEnabled());
    respuestaConsulta = QStringLiteral("C002 ");
    f.cmdConsulta->click();
    EXPECT_EQ(caja(QStringLiteral("Cliente_Desde"))->text(), u"C002");
    EXPECT_EQ(caja(QStringLiteral("Cliente_Hasta"))->text(), u"C002");
    ASSERT_EQ(consultas.size(), 1);
    EXPECT_TRUE(consultas[0].contains(QStringLiteral("VT_CLIENTES"), Qt::CaseInsensitive));
    respuestaConsulta = QStringLiteral("C009");
    f.txtfields_MouseDown(f.indiceCampo(QStringLiteral("Cliente_Hasta")), 2);
    EXPECT_EQ(caja(QStringLiteral("Cliente_Desde"))->text(), u"C002");
    EXPECT_EQ(caja(QStringLiteral("Cliente_Hasta"))->text(), u"C009");

    // With "UsaConsultaLIKE" "si" the lookup searches the typed text.
    ajuste(QStringLiteral("UsaConsultaLIKE"), QStringLiteral("si"));
    caja(QStringLiteral("Cliente_Desde"))->setText(QStringLiteral("rayo"));
    f.txtfields_GotFocus(desde);
    f.CmdConsulta_Click();
    ASSERT_EQ(consultas.size(), 3);
    EXPECT_TRUE(consultas[2].contains(QStringLiteral("rayo"), Qt::CaseInsensitive))
        << consultas[2].toStdString();

    // A right click on "Nombre Cliente" makes it current and runs nothing; its focus disables the button.
    const int nombre = f.indiceCampo(QStringLiteral("Nombre"));
    f.txtfields_MouseDown(nombre, 2);
    f.txtfields_GotFocus(nombre);
    EXPECT_EQ(f.mCampoActual, nombre);
    EXPECT_EQ(consultas.size(), 3);
    EXPECT_FALSE(f.cmdConsulta->isEnabled());
    // F5 then puts the search box's text in the box and runs no lookup.
    f.BusquedaCodigo1->TextoIngresado = QStringLiteral("ferr");
    f.Form_KeyDown(116, 0);
    EXPECT_EQ(caja(QStringLiteral("Nombre"))->text(), u"ferr");
    EXPECT_EQ(consultas.size(), 3);

    // The code chosen in the search box goes, trimmed, into the current box, which is confirmed.
    f.txtfields_GotFocus(numero);
    f.BusquedaCodigo1->show();
    f.BusquedaCodigo1->Codigo = QStringLiteral(" 45 ");
    emit f.BusquedaCodigo1->CodigoElegido();
    EXPECT_EQ(f.txtfields[size_t(numero)]->text(), u"00000045");
    EXPECT_TRUE(f.BusquedaCodigo1->isHidden());

    // The hidden date box refuses a date that is not one.
    dialogos->responder(vbOK);
    caja(QStringLiteral("Fecha_Hasta"))->setText(QStringLiteral("31/02/2024"));
    f.CampoValida(f.indiceCampo(QStringLiteral("Fecha_Hasta")));
    EXPECT_TRUE(f.mErrorValidacion);
    EXPECT_EQ(dialogos->ultimo().texto, u"El Campo Fechahasta no es una Fecha Valida");
}

// F5 runs its lookup once, also when the dialogs it opened leave no widget with the focus as they
// close (the key then goes on up to the list's parents).
TEST_F(VentanaVisor, F5RunsItsLookupOnceWhateverTheFocusAfterIt)
{
    FrmFCRmPendientes &f = abrir();
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.ListView1->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    auto guion = std::make_unique<prueba::DialogosConAccion>();
    prueba::DialogosConAccion &conAccion = *guion;
    auto anterior = Dialogos::instalar(std::move(guion));
    // The date choice of the hidden date box is given up: its check tells the date is missing, and
    // that message leaves the focus nowhere, as a closing dialog may.
    conAccion.responderTexto(QString(), true);
    conAccion.responderTexto(QString(), true);
    conAccion.antesDeCaja(1, [] {
        if (QWidget *w = QApplication::focusWidget())
            w->clearFocus();
    });
    conAccion.responder(vbOK);
    conAccion.responder(vbOK);
    QTest::keyClick(f.ListView1, Qt::Key_F5);
    QApplication::processEvents();
    int fechas = 0;
    for (const DialogoVisto &d : conAccion.vistos())
        fechas += d.clase == DialogoVisto::Fecha ? 1 : 0;
    const int cajas = conAccion.cajas();
    conAccion.limpiar();
    Dialogos::instalar(std::move(anterior));
    EXPECT_EQ(fechas, 1);
    EXPECT_EQ(cajas, 1);
}

TEST_F(VentanaVisor, BusinessUnitsOfTheUser)
{
    FrmFCRmPendientes &f = abrir(QStringLiteral("ANA"), QStringLiteral("   2"), true);
    EXPECT_THAT(entradasUnidades(), ElementsAre(u"   2 Norte", u"   1 Casa Central", u"   3 Sur"));
    EXPECT_EQ(f.cboUnegocio->currentIndex(), 0);
    EXPECT_EQ(ModGlobal::gUnidadNegocio, u"   2");
    EXPECT_EQ(f.mUNegocio, u"   2");

    f.cboUnegocio->setCurrentIndex(2);
    EXPECT_EQ(ModGlobal::gUnidadNegocio, u"   3");
    EXPECT_EQ(f.LBLUNEG->text(), u"3");
    f.cboUnegocio->setCurrentIndex(0);
    EXPECT_EQ(ModGlobal::gUnidadNegocio, u"   2");
    EXPECT_EQ(f.LBLUNEG->text(), u"2");
}

TEST_F(VentanaVisor, AUserSeesOnlyTheOwnUnitOrNoneWhenItIsMissing)
{
    abrir(QStringLiteral("LUIS"), QStringLiteral("   3"), false);
    EXPECT_THAT(entradasUnidades(), ElementsAre(u"   3 Sur"));
    EXPECT_EQ(ModGlobal::gUnidadNegocio, u"   3");
    form.reset();

    abrir(QStringLiteral("PEPE"), QStringLiteral("   9"), false);
    EXPECT_TRUE(entradasUnidades().isEmpty());
    EXPECT_EQ(ModGlobal::gUnidadNegocio, u"");
    form.reset();

    // A central administrator whose unit is missing sees every unit, and the current unit stays empty.
    abrir(QStringLiteral("RITA"), QStringLiteral("   8"), true);
    EXPECT_THAT(entradasUnidades(), ElementsAre(u"   1 Casa Central", u"   2 Norte", u"   3 Sur"));
    EXPECT_EQ(ModGlobal::gUnidadNegocio, u"");
}

TEST_F(VentanaVisor, TheStatusAreaTakesItsPlaceBesideTheDetail)
{
    ejecutar(
        QStringLiteral("INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion) VALUES ('   1', 'INGRESADO')"));
    FrmFCRmPendientes &f = abrir();
    f.show();
    f.resize(1200, 700);
    const double ancho = Width(f.ListView2);
    const double alto = Height(f.ListView2);
    EXPECT_EQ(Left(f.lstArchivos), Left(f.ListView2) + ancho + 100);

    f.txtObv->setPlainText(QStringLiteral("a medio escribir"));
    f.ChkEstados->click();
    EXPECT_FALSE(f.FrmEstados->isHidden());
    EXPECT_FALSE(f.lstEstados->isHidden());
    EXPECT_DOUBLE_EQ(Height(f.ListView2), alto / 2);
    EXPECT_DOUBLE_EQ(Width(f.ListView2), ancho - Width(f.FrmEstados));
    EXPECT_DOUBLE_EQ(Left(f.FrmEstados), Width(f.ListView2));
    EXPECT_DOUBLE_EQ(Top(f.lstEstados), Top(f.ListView2) + Height(f.ListView2) + 200);
    EXPECT_EQ(f.txtObv->toPlainText(), u"");
    EXPECT_EQ(f.cboEstados->count(), 1);
    EXPECT_EQ(f.cboEstados->itemText(0), u"   1   -   INGRESADO");

    // Resizing with the area open keeps the file list beside the status frame.
    f.resize(1100, 650);
    EXPECT_DOUBLE_EQ(Left(f.lstArchivos), Left(f.ListView2) + Width(f.ListView2) + Width(f.FrmEstados) + 100);

    f.ChkEstados->click();
    f.resize(1200, 700);
    EXPECT_TRUE(f.FrmEstados->isHidden());
    EXPECT_TRUE(f.lstEstados->isHidden());
    EXPECT_DOUBLE_EQ(Width(f.ListView2), ancho);
    EXPECT_DOUBLE_EQ(Height(f.ListView2), alto);
}

TEST_F(VentanaVisor, SalirRecordsTheExitAndEndsTheProgramOnce)
{
    FrmFCRmPendientes &f = abrir();
    ASSERT_EQ(accesos().size(), 1);
    EXPECT_TRUE(accesos()[0].value(QStringLiteral("EGRESO")).esNull());

    // Esc with the code search list showing leaves it to the list.
    f.BusquedaCodigo1->show();
    f.Form_KeyDown(27, 0);
    EXPECT_EQ(finales, 0);
    f.BusquedaCodigo1->hide();

    f.CmdCancelar->click();
    EXPECT_EQ(finales, 1);
    EXPECT_FALSE(accesos()[0].value(QStringLiteral("EGRESO")).esNull());
    // Closing again runs nothing more.
    f.close();
    f.Form_KeyDown(27, 0);
    EXPECT_EQ(finales, 1);
}

TEST_F(VentanaVisor, ClosingWhileTheSearchListHasTheFocusRunsTheWholeClosing)
{
    FrmFCRmPendientes &f = abrir();
    f.BusquedaCodigo1->show();
    f.close();
    EXPECT_TRUE(f.BusquedaCodigo1->isHidden());
    EXPECT_EQ(finales, 1);
    EXPECT_FALSE(accesos()[0].value(QStringLiteral("EGRESO")).esNull());
}

// A name is typed whole into a filter box: a letter without a key code of its own ("Ñ") and the
// punctuation keys reach the box, and none of them acts as Delete, Insert or an arrow.
TEST_F(VentanaVisor, FilterBoxesTakeEveryCharacterTyped)
{
    FrmFCRmPendientes &f = abrir();
    f.show();
    QLineEdit *nombre = caja(QStringLiteral("Nombre"));
    QTest::keyClicks(nombre, QStringLiteral("MUÑOZ (S.A.) 1/2-3"));
    EXPECT_EQ(nombre->text(), u"MUÑOZ (S.A.) 1/2-3");
}

TEST_F(VentanaVisor, EscWithTheSearchListHiddenCloses)
{
    FrmFCRmPendientes &f = abrir();
    f.show();
    QTest::keyClick(caja(QStringLiteral("Nombre")), Qt::Key_Escape);
    EXPECT_EQ(finales, 1);
}

} // namespace

namespace {

TEST_F(VentanaVisor, ClosingDuringALoadEndsTheLoadFirst)
{
    for (int i = 1; i <= 3; ++i) {
        prueba::Documento d;
        d.id = QStringLiteral("0001%1X").arg(i, 8, 10, QChar(u'0'));
        alta(d);
    }
    FrmFCRmPendientes &f = abrir();
    f.carga().intervaloAvisoMs = 0;
    // The operator closes the window while the first row is about to be added.
    aviso->alMostrar = [&] {
        if (aviso->llamadas == 3)
            f.close();
    };
    f.CmdRefresh->click();
    EXPECT_EQ(f.modeloLista->CantidadFilas(), 0);
    EXPECT_EQ(finales, 1);
    EXPECT_FALSE(accesos()[0].value(QStringLiteral("EGRESO")).esNull());
}

} // namespace
