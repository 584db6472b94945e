// The viewer window's attached files, status history, status frame and list sorting, on the engine
// of this run, with the desktop opener replaced by a recorder.
#include "visor_prueba.h"

#include "controls/fhocx.h"
#include "platform/ini.h"
#include "platform/tozijix2.h"
#include "util/listview_reporte.h"
#include "util/msgboxtemporal.h"
#include "viewer/acciones_visor.h"
#include "viewer/frmfcrmpendientes.h"
#include "viewer/ordenes_trabajo/cierre_ot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

using ::testing::ElementsAre;

QStringList g_abiertos;
bool g_abridorFalla = false;

bool abridorDePrueba(const QString &ruta, int)
{
    g_abiertos << ruta;
    return !g_abridorFalla;
}

void escribir(const QString &ruta, qint64 bytes = 10)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ruta.toStdString();
    f.write(QByteArray(bytes, 'x'));
}

class ArchivosVisor : public prueba::ConVisor {
protected:
    void SetUp() override
    {
        ConVisor::SetUp();
        g_abiertos.clear();
        g_abridorFalla = false;
        ToziJix2::fijarAbridorShell(&abridorDePrueba);
        Ini::fijarCarpetaPrograma(programa.path());
        m_fin = FrmFCRmPendientes::fijarFinDelPrograma([] {});
        usuario(QStringLiteral("ANA"), QString(), false, QStringLiteral("clave"));
        ModGlobal::gUsuarioLogeado = QStringLiteral("ANA");
        ModGlobal::gClaveUsuario = QStringLiteral("clave");
        form = std::make_unique<FrmFCRmPendientes>();
        form->Form_Load();
        // The upload folder holds the document folders.
        form->mCarpetaImagenesREC = subir.path() + u'/';
        doc = subir.filePath(QStringLiteral("000100000001X"));
        QDir(subir.path()).mkpath(QStringLiteral("000100000001X/fotos"));
        escribir(doc + QStringLiteral("/informe.docx"), 5000);
        escribir(doc + QStringLiteral("/Acta.pdf"));
        escribir(doc + QStringLiteral("/fotos/frente.jpg"));
    }
    void TearDown() override
    {
        form.reset();
        FrmFCRmPendientes::fijarFinDelPrograma(std::move(m_fin));
        Ini::fijarCarpetaPrograma({});
        ToziJix2::fijarAbridorShell(nullptr);
        ConVisor::TearDown();
    }

    QStringList archivos() const
    {
        QStringList r;
        for (int i = 0; i < form->lstArchivos->topLevelItemCount(); ++i)
            r << form->lstArchivos->topLevelItem(i)->text(0);
        return r;
    }
    // A double click on the row of the file list with that name.
    void dobleClic(const QString &nombre)
    {
        const auto items = form->lstArchivos->findItems(nombre, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << nombre.toStdString();
        form->lstArchivos->setCurrentItem(items[0]);
        emit form->lstArchivos->itemDoubleClicked(items[0], 0);
    }

    QTemporaryDir programa;
    QTemporaryDir subir;
    QString doc;
    std::unique_ptr<FrmFCRmPendientes> form;

private:
    FrmFCRmPendientes::FinDelPrograma m_fin;
};

TEST_F(ArchivosVisor, ListsTheDocumentFolderAndBrowsesIt)
{
    form->ListarArchivos(QStringLiteral("000100000001X"), QString());
    ASSERT_NE(form->listaArchivos(), nullptr);
    EXPECT_THAT(archivos(), ElementsAre(u"..", u"fotos", u"Acta.pdf", u"informe.docx"));
    QTreeWidgetItem *cabecera = form->lstArchivos->headerItem();
    EXPECT_EQ(form->lstArchivos->columnCount(), 5);
    EXPECT_EQ(cabecera->text(1), u"Tamaño");
    EXPECT_EQ(cabecera->text(4), u"Atributo");
    QTreeWidgetItem *fotos = form->lstArchivos->topLevelItem(1);
    EXPECT_EQ(fotos->text(1), u"");
    EXPECT_EQ(fotos->text(2), u"Carpeta de Archivos");
    EXPECT_EQ(form->lstArchivos->topLevelItem(3)->text(1), u"5 KB");
    EXPECT_FALSE(form->ImageList1[0].Icono(QStringLiteral("zpdf")).isNull());

    // Into a folder and back up.
    QStringList caminos;
    QObject::connect(form->listaArchivos(), &clsListFile::changePath,
                     [&](const QString &p) { caminos << p; });
    dobleClic(QStringLiteral("fotos"));
    EXPECT_THAT(archivos(), ElementsAre(u"..", u"frente.jpg"));
    dobleClic(QStringLiteral(".."));
    EXPECT_THAT(archivos(), ElementsAre(u"..", u"fotos", u"Acta.pdf", u"informe.docx"));
    // At the upload folder ".." goes no higher.
    dobleClic(QStringLiteral(".."));
    EXPECT_THAT(archivos(), ElementsAre(u"..", u"000100000001X"));
    dobleClic(QStringLiteral(".."));
    EXPECT_THAT(archivos(), ElementsAre(u"..", u"000100000001X"));
    EXPECT_EQ(caminos.size(), 3);
    EXPECT_EQ(QDir(caminos.last()).canonicalPath(), QDir(subir.path()).canonicalPath());
    EXPECT_TRUE(g_abiertos.isEmpty());
}

TEST_F(ArchivosVisor, FilesOpenThroughTheDesktopAndProgramsNever)
{
    escribir(doc + QStringLiteral("/arranque.cmd"));
    form->ListarArchivos(QStringLiteral("000100000001X"), QString());
    dobleClic(QStringLiteral("Acta.pdf"));
    EXPECT_THAT(g_abiertos, ElementsAre(QDir(doc).absoluteFilePath(QStringLiteral("Acta.pdf"))));

    // A command file is refused, not run.
    dialogos->responder(vbOK);
    dobleClic(QStringLiteral("arranque.cmd"));
    EXPECT_EQ(g_abiertos.size(), 1);
    EXPECT_EQ(dialogos->ultimo().texto, u"ERROR AL ABRIR EL ARCHIVOarranque.cmd");

    // A file the desktop cannot open.
    g_abridorFalla = true;
    dialogos->responder(vbOK);
    form->listaArchivos()->Ejecutar(QStringLiteral("informe.docx"));
    EXPECT_EQ(dialogos->ultimo().texto, u"ERROR AL ABRIR EL ARCHIVOinforme.docx");

    // A name that leaves the folder is refused too.
    g_abridorFalla = false;
    QTemporaryDir fuera;
    escribir(fuera.filePath(QStringLiteral("otro.pdf")));
    dialogos->responder(vbOK);
    form->listaArchivos()->Ejecutar(
        QStringLiteral("../../") +
        QDir(subir.path()).relativeFilePath(fuera.filePath(QStringLiteral("otro.pdf"))));
    EXPECT_EQ(g_abiertos.size(), 2);

    // A stored path appended after the folder's rows is not a folder entry.
    form->lstArchivos->addTopLevelItem(
        new QTreeWidgetItem(QStringList{QStringLiteral("/srv/docs/planilla.xlsx")}));
    dobleClic(QStringLiteral("/srv/docs/planilla.xlsx"));
    EXPECT_EQ(g_abiertos.size(), 2);
}

TEST_F(ArchivosVisor, NoUploadFolderOrAForeignIdentifierListsNothing)
{
    form->lstArchivos->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("antes")}));
    for (const char *id : {"../000100000001X", "000100000001X/..", "a\\b", ".."}) {
        form->ListarArchivos(QLatin1String(id), QString());
        EXPECT_EQ(form->listaArchivos(), nullptr) << id;
        EXPECT_THAT(archivos(), ElementsAre(u"antes")) << id;
    }
    form->mCarpetaImagenesREC = QStringLiteral("  ");
    EXPECT_TRUE(form->ListarArchivos(QStringLiteral("000100000001X"), QString()).esEmpty());
    EXPECT_EQ(form->listaArchivos(), nullptr);
    EXPECT_THAT(archivos(), ElementsAre(u"antes"));

    // A missing folder gives an empty list, without a word.
    form->mCarpetaImagenesREC = subir.path() + u'/';
    form->ListarArchivos(QStringLiteral("000100000009X"), QString());
    ASSERT_NE(form->listaArchivos(), nullptr);
    EXPECT_TRUE(archivos().isEmpty());
    // The next listing replaces the object, and the columns stay five.
    clsListFile *primera = form->listaArchivos();
    form->ListarArchivos(QStringLiteral("000100000001X"), QString());
    EXPECT_NE(form->listaArchivos(), primera);
    EXPECT_EQ(form->lstArchivos->columnCount(), 5);
}

TEST_F(ArchivosVisor, OpenFolderOpensOnlyTheWorkOrdersFolder)
{
    form->lblAbrirCarpeta_Click();
    EXPECT_TRUE(g_abiertos.isEmpty());
    form->txtidcpte->setText(QStringLiteral("../.."));
    form->lblAbrirCarpeta_Click();
    EXPECT_TRUE(g_abiertos.isEmpty());
    form->txtidcpte->setText(QStringLiteral("000100000001X"));
    form->lblAbrirCarpeta_Click();
    EXPECT_THAT(g_abiertos, ElementsAre(QDir(doc).absolutePath()));
    form->mCarpetaImagenesREC.clear();
    form->lblAbrirCarpeta_Click();
    EXPECT_EQ(g_abiertos.size(), 1);
}

TEST_F(ArchivosVisor, HistoryRowsAndTheStatusFrame)
{
    ejecutar(QStringLiteral("INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion, Tipo, Color) VALUES "
                            "('   1', 'INGRESADO', 'P', 255)"));
    ejecutar(QStringLiteral("INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion, Tipo, Color) VALUES "
                            "('   2', 'EN REPARACION', 'A', 16711680)"));
    ejecutar(QStringLiteral("INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion, Tipo, Color) VALUES "
                            "('   3', 'ENTREGADO', 'T', NULL)"));
    ejecutar(QStringLiteral(
        "INSERT INTO V_MV_STATUS (NROMOV, UNEGOCIO, TC, IDCOMPROBANTE, IDESTADO, FECHAHORA, OBSERVACIONES, "
        "USUARIO) "
        "VALUES (2, '   1', 'OT', '000100000001X', '   2', '08/04/24 10:15', 'Esperando placa', 'ADMIN')"));
    ejecutar(QStringLiteral(
        "INSERT INTO V_MV_STATUS (NROMOV, UNEGOCIO, TC, IDCOMPROBANTE, IDESTADO, FECHAHORA, OBSERVACIONES, "
        "USUARIO) "
        "VALUES (1, '   1', 'OT', '000100000001X', '   1', '07/03/24 08:45', 'INGRESADO', 'ADMIN')"));
    ejecutar(
        QStringLiteral("INSERT INTO V_MV_STATUS (NROMOV, UNEGOCIO, TC, IDCOMPROBANTE, IDESTADO, FECHAHORA, "
                       "OBSERVACIONES, USUARIO) "
                       "VALUES (3, '   1', 'OT', '000100000001X', '   3', '09/04/24 12:00', NULL, NULL)"));
    form->lstEstados->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("viejo")}));
    form->CargarHistorial(QStringLiteral("000100000001X"), QStringLiteral("OT"));
    ASSERT_EQ(form->lstEstados->topLevelItemCount(), 3);
    QTreeWidgetItem *primero = form->lstEstados->topLevelItem(0);
    EXPECT_EQ(primero->text(0), u"07/03/24 08:45");
    EXPECT_EQ(primero->text(1), u"   1   -   INGRESADO");
    EXPECT_EQ(primero->foreground(1).color(), QColor(255, 0, 0));
    EXPECT_EQ(form->lstEstados->topLevelItem(1)->foreground(1).color(), QColor(0, 0, 255));
    QTreeWidgetItem *ultimo = form->lstEstados->topLevelItem(2);
    EXPECT_EQ(ultimo->foreground(1).color(), QColor(255, 255, 255));
    EXPECT_EQ(ultimo->text(2), u"");
    EXPECT_EQ(ultimo->text(3), u"");

    // A click on a row shows it, for reading only.
    QTreeWidgetItem *segundo = form->lstEstados->topLevelItem(1);
    form->lstEstados->setCurrentItem(segundo);
    emit form->lstEstados->itemClicked(segundo, 0);
    EXPECT_FALSE(form->FrmEstados->isHidden());
    EXPECT_EQ(form->cboEstados->currentText(), u"   2   -   EN REPARACION");
    EXPECT_EQ(form->txtObv->toPlainText(), u"Esperando placa");
    EXPECT_EQ(form->lblUsuario->text(), u"ADMIN");
    EXPECT_FALSE(form->cboEstados->isEnabled());
    EXPECT_FALSE(form->txtObv->isEnabled());
    EXPECT_TRUE(form->cmdGrabar->isHidden());

    // "Agregar Estado" makes room for a new entry by the logged-in user.
    form->cmdInsertarEstado->setEnabled(true);
    form->cmdInsertarEstado->click();
    EXPECT_EQ(form->cboEstados->currentText(), u"");
    EXPECT_EQ(form->cboEstados->count(), 3);
    EXPECT_EQ(form->cboEstados->itemText(0), u"   1   -   INGRESADO");
    EXPECT_EQ(form->txtObv->toPlainText(), u"");
    EXPECT_EQ(form->lblUsuario->text(), u"ANA");
    EXPECT_TRUE(form->cboEstados->isEnabled());
    EXPECT_TRUE(form->txtObv->isEnabled());
    EXPECT_FALSE(form->cmdGrabar->isHidden());

    // A document without movements: an empty history.
    form->CargarHistorial(QStringLiteral("000100000002X"), QStringLiteral("OT"));
    EXPECT_EQ(form->lstEstados->topLevelItemCount(), 0);
}

// "&Grabar": the panel's movement and, for a finishing status on a work order, the closing's, then
// the notice and the reloaded history; an empty status records and tells nothing.
TEST_F(ArchivosVisor, GrabarRecordsClosesAndTells)
{
    ModGlobal::gUnidadNegocio = QStringLiteral("   1");
    ejecutar(QStringLiteral("INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion, Tipo) VALUES "
                            "('   1', 'INGRESADO', 'P'), ('   3', 'FINALIZADO', 'F')"));
    prueba::Documento ot;
    ot.tc = QStringLiteral("OT");
    alta(ot);
    auto anteriores = AccionesVisor::instalar(std::make_unique<AccionesVisor>());
    form->mTC = ot.tc;
    form->mIdComprobante = ot.id;
    form->mCuenta = ot.cuenta;
    form->cmdInsertarEstado->setEnabled(true);
    form->cmdInsertarEstado->click();
    QStringList avisos;
    const auto verAviso = [&avisos](QWidget *w) {
        auto *caja = static_cast<FrmMsgBox *>(w);
        avisos << caja->Titulo + u'|' + caja->Mensaje;
        return 1;
    };

    // Nothing chosen: nothing is recorded, and the operator is told so.
    dialogos->responder(vbOK);
    form->cmdGrabar->click();
    EXPECT_EQ(dialogos->ultimo().texto, Visor::MensajeSinEstado);
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_EQ(form->lstEstados->topLevelItemCount(), 0);

    form->cboEstados->setCurrentIndex(1);
    dialogos->alMostrar(verAviso);
    form->cmdGrabar->click();
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Aviso al Usuario|") + Visor::MensajeEstadoGrabado});
    ASSERT_EQ(form->lstEstados->topLevelItemCount(), 2);
    EXPECT_EQ(form->lstEstados->topLevelItem(0)->text(1), u"   3   -   FINALIZADO");
    EXPECT_EQ(form->lstEstados->topLevelItem(1)->text(1), u"   3   -   FINALIZADO");
    const auto cabecera = filas(QStringLiteral("SELECT FINALIZADA FROM V_MV_CPTE WHERE TC = 'OT'"));
    ASSERT_EQ(cabecera.size(), 1);
    EXPECT_TRUE(cabecera[0].value(QStringLiteral("FINALIZADA")).CBool());
    AccionesVisor::instalar(std::move(anteriores));
}

TEST_F(ArchivosVisor, AHeaderClickSortsTheListAndFlipsEachTime)
{
    prueba::Documento d;
    d.fecha = QStringLiteral("2024-03-04 10:00:00");
    alta(d);
    d.id = QStringLiteral("000100000002X");
    d.fecha = QStringLiteral("2024-01-20 10:00:00");
    alta(d);
    d.id = QStringLiteral("000100000003X");
    d.fecha = QStringLiteral("2024-02-11 10:00:00");
    alta(d);
    form->FhOcx1->Fh_Desde.clear();
    form->CmdRefresh->click();
    ASSERT_EQ(form->modeloLista->CantidadFilas(), 3);
    auto fechas = [this] {
        QStringList r;
        for (int i = 0; i < form->modeloLista->CantidadFilas(); ++i)
            r << form->modeloLista->texto(i, Visor::ColFecha).left(10);
        return r;
    };
    emit form->ListView1->header()->sectionClicked(Visor::ColFecha);
    EXPECT_THAT(fechas(), ElementsAre(u"04/03/2024", u"11/02/2024", u"20/01/2024"));
    EXPECT_EQ(form->ListView1->header()->sortIndicatorOrder(), Qt::DescendingOrder);
    emit form->ListView1->header()->sectionClicked(Visor::ColFecha);
    EXPECT_THAT(fechas(), ElementsAre(u"20/01/2024", u"11/02/2024", u"04/03/2024"));
    // A reload keeps the order of the last click: the next one sorts descending.
    form->CmdRefresh->click();
    emit form->ListView1->header()->sectionClicked(Visor::ColNroCpte);
    EXPECT_EQ(form->modeloLista->SortOrder, 1);
}

} // namespace
