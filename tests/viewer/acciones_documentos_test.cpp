// The viewer's file buttons and "Asociar documento/imagen" as the operator meets them, on the engine
// of this run, with the desktop opener replaced by a recorder and the dialogs scripted.
#include "visor_prueba.h"

#include "platform/ini.h"
#include "platform/reloj.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "support/fecha_servidor_prueba.h"
#include "util/listview_reporte.h"
#include "util/soporte.h"
#include "viewer/documentos_cpte.h"
#include "viewer/frmasociardocumentorec.h"
#include "viewer/frmfcrmpendientes.h"
#include "viewer/ordenes_trabajo/acciones_ordenes.h"
#include "viewer/visor_filas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

using ::testing::ElementsAre;

// The recorder is a global because the opener is a plain function, which cannot reach the
// fixture's members. Each set-up empties it.
QStringList g_abiertosDocs;

// Returning true reports a successful opening while nothing is launched.
bool abridorDocs(const QString &ruta, int)
{
    g_abiertosDocs << ruta;
    return true;
}

// ASSERT_TRUE needs a void function, and its failure leaves this helper without ending the test
// that called it.
void escribirAdjunto(const QString &ruta, const QByteArray &contenido = "x")
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ruta.toStdString();
    f.write(contenido);
}

// The fixture runs the real viewer form against temporary folders, a fixed server date, a fake
// clock and a recording opener. Set-up replaces these process-wide hooks before the form loads,
// and tear-down puts them back after the form is gone, so no test inherits another's folders or
// handlers.
class BotonesArchivos : public prueba::ConVisor {
protected:
    void SetUp() override
    {
        ConVisor::SetUp();
        g_abiertosDocs.clear();
        ToziJix2::fijarAbridorShell(&abridorDocs);
        ToziJix2::FijarCarpetaTrabajo(trabajo.path());
        Ini::fijarCarpetaPrograma(programa.path());
        // The server says 09:00 and the local clock 10:15 on the same day. The differing times let
        // a test tell which of the two a file name was built from.
        servidor = std::make_unique<prueba::FechaServidorDePrueba>(
            *base, QDateTime(QDate(2024, 3, 15), QTime(9, 0, 0)));
        ASSERT_EQ(servidor->error(), QString());
        Reloj::usarFalso(QDateTime(QDate(2024, 3, 15), QTime(10, 15, 0)));
        // The previous handler is returned here and kept for tear-down; the one in force meanwhile
        // does nothing.
        m_fin = FrmFCRmPendientes::fijarFinDelPrograma([] {});
        // The stored user and the two globals below must agree on name and password.
        usuario(QStringLiteral("ANA"), QString(), false, QStringLiteral("clave"));
        ModGlobal::gUsuarioLogeado = QStringLiteral("ANA");
        ModGlobal::gClaveUsuario = QStringLiteral("clave");
        form = std::make_unique<FrmFCRmPendientes>();
        form->Form_Load();
        // Set after Form_Load, so it replaces whatever folder the load chose. The trailing slash
        // belongs to the value.
        form->mCarpetaImagenesREC = subir.path() + u'/';
        // The installed actions are owned by AccionesVisor from here on; tear-down installs a null
        // pointer to release them.
        AccionesVisor::instalar(std::make_unique<AccionesOrdenes>());
    }
    void TearDown() override
    {
        AccionesVisor::instalar(nullptr);
        // The form goes first, while the clock, the folders and the database it works with are
        // still in place.
        form.reset();
        FrmFCRmPendientes::fijarFinDelPrograma(std::move(m_fin));
        Reloj::usarReal();
        // This object was built on the base connection, so it is released before the base class
        // tears down.
        servidor.reset();
        Ini::fijarCarpetaPrograma({});
        ToziJix2::FijarCarpetaTrabajo({});
        ToziJix2::fijarAbridorShell(nullptr);
        ConVisor::TearDown();
    }
    // One selected row of the list, as the detail pane leaves the window for it.
    void seleccionar(const QString &tc, const QString &id)
    {
        // The row gets as many cells as the model has columns, so indexing by the column constants
        // stays in range.
        ModeloListView::Fila f(form->modeloLista->CantidadColumnas());
        f.celdas[size_t(Visor::ColTC)].texto = tc;
        f.celdas[size_t(Visor::ColNroCpte)].texto = id;
        form->modeloLista->Limpiar();
        form->modeloLista->AgregarFilas({std::move(f)});
        // The index can be made current only once the row exists. The members set next repeat the
        // type and identifier that the buttons read from the window.
        form->ListView1->setCurrentIndex(form->modeloLista->index(0, 0));
        form->mTC = tc;
        form->mIdComprobante = id;
        form->txtidcpte->setText(id);
        form->lstArchivos->clear();
        form->frmBotones->setEnabled(true);
    }
    QStringList archivosListados() const
    {
        QStringList r;
        for (int i = 0; i < form->lstArchivos->topLevelItemCount(); ++i)
            r << form->lstArchivos->topLevelItem(i)->text(0);
        return r;
    }
    void elegirFila(const QString &texto)
    {
        // The match is exact, trailing blanks included, and must be unique, so a test cannot act
        // on the wrong row unnoticed.
        const auto items = form->lstArchivos->findItems(texto, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << texto.toStdString();
        form->lstArchivos->setCurrentItem(items[0]);
    }
    QStringList registrados()
    {
        // Each row becomes "type identifier path", in order of insertion. Type and identifier are
        // trimmed but the path is not, so a stray blank stored with the path would make a
        // comparison fail.
        QStringList r;
        for (const auto &f :
             filas(QStringLiteral("SELECT TC, IDCOMPROBANTE, DOCUMENTO FROM V_MV_CpteDoc ORDER BY ID")))
            r << f.value(QStringLiteral("TC")).textoNoNulo().trimmed() + u' ' +
                     f.value(QStringLiteral("IDCOMPROBANTE")).textoNoNulo().trimmed() + u' ' +
                     f.value(QStringLiteral("DOCUMENTO")).textoNoNulo();
        return r;
    }

    // Work folder for the filed copies, program folder, reception folders, and the operator's
    // source files, in that order. Keeping them apart shows where each file ended up, and each is
    // deleted with the fixture.
    QTemporaryDir trabajo;
    QTemporaryDir programa;
    QTemporaryDir subir;
    QTemporaryDir fuentes;
    std::unique_ptr<prueba::FechaServidorDePrueba> servidor;
    std::unique_ptr<FrmFCRmPendientes> form;

private:
    FrmFCRmPendientes::FinDelPrograma m_fin;
};

TEST_F(BotonesArchivos, AgregarFilesTheCopyAndListsItOnceStored)
{
    seleccionar(QStringLiteral("OT"), QStringLiteral("000100000001X"));
    const QString origen = fuentes.filePath(QStringLiteral("acta.pdf"));
    escribirAdjunto(origen);
    // The file dialog opens and is answered inside click(), so its answer must be waiting
    // beforehand.
    dialogos->responderArchivo(origen);
    form->cmdBotones[0]->click();
    EXPECT_EQ(dialogos->ultimo().titulo, u"Buscar Archivos");
    EXPECT_EQ(dialogos->ultimo().filtro, u"Todos los archivos|*.*");
    // Copies go into a folder per month under the work folder, here 2024-03.
    const QString copia =
        ToziJix2::CarpetaConBarra(trabajo.path()) + QStringLiteral("Documentos/2024-03/acta.pdf");
    EXPECT_TRUE(QFileInfo::exists(copia));
    // The original is renamed, not left as it was: acta.pdf gets the prefix PROCESADO_, the date
    // and the time. The 101500 is the local clock's 10:15:00, not the server's 09:00.
    EXPECT_TRUE(QFileInfo::exists(fuentes.filePath(QStringLiteral("PROCESADO_20240315_101500_acta.pdf"))));
    EXPECT_THAT(registrados(), ElementsAre(QStringLiteral("OT 000100000001X ") + copia));
    EXPECT_THAT(archivosListados(), ElementsAre(copia));

    // A cancelled dialog adds nothing.
    dialogos->responderArchivo(std::nullopt);
    form->cmdBotones[0]->click();
    EXPECT_EQ(registrados().size(), 1);

    // A failed insert shows the database's error; the list stays as the table.
    ejecutar(QStringLiteral("DROP TABLE V_MV_CpteDoc"));
    const QString otro = fuentes.filePath(QStringLiteral("o'brien.pdf"));
    escribirAdjunto(otro);
    dialogos->responderArchivo(otro);
    dialogos->responder(vbOK);
    form->cmdBotones[0]->click();
    EXPECT_EQ(dialogos->ultimo().icono, vbCritical);
    EXPECT_EQ(dialogos->ultimo().titulo, u"Aviso");
    // The second file is missing from the list because an entry is added only after its row is
    // stored.
    EXPECT_THAT(archivosListados(), ElementsAre(copia));
}

TEST_F(BotonesArchivos, AnIdentifierThatNamesNoFolderCopiesNothing)
{
    const QString origen = fuentes.filePath(QStringLiteral("acta.pdf"));
    escribirAdjunto(origen);
    // The identifiers hold a parent folder, a slash and a backslash, and the last one is empty. No
    // dialog answer is queued, because the refusal comes before the file dialog would open.
    for (const char *id : {"../00000001X", "0001/0000001X", "0001\\000001X", ""}) {
        seleccionar(QStringLiteral("OT"), QString::fromLatin1(id));
        form->cmdBotones[0]->click();
    }
    EXPECT_TRUE(dialogos->vistos().isEmpty());
    EXPECT_TRUE(registrados().isEmpty());
    // The source keeps its name, so the renaming step was not reached either.
    EXPECT_TRUE(QFileInfo::exists(origen));
}

TEST_F(BotonesArchivos, BorrarRemovesOnlyThatDocumentsRowAndLeavesTheFile)
{
    const QString ruta = fuentes.filePath(QStringLiteral("o'brien.pdf"));
    escribirAdjunto(ruta);
    ASSERT_TRUE(Visor::GrabarDocumentoCpte(QStringLiteral("PR"), QStringLiteral("000100000001X"), ruta));
    // The same path is attached to a second document, so a delete that looked at the path alone
    // would remove both rows. The apostrophe in the name also has to survive its way into the SQL.
    ASSERT_TRUE(Visor::GrabarDocumentoCpte(QStringLiteral("PR"), QStringLiteral("000100000002X"), ruta));
    seleccionar(QStringLiteral("PR"), QStringLiteral("000100000001X"));
    // The listed text has a trailing blank that the stored path lacks, and the row must still be
    // found.
    form->lstArchivos->addTopLevelItem(new QTreeWidgetItem(QStringList{ruta + u' '}));
    form->lstArchivos->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("sin registro.pdf")}));
    elegirFila(ruta + u' ');
    form->cmdBotones[1]->click();
    EXPECT_THAT(registrados(), ElementsAre(QStringLiteral("PR 000100000002X ") + ruta));
    EXPECT_THAT(archivosListados(), ElementsAre(u"sin registro.pdf"));
    EXPECT_TRUE(QFileInfo::exists(ruta));
    // A row the table does not hold stays listed.
    elegirFila(QStringLiteral("sin registro.pdf"));
    form->cmdBotones[1]->click();
    EXPECT_THAT(archivosListados(), ElementsAre(u"sin registro.pdf"));
    EXPECT_TRUE(dialogos->vistos().isEmpty());
}

TEST_F(BotonesArchivos, AbrirOpensDocumentsAndNeverPrograms)
{
    const QString id = QStringLiteral("000100000001X");
    // Acta.pdf lives in the folder named after the document, and the list will show its bare name.
    QDir(subir.path()).mkpath(id);
    escribirAdjunto(subir.filePath(id + QStringLiteral("/Acta.pdf")));
    const QString suelto = fuentes.filePath(QStringLiteral("planilla.xlsx"));
    escribirAdjunto(suelto);
    const QString guion = fuentes.filePath(QStringLiteral("borrar.sh"));
    escribirAdjunto(guion, "#!/bin/sh\nrm -rf /\n");
    seleccionar(QStringLiteral("OT"), id);
    // The four entries cover a full path, a bare name, a name with no file behind it and a script
    // that exists.
    for (const QString &n : {suelto, QStringLiteral("Acta.pdf"), QStringLiteral("falta.pdf"), guion})
        form->lstArchivos->addTopLevelItem(new QTreeWidgetItem(QStringList{n}));

    elegirFila(suelto);
    form->cmdBotones[2]->click();
    elegirFila(QStringLiteral("Acta.pdf"));
    form->cmdBotones[2]->click();
    // A full path is opened as it stands, while a bare name is looked up in the document's own
    // folder: "Acta.pdf" becomes the reception folder, the identifier and the name.
    EXPECT_THAT(g_abiertosDocs,
                ElementsAre(suelto, QDir(subir.filePath(id)).absoluteFilePath(QStringLiteral("Acta.pdf"))));

    dialogos->responder(vbOK);
    elegirFila(QStringLiteral("falta.pdf"));
    form->cmdBotones[2]->click();
    EXPECT_EQ(dialogos->ultimo().texto, u"El archivo que intenta abrir no existe en esta ubicacion");
    EXPECT_EQ(dialogos->ultimo().titulo, u"Atención");
    EXPECT_EQ(dialogos->ultimo().icono, vbInformation);

    dialogos->responder(vbOK);
    elegirFila(guion);
    form->cmdBotones[2]->click();
    // The script is on disk, so it is its kind that stops it. The recorder still holds two
    // entries, so the opener was not called.
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("ERROR AL ABRIR EL ARCHIVO") + guion);
    EXPECT_EQ(g_abiertosDocs.size(), 2);

    // No row of the document list selected: nothing.
    form->modeloLista->Limpiar();
    elegirFila(suelto);
    form->cmdBotones[2]->click();
    EXPECT_EQ(g_abiertosDocs.size(), 2);
}

TEST_F(BotonesArchivos, AsociarCopiesIntoTheReceptionsFolder)
{
    const QString id = QStringLiteral("000100000007R");
    seleccionar(QStringLiteral("REC"), id);
    const QString foto = fuentes.filePath(QStringLiteral("frente.jpg"));
    escribirAdjunto(foto, "foto");
    const QString guion = fuentes.filePath(QStringLiteral("instalar.sh"));
    escribirAdjunto(guion, "#!/bin/sh\necho\n");
    QString leyenda;
    QStringList vistos;
    bool aceptado = false;
    // The two file answers serve the two clicks on the search button, in this order.
    dialogos->responderArchivo(foto); // "..." chooses the picture
    dialogos->responderArchivo(std::nullopt);
    // Three boxes are expected: missing file, refused script and success. The click with an empty
    // path shows none.
    for (int i = 0; i < 3; ++i)
        dialogos->responder(vbOK);
    // The callback works the dialog while it is open. What is checked later is copied into locals,
    // since the dialog is not used after the callback returns.
    dialogos->alMostrar([&](QWidget *w) {
        // The cast is not checked at run time, so it relies on the button opening this dialog and
        // no other.
        auto *f = static_cast<frmAsociarDocumentoRec *>(w);
        leyenda = f->lblNroRec->text();
        f->cmdAsociar->click(); // empty: nothing
        f->txtRuta->setText(fuentes.filePath(QStringLiteral("no.jpg")));
        f->cmdAsociar->click();
        vistos << dialogos->ultimo().texto;
        f->txtRuta->setText(guion);
        // This file exists, so the error comes from its type; further down the test checks that no
        // copy was made.
        f->cmdAsociar->click();
        vistos << dialogos->ultimo().texto;
        f->cmdBuscar->click();
        f->cmdBuscar->click(); // cancelled: the path stays
        vistos << f->txtRuta->text();
        f->cmdAsociar->click();
        vistos << dialogos->ultimo().texto;
        aceptado = f->result() == QDialog::Accepted;
        return f->result();
    });
    form->cmdAsociarDocREC->click();
    EXPECT_EQ(leyenda, QStringLiteral("NRO REC: ") + id);
    EXPECT_THAT(vistos,
                ElementsAre(u"El archivo selecciondo no existe", u"Ocurrió un error al asociar el documento",
                            foto, u"Asociado correctamente!"));
    EXPECT_TRUE(aceptado);
    EXPECT_FALSE(QFileInfo::exists(subir.filePath(id + QStringLiteral("/instalar.sh"))));
    // Every queued answer was used, so exactly the expected boxes appeared.
    EXPECT_TRUE(dialogos->pendientes().isEmpty());

    // The reception's file list shows it on its next listing.
    form->ListarArchivos(id, QString());
    // The listing starts with the entry for the parent folder.
    EXPECT_THAT(archivosListados(), ElementsAre(u"..", u"frente.jpg"));
}

TEST_F(BotonesArchivos, AnUploadFolderThatCannotBeMadeCopiesNothing)
{
    frmAsociarDocumentoRec f;
    f.NroRec = QStringLiteral("000100000007R");
    // The parent "falta" does not exist, so the folder cannot be made. Both members are set before
    // Form_Load.
    f.uploadFolder = subir.filePath(QStringLiteral("falta/REC/"));
    f.Form_Load();
    const QString foto = fuentes.filePath(QStringLiteral("frente.jpg"));
    escribirAdjunto(foto);
    f.txtRuta->setText(foto);
    dialogos->responder(vbOK);
    f.cmdAsociar->click();
    EXPECT_EQ(dialogos->ultimo().texto, QStringLiteral("No se pudo crear la carpeta ") + f.uploadFolder);
    // The reception root stays completely empty: not even the first level of the path was left
    // behind.
    EXPECT_EQ(QDir(subir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

} // namespace
